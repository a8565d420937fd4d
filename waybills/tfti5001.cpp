/*
 * Counts terminal scans by day and scan code, and lists the scans behind a clicked count page by
 * page. wf_Find_CA checks the dates, runs the statement of prepareSummary and fills the summary
 * with a total row on top of the days. A click goes through grdClickCell to wf_Display_Detail,
 * which turns the cell back into conditions and hands the list to the paging bar. The conditions
 * on agency, pickup kind and scan code are written in both statements and have to agree, because
 * the clicked count serves as the list's total.
 */
#include "tfti5001.h"

#include "framework/areas/checkedcodefield.h"
#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/gridpager.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"
#include "terminalcolumns.h"
#include "tracking/pagedlistbar.h"

#include <QButtonGroup>
#include <QDate>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>

using namespace Qt::StringLiterals;
using namespace framework::layout;

// Registers the class under its name at program load, so the screen can be created from the name.
static const bool registered = framework::formclasses::add<TfTI5001>(u"TfTI5001"_s);

namespace {

// The scan code counted in each count column of the summary.
struct CountColumn
{
    // The name of both the grid column and the result column in prepareSummary, which reads and
    // writes the counts by it.
    const char16_t *field;
    const char16_t *title;
    const char16_t *code;
};
// The order fixes the columns on screen and how a click is translated back into a code. The codes
// are repeated in the sums of prepareSummary, so a new entry needs a sum there with the same code
// and name, and a wider panel in the constructor.
const CountColumn kCounts[] = {
    {u"GIPCNT", u" 집하수량", u"11"},
    {u"SANCNT", u" 상차수량", u"58"},
    {u"HAACNT", u" 하차수량", u"17"},
    {u"JANCNT", u" 잔류수량", u"61"},
};
// The row number and the scan date stand before the counts, in columns 0 and 1. Another column in
// front of the counts would have to raise this, or the values would be written one column off.
constexpr int kFirstCountColumn = 2;

} // namespace

TfTI5001::TfTI5001() : TSuperForm(u"TI5001"_s, u"터미널 상하차조회"_s)
{
    CA = addNavigator(framework::InquiryButtons);
    SA = waybills::terminal::newDateSearch(this, CA, FRMDAT_SA, TOODAT_SA);
    const auto agency = addCheckedCodeField(
        SA, u"GIICDE"_s, u"기 준 점 소"_s,
        u"select SABUNN[사번], KORNME[사원명] from L101 WHERE (DPTCDE IN ('601', '105') AND ENDDAT = '') "_s,
        u"L101"_s, u"KORNME"_s, 16, {.required = true},
        {.nameField = u"TRMNME"_s, .nameLength = 10, .place = {.chars = 8}});
    GIICDE_SA = agency.code;
    GIINME_SA = agency.name;
    GIINME_SA->setObjectName(u"GIINME_SA"_s);
    auto *kinds = new QWidget(SA);
    kinds->setObjectName(u"baeradio"_s);
    auto *kindGroup = new QButtonGroup(kinds);
    baeradio_0 = new QRadioButton(u"출고"_s, kinds);
    baeradio_0->setObjectName(u"baeradio_0"_s);
    baeradio_1 = new QRadioButton(u"반품"_s, kinds);
    baeradio_1->setObjectName(u"baeradio_1"_s);
    for (QRadioButton *b : {baeradio_0, baeradio_1})
        kindGroup->addButton(b);
    Group(kinds, Row{baeradio_0, baeradio_1}.margins(0));
    baeradio_0->setChecked(true);
    SA->addWidget(kinds, u"구 분"_s);
    waybills::terminal::placeDateSearch(body(), SA, FRMDAT_SA, TOODAT_SA);

    QWidget *kcPanel2 = waybills::terminal::newGridPanel(this);

    TkcGridColAttrs cols;
    cols.add(waybills::terminal::writtenRowNumberColumn());
    cols.add(shell::listColumn(u"JNGDAT"_s, u"스캔일자"_s, 90, true, alCenter));
    for (const CountColumn &c : kCounts)
        cols.add(
            waybills::terminal::countColumn(QString::fromUtf16(c.field), QString::fromUtf16(c.title), 80));
    // A list grid: its title clicks do not sort, so the total stays on top.
    waybills::terminal::addSummaryGrid(DG, grd, kcPanel2, CA, cols);
    // The sum of the column widths (number, date, four counts) plus 40, 490 in all.
    DG->setFixedWidth(40 + 90 + 4 * 80 + 40);

    auto *detailSide = new QWidget(kcPanel2);
    Column{}.margins(0).attachTo(detailSide);
    TkcGridColAttrs detail;
    detail.add(shell::rowNumberColumn());
    const auto col = [&detail](const QString &field, const QString &title, int width) {
        detail.add(shell::listColumn(field, title, width));
    };
    col(u"DUNCDE"_s, u"운송장번호"_s, 100);
    col(u"SCNSAB"_s, u"스캔지점명"_s, 100);
    col(u"SCNSA2"_s, u"스캔사원명"_s, 100);
    col(u"PIKCHKDSC"_s, u"배송구분"_s, 80);
    col(u"LSTCAN"_s, u"최종스캔"_s, 80);
    col(u"MIIGBNDSC"_s, u"미배송사유"_s, 120);
    col(u"CUSNME"_s, u"거래처명"_s, 120);
    col(u"MEMNME"_s, u"수취인"_s, 80);
    col(u"OWNZIP"_s, u"우편번호"_s, 70);
    col(u"OWNADD"_s, u"주   소"_s, 320);
    waybills::terminal::addDetailGrid(DDG, grd1, detailSide, CA, detail);
    // The counters and the next-page button; it opens the tracking screen on
    // a double-clicked waybill too.
    const PagedListBar::List list =
        PagedListBar::addBelow(this, qobject_cast<QBoxLayout *>(detailSide->layout()), DDG, grd1);
    pager = list.pager;
    bar = list.bar;
    Group(kcPanel2, Row{DG, stretch(1, detailSide)}.margins(0));
    body()->addWidget(kcPanel2, 1);

    // Whether more rows can be fetched is known only after a page has arrived, so the button is
    // set again each time one is loaded.
    connect(pager, &framework::grid::GridPager::pageLoaded, this, [this] {
        bar->SpeedButton2->setEnabled(pager->canFetchMore());
        grd1->setFocus(Qt::OtherFocusReason);
    });
    connect(grd, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { grdClickCell(index.row() + 1, index.column()); });
    resize(917, 620);
}

// The number set here for agency users is what prepareSummary and wf_Display_Detail filter on;
// disabling the fields keeps it from being changed. Other users can choose the agency.
void TfTI5001::wf_InitForm()
{
    FRMDAT_SA->setFocus(Qt::OtherFocusReason);
    // Agency users see their own scans only.
    if (gUserClass == u"대리점"_s || gAgencyEmployee == u"대리점사원"_s) {
        GIICDE_SA->setText(gSABUNN);
        GIINME_SA->setText(gKORNME);
        GIICDE_SA->setEnabled(false);
        GIINME_SA->setEnabled(false);
    }
}

// Adding 0 days tests whether the text is a date. The check stops at the first field that fails,
// with one message and the cursor in that field.
bool TfTI5001::datesGiven()
{
    for (TkcCalEdit *date : {FRMDAT_SA, TOODAT_SA}) {
        if (!gf_AddDaysChecked(date->valueText(), 0)) {
            ShowMessageDlg(u"조회일자를 입력하여 주세요"_s, dkInformation, {dlgOK}, this, windowTitle());
            date->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

// One row per scan date, with the scans of a code counted by adding 1 or 0. A day with the codes
// 11, 11 and 61 gives 2, 0, 0, 1. A day whose scans have none of the four codes still gets a row,
// of zeros; a day without scans gets none.
void TfTI5001::prepareSummary(TXDataset &q, const QString &fromDate, const QString &toDate,
                              const QString &agency, bool returns)
{
    // The counts join only the waybill, which decides the pickup kind; the
    // customer and the last scan are looked up for the listed scans alone.
    QString sql =
        u" SELECT A.JNGDAT, SUM(if(A.JNGNUM = '11',1,0)) AS GIPCNT, SUM(if(A.JNGNUM = '58',1,0)) AS SANCNT, "
        u"SUM(if(A.JNGNUM = '17',1,0)) AS HAACNT, SUM(if(A.JNGNUM = '61',1,0)) AS JANCNT "
        u"FROM L117_TER A LEFT OUTER JOIN L111 B ON(A.DUNCDE = B.DUNCDE) "
        u"WHERE A.JNGDAT between :FRMDAT and :TOODAT "_s;
    if (!agency.isEmpty()) {
        sql += u" AND A.SABUNN = :SABUNN  "_s;
        q.setParam(u"SABUNN"_s, agency);
    }
    // The condition on B makes the outer join drop scans without a waybill row, as their PIKCHK is
    // null and equals neither kind. The list in wf_Display_Detail has the same condition and
    // leaves out the same scans.
    sql += u" and B.PIKCHK = :PIKCHK  GROUP BY A.JNGDAT ORDER BY A.JNGDAT"_s;
    q.setSQL(sql);
    q.setParam(u"FRMDAT"_s, fromDate);
    q.setParam(u"TOODAT"_s, toDate);
    q.setParam(u"PIKCHK"_s, returns ? u"2"_s : u"1"_s);
}

void TfTI5001::wf_Find_CA()
{
    // The old list is closed and both grids are emptied before the dates are checked, so a refused
    // search leaves nothing that belongs to other conditions. Closing the pager first ends its
    // hold on the rows about to be cleared.
    pager->close();
    grd1->ClearAll();
    grd1->SelectFromSelf();
    bar->resetCounts();
    if (!fKDM->db->Connected())
        fKDM->db->Connect();
    FRMDAT_SA->setFocus(Qt::OtherFocusReason);
    grd->ClearAll();
    grd->SelectFromSelf();
    if (!datesGiven())
        return;
    // Runs after datesGiven, so both texts are dates here and the fallback of 0 is a formality.
    if (gf_DaysBetween(TOODAT_SA->valueText(), FRMDAT_SA->valueText()).value_or(0) > kMaxDays) {
        ShowMessageDlg(u"15일 이상은 조회할 수 없습니다."_s, dkInformation, {dlgOK}, this, windowTitle());
        FRMDAT_SA->setFocus(Qt::OtherFocusReason);
        return;
    }

    TXDataset q(fKDM->db);
    prepareSummary(q, FRMDAT_SA->valueText(), TOODAT_SA->valueText(), GIICDE_SA->text(),
                   baeradio_1->isChecked());
    if (!waybills::terminal::openSummary(q, this, FRMDAT_SA))
        return;
    const int colNo = grd->FindCi(u"COLCNT"_s), colDate = grd->FindCi(u"JNGDAT"_s);
    double sums[std::size(kCounts)] = {};
    // Added before the days so that it stays on top, and filled after the loop, once the sums are
    // known. The days start at text array row 1.
    grd->NewRowTextArray(); // row 0: the total
    int row = 1;
    for (q.First(); !q.Eof(); q.Next(), ++row) {
        grd->NewRowTextArray();
        grd->SetCellOfTextArray(row, colNo, row);
        grd->SetCellOfTextArray(q.FieldByName(u"JNGDAT"_s).AsString(), colDate, row);
        for (size_t i = 0; i < std::size(kCounts); ++i) {
            const double n = double(q.FieldByName(QString::fromUtf16(kCounts[i].field)).AsInteger());
            grd->SetCellOfTextArray(n, kFirstCountColumn + int(i), row);
            // Added up while the days are read, so the total needs no second query and equals the
            // sum of the rows shown.
            sums[i] += n;
        }
    }
    grd->SetCellOfTextArray(0, colNo, 0);
    grd->SetCellOfTextArray(u"합계"_s, colDate, 0);
    for (size_t i = 0; i < std::size(kCounts); ++i)
        grd->SetCellOfTextArray(sums[i], kFirstCountColumn + int(i), 0);
    grd->SelectFromSelf();
}

// row counts from 1, so the total is row 1 and the first day row 2. The date column is ignored.
void TfTI5001::grdClickCell(int row, int col)
{
    if (row < 1 || row > grd->RecordCount() || col == grd->FindCi(u"JNGDAT"_s))
        return;
    // A count of zero empties the list without a query. The number column goes through the same
    // test: the total carries number 0 and clears the list, while a day's number is above zero and
    // lists that day's scans of every code.
    if (grd->GetCellOfTextArray(col, row - 1).toDouble() == 0) {
        pager->close();
        grd1->ClearAll();
        grd1->SelectFromSelf();
        bar->resetCounts();
    } else {
        wf_Display_Detail(col, row);
    }
    // Enabled while the clicked count has rows beyond those listed.
    bar->SpeedButton2->setEnabled(pager->canFetchMore());
}

// Rebuilds the conditions of the clicked cell. The total covers the whole date range, a day only
// its own date. A count column adds its scan code, and the agency and pickup kind are added as in
// prepareSummary.
void TfTI5001::wf_Display_Detail(int col, int row)
{
    if (!fKDM->db->Connected())
        fKDM->db->Connect();
    QHash<QString, QVariant> params;
    QString where;
    if (row == 1) {
        where = u" A.JNGDAT between :FRMDAT and :TOODAT   "_s;
        params.insert(u"FRMDAT"_s, FRMDAT_SA->valueText());
        params.insert(u"TOODAT"_s, TOODAT_SA->valueText());
    } else {
        where = u" A.JNGDAT = :JNGDAT   "_s;
        params.insert(u"JNGDAT"_s, grd->GetCellOfTextArray(grd->FindCi(u"JNGDAT"_s), row - 1).toString());
    }
    // Turns the grid column into an index of kCounts: column 4 gives 2, code 17. The number column
    // gives -2, which is no count column, so the scan code stays unrestricted.
    const int count = col - kFirstCountColumn;
    const bool countColumn = count >= 0 && count < int(std::size(kCounts));
    if (countColumn) {
        where += u" AND A.JNGNUM = :JNGNUM  "_s;
        params.insert(u"JNGNUM"_s, QString::fromUtf16(kCounts[count].code));
    }
    if (!GIICDE_SA->text().isEmpty()) {
        where += u" AND A.SABUNN = :SABUNN  "_s;
        params.insert(u"SABUNN"_s, GIICDE_SA->text());
    }
    where += u" and B.PIKCHK = :PIKCHK "_s;
    params.insert(u"PIKCHK"_s, baeradio_1->isChecked() ? u"2"_s : u"1"_s);
    const QString list =
        u"SELECT 0 as COLCNT, A.DUNCDE, B.CUSCDE, C.CUSNME, B.MEMNME, IF(B.PIKCHK = '2', '반품', '일반') AS "
        u"PIKCHKDSC, "
        u"B.OWNZIP, B.OWNADD, D.JNGCDE AS LSTCAN, F.CDENME AS MIIGBNDSC, G.KORNME AS SCNSAB, K.KORNME SCNSA2 "
        u"FROM L117_TER A LEFT OUTER JOIN L111 B ON(A.DUNCDE = B.DUNCDE) "
        u"LEFT OUTER JOIN L003 C ON(B.CUSCDE = C.CUSCDE) "
        u"LEFT OUTER JOIN L117 D ON(B.DUNCDE = D.DUNCDE AND B.CODAMT = D.DUNSLN) "
        u"LEFT OUTER JOIN L222 E ON (B.ADDDAT= E.ADDDAT AND B.DUNCDE = E.DUNCDE) "
        u"LEFT OUTER JOIN J104 F ON(F.JOBCDE = 'C-007' and E.MIIGBN = F.CDEKEY) "
        u"LEFT OUTER JOIN L101 G ON(A.SABUNN = G.SABUNN) "
        u"LEFT OUTER JOIN G101 K ON(A.SABUNN = K.SABUNN AND A.SABUN1 = K.SABUN1) WHERE "_s +
        where +
        // Every column of the scan and the waybill's key: pages neither repeat nor skip rows.
        u"ORDER BY A.JNGDAT, A.DUNCDE, A.JNGNUM, A.SABUNN, A.SABUN1, B.ADDDAT"_s;
    // The list's total is the clicked count; the row numbers' column has no
    // count, so its list is counted.
    QString total;
    if (countColumn) {
        // A statement that simply returns the count already on screen, which spares counting the
        // scans again. It holds as long as the list's conditions select the same scans as the
        // summary.
        total = u"SELECT :CELLCNT"_s;
        params.insert(u"CELLCNT"_s, qint64(grd->GetCellOfTextArray(col, row - 1).toDouble()));
    }
    // An empty total leaves the counting to the bar, as for a click on the number column.
    bar->open(list, params, total);
}
