// The Find Bible Verses dialog's Find command: the checks of the entries, the passage, and
// the main window's Bible search mode that shows it until End Search.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>

#include "bible_search_dlg.h"
#include "date_box.h"
#include "message_box.h"
#include "options_dialog.h"
#include "rz_panel.h"
#include "selvarion_main_form.h"
#include "ui_guards.h"

namespace {

// Several checks below compare against this name, so it must match the Apocrypha list's item text.
const QString AdditionsToEsther = QStringLiteral("Additions to Esther");

// Files in the program folder get the reinstall-the-program advice; any other file gets the advice
// to reinstall it from the Preferences dialog's Bible Files page.
QString MissingFileMessage(const std::string& name, bool programFolder)
{
    const QString start = QStringLiteral("The file \"") + QString::fromStdString(name) + QLatin1Char('"');
    if (programFolder)
        return start + QStringLiteral(" is damaged or") +
               QStringLiteral(" missing from the application data directory. Please replace the") +
               QStringLiteral(" file or reinstall the Selvarion program.");
    return start + QStringLiteral(" is damaged or missing") +
           QStringLiteral(" from the application data directory. Please replace the file or try") +
           QStringLiteral(" uninstalling and then reinstalling the file from the Bible") +
           QStringLiteral(" Files page of the Preferences dialog box.");
}

// These names pair by index with DateCommands, so both lists must keep the same order and count.
const char* const DateButtonNames[] = {"MTBSelectDate", "MTBPreviousYear", "MTBPreviousDay",
                                       "MTBToday",      "MTBNextDay",      "MTBNextYear"};

// The order here is the order the buttons take on the toolbar again when ShowDayButtons puts them
// back.
std::vector<QAction*> DateCommands(const TSelvarionMainForm& form)
{
    return {form.MSelectDate, form.MPreviousYear, form.MPreviousDay,
            form.MToday,      form.MNextDay,      form.MNextYear};
}

// The date commands' buttons leave the toolbar (their menu items stay) and the page buttons
// are hidden; showing puts them back in their places.
void ShowDayButtons(TSelvarionMainForm& form, bool show)
{
    // Removing an action deletes its toolbar button, so the buttons put back get new widgets and
    // need their object names again.
    QToolBar* bar = form.MainToolBar;
    const std::vector<QAction*> commands = DateCommands(form);
    for (size_t i = 0; i < commands.size(); ++i) {
        if (show) {
            // Inserting each action before Save in turn rebuilds the six buttons in list order,
            // just left of Save.
            bar->insertAction(form.MSave, commands[i]);
            bar->widgetForAction(commands[i])->setObjectName(QLatin1String(DateButtonNames[i]));
        } else {
            bar->removeAction(commands[i]);
        }
    }
    // Page buttons stay on the toolbar; only their actions' visibility changes. Each action is
    // matched to a page kind through its widget.
    for (const TPageKind& kind : PageKinds())
        for (QAction* item : bar->actions())
            if (bar->widgetForAction(item) == form.PageButton(kind.page))
                item->setVisible(show);
}

// What search mode switches off: the commands that would move the date, switch page or
// calendar, rebuild the page or save to the day's file. The Options menu is hidden, but its
// items' keys would still work.
std::vector<QAction*> SearchModeDisabledCommands(const TSelvarionMainForm& form)
{
    // Entering and ending search mode both use this list, so the same commands are disabled and
    // then enabled again.
    std::vector<QAction*> commands = DateCommands(form);
    commands.insert(commands.end(), {form.MSave, form.MDeleteFile, form.MOldCalendar, form.MNewCalendar});
    for (const TPageKind& kind : PageKinds())
        commands.push_back(form.PageItem(kind.page));
    commands.insert(commands.end(), {form.MPreferences, form.MShowVerseNumbers});
    return commands;
}

} // namespace

// -1 means the reader found no such chapter, as long as the lookup leaves the value unset when it
// fails.
int TBibleSearchDlg::LastVerseOf(bool ownFormat, int chapter)
{
    int lastVerse = -1;
    // Built-in files are looked up by the list index; installed versions by the reader's book
    // number.
    if (ownFormat)
        GetVerseRange(SelectedBookList()->currentIndex(), chapter, lastVerse);
    else
        UnboundGetLastVerse(GetBookNumber(), chapter, lastVerse);
    return lastVerse;
}

// The checks run in order: empty entries, non-numeric entries, start after end, then chapter and
// verse ranges. Each failure shows one message and returns false.
bool TBibleSearchDlg::CheckEntries(bool ownFormat)
{
    const int part = SearchGroupItemIndex();
    const QString book = SelectedBookList()->currentText();
    QLineEdit* const edits[] = {eStartChapter, eStartVerse, eEndChapter, eEndVerse};
    for (QLineEdit* edit : edits)
        if (edit->text().isEmpty()) {
            ShowInfo(QStringLiteral("Please select all Chapters and Verses."));
            return false;
        }
    int value[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Spaces around a number are allowed; text that stays non-numeric after trimming fails,
        // e.g. "3a".
        value[i] = edits[i]->text().trimmed().toInt(&ok);
        if (!ok) {
            ShowInfo(QStringLiteral("Please enter numbers for all Chapters and Verses."));
            return false;
        }
    }
    // These references alias the array, so changes made through them reach the write-back loop
    // below.
    int& sc = value[0];
    int& sv = value[1];
    int& ec = value[2];
    int& ev = value[3];

    int first = 1;
    int last = 0;
    if (ownFormat) {
        // In built-in Apocrypha files these three books start at a chapter other than 1.
        if (part == 2)
            first = book == QStringLiteral("Ecclesiasticus") ? 0
                    : book == AdditionsToEsther              ? 10
                    : book == QStringLiteral("Epistle of Jeremiah") ? 6
                                                                     : 1;
        // A last chapter that is not a number converts to 0, and then every chapter fails the
        // range check.
        last = QString::fromStdString(GetLastChapter(book.toStdString())).toInt();
    } else {
        std::string firstText, lastText;
        GetFirstAndLastChapter(GetBookNumber(), firstText, lastText);
        first = QString::fromStdString(firstText).toInt();
        last = QString::fromStdString(lastText).toInt();
    }

    // The end-of boxes derive the end from the start; in the Apocrypha the start is first moved up
    // to where the book's text begins.
    if (EndOfChapter->isChecked() || EndOfBook->isChecked()) {
        if (part == 2) {
            // A start of 1:1 to the end of Ecclesiasticus becomes chapter 0, so the search also
            // covers the lower chapter.
            if (EndOfBook->isChecked() && book == QStringLiteral("Ecclesiasticus") && sc == 1 && sv == 1)
                sc = 0;
            // Example: Additions to Esther from 2:1 becomes 10:4, and an end below 10:4 becomes
            // 10:4 as well.
            if (book == AdditionsToEsther && (sc < 10 || (sc == 10 && sv < 4))) {
                sc = 10;
                sv = 4;
                if (ec < 10 || (ec == 10 && ev < 4)) {
                    ec = 10;
                    ev = 4;
                }
            }
            if (book == QStringLiteral("Epistle of Jeremiah") && sc < 6) {
                sc = 6;
                sv = 1;
                if (ec < 6) {
                    ec = 6;
                    ev = 1;
                }
            }
        }
        // End of chapter keeps the start chapter; end of book takes the book's last chapter. The
        // verse is that chapter's last verse.
        ec = EndOfChapter->isChecked() ? sc : last;
        ev = LastVerseOf(ownFormat, ec);
        // The adjusted numbers go back into the entries, because FindPassage reads the passage
        // bounds from the entries' text.
        for (int i = 0; i < 4; ++i)
            edits[i]->setText(QString::number(value[i]));
    }

    // Example: start 5:10 and end 5:3 fail; start 4:10 and end 5:3 pass.
    if (sc > ec || (sc == ec && sv > ev)) {
        ShowInfo(QStringLiteral("Please correct the Chapter and Verse entries. \"Ends With\" Chapter and "
                                "Verse must be equal to or larger than \"Starts With\" Chapter and Verse."));
        return false;
    }

    const bool esther = part == 2 && book == AdditionsToEsther;
    // In chapter 10 of Additions to Esther, verses start at 4; in every other case they start at
    // 1.
    const int lowestStart = esther && sc == 10 ? 4 : 1;
    const int lowestEnd = esther && ec == 10 ? 4 : 1;
    const int lastStart = LastVerseOf(ownFormat, sc);
    // The lookup is reused when both entries name the same chapter.
    const int lastEnd = ec == sc ? lastStart : LastVerseOf(ownFormat, ec);
    // Both chapters must exist and lie in first..last, and both verses must lie between their
    // lowest verse and their chapter's last verse.
    if (lastStart != -1 && lastEnd != -1 && first <= sc && sc <= last && first <= ec && ec <= last &&
        sv >= lowestStart && ev >= lowestEnd && sv <= lastStart && ev <= lastEnd)
        return true;

    const QString correct = QStringLiteral("Please correct the Chapter and Verse entries. ");
    // An installed version may lack chapters inside its range: name the one that is absent.
    if (!ownFormat && lastStart == -1 && first < sc && sc < last && ec <= last)
        ShowInfo(correct + QStringLiteral("Chapter %1 is missing from the book.").arg(sc));
    else if (!ownFormat && lastEnd == -1 && first < ec && ec < last && sc >= first)
        ShowInfo(correct + QStringLiteral("Chapter %1 is missing from the book.").arg(ec));
    else
        ShowInfo(correct +
                 QStringLiteral("A Chapter or Verse number entered was not found. The Chapter entries "
                                "should not be less than %1, nor greater than %2. The Verse entries")
                     .arg(first)
                     .arg(last) +
                 QStringLiteral(" should not be less than 1, nor greater than the last verse") +
                 QStringLiteral(" of the corresponding chapter."));
    return false;
}

void TBibleSearchDlg::FindButtonClick()
{
    const std::string passage = FindPassage();
    // The page on screen is replaced only now that there is a passage to show, and only once
    // a changed page was offered for saving.
    if (passage.empty() || !FMainForm.CheckSaveChanges(FindButton))
        return;
    // The lock is held to the end of the method, around entering search mode and showing the
    // passage.
    TUpdateLock lock(&FMainForm);
    // Search mode is entered only on the first Find, so the main window state it saves is not
    // overwritten by later Finds, which only replace the passage.
    if (!FInSearchMode)
        EnterSearchMode();
    ShowPassage(passage);
}

std::string TBibleSearchDlg::FindPassage()
{
    // The wait cursor lasts for the whole search, including the checks.
    TWaitCursor wait;
    // The reader shows one message of the checks and the passage.
    const TRequest request(*this);
    const int part = SearchGroupItemIndex();
    // The reference stays bound to the member for the selected part, and the missing lambda below
    // reports that file.
    const std::string& file = part == 0 ? FOldTSearchFile : part == 2 ? FApocSearchFile : FNewTSearchFile;
    const auto missing = [&] {
        CenteredMessageBox(this, MissingFileMessage(file, InProgramFolder(file)), QMessageBox::Ok,
                           QMessageBox::Critical);
        return std::string();
    };
    // The file is checked before mapping, so a missing file gives the missing-file message rather
    // than the entry checks.
    if (!BibleFileReadable(file))
        return missing();
    // The file as it now stands.
    MapBibleFile(file);
    const char* const builtIn[] = {BuiltInOldTFile, BuiltInNewTFile, BuiltInApocFile};
    // The entries are checked in the built-in format only when the part's file is its built-in
    // file.
    if (!CheckEntries(file == builtIn[part]))
        return {};

    QComboBox* list = SelectedBookList();
    const std::string passage = GetPassageWithReference(
        list->currentIndex(), list->currentText().toStdString(), eStartChapter->text().toStdString(),
        eStartVerse->text().toStdString(), eEndChapter->text().toStdString(),
        eEndVerse->text().toStdString());
    // A file that changed while it was read is told as one found changed before.
    if (!BibleFileReadable(file))
        return missing();
    if (passage.empty()) {
        ShowInfo(QStringLiteral("An error occurred while searching. The search parameters may have been "
                                "set incorrectly. Please re-enter your search parameters and try again."));
        return {};
    }
    // The text after its first six characters is shown, e.g. "Error:No such verse" shows "No such
    // verse"; std::min keeps substr within a shorter text.
    if (passage.find("Error:") != std::string::npos) {
        ShowInfo(QString::fromStdString(passage.substr(std::min<size_t>(6, passage.size()))));
        return {};
    }
    return passage;
}

void TBibleSearchDlg::EnterSearchMode()
{
    TSelvarionMainForm& form = FMainForm;
    QTextCursor cursor(form.MainRichEdit->document());
    // The first block's format, the alignment and the list style are saved here and put back by
    // EndSearchButtonClick.
    FSavedDefAttributes = form.MainRichEdit->document()->begin().charFormat();
    FSavedAlignment = form.MainRichEdit->alignment();
    FSavedNumbering = cursor.currentList() ? cursor.currentList()->format().style()
                                           : QTextListFormat::ListStyleUndefined;
    FInSearchMode = true;
    // The status panel is shrunk to nothing; ending search sizes it again to its text.
    if (form.MOldCalendar->isChecked())
        form.StatusPanel0->setFixedWidth(0);
    if (form.OptionsDialog && form.OptionsDialog->ShowIcons->isChecked())
        form.ShowIconColumn(false);
    form.DateBar->hide();
    FSavedTitleCaption = form.InfoBar->Caption();
    form.InfoBar->SetCaption(QStringLiteral("Bible Search"));
    form.InfoBar->SetBevelSides(form.InfoBar->BevelSides() | sdTop);
    for (QAction* item : SearchModeDisabledCommands(form))
        item->setEnabled(false);
    form.MEndBibleSearch->setEnabled(true);
    form.MEndBibleSearch->setVisible(true);
    // The cast relies on the Save action's toolbar widget being a QToolButton.
    auto* saveButton = static_cast<QToolButton*>(form.MainToolBar->widgetForAction(form.MSave));
    saveButton->setDefaultAction(form.MSaveAs);
    saveButton->removeAction(form.MSave);   // one action: no menu arrow on the button
    saveButton->setToolTip(QStringLiteral("Save As..."));
    saveButton->setStatusTip(QStringLiteral("Saves a copy of the active document to a disk file"));
    form.MOptions->menuAction()->setVisible(false);
    ShowDayButtons(form, false);
    // The main hint is saved before being replaced, and EndSearchButtonClick sets it back.
    FSavedMainHint = form.Hint();
    form.SetHint(QStringLiteral("Viewing bible verses in bible search mode"));
    form.ShowHintInStatusBar();
}

void TBibleSearchDlg::ShowPassage(const std::string& text)
{
    QTextEdit* edit = FMainForm.MainRichEdit;
    edit->clear();
    QPalette colours = edit->palette();
    // The editor's base colour is taken from the main form's palette for the passage.
    colours.setColor(QPalette::Base, FMainForm.palette().color(QPalette::Base));
    edit->setPalette(colours);
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("Times New Roman")});
    plain.setFontPointSize(12);
    plain.setForeground(Qt::black);
    plain.setFontWeight(QFont::Normal);
    plain.setFontItalic(false);
    plain.setFontUnderline(false);
    QTextCursor cursor(edit->document());
    QTextBlockFormat block;
    block.setAlignment(Qt::AlignLeft);
    cursor.setBlockFormat(block);
    // The block's character format is set as well as the inserted text's, so text typed into an
    // empty block also starts plain.
    cursor.setBlockCharFormat(plain);
    cursor.insertText(QString::fromStdString(text), plain);
    edit->moveCursor(QTextCursor::Start);
    // A shown passage starts with nothing to undo, like a loaded page.
    edit->document()->clearUndoRedoStacks();
    // The fresh passage counts as unchanged, so a later CheckSaveChanges sees only the user's own
    // edits.
    edit->document()->setModified(false);
    FMainForm.MainRichEditSelectionChange();
    FMainForm.SetEditMargins();
}

void TBibleSearchDlg::EndSearchButtonClick()
{
    // Without a passage on screen there is nothing to undo, and End Search only closes.
    if (!FInSearchMode) {
        close();
        return;
    }
    // If saving changes is not agreed to, the passage, search mode and dialog all stay.
    if (!FMainForm.CheckSaveChanges(EndSearchButton))
        return;
    {
        TSelvarionMainForm& form = FMainForm;
        TUpdateLock lock(&form);
        // The readings file is mapped again before the day page is rebuilt further down.
        MapNewTReadingsFile();
        if (form.MOldCalendar->isChecked()) {
            const QString today = form.StatusPanel0->text();
            // The panel's width is its text's width plus 10 pixels.
            form.StatusPanel0->setFixedWidth(form.fontMetrics().horizontalAdvance(today) + 10);
        }
        if (form.OptionsDialog && form.OptionsDialog->ShowIcons->isChecked())
            form.ShowIconColumn(true);
        form.DateBar->show();
        form.InfoBar->SetCaption(FSavedTitleCaption);
        form.InfoBar->SetBevelSides(form.InfoBar->BevelSides() & ~TSides(sdTop));
        for (QAction* item : SearchModeDisabledCommands(form))
            item->setEnabled(true);
        form.MEndBibleSearch->setEnabled(false);
        form.MEndBibleSearch->setVisible(false);
        auto* saveButton = static_cast<QToolButton*>(form.MainToolBar->widgetForAction(form.MSave));
        // Save becomes the button's action again and Save As is removed, undoing EnterSearchMode's
        // swap.
        saveButton->setDefaultAction(form.MSave);
        saveButton->removeAction(form.MSaveAs);
        form.MOptions->menuAction()->setVisible(true);
        ShowDayButtons(form, true);
        QTextCursor cursor(form.MainRichEdit->document());
        QTextBlockFormat block;
        block.setAlignment(FSavedAlignment);
        cursor.setBlockFormat(block);
        cursor.setBlockCharFormat(FSavedDefAttributes);
        // A list is made again only if the saved first block was in one.
        if (FSavedNumbering != QTextListFormat::ListStyleUndefined)
            cursor.createList(FSavedNumbering);
        // DateBox is checked for null before the day page is shown again.
        if (form.DateBox)
            form.DateBox->ShowDayPage(true);
        form.MainRichEditSelectionChange();
        // The flag is cleared before close, so reject, which close runs, remaps the readings file
        // when a search is active.
        FInSearchMode = false;
        form.SetHint(FSavedMainHint);
        form.ShowHintInStatusBar();
    }
    // close runs after the block, so the update lock has already been released.
    close();
}
