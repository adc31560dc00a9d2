/*
 * Exercises TRegIniFile against a settings store placed in a fresh temporary folder, which
 * SELVARION_CONFIG_DIR names. The fixture sets that variable and installs an error handler that
 * collects each report in reports_, and TearDown undoes both. Most tests write through one object,
 * let it be destroyed so that lazy writes reach the file, and then read back through a new object.
 * Helpers read or seed the store's raw bytes. InChildren forks processes to test file permissions
 * and concurrent writers.
 */
#include "reg_ini_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include "fifo_watch.h"
#include "full_disk.h"
#include "repro_files.h"

namespace {

// Most tests open this key; backslashes separate key levels both here and in the store's section
// headers.
const QString kSettingsKey = QStringLiteral("Software\\Tavrendel\\Selvarion");

class RegIniFileTest : public ::testing::Test {
protected:
    // The variable must be set before any TRegIniFile is built so that StoreFileName resolves into
    // dir_; a failed temporary folder ends the test here.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        qputenv("SELVARION_CONFIG_DIR", dir_.path().toUtf8());
        TRegIniFile::SetStoreErrorHandler([this](const QString& message) { reports_ << message; });
    }
    void TearDown() override {
        // Drops the handler so that no later report reaches the lambda, which captures this
        // fixture.
        TRegIniFile::SetStoreErrorHandler(nullptr);
        qunsetenv("SELVARION_CONFIG_DIR");
    }
    // Gives an empty array when the store is missing or unreadable, so an absent store compares
    // equal to empty bytes.
    QByteArray StoreBytes() const {
        QFile f(TRegIniFile::StoreFileName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Replaces the store's contents outright (WriteOnly truncates), to seed prepared or damaged
    // data; a failed open only returns from this helper.
    void WriteStore(const QByteArray& bytes) const {
        QFile f(TRegIniFile::StoreFileName());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Reads a file next to the store, such as a copy kept of a damaged store.
    QByteArray FileBytes(const QString& name) const {
        QFile f(dir_.path() + "/" + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Runs `body` in child processes, at the same time, and waits for them; true when every
    // child ended with status 0. `unprivileged`: as root the children run as another user,
    // so that file permissions hold for them.
    static bool InChildren(int count, bool unprivileged, const std::function<int(int child)>& body) {
        // Every child is forked before any is waited for, so the bodies run at the same time; each
        // child leaves through _exit so that it never goes on to the parent's remaining tests.
        std::vector<pid_t> children;
        for (int i = 0; i < count; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                // The group is changed before the user, because once the user is no longer root
                // the group can no longer be changed; a failed switch exits with 90, which counts
                // as a failure.
                if (unprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
                _exit(body(i));
            }
            children.push_back(pid);
        }
        bool allPassed = true;
        for (pid_t pid : children) {
            int status = 0;
            waitpid(pid, &status, 0);
            // A child killed by a signal fails WIFEXITED and so counts as failed.
            allPassed = allPassed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        return allPassed;
    }
    // Lets unprivileged children of InChildren use the store's folder and its file as their owner.
    void HandOverToChildren() const {
        // Without root the children keep the same user, and nothing needs changing; the store file
        // must already exist, so this follows WriteStore.
        if (geteuid() != 0) return;
        for (const QString& path : {dir_.path(), TRegIniFile::StoreFileName()})
            ASSERT_EQ(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }

    // Removed with its contents when the fixture is destroyed, so each test starts with no store.
    QTemporaryDir dir_;
    QStringList reports_;
};

TEST_F(RegIniFileTest, StoreFileFollowsTheEnvironment) {
    // The file is always named registry.ini inside the folder the variable names.
    EXPECT_EQ(TRegIniFile::StoreFileName(), dir_.path() + "/registry.ini");
}

TEST_F(RegIniFileTest, ValuesKeepTheirTypesAcrossObjects) {
    {
        TRegIniFile reg(kSettingsKey);
        reg.WriteString("Options", "OldTReadingsVersion", "King James Version (Gutenberg)");
        reg.WriteInteger("Options", "SaveBackups", 7);
        reg.WriteInteger("MainWindow", "MaxLeft", -4);
        reg.WriteBool("Options", "ShowIcons", false);
        reg.WriteBool("Options", "ShowHints", true);
    }
    TRegIniFile reg(kSettingsKey);
    EXPECT_EQ(reg.ReadString("Options", "OldTReadingsVersion", ""), "King James Version (Gutenberg)");
    EXPECT_EQ(reg.ReadInteger("Options", "SaveBackups", 0), 7);
    EXPECT_EQ(reg.ReadInteger("MainWindow", "MaxLeft", 0), -4);
    EXPECT_FALSE(reg.ReadBool("Options", "ShowIcons", true));
    EXPECT_TRUE(reg.ReadBool("Options", "ShowHints", false));
    // Every value is stored as text.
    EXPECT_EQ(reg.ReadString("Options", "SaveBackups", ""), "7");
    EXPECT_EQ(reg.ReadString("Options", "ShowIcons", ""), "0");
    EXPECT_EQ(reg.ReadString("Options", "ShowHints", ""), "1");
}

TEST_F(RegIniFileTest, MissingOrUnparsableValuesGiveTheDefault) {
    TRegIniFile reg(kSettingsKey);
    EXPECT_EQ(reg.ReadString("Nowhere", "Left", "dflt"), "dflt");
    EXPECT_EQ(reg.ReadInteger("Options", "Missing", 42), 42);
    EXPECT_TRUE(reg.ReadBool("Options", "Missing", true));
    EXPECT_FALSE(reg.ReadBool("Options", "Missing", false));
    // Each text fails to parse as an int: empty, trailing letters, a fraction, 2147483648 (one
    // past the int maximum), hex, a space after the sign, a trailing space, and a lone sign.
    // ReadBool falls back to its default on the same texts, so it parses bools as integers.
    for (const char* text : {"", "12a", "abc", "1.5", "2147483648", "0x10", "- 3", "7 ", "-"}) {
        reg.WriteString("Options", "Bad", text);
        EXPECT_EQ(reg.ReadInteger("Options", "Bad", -17), -17) << text;
        EXPECT_TRUE(reg.ReadBool("Options", "Bad", true)) << text;
    }
    // Leading spaces are accepted, though a trailing one is not.
    reg.WriteString("Options", "Num", "  -25");
    EXPECT_EQ(reg.ReadInteger("Options", "Num", 0), -25);
    reg.WriteString("Options", "Num", "-2147483648");
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int before it
    // is negated.
    EXPECT_EQ(reg.ReadInteger("Options", "Num", 0), -2147483647 - 1);
    reg.WriteString("Options", "Flag", "2");   // any non-zero integer is true
    EXPECT_TRUE(reg.ReadBool("Options", "Flag", false));
    // Reading creates nothing.
    EXPECT_FALSE(reg.SectionExists("Nowhere"));
}

TEST_F(RegIniFileTest, NamesCompareWithoutCaseAndKeepTheirFirstCase) {
    {
        TRegIniFile reg(kSettingsKey);
        reg.WriteBool("Options", "ShowIcons", true);
        // The second write reaches the same value despite the different case, while the section
        // and value keep the case of their first writing.
        reg.WriteBool("OPTIONS", "SHOWICONS", false);
        reg.WriteString("options", "Extra", "x");
    }
    // The key path itself also matches without case.
    TRegIniFile reg("software\\TAVRENDEL\\selvarion");
    EXPECT_FALSE(reg.ReadBool("oPtIoNs", "showicons", true));
    EXPECT_EQ(reg.ReadSections(), QStringList{"Options"});
    EXPECT_EQ(reg.ReadSection("Options"), (QStringList{"ShowIcons", "Extra"}));
    EXPECT_TRUE(reg.ValueExists("OPTIONS", "EXTRA"));
    // A leading backslash makes the path absolute, from the root rather than from the opened key.
    EXPECT_TRUE(reg.KeyExists("\\SOFTWARE\\Tavrendel"));
}

TEST_F(RegIniFileTest, OddNamesNeitherNestNorBreakTheFile) {
    // The names hold separators, brackets, equals signs, a percent sign, non-ASCII letters, a
    // newline and edge spaces; each must come back as a section name and as a value name, and
    // values keep their spaces and CRLF.
    const QStringList names = {"KJV / 1611 [rev] \\ x=y", "[Options]", "a\\b", "#hash", "50%", "Ünïcödé Библия",
                               "=", "line\nbreak", "  spaced  "};
    {
        TRegIniFile reg(kSettingsKey + "\\InstalledFiles");
        for (const QString& name : names) {
            reg.WriteString(name, name, "value of " + name);
            reg.WriteString(name, "Data", "  %41 \\ [x] = y\r\nnext  ");
        }
    }
    TRegIniFile reg(kSettingsKey + "\\InstalledFiles");
    // Sections come back in the order they were first written.
    EXPECT_EQ(reg.ReadSections(), names);
    for (const QString& name : names) {
        EXPECT_EQ(reg.ReadString(name, name, ""), "value of " + name) << name.toStdString();
        EXPECT_EQ(reg.ReadString(name, "Data", ""), "  %41 \\ [x] = y\r\nnext  ");
        EXPECT_EQ(reg.ReadSection(name).size(), 2);
    }
    EXPECT_FALSE(reg.KeyExists("a"));          // "a\b" is one name, not a path
    // The name "[Options]" does not turn into a section header of its own.
    EXPECT_FALSE(reg.SectionExists("Options"));
}

TEST_F(RegIniFileTest, SectionPathsReachRecordsWhoseNamesHoldBackslashes) {
    {
        TRegIniFile reg(kSettingsKey + "\\InstalledFiles");
        reg.WriteString("Douay\\Rheims", "Filename", "dr.txt");
        reg.WriteString("Plain", "Filename", "plain.txt");
    }
    TRegIniFile reg(kSettingsKey);
    // From the parent key, a section path reaches the record named "Douay\Rheims" under
    // InstalledFiles, matching without case.
    EXPECT_EQ(reg.ReadString("InstalledFiles\\Douay\\Rheims", "Filename", ""), "dr.txt");
    EXPECT_EQ(reg.ReadString("installedfiles\\PLAIN", "Filename", ""), "plain.txt");
    // "InstalledFiles\Douay" is only a prefix of that record's name, not a record, so the default
    // comes back.
    EXPECT_EQ(reg.ReadString("InstalledFiles\\Douay", "Filename", "none"), "none");
    EXPECT_TRUE(reg.SectionExists("InstalledFiles\\Douay\\Rheims"));
    EXPECT_TRUE(reg.KeyExists("InstalledFiles\\Douay\\Rheims"));
    EXPECT_TRUE(reg.OpenKey("InstalledFiles\\Douay\\Rheims", false));
    // An empty section name means the key that OpenKey last opened.
    EXPECT_EQ(reg.ReadString("", "Filename", ""), "dr.txt");
    // A record erased through the path is gone from the InstalledFiles key.
    ASSERT_TRUE(reg.OpenKey("\\" + kSettingsKey, false));
    reg.EraseSection("InstalledFiles\\Douay\\Rheims");
    // Flushes before the temporary object reads the file.
    reg.UpdateFile();
    // Only "Plain" remains under InstalledFiles.
    EXPECT_EQ(TRegIniFile(kSettingsKey + "\\InstalledFiles").ReadSections(), QStringList{"Plain"});
}

TEST_F(RegIniFileTest, OpeningCreatesTheKeyAndTheVersionRecordFlow) {
    {
        TRegIniFile reg("Software\\Tavrendel");
        EXPECT_FALSE(reg.KeyExists("Selvarion\\Application"));   // first run
    }
    {
        TRegIniFile reg("Software\\Tavrendel");
        EXPECT_TRUE(reg.KeyExists("\\Software\\Tavrendel"));     // left created, empty
        EXPECT_TRUE(reg.ReadSections().isEmpty());
        reg.SetLazyWrite(false);
        // With create set, OpenKey makes the missing levels, and CurrentPath joins them to the key
        // opened so far.
        ASSERT_TRUE(reg.OpenKey("Selvarion\\Application", true));
        EXPECT_EQ(reg.CurrentPath(), "Software\\Tavrendel\\Selvarion\\Application");
        reg.WriteString("", "Version", "3.0");
        reg.WriteString("", "Release", "1");
        reg.WriteString("", "Build", "729");
        // Written at once with lazy writing off.
        TRegIniFile other(kSettingsKey);
        // A second object loads the file and already sees the value, with no flush from reg.
        EXPECT_EQ(other.ReadString("Application", "Build", ""), "729");
    }
    TRegIniFile reg("Software\\Tavrendel");
    EXPECT_TRUE(reg.KeyExists("Selvarion\\Application"));
    // A failed OpenKey leaves the current path as it was and creates nothing.
    EXPECT_FALSE(reg.OpenKey("Selvarion\\Missing", false));
    EXPECT_EQ(reg.CurrentPath(), "Software\\Tavrendel");
    EXPECT_FALSE(reg.KeyExists("Selvarion\\Missing"));
}

// Each object holds its writes until it is destroyed; the second object's flush must merge with
// what the first one left in the file rather than write back its own older copy.
TEST_F(RegIniFileTest, LazyWritesWaitForCloseAndMergeWithOtherObjects) {
    auto first = std::make_unique<TRegIniFile>(kSettingsKey);
    auto second = std::make_unique<TRegIniFile>(kSettingsKey);
    first->WriteInteger("DateWindow", "Left", 10);
    second->WriteInteger("OptionsDialogWindow", "Left", 20);
    EXPECT_EQ(TRegIniFile(kSettingsKey).ReadInteger("DateWindow", "Left", -1), -1);   // not yet written
    first.reset();
    EXPECT_EQ(TRegIniFile(kSettingsKey).ReadInteger("DateWindow", "Left", -1), 10);
    second.reset();   // does not lose the first object's write
    TRegIniFile reg(kSettingsKey);
    EXPECT_EQ(reg.ReadInteger("DateWindow", "Left", -1), 10);
    EXPECT_EQ(reg.ReadInteger("OptionsDialogWindow", "Left", -1), 20);
    // Neither flush reported an error.
    EXPECT_TRUE(reports_.isEmpty());
}

TEST_F(RegIniFileTest, DeleteKeyRemovesOneValue) {
    TRegIniFile reg(kSettingsKey);
    reg.WriteString("Options", "A", "1");
    reg.WriteString("Options", "B", "2");
    // The value name matches without case, so "a" removes "A".
    reg.DeleteKey("Options", "a");
    reg.UpdateFile();
    TRegIniFile again(kSettingsKey);
    EXPECT_FALSE(again.ValueExists("Options", "A"));
    EXPECT_TRUE(again.ValueExists("Options", "B"));
    // The section outlives the removal because B is still in it.
    EXPECT_TRUE(again.SectionExists("Options"));
}

TEST_F(RegIniFileTest, EraseSectionRemovesTheWholeTree) {
    {
        TRegIniFile reg(kSettingsKey + "\\InstalledFiles");
        reg.WriteString("Douay", "Filename", "douay.txt");
        reg.WriteString("Douay", "Name", "Douay");
        ASSERT_TRUE(reg.OpenKey("Douay\\Deeper", true));
        reg.WriteString("", "x", "y");
        ASSERT_TRUE(reg.OpenKey("\\" + kSettingsKey + "\\InstalledFiles", false));
        reg.WriteString("Other", "Name", "Other");
    }
    {
        TRegIniFile reg(kSettingsKey + "\\InstalledFiles");
        // The name matches without case, and the erase takes the subkey Deeper along with the
        // section.
        reg.EraseSection("DOUAY");
        // The same object sees the section gone before any flush.
        EXPECT_FALSE(reg.SectionExists("Douay"));
    }
    TRegIniFile reg(kSettingsKey + "\\InstalledFiles");
    EXPECT_FALSE(reg.KeyExists("Douay\\Deeper"));
    EXPECT_EQ(reg.ReadSections(), QStringList{"Other"});
    // Erasing and writing again in one object starts the section afresh.
    reg.WriteString("Other", "Stale", "1");
    reg.EraseSection("Other");
    reg.WriteString("Other", "Name", "New");
    reg.UpdateFile();
    // Only Name is in the file; Stale, written before the erase, does not come back.
    EXPECT_EQ(TRegIniFile(kSettingsKey + "\\InstalledFiles").ReadSection("Other"), QStringList{"Name"});
}

TEST_F(RegIniFileTest, MoveSectionCarriesValuesAndSubkeys) {
    {
        TRegIniFile reg(kSettingsKey + "\\InstalledFiles");
        reg.WriteString("Old Name", "Name", "New Name");
        reg.WriteString("Old Name", "Filename", "v.txt");
        ASSERT_TRUE(reg.OpenKey("Old Name\\Sub", true));
        reg.WriteString("", "k", "v");
    }
    {
        TRegIniFile reg(kSettingsKey + "\\InstalledFiles");
        // Values and the subkey Sub move along to the new name.
        EXPECT_TRUE(reg.MoveSection("Old Name", "New Name"));
    }
    TRegIniFile reg(kSettingsKey + "\\InstalledFiles");
    EXPECT_FALSE(reg.SectionExists("Old Name"));
    EXPECT_EQ(reg.ReadString("New Name", "Filename", ""), "v.txt");
    EXPECT_EQ(reg.ReadString("New Name", "Name", ""), "New Name");
    EXPECT_TRUE(reg.KeyExists("New Name\\Sub"));
    // Nothing moves onto an existing name (a change of case only included) or from a missing one.
    reg.WriteString("Third", "Name", "Third");
    // Each refused move returns false and changes nothing, so both sections stay in their places.
    EXPECT_FALSE(reg.MoveSection("New Name", "third"));
    EXPECT_FALSE(reg.MoveSection("New Name", "NEW NAME"));
    EXPECT_FALSE(reg.MoveSection("Missing", "Fourth"));
    EXPECT_EQ(reg.ReadSections(), (QStringList{"New Name", "Third"}));
}

TEST_F(RegIniFileTest, UnwritableStoreIsReportedOnceAndValuesStayInMemory) {
    // A regular file named "file" keeps "file/sub" from ever becoming a folder, so the store can
    // never be saved.
    QFile blocker(dir_.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("SELVARION_CONFIG_DIR", (dir_.path() + "/file/sub").toUtf8());
    {
        TRegIniFile reg(kSettingsKey);
        reg.SetLazyWrite(false);
        reg.WriteInteger("Options", "SaveBackups", 3);
        // The failed save keeps the value in memory for this object.
        EXPECT_EQ(reg.ReadInteger("Options", "SaveBackups", 7), 3);
        // Neither this write nor the flush at destruction adds a second report.
        reg.WriteInteger("Options", "SaveBackups", 4);
    }
    TRegIniFile reg(kSettingsKey);
    EXPECT_EQ(reg.ReadInteger("Options", "SaveBackups", 7), 7);   // the program goes on with defaults
    // One report in all, giving the store's full path.
    ASSERT_EQ(reports_.size(), 1);
    EXPECT_TRUE(reports_[0].startsWith("The settings could not be saved to " + dir_.path() + "/file/sub/registry.ini"))
        << reports_[0].toStdString();
}

TEST_F(RegIniFileTest, DamagedStoreLoadsAsFarAsItCan) {
    // The damage covers a value before any header, a line with no equals sign, percent signs in a
    // name, a header with no closing bracket, binary bytes, CRLF line ends and a last line with no
    // line end.
    const QByteArray damaged = "orphan=before any key\n"
               "[Software\\Tavrendel\\Selvarion\\Options]\n"
               "ShowIcons=0\n"
               "no equals sign here\n"
               "Bad%zz=50%\n"
               "[Software\\Tavrendel\\Selvarion\\Broken\n"
               "Lost=1\n"
               "\x01\xff\xfe garbage\n"
               "[Software\\Tavrendel\\Selvarion\\MainWindow]\r\n"
               "Left=12\r\n"
               "Top=";
    WriteStore(damaged);
    TRegIniFile reg(kSettingsKey);
    EXPECT_FALSE(reg.ReadBool("Options", "ShowIcons", true));
    // Percent signs are taken literally, not decoded.
    EXPECT_EQ(reg.ReadString("Options", "Bad%zz", ""), "50%");
    EXPECT_EQ(reg.ReadInteger("MainWindow", "Left", 0), 12);
    // An empty value gives the default.
    EXPECT_EQ(reg.ReadInteger("MainWindow", "Top", 99), 99);
    // The unclosed header makes no key, and the value under it is dropped.
    EXPECT_FALSE(reg.SectionExists("Broken"));
    // The dropped value is not attached to the next key either.
    EXPECT_FALSE(reg.ValueExists("MainWindow", "Lost"));
    // Writing rewrites a clean file that reads back the same.
    reg.WriteBool("Options", "ShowHints", false);
    reg.UpdateFile();
    TRegIniFile again(kSettingsKey);
    EXPECT_FALSE(again.ReadBool("Options", "ShowIcons", true));
    EXPECT_FALSE(again.ReadBool("Options", "ShowHints", true));
    EXPECT_EQ(again.ReadInteger("MainWindow", "Left", 0), 12);
    // The damaged file was kept before the rewrite, and the user told so.
    EXPECT_EQ(FileBytes("registry.ini.damaged"), damaged);
    EXPECT_EQ(reports_, QStringList{"The settings file " + TRegIniFile::StoreFileName() +
                                    " was damaged (line 1 is a value outside any readable key). What could be "
                                    "read is kept, and the damaged file was copied to " +
                                    TRegIniFile::StoreFileName() + ".damaged."});
}

TEST_F(RegIniFileTest, EachDamagedStoreIsCopiedOnce) {
    // Seeds the store, then writes through an object whose destruction rewrites the file and may
    // copy the damaged one.
    auto rewrite = [&](const QByteArray& bytes) {
        WriteStore(bytes);
        TRegIniFile reg(kSettingsKey);
        reg.WriteBool("Options", "ShowHints", false);
    };
    rewrite("[Software\\Tavrendel\\Selvarion\\Options\nShowIcons=0\n");
    rewrite("[Software\\Tavrendel\\Selvarion\\Options\nShowIcons=0\n");   // the same damage again
    rewrite("[Software\\Tavrendel\\Selvarion\\Options]\nShowIcons\n");      // another one
    // The second, identical damage made no new copy, while the different one went to .damaged.2.
    EXPECT_EQ(FileBytes("registry.ini.damaged"), "[Software\\Tavrendel\\Selvarion\\Options\nShowIcons=0\n");
    EXPECT_EQ(FileBytes("registry.ini.damaged.2"), "[Software\\Tavrendel\\Selvarion\\Options]\nShowIcons\n");
    EXPECT_FALSE(QFile::exists(dir_.path() + "/registry.ini.damaged.3"));
    EXPECT_EQ(reports_.size(), 1);   // once a run
    EXPECT_TRUE(reports_[0].contains("(line 1 is a key without its closing bracket)")) << reports_[0].toStdString();
    // Three copies at most: a further damage takes the place of the oldest (.damaged.2 here).
    rewrite("[Third\n");
    // After "[Third" there are three copies; both times of .damaged.2 are set back to one second
    // after the epoch, so that it is the oldest and "[Fourth" replaces it.
    const timeval past[2] = {{1, 0}, {1, 0}};
    ASSERT_EQ(utimes(QFile::encodeName(dir_.path() + "/registry.ini.damaged.2").constData(), past), 0);
    rewrite("[Fourth\n");
    EXPECT_EQ(FileBytes("registry.ini.damaged.2"), "[Fourth\n");
    EXPECT_FALSE(QFile::exists(dir_.path() + "/registry.ini.damaged.4"));
}

TEST_F(RegIniFileTest, FullDiskKeepsTheStoreAndSaysWhy) {
    SELV_FULL_DISK_OR_SKIP(disk);
    qputenv("SELVARION_CONFIG_DIR", disk.path);
    // The handler is installed again before each write, and each of the three writes below gives
    // its own report.
    const auto write = [this] {
        TRegIniFile::SetStoreErrorHandler([this](const QString& message) { reports_ << message; });
        TRegIniFile(kSettingsKey).WriteBool("Options", "ShowHints", false);
    };
    // With room for the lock file only, neither a clean store nor a damaged store's copy fits;
    // then not even the lock file does. The store stays as it was, and the reason is given.
    const QByteArray clean = "[A]\nNote=" + QByteArray(3000, 'n') + "\n", damaged = clean + "[broken\n";
    WriteStore(clean);
    disk.Fill(1);
    write();
    // The failed rewrite left the clean store byte for byte.
    EXPECT_EQ(StoreBytes(), clean);
    WriteStore(damaged);
    write();
    disk.Fill();
    write();
    // Neither a missing copy nor a missing lock file lets the damaged store be overwritten.
    EXPECT_EQ(StoreBytes(), damaged);
    const QString store = TRegIniFile::StoreFileName();
    ASSERT_EQ(reports_.size(), 3);
    // The reports, in order: the clean store's failed save, the damaged store's failed copy, and
    // then the lock file that could not be made.
    EXPECT_EQ(reports_[0], "The settings could not be saved to " + store + ": No space left on device");
    EXPECT_TRUE(reports_[1].contains("no copy of it could be saved as " + store + ".damaged: No space left on device."));
    EXPECT_EQ(reports_[2], "The settings could not be saved to " + store + ": its lock file cannot be made (No space left on device)");
}

TEST_F(RegIniFileTest, AbsurdDepthsAndNamesAreRefusedWhileTheRestIsKept) {
    // "a" plus MaxKeyDepth more levels is one level past the limit.
    QByteArray deep = "[a";
    for (int i = 1; i <= TRegIniFile::MaxKeyDepth; ++i) deep += "\\a";   // one level too many
    const QByteArray longName(TRegIniFile::MaxNameLength + 1, 'n');
    WriteStore(deep + "]\nLost=1\n"
               "[Software\\" + longName + "]\nLost=1\n"
               "[Software\\Tavrendel\\Selvarion\\Options]\n" + longName + "=1\nKept=1\n");
    {
        TRegIniFile reg(kSettingsKey);
        // The overlong value name is dropped, while the value after it loads.
        EXPECT_EQ(reg.ReadSection("Options"), QStringList{"Kept"});
        EXPECT_FALSE(reg.KeyExists("\\a"));
        EXPECT_FALSE(reg.KeyExists("\\Software\\" + longName));
        // Writes beyond the limits are refused; those at the limits are kept.
        QString path = "\\b";
        for (int i = 2; i <= TRegIniFile::MaxKeyDepth; ++i) path += "\\b";
        // Exactly MaxKeyDepth levels from the root are allowed, but one more relative level is
        // refused.
        EXPECT_TRUE(reg.OpenKey(path, true));
        EXPECT_FALSE(reg.OpenKey("b", true));
        // A value name of exactly MaxNameLength is kept, and one more character is refused.
        reg.WriteString("", QString(TRegIniFile::MaxNameLength, 'v'), "kept");
        reg.WriteString("", longName, "refused");
        EXPECT_FALSE(reg.ValueExists("", longName));
        ASSERT_TRUE(reg.OpenKey("\\" + kSettingsKey, false));
        reg.WriteString("Shallow", "x", "1");
        // A move onto an overlong name fails and leaves Shallow as it was.
        EXPECT_FALSE(reg.MoveSection("Shallow", QString(TRegIniFile::MaxNameLength + 1, 's')));
    }
    // The first refused write, then the damaged file when it was first rewritten.
    ASSERT_EQ(reports_.size(), 2);
    EXPECT_TRUE(reports_[0].startsWith("The setting b\\b\\")) << reports_[0].toStdString();
    EXPECT_TRUE(reports_[1].contains("(line 1 nests keys deeper than 32 levels)")) << reports_[1].toStdString();
    TRegIniFile reg(kSettingsKey);
    EXPECT_EQ(reg.ReadSection("Options"), QStringList{"Kept"});
    EXPECT_EQ(reg.ReadSection("Shallow"), QStringList{"x"});
    // Only keys within the limits reach the rewritten file.
    EXPECT_EQ(reg.ReadSections(), (QStringList{"Options", "Shallow"}));
}

TEST_F(RegIniFileTest, SampleStoreNestedThirtyThousandLevelsIsReadAndRewrittenSmall) {
    SELV_REPRO_FILE_OR_SKIP(sample, "crash-registry-deep30000.ini");
    QFile in(sample);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    WriteStore(bytes);
    {
        TRegIniFile reg(kSettingsKey);
        reg.WriteBool("Options", "ShowIcons", false);
    }
    // The deeply nested store is kept byte for byte as the damaged copy.
    EXPECT_EQ(FileBytes("registry.ini.damaged"), bytes);
    // The rewrite keeps only the readable part, which is small.
    EXPECT_LT(StoreBytes().size(), 200);
    EXPECT_FALSE(TRegIniFile(kSettingsKey).ReadBool("Options", "ShowIcons", true));
}

TEST_F(RegIniFileTest, StoreThatCannotBeReadIsNeverReplaced) {
    const QByteArray stored = "[Software\\Tavrendel\\Selvarion\\Options]\nShowIcons=0\nShowHints=0\n";
    WriteStore(stored);
    HandOverToChildren();
    // The owner may write the store but not read it, and the children run as that owner.
    ASSERT_EQ(chmod(QFile::encodeName(TRegIniFile::StoreFileName()).constData(), S_IWUSR), 0);
    EXPECT_TRUE(InChildren(1, true, [&](int) {
        {
            TRegIniFile reg(kSettingsKey);
            reg.WriteBool("Options", "ShowHints", true);
            reg.SetLazyWrite(false);
            reg.WriteBool("Options", "SaveBackups", 3);
        }
        // The handler appends to the child's own copy of the fixture, so the child checks its
        // reports itself: one report for the unreadable store, and none for the later writes, even
        // with lazy writing off.
        return reports_.size() == 1 && reports_[0].startsWith("The settings could not be read from") ? 0 : 1;
    }));
    // No write replaced the store it could not read.
    EXPECT_EQ(StoreBytes(), stored);
}

TEST_F(RegIniFileTest, StoreThatIsNoRegularFileIsNeitherWaitedForNorReplaced) {
    // A file that is not a regular file stands in the store's place; the write must neither wait
    // on it nor replace it.
    const TFifo fifo(QFile::encodeName(TRegIniFile::StoreFileName()).toStdString());
    TRegIniFile(kSettingsKey).WriteBool("Options", "ShowHints", true);
    EXPECT_FALSE(fifo.Waited());
    ASSERT_EQ(reports_.size(), 1);
    // It is reported as unreadable.
    EXPECT_TRUE(reports_[0].contains("could not be read from")) << reports_[0].toStdString();
    // The path is still not a regular file, so no store was written over it.
    EXPECT_FALSE(QFileInfo(TRegIniFile::StoreFileName()).isFile());
}

TEST_F(RegIniFileTest, WritersInSeveralProcessesLoseNothingOfEachOther) {
    constexpr int processes = 6, writes = 40;
    // Six processes each make 40 writes, and each write goes through a new object that loads,
    // writes and flushes, so every flush must merge with the others' flushes.
    EXPECT_TRUE(InChildren(processes, false, [&](int child) {
        for (int i = 0; i < writes; ++i)
            TRegIniFile(kSettingsKey).WriteInteger("Race", QStringLiteral("P%1_%2").arg(child).arg(i), i);
        return reports_.isEmpty() ? 0 : 1;
    }));
    // Each name P<child>_<i> is distinct, so all 240 must be there.
    EXPECT_EQ(TRegIniFile(kSettingsKey).ReadSection("Race").size(), processes * writes);
}

} // namespace
