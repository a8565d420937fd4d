/*
 * Counts waybills that lack a pickup scan per day, and lists those of one day on a second tab. A
 * search goes through wf_FindSummary, which runs summaryStatement and writes the days below a
 * total row; a double click on a day goes through wf_FindDetail, which runs detailStatement for
 * it, turns codes into names and masks personal data. returns() switches both statements between
 * outgoing parcels and returns. The two statements have to keep the same conditions, or a day's
 * list will not match its count.
 */
#include "tfti5145.h"

#include "framework/areas/requiredfield.h"
#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/lists/masking.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"
#include "inquiryfields.h"
#include "inquirygrid.h"
#include "platform/sqlquote.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"
#include "trackingtext.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDate>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Runs during static initialisation, so the class is registered under this name without a call
// from elsewhere in the file.
static const bool registered = framework::formclasses::add<TfTI5145>(u"TfTI5145"_s);

namespace {

// The latest scan that keeps a return in the list: not the label, dispatch,
// hand-over or delivery scan.
const QString kReturnLatest =
    u"AND (G.JNGNUM <> '10' AND G.JNGNUM <> '18' AND G.JNGNUM <> '12' AND G.JNGNUM <> '21') "_s;
// The customer's sales agency is the agency; for 'PA00001' the waybill's pickup agency is.
const QString kAgencyOf = u"AND ((%1.BIZSAB = :SABUNN) OR (B.CUSCDE = 'PA00001' AND B.GIPSAB = :SABUNN)) "_s;

} // namespace

TfTI5145::TfTI5145() : TSuperForm(u"TI5145"_s, u"일별 집하스캔 누락 조회"_s), m_v101(fKDM->db)
{
    CA = addNavigator(framework::InquiryButtons);
    CA->setDataSource(fKDM->db);

    SA = newSearchArea(this, CA, u"L111"_s, 3);
    const DateRange range = addDateRange(SA, u"집하일자"_s);
    FRMDAT_SA = range.from;
    TOODAT_SA = range.to;
    // Offers customers without an end date that belong to gSABUNN, and 'PA00001' whatever its end
    // date is not set to exclude it. gSABUNN is put into the text when the form is built, so a
    // later entry in SABUNN_SA does not change this list.
    const framework::areas::CodeField customer = addCodeField(
        SA, u"CUSCDE"_s, u"거래처"_s,
        sqlFormat(u"Select CUSCDE[거래처코드], CUSNME[거래처명] from L003 where ((ENDDAT = '' OR ENDDAT "
                  u"IS NULL) AND ((BIZSAB = %s) or (CUSCDE = 'PA00001')))"_s,
                  {gSABUNN}),
        u"L003"_s, u"CUSNME"_s);
    CUSCDE_SA = customer.code;
    CUSNME_SA = customer.name;
    const framework::areas::CodeField agency = addCodeField(
        SA, u"SABUNN"_s, u"대리점"_s,
        u"SELECT SABUNN[사원코드],KORNME[사 원 명]FROM L101 WHERE (DPTCDE in('401','201','601'))"_s,
        u"L101"_s, u"KORNME"_s, 16);
    SABUNN_SA = agency.code;
    SABUNNDSC_SA = agency.name;
    // returns() tests for id 1, so the order of these two choices carries meaning.
    BAEGIP_SA = addChoice(SA, u"BAEGIP_SA"_s, u"조회기준"_s, {u"집하스캔누락"_s, u"반품집하스캔누락"_s});
    Label1 = new QLabel(u"\"반품집하스캔누락\" 조건시에는 거래처 조건은 사용하지 않습니다."_s, SA);
    Label1->setObjectName(u"Label1"_s);
    Label1->hide();
    SA->addWidget(Label1, QString(), 2);
    body()->addWidget(SA);
    connect(BAEGIP_SA, &QButtonGroup::idClicked, this, &TfTI5145::BAEGIP_SAClick);

    PC = new QTabWidget(this);
    PC->setObjectName(u"PC"_s);
    {
        // The day is held twice: the hidden ADDDAT keeps the bare date, such as 20240305, for
        // wf_FindDetail to query with, and ADDDAT1 shows the same date with KSYOIL in brackets.
        TkcGridColAttrs cols = tracking::listColumns({{u"COLCNT"_s, u"행번"_s, 40, true, alCenter},
                                                      {u"CUSCDE"_s, u"거래처"_s, 80, false},
                                                      {u"ADDDAT"_s, u"집하일자"_s, 80, false},
                                                      {u"ADDDAT1"_s, u"집하일자"_s, 120, true, alCenter}},
                                                     false);
        cols.add(tracking::countColumn(u"ITMCNT"_s, u"집하스캔누락"_s, 90));
        const tracking::GridArea g =
            tracking::addGridArea(PC, CA, u"DG"_s, u"L111"_s, u"grd"_s, gtInquiry, cols);
        DG = g.area;
        grd = g.grid;
    }
    // The summary has to be added first: wf_FindSummary selects tab 0 and wf_FindDetail tab 1 by
    // number.
    PC->addTab(DG, u" 일자별 집계 "_s);
    {
        const tracking::GridArea g = tracking::addGridArea(
            PC, CA, u"DDG"_s, u"L999"_s, u"grd2"_s, gtListBox,
            tracking::waybillDetailColumns({{u"CUSNME"_s},    {u"DUNCDE"_s}, {u"DUNGBN"_s}, {u"ADDDAT"_s},
                                            {u"JNGCDE"_s},    {u"SCNJIS"_s}, {u"WIPGBN"_s}, {u"ORDCDE"_s},
                                            {u"MEMNME"_s},    {u"OWNTEL"_s}, {u"MODTEL"_s}, {u"OWNADD"_s},
                                            {u"SNDNME"_s},    {u"SNDTEL"_s}, {u"SNDMOD"_s}, {u"SNDADD"_s},
                                            {u"CUSDAE"_s},    {u"GIPDAT"_s}, {u"GIPJIS"_s}, {u"GIPSAW"_s},
                                            {u"BAEJIS"_s},    {u"DATETM"_s}, {u"REVMAN"_s}, {u"MIIGBNDSC"_s},
                                            {u"MIGGBNDSC"_s}, {u"CHNCDE"_s}, {u"SOOYOO"_s}}));
        DDG = g.area;
        grd2 = g.grid;
    }
    PC->addTab(DDG, u" 상세내역 "_s);
    body()->addWidget(PC, 1);

    connect(grd, &QAbstractItemView::doubleClicked, this, &TfTI5145::grdDblClick);
    // The detail opens tracking like the other waybill lists.
    connect(grd2, &QAbstractItemView::doubleClicked, this, &TfTI5145::grd2DblClick);
    resize(900, 650);
}

void TfTI5145::wf_InitForm()
{
    // Clearing comes first, because after the lines below it would empty the dates again.
    SA->clearData();
    // An agency searches only for itself.
    holdToOwnAgency({SABUNN_SA, SABUNNDSC_SA});
    const QString today = QDate::currentDate().toString(u"yyyyMMdd"_s);
    FRMDAT_SA->setText(today);
    TOODAT_SA->setText(today);
    FRMDAT_SA->setFocus(Qt::OtherFocusReason);
}

void TfTI5145::wf_Find_CA()
{
    wf_FindSummary();
}

bool TfTI5145::returns() const
{
    // checkedId is -1 when nothing is checked, so that case counts as the outgoing search.
    return BAEGIP_SA->checkedId() == 1;
}

void TfTI5145::info(const QString &text)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
}

void TfTI5145::BAEGIP_SAClick()
{
    // Disabling leaves the text in the field. Both statements skip the customer condition for
    // returns, so a code left there does not narrow them.
    CUSCDE_SA->setEnabled(!returns());
    Label1->setVisible(returns());
}

InquiryStatement TfTI5145::summaryStatement() const
{
    InquiryStatement s;
    s.params = {{u"FRMDAT"_s, FRMDAT_SA->valueText()},
                {u"TOODAT"_s, gf_RPadHigh(TOODAT_SA->valueText(), 8)},
                {u"SABUNN"_s, SABUNN_SA->text()}};
    // The missing scan is found by an outer join: D looks for a scan '11' or '25', and D.DUNCDE IS
    // NULL keeps the waybills where none was found. The scan codes have to stay in the ON clause;
    // in the WHERE they would reject exactly the rows with NULL that are wanted. G is the scan
    // whose DUNSLN equals CODAMT, and the comparisons in kReturnLatest are not true for NULL, so a
    // return without such a row is not counted.
    if (returns()) {
        s.sql =
            u"SELECT A.YEADAT AS GIPDAT, CONCAT(A.YEADAT, '(', C.KSYOIL, ')') AS GIPDAT1, COUNT(*) AS ITMCNT "
            u"FROM L222 A LEFT OUTER JOIN L111 B ON (B.ADDDAT = A.ADDDAT AND B.DUNCDE = A.DUNCDE) "
            u"LEFT OUTER JOIN J107 C ON (C.CALDAT = A.YEADAT) "
            u"LEFT OUTER JOIN L117 D ON (D.DUNCDE = A.DUNCDE AND D.JNGNUM IN ('11', '25')) "
            u"LEFT OUTER JOIN L117 G ON (G.DUNCDE = B.DUNCDE AND G.DUNSLN = B.CODAMT "
            u"AND G.JNGNUM NOT IN ('11', '25')) "
            u"WHERE A.YEADAT BETWEEN :FRMDAT AND :TOODAT AND B.PIKCHK <> '1' AND B.CODAMT <> 0 "
            u"AND D.DUNCDE IS NULL "_s +
            kReturnLatest + u"AND A.YEADAE = :SABUNN GROUP BY A.YEADAT, C.KSYOIL ORDER BY A.YEADAT"_s;
        return s;
    }
    // Outgoing parcels are those with PIKCHK '1', dated by GIPDAT, and only '11' counts as the
    // pickup scan: a parcel with just a '25' is still reported.
    s.sql = u"SELECT A.GIPDAT, CONCAT(A.GIPDAT, '(', C.KSYOIL, ')') AS GIPDAT1, COUNT(*) AS ITMCNT "
            u"FROM L222 A LEFT OUTER JOIN L111 B ON (B.ADDDAT = A.ADDDAT AND B.DUNCDE = A.DUNCDE) "
            u"LEFT OUTER JOIN L003 B1 ON (B1.CUSCDE = B.CUSCDE) "
            u"LEFT OUTER JOIN J107 C ON (C.CALDAT = A.GIPDAT) "
            u"LEFT OUTER JOIN L117 D ON (D.DUNCDE = A.DUNCDE AND D.JNGNUM = '11') "
            u"WHERE A.GIPDAT BETWEEN :FRMDAT AND :TOODAT AND B.PIKCHK = '1' AND B.CODAMT <> 0 "
            u"AND D.DUNCDE IS NULL "_s;
    // The parameter is added together with the condition that names it, so the statement and its
    // parameters stay in step.
    if (!CUSCDE_SA->text().isEmpty()) {
        s.sql += u"AND B.CUSCDE = :CUSCDE "_s;
        s.params.insert(u"CUSCDE"_s, CUSCDE_SA->text());
    }
    // The alias of L003 is filled in because it is B1 here and K in the detail. A waybill whose
    // customer has no L003 row has a NULL BIZSAB and can match only through the 'PA00001' part.
    s.sql += kAgencyOf.arg(u"B1"_s) + u"GROUP BY A.GIPDAT, C.KSYOIL ORDER BY A.GIPDAT"_s;
    return s;
}

void TfTI5145::wf_FindSummary()
{
    PC->setCurrentIndex(0);
    if (!requireFilled(SABUNN_SA, u"대리점을 입력하여 주세요.."_s, this))
        return;
    const InquiryStatement s = summaryStatement();
    // Emptied before the query is opened, so a failed or empty search does not leave the days of
    // the previous one on screen.
    grd->ClearAll();
    TXDataset SA_QRY(fKDM->db);
    if (!tracking::openStatement(SA_QRY, s, this))
        return;
    if (SA_QRY.IsEmpty()) {
        info(u"조회된 결과가 없습니다..."_s);
        FRMDAT_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int colcnt = grd->FindCi(u"COLCNT"_s), cuscde = grd->FindCi(u"CUSCDE"_s),
              day = grd->FindCi(u"ADDDAT"_s), label = grd->FindCi(u"ADDDAT1"_s),
              count = grd->FindCi(u"ITMCNT"_s);
    // Row 1 holds the total.
    grd->NewRowTextArray();
    double sum = 0;
    // n is both the number shown and the index in the text array, where index 0 is the total. Two
    // days with 3 and 5 waybills fill the indexes 1 and 2, and index 0 gets 8 after the loop.
    int n = 0;
    for (SA_QRY.First(); !SA_QRY.Eof(); SA_QRY.Next()) {
        ++n;
        grd->NewRowTextArray();
        grd->SetCellOfTextArray(n, colcnt, n);
        grd->SetCellOfTextArray(CUSCDE_SA->text(), cuscde, n);
        grd->SetCellOfTextArray(SA_QRY.FieldByName(u"GIPDAT"_s).AsString(), day, n);
        grd->SetCellOfTextArray(SA_QRY.FieldByName(u"GIPDAT1"_s).AsString(), label, n);
        const double c = SA_QRY.FieldByName(u"ITMCNT"_s).AsFloat();
        grd->SetCellOfTextArray(c, count, n);
        sum += c;
    }
    grd->SetCellOfTextArray(u"합   계"_s, label, 0);
    grd->SetCellOfTextArray(sum, count, 0);
    // Comes after the total is written, so that the grid takes over complete rows.
    grd->SelectFromSelf();
}

void TfTI5145::grdDblClick()
{
    // The first row is the total.
    if (grd->RecordCount() > 0 && grd->CurrentDataRow() > 1)
        wf_FindDetail();
}

// The conditions repeat those of summaryStatement, with the day compared by = instead of BETWEEN;
// a change to one belongs in the other. Only the day comes from the summary row: kind, agency and
// customer are read from the fields at the time of the call.
InquiryStatement TfTI5145::detailStatement(const QString &day) const
{
    const bool ret = returns();
    InquiryStatement s;
    s.params = {{u"DAY"_s, day}, {u"SABUNN"_s, SABUNN_SA->text()}};
    // M does here what D does in the summary, finding the missing pickup scan, and G supplies the
    // last scan shown. The inner join to L111 loses nothing against the summary's outer join,
    // since the tests on B.PIKCHK and B.CODAMT reject rows without B there too. Either date is
    // returned as GIPDAT, so one grid column serves both kinds. H is the waybill whose NEWCDE
    // names this one.
    s.sql = u"SELECT 0 AS COLCNT, K.CUSNME, B.DUNCDE, B.HANCDE AS DUNGBN, A.ADDDAT, G.JNGCDE, "
            u"G.POSTSA AS SCNJIS, C.CDENME AS WIPGBN, B.ORDCDE, B.MEMNME, B.OWNTEL, B.MODTEL, B.OWNADD, "
            u"B.SNDNME, B.SNDTEL, B.SNDMOD, B.SNDADD, K.GIPSAB AS CUSDAE, "_s +
            (ret ? u"A.YEADAT"_s : u"A.GIPDAT"_s) +
            u" AS GIPDAT, A.GIPDAE AS GIPJIS, A.GIPSAB AS GIPSAW, A.SABUNN AS BAEJIS, B.DATETM, B.REVMAN, "
            u"F.CDENME AS MIIGBNDSC, J.CDENME AS MIGGBNDSC, H.DUNCDE AS CHNCDE, A.SOOYOO "
            u"FROM L222 A JOIN L111 B ON (B.ADDDAT = A.ADDDAT AND B.DUNCDE = A.DUNCDE) "
            // Left: the detail lists every waybill the day's count counted.
            u"LEFT OUTER JOIN L003 K ON (K.CUSCDE = B.CUSCDE) "
            u"LEFT OUTER JOIN J104 C ON (C.JOBCDE = 'C-010' AND C.CDEKEY = B.WIPGBN) "
            u"LEFT OUTER JOIN J104 F ON (F.JOBCDE = 'C-007' AND F.CDEKEY = A.MIIGBN) "
            u"LEFT OUTER JOIN L117 G ON (G.DUNCDE = B.DUNCDE AND G.DUNSLN = B.CODAMT"_s +
            (ret ? u" AND G.JNGNUM NOT IN ('11', '25')) "_s : u") "_s) +
            u"LEFT OUTER JOIN L111 H ON (H.NEWCDE = B.DUNCDE AND H.NEWCDE <> '') "
            u"LEFT OUTER JOIN J104 J ON (J.JOBCDE = 'C-030' AND J.CDEKEY = A.MIGGBN) "
            u"LEFT OUTER JOIN L117 M ON (M.DUNCDE = B.DUNCDE AND "_s +
            (ret ? u"M.JNGNUM IN ('11', '25')) "_s : u"M.JNGNUM = '11') "_s);
    if (ret) {
        s.sql += u"WHERE A.YEADAT = :DAY AND B.PIKCHK <> '1' AND B.CODAMT <> 0 AND M.DUNCDE IS NULL "_s +
                 kReturnLatest + u"AND A.YEADAE = :SABUNN "_s;
    } else {
        s.sql += u"WHERE A.GIPDAT = :DAY AND B.PIKCHK = '1' AND B.CODAMT <> 0 AND M.DUNCDE IS NULL "_s;
        if (!CUSCDE_SA->text().isEmpty()) {
            s.sql += u"AND B.CUSCDE = :CUSCDE "_s;
            s.params.insert(u"CUSCDE"_s, CUSCDE_SA->text());
        }
        s.sql += kAgencyOf.arg(u"K"_s);
    }
    s.sql += u"ORDER BY B.DUNCDE"_s;
    return s;
}

// Expects the current row to be a day, which grdDblClick ensures; the total row has no date in
// ADDDAT.
void TfTI5145::wf_FindDetail()
{
    if (grd->RecordCount() <= 0)
        return;
    // The row counts from 1 and the text array from 0: the first day is row 2 and is read at index
    // 1.
    const QString day =
        grd->GetCellOfTextArray(grd->FindCi(u"ADDDAT"_s), grd->CurrentDataRow() - 1).toString();
    const InquiryStatement s = detailStatement(day);
    TXDataset SA_QRY1(fKDM->db);
    if (!tracking::openStatement(SA_QRY1, s, this)) {
        return;
    }
    const int rows = grd2->SelectFromDB2(&SA_QRY1);
    // Returning here keeps the summary tab in front, as the switch to the detail comes only after
    // a successful load.
    if (rows <= 0) {
        info(u"조회된 결과가 없습니다..."_s);
        FRMDAT_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int kind = grd2->FindCi(u"DUNGBN"_s);
    // The statement delivers these columns as staff numbers. They are resolved to agency names,
    // while GIPSAW below is resolved to the person's name.
    const QList<int> agencies = {grd2->FindCi(u"GIPJIS"_s), grd2->FindCi(u"BAEJIS"_s),
                                 grd2->FindCi(u"SCNJIS"_s)};
    const int staff = grd2->FindCi(u"GIPSAW"_s);
    const QList<QPair<int, int>> masked = {{grd2->FindCi(u"MEMNME"_s), 1}, {grd2->FindCi(u"SNDNME"_s), 1},
                                           {grd2->FindCi(u"OWNTEL"_s), 4}, {grd2->FindCi(u"MODTEL"_s), 4},
                                           {grd2->FindCi(u"SNDTEL"_s), 4}, {grd2->FindCi(u"SNDMOD"_s), 4}};
    const auto text = [this](int col, int row) { return grd2->GetCellOfTextArray(col, row).toString(); };
    // Each cell is replaced in place, which works because the rows were loaded just above and
    // still hold raw codes. Running the loop twice would look up names as numbers.
    for (int r = 0; r < rows; ++r) {
        grd2->SetCellOfTextArray(tracking::waybillKindText(text(kind, r)), kind, r);
        for (const int col : agencies)
            grd2->SetCellOfTextArray(wf_Rtn_KORNME_V101(text(col, r), u"1"_s), col, r);
        grd2->SetCellOfTextArray(wf_Rtn_KORNME_V101(text(staff, r), u"2"_s), staff, r);
        for (const auto &[col, n] : masked)
            grd2->SetCellOfTextArray(wf_MaskTail(text(col, r), n), col, r);
    }
    // The loop changed the text array after the load, so the grid is refreshed from it before the
    // tab is shown.
    grd2->SelectFromSelf();
    PC->setCurrentIndex(1);
    grd2->setFocus(Qt::OtherFocusReason);
}

void TfTI5145::grd2DblClick()
{
    tracking::openTrackingOfCurrent(grd2, this);
}

QString TfTI5145::wf_Rtn_KORNME_V101(const QString &aSABUNN, const QString &gbn)
{
    return gbn == u"2"_s ? m_v101.name(aSABUNN) : m_v101.agencyName(aSABUNN);
}
