#pragma once

// A printed report, drawn band by band onto A4 pages and written as PDF (the
// report file of this system). A screen sets the page, gives the bands their
// heights and painters and the number of detail rows, and writes the file;
// the painters read the screen's own rows by index.
//
//   framework::report::Report r;                      // A4 portrait, 10 mm margins, units of 1 mm
//   r.setPageHeader({.height = 30, .paint = paintTitle});
//   r.setDetail(int(rows.size()), {.height = 6, .paint = paintRow});
//   r.setPageFooter({.height = 8, .paint = paintPageNo});
//   r.write(&file, &error);
//
// Rows that no longer fit above the page footer go on to the next page under
// its own page header; no band ever gets a negative height.

#include "reportband.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>
#include <QString>

class QIODevice;

namespace framework::report {

class Report
{
public:
    explicit Report(QPageLayout::Orientation orientation = QPageLayout::Portrait);

    // A4 in the orientation given; margins in millimetres.
    void setOrientation(QPageLayout::Orientation orientation);
    QPageLayout::Orientation orientation() const { return m_orientation; }
    void setMargins(const QMarginsF &millimetres);
    QMarginsF margins() const { return m_margins; }
    // Size of one layout unit in millimetres (1 by default). Heights,
    // positions and widths of the bands are in these units.
    void setUnit(double millimetres);
    double unit() const { return m_unit; }
    // The page inside its margins, in layout units.
    QSizeF bodySize() const;

    // The document's title in the file.
    void setTitle(const QString &title) { m_title = title; }

    void setPageHeader(Band band) { m_pageHeader = std::move(band); }
    void setPageFooter(Band band, FooterHeight mode = FooterHeight::Fixed);
    void setDetail(int rowCount, Band band);
    void setGrouping(Grouping grouping) { m_grouping = std::move(grouping); }
    // Printed once after the last row (and its group footer).
    void setSummary(Band band) { m_summary = std::move(band); }

    int rowCount() const { return m_rowCount; }

    // Where every band goes; a report without rows still has its first page.
    QList<ReportPage> paginate() const;

    // Writes the pages as PDF; false with the reason when the device refuses.
    bool write(QIODevice *device, QString *error = nullptr) const;

private:
    QPageLayout pageLayout() const;
    const Band *bandOf(BandKind kind) const;

    QPageLayout::Orientation m_orientation;
    QMarginsF m_margins{10, 10, 10, 10};
    double m_unit = 1;
    QString m_title;
    Band m_pageHeader;
    Band m_pageFooter;
    FooterHeight m_footerMode = FooterHeight::Fixed;
    int m_rowCount = 0;
    Band m_detail;
    Grouping m_grouping;
    Band m_summary;
};

} // namespace framework::report
