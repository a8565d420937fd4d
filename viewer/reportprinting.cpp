/*
 * Prints a PDF by drawing each page as an image. printReport() picks the printer, takes the paper
 * from the first page, has the range chosen through askPages() and hands the limited range to
 * printPages(). A failure returns a message through error, which must not be null; cancelling
 * leaves it untouched.
 */
#include "reportprinting.h"

#include "logging.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace printdesk {

namespace {

// Pages go to the printer as images of this resolution at most: sharp on
// paper, and an A4 page stays within some 35 MB while it is drawn.
constexpr int kMaxRenderDpi = 300;

// Holds the function that answers in place of the print dialog; while it is empty the real dialog
// opens. The reference lets setPrintDialogAnswerer() exchange it.
PrintDialogAnswerer &answerer()
{
    static PrintDialogAnswerer instance;
    return instance;
}

bool askPages(QPrinter &printer, int pageCount, QWidget *parent)
{
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(1, pageCount);
    if (answerer())
        return answerer()(printer, 1, pageCount);
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, pageCount);
    dialog.setFromTo(1, pageCount);
    return dialog.exec() == QDialog::Accepted;
}

bool printPages(QPdfDocument &document, QPrinter &printer, int first, int last, QString *error)
{
    printer.setFullPage(true); // the report's pages carry their own margins
    QPainter painter;
    if (!painter.begin(&printer)) {
        *error = u"프린터를 열 수 없습니다."_s;
        return false;
    }
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    // A 600 dpi printer gets images of 300 dpi, a 203 dpi one images of 203.
    const int dpi = std::min(printer.resolution(), kMaxRenderDpi);
    for (int page = first; page <= last; ++page) {
        // begin() has already opened the first sheet, so a new one is needed only from the second
        // page on.
        if (page > first && !printer.newPage()) {
            *error = u"인쇄중 오류가 발생하였습니다."_s;
            return false;
        }
        const QSizeF points = document.pagePointSize(page - 1);
        // Page numbers start at 1 here but at 0 in the document. A point is 1/72 inch, so an A4
        // page of 595 x 842 points at 300 dpi becomes 2479 x 3508 pixels.
        const QImage image = document.render(page - 1, (points * dpi / 72.0).toSize());
        if (image.isNull() || points.isEmpty()) {
            *error = u"인쇄중 오류가 발생하였습니다."_s;
            return false;
        }
        // The smaller ratio keeps the whole page on the paper undistorted. A landscape page of 842
        // x 595 points on 4960 x 7016 device pixels gets min(5.89, 11.79) = 5.89 and fills the
        // width, leaving the rest below blank. The empty-size test above rules out a division by
        // zero.
        const double scale = std::min(paper.width() / points.width(), paper.height() / points.height());
        painter.drawImage(QRectF(QPointF(0, 0), points * scale), image);
    }
    if (!painter.end()) {
        *error = u"인쇄중 오류가 발생하였습니다."_s;
        return false;
    }
    return true;
}

} // namespace

// Numbers count from 0: with three printers 0 to 2 are valid, and 3, -1 or no number give -1,
// which printerFor() turns into the default printer.
int printerIndex(std::optional<int> number, int printerCount)
{
    if (!number || *number < 0 || *number >= printerCount)
        return -1;
    return *number;
}

QPrinterInfo printerFor(std::optional<int> number)
{
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    const int index = printerIndex(number, int(printers.size()));
    return index < 0 ? QPrinterInfo::defaultPrinter() : printers.at(index);
}

PrintResult printReport(QPdfDocument &document, std::optional<int> printerNumber, QWidget *parent,
                        QString *error)
{
    const int pageCount = document.pageCount();
    if (pageCount <= 0) {
        *error = u"형식에 맞지않는 파일입니다. "_s;
        return PrintResult::Failed;
    }
    QPrinter printer(printerFor(printerNumber), QPrinter::HighResolution);
    const QSizeF firstPage = document.pagePointSize(0);
    // Later pages of another size do not change the paper; printPages() scales them to fit.
    printer.setPageSize(QPageSize(firstPage, QPageSize::Point));
    printer.setPageOrientation(firstPage.width() > firstPage.height() ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
    if (!askPages(printer, pageCount, parent))
        return PrintResult::Cancelled;

    int first = 1;
    int last = pageCount;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::clamp(printer.fromPage(), 1, pageCount);
        // Limited from below by first, so the range is never empty: of 5 pages, 3 to 9 prints 3 to
        // 5, and 4 to 2 prints page 4 alone.
        last = std::clamp(printer.toPage() > 0 ? printer.toPage() : pageCount, first, pageCount);
    }
    if (!printPages(document, printer, first, last, error)) {
        qCWarning(lcPrintdesk).noquote() << "printing failed on" << printer.printerName() << ":" << *error;
        return PrintResult::Failed;
    }
    return PrintResult::Printed;
}

PrintDialogAnswerer setPrintDialogAnswerer(PrintDialogAnswerer replacement)
{
    // Returns the previous answerer so that the caller can put it back.
    return std::exchange(answerer(), std::move(replacement));
}

} // namespace printdesk
