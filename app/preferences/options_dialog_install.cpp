// The Preferences dialog's install page: choosing a Bible text file, scanning it, naming
// the version and copying it into the data folder. The page also takes a new name for an
// installed version.
#include "options_dialog.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

#include "app_folders.h"
#include "dialog_hook.h"
#include "bible_search_dlg.h"
#include "file_copy.h"
#include "file_progress.h"
#include "help_keys.h"
#include "selvarion_main_form.h"
#include "short_path.h"
#include "ui_guards.h"
#include "version_scan.h"
#include "window_order.h"

namespace {

const QString PartNames[3] = {QStringLiteral("Old Testament"), QStringLiteral("New Testament"),
                              QStringLiteral("Apocrypha")};
// A name the store keeps for itself beside the records.
bool Reserved(const QString& name)
{
    return name.compare(BuiltInVersionName, Qt::CaseInsensitive) == 0 ||
           name.compare(InstalledFileListSection, Qt::CaseInsensitive) == 0;
}

} // namespace

void TOptionsDialog::InstallButtonClick()
{
    TUpdateLock lock(this);
    ShowTabs(false);
    PageControl->setCurrentWidget(InstallPage);
    FileBrowseButton->setFocus();
}

void TOptionsDialog::FileBrowseButtonClick()
{
    QFileDialog browse(this, QStringLiteral("Select a Bible Text File to Install"), NearestExistingFolder(FBrowseDirectory),
                       QStringLiteral("Text Files (*.txt)"));
    browse.setObjectName(QStringLiteral("BrowseDialog"));
    KeepAboveStayOnTopWindows(browse);
    browse.setFileMode(QFileDialog::ExistingFile);
    browse.setAcceptMode(QFileDialog::AcceptOpen);
    AddHelpButton(browse, 950);
    // The result is an empty string when the dialog is not accepted; it is also empty when nothing
    // is selected, since value(0) on an empty list gives a default QString.
    const QString chosen = TDialogHook<QFileDialog>::Run(browse) ? browse.selectedFiles().value(0) : QString();
    // On cancel the edit gets back the shortened path of the earlier choice. While HiddenLabel
    // still reads "Hidden Label", no path has been set into it yet, so the edit shows "*.txt"
    // instead.
    if (chosen.isEmpty()) {
        const QString kept = HiddenLabel->text();
        FileEdit->setText(kept == QLatin1String("Hidden Label") ? QStringLiteral("*.txt") : kept);
        return;
    }
    const QFileInfo file(chosen);
    // The folder is kept for the next browse. The full absolute path is kept for the scan and for
    // the copy.
    FBrowseDirectory = file.absolutePath();
    FInstallFileName = file.absoluteFilePath();
    // Only the shortened form, cut to the label's width, appears in FileEdit. The full path stays
    // in FInstallFileName.
    HiddenLabel->setText(ShortenPathToWidth(FInstallFileName, HiddenLabel->fontMetrics(), HiddenLabel->width()));
    FileEdit->setText(HiddenLabel->text());
    // The scan controls appear only once a file has been chosen. LeaveInstallPage hides them
    // again.
    ScanFileLabel->show();
    ScanButton->show();
    ScanButton->setFocus();
}

// Checks run before any reading: already installed, a unicode name, then a full list. The first
// two keep the page open; a full list leaves the page. After a successful scan the file choice
// stays disabled, so the scanned file cannot change before OK. LeaveInstallPage enables it again.
void TOptionsDialog::ScanButtonClick()
{
    TWaitCursor wait;
    const QString fileName = QFileInfo(FInstallFileName).fileName();
    auto refuse = [this](const QString& message, QMessageBox::Icon icon) {
        ScanFileLabel->hide();
        ScanButton->hide();
        ShowDialogMessage(message, icon, QMessageBox::Ok);
    };
    // The settings records are opened once and shared by every lookup in the loop.
    const TRegIniFile records(InstalledFilesKey);
    // Matching is by bare file name, case-sensitive, whatever the folder. The copy would land in
    // the data folder under that same name, so "kjv.txt" from any folder counts as installed.
    for (const QString& version : std::as_const(FInstalledVersions))
        if (ReadInstalledFileName(version, records) == fileName)
            return refuse(QStringLiteral("The selected file is already installed as ") + MessageQuote +
                              version + MessageQuote + QStringLiteral(".") + MessageLineBreak +
                              QStringLiteral("Select another file to scan."),
                          QMessageBox::Information);
    // Any name holding "utf8" in any case is refused, for example "kjv_UTF8.txt".
    if (fileName.contains(QLatin1String("utf8"), Qt::CaseInsensitive))
        return refuse(QStringLiteral("The selected file, ") + MessageQuote + fileName + MessageQuote +
                          QStringLiteral(", contains unicode text.") + MessageLineBreak +
                          QStringLiteral("Selvarion does not handle unicode.") + MessageLineBreak +
                          QStringLiteral("Select another file to scan."),
                      QMessageBox::Information);
    // Unlike refuse, a full list also leaves the install page.
    if (FInstalledVersions.size() >= MaxInstalledVersions) {
        ShowDialogMessage(
            QStringLiteral("The list of installed files is full.") + MessageLineBreak +
                QStringLiteral("To install a new file, first uninstall an existing file to make room."),
            QMessageBox::Information, QMessageBox::Ok);
        return InstallCancelButtonClick();
    }

    // The label's idle text is saved so it can be put back after the scan.
    const QString idle = ScanFileLabel->text();
    QFont font = ScanFileLabel->font();
    font.setBold(true);
    ScanFileLabel->setFont(font);
    ScanFileLabel->setText(QStringLiteral("Scanning...          "));
    // repaint paints at once, so "Scanning..." shows before the scan starts.
    ScanFileLabel->repaint();
    for (QWidget* control : {static_cast<QWidget*>(InstallCancelButton), static_cast<QWidget*>(SelectFileLabel),
                             static_cast<QWidget*>(FileBrowseButton), static_cast<QWidget*>(ScanButton)})
        control->setEnabled(false);
    TScanResult scan;
    TFileProgress progress(this, QStringLiteral("Scanning"), fileName);
    QString why;
    // std::ref passes the one progress dialog by reference rather than a copy. why receives the
    // reason shown when the file cannot be opened.
    const TScanFailure failure = ScanBibleFile(FInstallFileName, scan, std::ref(progress), &why);
    font.setBold(false);
    ScanFileLabel->setFont(font);
    ScanFileLabel->setText(idle);
    // Only Cancel is enabled again here. The file choice stays disabled unless the scan fails.
    InstallCancelButton->setEnabled(true);
    // Books whose lines cannot be read are left out, and named.
    const QString damaged = QStringLiteral("Some lines of the selected file are not a book code, a chapter, a verse "
                                           "and a text, one column each. These books are left out: ") +
                            scan.damagedBooks.join(QStringLiteral(", ")) + QStringLiteral(".");
    // A scan that reports no failure but finds no books is treated as a failure too.
    if (failure != TScanFailure::None || !scan.FoundAny()) {
        for (QWidget* control : {static_cast<QWidget*>(SelectFileLabel), static_cast<QWidget*>(FileBrowseButton),
                                 static_cast<QWidget*>(ScanButton)})
            control->setEnabled(true);
        // On cancel the scan controls stay visible and enabled, and no message is shown.
        if (failure == TScanFailure::Cancelled)
            return;
        if (failure == TScanFailure::CannotOpen)
            return refuse(QStringLiteral("Unable to open the selected file.") + MessageLineBreak + why +
                              QStringLiteral(".") + MessageLineBreak +
                              QStringLiteral("Select another file and try again."),
                          QMessageBox::Critical);
        if (failure == TScanFailure::Empty)
            return refuse(QStringLiteral("The selected file is empty.") + MessageLineBreak +
                              QStringLiteral("Select another file and try again."),
                          QMessageBox::Critical);
        // With no named failure, the message depends on the damaged books. If none are listed, the
        // file is not an Unbound Bible text; otherwise the left-out books are named.
        return refuse((scan.damagedBooks.isEmpty() ? QStringLiteral("The selected file is not an Unbound Bible text.")
                                                   : damaged) +
                          MessageLineBreak + QStringLiteral("Select another file to scan."),
                      QMessageBox::Information);
    }
    // Damaged books on a successful scan are reported, but installing goes on without them.
    if (!scan.damagedBooks.isEmpty())
        ShowDialogMessage(damaged, QMessageBox::Information, QMessageBox::Ok);
    // FScan is what InstallChosenFile requires; it returns at once while FScan is empty.
    FScan = scan;
    ShowScanResult(scan);
    // The edit was cleared by LeaveInstallPage, so it stays empty when no name is suggested.
    const QString suggested = SuggestedVersionName(fileName);
    if (!suggested.isEmpty())
        NameEdit->setText(suggested);
    NameEdit->setFocus();
    // The cursor moves to the end of the text without selecting it.
    NameEdit->end(false);
    // This makes the finished labels and the OK button match the name now in the edit.
    NameEditChange();
    ScanFileLabel->setEnabled(false);
}

void TOptionsDialog::ShowScanResult(const TScanResult& scan)
{
    InfoLabels[0]->show();
    InfoLabels[1]->show();
    // Labels 0 and 1 form a header row. Each present part fills the next pair, so missing parts
    // leave no gap. With only the New Testament and the Apocrypha, they fill labels 2–3 and 4–5.
    size_t row = 1;
    for (size_t part = 0; part < 3; ++part) {
        if (!scan.hasPart[part])
            continue;
        InfoLabels[row * 2]->setText((scan.complete[part] ? QStringLiteral("Complete ") : QStringLiteral("Partial ")) +
                                     PartNames[part]);
        InfoLabels[row * 2 + 1]->setText(scan.readingsReady[part] ? QStringLiteral("Bible Readings and Search")
                                                                  : QStringLiteral("Bible Search Only"));
        InfoLabels[row * 2]->show();
        InfoLabels[row * 2 + 1]->show();
        ++row;
    }
    ShowNameEntry();
}

void TOptionsDialog::ShowFileChoice(bool shown)
{
    for (QWidget* control : std::initializer_list<QWidget*>{SelectFileLabel, FileBrowseButton, FileEdit})
        control->setVisible(shown);
}

void TOptionsDialog::ShowNameEntry()
{
    NameLabel->show();
    NameEdit->show();
    NameEdit->setEnabled(true);
    FinishedLabel->clear();
    FinishedNameLabel->clear();
    FinishedLabel->show();
    FinishedNameLabel->show();
}

// Surrounding spaces are dropped, so "  KJV " is checked and saved as "KJV".
QString TOptionsDialog::TypedName() const
{
    return NameEdit->text().trimmed();
}

// Returns an empty string when the name can be used. Otherwise it returns the message explaining
// why not. A name clashes with a reserved name or with any installed version, compared
// case-insensitively. In rename mode the version's own slot is skipped, so "kjv" can become "KJV".
QString TOptionsDialog::NameProblem() const
{
    const QString name = TypedName();
    if (name.isEmpty())
        return QStringLiteral("Enter a Name.");
    bool taken = Reserved(name);
    for (int i = 0; i < FInstalledVersions.size(); ++i)
        if (!(FRenameMode && i == FRenameIndex) && FInstalledVersions[i].compare(name, Qt::CaseInsensitive) == 0)
            taken = true;
    return taken ? QStringLiteral("This name is already in use. Enter another name.") : QString();
}

void TOptionsDialog::NameEditChange()
{
    const QString problem = NameProblem();
    if (problem.isEmpty()) {
        FinishedLabel->setText(FRenameMode ? QStringLiteral("Click OK to Rename this file to")
                                           : QStringLiteral("If name is satisfactory, click OK to install as"));
        FinishedNameLabel->setText(TypedName());
    } else {
        FinishedLabel->setText(problem);
        FinishedNameLabel->clear();
    }
    // OK is enabled only while NameProblem finds nothing wrong.
    InstallOKButton->setEnabled(problem.isEmpty());
}

void TOptionsDialog::InstallOKButtonClick()
{
    // The name is checked again here, so a click cannot go on with a name that NameProblem
    // rejects.
    if (!NameProblem().isEmpty())
        return;
    if (FRenameMode)
        RenameVersion();
    else
        InstallChosenFile();
}

void TOptionsDialog::InstallChosenFile()
{
    if (!FScan)
        return;
    const QFileInfo chosen(FInstallFileName);
    const QString fileName = chosen.fileName();
    const QString target = FMainForm.FAppDataDir + fileName;
    // A file chosen inside the data folder itself is registered where it is.
    const bool copy =
        QFileInfo(chosen.absolutePath()).canonicalFilePath() != QFileInfo(FMainForm.FAppDataDir).canonicalFilePath();
    if (copy) {
        QString error;
        // The copy is given read permission for all and no write permission.
        const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup |
                              QFileDevice::ReadOther;
        TFileProgress progress(this, QStringLiteral("Copying"), fileName);
        const TCopyResult copied =
            CopyFileReplacing(FInstallFileName, target, readOnly, error, std::ref(progress));
        // Cancelled: the page stays as it was, for another try.
        if (copied == TCopyResult::Cancelled)
            return;
        // A failed copy is reported, and the page is left.
        if (copied == TCopyResult::Failed) {
            ShowDialogMessage(QStringLiteral("Unable to copy ") + MessageQuote + fileName + MessageQuote +
                                  QStringLiteral(" to the program directory.") + MessageLineBreak + error +
                                  QStringLiteral(".") + MessageLineBreak + MessageQuote + fileName +
                                  MessageQuote + QStringLiteral(" will not be installed."),
                              QMessageBox::Critical, QMessageBox::Ok);
            return InstallCancelButtonClick();
        }
    }
    // The bare file name is the same key the uninstall code passes to ForgetFile.
    FMainForm.BibleSearchDlg->ForgetFile(fileName.toStdString());
    // A version the store cannot keep would be forgotten at the next start, its copy left behind.
    if (const QString why = SaveInstalledFileInfo(TypedName(), fileName, *FScan, InstalledFilesKey); !why.isEmpty()) {
        // Only a copy made here is deleted. A file chosen inside the data folder itself is left
        // alone.
        if (copy)
            QFile::remove(target);
        ShowDialogMessage(QStringLiteral("Unable to record ") + MessageQuote + TypedName() + MessageQuote +
                              QStringLiteral(" in the settings.") + MessageLineBreak +
                              QStringLiteral("The settings file could not be written: ") + why + QStringLiteral(".") +
                              MessageLineBreak + MessageQuote + fileName + MessageQuote +
                              QStringLiteral(" will not be installed."),
                          QMessageBox::Critical, QMessageBox::Ok);
        return InstallCancelButtonClick();
    }
    // The list is read back after the save, and the Bible Files page shows it before the page is
    // left.
    FInstalledVersions = RewriteInstalledFileList();
    ShowInstalledVersions();
    LeaveInstallPage();
}

void TOptionsDialog::InstallCancelButtonClick()
{
    LeaveInstallPage();
}

// Every way out of the install page ends here: cancel, a full list, a failed copy or save, a
// finished install, and a finished rename. Rename mode is undone and its title, label and file
// choice are restored. All scan and name controls are hidden and reset.
void TOptionsDialog::LeaveInstallPage()
{
    TUpdateLock lock(this);
    if (FRenameMode) {
        FRenameMode = false;
        InstallUnboundBible->setTitle(QStringLiteral("Install Unbound Bible Version"));
        NameLabel->setText(QStringLiteral("Enter a Version Name for this File:"));
        ShowFileChoice(true);
    }
    FileEdit->setText(QStringLiteral("*.txt"));
    for (QWidget* control : {static_cast<QWidget*>(SelectFileLabel), static_cast<QWidget*>(FileBrowseButton),
                             static_cast<QWidget*>(ScanFileLabel), static_cast<QWidget*>(ScanButton)})
        control->setEnabled(true);
    ScanFileLabel->hide();
    ScanButton->hide();
    for (QLabel* label : InfoLabels)
        label->hide();
    NameLabel->hide();
    NameEdit->hide();
    NameEdit->setEnabled(false);
    NameEdit->clear();
    FinishedLabel->hide();
    FinishedNameLabel->hide();
    // Dropping the scan makes a later InstallChosenFile do nothing until a new scan succeeds.
    FScan.reset();
    InstallOKButton->setEnabled(false);
    ShowTabs(true);
    // Control always returns to the Bible Files tab, with the tabs shown again.
    PageControl->setCurrentWidget(BibleFiles);
}
