/*
 * Exercises the Bible search dialog with a fixture that builds the application windows on the test
 * day, switches to the readings page and triggers the find command, so every test starts with the
 * dialog open for a new search. Helpers pick a testament button and notify the dialog, select a
 * book in whichever combo box the current testament shows, fill the four chapter and verse edits,
 * and read back the edits, the last recorded message, the page text and whether the info bar shows
 * the search caption. Tests call the dialog's slots directly and check the recorded messages, the
 * page, and the main window's menus and toolbar.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include "app_windows.h"
#include "help_window.h"
#include "html_help.h"
#include "rz_panel.h"
#include "save_dialog.h"

namespace {

// The windows on the Bible Readings page of December 25, 2024, the Find Bible Verses dialog
// open for a new search.
class BibleSearchTest : public ::testing::Test {
protected:
    // The windows must exist before any action is triggered, and the readings page is chosen first
    // because the find command opens this dialog from that page.
    void SetUp() override
    {
        env.CreateOnTestDay();
        env.main->MDailyBibleReadings->trigger();
        env.main->MFindSaint->trigger();
    }
    // Both accessors dereference the environment's pointers, so they hold only after SetUp has
    // created the windows.
    TBibleSearchDlg& Dlg() const { return *env.bible; }
    TSelvarionMainForm& Main() const { return *env.main; }
    // Button ids follow Book's mapping: 0 is the Old Testament, 1 the New and 2 the Apocrypha.
    // setChecked does not emit clicked, so the dialog's slot is called by hand to switch the book
    // lists.
    void Testament(int part)
    {
        Dlg().SearchGroupItems->button(part)->setChecked(true);
        Dlg().SearchGroupClick();
    }
    // The combo is chosen from the dialog's current testament, so Testament must be called first
    // when the book lies elsewhere. A name that is not listed gives index -1, and the assertion
    // fails with that name. It ends only this helper, not the test.
    void Book(const QString& name)
    {
        QComboBox* list = Dlg().SearchGroupItemIndex() == 0   ? Dlg().OldT
                          : Dlg().SearchGroupItemIndex() == 2 ? Dlg().Apoc
                                                              : Dlg().NewT;
        list->setCurrentIndex(list->findText(name));
        ASSERT_GE(list->currentIndex(), 0) << name.toStdString();
    }
    // The texts are set as given, with no checks, so tests can enter empty or non-numeric values
    // to reach each validation message.
    void Enter(const char* sc, const char* sv, const char* ec, const char* ev)
    {
        Dlg().eStartChapter->setText(QLatin1String(sc));
        Dlg().eStartVerse->setText(QLatin1String(sv));
        Dlg().eEndChapter->setText(QLatin1String(ec));
        Dlg().eEndVerse->setText(QLatin1String(ev));
    }
    // Formats the four edits as start chapter:verse-end chapter:verse; the fresh dialog gives
    // "1:1-1:1".
    QString Entries() const
    {
        return Dlg().eStartChapter->text() + ':' + Dlg().eStartVerse->text() + '-' +
               Dlg().eEndChapter->text() + ':' + Dlg().eEndVerse->text();
    }
    // Reads the newest message the environment recorded; with none recorded, value() returns an
    // empty string instead of indexing out of range.
    QString LastMessage() const { return env.messages.value(env.messages.size() - 1); }
    QString Page() const { return Main().MainRichEdit->toPlainText(); }
    // Search mode is detected only through the info bar caption that the dialog sets when it shows
    // a passage.
    bool Searching() const { return Main().InfoBar->Caption() == QStringLiteral("Bible Search"); }

    TAppWindows env;
};

// Shared prefix of the entry errors; its trailing space separates it from the specific reason that
// follows.
const QString CorrectEntries = QStringLiteral("Please correct the Chapter and Verse entries. ");

} // namespace

TEST_F(BibleSearchTest, OpensForANewSearchInTheNewTestament)
{
    EXPECT_TRUE(Dlg().isVisible());
    EXPECT_TRUE(Dlg().FSearchActive);
    EXPECT_EQ(Dlg().SearchGroupItemIndex(), 1);
    EXPECT_FALSE(Dlg().NewT->isHidden());
    EXPECT_TRUE(Dlg().OldT->isHidden());
    EXPECT_EQ(Dlg().NewT->currentText(), "St Matthew");
    EXPECT_EQ(Entries(), "1:1-1:1");
    EXPECT_TRUE(Dlg().ShowVersesLabel->text().startsWith("St Matthew   1:1-"));
    EXPECT_EQ(Dlg().FindButton->text(), " Find");
    // The Apocrypha list is filled even while it is hidden, with fifteen books.
    EXPECT_EQ(Dlg().Apoc->count(), 15);
    // Closing without a shown passage ends the search.
    Dlg().CancelButton->click();
    EXPECT_FALSE(Dlg().FSearchActive);
    EXPECT_FALSE(Searching());
}

TEST_F(BibleSearchTest, SummaryIsWhollyReadableAndTheDialogKeepsItsPlace)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QLabel& label = *Dlg().ShowVersesLabel;
    // NewTChange is given OldT for part 0 and NewT otherwise, which covers the two testaments used
    // here. processEvents lets the layout apply the new summary before its sizes are read.
    const auto show = [&](int part, const QString& book) {
        Testament(part);
        Book(book);
        Dlg().NewTChange(Dlg().SearchGroupItemIndex() == 0 ? Dlg().OldT : Dlg().NewT);
        QApplication::processEvents();
    };
    const QPoint place(200, 40);
    Dlg().move(place);
    // The label is as tall as its wrapped text, the dialog as tall as it needs.
    show(1, QStringLiteral("St Matthew"));
    const int matthew = Dlg().height();
    // A label exactly as tall as heightForWidth at its width shows every wrapped line with nothing
    // clipped.
    EXPECT_EQ(label.height(), label.heightForWidth(label.width()));
    EXPECT_LE(Dlg().sizeHint().height(), matthew);
    show(0, QStringLiteral("Genesis"));
    EXPECT_TRUE(label.text().endsWith("50:1-26"));
    EXPECT_EQ(label.height(), label.heightForWidth(label.width()));
    // Genesis lists fifty chapters, ending "50:1-26", so its summary wraps to more lines and the
    // dialog must grow beyond its St Matthew height.
    EXPECT_GT(Dlg().height(), matthew);
    show(0, QStringLiteral("Psalms"));
    EXPECT_EQ(Dlg().pos(), place);   // the summary scrolls in ten lines
    // Psalms is long enough that the scroll area is capped at ten line spacings of the label's
    // font rather than growing with the text.
    EXPECT_EQ(Dlg().ShowVersesArea->height(), 10 * label.fontMetrics().lineSpacing());
    EXPECT_EQ(label.height(), label.heightForWidth(label.width()));
    EXPECT_TRUE(screen.contains(Dlg().frameGeometry()));
    // On a screen with less room the summary scrolls and the dialog stays on the screen.
    const QRect small(0, 0, 1366, 520);
    Dlg().FitSummary(small);
    QApplication::processEvents();
    EXPECT_TRUE(small.contains(Dlg().frameGeometry()));
    EXPECT_EQ(Dlg().pos(), place);
    EXPECT_TRUE(Dlg().ShowVersesArea->verticalScrollBar()->isVisible());
    EXPECT_EQ(label.height(), label.heightForWidth(label.width()));
    // The scroll range is exactly the part of the label below the viewport, which shows the label
    // was not cut short to fit.
    EXPECT_EQ(Dlg().ShowVersesArea->verticalScrollBar()->maximum(),
              label.height() - Dlg().ShowVersesArea->viewport()->height());
    // A short one takes the dialog back to its size.
    show(1, QStringLiteral("St Matthew"));
    EXPECT_EQ(Dlg().height(), matthew);
    show(1, QStringLiteral("St John"));
    EXPECT_EQ(Dlg().pos(), place);
    // Placed low, it moves up as it grows and when it is shown again, its frame wholly on the screen.
    Dlg().move(place.x(), screen.bottom() - 40);
    show(0, QStringLiteral("Psalms"));
    EXPECT_TRUE(screen.contains(Dlg().frameGeometry())) << Dlg().frameGeometry().bottom();
    // Hiding and showing it again at the low position checks that the fitting also runs when the
    // dialog is shown, not only on a book change.
    Dlg().hide();
    Dlg().move(place.x(), screen.bottom() - 40);
    Dlg().show();
    EXPECT_TRUE(screen.contains(Dlg().frameGeometry())) << Dlg().frameGeometry().bottom();
}

TEST_F(BibleSearchTest, EndOfOptionsExcludeEachOtherAndLockTheEndEntries)
{
    // End of chapter disables the end chapter edit.
    Dlg().EndOfChapter->click();
    EXPECT_FALSE(Dlg().eEndChapter->isEnabled());
    // The two options are exclusive: checking end of book clears end of chapter and also disables
    // the end verse edit.
    Dlg().EndOfBook->click();
    EXPECT_FALSE(Dlg().EndOfChapter->isChecked());
    EXPECT_FALSE(Dlg().eEndVerse->isEnabled());
    // With end of book unchecked, the end entries come back enabled and are reset to the start
    // entries, so 9:9 becomes 3:4.
    Enter("3", "4", "9", "9");
    Dlg().EndOfBook->click();
    EXPECT_TRUE(Dlg().eEndChapter->isEnabled());
    EXPECT_EQ(Entries(), "3:4-3:4");
}

TEST_F(BibleSearchTest, BadEntriesAreReportedAndChangeNothing)
{
    // Each case below must fail before the page is touched, so the page text is compared at the
    // end.
    const QString page = Page();
    // In order: an empty verse, a letter, an end before its start (3:5 to 3:4), chapter 29 in a
    // 28-chapter book, and verse 0.
    Enter("1", "", "1", "2");
    Dlg().FindButtonClick();
    EXPECT_EQ(LastMessage(), "Please select all Chapters and Verses.");
    Enter("1", "a", "1", "2");
    Dlg().FindButtonClick();
    EXPECT_EQ(LastMessage(), "Please enter numbers for all Chapters and Verses.");
    Enter("3", "5", "3", "4");
    Dlg().FindButtonClick();
    EXPECT_EQ(LastMessage(), CorrectEntries + "\"Ends With\" Chapter and Verse must be equal to or "
                                              "larger than \"Starts With\" Chapter and Verse.");
    Enter("29", "1", "29", "2");
    Dlg().FindButtonClick();
    EXPECT_EQ(LastMessage(),
              CorrectEntries + "A Chapter or Verse number entered was not found. The Chapter entries "
                               "should not be less than 1, nor greater than 28. The Verse entries "
                               "should not be less than 1, nor greater than the last verse of the "
                               "corresponding chapter.");
    Enter("1", "0", "1", "2");
    Dlg().FindButtonClick();
    EXPECT_TRUE(LastMessage().contains("was not found"));
    // One message per bad entry, five in all, and no further messages or dialogs.
    EXPECT_EQ(env.messages.size(), 5);
    EXPECT_EQ(Page(), page);
    EXPECT_FALSE(Searching());
}

TEST_F(BibleSearchTest, AMissingSearchFileIsReported)
{
    // The advice depends on the name: the .txt file points to the Preferences Bible Files page,
    // while the .dat file points to reinstalling the program.
    Dlg().FNewTSearchFile = "Gone.txt";
    Dlg().FindButtonClick();
    EXPECT_EQ(LastMessage(), "The file \"Gone.txt\" is damaged or missing from the application data "
                             "directory. Please replace the file or try uninstalling and then "
                             "reinstalling the file from the Bible Files page of the Preferences "
                             "dialog box.");
    Dlg().FNewTSearchFile = "Gone.dat";
    Dlg().FindButtonClick();
    EXPECT_EQ(LastMessage(), "The file \"Gone.dat\" is damaged or missing from the application data "
                             "directory. Please replace the file or reinstall the Selvarion program.");
    EXPECT_FALSE(Searching());
}

TEST_F(BibleSearchTest, ASearchFileChangedWhileItIsReadIsReported)
{
    // A line without numbers stands inside the passage; at the reader's message of it, another
    // program cuts the file short.
    const QString path = env.DataDir() + "partial.txt";
    QFile file(path);
    // Three lines in the search file's tab-separated form; the middle line has no verse numbers.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("40N\t1\t1\tOne.\n40N\tx\n40N\t1\t2\tTwo.\n") > 0);
    file.close();
    // The hook records the first message and then truncates the file to three bytes, so the reader
    // finds the rest of the file gone when it resumes.
    SetMessageBoxHook([&](QMessageBox& box) {
        env.messages << box.text();
        QFile::resize(path, 3);
        return QMessageBox::Ok;
    });
    Dlg().FNewTSearchFile = "partial.txt";
    Enter("1", "1", "1", "2");
    const QString page = Page();
    Dlg().FindButtonClick();
    // Exactly two messages: the report of the line without numbers, then the damaged file message
    // once the truncation is found.
    ASSERT_EQ(env.messages.size(), 2);
    EXPECT_TRUE(env.messages[0].startsWith("Error 004: "));
    EXPECT_TRUE(LastMessage().startsWith("The file \"partial.txt\" is damaged or missing"));
    // The page must keep the day's text after the failed read.
    EXPECT_EQ(Page(), page);
}

TEST_F(BibleSearchTest, EndOfOptionsMoveIntoTheApocryphaBooksThatStartLate)
{
    Testament(2);
    EXPECT_FALSE(Dlg().Apoc->isHidden());
    Book(QStringLiteral("Epistle of Jeremiah"));
    // With end of chapter checked, the entries are rewritten to the book's first chapter, which
    // here is chapter 6, not 1.
    Dlg().EndOfChapter->click();
    Dlg().FindButtonClick();
    EXPECT_TRUE(Entries().startsWith("6:1-6:")) << Entries().toStdString();
    EXPECT_TRUE(Searching()) << LastMessage().toStdString();

    // End of chapter is still checked, so the 1:1 entries are replaced by chapter 10 from verse 4,
    // where this book's text begins.
    Book(QStringLiteral("Additions to Esther"));
    Enter("1", "1", "1", "1");
    Dlg().FindButtonClick();
    EXPECT_TRUE(Entries().startsWith("10:4-10:")) << Entries().toStdString();

    Book(QStringLiteral("Ecclesiasticus"));
    // End of book clears end of chapter and spans the whole book, from chapter 0 verse 1 through
    // chapter 51.
    Dlg().EndOfBook->click();
    Enter("1", "1", "1", "1");
    Dlg().FindButtonClick();
    EXPECT_TRUE(Entries().startsWith("0:1-51:")) << Entries().toStdString();

    // Without an end-of option chapter 10 of the additions starts at verse 4.
    Dlg().EndOfBook->click();
    Book(QStringLiteral("Additions to Esther"));
    const int before = env.messages.size();
    // 10:3 lies before verse 4, where chapter 10 begins, so exactly one error message is added.
    Enter("10", "3", "10", "5");
    Dlg().FindButtonClick();
    EXPECT_EQ(env.messages.size(), before + 1);
}

TEST_F(BibleSearchTest, SearchModeIsEnteredOnceAndEndSearchRestoresTheDay)
{
    const QString caption = Main().InfoBar->Caption();
    const QString hint = Main().Hint();
    Enter("2", "1", "2", "3");
    Dlg().FindButtonClick();
    ASSERT_TRUE(Searching()) << LastMessage().toStdString();
    // A valid find shows no message and no save question, since the day page was not changed.
    EXPECT_TRUE(env.messages.isEmpty());
    EXPECT_TRUE(Dlg().FInSearchMode);
    EXPECT_TRUE(Page().contains("2:1") || Page().contains("2:"));
    EXPECT_TRUE(Main().DateBar->isHidden());
    EXPECT_FALSE(Main().MSelectDate->isEnabled());
    EXPECT_FALSE(Main().MSave->isEnabled());
    EXPECT_FALSE(Main().MDeleteFile->isEnabled());
    EXPECT_TRUE(Main().MEndBibleSearch->isEnabled());
    EXPECT_TRUE(Main().MEndBibleSearch->isVisible());
    EXPECT_FALSE(Main().MOptions->menuAction()->isVisible());
    // Search mode takes Next Day off the toolbar, so it has no widget there, while the menu action
    // stays visible.
    EXPECT_EQ(Main().MainToolBar->widgetForAction(Main().MNextDay), nullptr);
    EXPECT_TRUE(Main().MNextDay->isVisible());
    EXPECT_TRUE(Main().MTBBibleReadings->isHidden());
    EXPECT_EQ(Main().Hint(), "Viewing bible verses in bible search mode");
    // Assumes the toolbar places MSave as a QToolButton; during the search that button carries
    // Save As, with its status tip and icon.
    auto* saveButton = static_cast<QToolButton*>(Main().MainToolBar->widgetForAction(Main().MSave));
    EXPECT_EQ(saveButton->actions(), QList<QAction*>{Main().MSaveAs});
    EXPECT_EQ(saveButton->statusTip(), "Saves a copy of the active document to a disk file");
    EXPECT_FALSE(saveButton->icon().isNull());

    // A second passage replaces the first; the saved state stays the day's.
    const QString first = Page();
    Enter("3", "1", "3", "2");
    Dlg().FindButtonClick();
    EXPECT_NE(Page(), first);

    // A changed passage is printed as it is, without a question.
    QTextCursor(Main().MainRichEdit->document()).insertText(QStringLiteral("note "));
    // CheckSaveChanges returns true for printing an edited passage without recording any message.
    EXPECT_TRUE(Main().CheckSaveChanges(Main().MPrint));
    EXPECT_TRUE(env.messages.isEmpty());
    // Clears the edit mark so that ending the search raises no save question.
    Main().MainRichEdit->document()->setModified(false);

    // Ending the search must close the dialog, clear both flags and restore the day's caption,
    // hint, date bar, menus and toolbar.
    Main().MEndBibleSearch->trigger();
    EXPECT_FALSE(Dlg().isVisible());
    EXPECT_FALSE(Dlg().FInSearchMode);
    EXPECT_FALSE(Dlg().FSearchActive);
    EXPECT_EQ(Main().InfoBar->Caption(), caption);
    EXPECT_EQ(Main().Hint(), hint);
    EXPECT_FALSE(Main().DateBar->isHidden());
    EXPECT_TRUE(Main().MSelectDate->isEnabled());
    EXPECT_TRUE(Main().MSave->isEnabled());
    EXPECT_FALSE(Main().MEndBibleSearch->isVisible());
    EXPECT_TRUE(Main().MOptions->menuAction()->isVisible());
    EXPECT_EQ(saveButton->actions(), QList<QAction*>{Main().MSave});
    QWidget* nextDay = Main().MainToolBar->widgetForAction(Main().MNextDay);
    ASSERT_NE(nextDay, nullptr);
    EXPECT_EQ(nextDay->objectName(), "MTBNextDay");
    // Collects the visible toolbar widgets in order to check that Next Day went back to its own
    // place.
    QStringList order;
    for (QAction* item : Main().MainToolBar->actions())
        if (item->isVisible() && Main().MainToolBar->widgetForAction(item))
            order << Main().MainToolBar->widgetForAction(item)->objectName();
    // The first eleven names; the double space after MTBSave is a widget whose object name is
    // empty.
    EXPECT_EQ(order.mid(0, 11).join(' '), "MTBSelectDate MTBPreviousYear MTBPreviousDay MTBToday "
                                          "MTBNextDay MTBNextYear MTBSave  MTBSelvarion "
                                          "MTBBibleReadings MTBLivesSaints");
    // The day's page is shown again, so the note typed over the passage is gone.
    EXPECT_FALSE(Page().contains("note "));
}

TEST_F(BibleSearchTest, LeavingTheReadingsPageClosesTheDialog)
{
    // So no passage can be shown over another page, from where Find Saint would move the day.
    Main().MTroparionKontakion->trigger();
    EXPECT_FALSE(Dlg().isVisible());
    EXPECT_FALSE(Dlg().FSearchActive);
    EXPECT_FALSE(Searching());
}

TEST_F(BibleSearchTest, AChangedDayPageIsOfferedForSavingBeforeTheFirstFind)
{
    // The dialog is closed first so that the note is typed into the day page, and it is then
    // reopened through the find command.
    Dlg().close();
    QTextCursor(Main().MainRichEdit->document()).insertText(QStringLiteral("note "));
    Main().MFindSaint->trigger();
    // Only the save question is answered Cancel, so the test sees whether cancelling it stops the
    // find.
    SetMessageBoxHook([this](QMessageBox& box) {
        env.messages << box.text();
        return box.text().startsWith("Text has changed") ? QMessageBox::Cancel : QMessageBox::Ok;
    });
    Dlg().FindButtonClick();
    // A single message: the cancelled question ends the find before any search, and the page keeps
    // the note.
    ASSERT_EQ(env.messages.size(), 1);
    EXPECT_TRUE(env.messages[0].startsWith("Text has changed"));
    EXPECT_FALSE(Searching());
    EXPECT_TRUE(Page().contains("note "));
}

TEST_F(BibleSearchTest, AnInstalledVersionReportsAMissingChapter)
{
    QFile file(env.DataDir() + QStringLiteral("Partial.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Chapters 1 to 10 with three verses each, except chapter 5, which is left out.
    for (int chapter = 1; chapter <= 10; ++chapter)
        if (chapter != 5)
            for (int verse = 1; verse <= 3; ++verse)
                file.write(QStringLiteral("40N\t%1\t%2\tVerse %1:%2.\n").arg(chapter).arg(verse).toUtf8());
    file.close();
    Dlg().FNewTSearchFile = "Partial.txt";
    // Reselects the testament so the dialog reads the new file's chapters.
    Dlg().SelectTestament();
    Enter("5", "1", "5", "2");
    Dlg().FindButtonClick();
    EXPECT_EQ(LastMessage(), CorrectEntries + "Chapter 5 is missing from the book.");
    // A range that only passes through the missing chapter, from chapter 4 to 5, is refused the
    // same way as one inside it.
    Enter("4", "1", "5", "2");
    Dlg().FindButtonClick();
    EXPECT_EQ(LastMessage(), CorrectEntries + "Chapter 5 is missing from the book.");
    // 6:2 to 7:3 avoids chapter 5, so the passage is shown, including its last verse.
    Enter("6", "2", "7", "3");
    Dlg().FindButtonClick();
    EXPECT_TRUE(Searching()) << LastMessage().toStdString();
    EXPECT_TRUE(Page().contains("Verse 7:3."));
}

TEST_F(BibleSearchTest, WindowsItOpensComeUpAboveIt)
{
    // The main window is shown so that activating the dialog makes it the active window.
    Main().show();
    Dlg().activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &Dlg());
    Enter("2", "1", "2", "3");
    Dlg().FindButtonClick();
    ASSERT_TRUE(Searching());

    // Yes to the question about a changed passage opens Save As, above the dialog.
    QTextCursor(Main().MainRichEdit->document()).insertText(QStringLiteral("note "));
    QWidget* owner = nullptr;
    bool onTop = false;
    // The hook records the Save As dialog's parent and stay-on-top flag, then returns an empty
    // name so nothing is written.
    SetSaveDialogHook([&](QFileDialog& dialog) {
        owner = dialog.parentWidget();
        onTop = dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        return QString();
    });
    // Answers Yes to the save question that the edited passage raises on the next find.
    env.answers = {QMessageBox::Yes};
    Dlg().FindButtonClick();
    // Cleared here so that later code does not reach the captured locals.
    SetSaveDialogHook(nullptr);
    EXPECT_EQ(env.messages.value(0), "Text has changed. Save a copy of the active document to a disk file?");
    EXPECT_EQ(owner, &Dlg());
    EXPECT_TRUE(onTop);

    // Its help topic too; once the dialog is gone, help is an ordinary window again.
    Dlg().HelpButtonClick();
    ASSERT_NE(HtmlHelp::Window(), nullptr);
    EXPECT_TRUE(HtmlHelp::Window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // After the dialog closes, help opened from the main window must no longer stay on top.
    Dlg().close();
    Main().MHelpTopics->trigger();
    ASSERT_NE(HtmlHelp::Window(), nullptr);
    EXPECT_FALSE(HtmlHelp::Window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    HtmlHelp::CloseAll();
}
