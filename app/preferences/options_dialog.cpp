/*
 * Builds the Preferences dialog and keeps it in step with the main window. The constructor lays
 * out the Preferences tab, has the version pages built and connected, and registers itself with
 * the main form. It then loads the installed versions and stored settings and snapshots the check
 * boxes; the destructor saves settings and position and unregisters. OK applies to the main window
 * only what differs from that snapshot, then snapshots again, while Cancel puts the controls back
 * from it. Each fresh show reloads the installed versions, and AskWithDontAskAgain's boxes gain a
 * check box through childEvent.
 */
#include "options_dialog.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>

#include "date_box.h"
#include "folder_opener.h"
#include "help_contexts.h"
#include "help_topics.h"
#include "html_help.h"
#include "message_box.h"
#include "rz_panel.h"
#include "screen_fit.h"
#include "selvarion_main_form.h"
#include "settings_store.h"
#include "ui_guards.h"
#include "version_roles.h"

namespace {

QCheckBox* AddCheckBox(QLayout* layout, const char* name, const QString& caption)
{
    // Boxes start ticked; the constructor's ApplyPreferences then sets each one from the stored
    // settings.
    auto* box = new QCheckBox(caption);
    box->setObjectName(QLatin1String(name));
    box->setChecked(true);
    layout->addWidget(box);
    return box;
}

// The stored versions as their records spell them; a version that no record holds any more is
// read with the built-in files, and named so. The records are read once, and only when a
// role names an installed version.
TVersionNames RecordNames(TVersionNames names)
{
    // The store is opened on the first installed name only, so a set of built-in names never
    // touches it. Example: kjv with a record spelt KJV shows as KJV, and a name with no record
    // shows BuiltInVersionName.
    std::optional<TRegIniFile> records;
    for (QString& name : names) {
        if (name == BuiltInVersionName)
            continue;
        if (!records)
            records.emplace(InstalledFilesKey);
        name = RecordName(name, *records);
        if (name.isEmpty())
            name = BuiltInVersionName;
    }
    return names;
}

} // namespace

TOptionsDialog::TOptionsDialog(TSelvarionMainForm& mainForm)
    : QDialog(&mainForm), FMainForm(mainForm)
{
    setObjectName(QStringLiteral("OptionsDialog"));
    setWindowTitle(QStringLiteral("Preferences"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    layout->addWidget(PageControl);

    UserPrefs = new QWidget;
    UserPrefs->setObjectName(QStringLiteral("UserPrefs"));
    auto* prefsLayout = new QVBoxLayout(UserPrefs);
    General = new QGroupBox(QStringLiteral("General Preferences"), UserPrefs);
    General->setObjectName(QStringLiteral("General"));
    auto* generalLayout = new QVBoxLayout(General);
    ShowIcons = AddCheckBox(generalLayout, "ShowIcons", QStringLiteral("Show Icons"));
    ShowVerseNumbers = AddCheckBox(generalLayout, "ShowVerseNumbers",
                                   QStringLiteral("Show Bible Verse Numbers      F11"));
    UseLukanJump = AddCheckBox(generalLayout, "UseLukanJump", QStringLiteral("Use Lukan Jump"));
    ShowMainToolbar = AddCheckBox(generalLayout, "ShowMainToolbar", QStringLiteral("Show Main Toolbar"));
    ShowEditToolbar = AddCheckBox(generalLayout, "ShowEditToolbar", QStringLiteral("Show Edit Toolbar"));
    ShowHints = AddCheckBox(generalLayout, "ShowHints", QStringLiteral("Show Toolbar Hints"));
    ShowDialogs = AddCheckBox(generalLayout, "ShowDialogs", QStringLiteral("Show All Message Dialogs"));
    prefsLayout->addWidget(General);
    SavedFiles = new QGroupBox(QStringLiteral("Loading Personalized Files"), UserPrefs);
    SavedFiles->setObjectName(QStringLiteral("SavedFiles"));
    auto* savedLayout = new QVBoxLayout(SavedFiles);
    savedLayout->addWidget(new QLabel(QStringLiteral("When Starting Selvarion or Changing Dates:")));
    LoadPersonalized = new QRadioButton(QStringLiteral("Load Personalized Files, if available"));
    LoadPersonalized->setObjectName(QStringLiteral("LoadPersonalized"));
    LoadPersonalized->setChecked(true);
    LoadOriginal = new QRadioButton(QStringLiteral("Load Original Texts"));
    LoadOriginal->setObjectName(QStringLiteral("LoadOriginal"));
    savedLayout->addWidget(LoadPersonalized);
    savedLayout->addWidget(LoadOriginal);
    prefsLayout->addWidget(SavedFiles);
    ManageFiles = new QGroupBox(QStringLiteral("Manage User Specific Application Files"), UserPrefs);
    ManageFiles->setObjectName(QStringLiteral("ManageFiles"));
    auto* manageLayout = new QVBoxLayout(ManageFiles);
    AppDataButton = new QPushButton(QStringLiteral("Browse Application Data Directory"));
    AppDataButton->setObjectName(QStringLiteral("AppDataButton"));
    manageLayout->addWidget(AppDataButton);
    prefsLayout->addWidget(ManageFiles);
    prefsLayout->addStretch(1);
    PageControl->addTab(UserPrefs, QStringLiteral("Preferences"));

    // The version pages are built before ConnectVersionPages wires them and before
    // ShowInstalledVersions fills their slots.
    BuildBibleVersionsPage();
    BuildBibleFilesPage();
    BuildChangeVersionsPage();
    BuildInstallPage();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OKButton = new QPushButton(QStringLiteral("OK"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    HelpButton = new QPushButton(QStringLiteral("Help"));
    HelpButton->setObjectName(QStringLiteral("HelpButton"));
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    buttons->addWidget(HelpButton);
    layout->addLayout(buttons);
    resize(DesignSize);

    connect(OKButton, &QPushButton::clicked, this, [this] {
        if (OKButtonClick())
            accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &TOptionsDialog::reject);
    // pressed fires before the click changes the check, so FLoadPersonalizedBeforeClick holds the
    // earlier choice; LoadPersonalizedClick uses it to undo a click.
    for (QRadioButton* choice : {LoadPersonalized, LoadOriginal}) {
        connect(choice, &QRadioButton::pressed, this,
                [this] { FLoadPersonalizedBeforeClick = LoadPersonalized->isChecked(); });
        connect(choice, &QRadioButton::clicked, this, [this, choice] { LoadPersonalizedClick(choice); });
    }
    connect(AppDataButton, &QPushButton::clicked, this, &TOptionsDialog::AppDataButtonClick);
    ConnectVersionPages();
    connect(HelpButton, &QPushButton::clicked, this, &TOptionsDialog::HelpButtonClick);
    AssignHelpContexts(*this);

    // The main form's pointer is set before ApplyPreferences calls into the main form with the
    // loaded settings.
    mainForm.OptionsDialog = this;
    // Records beyond the limit are dropped silently here; showEvent reports them when the dialog
    // is shown.
    FInstalledVersions = LoadInstalledFileList(InstalledFileListSection, InstalledFilesKey);
    ShowInstalledVersions();
    ApplyPreferences(LoadPreferences(mainForm.FMyDocumentsDir, QStringLiteral("Options"), SettingsKey));
    // Taken after the stored settings are applied, so the first OK compares against them and a
    // Cancel returns to them.
    TakeSnapshot();
    setGeometry(LoadDialogPosition(size(), QStringLiteral("OptionsDialogWindow"), SettingsKey));
    KeepOnScreen(*this);
}

TOptionsDialog::~TOptionsDialog()
{
    SaveDialogPosition(geometry(), QStringLiteral("OptionsDialogWindow"), SettingsKey);
    // Preferences() also has the main form fill in its own part of what is saved.
    SavePreferences(Preferences(), QStringLiteral("Options"), SettingsKey);
    // The list of installed versions was written as it changed, merged with the store's.
    FMainForm.OptionsDialog = nullptr;
}

std::array<QLabel*, 6> TOptionsDialog::VersionLabels() const
{
    return {ActiveOT1, ActiveNT1, ActiveApoc1, ActiveOT2, ActiveNT2, ActiveApoc2};
}

TVersionNames TOptionsDialog::ShownVersionNames() const
{
    TVersionNames names;
    const auto labels = VersionLabels();
    for (size_t i = 0; i < labels.size(); ++i)
        names[i] = labels[i]->text();
    return names;
}

void TOptionsDialog::ShowVersionNames(const TVersionNames& names)
{
    const auto labels = VersionLabels();
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i]->setText(names[i]);
}

void TOptionsDialog::ApplyPreferences(const TPreferences& preferences)
{
    FSaveBackups = preferences.saveBackups;
    FDontAskSave = preferences.dontAskSave;
    FDontAskProceed = preferences.dontAskProceed;
    // Either don't-ask flag leaves the box unticked; OK rewrites both flags only when the box
    // itself changes.
    ShowDialogs->setChecked(!(FDontAskSave || FDontAskProceed));
    ShowIcons->setChecked(preferences.showIcons);
    ShowVerseNumbers->setChecked(preferences.showVerseNumbers);
    UseLukanJump->setChecked(preferences.useLukanJump);
    ShowMainToolbar->setChecked(preferences.showMainToolBar);
    ShowEditToolbar->setChecked(preferences.showEditToolBar);
    ShowHints->setChecked(preferences.showHints);
    LoadPersonalized->setChecked(preferences.loadPersonalizedFiles);
    LoadOriginal->setChecked(!preferences.loadPersonalizedFiles);
    FBrowseDirectory = preferences.selectFilenameDirectory;
    // Names are shown as the records spell them, with the built-in version for a record that is
    // gone.
    ShowVersionNames(RecordNames(preferences.versionNames));
    FMainForm.ApplyPreferences(preferences);
}

TPreferences TOptionsDialog::Preferences() const
{
    TPreferences preferences;
    preferences.saveBackups = FSaveBackups;
    preferences.dontAskSave = FDontAskSave;
    preferences.dontAskProceed = FDontAskProceed;
    preferences.showIcons = ShowIcons->isChecked();
    preferences.showVerseNumbers = ShowVerseNumbers->isChecked();
    preferences.useLukanJump = UseLukanJump->isChecked();
    preferences.showHints = ShowHints->isChecked();
    preferences.loadPersonalizedFiles = LoadPersonalized->isChecked();
    preferences.selectFilenameDirectory = FBrowseDirectory;
    preferences.versionNames = ShownVersionNames();
    FMainForm.CopyPreferences(preferences);
    return preferences;
}

TOptionsDialog::TSnapshot TOptionsDialog::CurrentPreferences() const
{
    return {ShowIcons->isChecked(),       UseLukanJump->isChecked(), ShowMainToolbar->isChecked(),
            ShowEditToolbar->isChecked(), ShowHints->isChecked(),    ShowDialogs->isChecked(),
            LoadPersonalized->isChecked(), ShowVerseNumbers->isChecked()};
}

void TOptionsDialog::TakeSnapshot()
{
    FSavedPreferences = CurrentPreferences();
    FSavedVersionNames = ShownVersionNames();
}

bool TOptionsDialog::OKButtonClick()
{
    // Pending version changes are applied first. If the user keeps an edited readings page there,
    // the dialog stays open and nothing below runs.
    if (ApplyButton->isEnabled() && !ApplyButtonClick())
        return false;
    const TSnapshot now = CurrentPreferences();
    const TSnapshot& was = FSavedPreferences;
    if (now == was)
        return true;
    const bool iconsChanged = now.showIcons != was.showIcons;
    const bool numbersChanged = now.showVerseNumbers != was.showVerseNumbers;
    const bool lukanChanged = now.useLukanJump != was.useLukanJump;
    // The page is loaded again for the icons, and a built readings page for its verse
    // numbers and Gospel cycle: only then may a changed page be kept first. A cancelled
    // question leaves every change unapplied.
    const bool readingsRebuilt = (numbersChanged || lukanChanged) && FMainForm.ReadingsPageBuilt();
    if ((iconsChanged || readingsRebuilt) && !FMainForm.CheckSaveChanges(OKButton))
        return false;
    FMainForm.SetHintsShown(now.showHints);
    {
        TUpdateLock lock(&FMainForm);
        TDateBox& dateBox = *FMainForm.DateBox;
        if (lukanChanged)
            FMainForm.InfoBar->SetCaption(QString::fromStdString(dateBox.GetDayDescription()));
        if (iconsChanged) {
            FMainForm.ShowIconColumn(now.showIcons);
            // When the icons changed, this branch alone runs, so verse-number and Lukan changes
            // get no separate reload.
            dateBox.ShowDayPage(now.showIcons);
            FMainForm.MainRichEditSelectionChange();
        } else if (numbersChanged || lukanChanged) {
            if (readingsRebuilt)
                dateBox.ShowDayPage(false);
            FMainForm.MainRichEditSelectionChange();
        }
        const bool mainBarChanged = now.showMainToolbar != was.showMainToolbar;
        const bool editBarChanged = now.showEditToolbar != was.showEditToolbar;
        if (mainBarChanged)
            FMainForm.MainToolBar->setVisible(now.showMainToolbar);
        if (editBarChanged)
            FMainForm.EditToolBar->setVisible(now.showEditToolbar);
        // Margins are recomputed once for either toolbar change.
        if (mainBarChanged || editBarChanged)
            FMainForm.SetEditMargins();
        if (now.showDialogs != was.showDialogs)
            FDontAskProceed = FDontAskSave = !now.showDialogs;
    }
    // The new snapshot makes a later Cancel return to these applied settings.
    FSavedPreferences = CurrentPreferences();
    return true;
}

void TOptionsDialog::CancelButtonClick()
{
    const TSnapshot& was = FSavedPreferences;
    ShowIcons->setChecked(was.showIcons);
    UseLukanJump->setChecked(was.useLukanJump);
    ShowMainToolbar->setChecked(was.showMainToolbar);
    ShowEditToolbar->setChecked(was.showEditToolbar);
    ShowHints->setChecked(was.showHints);
    ShowDialogs->setChecked(was.showDialogs);
    LoadPersonalized->setChecked(was.loadPersonalized);
    LoadOriginal->setChecked(!was.loadPersonalized);
    ShowVerseNumbers->setChecked(was.showVerseNumbers);
    // Version names revert to those of the last snapshot, and every name label on both pages
    // returns to the in-force colour.
    ShowVersionNames(FSavedVersionNames);
    for (QLabel* label : VersionLabels())
        SetVersionColor(label, InForceColor);
    for (QLabel* label : ActiveVersionLabels)
        SetVersionColor(label, InForceColor);
    // A page that followed the loading choice goes back with it.
    if (FPageBeforeChoice && *FPageBeforeChoice != FMainForm.FPersonalFileShown) {
        TUpdateLock lock(&FMainForm);
        FMainForm.DateBox->FForcePersonalized = *FPageBeforeChoice;
        FMainForm.DateBox->ShowDayPage(false);
    }
    // Cleared so that a later loading choice records the page afresh.
    FPageBeforeChoice.reset();
}

void TOptionsDialog::reject()
{
    // The Cancel button is connected here, so Cancel, Esc and the title bar all take this path.
    LeaveVersionPages();
    CancelButtonClick();
    QDialog::reject();
}

void TOptionsDialog::ToggleShowVerseNumbers()
{
    ShowVerseNumbers->setChecked(!ShowVerseNumbers->isChecked());
    // The snapshot follows the flip, so Cancel keeps it and OK sees no verse-number change.
    // Example: the snapshot holds false, F11 ticks the box, and the snapshot becomes true.
    FSavedPreferences.showVerseNumbers = ShowVerseNumbers->isChecked();
}

void TOptionsDialog::keyPressEvent(QKeyEvent* e)
{
    // F1 marks the help that follows as asked for from the keyboard; the key goes on.
    if (e->key() == Qt::Key_F1)
        FMainForm.FHelpKeyPressed = true;
    // Esc with no modifier clicks Cancel, which reaches reject(); other keys, F1 included, go on
    // to QDialog.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        CancelButton->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

QString TOptionsDialog::HelpTopic() const
{
    const QWidget* page = PageControl->currentWidget();
    if (page == UserPrefs)
        return PreferencesTopic(TPreferencesTopic::Preferences);
    // The change page shares the versions topic; any other page falls back to the dialog's own
    // topic.
    if (page == BibleVersions || page == ChangeVersionsPage)
        return PreferencesTopic(TPreferencesTopic::Versions);
    if (page == BibleFiles)
        return PreferencesTopic(TPreferencesTopic::Files);
    if (page == InstallPage)
        return PreferencesTopic(TPreferencesTopic::Install);
    return PreferencesTopic(TPreferencesTopic::Dialog);
}

void TOptionsDialog::HelpButtonClick()
{
    HtmlHelp::DisplayTopic(FMainForm.FHelpFileName + HelpTopic());
}

void TOptionsDialog::LoadPersonalizedClick(QRadioButton* sender)
{
    // A personalized file of the shown page follows the choice at once, when the page is not
    // yet what the choice asks for. A cancelled save question undoes the click.
    if (!QFileInfo::exists(FMainForm.FPersonalFileName) ||
        LoadPersonalized->isChecked() == FMainForm.FPersonalFileShown)
        return;
    // Example: the shown page is the personalized file and LoadOriginal is clicked; false differs
    // from true, so after the save question the page is reloaded. If the question is cancelled,
    // the button ticked at press time is ticked again.
    if (!FMainForm.CheckSaveChanges(sender)) {
        (FLoadPersonalizedBeforeClick ? LoadPersonalized : LoadOriginal)->setChecked(true);
        return;
    }
    // Recorded only on the first reload since the last show or Cancel, so Cancel returns to the
    // page as it was before all of these clicks.
    if (!FPageBeforeChoice)
        FPageBeforeChoice = FMainForm.FPersonalFileShown;
    FMainForm.DateBox->ShowDayPage(false);
}

void TOptionsDialog::AppDataButtonClick()
{
    const QString folder = FMainForm.FAppDataDir;
    // The folder is captured by value for the callback. A non-empty reason from the opener follows
    // the message after a blank line.
    const auto cannotOpen = [this, folder](const QString& reason) {
        ShowDialogMessage(QStringLiteral("The folder \"%1\" cannot be opened in a file manager.")
                                  .arg(QDir::toNativeSeparators(folder)) +
                              (reason.isEmpty() ? QString() : QStringLiteral("\n\n") + reason),
                          QMessageBox::Warning, QMessageBox::Ok);
    };
    // A path that is missing or not a directory gets the message without a reason.
    if (QFileInfo(folder).isDir())
        OpenFolderInFileManager(folder, this, cannotOpen);
    else
        cannotOpen({});
}

QMessageBox::StandardButton TOptionsDialog::ShowDialogMessage(const QString& msg,
                                                              QMessageBox::Icon icon,
                                                              QMessageBox::StandardButtons buttons)
{
    return CenteredMessageBox(this, msg, buttons, icon);
}

QMessageBox::StandardButton TOptionsDialog::AskWithDontAskAgain(const QString& msg,
                                                                QMessageBox::Icon icon,
                                                                QMessageBox::StandardButtons buttons,
                                                                bool& dontAskAgain)
{
    // Reset first so that a tick from an earlier message is not reported.
    FDontAskTicked = false;
    FAddDontAskBox = true;
    // The box has to be a child of this dialog for childEvent to see it while FAddDontAskBox is
    // set.
    const auto answer = CenteredMessageBox(this, msg, buttons, icon);
    // Cleared right after, so later message boxes of this dialog get no check box.
    FAddDontAskBox = false;
    dontAskAgain = FDontAskTicked;
    return answer;
}

void TOptionsDialog::childEvent(QChildEvent* e)
{
    QDialog::childEvent(e);
    // ChildPolished comes when the box is polished, before it is first shown, so the check box is
    // in place when it appears.
    if (!FAddDontAskBox || e->type() != QEvent::ChildPolished)
        return;
    auto* box = qobject_cast<QMessageBox*>(e->child());
    // Children that are not message boxes, and a box that already has a check box, are left as
    // they are.
    if (!box || box->checkBox())
        return;
    auto* dontAsk = new QCheckBox(QStringLiteral("Don't ask me this again"), box);
    // The tick is tracked as it toggles, so its state is known whichever button closes the box.
    connect(dontAsk, &QCheckBox::toggled, this, [this](bool on) { FDontAskTicked = on; });
    box->setCheckBox(dontAsk);
}

void TOptionsDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Opened afresh, not shown again after being minimized: another running program may have
    // installed or removed versions meanwhile.
    if (!e->spontaneous()) {
        // A page recorded by an earlier loading choice no longer applies to this opening.
        FPageBeforeChoice.reset();
        QStringList leftOut;
        FInstalledVersions = LoadInstalledFileList(InstalledFileListSection, InstalledFilesKey, &leftOut);
        ShowInstalledVersions();
        // A damaged store may hold more records than there are places for.
        if (!leftOut.isEmpty()) {
            // Each name is quoted and the names are joined with commas: A and B give "A", "B".
            const QString names = MessageQuote + leftOut.join(MessageQuote + QStringLiteral(", ") + MessageQuote) +
                                  MessageQuote;
            ShowDialogMessage(QStringLiteral("The settings hold more installed versions than the %1 that can be "
                                             "installed. These are left out: %2.")
                                      .arg(MaxInstalledVersions)
                                      .arg(names) +
                                  MessageLineBreak + QStringLiteral("Each version uninstalled makes room for one of them."),
                              QMessageBox::Warning, QMessageBox::Ok);
        }
    }
    // Cleared on each show, so only an F1 pressed while the dialog is open marks help as asked for
    // from the keyboard.
    FMainForm.FHelpKeyPressed = false;
    PageControl->setFocus();
}
