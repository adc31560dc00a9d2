/*
 * Builds the Find Bible Verses dialog and keeps it in step with the Bible reader it inherits from.
 * The constructor lays out three book lists, the chapter and verse entries, the end-of checks, the
 * part radio buttons and a scrolling chapter:verse summary, then restores the saved position, role
 * versions and check states. The reader reads the controls back through the small accessor
 * overrides and reports through ShowMessage. Choosing a part or a book runs NewTChange, which
 * fills the summary and calls FitSummary to size the dialog. FSearchActive (a search was started)
 * and FInSearchMode (a passage is on the main window) decide what showing, closing and a change of
 * versions do.
 */
#include "bible_search_dlg.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QShowEvent>

#include "app_folders.h"
#include "date_box.h"
#include "help_contexts.h"
#include "help_keys.h"
#include "help_topics.h"
#include "html_help.h"
#include "live_controls.h"
#include "message_box.h"
#include "options_dialog.h"
#include "readings_builder.h"
#include "screen_fit.h"
#include "selvarion_main_form.h"
#include "settings_store.h"
#include "version_roles.h"

namespace {

// The dialog is never narrower than this, however narrow its layout's minimum is.
constexpr int DesignWidth = 388;
// The chapter:verse summary shows this many lines at most, and scrolls when it has more.
constexpr int MaxSummaryLines = 10;
// Lines the summary keeps however little room the screen has below the dialog.
constexpr int MinSummaryLines = 3;

// Column 3 gets a "Verse:" label and any other column a "Chapter:" label; the edit goes one column
// to the right of its label and starts at "1".
QLineEdit* AddEntry(QGridLayout* layout, const char* name, int row, int column)
{
    const bool verse = column == 3;
    layout->addWidget(new QLabel(verse ? QStringLiteral("Verse:") : QStringLiteral("Chapter:")), row,
                      column);
    auto* edit = new QLineEdit(QStringLiteral("1"));
    edit->setObjectName(QLatin1String(name));
    layout->addWidget(edit, row, column + 1);
    return edit;
}

// Adds an unchecked box with the given object name and caption to the layout.
QCheckBox* AddCheckBox(QLayout* layout, const char* name, const char* caption)
{
    auto* box = new QCheckBox(QLatin1String(caption));
    box->setObjectName(QLatin1String(name));
    layout->addWidget(box);
    return box;
}

// Auto-default is off so that Enter in an entry does not press the first button added.
QPushButton* AddButton(QLayout* layout, const char* name, const char* caption)
{
    auto* button = new QPushButton(QLatin1String(caption));
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    layout->addWidget(button);
    return button;
}

// Fills a combo box from a fixed array of UTF-8 book names, so an item's index is its position in
// that array.
template <size_t N>
QComboBox* AddBookList(QLayout* layout, const char* name, const std::array<const char*, N>& books)
{
    auto* list = new QComboBox;
    list->setObjectName(QLatin1String(name));
    for (const char* book : books)
        list->addItem(QString::fromUtf8(book));
    layout->addWidget(list);
    return list;
}

} // namespace

// WindowStaysOnTopHint keeps the modeless dialog above the main window while passages are shown
// there.
TBibleSearchDlg::TBibleSearchDlg(TSelvarionMainForm& mainForm)
    : QDialog(&mainForm, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                             Qt::WindowContextHelpButtonHint),
      TBibleReader(*this, *this),
      FMainForm(mainForm)
{
    setObjectName(QStringLiteral("BibleSearchDlg"));
    setWindowTitle(QStringLiteral("Find Bible Verses"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Find the passage in the Book:")));
    auto* books = new QHBoxLayout;
    // All three lists sit side by side in one row, and ShowBookList shows only the selected part's
    // list.
    OldT = AddBookList(books, "OldT", BibleBookNamesOldT);
    NewT = AddBookList(books, "NewT", BibleBookNamesNewT);
    Apoc = AddBookList(books, "Apoc", BuiltInApocBookNames);
    layout->addLayout(books);
    auto* entries = new QGridLayout;
    entries->addWidget(new QLabel(QStringLiteral("That Starts With:")), 0, 0);
    entries->addWidget(new QLabel(QStringLiteral("And Ends With:")), 1, 0);
    // Row 0 holds the start entries and row 1 the end entries; columns 1 and 3 select the Chapter
    // and Verse labels in AddEntry.
    eStartChapter = AddEntry(entries, "eStartChapter", 0, 1);
    eStartVerse = AddEntry(entries, "eStartVerse", 0, 3);
    eEndChapter = AddEntry(entries, "eEndChapter", 1, 1);
    eEndVerse = AddEntry(entries, "eEndVerse", 1, 3);
    layout->addLayout(entries);
    EndOfChapter = AddCheckBox(layout, "EndOfChapter", "Search to End of Chapter");
    EndOfBook = AddCheckBox(layout, "EndOfBook", "Search to End of Book");
    ChapterHeadings = AddCheckBox(layout, "ChapterHeadings", "Include Chapter Headings");
    ChapterHeadings->setChecked(true);
    VerseNumbers = AddCheckBox(layout, "VerseNumbers", "Include Verse Numbers");
    VerseNumbers->setChecked(true);
    SearchGroup = new QGroupBox(QStringLiteral("Search in the:"));
    SearchGroup->setObjectName(QStringLiteral("SearchGroup"));
    SearchGroupItems = new QButtonGroup(this);
    auto* groupLayout = new QVBoxLayout(SearchGroup);
    int id = 0;
    // The button ids 0, 1 and 2 are the part numbers that SearchGroupItemIndex, ShowBookList and
    // SelectedBookList use.
    for (const char* part : {"Old Testament", "NewTestament", "Apocrypha"}) {
        auto* item = new QRadioButton(QLatin1String(part));
        SearchGroupItems->addButton(item, id++);
        groupLayout->addWidget(item);
    }
    layout->addWidget(SearchGroup);
    // Id 1 (New Testament) is the default part, matching ShowBookList(1) below.
    SearchGroupItems->button(1)->setChecked(true);
    auto* buttons = new QHBoxLayout;
    FindButton = AddButton(buttons, "FindButton", " Find");
    CancelButton = AddButton(buttons, "CancelButton", "Cancel");
    EndSearchButton = AddButton(buttons, "EndSearchButton", "End Search");
    HelpButton = AddButton(buttons, "HelpButton", "Help");
    layout->addLayout(buttons);
    auto* divider = new QFrame;
    divider->setObjectName(QStringLiteral("DividerPanel"));
    divider->setFrameShape(QFrame::HLine);
    layout->addWidget(divider);
    ShowVersesLabel = new QLabel;
    ShowVersesLabel->setObjectName(QStringLiteral("ShowVersesLabel"));
    ShowVersesLabel->setWordWrap(true);
    ShowVersesLabel->setTextFormat(Qt::PlainText);   // book names come from the version's record
    ShowVersesLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ShowVersesArea = new QScrollArea;
    ShowVersesArea->setObjectName(QStringLiteral("ShowVersesArea"));
    ShowVersesArea->setFrameShape(QFrame::NoFrame);
    ShowVersesArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ShowVersesArea->setWidgetResizable(true);
    ShowVersesArea->setWidget(ShowVersesLabel);
    // The area starts at height 0; FitSummary gives it its real height.
    ShowVersesArea->setFixedSize(375, 0);
    layout->addWidget(ShowVersesArea);
    for (QComboBox* list : {OldT, NewT, Apoc})
        connect(list, &QComboBox::activated, this, [this, list] { NewTChange(list); });
    connect(EndOfChapter, &QCheckBox::clicked, this, &TBibleSearchDlg::EndOfChapterClick);
    connect(EndOfBook, &QCheckBox::clicked, this, &TBibleSearchDlg::EndOfBookClick);
    connect(SearchGroupItems, &QButtonGroup::idClicked, this, &TBibleSearchDlg::SearchGroupClick);
    connect(FindButton, &QPushButton::clicked, this, &TBibleSearchDlg::FindButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
    connect(EndSearchButton, &QPushButton::clicked, this, &TBibleSearchDlg::EndSearchButtonClick);
    connect(HelpButton, &QPushButton::clicked, this, &TBibleSearchDlg::HelpButtonClick);
    AssignHelpContexts(*this);
    ShowBookList(1);
    // The dialog is not shown yet, so FitSummary measures from the top of the primary screen's
    // available area with no frame.
    FitSummary(QGuiApplication::primaryScreen()->availableGeometry());

    // The main form holds this pointer until the destructor clears it.
    mainForm.BibleSearchDlg = this;
    // The saved position is applied to the size FitSummary just set, and KeepOnScreen then pulls
    // it back onto a screen.
    setGeometry(LoadDialogPosition(size(), QStringLiteral("BibleSearchWindow"), SettingsKey));
    KeepOnScreen(*this);
    const TBibleSearchSettings settings = LoadBibleSearchSettings(QStringLiteral("BibleSearchSettings"), SettingsKey);
    // Each role gets the version saved for it, before the readings file is mapped below.
    for (size_t role = 0; role < VersionRoles.size(); ++role)
        SetRoleVersion(*this, role, settings.versionNames[role]);
    ChapterHeadings->setChecked(settings.includeChapterHeadings);
    VerseNumbers->setChecked(settings.includeVerseNumbers);
    MapNewTReadingsFile();
}

TBibleSearchDlg::~TBibleSearchDlg()
{
    // Only the geometry and the two include checks are written here; the versionNames in settings
    // stay at their defaults.
    SaveDialogPosition(geometry(), QStringLiteral("BibleSearchWindow"), SettingsKey);
    TBibleSearchSettings settings;
    settings.includeChapterHeadings = ChapterHeadings->isChecked();
    settings.includeVerseNumbers = VerseNumbers->isChecked();
    SaveBibleSearchSettings(settings, QStringLiteral("BibleSearchSettings"), SettingsKey);
    FMainForm.BibleSearchDlg = nullptr;
}

std::string TBibleSearchDlg::BuildBibleReadingsPage()
{
    // The page is read from the readings files also while a search is open, whose file
    // is opened again afterwards.
    const bool searching = FSearchActive;
    // The flag is read before MapNewTReadingsFile runs, because it decides whether the search
    // state is restored afterwards.
    if (searching)
        MapNewTReadingsFile();
    const TLiveControls settings(FMainForm, *FMainForm.OptionsDialog);
    const std::string page = ::BuildBibleReadingsPage(*FMainForm.DateBox, *this, settings, *this);
    if (searching) {
        // FSearchActive is set again and SelectTestament reselects the search part once the page
        // is built.
        FSearchActive = true;
        SelectTestament();
    }
    return page;
}

int TBibleSearchDlg::SearchGroupItemIndex() const
{
    // checkedId gives -1 when no button is checked, and SelectedBookList then falls back to the
    // New Testament list.
    return SearchGroupItems->checkedId();
}

std::string TBibleSearchDlg::OldTText() const
{
    return OldT->currentText().toStdString();
}

std::string TBibleSearchDlg::NewTText() const
{
    return NewT->currentText().toStdString();
}

std::string TBibleSearchDlg::ApocText() const
{
    return Apoc->currentText().toStdString();
}

bool TBibleSearchDlg::ChapterHeadingsChecked() const
{
    return ChapterHeadings->isChecked();
}

bool TBibleSearchDlg::VerseNumbersChecked() const
{
    return VerseNumbers->isChecked();
}

std::string TBibleSearchDlg::AppDataDir() const
{
    return FMainForm.FAppDataDir.toStdString();
}

std::string TBibleSearchDlg::ProgramDir() const
{
    return ProgramFolder().toStdString();
}

void TBibleSearchDlg::ShowBookList(int part)
{
    // Exactly one list is visible for part 0, 1 or 2; any other value hides all three.
    OldT->setVisible(part == 0);
    NewT->setVisible(part == 1);
    Apoc->setVisible(part == 2);
}

void TBibleSearchDlg::ShowMessage(const std::string& text)
{
    CenteredMessageBox(this, QString::fromStdString(text), QMessageBox::Ok, QMessageBox::Information);
}

QComboBox* TBibleSearchDlg::SelectedBookList() const
{
    const int part = SearchGroupItemIndex();
    // Example: part 2 gives Apoc, part 0 gives OldT, and 1 or -1 give NewT.
    return part == 0 ? OldT : part == 2 ? Apoc : NewT;
}

void TBibleSearchDlg::ShowInfo(const QString& text)
{
    CenteredMessageBox(this, text, QMessageBox::Ok, QMessageBox::Information);
}

void TBibleSearchDlg::FormShow()
{
    // A found passage is on screen: with an end-of box checked, the end entries copy the start
    // entries; the start entries are left as they were.
    if (FInSearchMode && (EndOfChapter->isChecked() || EndOfBook->isChecked())) {
        eEndChapter->setText(eStartChapter->text());
        eEndVerse->setText(eStartVerse->text());
    } else if (!FInSearchMode) {
        SearchGroupItems->button(1)->setChecked(true);
        SelectTestament();
        FSearchActive = true;
        EndOfChapter->setChecked(false);
        EndOfBook->setChecked(false);
        for (QLineEdit* edit : {eStartChapter, eStartVerse, eEndChapter, eEndVerse}) {
            edit->setText(QStringLiteral("1"));
            edit->setEnabled(true);
        }
        for (QComboBox* list : {OldT, NewT, Apoc})
            list->setCurrentIndex(0);
        NewT->setFocus();
        NewTChange(NewT);
    }
    // Each show clears the F1 flag that keyPressEvent sets.
    FMainForm.FHelpKeyPressed = false;
    activateWindow();
}

void TBibleSearchDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, such as the window system restoring a minimised window, leave the entries
    // and summary as they are.
    if (!event->spontaneous())
        FormShow();
}

void TBibleSearchDlg::keyPressEvent(QKeyEvent* event)
{
    // The flag is set before the base class handles the key, so it is already set while F1 is
    // processed.
    if (event->key() == Qt::Key_F1)
        FMainForm.FHelpKeyPressed = true;
    QDialog::keyPressEvent(event);
}

void TBibleSearchDlg::HelpButtonClick()
{
    HtmlHelp::DisplayTopic(FMainForm.FHelpFileName + ReferenceTopic(HelpContextOf(this)));
    SelectedBookList()->setFocus();
}

void TBibleSearchDlg::reject()
{
    // A search started but no passage shown: the readings file is mapped again before closing.
    // While a passage is shown, the search file stays mapped.
    if (FSearchActive && !FInSearchMode)
        MapNewTReadingsFile();
    QDialog::reject();
}

void TBibleSearchDlg::RoleVersionsChanged()
{
    // No search is open, so only the readings file is remapped and the summary is left alone.
    if (!FSearchActive) {
        MapNewTReadingsFile();
        return;
    }
    SelectTestament();
    // The book lists may differ in the new version, so the summary is rebuilt for the selected
    // list.
    NewTChange(SelectedBookList());
}

void TBibleSearchDlg::EndOfChapterClick()
{
    // The two end-of boxes exclude each other. setChecked does not emit clicked, so unchecking the
    // other box does not run its handler.
    if (EndOfChapter->isChecked())
        EndOfBook->setChecked(false);
    else if (!EndOfBook->isChecked()) {
        // With both boxes clear, the end entries restart from the start entries, e.g. start 3:5
        // makes the end 3:5.
        eEndChapter->setText(eStartChapter->text());
        eEndVerse->setText(eStartVerse->text());
    }
    // Only the clicked box decides whether the end entries can be edited.
    eEndChapter->setEnabled(!EndOfChapter->isChecked());
    eEndVerse->setEnabled(!EndOfChapter->isChecked());
}

void TBibleSearchDlg::EndOfBookClick()
{
    if (EndOfBook->isChecked())
        EndOfChapter->setChecked(false);
    else if (!EndOfChapter->isChecked()) {
        eEndChapter->setText(eStartChapter->text());
        eEndVerse->setText(eStartVerse->text());
    }
    eEndChapter->setEnabled(!EndOfBook->isChecked());
    eEndVerse->setEnabled(!EndOfBook->isChecked());
}

void TBibleSearchDlg::SearchGroupClick()
{
    // The part is reselected first, so the summary is read from that part's file.
    SelectTestament();
    QComboBox* list = SelectedBookList();
    list->setFocus();
    NewTChange(list);
    SearchGroup->setFocus();
}

void TBibleSearchDlg::NewTChange(QComboBox* sender)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The scope guard restores the cursor on every way out of the method, including an exception
    // from the summary builder.
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    QFont bold = ShowVersesLabel->font();
    bold.setBold(true);
    ShowVersesLabel->setFont(bold);
    ShowVersesLabel->setText(QStringLiteral("                    Computing Verse Numbers..."));
    // repaint paints the notice at once, because building the summary keeps the event loop from
    // running until it ends.
    ShowVersesLabel->repaint();
    const std::string summary =
        BuildChapterVerseSummary(sender->currentIndex(), sender->currentText().toStdString());
    ShowVersesLabel->setText(QString::fromStdString(summary));
    bold.setBold(false);
    ShowVersesLabel->setFont(bold);
    // The screen under the dialog's centre gives the room to fit into; if the centre is on no
    // screen, the primary screen is used.
    const QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
    FitSummary((screen ? screen : QGuiApplication::primaryScreen())->availableGeometry());
}

void TBibleSearchDlg::FitSummary(const QRect& area)
{
    // The summary wraps in the font it is shown in and scrolls in at most MaxSummaryLines lines,
    // fewer where the screen's area has less room below the dialog's top: the dialog grows and
    // shrinks downwards and stays where the user put it. An empty summary has no height.
    const int wanted = std::max(0, ShowVersesLabel->heightForWidth(ShowVersesArea->width()));
    // Heights are counted in whole lines of the label's font: 10 lines of 16 pixels cap the area
    // at 160.
    const int line = ShowVersesLabel->fontMetrics().lineSpacing();
    // Before the first show there is no frame, so the frame height counts as 0 and the top is that
    // of the available area.
    const int frame = isVisible() ? frameGeometry().height() - height() : 0;
    const int top = isVisible() ? frameGeometry().top() : area.top();
    // The area's height is fixed, so its maximum height is its current height, and rest is the
    // layout's height without the summary.
    const int rest = layout()->sizeHint().height() - ShowVersesArea->maximumHeight();
    // Example: bottom 1079, top 600, frame 30, rest 400 leave 50 pixels; with 16-pixel lines the
    // floor is 48, so room is 50.
    const int room = std::max(MinSummaryLines * line, area.bottom() + 1 - top - frame - rest);
    // With wanted 300 and the figures above, shown is min(300, 160, 50) = 50, and the scroll bar
    // is switched on.
    const int shown = std::min({wanted, MaxSummaryLines * line, room});
    ShowVersesArea->setVerticalScrollBarPolicy(wanted > shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    ShowVersesArea->setFixedHeight(shown);
    // Each new summary is shown from its first line.
    ShowVersesArea->verticalScrollBar()->setValue(0);
    // The height follows the layout's size hint, which now includes the area's new fixed height.
    setFixedSize(std::max(DesignWidth, layout()->minimumSize().width()), layout()->sizeHint().height());
}
