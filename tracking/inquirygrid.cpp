/*
 * Builds the columns and read-only grids of the inquiry lists, and acts on their current row.
 * Column descriptions become grid attributes in listColumns(), which waybillDetailColumns() also
 * uses once it has filled the gaps, and addGridArea() puts the result on a grid. currentText() is
 * the guarded read of a row on which openTrackingOfCurrent() relies. openStatement() runs a query
 * and reports its failure.
 */
#include "inquirygrid.h"

#include "framework/areas/tkcpanel.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/tktgrid.h"
#include "framework/libmessage.h"
#include "framework/mainform.h"
#include "framework/tkcnavigator.h"
#include "inquirystatement.h"
#include "logging.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace tracking {

TkcGridColAttrs listColumns(const QList<ListColumn> &columns, bool rowNumber)
{
    TkcGridColAttrs cols;
    if (rowNumber)
        cols.add(shell::rowNumberColumn());
    for (const ListColumn &c : columns)
        cols.add(shell::listColumn(c.field, c.caption, c.width, c.shown, c.align));
    return cols;
}

TkcGridColAttr countColumn(const QString &field, const QString &caption, int width)
{
    TkcGridColAttr a = shell::listColumn(field, caption, width, true, alRight);
    // The numeric type goes with the mask, which groups thousands: 12345 reads 12,345.
    a.DataType = dttNumeric;
    a.MaskDefsPicture = u"#,##0"_s;
    return a;
}

// Caption and width are filled independently, so a caller can override one and keep the other:
// DUNGBN with no caption and width 0 gets 송장구분 and 60, while with width 90 it gets 송장구분 and 90. A
// field missing from the table keeps what the caller gave, so its caption and width have to be
// passed in.
TkcGridColAttrs waybillDetailColumns(const QList<ListColumn> &columns)
{
    // Built on the first call and shared by later ones.
    static const QHash<QString, QPair<QString, int>> usual = {
        {u"CUSNME"_s, {u"거래처"_s, 120}},       {u"DUNCDE"_s, {u"송장번호"_s, 100}},
        {u"DUNGBN"_s, {u"송장구분"_s, 60}},      {u"ADDDAT"_s, {u"접수일자"_s, 70}},
        {u"JNGCDE"_s, {u"최종스캔"_s, 90}},      {u"SCNJIS"_s, {u"스캔대리점"_s, 90}},
        {u"WIPGBN"_s, {u"운임구분"_s, 60}},      {u"ORDCDE"_s, {u"주문번호"_s, 100}},
        {u"MEMNME"_s, {u"수화인"_s, 70}},        {u"OWNTEL"_s, {u"전화번호"_s, 100}},
        {u"MODTEL"_s, {u"휴대폰"_s, 100}},       {u"OWNADD"_s, {u"수화인 주소"_s, 200}},
        {u"SNDNME"_s, {u"송화인명"_s, 70}},      {u"SNDTEL"_s, {u"송화인전화"_s, 100}},
        {u"SNDMOD"_s, {u"송화인모바일"_s, 100}}, {u"SNDADD"_s, {u"송화인주소"_s, 200}},
        {u"CUSDAE"_s, {u"집하대리점"_s, 90}},    {u"GIPDAT"_s, {u"집하일자"_s, 70}},
        {u"WIPDAT"_s, {u"입고일자"_s, 70}},      {u"GIPJIS"_s, {u"집하점"_s, 90}},
        {u"GIPSAW"_s, {u"집하사원"_s, 80}},      {u"BAEJIS"_s, {u"배송점"_s, 90}},
        {u"DATETM"_s, {u"배달일시"_s, 100}},     {u"REVMAN"_s, {u"인수자"_s, 70}},
        {u"MIIGBNDSC"_s, {u"미배달사유"_s, 80}}, {u"MIGGBNDSC"_s, {u"미집하사유"_s, 80}},
        {u"CHNCDE"_s, {u"연결송장"_s, 100}},     {u"SOOYOO"_s, {u"소요일수"_s, 60}},
        {u"BAEDAT"_s, {u"배달일자"_s, 70}},
    };
    QList<ListColumn> filled;
    // Taken by value, because the caller's list is const and the gaps are filled in the copy.
    for (ListColumn c : columns) {
        const auto u = usual.value(c.field);
        if (c.caption.isEmpty())
            c.caption = u.first;
        if (c.width == 0)
            c.width = u.second;
        filled << c;
    }
    return listColumns(filled);
}

GridArea addGridArea(QWidget *parent, TkcNavigator *navigator, const QString &areaName, const QString &table,
                     const QString &gridName, TGridType type, const TkcGridColAttrs &columns)
{
    GridArea g;
    // Both pointers of g are passed in to be set here; the caller gets them back as one value.
    framework::grid::addGridArea(g.area, g.grid, parent,
                                 {.name = areaName,
                                  .navigator = navigator,
                                  .table = table,
                                  .gridName = gridName,
                                  .grid = {.GridType = type, .EntryType = etNone},
                                  .followsEnter = true},
                                 columns);
    return g;
}

QString currentText(const TktGrid *grid, const QString &field)
{
    // CurrentDataRow() counts from 1 and the text array from 0, so row 1 reads index 0. Without
    // this check a grid with no current row would ask for index -1.
    if (grid->RecordCount() <= 0 || grid->CurrentDataRow() < 1)
        return {};
    return grid->GetCellOfTextArray(grid->FindCi(field), grid->CurrentDataRow() - 1).toString();
}

void openTrackingOfCurrent(const TktGrid *grid, QWidget *owner, const QString &field)
{
    const QString duncde = currentText(grid, field);
    // A row without a number, or a program without a main form, opens nothing.
    if (!duncde.isEmpty() && framework::mainForm())
        framework::mainForm()->openTracking(duncde, owner);
}

} // namespace tracking

namespace tracking {

bool openStatement(TXDataset &q, const InquiryStatement &s, QWidget *screen)
{
    q.setSQL(s.sql);
    q.setParams(s.params);
    if (q.Open())
        return true;
    // Debug messages of lcTracking are off by default, its threshold being QtInfoMsg; logging
    // rules have to enable them before this line appears. The user's message below does not depend
    // on that.
    qCDebug(lcTracking).noquote() << screen->objectName() << q.lastError();
    ShowMessageDlg(q.lastError(), dkError, {dlgOK}, screen, screen->windowTitle());
    return false;
}

} // namespace tracking
