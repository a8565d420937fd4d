#pragma once

#include <QImage>
#include <QString>

#include <memory>

class QPdfDocument;

// A written PDF file read back as a reader sees it: its pages, the text on
// each and how each looks. Pages count from 0.
class PdfPages
{
public:
    explicit PdfPages(const QString &path);
    ~PdfPages();

    bool ok() const;
    int count() const;
    QString text(int page) const;
    // The whole page at dpi, on white.
    QImage render(int page, int dpi = 150) const;

    // Dark pixels (each channel below 128) in rect of an image.
    static int darkPixels(const QImage &image, const QRect &rect);
    // Runs of dark pixels along row y, from x0 to x1: [start, end) of each.
    static QList<std::pair<int, int>> darkRuns(const QImage &image, int y, int x0, int x1);

private:
    std::unique_ptr<QPdfDocument> m_document;
};
