#include "report.h"

#include "bandpainter.h"
#include "framework/logging.h"
#include "platform/check.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace framework::report {

namespace {

// Dots per inch of the written pages: fine enough that rounding never shows.
constexpr int kResolution = 1200;
// Sums of unit heights are compared with this slack, so that a page body of
// 1040 units takes bands of 439 + 24 × 25 without a rounding error.
constexpr double kFitSlack = 1e-6;

double sane(double height)
{
    return std::isfinite(height) ? std::max(0.0, height) : 0.0;
}

} // namespace

Report::Report(QPageLayout::Orientation orientation) : m_orientation(orientation) {}

void Report::setOrientation(QPageLayout::Orientation orientation)
{
    m_orientation = orientation;
}

void Report::setMargins(const QMarginsF &millimetres)
{
    m_margins = millimetres;
}

void Report::setUnit(double millimetres)
{
    PARVEX_CHECK(millimetres > 0, return );
    m_unit = millimetres;
}

QPageLayout Report::pageLayout() const
{
    return QPageLayout(QPageSize(QPageSize::A4), m_orientation, m_margins, QPageLayout::Millimeter);
}

QSizeF Report::bodySize() const
{
    return pageLayout().paintRect(QPageLayout::Millimeter).size() / m_unit;
}

void Report::setPageFooter(Band band, FooterHeight mode)
{
    m_pageFooter = std::move(band);
    m_footerMode = mode;
}

void Report::setDetail(int rowCount, Band band)
{
    PARVEX_CHECK(rowCount >= 0, rowCount = 0);
    m_rowCount = rowCount;
    m_detail = std::move(band);
}

const Band *Report::bandOf(BandKind kind) const
{
    switch (kind) {
    case BandKind::PageHeader:
        return &m_pageHeader;
    case BandKind::GroupHeader:
        return &m_grouping.header;
    case BandKind::Detail:
        return &m_detail;
    case BandKind::GroupFooter:
        return &m_grouping.footer;
    case BandKind::Summary:
        return &m_summary;
    case BandKind::PageFooter:
        return &m_pageFooter;
    }
    return nullptr;
}

QList<ReportPage> Report::paginate() const
{
    const double body = bodySize().height();
    const double header = m_pageHeader.present() ? std::min(sane(m_pageHeader.height), body) : 0;
    const double footer = m_pageFooter.present() ? std::min(sane(m_pageFooter.height), body - header) : 0;
    const double limit = body - footer; // the other bands end above the footer

    QList<ReportPage> pages;
    double y = 0;
    bool pageUsed = false; // a band besides the page header is on the page

    auto startPage = [&] {
        pages.append(ReportPage{});
        y = 0;
        pageUsed = false;
        if (m_pageHeader.present()) {
            pages.last().bands.append(PlacedBand{BandKind::PageHeader, 0, {.height = header}});
            y = header;
        }
    };
    auto finishPage = [&] {
        if (!m_pageFooter.present())
            return;
        const double top = m_footerMode == FooterHeight::FillPage ? y : limit;
        pages.last().bands.append(PlacedBand{BandKind::PageFooter, top, {.height = body - top}});
    };
    auto place = [&](BandKind kind, double height, BandContext context) {
        height = sane(height);
        if (y + height > limit + kFitSlack && pageUsed) {
            finishPage();
            startPage();
        }
        if (y + height > limit + kFitSlack) {
            // Taller than a whole page: cut to what the page holds.
            qCWarning(lcFramework) << "report band taller than the page body:" << height;
            height = std::max(0.0, limit - y);
        }
        context.height = height;
        pages.last().bands.append(PlacedBand{kind, y, context});
        y += height;
        pageUsed = true;
    };

    startPage();
    const bool grouped = bool(m_grouping.key);
    for (int row = 0; row < m_rowCount;) {
        int end = m_rowCount;
        if (grouped) {
            const QString key = m_grouping.key(row);
            end = row + 1;
            while (end < m_rowCount && m_grouping.key(end) == key)
                ++end;
            if (m_grouping.newPage && row > 0 && pageUsed) {
                finishPage();
                startPage();
            }
            if (m_grouping.header.present())
                place(BandKind::GroupHeader, m_grouping.header.height, {.firstRow = row, .lastRow = end - 1});
        }
        for (int r = row; r < end; ++r)
            place(BandKind::Detail, m_detail.rowHeight ? m_detail.rowHeight(r) : m_detail.height, {.row = r});
        if (grouped && m_grouping.footer.present())
            place(BandKind::GroupFooter, m_grouping.footer.height, {.firstRow = row, .lastRow = end - 1});
        row = end;
    }
    if (m_summary.present())
        place(BandKind::Summary, m_summary.height,
              {.firstRow = m_rowCount > 0 ? 0 : -1, .lastRow = m_rowCount - 1});
    finishPage();

    // Page numbers, and the row each page's header and footer speak of.
    int rowBefore = -1;
    for (int i = 0; i < pages.size(); ++i) {
        int firstRow = -1;
        for (const PlacedBand &band : std::as_const(pages[i].bands)) {
            if (band.kind == BandKind::Detail) {
                if (firstRow < 0)
                    firstRow = band.context.row;
                rowBefore = band.context.row;
            }
        }
        const int pageRow = firstRow >= 0 ? firstRow : rowBefore;
        for (PlacedBand &band : pages[i].bands) {
            band.context.page = i + 1;
            band.context.pageCount = int(pages.size());
            if (band.kind == BandKind::PageHeader || band.kind == BandKind::PageFooter)
                band.context.row = pageRow;
        }
    }
    return pages;
}

bool Report::write(QIODevice *device, QString *error) const
{
    PARVEX_CHECK(device, return false);
    QPdfWriter writer(device);
    writer.setPageLayout(pageLayout());
    writer.setResolution(kResolution);
    writer.setTitle(m_title);
    writer.setCreator(QCoreApplication::applicationName());

    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error)
            *error = u"출력 파일을 쓸 수 없습니다."_s;
        return false;
    }
    const double dotsPerMm = kResolution / 25.4;
    const double width = bodySize().width();
    const QList<ReportPage> pages = paginate();
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        for (const PlacedBand &placed : pages[i].bands) {
            const Band *band = bandOf(placed.kind);
            if (!band->paint)
                continue;
            painter.save();
            BandPainter bandPainter(painter, dotsPerMm, m_unit, placed.top,
                                    QSizeF(width, placed.context.height));
            band->paint(bandPainter, placed.context);
            painter.restore();
        }
    }
    if (!painter.end()) {
        if (error)
            *error = u"출력 파일을 쓸 수 없습니다."_s;
        return false;
    }
    return true;
}

} // namespace framework::report
