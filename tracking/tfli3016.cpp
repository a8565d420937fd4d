/*
 * Counts undelivered waybills per day and agency and, for the row double-clicked, lists the
 * waybills behind it. The two statements carry the same conditions but are written separately, and
 * L222 is B in the summary and C in the detail, so a change to one has to be made in the other
 * under its own alias. detailStatement() works from the current summary row: a day and an agency,
 * or the total row, known by its text. It also reads the search fields again, as they stand at
 * that moment.
 */
#include "tfli3016.h"

#include "completionopener.h"
#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/libmessage.h"
#include "framework/lists/masking.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "framework/sqljoins.h"
#include "framework/tkcnavigator.h"
#include "inquiryfields.h"
#include "inquirygrid.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLI3016>(u"TfLI3016"_s);

namespace {

// Outgoing waybills neither linked to nor replaced by another one.
const QString kUndelivered = u"A.PIKCHK  = '1' AND A.CHNCDE = '' AND A.NEWCDE = '' "_s;
// Written into the day column of the last row by wf_FindSummary() and compared there by
// detailStatement(), so both have to use this constant.
const QString kTotal = u"총계"_s;

} // namespace

TfLI3016::TfLI3016() : TSuperForm(u"LI3016"_s, u"미배송데이터조회"_s)
{
    CA = addNavigator(framework::InquiryButtons);
    CA->setDataSource(fKDM->db);

    SA = newSearchArea(this, CA, u"L111"_s, 3);
    const framework::areas::CodeField agency = addAgencyField(SA);
    DAESAB_SA = agency.code;
    DAESABDSC_SA = agency.name;
    Combodat = new QComboBox;
    Combodat->setObjectName(u"Combodat"_s);
    Combodat->addItems({u"생성일자"_s, u"집하일자"_s});
    Combodat->setCurrentIndex(1);
    const DateRange range = addDateRange(SA, u"기준일자"_s, Combodat);
    FRMDAT_SA = range.from;
    TOODAT_SA = range.to;
    const framework::areas::CodeField customer = addCustomerField(SA, u"거래처코드"_s);
    CUSCDE_SA = customer.code;
    CUSNME_SA = customer.name;
    RG = addChoice(SA, u"RG"_s, u"지사입고기준"_s, {u"전체"_s, u"입고"_s, u"미입고"_s});
    body()->addWidget(SA);

    PC = new QTabWidget(this);
    PC->setObjectName(u"PC"_s);
    {
        // The GIISAA column carries the agency code that detailStatement() reads back; GIPDAT
        // holds the chosen day, which is ADDDAT when the first combo item is selected.
        TkcGridColAttrs cols = tracking::listColumns({{u"COLCNT"_s, u"행번"_s, 40, false},
                                                      {u"GIPDAT"_s, u"일 자"_s, 90, true, alCenter},
                                                      {u"GIISAA"_s, u"대리점코드"_s, 80, false},
                                                      {u"GIINME"_s, u"대리점명"_s, 160}},
                                                     false);
        cols.add(tracking::countColumn(u"MIIQTY"_s, u"미배송수량"_s, 90));
        const tracking::GridArea g =
            tracking::addGridArea(PC, CA, u"DG"_s, u"L222"_s, u"grd"_s, gtInquiry, cols);
        DG = g.area;
        grd = g.grid;
    }
    PC->addTab(DG, u"대리점별 집계"_s);
    {
        const tracking::GridArea g =
            tracking::addGridArea(PC, CA, u"DDG"_s, u"L222"_s, u"grd2"_s, gtListBox,
                                  tracking::listColumns({{u"DUNCDE"_s, u"송장번호"_s, 100},
                                                         {u"CUSCDE"_s, u"거래처코드"_s, 80, false},
                                                         {u"CUSNME"_s, u"거래처명"_s, 120},
                                                         {u"LTSCAN"_s, u"최종스캔"_s, 90},
                                                         {u"LTSDAT"_s, u"스캔일자"_s, 70},
                                                         {u"LTSSAB"_s, u"스캔지점"_s, 90},
                                                         {u"WIPGBNDSC"_s, u"정산구분"_s, 60},
                                                         {u"GIPDAT"_s, u"집하일자"_s, 70},
                                                         {u"WIPDAT"_s, u"대리점입고일자"_s, 90},
                                                         {u"SABDAT"_s, u"배송출발일자"_s, 80},
                                                         {u"SABDAE"_s, u"배송출발대리점"_s, 100},
                                                         {u"CHLNME"_s, u"배송출발사원"_s, 80},
                                                         {u"MEMNME"_s, u"수취인"_s, 70},
                                                         {u"OWNZIP"_s, u"우편번호"_s, 60},
                                                         {u"OWNADD"_s, u"주  소"_s, 220},
                                                         {u"OWNTEL"_s, u"전화번호"_s, 100},
                                                         {u"MODTEL"_s, u"휴대폰"_s, 100}}));
        DDG = g.area;
        grd2 = g.grid;
        grd2->setWordWrap(true);
    }
    PC->addTab(DDG, u"상세내역"_s);
    body()->addWidget(PC, 1);

    connect(grd, &QAbstractItemView::doubleClicked, this, &TfLI3016::wf_FindDetail);
    connect(grd2, &QAbstractItemView::doubleClicked, this, &TfLI3016::GRD2DblClick);
    resize(900, 650);
}

void TfLI3016::wf_InitForm()
{
    // Both ends get the same day, so the first search covers today alone.
    const QString today = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
    FRMDAT_SA->setText(today);
    TOODAT_SA->setText(today);
    FRMDAT_SA->setFocus(Qt::OtherFocusReason);
    // An agency sees only its own counts.
    holdToOwnAgency({DAESAB_SA, DAESABDSC_SA});
    PC->setCurrentIndex(0);
}

void TfLI3016::wf_Find_CA()
{
    PC->setCurrentIndex(0);
    wf_FindSummary();
}

// Any index but 0 means pickup date, also the -1 of a combo without a choice.
bool TfLI3016::byPickupDate() const
{
    return Combodat->currentIndex() != 0;
}

// WIPDAT is NULL for a waybill without an L222 row, and NULL meets neither comparison: such a
// waybill shows only under the first choice. The alias has to be the one the calling statement
// gives L222.
QString TfLI3016::arrivalCondition(const QString &alias) const
{
    switch (RG->checkedId()) {
    case 1:
        return u"AND %1.WIPDAT <> '' "_s.arg(alias);
    case 2:
        return u"AND %1.WIPDAT = '' "_s.arg(alias);
    default:
        return {};
    }
}

void TfLI3016::info(const QString &text)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
}

InquiryStatement TfLI3016::summaryStatement() const
{
    // The chosen date column fills the SELECT, the period, the grouping and the order; the result
    // is named GIPDAT in either case, because the grid column is found by that name.
    const QString day = byPickupDate() ? u"A.GIPDAT"_s : u"A.ADDDAT"_s;
    InquiryStatement s;
    // Waybills without a progress row and those without its agency make one row of the day.
    s.sql = u"SELECT %1 AS GIPDAT, IFNULL(B.SABUNN, '') AS GIISAA, C.KORNME AS GIINME, COUNT(*) AS MIIQTY "
            u"FROM L111 A LEFT OUTER JOIN L222 B ON (B.ADDDAT = A.ADDDAT AND B.DUNCDE = A.DUNCDE) "
            u"LEFT OUTER JOIN L101 C ON (C.SABUNN = B.SABUNN) "
            u"WHERE %1 BETWEEN :FRMDAT AND :TOODAT AND "_s.arg(day) +
            kUndelivered;
    s.params = {{u"FRMDAT"_s, FRMDAT_SA->valueText()}, {u"TOODAT"_s, TOODAT_SA->valueText()}};
    // With an agency given, the comparison drops the NULLs of the outer join, so waybills without
    // a progress row are left out.
    if (!DAESAB_SA->text().isEmpty()) {
        s.sql += u"AND B.SABUNN = :DAESAB "_s;
        s.params.insert(u"DAESAB"_s, DAESAB_SA->text());
    }
    if (!CUSCDE_SA->text().isEmpty()) {
        s.sql += u"AND A.CUSCDE = :CUSCDE "_s;
        s.params.insert(u"CUSCDE"_s, CUSCDE_SA->text());
    }
    // Grouping by IFNULL puts NULL and '' together, as the detail's test for an empty agency does.
    // The 2 in ORDER BY is the second column, GIISAA.
    s.sql += arrivalCondition(u"B"_s) +
             u"AND A.BAEDAT = '' GROUP BY %1, IFNULL(B.SABUNN, ''), C.KORNME ORDER BY %1, 2"_s.arg(day);
    return s;
}

void TfLI3016::wf_FindSummary()
{
    grd->ClearAll();
    const InquiryStatement s = summaryStatement();
    TXDataset sa_qry(fKDM->db);
    if (!tracking::openStatement(sa_qry, s, this)) {
        return;
    }
    if (sa_qry.IsEmpty()) {
        info(u"조회된 결과가 없습니다..."_s);
        PC->setCurrentIndex(0);
        return;
    }
    // rows is also the index of the total row appended below: five rows take indexes 0 to 4 and
    // the total goes to 5.
    const int rows = grd->SelectFromDB2(&sa_qry);
    const int qty = grd->FindCi(u"MIIQTY"_s);
    double sum = 0;
    for (int r = 0; r < rows; ++r)
        sum += grd->GetCellOfTextArray(qty, r).toDouble();
    grd->NewRowTextArray();
    grd->SetCellOfTextArray(kTotal, grd->FindCi(u"GIPDAT"_s), rows);
    grd->SetCellOfTextArray(sum, qty, rows);
    grd->SelectFromSelf();
}

// Needs a current row in grd, which wf_FindDetail() checks first; without one the index would be
// -1.
InquiryStatement TfLI3016::detailStatement() const
{
    const int row = grd->CurrentDataRow() - 1;
    const QString day = byPickupDate() ? u"A.GIPDAT"_s : u"A.ADDDAT"_s;
    const QString rowDay = grd->GetCellOfTextArray(grd->FindCi(u"GIPDAT"_s), row).toString();
    InquiryStatement s;
    QString where;
    // The total row spans the whole period and takes no agency from the grid; the agency field
    // below still narrows it.
    if (rowDay == kTotal) {
        where = day + u" BETWEEN :FRMDAT AND :TOODAT "_s;
        s.params = {{u"FRMDAT"_s, FRMDAT_SA->valueText()}, {u"TOODAT"_s, TOODAT_SA->valueText()}};
    } else {
        where = day + u" = :DAY "_s;
        // By pickup date, a row of 20240105 with agency 1234 becomes A.GIPDAT = '20240105' AND
        // C.SABUNN = '1234', with the values bound as parameters.
        s.params = {{u"DAY"_s, rowDay}};
        const QString agency = grd->GetCellOfTextArray(grd->FindCi(u"GIISAA"_s), row).toString();
        if (agency.isEmpty()) {
            // Waybills without a progress row or without an agency.
            where += u"AND ((C.SABUNN IS NULL) OR (C.SABUNN = '')) "_s;
        } else {
            where += u"AND C.SABUNN = :GIISAA "_s;
            s.params.insert(u"GIISAA"_s, agency);
        }
    }
    where += u"AND A.BAEDAT = '' AND "_s + kUndelivered;
    // Repeats the customer, arrival and agency limits of the summary; without them a row's list
    // would hold waybills its count left out.
    const QString customer = CUSCDE_SA->text().trimmed();
    if (!customer.isEmpty()) {
        where += u"AND A.CUSCDE = :CUSCDE "_s;
        s.params.insert(u"CUSCDE"_s, customer);
    }
    where += arrivalCondition(u"C"_s);
    const QString agency = DAESAB_SA->text().trimmed();
    if (!agency.isEmpty()) {
        where += u"AND C.SABUNN = :DAESAB "_s;
        s.params.insert(u"DAESAB"_s, agency);
    }
    // E takes the L117 row whose DUNSLN equals A.CODAMT. K is found from E, and L from K.YCAPCD,
    // so these joins have to keep their order; LTSSAB is thus a J104 text for the scan's staff
    // entry, and SABDAE the L101 name for C.SACDAE.
    s.sql = u"SELECT 0 AS COLCNT, A.DUNCDE, D.CUSCDE, D.CUSNME, E.JNGCDE AS LTSCAN, E.JNGDAT AS LTSDAT, "
            u"L.CDENME AS LTSSAB, B.CDENME AS WIPGBNDSC, A.GIPDAT, C.WIPDAT, C.SABDAT, G.KORNME AS SABDAE, "
            u"F.KORNME AS CHLNME, A.MEMNME, A.OWNZIP, A.OWNADD, A.OWNTEL, A.MODTEL "
            u"FROM L111 A LEFT OUTER JOIN J104 B ON (B.JOBCDE = 'C-010' AND B.CDEKEY = A.WIPGBN) "
            u"LEFT OUTER JOIN L222 C ON (C.ADDDAT = A.ADDDAT AND C.DUNCDE = A.DUNCDE) "
            u"LEFT OUTER JOIN L003 D ON (D.CUSCDE = A.CUSCDE) "
            u"LEFT OUTER JOIN L117 E ON (E.DUNCDE = A.DUNCDE AND E.DUNSLN = A.CODAMT) "_s +
            framework::sqljoins::staff(u"F"_s, u"C.SACDAE"_s, u"C.SACSAB"_s) +
            u"LEFT OUTER JOIN L101 G ON (G.SABUNN = C.SACDAE) "_s +
            framework::sqljoins::staff(u"K"_s, u"E.SABUNN"_s, u"E.POSTSA"_s) +
            u"LEFT OUTER JOIN J104 L ON (L.JOBCDE = 'Y-001' AND L.CDEKEY = K.YCAPCD) WHERE "_s + where +
            u"ORDER BY "_s + day + u", A.DUNCDE"_s;
    return s;
}

void TfLI3016::wf_FindDetail()
{
    if (grd->RecordCount() <= 0 || grd->CurrentDataRow() < 1)
        return;
    // The tab changes before the query, so an empty result shows as an empty list with no message.
    PC->setCurrentIndex(1);
    grd2->ClearAll();
    const InquiryStatement s = detailStatement();
    TXDataset qry(fKDM->db);
    if (!tracking::openStatement(qry, s, this)) {
        return;
    }
    if (qry.IsEmpty())
        return;
    const int rows = grd2->SelectFromDB2(&qry);
    // The number beside each column goes to wf_MaskTail(): 1 for the name, 4 for the two telephone
    // numbers. The columns are looked up once, ahead of the row loop.
    const QList<QPair<int, int>> masked = {
        {grd2->FindCi(u"MEMNME"_s), 1}, {grd2->FindCi(u"OWNTEL"_s), 4}, {grd2->FindCi(u"MODTEL"_s), 4}};
    for (int r = 0; r < rows; ++r) {
        for (const auto &[col, n] : masked)
            grd2->SetCellOfTextArray(wf_MaskTail(grd2->GetCellOfTextArray(col, r).toString(), n), col, r);
    }
    grd2->SelectFromSelf();
}

void TfLI3016::GRD2DblClick()
{
    // An empty number opens neither screen.
    const QString duncde = tracking::currentText(grd2, u"DUNCDE"_s);
    if (duncde.isEmpty())
        return;
    if (gDPTCDE == u"601"_s)
        tracking::openCompletion(duncde, this);
    else
        tracking::openTrackingOfCurrent(grd2, this);
}
