/*
 * Loads a PDF with Qt's PDF module and turns its pages into text and pictures that a test can
 * measure. The constructor loads the file, and ok() and count() tell whether there are pages to
 * ask for. render() makes an image that darkPixels() and darkRuns() can then examine.
 */
#include "pdfpages.h"

#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>

PdfPages::PdfPages(const QString &path) : m_document(std::make_unique<QPdfDocument>())
{
    m_document->load(path);
}

PdfPages::~PdfPages() = default;

bool PdfPages::ok() const
{
    return m_document->error() == QPdfDocument::Error::None && m_document->pageCount() > 0;
}

int PdfPages::count() const
{
    return ok() ? m_document->pageCount() : 0;
}

QString PdfPages::text(int page) const
{
    return m_document->getAllText(page).text();
}

QImage PdfPages::render(int page, int dpi) const
{
    // A point is 1/72 inch: a page of 595 by 842 points at 150 dpi becomes 1240 by 1754 pixels.
    const QSize size = (m_document->pagePointSize(page) * dpi / 72.0).toSize();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, m_document->render(page, size));
    return image;
}

int PdfPages::darkPixels(const QImage &image, const QRect &rect)
{
    int dark = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) < 128 && qGreen(p) < 128 && qBlue(p) < 128)
                ++dark;
        }
    }
    return dark;
}

QList<std::pair<int, int>> PdfPages::darkRuns(const QImage &image, int y, int x0, int x1)
{
    QList<std::pair<int, int>> runs;
    int start = -1;
    // x1 itself is visited as a light pixel, so that a run reaching the edge is closed: dark
    // pixels 3 to 5 with x1 = 6 give {3, 6}.
    for (int x = x0; x <= x1; ++x) {
        const bool dark = x < x1 && darkPixels(image, QRect(x, y, 1, 1)) > 0;
        if (dark && start < 0)
            start = x;
        else if (!dark && start >= 0) {
            runs.append({start, x});
            start = -1;
        }
    }
    return runs;
}
