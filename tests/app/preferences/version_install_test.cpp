// Installing Bible versions through the install page, with the build tree's real exports.
#include "versions_fixture.h"

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "fifo_watch.h"
#include "file_progress.h"
#include "full_disk.h"

namespace {

// Q puts quote marks around file and version names in the expected message texts, so each
// expectation spells the quotes exactly as the dialog does.
const QString Q = QStringLiteral("\"");
const QString LineBreak = QStringLiteral("\n");

// Reads InfoLabels in pairs from index 2 on, left label then right label, and joins each visible
// pair as "left / right". Hidden rows are skipped, so only what the page shows is compared. With
// labels 0 to 5, the pairs read are (2, 3) and (4, 5). The loop reads index i + 1, so the labels
// must come in whole pairs.
QStringList InfoRows(const TOptionsDialog& options)
{
    QStringList rows;
    for (size_t i = 2; i < options.InfoLabels.size(); i += 2)
        if (!options.InfoLabels[i]->isHidden())
            rows << options.InfoLabels[i]->text() + " / " + options.InfoLabels[i + 1]->text();
    return rows;
}

// Runs the scope with the effective user "nobody" when run as root, whom file permissions
// do not hold back.
class TWithoutRoot {
public:
    // Only a root run switches users. Any other run passes the expectation at once and changes
    // nothing. Root is not held back by file permissions, so without the switch the copy failure
    // the test waits for would never happen.
    TWithoutRoot() : root_(geteuid() == 0) { EXPECT_TRUE(!root_ || seteuid(65534) == 0); }
    // Switches back to root so that later steps and later tests run with the rights they started
    // with.
    ~TWithoutRoot() { EXPECT_TRUE(!root_ || seteuid(0) == 0); }

private:
    // Set once at construction, so the destructor switches back only when the constructor switched
    // away.
    bool root_;
};

} // namespace

// Scans and installs two real exports one after the other, then checks the page, the copied file
// and each stored record value.
TEST_F(VersionsTest, RealExportsAreScannedCopiedAndRecorded)
{
    // The export is copied under a new name, so kjv.txt is the name that must reach the data
    // folder and the records.
    const QString kjv = SourceCopy("kjv_unbound.txt", QStringLiteral("kjv.txt"));
    ChooseAndScan(kjv);
    EXPECT_EQ(Options().FInstallFileName, kjv);
    // The shown path must fit into 221 pixels of the edit's font, and it must still end in the
    // file name. A long path is therefore cut at its start.
    EXPECT_LE(Options().FileEdit->fontMetrics().horizontalAdvance(Options().FileEdit->text()), 221);
    EXPECT_TRUE(Options().FileEdit->text().endsWith("/kjv.txt"));
    EXPECT_EQ(InfoRows(Options()), QStringList({"Complete Old Testament / Bible Readings and Search",
                                                "Complete New Testament / Bible Readings and Search"}));
    EXPECT_EQ(Options().NameEdit->text(), "King James Version (Unbound)");
    EXPECT_EQ(Options().FinishedLabel->text(), "If name is satisfactory, click OK to install as");
    // Browse is off after a successful scan, so the file cannot change between the scan and the
    // install.
    EXPECT_FALSE(Options().FileBrowseButton->isEnabled());
    // OK installs with the suggested name, and the second install runs in the same dialog.
    Options().InstallOKButton->click();

    const QString web = SourceCopy("web_unbound.txt", QStringLiteral("web.txt"));
    ChooseAndScan(web);
    // Besides both testaments, this export has a partial Apocrypha, which is kept for search only.
    EXPECT_EQ(InfoRows(Options()), QStringList({"Complete Old Testament / Bible Readings and Search",
                                                "Complete New Testament / Bible Readings and Search",
                                                "Partial Apocrypha / Bible Search Only"}));
    EXPECT_EQ(Options().NameEdit->text(), "World English Bible");
    Options().InstallOKButton->click();
    // Two clean installs show no message box. On failure the texts are printed joined by bars.
    EXPECT_TRUE(env.messages.isEmpty()) << env.messages.join('|').toStdString();

    EXPECT_EQ(Pages().currentWidget(), Options().BibleFiles);
    EXPECT_TRUE(Options().OKButton->isEnabled());
    // File slots count from 1. With two versions installed, slot 3 is the first empty one.
    EXPECT_EQ(Options().FileLabels[1]->text(), "King James Version (Unbound)");
    EXPECT_EQ(Options().FileLabels[2]->text(), "World English Bible");
    EXPECT_TRUE(Options().FileLabels[2]->isEnabled());
    EXPECT_EQ(Options().FileLabels[3]->text(), "Not Installed");
    EXPECT_TRUE(Options().UninstallButton->isEnabled());
    const QFileInfo copy(env.DataDir() + "web.txt");
    EXPECT_EQ(copy.size(), QFileInfo(web).size());
    // The copy keeps the source's size and has no write bit for owner, group or others.
    EXPECT_EQ(copy.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther), 0);

    // The records, value by value.
    TRegIniFile records = Records();
    const QString list = InstalledFileListSection;
    EXPECT_EQ(records.ReadString(list, "FileCount", ""), "2");
    EXPECT_EQ(records.ReadString(list, "File2", ""), "World English Bible");
    const QString kjvName = QStringLiteral("King James Version (Unbound)");
    // The keys come back in the order they were written. KJV has Apoc 0, so only the Old and New
    // Testament groups follow the five common keys.
    EXPECT_EQ(records.ReadSection(kjvName),
              QStringList({"Name", "Filename", "OldT", "NewT", "Apoc", "OldTBibleReadingsReady", "OldTComplete",
                           "OldTBooks", "NewTBibleReadingsReady", "NewTComplete", "NewTBooks"}));
    EXPECT_EQ(records.ReadString(kjvName, "Filename", ""), "kjv.txt");
    EXPECT_EQ(records.ReadString(kjvName, "Apoc", ""), "0");
    EXPECT_EQ(records.ReadString(kjvName, "OldTComplete", ""), "1");
    EXPECT_EQ(records.ReadString(kjvName, "NewTBooks", ""), ToCommaText(DefaultBookList(1)));
    // In the comma text, a book name with a space is quoted, as "1 Samuel" is, while one-word
    // names stay bare.
    EXPECT_TRUE(records.ReadString(kjvName, "OldTBooks", "")
                    .startsWith(R"(Genesis,Exodus,Leviticus,Numbers,Deuteronomy,Joshua,Judges,Ruth,"1 Samuel")"));
    const QString webName = QStringLiteral("World English Bible");
    EXPECT_EQ(records.ReadString(webName, "Name", ""), webName);
    EXPECT_EQ(records.ReadString(webName, "Apoc", ""), "1");
    EXPECT_EQ(records.ReadString(webName, "ApocBibleReadingsReady", ""), "0");   // no Prayer of Azariah
    // Unlike the two testaments, the Apocrypha gets no Complete key.
    EXPECT_FALSE(records.ValueExists(webName, "ApocComplete"));
    EXPECT_EQ(records.ReadString(webName, "ApocBooks", ""),
              R"(Baruch,Ecclesiasticus,"1 Esdras","2 Esdras",Judith,"1 Maccabees","2 Maccabees","3 Maccabees",)"
              R"("4 Maccabees","Prayer of Manasseh","Psalm 151",Tobit,"Wisdom of Solomon","Additions to Esther")");

    // Both come back with the windows.
    Create();
    // New windows read the stored records back, and the names return in install order.
    EXPECT_EQ(Options().FInstalledVersions, QStringList({kjvName, webName}));
    EXPECT_EQ(Options().FileLabels[2]->text(), webName);
}

TEST_F(VersionsTest, NewTestamentOnlyFileNeedsAName)
{
    QFile kjv(ExportFile("kjv_unbound.txt"));
    ASSERT_TRUE(kjv.open(QIODevice::ReadOnly));
    QByteArray newTestament;
    // Keeps only lines whose third byte is N, except those starting 57N or 66N, so the result is a
    // partial New Testament. The size check makes sure line[2] exists.
    while (!kjv.atEnd()) {
        const QByteArray line = kjv.readLine();
        if (line.size() > 3 && line[2] == 'N' && !line.startsWith("57N") && !line.startsWith("66N"))
            newTestament += line;
    }
    ChooseAndScan(SourceFile(QStringLiteral("KJV.txt"), newTestament));   // no suggested name
    EXPECT_EQ(InfoRows(Options()), QStringList({"Partial New Testament / Bible Readings and Search"}));
    EXPECT_EQ(Options().NameEdit->text(), "");
    // With no name the page asks for one and keeps OK disabled.
    EXPECT_EQ(Options().FinishedLabel->text(), "Enter a Name.");
    EXPECT_FALSE(Options().InstallOKButton->isEnabled());
    Options().NameEdit->setText(QStringLiteral("  Gospels  "));
    // The spaces around the typed name are trimmed before it is shown and used.
    EXPECT_EQ(Options().FinishedNameLabel->text(), "Gospels");
    Options().InstallOKButton->click();
    TRegIniFile records = Records();
    // Only the New Testament is present, so only its three keys follow the common ones.
    // NewTComplete is 0 because books are missing.
    EXPECT_EQ(records.ReadSection("Gospels"),
              QStringList({"Name", "Filename", "OldT", "NewT", "Apoc", "NewTBibleReadingsReady", "NewTComplete",
                           "NewTBooks"}));
    EXPECT_EQ(records.ReadString("Gospels", "NewTComplete", ""), "0");
    EXPECT_FALSE(ReadInstalledFileFlag(QStringLiteral("Gospels"), QStringLiteral("ApocBibleReadingsReady")));

    // Version names are the records' keys: a name in use, in any letter case, is refused.
    ChooseAndScan(SourceCopy("web_unbound.txt", QStringLiteral("web.txt")));
    // The first name differs from the installed "Gospels" only in letter case. All three must give
    // the same refusal and leave OK disabled.
    for (const char* taken : {"gOSPELS", "King James Version (Gutenberg)", "installedfilelist"}) {
        Options().NameEdit->setText(QLatin1String(taken));
        EXPECT_EQ(Options().FinishedLabel->text(), "This name is already in use. Enter another name.") << taken;
        EXPECT_FALSE(Options().InstallOKButton->isEnabled()) << taken;
    }
    // A disabled button ignores click(), so the version count stays at one.
    Options().InstallOKButton->click();
    EXPECT_EQ(Options().FInstalledVersions.size(), 1);
}

TEST_F(VersionsTest, RefusedFilesAreReportedAndNothingIsRegistered)
{
    // After a refused scan the page hides Scan and the name edit and turns Browse on again. The
    // lambda checks that state, cancels the page and returns the message that was shown.
    const auto refused = [this](const QString& path) {
        ChooseAndScan(path);
        EXPECT_TRUE(Options().ScanButton->isHidden());
        EXPECT_TRUE(Options().FileBrowseButton->isEnabled());
        EXPECT_TRUE(Options().NameEdit->isHidden());
        Options().InstallCancelButton->click();
        return LastMessage();
    };
    EXPECT_EQ(refused(SourceFile(QStringLiteral("notes.txt"), "Psalm 23\tThe Lord is my shepherd\n01o\t1\t1\n")),
              "The selected file is not an Unbound Bible text." + LineBreak + "Select another file to scan.");
    // The content is plain ASCII, so here the file is refused on its name alone.
    EXPECT_EQ(refused(SourceFile(QStringLiteral("KJV_UTF8.txt"), "01O\t1\t1\tIn the beginning\n")),
              "The selected file, " + Q + "KJV_UTF8.txt" + Q + ", contains unicode text." + LineBreak +
                  "Selvarion does not handle unicode." + LineBreak + "Select another file to scan.");
    EXPECT_EQ(refused(SourceFile(QStringLiteral("empty.txt"), "")),
              "The selected file is empty." + LineBreak + "Select another file and try again.");
    // The line has only three columns. The message names the book it belongs to, and the scan
    // refuses the file.
    EXPECT_EQ(refused(SourceFile(QStringLiteral("columns.txt"), "40N\t1\tNo verse column\n")),
              "Some lines of the selected file are not a book code, a chapter, a verse and a text, one column "
              "each. These books are left out: St Matthew." + LineBreak + "Select another file to scan.");
    // The file exists when it is browsed for and is removed before the scan, so the failure comes
    // from the open at scan time.
    const QString vanished = SourceFile(QStringLiteral("gone.txt"), "40N\t1\t1\tThe book\n");
    Options().InstallButtonClick();
    TDialogHook<QFileDialog>::Set([&](QFileDialog& dialog) {
        dialog.selectFile(vanished);
        return true;
    });
    Options().FileBrowseButtonClick();
    QFile::remove(vanished);
    Options().ScanButtonClick();
    // The middle line carries the system's reason for the failed open.
    EXPECT_EQ(LastMessage(), "Unable to open the selected file." + LineBreak + "No such file or directory." + LineBreak +
                                 "Select another file and try again.");
    Options().InstallCancelButton->click();

    // A file with the same name in another folder counts as already installed, so matching goes by
    // file name, not by full path.
    ASSERT_TRUE(Install(SourceFile(QStringLiteral("kjv.txt"), "40N\t1\t1\tThe book\n"), QStringLiteral("Mine")));
    QDir().mkpath(source.path() + "/other");
    EXPECT_EQ(refused(SourceFile(QStringLiteral("other/kjv.txt"), "40N\t1\t1\tThe book\n")),
              "The selected file is already installed as " + Q + "Mine" + Q + "." + LineBreak +
                  "Select another file to scan.");
    // One message for each of the six refusals above, and none from the install of "Mine".
    EXPECT_EQ(env.messages.size(), 6);
    EXPECT_EQ(Options().FInstalledVersions, QStringList({"Mine"}));
    // Refusals write nothing: the only sections are Mine and the file list.
    EXPECT_EQ(Records().ReadSections(), QStringList({"Mine", InstalledFileListSection}));
}

TEST_F(VersionsTest, TwelfthVersionIsRefused)
{
    // Done first, so that the windows' own write of the list cannot replace the full list written
    // below.
    env.Destroy();   // which writes the list of the windows
    {
        TRegIniFile records = Records();
        QStringList names;
        for (int n = 1; n <= MaxInstalledVersions; ++n) {
            names << QStringLiteral("Version %1").arg(n);
            // Each record gets only a Filename here. The slot labels show that this is enough for
            // the list to load.
            records.WriteString(names.last(), "Filename", QStringLiteral("v%1.txt").arg(n));
        }
        SaveInstalledFileList(names, InstalledFileListSection, InstalledFilesKey);
    }
    Create();
    EXPECT_EQ(Options().FileLabels[11]->text(), "Version 11");
    // ChooseAndScan calls the click handlers directly, which goes past the disabled button. The
    // refusal must therefore come from the dialog's own check.
    EXPECT_FALSE(Options().InstallButton->isEnabled());
    ChooseAndScan(SourceFile(QStringLiteral("twelve.txt"), "40N\t1\t1\tThe book\n"));
    EXPECT_EQ(LastMessage(), "The list of installed files is full." + LineBreak +
                                 "To install a new file, first uninstall an existing file to make room.");
    // After the refusal the dialog stays on the Bible Files page with its tab shown.
    EXPECT_EQ(Pages().currentWidget(), Options().BibleFiles);
    EXPECT_TRUE(Pages().isTabVisible(0));
    EXPECT_EQ(Options().FInstalledVersions.size(), MaxInstalledVersions);
}

TEST_F(VersionsTest, FailedCopyLeavesNothingBehind)
{
    ChooseAndScan(SourceCopy("web_unbound.txt", QStringLiteral("web.txt")));
    // Everyone may read the source and enter the folders; nobody may write the data folder.
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    const QString dataDir = QDir(env.DataDir()).absolutePath();
    // The source folder and the temporary root can be entered by others, so "nobody" can reach and
    // read the source. The data folder loses write for everyone.
    QFile::setPermissions(source.path(), open);
    QFile::setPermissions(env.data.path(), open);
    QFile::setPermissions(dataDir, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    {
        // The scope ends before the checks, so the checks and the permission reset run with the
        // original user.
        TWithoutRoot nobody;
        Options().InstallOKButton->click();
    }
    // Write access comes back at once so that the temporary folders can be cleaned up.
    QFile::setPermissions(dataDir, open);
    EXPECT_EQ(LastMessage(), "Unable to copy " + Q + "web.txt" + Q + " to the program directory." + LineBreak +
                                 "Permission denied." + LineBreak + Q + "web.txt" + Q + " will not be installed.");
    EXPECT_EQ(Pages().currentWidget(), Options().BibleFiles);
    EXPECT_TRUE(Options().FInstalledVersions.isEmpty());
    EXPECT_TRUE(Records().ReadSections().isEmpty());
    // Hidden files count as well, so a partial copy under a dot name would also fail the check.
    EXPECT_TRUE(QDir(dataDir).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // A record the settings cannot keep: the copy goes again, and the reason is told at once.
    ChooseAndScan(SourceCopy("web_unbound.txt", QStringLiteral("web.txt")));
    {
        SELV_READ_ONLY_OR_SKIP(store, env.config.path());
        // The copy succeeds, but writing the record fails, and the copy must then be taken away
        // again.
        Options().InstallOKButton->click();
    }
    EXPECT_EQ(LastMessage(), "Unable to record " + Q + "World English Bible" + Q + " in the settings." + LineBreak +
                                 "The settings file could not be written: its lock file cannot be made (Read-only "
                                 "file system)." + LineBreak + Q + "web.txt" + Q + " will not be installed.");
    EXPECT_TRUE(Options().FInstalledVersions.isEmpty());
    // The data folder is empty again, so the earlier copy was removed.
    EXPECT_TRUE(QDir(dataDir).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(VersionsTest, BrowseStartsInTheNearestFolderThatExists)
{
    // The documents folder of a new account may not exist yet.
    Options().FBrowseDirectory = source.path() + QStringLiteral("/Documents");
    QString folder, typed;
    TDialogHook<QFileDialog>::Set([&](QFileDialog& dialog) {
        folder = dialog.directory().absolutePath();
        typed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        // Returning false cancels the dialog, so nothing is chosen and only the start folder and
        // the name field are recorded.
        return false;
    });
    Options().InstallButtonClick();
    Options().FileBrowseButtonClick();
    // The missing Documents folder falls back to its parent, the source folder.
    EXPECT_EQ(folder, source.path());
    EXPECT_EQ(typed, "");
}

TEST_F(VersionsTest, NothingButRegularFilesIsOpened)
{
    const QString chosen = source.path() + QStringLiteral("/x.txt");
    // Reading a named pipe blocks until a writer opens it, so the scan must refuse the pipe before
    // any open.
    const TFifo fifo(chosen.toStdString());
    ChooseAndScan(chosen);
    EXPECT_EQ(LastMessage(), "Unable to open the selected file." + LineBreak + "Not a regular file." + LineBreak +
                                 "Select another file and try again.");
    Options().InstallCancelButton->click();
    // A folder with a .txt name gets its own reason, "Is a directory".
    QDir(source.path()).mkdir(QStringLiteral("folder.txt"));
    ChooseAndScan(source.path() + QStringLiteral("/folder.txt"));
    EXPECT_EQ(LastMessage(), "Unable to open the selected file." + LineBreak + "Is a directory." + LineBreak +
                                 "Select another file and try again.");
    // Nothing waited on the pipe, so it was never opened.
    EXPECT_FALSE(fifo.Waited());
}

TEST_F(VersionsTest, TwoProgramsKeepEachOthersInstalls)
{
    // Another program installs while this one runs, and again before this one ends.
    const auto otherInstalls = [](const QString& name) {
        // Writes a record straight into the settings, the way another program would, and then
        // rewrites the list from the records.
        TRegIniFile(InstalledFilesKey).WriteString(name, "Filename", name + ".txt");
        RewriteInstalledFileList();
    };
    otherInstalls(QStringLiteral("Other"));
    Install(SourceFile(QStringLiteral("kjv.txt"), "40N\t1\t1\tThe book\n"), QStringLiteral("Mine"));
    // This program's install keeps "Other", which appeared after its windows were made.
    EXPECT_EQ(Options().FInstalledVersions, QStringList({"Other", "Mine"}));
    otherInstalls(QStringLiteral("Third"));
    // Closing writes the list again and must keep "Third", which arrived after this program's last
    // install.
    env.Destroy();
    EXPECT_EQ(LoadInstalledFileList(InstalledFileListSection, InstalledFilesKey), QStringList({"Other", "Mine", "Third"}));
    // FileCount matches the three merged names.
    EXPECT_EQ(Records().ReadString(InstalledFileListSection, "FileCount", ""), "3");
}

TEST_F(VersionsTest, CopiesGiveTheSystemsReasonAndLargeFilesCanBeCancelled)
{
    const auto dataFolderFiles = [&] { return QDir(env.DataDir()).entryList(QDir::Files | QDir::Hidden); };
    ChooseAndScan(SourceCopy("web_unbound.txt", QStringLiteral("web.txt")));
    // The disk fills up after 100,000 bytes of the copy.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 100000 bytes. The hard limit stays, so the old limit can be set
    // back.
    const rlimit full{100000, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Options().InstallOKButton->click();
    // Set back at once so that later writes are not cut off.
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(LastMessage(), "Unable to copy " + Q + "web.txt" + Q + " to the program directory." + LineBreak +
                                 "File too large." + LineBreak + Q + "web.txt" + Q + " will not be installed.");
    EXPECT_TRUE(dataFolderFiles().isEmpty());
    // A large file is scanned and copied behind a progress dialog whose Cancel stops either.
    QFile web(ExportFile("web_unbound.txt"));
    ASSERT_TRUE(web.open(QIODevice::ReadOnly));
    // The export is doubled so that the file reaches the large-file size that brings up a progress
    // dialog.
    const QString large = SourceFile(QStringLiteral("large.txt"), web.readAll().repeated(2));
    ASSERT_GE(QFileInfo(large).size(), TFileProgress::LargeFileBytes);
    // A zero-delay timer fires once the modal progress dialog runs its event loop, and it cancels
    // that dialog. It expects the active modal widget to be that progress dialog.
    const auto cancelSoon = [] { QTimer::singleShot(0, [] { qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())->cancel(); }); };
    cancelSoon();
    // The first cancel stops the scan, so no name edit is offered.
    ChooseAndScan(large);
    EXPECT_TRUE(Options().NameEdit->isHidden());
    // Scanning again without a cancel succeeds, and a name can be typed.
    Options().ScanButtonClick();
    Options().NameEdit->setText(QStringLiteral("Large"));
    cancelSoon();
    // The second cancel stops the copy: no version is recorded and no partial file is left.
    Options().InstallOKButton->click();
    EXPECT_TRUE(Options().FInstalledVersions.isEmpty());
    EXPECT_TRUE(dataFolderFiles().isEmpty());
    // With no timer set, this third OK installs.
    Options().InstallOKButton->click();
    EXPECT_EQ(Options().FInstalledVersions, QStringList({"Large"}));

    // The longest names fit.
    const QString longName = QString(246, QLatin1Char('w')) + QStringLiteral(".txt");
    EXPECT_TRUE(Install(SourceCopy("web_unbound.txt", longName), QStringLiteral("Long")));
}
