#pragma once

// The pieces a report is made of: bands with their heights and painters, and
// where the pages put them. Heights and positions are in the report's layout
// units (millimetres unless the report says otherwise).

#include <QList>
#include <QString>

#include <functional>

namespace framework::report {

class BandPainter;

enum class BandKind { PageHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };

// What a band is printed for.
struct BandContext
{
    int page = 0;      // 1-based
    int pageCount = 0; // pages of the whole report
    // Detail: its row. Page header and footer: the first row on the page, else
    // the last row printed before it; -1 without rows.
    int row = -1;
    // Group bands: the group's rows; summary: every row (-1 without rows).
    int firstRow = -1;
    int lastRow = -1;
    double height = 0; // as placed on the page

    bool lastPage() const { return page == pageCount; }
};

using BandPaint = std::function<void(BandPainter &, const BandContext &)>;

struct Band
{
    double height = 0;
    BandPaint paint;
    // Detail bands: the height of a row; without it every row takes height.
    std::function<double(int row)> rowHeight;

    bool present() const { return height > 0 || paint || rowHeight; }
};

// How tall the page footer is.
enum class FooterHeight {
    Fixed,   // its height, at the foot of every page
    FillPage // from under the page's last band to the foot, at least its height
};

// Rows that belong together: a header before and a footer after each run of
// rows with the same key, and optionally a page of its own for each run.
struct Grouping
{
    std::function<QString(int row)> key;
    Band header;
    Band footer;
    bool newPage = false;
};

struct PlacedBand
{
    BandKind kind = BandKind::Detail;
    double top = 0; // from the top of the page body
    BandContext context;
};

struct ReportPage
{
    QList<PlacedBand> bands;
};

} // namespace framework::report
