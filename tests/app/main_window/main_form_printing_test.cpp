/*
 * Checks how the main window prints its page, with each run sending output to a Letter-size PDF
 * file so that pages can be counted without a printer. The fixture counts page objects in the
 * written file, and most tests compare those counts for whole-text, range and selection prints.
 * Other tests cover the title line that PrintRichEditPages adds, the messages for empty input and
 * unwritable files, and how the Print command follows the print dialog and the save question.
 * Hooks for the print dialog and message boxes stand in for the user's answers.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>

#include "app_windows.h"
#include "full_disk.h"
#include "message_box.h"
#include "print_dialog.h"
#include "rich_edit_printing.h"

namespace {

// The windows on December 25, 2024, printing to a PDF file in the test's data folder.
class PrintingTest : public ::testing::Test {
protected:
    // Runs before each test, so every test starts from the same day and printer settings.
    void SetUp() override
    {
        env.CreateOnTestDay();
        pdf = env.data.filePath(QStringLiteral("out.pdf"));
        QPrinter& printer = env.main->Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        // A fixed resolution and page size keep the number of lines per page the same from run to
        // run.
        printer.setResolution(300);
    }

    QTextEdit& Edit() const { return *env.main->MainRichEdit; }
    // `count` numbered lines.
    void SetLines(int count)
    {
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines << QStringLiteral("Line %1").arg(i);
        Edit().setPlainText(lines.join(QLatin1Char('\n')));
        // Clears the modified flag, so the page counts as unchanged when printing and the save
        // question is not asked.
        Edit().document()->setModified(false);
    }
    void Select(int from, int to)
    {
        QTextCursor cursor(Edit().document());
        cursor.setPosition(from);
        // The anchor stays at `from` and the cursor moves to `to`, so the selection covers [from,
        // to).
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        Edit().setTextCursor(cursor);
    }
    // Pages in the written PDF file; -1 when there is none.
    int PdfPages() const
    {
        QFile file(pdf);
        // Nothing was written, for example after a refused or cancelled print.
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        // Latin-1 maps each byte to one character, so binary streams in the PDF cannot break the
        // text.
        const QString text = QString::fromLatin1(file.readAll());
        // Counts page dictionaries. The lookahead skips "/Pages", the page tree: "/Type /Page"
        // counts, "/Type/Pages" does not.
        return static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
    }
    // Pages the whole text takes on its own.
    int PagesOfAll()
    {
        // INT_MAX as the last page means "up to the end".
        env.main->PrintPages(1, INT_MAX);
        const int pages = PdfPages();
        // Removes the file, so a later count never sees this print.
        QFile::remove(pdf);
        return pages;
    }

    // Clears the hook, so a lambda that captures a finished test's locals is never called again.
    ~PrintingTest() override { SetPrintDialogHook(nullptr); }

    TAppWindows env;
    QString pdf;
};

} // namespace

TEST_F(PrintingTest, PrintsAllPagesOrARangeAndLeavesThePageAsItWas)
{
    SetLines(30);
    const int onePage = PagesOfAll();
    EXPECT_EQ(onePage, 1);

    SetLines(400);
    const QString text = Edit().toPlainText();
    const int all = PagesOfAll();
    // At least five pages, so the ranges 3–4 and "last to end" below lie inside the text.
    ASSERT_GE(all, 5);
    EXPECT_EQ(Edit().toPlainText(), text);
    EXPECT_FALSE(Edit().document()->isModified());

    env.main->PrintPages(3, 4);
    EXPECT_EQ(PdfPages(), 2);
    QFile::remove(pdf);
    // Starting at the last page with no upper limit prints only that page.
    env.main->PrintPages(all, INT_MAX);
    EXPECT_EQ(PdfPages(), 1);

    // A changed page stays changed and shows no title line.
    QFile::remove(pdf);
    Edit().document()->setModified(true);
    env.main->PrintPages(1, 2);
    EXPECT_EQ(PdfPages(), 2);
    EXPECT_TRUE(Edit().document()->isModified());
    EXPECT_EQ(Edit().toPlainText(), text);
    // None of the prints above showed a message box.
    EXPECT_TRUE(env.messages.isEmpty());
}

TEST_F(PrintingTest, TitleLinesCountOnThePrintedPages)
{
    // Exactly as many lines as fill the first page without the title push one page further.
    QTextEdit edit;
    edit.setFont(Edit().font());
    edit.document()->setDefaultFont(Edit().document()->defaultFont());
    // Grows the text one line at a time until it spills onto a second page; `lines` is then the
    // first count that needs two pages.
    int lines = 40;
    for (;; ++lines) {
        QStringList text;
        for (int i = 0; i < lines; ++i)
            text << QStringLiteral("x");
        edit.setPlainText(text.join(QLatin1Char('\n')));
        // Every print overwrites the same PDF file, so PdfPages always sees the latest one.
        ASSERT_TRUE(PrintRichEditPages(QStringLiteral("t"), edit, env.main->Printer(), 1, INT_MAX));
        if (PdfPages() == 2)
            break;
        // Bounds the search if the page never fills.
        ASSERT_LT(lines, 400);
    }
    QStringList text;
    for (int i = 0; i < lines - 1; ++i)
        text << QStringLiteral("x");
    edit.setPlainText(text.join(QLatin1Char('\n')));
    ASSERT_TRUE(PrintRichEditPages(QStringLiteral("t"), edit, env.main->Printer(), 1, INT_MAX));
    EXPECT_EQ(PdfPages(), 1);
    // The heading's format is left empty; only its text takes room.
    ASSERT_TRUE(PrintRichEditPages(QStringLiteral("t"), edit, env.main->Printer(), 1, INT_MAX,
                                   {QStringLiteral("DECEMBER 25"), {}}));
    EXPECT_EQ(PdfPages(), 2);
    // The title is printed but not added to the document's blocks.
    EXPECT_EQ(edit.document()->blockCount(), lines - 1);
}

TEST_F(PrintingTest, PrintsTheSelectionWithoutTrailingBreaks)
{
    SetLines(400);
    const int all = PagesOfAll();
    // From the middle of the text to its end: several pages, all printed.
    const QString text = Edit().toPlainText();
    Select(static_cast<int>(text.indexOf(QStringLiteral("Line 100\n"))), static_cast<int>(text.size()));
    env.main->PrintSelection();
    const int part = PdfPages();
    EXPECT_GE(part, 2);
    EXPECT_LT(part, all);

    // A short selection followed by many empty lines prints one page.
    QFile::remove(pdf);
    Edit().setPlainText(QStringLiteral("Short\n") + QString(300, QLatin1Char('\n')));
    // characterCount includes the final paragraph separator, so minus one is the end of the text;
    // the 300 trailing breaks are selected too.
    Select(0, Edit().document()->characterCount() - 1);
    env.main->PrintSelection();
    EXPECT_EQ(PdfPages(), 1);
    EXPECT_TRUE(env.messages.isEmpty());
}

TEST_F(PrintingTest, NothingToPrintIsReported)
{
    Edit().clear();
    env.main->PrintPages(1, INT_MAX);
    EXPECT_EQ(env.messages, QStringList{"There is no text to print."});
    SetLines(3);
    // An empty selection: only the cursor, at position 2.
    Select(2, 2);
    env.main->PrintSelection();
    EXPECT_EQ(env.messages.value(1), "There is no text selected to print.");
    // Neither refusal wrote a file.
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintingTest, APrinterThatCannotOpenIsReported)
{
    SetLines(3);
    // The folders do not exist, so the printer cannot open its output.
    const QString missing = env.data.filePath(QStringLiteral("missing/dir/out.pdf"));
    env.main->Printer().setOutputFileName(missing);
    env.main->PrintPages(1, INT_MAX);
    EXPECT_EQ(env.messages, QStringList{"Cannot write file \"" + missing + "\". No such file or directory"});

    // A full disk keeps the earlier file of that name.
    SELV_FULL_DISK_OR_SKIP(disk);
    // Points pdf at the small disk, so PdfPages reads that file.
    pdf = disk.dir.filePath(QStringLiteral("out.pdf"));
    env.main->Printer().setOutputFileName(pdf);
    env.main->PrintPages(1, INT_MAX);
    ASSERT_EQ(PdfPages(), 1);
    disk.Fill();
    // 200 lines need more room than the filled disk has.
    SetLines(200);
    env.main->PrintPages(1, INT_MAX);
    EXPECT_EQ(env.messages.last(), "Cannot write file \"" + pdf + "\". No space left on device");
    // The earlier one-page file is still whole.
    EXPECT_EQ(PdfPages(), 1);
}

TEST_F(PrintingTest, PrintCommandFollowsTheDialogsChoice)
{
    SetLines(400);
    int shown = 0;
    QPrinter::PrintRange range = QPrinter::AllPages;
    // The hook sets the range the user would choose. Returning false, here for CurrentPage, acts
    // as a cancel.
    SetPrintDialogHook([&](QPrintDialog& dialog) {
        ++shown;
        EXPECT_EQ(dialog.printer()->fromPage(), 1);
        EXPECT_EQ(dialog.printer()->toPage(), 1);
        EXPECT_EQ(dialog.maxPage(), INT_MAX);
        dialog.printer()->setPrintRange(range);
        // Pages 2 to 3 give two pages for PageRange. The selection "Line" (positions 0–4) gives
        // one page.
        dialog.printer()->setFromTo(2, 3);
        return range != QPrinter::CurrentPage;
    });
    range = QPrinter::PageRange;
    env.main->MPrint->trigger();
    EXPECT_EQ(PdfPages(), 2);

    QFile::remove(pdf);
    range = QPrinter::Selection;
    Select(0, 4);
    env.main->MPrint->trigger();
    EXPECT_EQ(PdfPages(), 1);

    // Cancelled in the dialog: nothing printed.
    QFile::remove(pdf);
    range = QPrinter::CurrentPage;
    env.main->MPrint->trigger();
    EXPECT_FALSE(QFile::exists(pdf));
    // Each of the three triggers showed the dialog once.
    EXPECT_EQ(shown, 3);

    // Cancelled in the save question: no dialog.
    SetMessageBoxHook([this](QMessageBox& box) {
        env.messages << box.text();
        return QMessageBox::Cancel;
    });
    Edit().document()->setModified(true);
    env.main->MPrint->trigger();
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(env.messages, QStringList{"Text has changed. Create new personalized file?"});
}

TEST_F(PrintingTest, AnsweringNoToTheSaveQuestionPrintsThePageAsItStandsAndKeepsTheEdits)
{
    // Inserting text through the edit's cursor marks the document modified.
    Edit().textCursor().insertText(QStringLiteral("An edit that is kept. "));
    const QString edited = Edit().toPlainText();
    ASSERT_TRUE(Edit().document()->isModified());
    SetMessageBoxHook([](QMessageBox&) { return QMessageBox::No; });
    bool dialogShown = false;
    SetPrintDialogHook([&](QPrintDialog&) {
        dialogShown = true;
        // When the dialog opens, the page still holds the edits; No does not reload the page.
        EXPECT_EQ(Edit().toPlainText(), edited);
        return false;
    });
    env.main->MPrint->trigger();
    // Clears the hook before the fixture's later teardown.
    SetMessageBoxHook(nullptr);
    EXPECT_TRUE(dialogShown);
    EXPECT_TRUE(Edit().document()->isModified());
}

TEST_F(PrintingTest, TitleTakesTheFirstCharactersStyleInTheToolbarsSize)
{
    QTextCursor first(Edit().document());
    // Selects the first character of the page so it can be made italic.
    first.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    first.mergeCharFormat(italic);
    // The size comes from the font-size box's text, not from the first character.
    env.main->ETBFontSize->setEditText(QStringLiteral("20"));
    const TPrintHeading heading = env.main->PrintHeading();
    EXPECT_EQ(heading.text, "DECEMBER 25");
    EXPECT_TRUE(heading.format.fontItalic());
    EXPECT_EQ(heading.format.fontPointSize(), 20);
}
