#pragma once

#include "framework/areas/tkcgridcolattrs.h"
#include "framework/libtype.h"

#include <QList>
#include <QString>

class QWidget;
class TkcNavigator;
class TkcPanel;
class TktGrid;

// The read-only grids of the count and list inquiries.
namespace tracking {

struct ListColumn
{
    QString field;
    QString caption; // waybillDetailColumns(): empty takes the usual caption
    int width = 0;   // waybillDetailColumns(): 0 takes the usual width
    bool shown = true;
    TAlign align = alLeft;
};

// The row number first when asked, then each column, read-only.
TkcGridColAttrs listColumns(const QList<ListColumn> &columns, bool rowNumber = true);
// A count: right-aligned, "#,##0".
TkcGridColAttr countColumn(const QString &field, const QString &caption, int width);
// The row number and the columns of the waybills listed behind a count, by
// field: customer, number, kind, dates, scans, names, agencies and reasons
// under their usual captions and widths.
TkcGridColAttrs waybillDetailColumns(const QList<ListColumn> &columns);

struct GridArea
{
    TkcPanel *area = nullptr;
    TktGrid *grid = nullptr;
};
// A grid-only area over table holding one grid of the columns given, both
// named, the command bar following them.
GridArea addGridArea(QWidget *parent, TkcNavigator *navigator, const QString &areaName, const QString &table,
                     const QString &gridName, TGridType type, const TkcGridColAttrs &columns);

// The text of field in the grid's current row; empty without rows.
QString currentText(const TktGrid *grid, const QString &field);
// The tracking screen, owned by owner, on the waybill in field of the current
// row; nothing without rows.
void openTrackingOfCurrent(const TktGrid *grid, QWidget *owner,
                           const QString &field = QStringLiteral("DUNCDE"));

} // namespace tracking

struct InquiryStatement;
class TXDataset;
namespace tracking {
// Opens q on the statement; a failure is shown to the user on screen and
// answers false.
bool openStatement(TXDataset &q, const InquiryStatement &s, QWidget *screen);
} // namespace tracking
