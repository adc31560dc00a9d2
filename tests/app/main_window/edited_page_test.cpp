// An edited page is replaced only after the save question was answered Yes or No, and a
// personalized file is written only by a save the user asked for, of a page read from it.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

#include <functional>
#include <memory>

#include "app_windows.h"
#include "custom_find_dialog.h"
#include "font_dialog.h"
#include "rtf.h"
#include "rz_panel.h"
#include "save_dialog.h"

namespace {

// The bytes of a personalized file; a test compares the file's contents to them afterwards to show
// that nothing rewrote it.
const QByteArray Mine = "{\\rtf1 Mine\\par}";

// The windows on December 25, 2024 (new calendar, troparia page); message boxes are
// answered from a queue (OK when it is empty) and recorded.
class EditedPageTest : public ::testing::Test {
protected:
    // Each test gets new windows on the test day, so a state left by one test is never seen by the
    // next.
    void SetUp() override
    {
        env.CreateOnTestDay();
    }
    // Hooks set in a test capture that test's locals by reference; clearing them here keeps a
    // later call from reaching a lambda whose captures are gone.
    ~EditedPageTest() override
    {
        SetSaveDialogHook(nullptr);
        SetFontDialogHook(nullptr);
    }

    TSelvarionMainForm& Main() const { return *env.main; }
    TOptionsDialog& Options() const { return *env.options; }
    TBibleSearchDlg& Dlg() const { return *env.bible; }
    QTextDocument& Page() const { return *Main().MainRichEdit->document(); }
    QString Text() const { return Page().toPlainText(); }
    // The cursor is built on the document, not taken from the editor, so it stands at position 0
    // and the text goes at the start of the page; that is why the checks use startsWith("Edited.
    // ").
    void Type(const QString& text) { QTextCursor(&Page()).insertText(text); }
    // The name is appended to DataDir() as it stands, with no separator added between them.
    QString Path(const char* name) const { return env.DataDir() + QLatin1String(name); }
    // A failed ASSERT here ends only this helper; the test goes on, and its later checks on the
    // file fail instead.
    void WriteFile(const char* name, const QByteArray& data) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    // A path that cannot be opened, a folder among them, reads as an empty array, so a comparison
    // with Mine fails rather than stopping the test.
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The info bar's caption is the only sign of search mode that these tests read.
    bool Searching() const { return Main().InfoBar->Caption() == QStringLiteral("Bible Search"); }
    // Fills in a passage from chapter 2, verse startVerse, to chapter 2, verse 3; a start verse of
    // "x" gives entries that are not numbers.
    void EnterPassage(const char* startVerse)
    {
        Dlg().eStartChapter->setText(QStringLiteral("2"));
        Dlg().eStartVerse->setText(QLatin1String(startVerse));
        Dlg().eEndChapter->setText(QStringLiteral("2"));
        Dlg().eEndVerse->setText(QStringLiteral("3"));
    }
    // A cursor reports the format of the character before it, so stepping to position + 1 gives
    // the format of the character at position; FormatAt(2), for example, reads the third
    // character.
    QTextCharFormat FormatAt(int position) const
    {
        QTextCursor cursor(&Page());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }

    // Owns the windows for the test and the record of every message box they showed.
    TAppWindows env;
    // Assigning to this reference sets the replies that the next message boxes take, one per box,
    // in order; once the queue is empty, a box is answered OK.
    std::deque<QMessageBox::StandardButton>& answers = env.answers;
};

} // namespace

TEST_F(EditedPageTest, VerseNumbersAreShownAgainOnlyOnABuiltReadingsPage)
{
    // The troparia page has no verse numbers: neither F11 nor the Preferences box touch it.
    Type(QStringLiteral("Edited. "));
    // A No is queued in case a question comes; the empty message list checked below shows that
    // none was asked.
    answers = {QMessageBox::No};
    EXPECT_FALSE(Main().MShowVerseNumbers->isEnabled());
    // The action is disabled, and triggering a disabled QAction does nothing.
    Main().MShowVerseNumbers->trigger();
    Options().ShowVerseNumbers->setChecked(false);
    // The troparia page has no verse numbers to rebuild, so OK applies the box without touching
    // the edited page.
    Options().OKButtonClick();
    EXPECT_TRUE(env.messages.isEmpty());
    EXPECT_TRUE(Text().startsWith("Edited. "));
    EXPECT_TRUE(Page().isModified());

    // A built readings page beside a personalized file that is not loaded: F11 asks, and No
    // gives the page built again, the file untouched.
    Options().LoadOriginal->setChecked(true);
    // The readings file for 12/25/2024; it exists but is not loaded, because LoadOriginal is
    // chosen.
    WriteFile("12252024.nbl", Mine);
    // The page is still modified from the first step, so leaving it asks; No drops those edits.
    answers = {QMessageBox::No};
    Main().MDailyBibleReadings->trigger();
    ASSERT_TRUE(Main().MShowVerseNumbers->isEnabled());
    Type(QStringLiteral("Edited. "));
    // Cleared so that only F11's question is compared below.
    env.messages.clear();
    answers = {QMessageBox::No};
    // F11 turns the numbers back on. It asks "Replace existing" because the day's personalized
    // file exists; No rebuilds the page and drops the edits.
    Main().MShowVerseNumbers->trigger();
    EXPECT_EQ(env.messages, QStringList{"Text has changed. Replace existing personalized file?"});
    // The box was cleared above, so F11's toggle shows up in Preferences as well.
    EXPECT_TRUE(Options().ShowVerseNumbers->isChecked());
    EXPECT_FALSE(Text().startsWith("Edited. "));
    EXPECT_FALSE(Page().isModified());
    EXPECT_EQ(ReadFile(Path("12252024.nbl")), Mine);

    // The personalized readings page has no numbers to show or hide either.
    Options().LoadPersonalized->setChecked(true);
    // With LoadPersonalized chosen, the day's page is read again from 12252024.nbl.
    env.dateBox->ShowDayPage(false);
    EXPECT_FALSE(Main().MShowVerseNumbers->isEnabled());
}

TEST_F(EditedPageTest, PreferencesAskBeforeLoadingThePageAgain)
{
    // The day's personalized troparia file, which the page is read from next.
    WriteFile("12-25.trp", Mine);
    env.ShowDate(QDate(2024, 12, 25));
    Type(QStringLiteral("Edited. "));
    const QString edited = Text();

    // Cancel ends the switch as a whole: the radio choice goes back to LoadPersonalized and the
    // page keeps its edits.
    answers = {QMessageBox::Cancel};
    Options().LoadOriginal->click();
    EXPECT_EQ(env.messages, QStringList{"Text has changed. Save changes/additions to personalized file?"});
    EXPECT_EQ(Text(), edited);
    EXPECT_TRUE(Page().isModified());
    EXPECT_TRUE(Options().LoadPersonalized->isChecked());

    // The choice already made: nothing to load again.
    Options().LoadPersonalized->click();
    EXPECT_EQ(env.messages.size(), 1);
    EXPECT_EQ(Text(), edited);

    // No loads the original texts over the edits; the file on disk is left as it was.
    answers = {QMessageBox::No};
    Options().LoadOriginal->click();
    EXPECT_EQ(env.messages.size(), 2);
    EXPECT_FALSE(Text().contains("Mine"));
    EXPECT_FALSE(Page().isModified());
    EXPECT_TRUE(Options().LoadOriginal->isChecked());
    EXPECT_EQ(ReadFile(Path("12-25.trp")), Mine);

    // Use Lukan Jump alone builds the readings page again, after the question.
    Options().OKButtonClick();
    Main().MDailyBibleReadings->trigger();
    Type(QStringLiteral("Edited. "));
    // The caption is kept so the checks below can show that the page was not built again.
    const QString feast = Main().InfoBar->Caption();
    Options().UseLukanJump->setChecked(false);
    answers = {QMessageBox::Cancel};
    // Shown so that its visibility after the cancelled OK can be checked.
    Options().show();
    Options().OKButton->click();
    // The third message; the two before it came from the Load Original clicks.
    EXPECT_EQ(env.messages.value(2), "Text has changed. Create new personalized file?");
    EXPECT_TRUE(Text().startsWith("Edited. "));
    EXPECT_TRUE(Page().isModified());
    EXPECT_EQ(Main().InfoBar->Caption(), feast);
    // The dialog stays open with the change; leaving it puts the box back, so the page
    // built next keeps to the jump.
    EXPECT_TRUE(Options().isVisible());
    EXPECT_FALSE(Options().UseLukanJump->isChecked());
    // Cancel puts the box back to the value that was in force, checked.
    Options().CancelButton->click();
    EXPECT_TRUE(Options().UseLukanJump->isChecked());
}

TEST_F(EditedPageTest, HintsFollowTheirBoxAfterACancelledPreferencesQuestion)
{
    Type(QStringLiteral("Edited. "));
    // Two boxes are changed, so the check below shows that a cancelled question applies neither of
    // them.
    Options().ShowIcons->setChecked(false);
    Options().ShowHints->setChecked(false);
    answers = {QMessageBox::Cancel};
    Options().OKButtonClick();
    EXPECT_EQ(env.messages, QStringList{"Text has changed. Create new personalized file?"});
    // Hints are still shown: the Cancel stopped the whole OK, not only the page reload.
    EXPECT_TRUE(Main().HintsShown());
    EXPECT_TRUE(Text().startsWith("Edited. "));
    EXPECT_TRUE(Page().isModified());

    answers = {QMessageBox::No};
    // With No, both changes are applied, the page is rebuilt, and the edits are dropped without
    // writing a file.
    Options().OKButtonClick();
    EXPECT_FALSE(Main().HintsShown());
    EXPECT_FALSE(Text().startsWith("Edited. "));
    EXPECT_FALSE(Page().isModified());
    EXPECT_FALSE(QFile::exists(Path("12-25.trp")));
}

TEST_F(EditedPageTest, TheDateChangeHubKeepsTheDayOfACancelledQuestion)
{
    // The date bar's caption is kept so the check below can show that the cancelled move left it
    // alone.
    const QString title = Main().DateBar->Caption();
    Type(QStringLiteral("Edited. "));
    const QString edited = Text();
    answers = {QMessageBox::Cancel};
    // A date change on an edited page asks first; Cancel must leave the date, the calendar grid,
    // the caption and the file name on December 25.
    env.ShowDate(QDate(2024, 12, 30));
    EXPECT_EQ(env.messages, QStringList{"Text has changed. Create new personalized file?"});
    EXPECT_EQ(env.dateBox->FCivilDate, QDate(2024, 12, 25));
    EXPECT_EQ(env.dateBox->Calendar->CalendarDate(), QDate(2024, 12, 25));
    EXPECT_EQ(Main().DateBar->Caption(), title);
    EXPECT_EQ(Text(), edited);
    EXPECT_TRUE(Page().isModified());
    // The name is still the path for December 25, even though no such file was written.
    EXPECT_EQ(Main().FPersonalFileName, Path("12-25.trp"));

    answers = {QMessageBox::No};
    // The edits were dropped by No, so the date moves to December 30.
    env.ShowDate(QDate(2024, 12, 30));
    EXPECT_EQ(env.dateBox->FCivilDate, QDate(2024, 12, 30));
    EXPECT_FALSE(Text().startsWith("Edited. "));
    EXPECT_FALSE(Page().isModified());
    EXPECT_FALSE(QFile::exists(Path("12-25.trp")));

    // In old-calendar mode the grid keeps the stored old date.
    Main().MOldCalendar->trigger();
    // The old-calendar date shown in the grid; the cancelled move below must leave it and the
    // civil date as they are.
    const QDate old = env.dateBox->FOldDateShifted;
    Type(QStringLiteral("Edited. "));
    answers = {QMessageBox::Cancel};
    env.ShowDate(old.addDays(3));
    EXPECT_EQ(env.dateBox->FOldDateShifted, old);
    EXPECT_EQ(env.dateBox->FCivilDate, QDate(2024, 12, 30));
    EXPECT_EQ(env.dateBox->Calendar->CalendarDate(), old);
}

TEST_F(EditedPageTest, APageNotReadFromThePersonalizedFileNeverUpdatesIt)
{
    // A file that holds no page (junk bytes) is reported as one that cannot be read is, and
    // the library page shows; the status says so, and the file may be deleted.
    const QString library = Text();
    // The length is given explicitly because the data holds NUL bytes: 4 control bytes plus "junk"
    // make 8.
    WriteFile("12-25.trp", QByteArray("\x00\x01\x02\x03junk", 8));
    env.ShowDate(QDate(2024, 12, 25));
    // The path in the message uses the platform's native separators.
    EXPECT_EQ(env.messages.value(0),
              "Cannot open file \"" + QDir::toNativeSeparators(Path("12-25.trp")) + "\". It holds no rich text page.");
    EXPECT_EQ(Text(), library);
    EXPECT_EQ(Main().Hint(), "Personalized file could not be read. Viewing troparia and kontakia for December 25");
    EXPECT_TRUE(Main().MDeleteFile->isVisible() && Main().MDeleteFile->isEnabled());
    // Removed so that a folder can be put in its place next.
    ASSERT_TRUE(QFile::remove(Path("12-25.trp")));
    env.messages.clear();

    // A file that cannot be read (a folder in its place): the library page is not taken for it.
    ASSERT_TRUE(QDir().mkpath(Path("12-25.trp/inside")));
    env.ShowDate(QDate(2024, 12, 25));
    EXPECT_TRUE(env.messages.value(0).startsWith("Cannot open file"));
    EXPECT_TRUE(Main().MDeleteFile->isVisible());
    Type(QStringLiteral("Edited. "));
    // Something already stands at the path, so Save asks to replace it; Cancel keeps the folder
    // and the edits.
    answers = {QMessageBox::Cancel};
    Main().MSave->trigger();
    EXPECT_EQ(env.messages.value(1), "Replace existing personalized file?");

    // The library text shown while the file is there.
    Page().setModified(false);
    ASSERT_TRUE(QDir(Path("12-25.trp")).removeRecursively());
    WriteFile("12-25.trp", Mine);
    env.ShowDate(QDate(2024, 12, 25));
    // Load Original shows the library text while the personalized file is present.
    Options().LoadOriginal->click();
    Type(QStringLiteral("Edited. "));
    env.messages.clear();
    // Two Cancels: one for Next Day's question and one for Save's.
    answers = {QMessageBox::Cancel, QMessageBox::Cancel};
    Main().MNextDay->trigger();
    // Save asks only to replace the file, since the page shown is not the one read from it; Cancel
    // leaves the file as Mine.
    Main().MSave->trigger();
    EXPECT_EQ(env.messages, (QStringList{"Text has changed. Replace existing personalized file?",
                                         "Replace existing personalized file?"}));
    EXPECT_EQ(ReadFile(Path("12-25.trp")), Mine);
    EXPECT_TRUE(Page().isModified());

    // Replacing it is the user's choice.
    Main().MSave->trigger();
    QTextDocument saved;
    // The file is read back as RTF to show that it now holds the edited page.
    LoadRtf(saved, ReadFile(Path("12-25.trp")));
    EXPECT_TRUE(saved.toPlainText().startsWith("Edited. "));
    EXPECT_TRUE(Main().MDeleteFile->isVisible());
}

TEST_F(EditedPageTest, FindBibleVersesAsksBeforeReplacingAnEditedPageOrPassage)
{
    // Builds the readings page; the passage search is started from it.
    Main().MDailyBibleReadings->trigger();
    Main().MFindSaint->trigger();
    Type(QStringLiteral("Edited. "));
    const QString edited = Text();
    EnterPassage("1");
    answers = {QMessageBox::Cancel};
    // Cancel stops the search before it starts: the edited page stays and search mode is not
    // entered.
    Dlg().FindButtonClick();
    EXPECT_EQ(env.messages, QStringList{"Text has changed. Create new personalized file?"});
    EXPECT_FALSE(Searching());
    EXPECT_EQ(Text(), edited);
    EXPECT_TRUE(Page().isModified());

    // Wrong entries: only their message, the edits untouched.
    EnterPassage("x");
    answers = {QMessageBox::No};
    Dlg().FindButtonClick();
    // The second message; the first was the question that was cancelled above.
    EXPECT_EQ(env.messages.value(1), "Please enter numbers for all Chapters and Verses.");
    EXPECT_TRUE(Page().isModified());

    // A shown passage has nothing to undo.
    env.messages.clear();
    // A valid passage with No: the edits are dropped and the passage is shown.
    EnterPassage("1");
    answers = {QMessageBox::No};
    Dlg().FindButtonClick();
    ASSERT_TRUE(Searching());
    const QString passage = Text();
    // A fresh passage starts with no undo history, so Undo is disabled and clicking it changes
    // nothing.
    EXPECT_FALSE(Main().MUndo->isEnabled());
    Main().MUndoClick();
    EXPECT_EQ(Text(), passage);
    EXPECT_FALSE(Page().isModified());

    // Nothing that would put the day's page under the passage works in search mode.
    for (QAction* item : {Main().MShowVerseNumbers, Main().MTroparionKontakion, Main().MDailyBibleReadings,
                          Main().MLivesSaints, Main().MOldCalendar, Main().MNewCalendar, Main().MPreferences})
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    // The action is disabled, so triggering it does nothing.
    Main().MShowVerseNumbers->trigger();
    EXPECT_EQ(Text(), passage);

    // A changed passage can be kept as a copy before End Search replaces it.
    Type(QStringLiteral("Note. "));
    // Cancel on End Search's copy question keeps search mode and the changed passage.
    answers = {QMessageBox::Cancel};
    Main().MEndBibleSearch->trigger();
    EXPECT_EQ(env.messages.value(1), "Text has changed. Save a copy of the active document to a disk file?");
    EXPECT_TRUE(Searching());
    EXPECT_EQ(Text(), "Note. " + passage);
    // The folder and its copy are removed when target goes out of scope.
    QTemporaryDir target;
    const QString copy = target.filePath(QStringLiteral("passage.txt"));
    // The hook returns the path as if it had been chosen in the save dialog; Yes writes the copy
    // there and then ends the search.
    SetSaveDialogHook([&](QFileDialog&) { return copy; });
    answers = {QMessageBox::Yes};
    Dlg().EndSearchButtonClick();
    // The copy holds the passage's plain text, read here as UTF-8.
    EXPECT_EQ(QString::fromUtf8(ReadFile(copy)), "Note. " + passage);
    EXPECT_FALSE(Searching());
    EXPECT_TRUE(Main().MShowVerseNumbers->isEnabled());

    // Esc closes the dialog as Cancel does: the search that showed nothing ends.
    Main().MFindSaint->trigger();
    ASSERT_TRUE(Dlg().FSearchActive);
    // The key is sent straight to the dialog, not through the focus.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&Dlg(), &escape);
    EXPECT_FALSE(Dlg().isVisible());
    EXPECT_FALSE(Dlg().FSearchActive);
}

TEST_F(EditedPageTest, FontDialogStartsAtTheSelectionAndAppliesOnlyTheChanges)
{
    // \fs28 is in half-points, so the text is 14 pt; \cf1 picks colour-table entry 1, that is
    // (0,0,128).
    LoadRtf(Page(), "{\\rtf1{\\fonttbl{\\f0 Times New Roman;}}{\\colortbl;\\red0\\green0\\blue128;}"
                    "\\f0\\fs28\\cf1 Dark words\\par}");
    // Marked unmodified so the check below can show that a dialog which changes nothing leaves the
    // flag alone.
    Page().setModified(false);
    QTextCursor all(&Page());
    all.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    // The whole page is selected, so the dialog starts from the selection's format.
    Main().MainRichEdit->setTextCursor(all);

    QFont shown;
    QString shownColor;
    int fewestRows = 0;
    // Records the dialog's font and the text of its FontColor box; returning true accepts the
    // dialog unchanged.
    const auto look = [&](QFontDialog& dialog) {
        shown = dialog.currentFont();
        auto* colors = dialog.findChild<QComboBox*>(QStringLiteral("FontColor"));
        shownColor = colors ? colors->currentText() : QString();
        return true;
    };
    // The lists of fonts, styles and sizes show several rows each.
    SetFontDialogHook([&](QFontDialog& dialog) {
        dialog.show();
        QApplication::processEvents();
        fewestRows = 100;
        for (const QListView* list : dialog.findChildren<QListView*>())
            fewestRows = std::min(fewestRows, list->viewport()->height() / list->sizeHintForRow(0));
        dialog.hide();
        return look(dialog);
    });
    Main().MFontClick();
    EXPECT_GE(fewestRows, 7);
    // The dialog shows Liberation Serif while the page's format keeps the name Times New Roman, so
    // accepting the unchanged dialog wrote no family back.
    EXPECT_EQ(shown.family(), "Liberation Serif");
    EXPECT_EQ(shown.pointSize(), 14);
    EXPECT_EQ(shownColor, "Navy");
    EXPECT_EQ(FormatAt(2).fontFamilies().toStringList(), QStringList{"Times New Roman"});
    EXPECT_EQ(FormatAt(2).fontPointSize(), 14);
    EXPECT_EQ(FormatAt(2).foreground().color(), QColor(0, 0, 128));
    EXPECT_FALSE(Page().isModified());

    // Only the colour is changed; returning false when the box is missing applies nothing.
    SetFontDialogHook([](QFontDialog& dialog) {
        auto* colors = dialog.findChild<QComboBox*>(QStringLiteral("FontColor"));
        if (colors)
            colors->setCurrentIndex(colors->findText(QStringLiteral("Red")));
        return colors != nullptr;
    });
    Main().MFontClick();
    // Red reaches the page while the family and the size stay as they were: only the changes are
    // applied.
    EXPECT_EQ(FormatAt(2).foreground().color(), QColor(Qt::red));
    EXPECT_EQ(FormatAt(2).fontFamilies().toStringList(), QStringList{"Times New Roman"});
    EXPECT_EQ(FormatAt(2).fontPointSize(), 14);
    EXPECT_TRUE(Page().isModified());
}

TEST_F(EditedPageTest, PastedFormattingLooksTheSameAfterTheSaveReloadsThePage)
{
    Page().clear();
    // Once setMimeData is called, the clipboard owns this object.
    auto* data = new QMimeData;
    data->setText(QStringLiteral("plain"));
    // The HTML holds a superscript, a subscript, a yellow highlight, a 24px run, an image, and a
    // table whose last cell has two paragraphs.
    data->setHtml(QStringLiteral(
        "<p>E=mc<sup>2</sup> H<sub>2</sub>O <span style=\"background-color:#ffff00\">marked</span> "
        "<span style=\"font-size:24px\">large</span><img src=\"none.png\"></p>"
        "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td><p>d</p><p>e</p></td></tr></table>"));
    QApplication::clipboard()->setMimeData(data);
    Main().MPasteClick();

    const QString pasted = Text();
    // The image is left out; the lines of a cell are one paragraph.
    EXPECT_EQ(pasted, QStringLiteral("E=mc2 H2O marked large\na\tb\nc\td\ne\n"));
    // Four blocks: the first line, one for each table row, and a last empty one, which is why the
    // text ends in a newline.
    EXPECT_EQ(Page().blockCount(), 4);
    const auto check = [this](const char* when) {
        const QString text = Text();
        EXPECT_EQ(FormatAt(text.indexOf("2 ")).verticalAlignment(), QTextCharFormat::AlignSuperScript) << when;
        EXPECT_EQ(FormatAt(text.indexOf("2O")).verticalAlignment(), QTextCharFormat::AlignSubScript) << when;
        EXPECT_EQ(FormatAt(text.indexOf("marked")).background().color(), QColor(255, 255, 0)) << when;
        // 24 px at 96 per inch is 24 × 72 / 96 = 18 pt.
        EXPECT_EQ(FormatAt(text.indexOf("large")).fontPointSize(), 18) << when;
        // The highlight stays on "marked" and does not spread to the text before it.
        EXPECT_EQ(FormatAt(text.indexOf("mc")).background().style(), Qt::NoBrush) << when;
    };
    check("pasted");

    // The empty queue answers OK, so the page is saved to a personalized file and read back from
    // it.
    Main().MSave->trigger();
    EXPECT_TRUE(Main().MDeleteFile->isVisible());
    EXPECT_EQ(Text(), pasted);
    check("saved");
}

TEST_F(EditedPageTest, EveryCommandThatReplacesThePageKeepsItsEditsOnCancel)
{
    // Find Saint types into this dialog in the first walk.
    TCustomFindDialog* find = env.find.get();
    WriteFile("12-25.trp", Mine);
    env.ShowDate(QDate(2024, 12, 25));
    Type(QStringLiteral("Edited. "));
    struct TCommand {
        const char* name;
        std::function<void()> run;
    };
    // Records the page, the file, the kind of page, and search mode, then runs each command with a
    // single Cancel queued. Each command must ask exactly one "Text has changed." question and
    // change none of these, and the file must still hold Mine.
    const auto walk = [&](std::initializer_list<TCommand> commands) {
        const QString kept = Text();
        const QString file = Main().FPersonalFileName;
        const TDayPage page = Main().CurrentPage();
        const bool searching = Searching();
        for (const TCommand& command : commands) {
            env.messages.clear();
            answers = {QMessageBox::Cancel};
            command.run();
            EXPECT_EQ(env.messages.size(), 1) << command.name;
            EXPECT_TRUE(env.messages.value(0).startsWith("Text has changed. ")) << command.name;
            EXPECT_EQ(Text(), kept) << command.name;
            EXPECT_TRUE(Page().isModified()) << command.name;
            EXPECT_EQ(env.dateBox->FCivilDate, QDate(2024, 12, 25)) << command.name;
            EXPECT_EQ(Main().FPersonalFileName, file) << command.name;
            EXPECT_EQ(Main().CurrentPage(), page) << command.name;
            EXPECT_TRUE(Main().MNewCalendar->isChecked()) << command.name;
            EXPECT_EQ(Searching(), searching) << command.name;
            EXPECT_TRUE(Main().isVisible()) << command.name;
        }
        EXPECT_EQ(ReadFile(Path("12-25.trp")), Mine);
    };
    // Shown so that Exit's check on isVisible means something.
    Main().show();

    walk({{"Previous Day", [&] { Main().MPreviousDay->trigger(); }},
          {"Next Day", [&] { Main().MNextDay->trigger(); }},
          {"Previous Year", [&] { Main().MPreviousYear->trigger(); }},
          {"Next Year", [&] { Main().MNextYear->trigger(); }},
          {"Return to Today", [&] { Main().MToday->trigger(); }},
          {"Select Date", [&] { Main().MSelectDate->trigger(); }},
          {"page item", [&] { Main().MDailyBibleReadings->trigger(); }},
          {"page button", [&] { Main().MTBLivesSaints->click(); }},
          {"calendar", [&] { Main().MOldCalendar->trigger(); }},
          {"Preferences OK", [&] {
               // Changing a box gives OK something to apply; CancelButtonClick then closes the
               // dialog and puts the box back before the next command.
               Options().ShowIcons->setChecked(false);
               Options().OKButtonClick();
               Options().CancelButtonClick();
           }},
          {"Load Original Texts", [&] { Options().LoadOriginal->click(); }},
          {"Find Saint", [&] {
               Main().MFindSaintClick();
               find->FindEdit->setText(QStringLiteral("Nahum"));
               find->FindButton->click();
           }},
          {"Exit", [&] { Main().MExit->trigger(); }}});
    // The cancelled Load Original left the choice as it was.
    EXPECT_TRUE(Options().LoadPersonalized->isChecked());

    // No drops the edits so the readings page can be built; it is then edited again for the next
    // walk.
    answers = {QMessageBox::No};
    Main().MDailyBibleReadings->trigger();
    Type(QStringLiteral("Edited. "));
    Main().MFindSaint->trigger();
    // A valid passage, so that Find reaches the question instead of the entry message.
    EnterPassage("1");
    walk({{"Show Verse Numbers", [&] { Main().MShowVerseNumbers->trigger(); }},
          {"Preferences OK", [&] {
               Options().UseLukanJump->setChecked(false);
               Options().OKButtonClick();
               Options().CancelButtonClick();
           }},
          {"Find", [&] { Dlg().FindButton->click(); }}});

    answers = {QMessageBox::No};
    // No lets the search show its passage; the passage is then changed for the search-mode walk.
    Dlg().FindButton->click();
    ASSERT_TRUE(Searching());
    Type(QStringLiteral("Note. "));
    walk({{"Find", [&] { Dlg().FindButton->click(); }},
          {"End Search", [&] { Dlg().EndSearchButton->click(); }},
          {"End Bible Search", [&] { Main().MEndBibleSearch->trigger(); }},
          {"Exit", [&] { Main().MExit->trigger(); }}});
}
