// Uninstalling installed versions, with backups, and giving them new names.
#include "versions_fixture.h"

#include "full_disk.h"

namespace {

// The name under which SetUp installs the web.txt copy.
const QString WebName = QStringLiteral("World English Bible");
// Separates the sentences of the expected message texts.
const QString LineBreak = QStringLiteral("\n");

// Each test starts with the WEB export installed in slot 1, chosen for two roles and shown on the
// readings page.
class UninstallTest : public VersionsTest {
protected:
    void SetUp() override
    {
        VersionsTest::SetUp();
        ASSERT_TRUE(Install(SourceCopy("web_unbound.txt", QStringLiteral("web.txt")), WebName));
        // Both roles get slot 1, so an uninstall must move more than one role back to the built-in
        // version.
        ASSERT_TRUE(Choose(NewTReadingsRole, 1));
        ASSERT_TRUE(Choose(4, 1));
        // "King Herod" shows that the readings page now reads WEB. The built-in text reads "Herod
        // the king", as the first test checks.
        ASSERT_TRUE(Page().contains("King Herod"));
    }
    // The message-box answers must be set with Answer before this is called, since it asks the
    // usual questions.
    void Uninstall(int slot)
    {
        Options().UninstallButtonClick();
        Options().FileRadioButtons[size_t(slot)]->click();
        Options().UninstallEditOKButton->click();
    }
    // Renaming goes through the install page: pick the slot, confirm, type the new name, then OK.
    void Rename(int slot, const QString& name)
    {
        Options().EditButtonClick();
        Options().FileRadioButtons[size_t(slot)]->click();
        Options().UninstallEditOKButton->click();
        Options().NameEdit->setText(name);
        Options().InstallOKButton->click();
    }
};

} // namespace

TEST_F(UninstallTest, RolesReturnToTheBuiltInVersionAndBackupsAreKept)
{
    // Yes to the uninstall question, then Yes to keeping a backup. The third box, the backup
    // notice, gets Ok.
    Answer({QMessageBox::Yes, QMessageBox::Yes});
    Uninstall(1);
    EXPECT_EQ(env.messages.value(0), "You are about to uninstall this file. Are you sure?");
    EXPECT_EQ(env.messages.value(1),
              "The file \"web.txt\" will be removed." + LineBreak + "Do you want to keep a backup copy?");
    EXPECT_EQ(env.messages.value(2), "The file \"web.txt\" was backed up to" + LineBreak + env.DataDir() + "Backup.");
    // Both roles fall back to the built-in version, and the reader maps the built-in file again,
    // with all 27 books.
    EXPECT_EQ(Options().ActiveNT1->text(), BuiltInVersionName);
    EXPECT_EQ(Options().ActiveNT2->text(), BuiltInVersionName);
    EXPECT_EQ(Reader().FNewTReadingsFile, BuiltInNewTFile);
    EXPECT_EQ(Reader().FMappedSize, QFileInfo(SELV_PROGRAM_DIR "/NewTstmt.dat").size());
    EXPECT_EQ(Reader().NewT->count(), 27);
    EXPECT_TRUE(Page().contains("Herod the king"));
    EXPECT_FALSE(QFileInfo::exists(env.DataDir() + "web.txt"));
    EXPECT_TRUE(QFileInfo::exists(env.DataDir() + "Backup/web.txt"));
    EXPECT_EQ(RecordName(WebName), "");
    EXPECT_TRUE(Options().FInstalledVersions.isEmpty());
    EXPECT_EQ(Options().FileLabels[1]->text(), "Not Installed");
    EXPECT_FALSE(Options().UninstallButton->isEnabled());
    EXPECT_EQ(Pages().currentWidget(), Options().BibleFiles);
    EXPECT_TRUE(Options().UninstallEditOKButton->isHidden());
    // The dialog's Cancel cannot bring the removed version back.
    Options().CancelButtonClick();
    EXPECT_EQ(Options().ActiveNT1->text(), BuiltInVersionName);

    // A second backup of a file of the same name replaces the first, which is read-only.
    ASSERT_TRUE(Install(SourceCopy("kjv_unbound.txt", QStringLiteral("web.txt")), WebName));
    Answer({QMessageBox::Yes, QMessageBox::Yes});
    Uninstall(1);
    EXPECT_TRUE(LastMessage().startsWith("The file \"web.txt\" was backed up to")) << LastMessage().toStdString();
    // The backup's size is the KJV export's size, so the second backup replaced the first.
    EXPECT_EQ(QFileInfo(env.DataDir() + "Backup/web.txt").size(), QFileInfo(ExportFile("kjv_unbound.txt")).size());
}

TEST_F(UninstallTest, FailedBackupKeepsTheVersionAndCancelsNothingElse)
{
    QFile blocker(env.DataDir() + "Backup");   // a file where the backup folder would go
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Answer({QMessageBox::Yes, QMessageBox::Yes});
    Uninstall(1);
    EXPECT_TRUE(LastMessage().startsWith("Unable to create the backup directory." + LineBreak)) << LastMessage().toStdString();
    // A failed backup stops the uninstall, and the version, its file, its record and its roles all
    // stay.
    EXPECT_TRUE(LastMessage().endsWith(".\n\"web.txt\" was not backed up.\n\"World English Bible\" stays installed."));
    EXPECT_TRUE(QFileInfo::exists(env.DataDir() + "web.txt"));
    EXPECT_EQ(RecordName(WebName), WebName);
    EXPECT_EQ(Options().FInstalledVersions, QStringList({WebName}));
    EXPECT_EQ(Options().ActiveNT1->text(), WebName);
    EXPECT_EQ(Reader().FNewTReadingsFile, "web.txt");
    EXPECT_TRUE(Pages().isTabVisible(0));

    // So does a file that cannot be removed, without a backup.
    Answer({QMessageBox::Yes, QMessageBox::No});
    {
        SELV_READ_ONLY_OR_SKIP(data, env.DataDir());
        Uninstall(1);
    }
    EXPECT_EQ(LastMessage(), "Unable to remove \"web.txt\" from the program directory.\nRead-only file system.\n"
                             "\"World English Bible\" stays installed.");
    EXPECT_TRUE(QFileInfo::exists(env.DataDir() + "web.txt"));
    EXPECT_EQ(RecordName(WebName), WebName);
    EXPECT_EQ(Options().ActiveNT1->text(), WebName);
}

TEST_F(UninstallTest, DontAskAgainAndTheSaveQuestion)
{
    // Cancelling the save question of the edited readings page keeps everything.
    env.main->MainRichEdit->insertPlainText(QStringLiteral("Note "));
    const QString edited = Page();
    // tick is true, so every box with a checkbox gets "Don't ask me this again" ticked. Cancel
    // answers the save question.
    Answer({QMessageBox::Yes, QMessageBox::Cancel}, true);
    Uninstall(1);
    EXPECT_EQ(Page(), edited);
    EXPECT_EQ(RecordName(WebName), WebName);
    // The ticked box is kept even though the uninstall was cancelled. ShowDialogs turns off, and
    // the dialog's Cancel does not turn it back on.
    EXPECT_TRUE(Options().FDontAskProceed);
    EXPECT_FALSE(Options().ShowDialogs->isChecked());
    Options().CancelButtonClick();
    EXPECT_FALSE(Options().ShowDialogs->isChecked());

    // Asked no more; the backup answer No is remembered.
    Answer({QMessageBox::No, QMessageBox::No}, true);
    Uninstall(1);
    // Two messages from the first run and two from this one.
    EXPECT_EQ(env.messages.size(), 4) << env.messages.join('|').toStdString();
    EXPECT_EQ(RecordName(WebName), "");
    EXPECT_TRUE(Options().FDontAskSave);
    EXPECT_EQ(Options().FSaveBackups, 7);
    EXPECT_FALSE(QFileInfo::exists(env.DataDir() + "Backup"));
}

TEST_F(UninstallTest, RenameMovesTheRecordAndTheRolesFollow)
{
    Rename(1, QStringLiteral("WEB 2015"));
    EXPECT_EQ(Options().FInstalledVersions, QStringList({"WEB 2015"}));
    EXPECT_EQ(Options().FileLabels[1]->text(), "WEB 2015");
    // The old record is gone, and the file now belongs to the new name.
    EXPECT_EQ(RecordName(WebName), "");
    EXPECT_EQ(ReadInstalledFileName(QStringLiteral("WEB 2015")), "web.txt");
    EXPECT_EQ(Options().ActiveNT1->text(), "WEB 2015");
    EXPECT_EQ(Options().ActiveNT2->text(), "WEB 2015");
    Options().CancelButtonClick();
    EXPECT_EQ(Options().ActiveNT1->text(), "WEB 2015");
    // The rename borrowed the install page. Afterwards its title and file edit are back for
    // installing.
    EXPECT_EQ(Options().InstallUnboundBible->title(), "Install Unbound Bible Version");
    EXPECT_FALSE(Options().FileEdit->isHidden());

    // Only the letter case changes: allowed, and the record follows.
    Options().EditButtonClick();
    Options().FileRadioButtons[1]->click();
    Options().UninstallEditOKButton->click();
    EXPECT_EQ(Options().FinishedLabel->text(), "Click OK to Rename this file to");
    Options().NameEdit->setText(QStringLiteral("Web 2015"));
    Options().InstallOKButton->click();
    // A change of letter case only is allowed, although in-use names are compared without case.
    // The section takes the new spelling.
    EXPECT_EQ(Records().ReadSections(), QStringList({"Web 2015", InstalledFileListSection}));
    EXPECT_EQ(Records().ReadString("Web 2015", "Name", ""), "Web 2015");

    // New windows find the role's stored name in the records and read the same file.
    Create();
    EXPECT_EQ(Options().ActiveNT1->text(), "Web 2015");
    EXPECT_EQ(Reader().FNewTReadingsFile, "web.txt");
    EXPECT_TRUE(Page().contains("King Herod"));
}

TEST_F(UninstallTest, EveryStepShowsItsOwnPageAlone)
{
    // Lists the tab pages that are visible.
    const auto shown = [this] {
        QList<QWidget*> pages;
        for (int i = 0; i < Pages().count(); ++i)
            if (Pages().widget(i)->isVisible())
                pages << Pages().widget(i);
        return pages;
    };
    using Pages_ = QList<QWidget*>;
    // isVisible is false for every page while the dialog is hidden, so it is shown for these
    // checks.
    Options().show();
    // Uninstall and Edit Version Name start on the page already in front.
    for (auto start : {&TOptionsDialog::UninstallButtonClick, &TOptionsDialog::EditButtonClick}) {
        Pages().setCurrentWidget(Options().BibleFiles);
        (Options().*start)();
        EXPECT_EQ(shown(), Pages_{Options().BibleFiles});
        EXPECT_TRUE(Options().FileRadioButtons[1]->isVisible());
        // The Bible Files tab is hidden while a slot is picked, so the user cannot switch away
        // mid-step.
        EXPECT_FALSE(Pages().isTabVisible(Pages().indexOf(Options().BibleFiles)));
        Options().UninstallEditCancelButton->click();
        EXPECT_EQ(shown(), Pages_{Options().BibleFiles});
        EXPECT_TRUE(Options().UninstallButton->isVisible());
    }
    Options().InstallButtonClick();
    EXPECT_EQ(shown(), Pages_{Options().InstallPage});
    Options().InstallCancelButton->click();
    EXPECT_EQ(shown(), Pages_{Options().BibleFiles});
    // A long name widens the dialog as long as it is installed, no longer.
    const int width = Options().width();
    Rename(1, QString(45, QLatin1Char('W')));
    EXPECT_EQ(shown(), Pages_{Options().BibleFiles});
    // processEvents lets the layout apply the new size before the width is read.
    QApplication::processEvents();
    EXPECT_GT(Options().width(), width);
    Rename(1, QStringLiteral("WEB"));
    QApplication::processEvents();
    // Back to a short name, the dialog returns to its first width.
    EXPECT_EQ(Options().width(), width);

    Pages().setCurrentWidget(Options().BibleVersions);
    Options().ChangeVersionsButtonClick();
    EXPECT_EQ(shown(), Pages_{Options().ChangeVersionsPage});
    // Picking a role opens Bible Files to choose a slot. Cancel there returns to the Change
    // Versions page.
    Options().VersionRadioButtons[0]->click();
    EXPECT_EQ(shown(), Pages_{Options().BibleFiles});
    Options().UninstallEditCancelButton->click();
    EXPECT_EQ(shown(), Pages_{Options().ChangeVersionsPage});
    Options().ChangeVersionsCancelButton->click();
    EXPECT_EQ(shown(), Pages_{Options().BibleVersions});
    Options().hide();
}

TEST_F(UninstallTest, RecordsNamingFilesOutsideTheDataFolderTouchNoFile)
{
    // A record whose file name leads out of the data folder, in use for the readings.
    const QString victim = SourceFile(QStringLiteral("victim.txt"), "Mine, not a Bible.");
    // Made read-only, so the checks below show that its permissions stay as they are.
    QFile::setPermissions(victim, QFile::ReadOwner);
    env.Destroy();
    // A path relative to the data folder that leads out of it to the victim file.
    const QString evilName = QDir(env.DataDir()).relativeFilePath(victim);
    TRegIniFile(InstalledFilesKey).WriteString("Evil", "Filename", evilName);
    TRegIniFile(SettingsKey).WriteString("Options", "NewTReadingsVersion", "Evil");
    Create();
    // Loading reports the record's file as damaged or missing instead of reading the victim.
    EXPECT_TRUE(LastMessage().startsWith("The file \"" + evilName + "\" is damaged or missing")) << LastMessage().toStdString();
    Answer({QMessageBox::Yes, QMessageBox::Yes});
    // WEB is in slot 1, so the damaged record is in slot 2.
    Uninstall(2);
    EXPECT_EQ(LastMessage(), "The record of \"Evil\" was damaged: its file name \"" + evilName + "\" is not the name "
                             "of a file in the data folder.\nThe version was uninstalled, and no file was backed up or removed.");
    EXPECT_EQ(RecordName("Evil"), "");
    QFile file(victim);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly) && file.readAll() == "Mine, not a Bible.");
    // The permissions are unchanged, so no backup or removal step changed the file's mode.
    EXPECT_EQ(QFile::permissions(victim) & (QFile::ReadOwner | QFile::WriteOwner), QFile::ReadOwner);
    EXPECT_FALSE(QFileInfo::exists(env.DataDir() + "Backup"));

    // A link of the data folder to a Bible text elsewhere: the reader does not follow it, and
    // uninstalling touches nothing it leads to.
    const QString outside = SourceCopy("web_unbound.txt", QStringLiteral("outside.txt"));
    QFile::setPermissions(outside, QFile::ReadOwner);
    env.Destroy();
    // A symbolic link inside the data folder to a Bible text outside it.
    ASSERT_TRUE(QFile::link(outside, env.DataDir() + "linked.txt"));
    TRegIniFile(InstalledFilesKey).WriteString("Linked", "Filename", "linked.txt");
    TRegIniFile(SettingsKey).WriteString("Options", "NewTReadingsVersion", "Linked");
    Create();
    EXPECT_TRUE(LastMessage().startsWith("The file \"linked.txt\" is damaged or missing")) << LastMessage().toStdString();
    Answer({QMessageBox::Yes, QMessageBox::Yes});
    Uninstall(2);
    EXPECT_TRUE(LastMessage().startsWith("The record of \"Linked\" was damaged")) << LastMessage().toStdString();
    // The linked file's permissions are unchanged, and no backup was made.
    EXPECT_EQ(QFile::permissions(outside) & (QFile::ReadOwner | QFile::WriteOwner), QFile::ReadOwner);
    EXPECT_FALSE(QFileInfo::exists(env.DataDir() + "Backup"));
}

TEST_F(UninstallTest, RolesAreStoredAsTheyChangeForEveryRole)
{
    // Roles are stored as soon as Apply, a rename or an uninstall changes them (a kill keeps them).
    QFile web(ExportFile("web_unbound.txt"));
    ASSERT_TRUE(web.open(QIODevice::ReadOnly));
    const QString apoc = QStringLiteral("WEB with Azariah");   // an Apocrypha fit for the readings
    // The WEB export with one more Apocrypha line appended, installed under its own file name.
    ASSERT_TRUE(Install(SourceFile("azariah.txt", web.readAll() + "83A\t1\t1\tBlessed art thou, O Lord.\n"), apoc));
    // Three more roles are set. && stops at the first one that fails.
    ASSERT_TRUE(Choose(0, 1) && Choose(2, 2) && Choose(3, 1));
    EXPECT_EQ(Reader().FOldTReadingsFile, "web.txt");
    EXPECT_EQ(Reader().FApocReadingsFile, "azariah.txt");
    EXPECT_EQ(Reader().FOldTSearchFile, "web.txt");
    // Reads the five role names straight from the settings, which is what a restart would use.
    const auto stored = [] {
        QStringList names;
        for (const char* role : {"OldTReadings", "NewTReadings", "ApocReadings", "OldTSearch", "NewTSearch"})
            names << TRegIniFile(SettingsKey).ReadString("Options", role + QStringLiteral("Version"), "");
        return names;
    };
    EXPECT_EQ(stored(), QStringList({WebName, WebName, apoc, WebName, WebName}));
    Rename(1, QStringLiteral("WEB 2015"));
    EXPECT_EQ(stored(), QStringList({"WEB 2015", "WEB 2015", apoc, "WEB 2015", "WEB 2015"}));
    Answer({QMessageBox::Yes, QMessageBox::No});
    Uninstall(1);
    const QString& kjv = BuiltInVersionName;
    // The uninstall sets every role that used the version to BuiltInVersionName. The Apocrypha
    // role keeps the other version.
    EXPECT_EQ(stored(), QStringList({kjv, kjv, apoc, kjv, kjv}));
}

TEST_F(UninstallTest, RoleNamesTakeTheSpellingOfTheirRecords)
{
    env.Destroy();
    // The role name is stored in a different letter case from the record.
    TRegIniFile(SettingsKey).WriteString("Options", "NewTReadingsVersion", "world english BIBLE");
    Create();
    // On load the role takes the record's spelling.
    EXPECT_EQ(Options().ActiveNT1->text(), WebName);
    Answer({QMessageBox::Yes, QMessageBox::No});
    Uninstall(1);
    // The uninstall still finds and resets the role that was stored in the other case.
    EXPECT_EQ(Reader().FNewTReadingsFile, BuiltInNewTFile);
}
