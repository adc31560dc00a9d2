/*
 * Checks the settings store and what the application keeps in it: how a file version is split into
 * a record, how book lists go to and from comma text, the first-run version record, the reporting
 * of a failed write, and how dialog and main-window places are kept on the screen. The later tests
 * build the application's windows with `Create`, change them, and end them with `Destroy`, which
 * writes the settings; a second `Create` reads them back. Each test starts from its own
 * `TAppWindows`, and some write the store directly before `Create` to set up the state being
 * loaded.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include "app_windows.h"
#include "installed_versions.h"

namespace {

// The full geometry of the primary screen, not its available part; the store's clamping
// expectations below are measured against it.
QSize Screen()
{
    return QGuiApplication::primaryScreen()->geometry().size();
}

// Reads one integer from the settings section under `SettingsKey`. The default of -12345 lets a
// missing entry show as that number, so a stored 0 (as the clamped Left and Top below) is told
// apart from nothing stored.
int StoredInt(const QString& section, const char* name)
{
    return TRegIniFile(SettingsKey).ReadInteger(section, QLatin1String(name), -12345);
}

} // namespace

TEST(SettingsStore, FileVersionIsCutIntoItsRecord)
{
    QString version, release, build;
    // A four-part version gives the first two parts as the version and the third and fourth as
    // release and build.
    SplitFileVersion(QStringLiteral("3.0.1.729"), version, release, build);
    EXPECT_EQ(version, "3.0");
    EXPECT_EQ(release, "1");
    EXPECT_EQ(build, "729");
    QString failure;
    GetVersionInfoValue(QStringLiteral("NoSuchName"), failure);
    // The text got for an unknown name has no dots: its first three characters are expected as the
    // version, an empty release, and the whole text as the build.
    SplitFileVersion(failure, version, release, build);
    EXPECT_EQ(version, "Som");
    EXPECT_EQ(release, "");
    EXPECT_EQ(build, "Something is different than usual");
}

TEST(SettingsStore, CommaTextQuotesNamesWithBlanksAndReadsThemBack)
{
    const QStringList books = {QStringLiteral("Genesis"), QStringLiteral("1 Samuel"),
                               QStringLiteral("Song \"of\" Songs"), QStringLiteral("a,b")};
    // Only names holding a blank, a quote or a comma are quoted, and a quote inside is doubled:
    // "Genesis" stays bare, while `Song "of" Songs` becomes `"Song ""of"" Songs"`.
    EXPECT_EQ(ToCommaText(books), R"(Genesis,"1 Samuel","Song ""of"" Songs","a,b")");
    // Reading the written text back gives the same four names, so quoting round-trips commas and
    // quotes.
    EXPECT_EQ(FromCommaText(ToCommaText(books)), books);
    // Unquoted blanks separate items as commas do.
    EXPECT_EQ(FromCommaText(QStringLiteral("Tobit Judith, Baruch")),
              (QStringList{QStringLiteral("Tobit"), QStringLiteral("Judith"), QStringLiteral("Baruch")}));
    // An empty text gives an empty list, not one empty name.
    EXPECT_TRUE(FromCommaText(QString()).isEmpty());
}

TEST(SettingsStore, FirstRunHasNoVersionRecordUntilItIsRegistered)
{
    TAppWindows env;
    // On a fresh store there is no version record yet, so this reports false.
    EXPECT_FALSE(UpdateRegisteredVersion());
    // The application record is looked for here as an absolute key with a leading backslash.
    EXPECT_FALSE(TRegIniFile(SettingsKey).KeyExists(QStringLiteral("\\Software\\Tavrendel\\Selvarion\\Application")));
    RegisterVersion();
    TRegIniFile record(QStringLiteral("Software\\Tavrendel\\Selvarion\\Application"));
    EXPECT_EQ(record.ReadString(QString(), QStringLiteral("Version"), {}), "3.0");
    EXPECT_EQ(record.ReadString(QString(), QStringLiteral("Release"), {}), "1");
    EXPECT_EQ(record.ReadString(QString(), QStringLiteral("Build"), {}), "729");
    // Once the record is written, the same check reports true.
    EXPECT_TRUE(UpdateRegisteredVersion());
}

TEST(SettingsStore, FirstFailedWriteOfARunIsShownInTheMessageBoxOnce)
{
    TAppWindows env;
    // Sends store failures to message boxes, which the test environment collects in
    // `env.messages`.
    ReportSettingsTroubleInMessageBoxes();
    // A plain file is made in the config folder; pointing the config folder at a path below it
    // means that folder can never be created.
    QFile blocker(env.config.path() + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    qputenv("SELVARION_CONFIG_DIR", (blocker.fileName() + QStringLiteral("/sub")).toUtf8());
    // Creating, destroying and registering each try to write the store, yet only the first failure
    // of the run is expected as a message.
    env.Create();
    env.Destroy();
    RegisterVersion();
    // The message-box handler is removed before the collected messages are checked.
    TRegIniFile::SetStoreErrorHandler(nullptr);
    ASSERT_EQ(env.messages.size(), 1);
    EXPECT_EQ(env.messages[0], QStringLiteral("The settings could not be saved to %1/sub/registry.ini: its folder "
                                              "cannot be made").arg(blocker.fileName()));
}

TEST(SettingsStore, DialogPositionsAreKeptOnTheScreen)
{
    TAppWindows env;
    QWidget dialog;
    dialog.resize(400, 200);
    // A dialog overhanging the top-left edge is stored at 0, 0.
    dialog.move(-30, -5);
    SaveDialogPosition(dialog.geometry(), QStringLiteral("DateWindow"), SettingsKey);
    EXPECT_EQ(StoredInt(QStringLiteral("DateWindow"), "Left"), 0);
    EXPECT_EQ(StoredInt(QStringLiteral("DateWindow"), "Top"), 0);
    // Here the 400 by 200 dialog overhangs the right and bottom edges; it is stored shifted back
    // so it fits, e.g. on a 1920 by 1080 screen at Left 1520 and Top 880.
    dialog.move(Screen().width() - 100, Screen().height() - 50);
    SaveDialogPosition(dialog.geometry(), QStringLiteral("DateWindow"), SettingsKey);
    EXPECT_EQ(StoredInt(QStringLiteral("DateWindow"), "Left"), Screen().width() - 400);
    EXPECT_EQ(StoredInt(QStringLiteral("DateWindow"), "Top"), Screen().height() - 200);
    // Loading keeps the stored place on the screen; nothing stored centres the dialog.
    TRegIniFile(SettingsKey).WriteInteger(QStringLiteral("DateWindow"), QStringLiteral("Left"), -70);
    dialog.setGeometry(LoadDialogPosition(dialog.size(), QStringLiteral("DateWindow"), SettingsKey));
    // Loading clamps against the available geometry of the screen, not its full geometry.
    EXPECT_EQ(dialog.x(), QGuiApplication::primaryScreen()->availableGeometry().left());
    dialog.setGeometry(LoadDialogPosition(dialog.size(), QStringLiteral("NoSuchWindow"), SettingsKey));
    // With no section stored, the dialog is centred on the full screen: half the screen size less
    // half of 400 by 200.
    EXPECT_EQ(dialog.pos(), QPoint(Screen().width() / 2 - 200, Screen().height() / 2 - 100));
}

TEST(SettingsStore, OversizedMainWindowIsStoredAtTheScreenSize)
{
    TAppWindows env;
    env.Create();
    // The window is taken out of the maximized state so that the stored form state is "Normal" and
    // the set geometry is what gets saved.
    env.main->setWindowState(Qt::WindowNoState);
    env.main->setGeometry(10, 20, Screen().width() + 300, 300);
    SaveMainWindowPlacement(env.main->Placement(), QStringLiteral("MainWindow"), SettingsKey);
    // The window is 300 pixels wider than the screen, so it is stored at Left 0 and the screen's
    // width; Top 20 and Height 300 already fit and are kept.
    EXPECT_EQ(StoredInt(QStringLiteral("MainWindow"), "Left"), 0);
    EXPECT_EQ(StoredInt(QStringLiteral("MainWindow"), "Width"), Screen().width());
    EXPECT_EQ(StoredInt(QStringLiteral("MainWindow"), "Top"), 20);
    EXPECT_EQ(StoredInt(QStringLiteral("MainWindow"), "Height"), 300);
    EXPECT_EQ(TRegIniFile(SettingsKey).ReadString(QStringLiteral("MainWindow"), QStringLiteral("FormState"), {}),
              "Normal");
    // A size no screen has, as a damaged store may hold it, starts at the screen's size.
    env.Destroy();
    // The largest int is written as the stored height while no windows exist, so the next `Create`
    // loads it.
    TRegIniFile(SettingsKey).WriteInteger(QStringLiteral("MainWindow"), QStringLiteral("Height"), 2147483647);
    env.Create();
    // The main window then opens filling the available geometry of the screen.
    EXPECT_EQ(env.main->geometry(), QGuiApplication::primaryScreen()->availableGeometry());
}

TEST(SettingsStore, WithNothingStoredTheMainWindowOpensMaximized)
{
    TAppWindows env;
    env.Create();
    // An empty store gives these defaults: a maximized main window, icons, personalized loading,
    // the old calendar and the troparia page, the built-in version in the second NT role, and 7
    // backups.
    EXPECT_TRUE(env.main->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(env.options->ShowIcons->isChecked());
    EXPECT_TRUE(env.options->LoadPersonalized->isChecked());
    EXPECT_TRUE(env.main->MOldCalendar->isChecked());
    EXPECT_TRUE(env.main->MTroparionKontakion->isChecked());
    EXPECT_EQ(env.options->ActiveNT2->text(), BuiltInVersionName);
    EXPECT_EQ(env.options->FSaveBackups, 7);
}

TEST(SettingsStore, SettingsWrittenAtDestructionComeBack)
{
    TAppWindows env;
    env.Create();
    // Each change below is made only in the widgets; `Destroy` writes them and the second `Create`
    // reads them back.
    env.main->MNewCalendar->trigger();
    env.main->MLivesSaints->trigger();
    env.options->UseLukanJump->setChecked(false);
    env.options->ShowVerseNumbers->setChecked(false);
    env.options->LoadOriginal->setChecked(true);
    env.options->ShowDialogs->setChecked(false);
    env.options->OKButtonClick();   // sets both "don't ask" flags
    env.options->ActiveOT1->setText(QStringLiteral("My Version"));
    env.main->FSaveDialogDirectory = QStringLiteral("/somewhere/else");
    env.main->EditToolBar->setVisible(false);
    env.bible->ChapterHeadings->setChecked(false);
    env.main->setWindowState(Qt::WindowNoState);
    // The window is made normal before the geometry is set, so that size is what is saved.
    env.main->setGeometry(40, 50, 500, 400);
    env.options->move(33, 44);
    env.dateBox->move(55, 66);
    env.Destroy();

    env.Create();
    EXPECT_TRUE(env.main->MNewCalendar->isChecked());
    EXPECT_FALSE(env.main->MOldCalendar->isChecked());
    EXPECT_TRUE(env.main->MLivesSaints->isChecked());
    // The toolbar button of the Lives of Saints page is checked with its menu item.
    EXPECT_TRUE(env.main->MTBLivesSaints->isChecked());
    // The Find Saint text follows the page that was stored.
    EXPECT_EQ(env.main->MFindSaint->text(), "Find &Life of Saint...");
    EXPECT_FALSE(env.options->UseLukanJump->isChecked());
    EXPECT_FALSE(env.options->ShowVerseNumbers->isChecked());
    EXPECT_TRUE(env.options->LoadOriginal->isChecked());
    // Choosing the original text clears the personalized choice, as they are loaded back as
    // opposite boxes.
    EXPECT_FALSE(env.options->LoadPersonalized->isChecked());
    EXPECT_TRUE(env.options->FDontAskSave);
    EXPECT_TRUE(env.options->FDontAskProceed);
    EXPECT_FALSE(env.options->ShowDialogs->isChecked());

    EXPECT_EQ(env.main->FSaveDialogDirectory, "/somewhere/else");
    // The options box shows the toolbar state the bar was stored with.
    EXPECT_FALSE(env.options->ShowEditToolbar->isChecked());
    // `isVisibleTo` is used because the main window itself is not shown.
    EXPECT_FALSE(env.main->EditToolBar->isVisibleTo(env.main.get()));
    EXPECT_FALSE(env.bible->ChapterHeadings->isChecked());
    EXPECT_TRUE(env.bible->VerseNumbers->isChecked());
    // Only the size of the normal geometry is compared.
    EXPECT_EQ(env.main->normalGeometry().size(), QSize(500, 400));
    EXPECT_EQ(env.options->pos(), QPoint(33, 44));
    EXPECT_EQ(env.dateBox->pos(), QPoint(55, 66));
    // "My Version" is no installed version: its role falls back to the built-in version.
    EXPECT_EQ(env.options->ActiveOT1->text(), BuiltInVersionName);
    // The readings file of the Old Testament also falls back to the built-in file.
    EXPECT_EQ(env.bible->FOldTReadingsFile, BuiltInOldTFile);
}

TEST(SettingsStore, ToolbarsAreStoredFromTheirVisibilityNotFromTheBoxes)
{
    TAppWindows env;
    env.Create();
    // Unchecking the box without OK or Cancel leaves the toolbar visible, so the stored value is
    // still true.
    env.options->ShowMainToolbar->setChecked(false);   // neither OK nor Cancel
    env.options->ShowIcons->setChecked(false);
    env.Destroy();
    TRegIniFile registry(SettingsKey);
    EXPECT_TRUE(registry.ReadBool(QStringLiteral("Options"), QStringLiteral("ShowMainToolBar"), false));
    // ShowIcons, by contrast, is stored from its box: false is read back although the default
    // asked for is true.
    EXPECT_FALSE(registry.ReadBool(QStringLiteral("Options"), QStringLiteral("ShowIcons"), true));
}

TEST(SettingsStore, InstalledSearchVersionGetsItsFileAndBookList)
{
    TAppWindows env;
    {
        TRegIniFile registry(SettingsKey);
        registry.WriteString(QStringLiteral("Options"), QStringLiteral("NewTSearchVersion"), QStringLiteral("Plain"));
        registry.WriteString(QStringLiteral("Options"), QStringLiteral("OldTSearchVersion"), QStringLiteral("Short"));
        TRegIniFile records(InstalledFilesKey);
        // "Plain" has only a file name, so the New Testament keeps the default book list.
        records.WriteString(QStringLiteral("Plain"), QStringLiteral("Filename"), QStringLiteral("plain.txt"));
        records.WriteString(QStringLiteral("Short"), QStringLiteral("Filename"), QStringLiteral("short.txt"));
        // "Short" also names its books in comma text; the quoted "1 Kings" stays one item, giving
        // two books.
        records.WriteString(QStringLiteral("Short"), QStringLiteral("OldTBooks"), QStringLiteral("Genesis,\"1 Kings\""));
    }
    env.Create();
    EXPECT_EQ(env.bible->FNewTSearchFile, "plain.txt");
    // Choosing a search version leaves the readings file at the built-in one.
    EXPECT_EQ(env.bible->FNewTReadingsFile, BuiltInNewTFile);
    EXPECT_EQ(env.bible->FOldTSearchFile, "short.txt");
    EXPECT_EQ(env.bible->NewT->count(), 27);   // the default list of its testament
    ASSERT_EQ(env.bible->OldT->count(), 2);
    EXPECT_EQ(env.bible->OldT->itemText(1), "1 Kings");
}

TEST(SettingsStore, StoredPageSetsTheFindSaintTexts)
{
    TAppWindows env;
    env.Create();
    // The troparia page keeps the texts the window was built with.
    EXPECT_EQ(env.main->MFindSaint->text(), "Find &Saint...");
    EXPECT_EQ(env.main->MTBFindSaint->text(), "Find Saint...");
    EXPECT_EQ(env.main->MTBFindSaint->toolTip(), "Find Saint");
    EXPECT_EQ(env.main->MTBFindSaint->statusTip(), "Finds the specified saint, and goes to that page");
    env.Destroy();

    // `SetOption` writes the page choice while no windows exist; with the troparia page off and
    // the readings page on, the next `Create` uses the readings texts.
    env.SetOption(QStringLiteral("TroparionKontakion"), false);
    env.SetOption(QStringLiteral("DailyBibleReadings"), true);
    env.Create();
    const QString readings =
        QStringLiteral("Finds the specified bible verses, and displays them in the editor window");
    EXPECT_EQ(env.main->MTBFindSaint->text(), "Find Bible Verses...");
    EXPECT_EQ(env.main->MFindSaint->toolTip(), readings);
    EXPECT_EQ(env.main->MFindSaint->statusTip(), readings);
    EXPECT_EQ(env.main->MTBFindSaint->toolTip(), "Finds the specified bible verses");
    EXPECT_EQ(env.main->MTBFindSaint->statusTip(), readings);
    env.Destroy();

    // With both pages off, the Lives of Saints texts are set.
    env.SetOption(QStringLiteral("DailyBibleReadings"), false);
    env.Create();
    EXPECT_EQ(env.main->MFindSaint->toolTip(), "Finds the life of the specified saint, and goes to that page");
    EXPECT_EQ(env.main->MTBFindSaint->toolTip(), "Finds the life of the specified saint");
}
