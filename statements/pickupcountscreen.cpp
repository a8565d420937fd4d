/*
 * Builds a search area with two dates and a list below it, and fills that list with a total row
 * followed by numbered rows. The constructor makes only the search area; a derived screen adds its
 * own fields and then calls declareList, which creates the grid and puts both parts into the
 * window. declareList also stores in m_list which statement field goes to which grid column, and
 * showList depends on it, so it has to be called first.
 */
#include "pickupcountscreen.h"

#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/grid/tktgrid.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/tkcnavigator.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"
#include "tracking/inquiryfields.h"
#include "tracking/inquirygrid.h"

#include <QDate>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PickupCountScreen::PickupCountScreen(const QString &id, const QString &title) : TSuperForm(id, title)
{
    CA = addNavigator(TButtonSet{FindB, CloseB});
    CA->setDataSource(fKDM->db);
    SA = newSearchArea(this, CA, u"L111"_s, 3);
    const DateRange range = addDateRange(SA, u"집하일자"_s);
    FRMDAT_SA = range.from;
    TOODAT_SA = range.to;
    resize(800, 750);
}

void PickupCountScreen::declareList(const List &list, const TkcGridColAttrs &columns,
                                    const QString &countCaption)
{
    m_list = list;
    TkcGridColAttrs cols;
    // Numbered by the screen: the total row has no number.
    TkcGridColAttr number = shell::listColumn(u"COLCNT"_s, u"행번"_s, 40, true, alCenter);
    number.BackColor = 0x00FFF4F0;
    cols.add(number);
    for (int i = 0; i < columns.count(); ++i)
        cols.add(*columns.itemAt(i));
    TkcGridColAttr count = tracking::countColumn(list.countColumn, countCaption, 80);
    count.BackColor = 0x00FFF2E6;
    cols.add(count);
    // An inquiry grid: a title click does not sort it.
    const tracking::GridArea g =
        tracking::addGridArea(this, CA, u"DG"_s, u"L111"_s, u"grd"_s, gtInquiry, cols);
    DG = g.area;
    grd = g.grid;
    body()->addWidget(SA);
    body()->addWidget(DG, 1);
}

void PickupCountScreen::wf_InitForm()
{
    startDateSearch(SA, FRMDAT_SA, TOODAT_SA);
}

QVariantHash PickupCountScreen::dateParams() const
{
    // Only the last date is padded. Compared as text, a partly typed first date such as 202405
    // already sorts before 20240501, while as a last date it would shut out the whole month.
    return {{u"FRMDAT"_s, FRMDAT_SA->valueText()}, {u"TOODAT"_s, gf_RPadHigh(TOODAT_SA->valueText(), 8)}};
}

int PickupCountScreen::showList(const InquiryStatement &s)
{
    grd->ClearAll();
    TXDataset SA_QRY(fKDM->db);
    if (!tracking::openStatement(SA_QRY, s, this)) {
        grd->SelectFromSelf();
        return -1;
    }
    if (SA_QRY.IsEmpty()) {
        grd->SelectFromSelf();
        ShowMessageDlg(u"조회된 결과가 없습니다..."_s, dkInformation, {dlgOK}, this, windowTitle());
        FRMDAT_SA->setFocus(Qt::OtherFocusReason);
        return 0;
    }
    // The grid columns are looked up once here and not again for each record.
    QList<std::pair<int, QString>> cells;
    for (const auto &[column, field] : m_list.columns)
        cells.append({grd->FindCi(column), field});
    const int colcnt = grd->FindCi(u"COLCNT"_s), label = grd->FindCi(m_list.labelColumn),
              count = grd->FindCi(m_list.countColumn);
    // The total row is created first so that the statement's rows take the indexes from 1; its
    // cells are filled after the loop, when the sum is known. Counts of 3 and 5 give records 1 and
    // 2, a total of 8 in record 0 and a return value of 2.
    grd->NewRowTextArray(); // record 0: the total
    qint64 total = 0;
    int n = 0;
    for (SA_QRY.First(); !SA_QRY.Eof(); SA_QRY.Next()) {
        ++n;
        grd->NewRowTextArray();
        // The arguments are value, column and record: the first n is the number shown, the last
        // the record it goes to.
        grd->SetCellOfTextArray(n, colcnt, n);
        for (const auto &[column, field] : cells)
            grd->SetCellOfTextArray(SA_QRY.FieldByName(field).AsString(), column, n);
        const qint64 c = SA_QRY.FieldByName(m_list.countColumn).AsInteger();
        grd->SetCellOfTextArray(c, count, n);
        total += c;
    }
    grd->SetCellOfTextArray(u"합   계"_s, label, 0);
    grd->SetCellOfTextArray(total, count, 0);
    grd->SelectFromSelf();
    return n;
}
