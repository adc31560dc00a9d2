// The main window's Print command: the whole page, a range of its pages or the selection,
// one inch inside each edge of the paper, the page set headed by the day's date title.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QTextCursor>
#include <QTextEdit>

#include <cerrno>
#include <climits>

#include <sys/mman.h>

#include "bible_search_dlg.h"
#include "print_dialog.h"
#include "rich_edit_printing.h"
#include "selvarion_main_form.h"
#include "whole_file_write.h"

namespace {

void SetInchMargins(QPrinter& printer)
{
    printer.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Inch);
}

} // namespace

QPrinter& TSelvarionMainForm::Printer()
{
    if (!FPrinter)
        FPrinter = std::make_shared<QPrinter>(QPrinter::HighResolution);
    return *FPrinter;
}

void TSelvarionMainForm::MPrintClick()
{
    if (!CheckSaveChanges(MPrint))
        return;
    QPrinter& printer = Printer();
    if (!RunPrintDialog(this, printer))
        return;
    switch (printer.printRange()) {
    case QPrinter::PageRange:
        PrintPages(printer.fromPage(), printer.toPage());
        break;
    case QPrinter::Selection:
        PrintSelection();
        break;
    default:
        PrintPages(1, INT_MAX);
        break;
    }
}

TPrintHeading TSelvarionMainForm::PrintHeading() const
{
    TPrintHeading heading;
    heading.text = GetShortDateTitle().toUpper();
    // The style of the page's first character, in the font, size and colour of the edit toolbar.
    heading.format = QTextCursor(MainRichEdit->document()).charFormat();
    heading.format.setFontFamilies({ETBFontName->currentText()});
    // A size box without a whole number leaves the title in the page's own size.
    bool sizeOk = false;
    const int size = ETBFontSize->currentText().trimmed().toInt(&sizeOk);
    if (sizeOk && size > 0) {
        heading.format.clearProperty(QTextFormat::FontPixelSize);
        heading.format.setFontPointSize(size);
    }
    if (ETBFontColor->currentIndex() >= 0)
        heading.format.setForeground(ETBFontColor->currentData().value<QColor>());
    return heading;
}

void TSelvarionMainForm::PrintPages(int fromPage, int toPage)
{
    if (MainRichEdit->document()->isEmpty()) {
        ShowMessageCentered(QStringLiteral("There is no text to print."), QMessageBox::Critical,
                            QMessageBox::Ok);
        return;
    }
    const QString title = GetShortDateTitle();
    TPrintHeading heading = PrintHeading();
    // A Bible passage found in search mode is printed without the day's title.
    if (BibleSearchDlg && BibleSearchDlg->FInSearchMode)
        heading.text.clear();
    PrintWith([&](QPrinter& printer) {
        return PrintRichEditPages(QStringLiteral("Selvarion ") + title, *MainRichEdit, printer, fromPage, toPage,
                                  heading);
    });
}

void TSelvarionMainForm::PrintSelection()
{
    if (!MainRichEdit->textCursor().hasSelection()) {
        ShowMessageCentered(QStringLiteral("There is no text selected to print."), QMessageBox::Critical,
                            QMessageBox::Ok);
        return;
    }
    PrintWith([this](QPrinter& printer) {
        return PrintRichEditSelection(QStringLiteral("Selvarion ") + GetShortDateTitle(), *MainRichEdit, printer);
    });
}

void TSelvarionMainForm::PrintWith(const std::function<bool(QPrinter&)>& print)
{
    QPrinter& printer = Printer();
    SetInchMargins(printer);
    const QString fileName = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    QString error;
    if (fileName.isEmpty()) {
        if (!print(printer))
            error = QStringLiteral("The printer could not be opened.");
    } else {
        // Printed to a file: the printout is made in memory first and takes the place of an
        // earlier file of that name only once all of it reached the disk.
        QFile printout;
        const int fd = ::memfd_create("printout", MFD_CLOEXEC);
        if (fd < 0 || !printout.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            error = CannotWrite(fileName, qt_error_string(errno));
        } else {
            printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(fd));
            const bool printed = print(printer);
            printer.setOutputFileName(fileName);
            error = printed ? CannotWrite(fileName, WriteWholeFile(fileName, printout.readAll()))
                            : QStringLiteral("The printer could not be opened.");
        }
    }
    if (!error.isEmpty())
        ShowMessageCentered(error, QMessageBox::Critical, QMessageBox::Ok);
}
