/*
 * Shows the residual scans of one point over a range of working days as a count per reason, with
 * the waybills of the chosen reason beside it. wf_Find_CA runs the statement of prepareSearch
 * once, counts the rows into the summary grid and keeps them in m_records. wf_Display_Detail then
 * filters those kept rows whenever the summary's cursor moves, without going back to the database.
 * The active tab selects the reason codes searched and decides whether a total row remains. The
 * row number column tells the total (0) from a reason (1 and up), so the code relies on the
 * numbers it writes there.
 */
#include "tfti5000.h"

#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"
#include "platform/check.h"
#include "platform/txdataset.h"
#include "pointcode.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"
#include "terminalcolumns.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDate>
#include <QHBoxLayout>
#include <QToolButton>

#include <iterator>

using namespace Qt::StringLiterals;
using namespace framework::layout;

// Registers the class by name while the program loads, before any code asks for the screen.
static const bool registered = framework::formclasses::add<TfTI5000>(u"TfTI5000"_s);

namespace {

// The condition is joined to the end of the WHERE clause, so it has to start with AND and a space.
// An empty total label makes wf_Find_CA remove the total row.
struct Tab
{
    const char16_t *caption;
    const char16_t *condition;
    const char16_t *totalLabel;
};

// The position is the tab's number: the constructor gives button i the entry i, and tabCondition
// and totalRowLabel look it up again. An entry inserted in the middle shifts the numbers behind
// it, also for callers of setActiveTab.
const Tab kTabs[] = {
    {u"하차전파손", u" AND A.MIINUM = '21' ", u"오분류내역"},
    {u"코드오류", u" AND A.MIINUM = '12' ", u"사고내역"},
    {u"차량고장", u" AND A.MIINUM = '33' ", u"차량내역"},
    {u"용적부족", u" AND A.MIINUM = '32' ", u""},
    {u"분  실", u" AND A.MIINUM = '24' ", u""},
    {u"오도착", u" AND A.MIINUM = '11' ", u""},
    {u"분류오류", u" AND A.MIINUM = '13' ", u""},
    {u"기  타", u" AND A.MIINUM in ('14', '25', '34')  ", u""},
};
constexpr int kTabCount = int(std::size(kTabs));

} // namespace

TfTI5000::TfTI5000() : TSuperForm(u"TI5000"_s, u"터미널 잔류 현황 조회"_s)
{
    CA = addNavigator(framework::InquiryButtons);
    SA = waybills::terminal::newDateSearch(this, CA, FRMDAT_SA, TOODAT_SA);
    const auto point = SA->addCodeEdit(waybills::pointCodeAttr(u"기 준 점 소"_s, 20),
                                       {.FieldName = u"CDENME"_s, .Length = 10}, {.chars = 10});
    JUMSOO_SA = point.code;
    JUMNME_SA = point.name;
    JUMNME_SA->setObjectName(u"JUMNME_SA"_s);
    waybills::terminal::placeDateSearch(body(), SA, FRMDAT_SA, TOODAT_SA);

    MR = new QWidget(this);
    MR->setObjectName(u"MR"_s);
    Pc1 = new QButtonGroup(MR);
    Pc1->setExclusive(true);
    for (int i = 0; i < kTabCount; ++i) {
        auto *b = new QToolButton(MR);
        b->setObjectName(u"bit%1_up"_s.arg(i + 1));
        b->setText(QString::fromUtf16(kTabs[i].caption));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setFixedSize(80, 30);
        Pc1->addButton(b, i);
        tabs.append(b);
    }
    QList<Item> tabRow(tabs.cbegin(), tabs.cend());
    tabRow << Stretch{};
    Group(MR, Row(tabRow).margins(4, 2, 4, 2).spacing(2));
    // The window opens on the last tab, which gathers three codes and can therefore show several
    // reasons.
    tabs.last()->setChecked(true);
    body()->addWidget(MR);

    QWidget *kcPanel2 = waybills::terminal::newGridPanel(this);

    TkcGridColAttrs cols;
    cols.add(waybills::terminal::writtenRowNumberColumn());
    cols.add(shell::listColumn(u"MIINUM"_s, u"칼럼코드"_s, 100, false));
    cols.add(shell::listColumn(u"BRNNME"_s, u"칼럼명"_s, 100));
    cols.add(waybills::terminal::countColumn(u"BRMCNT"_s, u" 수  량"_s, 90));
    waybills::terminal::addSummaryGrid(DG, grd, kcPanel2, CA, cols);
    DG->setFixedWidth(40 + 100 + 90 + 40);

    TkcGridColAttrs detail;
    detail.add(waybills::terminal::writtenRowNumberColumn());
    detail.add(shell::listColumn(u"DUNCDE"_s, u"운송장번호"_s, 100));
    detail.add(shell::listColumn(u"GIPNME"_s, u"집하점소"_s, 80));
    detail.add(shell::listColumn(u"GIPDAT"_s, u"집하일자"_s, 70));
    detail.add(shell::listColumn(u"BAENME"_s, u"배송점소"_s, 85));
    detail.add(shell::listColumn(u"WIPNME"_s, u"운임"_s, 80));
    waybills::terminal::addDetailGrid(DDG, grd1, kcPanel2, CA, detail);
    Group(kcPanel2, Row{DG, stretch(1, DDG)}.margins(0));
    body()->addWidget(kcPanel2, 1);

    // Moving the summary's cursor by hand rebuilds the detail; a search sets
    // the cursor itself.
    connect(grd, &TktGrid::OnRowChanged, this, [this](QObject *, int, int newRow) {
        // Without the focus test, the cursor moves made while wf_Find_CA fills the grid could
        // rebuild the detail from a half-built summary.
        if (newRow != 0 && grd->hasFocus())
            wf_Display_Detail();
    });
    connect(grd1, &QAbstractItemView::doubleClicked, this, [this] {
        // Current rows count from 1 and 0 means none, while the text array counts from 0, hence
        // the subtraction below.
        if (grd1->RecordCount() <= 0 || grd1->CurrentDataRow() < 1 || !framework::mainForm())
            return;
        const QString duncde =
            grd1->GetCellOfTextArray(grd1->FindCi(u"DUNCDE"_s), grd1->CurrentDataRow() - 1).toString();
        if (!duncde.isEmpty())
            framework::mainForm()->openTracking(duncde, this);
    });
    resize(917, 620);
}

// Adding 0 days serves as a test that the text is a date. For 20240105 to 20240107 the window is
// 202401050701 to 202401080700, so a scan at 07:00 on the 5th still belongs to the working day
// before.
std::optional<TfTI5000::Window> TfTI5000::workingDayWindow(const QString &fromDate, const QString &toDate)
{
    // A working day runs from 07:01 of its date to 07:00 of the next.
    if (!gf_AddDaysChecked(fromDate, 0))
        return std::nullopt;
    // The next day is calculated as a date, not as a number, so 20240131 is followed by 20240201.
    const std::optional<QString> after = gf_AddDaysChecked(toDate, 1);
    if (!after)
        return std::nullopt;
    return Window{fromDate + u"0701"_s, *after + u"0700"_s};
}

QString TfTI5000::tabCondition(int tab)
{
    PARVEX_CHECK(tab >= 0 && tab < kTabCount, return {});
    return QString::fromUtf16(kTabs[tab].condition);
}

QString TfTI5000::totalRowLabel(int tab)
{
    PARVEX_CHECK(tab >= 0 && tab < kTabCount, return {});
    return QString::fromUtf16(kTabs[tab].totalLabel);
}

// Static and without access to the fields, so the statement depends on its arguments alone. It
// fails before q is given a statement, and the only cause is a text that is not a date, which
// wf_Find_CA relies on when it picks the field to complain about.
bool TfTI5000::prepareSearch(TXDataset &q, const QString &fromDate, const QString &toDate,
                             const QString &point, int tab)
{
    const std::optional<Window> window = workingDayWindow(fromDate, toDate);
    if (!window)
        return false;
    // The scan dates bound the window's time stamps, so the index of the scan
    // code and date narrows the rows before the time stamps are compared.
    q.setSQL(
        u" SELECT DISTINCT A.DUNCDE, A.MIINUM, B.GIPSAB, C.KORNME AS GIPNME, B.GIPDAT, A.JNGTIM, "
        u"IF(B.BUNRUU <> 'C',  E.KORNME ,'우체국') AS BAENME, IF(B.WIPGBN = '2','착불','신용')  AS WIPNME , "
        u"F.CDENME AS BRNNME FROM L117 A "
        u"LEFT OUTER JOIN L111 B ON(A.DUNCDE = B.DUNCDE) "
        u"LEFT OUTER JOIN L101 C ON(B.GIPSAB = C.SABUNN) "
        u"LEFT OUTER JOIN L222 D ON(B.ADDDAT = D.ADDDAT AND B.DUNCDE = D.DUNCDE) "
        u"LEFT OUTER JOIN L101 E ON(D.SABUNN = E.SABUNN) "
        u"LEFT OUTER JOIN J104 F ON('T-001' = F.JOBCDE AND F.CDEKEY = A.MIINUM) "
        u"WHERE A.JNGNUM = '61' AND A.JNGDAT BETWEEN :FRMDAT AND :NXTDAT "
        u"AND Concat(A.JNGDAT, A.JNGTIM) between :FRMTIM and :TOOTIM AND A.POSTSA = :POSTSA\n"_s +
        tabCondition(tab) +
        // Reasons numbered by code, scans by number: the same search shows the same list.
        u" ORDER BY A.MIINUM, A.DUNCDE, A.JNGTIM, GIPNME, BAENME"_s);
    q.setParam(u"FRMDAT"_s, fromDate);
    // The first eight characters of the window's end are the day after the to-date. The date range
    // must reach that day, or the scans between midnight and 07:00 would be lost before the time
    // stamps are compared.
    q.setParam(u"NXTDAT"_s, window->to.left(8));
    q.setParam(u"FRMTIM"_s, window->from);
    q.setParam(u"TOOTIM"_s, window->to);
    q.setParam(u"POSTSA"_s, point);
    return true;
}

int TfTI5000::activeTab() const
{
    // checkedId is -1 when no button is checked; this takes it as the first tab, so the result can
    // index kTabs.
    return qMax(0, Pc1->checkedId());
}

void TfTI5000::setActiveTab(int tab)
{
    if (QAbstractButton *b = Pc1->button(tab))
        b->setChecked(true);
}

// Fills the point from the user's own staff row. When the query fails or finds nobody, the method
// returns early and the field stays empty and open for typing.
void TfTI5000::wf_InitForm()
{
    FRMDAT_SA->setFocus(Qt::OtherFocusReason);
    // The user's own point, which agency users keep.
    TXDataset q(fKDM->db);
    q.setSQL(
        u" SELECT A.GIIGBN,  B.CDENME, B.REMAR5, A.DPTCDE FROM L101 A "
        u"LEFT OUTER JOIN J104 B ON('C-025' = B.JOBCDE AND A.GIIGBN= B.CDEKEY)  WHERE A.SABUNN = :SABUNN"_s);
    q.setParam(u"SABUNN"_s, gSABUNN);
    if (!q.Open() || q.IsEmpty())
        return;
    JUMSOO_SA->setText(q.FieldByName(u"REMAR5"_s).AsString());
    JUMNME_SA->setText(q.FieldByName(u"CDENME"_s).AsString());
    JUMSOO_SA->setEnabled(gDPTCDE != u"601"_s);
}

// SelectFromSelf after ClearAll makes the grid show its emptied text array. The kept records go
// too, so that a detail cannot be built from an earlier search.
void TfTI5000::clearGrids()
{
    grd->ClearAll();
    grd->SelectFromSelf();
    grd1->ClearAll();
    grd1->SelectFromSelf();
    m_records.clear();
}

// Searches the text array row by row, which suits the few reasons of a tab. The result is a text
// array row counted from 0, not a cursor row.
int TfTI5000::wf_find_MIINUM(const QString &code) const
{
    // The total row (number 0) is no reason's row.
    const int col = grd->FindCi(u"MIINUM"_s), number = grd->FindCi(u"COLCNT"_s);
    for (int r = 0; r < grd->TextArrayRows(); ++r)
        if (grd->GetCellOfTextArray(number, r).toInt() != 0 &&
            grd->GetCellOfTextArray(col, r).toString() == code)
            return r;
    return -1;
}

void TfTI5000::wf_Find_CA()
{
    // Comes before the checks, so a refused or failed search leaves empty grids and not the rows
    // of other conditions.
    clearGrids();
    const int tab = activeTab();
    TXDataset q(fKDM->db);
    if (!prepareSearch(q, FRMDAT_SA->valueText(), TOODAT_SA->valueText(), JUMSOO_SA->text(), tab)) {
        // An empty date is asked for, not taken for a day.
        TkcCalEdit *wrong = gf_AddDaysChecked(FRMDAT_SA->valueText(), 0) ? TOODAT_SA : FRMDAT_SA;
        ShowMessageDlg(u"조회일자를 입력하여 주세요"_s, dkInformation, {dlgOK}, this, windowTitle());
        wrong->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!fKDM->db->Connected())
        fKDM->db->Connect();
    if (!waybills::terminal::openSummary(q, this, FRMDAT_SA))
        return;

    // Row 0 is the total; each reason gets the next row the first time it
    // comes, counted here rather than by the database.
    const int colNo = grd->FindCi(u"COLCNT"_s), colCode = grd->FindCi(u"MIINUM"_s),
              colName = grd->FindCi(u"BRNNME"_s), colCount = grd->FindCi(u"BRMCNT"_s);
    const auto field = [&q](const char *name) { return q.FieldByName(QString::fromLatin1(name)).AsString(); };
    grd->ClearAll();
    grd->NewRowTextArray();
    grd->SetCellOfTextArray(0, colNo, 0);
    // Runs parallel to the grid's rows: entry r belongs to row r, and entry 0 is held for the
    // total. The two must grow together. Scans with the reasons 14, 14 and 25 give the rows 0, 1
    // and 2 and end as 3, 2, 1.
    QList<int> counts{0};
    int total = 0;
    m_records.reserve(q.RecordCount());
    for (q.First(); !q.Eof(); q.Next()) {
        const QString code = field("MIINUM");
        int row = wf_find_MIINUM(code);
        if (row < 0) {
            grd->NewRowTextArray();
            row = grd->TextArrayRows() - 1;
            // The number is written once and survives the deletions below. When the total row of
            // the last tab goes, the first reason moves up to position 0 but keeps the number 1,
            // so the detail does not take it for the total.
            grd->SetCellOfTextArray(row, colNo, row);
            grd->SetCellOfTextArray(code, colCode, row);
            grd->SetCellOfTextArray(field("BRNNME"), colName, row);
            counts.append(0);
        }
        ++counts[row];
        ++total;
        // The values follow the order of the fields in Trecll. They are all texts, so a swapped
        // pair would compile and show up in the wrong column.
        m_records.append(
            {field("DUNCDE"), code, field("GIPNME"), field("GIPDAT"), field("BAENME"), field("WIPNME")});
    }
    counts[0] = total;
    grd->SetCellOfTextArray(totalRowLabel(tab), colName, 0);
    for (int r = 0; r < counts.size(); ++r)
        grd->SetCellOfTextArray(double(counts[r]), colCount, r);
    // Rows without a name go: the total row of a tab without its label, and
    // reasons without a name (their scans stay in the total).
    for (int r = grd->TextArrayRows() - 1; r >= 0; --r) {
        // The loop runs from the bottom up, so that deleting a row does not shift those still to
        // be tested. It must come after the counts are written, because counts is indexed by the
        // rows as they were before any deletion.
        if (!grd->GetCellOfTextArray(colName, r).toString().isEmpty())
            continue;
        // The last remaining row is removed by clearing the grid instead of deleting the row.
        if (grd->TextArrayRows() > 1)
            grd->DeleteRowTextArray(r);
        else
            grd->ClearAll();
    }
    if (grd->SelectFromSelf() > 0)
        grd->goCell(colName, 1);
    // Called directly, because the cursor set by goCell triggers the detail only while the summary
    // has the focus.
    wf_Display_Detail();
}

void TfTI5000::wf_Display_Detail()
{
    grd1->ClearAll();
    const int current = grd->CurrentDataRow() - 1;
    if (grd->RecordCount() <= 0 || current < 0) {
        grd1->SelectFromSelf();
        return;
    }
    // Number 0 is the total row, whose code cell was left empty; it lists the whole search,
    // including scans whose reason has no name and so no row of its own.
    const bool all = grd->GetCellOfTextArray(grd->FindCi(u"COLCNT"_s), current).toInt() == 0;
    const QString code = grd->GetCellOfTextArray(grd->FindCi(u"MIINUM"_s), current).toString();
    const int colNo = grd1->FindCi(u"COLCNT"_s), colDuncde = grd1->FindCi(u"DUNCDE"_s),
              colDate = grd1->FindCi(u"GIPDAT"_s), colPickup = grd1->FindCi(u"GIPNME"_s),
              colDelivery = grd1->FindCi(u"BAENME"_s), colFare = grd1->FindCi(u"WIPNME"_s);
    int row = 0;
    for (const Trecll &r : std::as_const(m_records)) {
        if (!all && r.MIINUM != code)
            continue;
        grd1->NewRowTextArray();
        // Numbered from 1 within the chosen reason, while the text array row starts at 0.
        grd1->SetCellOfTextArray(row + 1, colNo, row);
        grd1->SetCellOfTextArray(r.DUNCDE, colDuncde, row);
        grd1->SetCellOfTextArray(r.GIPDAT, colDate, row);
        grd1->SetCellOfTextArray(r.GIPNME, colPickup, row);
        grd1->SetCellOfTextArray(r.BAENME, colDelivery, row);
        grd1->SetCellOfTextArray(r.WIPNME, colFare, row);
        ++row;
    }
    grd1->SelectFromSelf();
}
