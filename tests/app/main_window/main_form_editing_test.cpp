/*
 * Tests that the main window's editing commands, in its menus, toolbar and popup, act on the
 * editor's selection and keep each other's checked states in step. Each test starts from two known
 * paragraphs with the caret at the start and the page marked unmodified, so it can see which
 * commands mark the page. The font boxes and the hooked font dialog must apply only real changes;
 * edit commands follow the selection, the clipboard and whichever window is active. A last test
 * checks that closing the main window drops its application-wide signal connections before its
 * members are destroyed.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>
#include <QVBoxLayout>

#include "app_windows.h"
#include "font_dialog.h"

namespace {

// The windows on a page holding two known paragraphs; "Bold" is bold and the second
// paragraph centred.
class EditingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // "clip" on the clipboard enables Paste and lets tests show that Delete leaves the
        // clipboard alone.
        env.CreateOnTestDay();
        QApplication::clipboard()->setText(QStringLiteral("clip"));
        Edit().setHtml(QStringLiteral("<p>Plain <b>Bold</b> text</p><p align=\"center\">Middle line</p>"));
        // Cleared after setHtml so that only the test's own commands can mark the page.
        Page().setModified(false);
        Select(0, 0);
    }
    // The hooks capture nothing of the fixture, but cleared here they reach no later test.
    ~EditingTest() override { SetFontDialogHook(nullptr); }

    QTextEdit& Edit() const { return *env.main->MainRichEdit; }
    QTextDocument& Page() const { return *Edit().document(); }
    TSelvarionMainForm& Main() const { return *env.main; }
    // The anchor goes at from and the caret at to; setting the editor's cursor is what updates the
    // toolbar and menu states that the tests read right after.
    void Select(int from, int to)
    {
        QTextCursor cursor(&Page());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        Edit().setTextCursor(cursor);
    }
    // The position of `text` on the page.
    int At(const QString& text) const { return static_cast<int>(Page().toPlainText().indexOf(text)); }
    // A cursor reports the format of the character before it, so position + 1 gives the format of
    // the character at position.
    QTextCharFormat FormatAt(int position) const
    {
        QTextCursor cursor(&Page());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }

    TAppWindows env;
};

} // namespace

TEST_F(EditingTest, MenusCarryTheirCaptionsAndKeys)
{
    EXPECT_EQ(Main().MEdit->title(), "&Edit");
    EXPECT_EQ(Main().MFormat->title(), "Fo&rmat");
    EXPECT_EQ(Main().MRightAlign->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(Main().MCenterAlign->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(Main().MBullets->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_EQ(Main().MDelete->statusTip(), "Removes the selection without puting it on the clipboard");
    EXPECT_EQ(Main().MPrint->text(), "&Print...");
    EXPECT_EQ(Main().MPrint->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(Main().ETBItalic->toolTip(), "Italic");
    EXPECT_EQ(Main().ETBItalic->statusTip(), "Makes the selection Italic (toggle)");
    // Sixteen entries in the size box; entry 4 of the colour box is Navy.
    EXPECT_EQ(Main().ETBFontSize->count(), 16);
    EXPECT_EQ(Main().ETBFontColor->itemText(4), "Navy");
    // The font list is sorted.
    QStringList fonts;
    for (int i = 0; i < Main().ETBFontName->count(); ++i)
        fonts << Main().ETBFontName->itemText(i);
    QStringList sorted = fonts;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(fonts, sorted);
    // The Edit and Format menus sit between File and Search.
    const QList<QAction*> menus = Main().menuBar()->actions();
    EXPECT_EQ(menus.indexOf(Main().MEdit->menuAction()), menus.indexOf(Main().MFile->menuAction()) + 1);
    EXPECT_EQ(menus.indexOf(Main().MFormat->menuAction()) + 1, menus.indexOf(Main().MSearch->menuAction()));
}

TEST_F(EditingTest, BoldFollowsTheSelectionAndTheMenuRemovesIt)
{
    // "Plain Bold text": Bold starts at 6, so the selection is 6 to 10.
    const int bold = At(QStringLiteral("Bold"));
    Select(bold, bold + 4);
    EXPECT_TRUE(Main().ETBBold->isChecked());
    EXPECT_TRUE(Main().MBold->isChecked());
    EXPECT_FALSE(Main().ETBItalic->isChecked());
    // Selecting changes toolbar states only, never the page.
    EXPECT_FALSE(Page().isModified());

    // The menu item toggles against the selection's state, so here it removes bold.
    Main().MBold->trigger();
    EXPECT_FALSE(Main().ETBBold->isChecked());
    EXPECT_FALSE(Main().MBold->isChecked());
    EXPECT_NE(FormatAt(bold).fontWeight(), QFont::Bold);
    EXPECT_TRUE(Page().isModified());

    // A toolbar click has already flipped its button.
    Main().ETBBold->click();
    EXPECT_EQ(FormatAt(bold).fontWeight(), QFont::Bold);
    EXPECT_TRUE(Main().MBold->isChecked());
    Main().PUItalic->trigger();
    EXPECT_TRUE(FormatAt(bold).fontItalic());
    EXPECT_TRUE(Main().ETBItalic->isChecked());
    EXPECT_EQ(Page().toPlainText(), "Plain Bold text\nMiddle line");
}

TEST_F(EditingTest, AlignmentAndBulletsLeaveTheModifiedFlag)
{
    Select(1, 1);
    Main().MRightAlign->trigger();
    // Only the horizontal bits are compared; the editor stores right as absolute right.
    EXPECT_EQ(Page().firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight | Qt::AlignAbsolute);
    EXPECT_TRUE(Main().ETBRightAlign->isChecked());
    EXPECT_FALSE(Main().ETBLeftAlign->isChecked());
    EXPECT_TRUE(Main().MRightAlign->isChecked());
    EXPECT_FALSE(Main().MLeftAlign->isChecked());
    EXPECT_FALSE(Main().MCenterAlign->isChecked());
    // Alignment and bullets are not counted as edits: the page stays unmodified.
    EXPECT_FALSE(Page().isModified());

    Main().ETBLeftAlign->click();
    EXPECT_TRUE(Main().MLeftAlign->isChecked());
    EXPECT_FALSE(Main().MRightAlign->isChecked());

    Main().MBullets->trigger();
    EXPECT_NE(Page().firstBlock().textList(), nullptr);
    EXPECT_TRUE(Main().ETBBullets->isChecked());
    EXPECT_TRUE(Main().MBullets->isChecked());
    EXPECT_FALSE(Page().isModified());
    Main().ETBBullets->click();
    EXPECT_EQ(Page().firstBlock().textList(), nullptr);
    EXPECT_FALSE(Main().MBullets->isChecked());
    EXPECT_FALSE(Page().isModified());

    // Once the page is changed it stays changed.
    Page().setModified(true);
    // Once the page is modified, it stays so after any later command.
    Main().MCenterAlign->trigger();
    EXPECT_TRUE(Page().isModified());
    // A right-to-left paragraph stands at its right unless put at the left, as the buttons show.
    Edit().setPlainText(QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d"));
    EXPECT_TRUE(Main().ETBRightAlign->isChecked());
    Main().MLeftAlign->trigger();
    // Exactly AlignLeft | AlignAbsolute, so the paragraph stays at the left whatever its
    // direction.
    EXPECT_EQ(Page().firstBlock().blockFormat().alignment(), Qt::AlignLeft | Qt::AlignAbsolute);
    // Selecting again makes the buttons read the paragraph's new alignment.
    Select(1, 1);
    EXPECT_TRUE(Main().ETBLeftAlign->isChecked());
}

TEST_F(EditingTest, FontBoxesFormatTheSelectionAndMarkThePage)
{
    const int plain = At(QStringLiteral("Plain"));
    Select(plain, plain + 5);
    EXPECT_EQ(Main().ETBFontSize->currentText(), "12");
    EXPECT_EQ(Main().ETBFontColor->currentText(), "Black");

    // Writing the boxes from the editor formats nothing.
    EXPECT_FALSE(Page().isModified());

    // The box's own change handler is called directly, as the box would call it.
    Main().ETBFontSize->setCurrentIndex(Main().ETBFontSize->findText(QStringLiteral("20")));
    Main().ETBFontSizeChange(false);
    EXPECT_EQ(FormatAt(plain).fontPointSize(), 20);
    EXPECT_TRUE(Page().isModified());

    // A size that is no whole number changes nothing.
    Page().setModified(false);
    // "x" does not parse as a whole number, so the size stays 20 and the page stays unmodified.
    Main().ETBFontSize->setEditText(QStringLiteral("x"));
    Main().ETBFontSizeChange(true);
    EXPECT_EQ(FormatAt(plain).fontPointSize(), 20);
    EXPECT_FALSE(Page().isModified());

    Main().ETBFontColor->setCurrentIndex(Main().ETBFontColor->findText(QStringLiteral("Red")));
    Main().ETBFontColorChange();
    EXPECT_EQ(FormatAt(plain).foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(Page().isModified());

    Page().setModified(false);
    // The last font in the list, so that it differs from the page's own family.
    const int fontIndex = Main().ETBFontName->count() - 1;
    ASSERT_GE(fontIndex, 0);
    Main().ETBFontName->setCurrentIndex(fontIndex);
    Main().ETBFontNameChange();
    EXPECT_EQ(FormatAt(plain).fontFamilies().toStringList().value(0), Main().ETBFontName->itemText(fontIndex));
    EXPECT_TRUE(Page().isModified());

    // The boxes show the selection again.
    Select(plain, plain + 2);
    EXPECT_EQ(Main().ETBFontSize->currentText(), "20");
    EXPECT_EQ(Main().ETBFontColor->currentText(), "Red");
    // The flag that guards the boxes while the editor writes them is cleared again afterwards.
    EXPECT_FALSE(Main().FUpdatingToolbar);
    // Leaving the size box unchanged (the click back into the page) formats nothing.
    Select(At(QStringLiteral("Middle")), At(QStringLiteral("Middle")));
    Page().setModified(false);
    // editingFinished with the size unchanged must format nothing.
    emit Main().ETBFontSize->lineEdit()->editingFinished();
    EXPECT_FALSE(Page().isModified());
}

TEST_F(EditingTest, FontDialogAppliesOnlyWhenConfirmed)
{
    const int plain = At(QStringLiteral("Plain"));
    Select(plain, plain + 5);
    // The hook sets italic but returns false, as a cancelled dialog would, so nothing is applied.
    SetFontDialogHook([](QFontDialog& dialog) {
        QFont font = dialog.currentFont();
        font.setStyleName(QStringLiteral("Italic"));
        dialog.setCurrentFont(font);
        return false;
    });
    Main().MFontClick();
    EXPECT_FALSE(FormatAt(plain).fontItalic());
    SetFontDialogHook([](QFontDialog& dialog) {
        QFont font = dialog.currentFont();
        font.setStyleName(QStringLiteral("Italic"));
        dialog.setCurrentFont(font);
        return true;
    });
    Main().MFontClick();
    EXPECT_TRUE(FormatAt(plain).fontItalic());
    EXPECT_TRUE(Main().ETBItalic->isChecked());
    // A narrower style of the family is its width.
    if (!QFontDatabase::styles("DejaVu Sans").contains("Condensed"))
        GTEST_SKIP() << "DejaVu Sans Condensed is not installed";
    SetFontDialogHook([](QFontDialog& dialog) {
        // Picks the Condensed style, which the page must take as a condensed font stretch.
        dialog.setCurrentFont(QFontDatabase::font("DejaVu Sans", "Condensed", 12));
        return true;
    });
    Main().MFontClick();
    EXPECT_EQ(FormatAt(plain).fontStretch(), QFont::Condensed);
}

TEST_F(EditingTest, EditCommandsFollowTheSelectionAndClipboard)
{
    // With the caret at position 0 nothing is selected, so Cut and Copy are off; Paste is on
    // because the clipboard holds "clip".
    EXPECT_FALSE(Main().MCut->isEnabled());
    EXPECT_FALSE(Main().ETBCopy->isEnabled());
    EXPECT_TRUE(Main().MPaste->isEnabled());
    EXPECT_FALSE(Main().MUndo->isEnabled());

    Select(0, 5);
    EXPECT_TRUE(Main().MCut->isEnabled());
    EXPECT_TRUE(Main().PUCopy->isEnabled());
    EXPECT_TRUE(Main().ETBCut->isEnabled());

    Main().MCopyClick();
    EXPECT_EQ(QApplication::clipboard()->text(), "Plain");
    Main().MCutClick();
    EXPECT_EQ(Page().toPlainText(), " Bold text\nMiddle line");
    EXPECT_TRUE(Main().MUndo->isEnabled());
    EXPECT_TRUE(Main().ETBUndo->isEnabled());
    // Two pastes of "Plain" after the cut give "PlainPlain…"; a single Undo removes only the
    // second.
    Main().MPasteClick();
    Main().MPasteClick();
    EXPECT_EQ(Page().toPlainText(), "PlainPlain Bold text\nMiddle line");
    Main().MUndoClick();
    EXPECT_EQ(Page().toPlainText(), "Plain Bold text\nMiddle line");
    Main().MSelectAllClick();
    // "Plain Bold text\nMiddle line" is 27 characters; characterCount counts one more for the
    // final paragraph separator, so it is 28.
    EXPECT_EQ(Edit().textCursor().selectedText().size(), Page().characterCount() - 1);

    QApplication::clipboard()->clear();
    EXPECT_FALSE(Main().MPaste->isEnabled());
    EXPECT_FALSE(Main().PUPaste->isEnabled());
}

TEST_F(EditingTest, DeleteRemovesSelectionOrNextCharacterWithoutTheClipboard)
{
    // With nothing selected, Delete removes the character after the caret, "P".
    Select(0, 0);
    Main().MDeleteClick();
    EXPECT_EQ(Page().toPlainText(), "lain Bold text\nMiddle line");
    Select(0, 5);
    Main().PUDelete->trigger();
    EXPECT_EQ(Page().toPlainText(), "Bold text\nMiddle line");
    EXPECT_EQ(QApplication::clipboard()->text(), "clip");
    // At the end nothing follows.
    Select(Page().characterCount() - 1, Page().characterCount() - 1);
    Main().MDeleteClick();
    EXPECT_EQ(Page().toPlainText(), "Bold text\nMiddle line");
}

TEST_F(EditingTest, CommandsServeTheTextBoxOfAnotherActiveWindow)
{
    // Parented to the main window; the layout and its box belong to the dialog.
    QDialog find(&Main());
    auto* box = new QLineEdit(&find);
    (new QVBoxLayout(&find))->addWidget(box);
    find.show();
    QApplication::setActiveWindow(&find);
    box->setFocus();
    ASSERT_EQ(QApplication::activeWindow(), &find);

    // The command goes to the focused box of the active window, not to the page, which stays as it
    // was.
    Main().MPasteClick();
    EXPECT_EQ(box->text(), "clip");
    EXPECT_EQ(Page().toPlainText(), "Plain Bold text\nMiddle line");
    box->setCursorPosition(0);
    // The caret was put at 0, so Delete removes "c".
    Main().MDeleteClick();
    EXPECT_EQ(box->text(), "lip");
    Main().MSelectAllClick();
    EXPECT_EQ(box->selectedText(), "lip");
    // The box's own undo brings back the deleted "c".
    Main().MUndoClick();
    EXPECT_EQ(box->text(), "clip");
    EXPECT_EQ(Page().toPlainText(), "Plain Bold text\nMiddle line");
    find.hide();
}

TEST_F(EditingTest, PopupShowsTheToolbarStates)
{
    const int middle = At(QStringLiteral("Middle"));
    // Bold is set through a separate cursor, so the editor's selection and toolbar are not yet
    // updated.
    QTextCursor cursor(&Page());
    cursor.setPosition(middle);
    cursor.setPosition(middle + 6, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(bold);
    Select(middle, middle + 6);
    // Opening the popup makes the popup items match the selection, along with the menu and
    // toolbar; the second paragraph is centred, as SetUp built it.
    Main().MainRichEditPopupMenuPopup();
    EXPECT_TRUE(Main().PUBold->isChecked());
    EXPECT_TRUE(Main().PUCenterAlign->isChecked());
    EXPECT_FALSE(Main().PULeftAlign->isChecked());
    EXPECT_FALSE(Main().PUItalic->isChecked());
    EXPECT_TRUE(Main().MCenterAlign->isChecked());
    EXPECT_TRUE(Main().ETBCenterAlign->isChecked());
}

TEST_F(EditingTest, EditMarginsInsetTheText)
{
    Main().resize(600, 500);
    Main().show();
    QApplication::processEvents();
    const QRect view = Edit().viewport()->geometry();
    EXPECT_EQ(view.left(), 20);
    EXPECT_EQ(view.top(), 18);
    // QRect::bottom() is top + height - 1, so this is the gap below the text: with a height of 400
    // and a viewport from 18 to 381, 400 - 381 - 1 = 18.
    EXPECT_EQ(Edit().height() - view.bottom() - 1, 18);
    Main().hide();
}

// How many receivers a signal of another object has (a protected question of QObject's).
struct TReceivers : QObject {
    // Inside a class derived from QObject, the address of the protected receivers() can be taken
    // through that class; the pointer is to a member of QObject, so it can be called on any
    // QObject.
    static int Of(const QObject* sender, const char* signal)
    {
        return (sender->*(&TReceivers::receivers))(signal);
    }
};

// Closing the main window while its editor holds the focus moves the focus as the window's
// members go: by then the window's application-wide handlers must be gone, or they would run
// on a half-destroyed window (which the sanitizer build also sees).
TEST(MainWindowClosing, ApplicationWideHandlersGoBeforeTheWindowsMembers)
{
    // SIGNAL gives the string form that receivers() expects.
    const char* const focusChanged = SIGNAL(focusChanged(QWidget*, QWidget*));
    const char* const clipboardChanged = SIGNAL(dataChanged());
    TAppWindows env;
    // Counts taken before the windows exist are the baseline that teardown must return to.
    const int focusReceivers = TReceivers::Of(qApp, focusChanged);
    const int clipboardReceivers = TReceivers::Of(QApplication::clipboard(), clipboardChanged);
    env.Create();
    // Creating the windows connects at least one handler to focusChanged.
    ASSERT_GT(TReceivers::Of(qApp, focusChanged), focusReceivers);
    env.main->show();
    QApplication::setActiveWindow(env.main.get());
    // A long page of 20000 repeats is used; it is marked unmodified so that closing asks nothing.
    env.main->MainRichEdit->setPlainText(QString(QStringLiteral("A long page. ")).repeated(20000));
    env.main->MainRichEdit->document()->setModified(false);
    env.main->MainRichEdit->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), env.main->MainRichEdit);
    int focusWhileMembersGo = -1, clipboardWhileMembersGo = -1;
    // The editor is destroyed during the main window's teardown, so the counts taken here show
    // what was still connected while its members went.
    QObject::connect(env.main->MainRichEdit, &QObject::destroyed, [&] {
        focusWhileMembersGo = TReceivers::Of(qApp, focusChanged);
        clipboardWhileMembersGo = TReceivers::Of(QApplication::clipboard(), clipboardChanged);
    });
    env.Destroy();
    // Both counts are back at the baseline, so the window's handlers were gone before its members.
    EXPECT_EQ(focusWhileMembersGo, focusReceivers);
    EXPECT_EQ(clipboardWhileMembersGo, clipboardReceivers);
}
