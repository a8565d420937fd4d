/*
 * Builds the inquiry screen, fills its summary grid and opens the waybill detail and the workbook
 * export from it. wf_InitForm sets and locks the search boxes by user class; wf_Display reads the
 * boxes, runs searchBoxTypes and turns the rows into text cells plus a total row. It also keeps
 * the period and the return basis of the result, which wf_DetailDisplay needs to choose and bind
 * its statement, so a search has to come before a double click. The detail takes its keys back
 * from the grid's cells, and the export saves the same grid.
 */
#include "tfle2111.h"

#include "boxtypesettlement.h"
#include "framework/areas/numformat.h"
#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/bandedgrid.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/lists/exportdialog.h"
#include "framework/lists/masking.h"
#include "framework/session.h"
#include "logging.h"
#include "platform/txdataset.h"
#include "settlementsearch.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;
using framework::grid::BandedGrid;
using framework::lists::maskedNameSql;
using framework::lists::maskedPhoneSql;

// Runs during static initialisation and adds the class to the form registry under its name; the
// constant exists only to make that call happen.
static const bool registered = framework::formclasses::add<TfLE2111>(u"TfLE2111"_s);

namespace {

const QString kPicture = u"#,0"_s;
constexpr TColor kDisplay = 0xFFF4F0;

// The formatter takes a double, which holds whole numbers exactly up to 2^53, about 9 quadrillion,
// so amounts below that lose nothing. 1234567 shows as 1,234,567.
QString money(qint64 v)
{
    return framework::areas::formatNumber(double(v), kPicture);
}

// Up-down arrows beside a round box (made for a layout to place) in the box's cell
// under caption, 1 to 9, setting the box's text.
QSpinBox *roundUpDown(TkcPanel *area, TkcEdit *edit, const QString &caption, const QString &name, int start)
{
    auto *box = new QSpinBox(edit->parentWidget());
    box->setObjectName(name);
    box->setRange(1, 9);
    // Set before the connection below, so the start value does not write into the text box;
    // wf_InitForm puts the matching 1 and 5 there.
    box->setValue(start);
    // Room for the arrows alone; the number is read in the text box beside them.
    box->setFixedWidth(18);
    area->addWidget(Row{edit, box, Stretch{}}.margins(0).spacing(1), caption);
    // The search reads the text box, so a click on the arrows has to reach it as text. With edit
    // as the context object, the connection ends when that box is destroyed.
    QObject::connect(box, &QSpinBox::valueChanged, edit,
                     [edit](int v) { edit->setText(QString::number(v)); });
    return box;
}

} // namespace

// The order of construction matters: the navigator comes first because the search area and both
// grid areas take it, and the tab widget has to exist before the grids placed in it.
TfLE2111::TfLE2111() : TSuperForm(u"LE2111"_s, u"박스타입별 정산 상세내역조회"_s)
{
    CA = addNavigator({FindB, Nick1B});
    CA->SetBtnCaption(Nick1B, u"엑셀 저장"_s);
    CA->setDataSource(fKDM->db);

    SA = newEntrySearchArea(this, CA, u"L550"_s, 4);
    JUUMON_SA = settlement::addMonthEdit(SA, u"JUUMON"_s, u"정산년월"_s);
    // Both round boxes are made with inGrid off because roundUpDown places them itself, in one
    // cell with their arrows.
    ADMCHH_SA =
        SA->addEdit({.FieldName = u"ADMCHH"_s, .Title = u"차수"_s, .IsModeChange = false, .Length = 1},
                    {.chars = 3, .inGrid = false});
    UpDown1 = roundUpDown(SA, ADMCHH_SA, u"차수"_s, u"UpDown1"_s, 1);
    ADMCH2_SA = SA->addEdit({.FieldName = u"ADMCH2"_s, .Title = u"~"_s, .IsModeChange = false, .Length = 1},
                            {.chars = 3, .inGrid = false});
    UpDown2 = roundUpDown(SA, ADMCH2_SA, u"~"_s, u"UpDown2"_s, 5);
    FRMDAT_SA = SA->addCalEdit(
        {.FieldName = u"FRMDAT"_s, .Title = u"집하일자"_s, .TransactionType = ttNone, .IsModeChange = false},
        {.chars = 12});
    TOODAT_SA = SA->addCalEdit(
        {.FieldName = u"TOODAT"_s, .Title = u"~"_s, .TransactionType = ttNone, .IsModeChange = false},
        {.chars = 12});
    const auto agency = settlement::addAgencyEdit(
        SA, u"select SABUNN[사 번],KORNME[사원명] from L101 WHERE DPTCDE = '701'"_s);
    BIZSAB_SA = agency.code;
    BIZSABDSC_SA = agency.name;
    // Starts with the query for the customers the user may see; wf_InitForm narrows it further for
    // a branch user.
    const auto customer = settlement::addCustomerEdit(SA, u"거래처코드"_s, false);
    CUSCDE_SA = customer.code;
    CUSNME_SA = customer.name;
    CJADDR_SA =
        SA->addEdit({.FieldName = u"CJADDR"_s, .Title = u"계약코드"_s, .IsModeChange = false, .Length = 12},
                    {.chars = 12});
    connect(SA, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amSA); });
    body()->addWidget(SA);

    PC1 = new QTabWidget(this);
    PC1->setObjectName(u"PC1"_s);
    // DG and cxGrid2 are null until this call fills them in, so the bands, columns and connections
    // have to follow it.
    framework::grid::addBandedGridArea(
        DG, cxGrid2, PC1,
        {.modeIndex = 3, .navigator = CA, .table = u"L111_JN3"_s, .gridName = u"cxGrid2"_s});
    const int b = cxGrid2->addBand({});
    cxGrid2->addColumn(b, u"GIPDAT"_s, u"집하일자"_s, 70, alLeft);
    // CUSCDE here and BOXTYP below are more than display: cxGrid2DblClick reads them back by name
    // as keys for the detail.
    cxGrid2->addColumn(b, u"CUSCDE"_s, u"업체코드"_s, 70, alLeft, false);
    cxGrid2->addColumn(b, u"CUSNME"_s, u"업체명"_s, 90, alLeft);
    cxGrid2->addColumn(b, u"TAKCDE"_s, u"택배사코드"_s, 70, alLeft, false);
    cxGrid2->addColumn(b, u"TAKNME"_s, u"택배사명"_s, 90, alLeft, false);
    cxGrid2->addColumn(b, u"BOXTYP"_s, u"화물구분"_s, 50, alLeft, false);
    cxGrid2->addColumn(b, u"BOXNME"_s, u"운임규격명"_s, 70, alLeft);
    // The names have to match those wf_Display writes: the entries of its totals table plus
    // SINDAN, BANDAN and JNGAMT.
    const QList<std::pair<QString, QString>> amounts = {
        {u"CHLSIN"_s, u"신용출고수량"_s}, {u"SINDAN"_s, u"출고단가"_s},     {u"SINAMT"_s, u"신용출고금액"_s},
        {u"CHLCHK"_s, u"착불출고수량"_s}, {u"BANSUN"_s, u"반품선불수량"_s}, {u"BANCHK"_s, u"반품착불수량"_s},
        {u"BANDAN"_s, u"반품출고단가"_s}, {u"BANAMT"_s, u"반품착불금액"_s}, {u"AIRQTY"_s, u"항공수량"_s},
        {u"AIRAMT"_s, u"항공료"_s},       {u"DOOQTY"_s, u"도선수량"_s},     {u"DOOAMT"_s, u"도선료"_s},
        {u"JNGAMT"_s, u"정산금액"_s}};
    for (const auto &[name, caption] : amounts) {
        cxGrid2->addColumn(b, name, caption, 70);
        cxGrid2->setNumberFormat(name, u"#,##0"_s); // the sheet's code for what "#,0" shows
    }
    cxGrid2->init(DG);
    // The clicked column is ignored, so a double click on any cell of a row opens that row's
    // waybills.
    connect(cxGrid2, &BandedGrid::cellDoubleClicked, this,
            [this](int record, const QString &) { cxGrid2DblClick(record); });
    PC1->addTab(DG, u"정산내역"_s);

    TkcGridColAttrs cols;
    auto rowNumber = shell::rowNumberColumn();
    rowNumber.BackColor = kDisplay;
    cols.add(rowNumber);
    cols.add(shell::listColumn(u"CHKBOX"_s, u"출력"_s, 35, false, alCenter));
    cols.add(shell::listColumn(u"CUSCDE"_s, u"거래처"_s, 60, false, alCenter));
    cols.add(shell::listColumn(u"CUSNME"_s, u"거래처"_s, 100));
    cols.add(shell::listColumn(u"DUNCDE"_s, u"송장번호"_s, 100));
    cols.add(shell::listColumn(u"ADDDAT"_s, u"생성일자"_s, 60));
    cols.add(shell::listColumn(u"GIPDAT"_s, u"집화일자"_s, 65));
    cols.add(shell::listColumn(u"BAEDAT"_s, u"배송일자"_s, 60));
    cols.add(shell::listColumn(u"PIKCHK"_s, u"픽업구분"_s, 40));
    cols.add(shell::listColumn(u"WIPGBN"_s, u"정산구분"_s, 40));
    cols.add(shell::listColumn(u"BOXNME"_s, u"박스타입"_s, 40));
    cols.add(shell::listColumn(u"MEMNME"_s, u"수취인"_s, 90));
    cols.add(shell::listColumn(u"OWNTEL"_s, u"전 화"_s, 95));
    cols.add(shell::listColumn(u"OWNADD"_s, u"주  소"_s, 200, false));
    framework::grid::addGridArea(DDG, grd2, PC1,
                                 {.name = u"DDG"_s,
                                  .mode = amDDG,
                                  .modeIndex = 3,
                                  .navigator = CA,
                                  .table = u"L111"_s,
                                  .gridName = u"grd2"_s,
                                  .grid = {.GridType = gtListBox, .EntryType = etNone}},
                                 cols);
    PC1->addTab(DDG, u"상세조회"_s);
    // Connected after both tabs are in place, because adding the first tab already changes the
    // current index and would call PC1Change during construction.
    connect(PC1, &QTabWidget::currentChanged, this, [this] { PC1Change(); });
    body()->addWidget(PC1, 1);

    move(0, 0);
    resize(1000, 700);
}

std::function<void(const QString &)> &TfLE2111::fileOpener()
{
    // One function object for the whole program, created on the first call. It is returned by
    // reference, so assigning to the result replaces the opener for later exports too.
    static std::function<void(const QString &)> opener = [](const QString &path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return opener;
}

// A branch user gets the agency fixed and picks among its customers. A customer user gets the
// customer fixed, the agency looked up and the rounds locked. For other users nothing is locked
// here.
void TfLE2111::wf_InitForm()
{
    PC1->setCurrentIndex(0);
    JUUMON_SA->setText(fKDM->gm_Rtn_SysDateTime(u"YYYYMM"_s));
    ADMCHH_SA->setText(u"1"_s);
    ADMCH2_SA->setText(u"5"_s);
    if (gUserClass == u"지사"_s) {
        BIZSAB_SA->setText(gSABUNN);
        BIZSAB_SA->setEnabled(false);
        BIZSABDSC_SA->setText(gKORNME);
        // The branch sees its own customers within the rights it has.
        CUSCDE_SA->GetAttribute()->Query = settlement::agencyCustomerQuery(gSABUNN);
        CUSCDE_SA->setFocus(Qt::OtherFocusReason);
    } else if (gUserClass == u"거래처"_s) {
        CUSCDE_SA->setText(gCUSCDE);
        CUSCDE_SA->setEnabled(false);
        CUSNME_SA->setText(gCUSNME);
        TXDataset q(fKDM->db);
        // The outer join still returns the agency code when L101 has no row for it; only the name
        // is missing then.
        q.setSQL(u"SELECT A.BIZSAB, B.KORNME AS BIZNME FROM L003 A LEFT OUTER JOIN L101 B ON (A.BIZSAB = "
                 u"B.SABUNN) WHERE A.CUSCDE = :CUSCDE"_s);
        q.setParam(u"CUSCDE"_s, gCUSCDE);
        // A failed or empty lookup passes without a message and leaves the agency boxes as they
        // were.
        if (q.Open() && !q.IsEmpty()) {
            BIZSAB_SA->setText(q.FieldByName(u"BIZSAB"_s).AsString());
            BIZSABDSC_SA->setText(q.FieldByName(u"BIZNME"_s).AsString());
        }
        // The casts give the list a single element type, which the loop cannot deduce from three
        // different control classes. The locked rounds keep the 1 and 5 set above, so a customer
        // user searches that span.
        for (QWidget *w : {static_cast<QWidget *>(BIZSAB_SA), static_cast<QWidget *>(ADMCHH_SA),
                           static_cast<QWidget *>(ADMCH2_SA), static_cast<QWidget *>(UpDown1),
                           static_cast<QWidget *>(UpDown2)})
            w->setEnabled(false);
    } else {
        BIZSAB_SA->setEnabled(true);
    }
}

void TfLE2111::PC1Change()
{
    // Nick1B is the export button. It saves the summary grid, so it is offered on that tab only.
    CA->setVisibleButtons(PC1->currentIndex() == 0 ? TButtonSet{FindB, Nick1B} : TButtonSet{FindB});
}

void TfLE2111::wf_Find_CA()
{
    wf_Display();
}

void TfLE2111::wf_Nick1_CA()
{
    // The tab is tested here as well, so the command does nothing on the detail tab even if it
    // arrives without its button showing.
    if (PC1->currentIndex() == 0)
        wf_nick1_ca();
}

int TfLE2111::wf_ColIndex(const QString &name) const
{
    return cxGrid2->FindCi(name);
}

void TfLE2111::wf_Display()
{
    // roundNumber gives 0 for blank, non-numeric or out-of-range text: " 3 " becomes 3, "12"
    // becomes 0. The check comes before the database is asked and leaves the grid and the kept
    // period untouched.
    const int r1 = settlement::roundNumber(ADMCHH_SA->text());
    const int r2 = settlement::roundNumber(ADMCH2_SA->text());
    if (r1 == 0 || r2 == 0) {
        ShowMessageDlg(u"차수는 1에서 9 사이의 숫자로 입력하십시오."_s, dkWarning, {dlgOK}, this,
                       windowTitle());
        return;
    }
    settlement::BoxTypeSearch search;
    search.month = JUUMON_SA->valueText().trimmed();
    search.fromRound = r1;
    search.toRound = r2;
    search.fromDate = FRMDAT_SA->valueText().trimmed();
    search.toDate = TOODAT_SA->valueText().trimmed();
    search.agency = BIZSAB_SA->text().trimmed();
    search.customer = CUSCDE_SA->text().trimmed();
    search.contract = CJADDR_SA->text().trimmed();
    const settlement::BoxTypeResult result = settlement::searchBoxTypes(fKDM->db, search);
    // The result is read in steps: ok first, since the rest counts only after a successful search,
    // then hasPeriod, then the rows.
    if (!result.ok) {
        ShowMessageDlg(u"정산내역을 조회하지 못했습니다.\n"_s + result.error, dkError, {dlgOK}, this,
                       windowTitle());
        return;
    }
    if (!result.hasPeriod) {
        // The waybill detail needs the periods; the previous ones would be wrong.
        m_periodStart.clear();
        m_periodEnd.clear();
        m_returnBasis.clear();
        cxGrid2->setRecordCount(0);
        ShowMessageDlg(u"해당 정산년월의 차수에 정산기간이 없습니다."_s, dkInformation, {dlgOK}, this,
                       windowTitle());
        return;
    }
    // The detail statement works with these values as the search found them, so it does not have
    // to derive the period again on a double click.
    m_periodStart = result.periodStart;
    m_periodEnd = result.periodEnd;
    m_returnBasis = result.returnBasis;
    if (result.rows.isEmpty()) {
        ShowMessageDlg(u"조건에 맞는 결과가 없습니다. "_s, dkInformation, {dlgOK}, this, windowTitle());
        return;
    }

    const int n = int(result.rows.size());
    // Holds back repainting while the cells are filled one by one. No return lies between this and
    // the call that turns updates on again; one added there would leave the grid frozen.
    cxGrid2->setUpdatesEnabled(false);
    // One row more than the result: rows 0 to n - 1 hold data and row n holds the total.
    cxGrid2->setRecordCount(n + 1);
    struct Total
    {
        QString name;
        qint64 settlement::BoxTypeRow::*field;
        qint64 sum = 0;
    };
    using R = settlement::BoxTypeRow;
    // Each entry ties a grid column to a BoxTypeRow member and its running sum, so one loop both
    // shows and adds. Rows with SINAMT 3000 and 4500 show 3,000 and 4,500 and leave 7500 in sum.
    // The unit prices SINDAN and BANDAN are left out, since a sum of prices means nothing.
    Total totals[] = {{u"CHLSIN"_s, &R::CHLSIN}, {u"SINAMT"_s, &R::SINAMT}, {u"CHLCHK"_s, &R::CHLCHK},
                      {u"BANSUN"_s, &R::BANSUN}, {u"BANCHK"_s, &R::BANCHK}, {u"BANAMT"_s, &R::BANAMT},
                      {u"AIRQTY"_s, &R::AIRQTY}, {u"AIRAMT"_s, &R::AIRAMT}, {u"DOOQTY"_s, &R::DOOQTY},
                      {u"DOOAMT"_s, &R::DOOAMT}};
    // JNGAMT is a member function, not a data member, so it does not fit the pointer-to-member
    // table and is summed separately.
    qint64 jngamt = 0;
    for (int i = 0; i < n; ++i) {
        const R &row = result.rows[i];
        const QString &d = row.GIPDAT;
        // Eight characters are taken as a date, 20260605 becoming 2026-06-05; text of another
        // length is shown unchanged.
        cxGrid2->setText(i, u"GIPDAT"_s,
                         d.size() == 8 ? d.left(4) + u'-' + d.mid(4, 2) + u'-' + d.mid(6) : d);
        cxGrid2->setText(i, u"CUSCDE"_s, row.CUSCDE);
        cxGrid2->setText(i, u"CUSNME"_s, row.CUSNME);
        cxGrid2->setText(i, u"TAKCDE"_s, row.TAKCDE);
        cxGrid2->setText(i, u"TAKNME"_s, row.TAKNME);
        cxGrid2->setText(i, u"BOXTYP"_s, row.BOXTYP);
        cxGrid2->setText(i, u"BOXNME"_s, row.BOXNME);
        cxGrid2->setText(i, u"SINDAN"_s, money(row.SINDAN));
        cxGrid2->setText(i, u"BANDAN"_s, money(row.BANDAN));
        for (Total &t : totals) {
            cxGrid2->setText(i, t.name, money(row.*t.field));
            t.sum += row.*t.field;
        }
        cxGrid2->setText(i, u"JNGAMT"_s, money(row.JNGAMT()));
        jngamt += row.JNGAMT();
    }
    // The label goes into the date column, where cxGrid2DblClick recognises the total row.
    cxGrid2->setText(n, u"GIPDAT"_s, u"합계"_s);
    for (const Total &t : totals)
        cxGrid2->setText(n, t.name, money(t.sum));
    cxGrid2->setText(n, u"JNGAMT"_s, money(jngamt));
    cxGrid2->setTotalRow(n);
    cxGrid2->setUpdatesEnabled(true);
    ShowMessageDlg(u"완료 되었습니다.. "_s, dkInformation, {dlgOK}, this, windowTitle());
}

void TfLE2111::cxGrid2DblClick(int record)
{
    const QString cuscde = cxGrid2->text(record, u"CUSCDE"_s);
    // Taking the hyphens out undoes the display form, so 2026-06-05 is 20260605 again, as the
    // statement compares it. The total label has no hyphen and comes through unchanged for the
    // test below.
    const QString gipdat = gf_DelString(cxGrid2->text(record, u"GIPDAT"_s), u"-"_s);
    // Without a customer code wf_DetailDisplay would drop that condition and list the waybills of
    // other customers too.
    if (cuscde.isEmpty() || gipdat == u"합계"_s)
        return;
    wf_DetailDisplay(cuscde, gipdat, cxGrid2->text(record, u"BOXTYP"_s));
}

// Two statements are possible. Unless the return basis is Y, the waybills of L111 are picked by
// month and round through INDEXK. With Y they are picked by pickup date within the kept period,
// and the returns come from M007. Either way the result columns carry the names the detail grid is
// filled by.
void TfLE2111::wf_DetailDisplay(const QString &cuscde, const QString &gipdat, const QString &boxtyp)
{
    // A PIKCHK other than 1, null included, reads as a return.
    const QString pickup = u"IF(A.PIKCHK = '1', '출고', '반품') AS PIKCHK"_s;
    // The masking is part of the SELECT list, so names and phone numbers are masked by the
    // database before they arrive here.
    const QString masked = maskedNameSql(u"A.MEMNME"_s) + u" AS MEMNME, "_s + maskedPhoneSql(u"A.OWNTEL"_s) +
                           u" AS OWNTEL, "_s + maskedPhoneSql(u"A.MODTEL"_s) + u" AS MODTEL"_s;
    // With outer joins a waybill still appears when its customer or a code name is not found. J104
    // is joined twice because it supplies the names of two different codes, told apart by JOBCDE.
    const QString waybills = u" FROM L111 A LEFT OUTER JOIN L003 B ON (A.CUSCDE = B.CUSCDE) "
                             u"LEFT OUTER JOIN J104 C ON (C.JOBCDE = 'C-010' AND C.CDEKEY = A.WIPGBN) "
                             u"LEFT OUTER JOIN J104 D ON (D.JOBCDE = 'B-021' AND A.DAAJNG = D.CDEKEY) "_s;
    // A condition is added only for a value that was given, and the setParam calls near the end
    // repeat the same tests. A new filter needs both, or statement and parameters no longer agree.
    QString filters;
    if (!cuscde.isEmpty())
        filters += u" AND A.CUSCDE = :CUSCDE "_s;
    if (!gipdat.isEmpty())
        filters += u" AND A.GIPDAT = :GIPDAT "_s;
    QString sql;
    TXDataset q(fKDM->db);
    if (m_returnBasis != u"Y"_s) {
        const int r1 = settlement::roundNumber(ADMCHH_SA->text());
        const int r2 = settlement::roundNumber(ADMCH2_SA->text());
        // The limits are texts of month and round joined: 202606 with rounds 1 and 5 gives 2026061
        // to 2026065. This relies on one-digit rounds, since as text a round 10 would sort before
        // round 2.
        sql = u"SELECT 0 AS COLCNT, A.DUNCDE, A.GIPDAT, A.CUSCDE, B.CUSNME, "_s + pickup +
              u", C.CDENME AS WIPGBN, 'N' AS CHKBOX, "_s + masked +
              u", A.ADDDAT, A.BAEDAT, D.CDENME AS BOXNME"_s + waybills +
              u" WHERE A.INDEXK BETWEEN CONCAT(:MONTH, :R1) AND CONCAT(:MONTH, :R2) "_s + filters;
        if (!boxtyp.isEmpty())
            sql += u" AND A.DAAJNG = :BOXTYP "_s;
        const QString from = FRMDAT_SA->valueText().trimmed();
        const QString to = TOODAT_SA->valueText().trimmed();
        // The pickup range takes part only when both ends are given; one date alone adds neither
        // condition nor parameter.
        if (!from.isEmpty() && !to.isEmpty()) {
            sql += u" AND A.GIPDAT BETWEEN :FRMDAT AND :TOODAT "_s;
            q.setParam(u"FRMDAT"_s, from);
            q.setParam(u"TOODAT"_s, to);
        }
        q.setParam(u"MONTH"_s, JUUMON_SA->valueText().trimmed());
        q.setParam(u"R1"_s, r1);
        q.setParam(u"R2"_s, r2);
    } else {
        // M007 calls its box type BOXTYP where L111 has DAAJNG, so the second half needs its own
        // conditions. The parameter names are the same in both halves, and each is bound once.
        QString scanFilters;
        if (!cuscde.isEmpty())
            scanFilters += u" AND A.CUSCDE = :CUSCDE "_s;
        if (!gipdat.isEmpty())
            scanFilters += u" AND A.GIPDAT = :GIPDAT "_s;
        if (!boxtyp.isEmpty())
            scanFilters += u" AND A.BOXTYP = :BOXTYP "_s;
        // UNION ALL matches columns by position and takes the names from the first SELECT, so both
        // lists need the same sixteen columns in the same order; M007 fills those it lacks with
        // empty text. PIKCHK = '1' keeps the L111 half to outbound parcels, since the M007 half
        // supplies the returns.
        sql = u"SELECT 0 AS COLCNT, A.DUNCDE, A.GIPDAT, A.CUSCDE, B.CUSNME, "_s + pickup +
              u", C.CDENME AS WIPGBN, 'N' AS CHKBOX, "_s + masked +
              u", A.ADDDAT, A.BAEDAT, A.DAAJNG AS BOXTYP, D.CDENME AS BOXNME, A.TAKCDE"_s + waybills +
              u" WHERE A.GIPDAT BETWEEN :PERIOD1 AND :PERIOD2 AND A.INDEXK <> '' AND A.PIKCHK = '1' "_s +
              filters + (boxtyp.isEmpty() ? QString() : u" AND A.DAAJNG = :BOXTYP "_s) +
              u" UNION ALL SELECT 0 AS COLCNT, A.DUNCDE, A.GIPDAT, A.CUSCDE, B.CUSNME, '반품' AS PIKCHK, "
              u"C.CDENME AS WIPGBN, 'N' AS CHKBOX, "_s +
              maskedNameSql(u"A.SNDNME"_s) +
              u" AS MEMNME, '' AS OWNTEL, '' AS MODTEL, A.GIPDAT AS ADDDAT, '' AS BAEDAT, A.BOXTYP, "
              u"D.CDENME AS BOXNME, A.TAKCUS AS TAKCDE FROM M007 A "
              u"LEFT OUTER JOIN L003 B ON (A.CUSCDE = B.CUSCDE) "
              u"LEFT OUTER JOIN J104 C ON (C.JOBCDE = 'C-010' AND C.CDEKEY = A.WIPGBN) "
              u"LEFT OUTER JOIN J104 D ON (D.JOBCDE = 'B-021' AND A.BOXTYP = D.CDEKEY) "
              u"WHERE A.GIPDAT BETWEEN :PERIOD1 AND :PERIOD2 "_s +
              scanFilters;
        q.setParam(u"PERIOD1"_s, m_periodStart);
        q.setParam(u"PERIOD2"_s, m_periodEnd);
    }
    if (!cuscde.isEmpty())
        q.setParam(u"CUSCDE"_s, cuscde);
    if (!gipdat.isEmpty())
        q.setParam(u"GIPDAT"_s, gipdat);
    if (!boxtyp.isEmpty())
        q.setParam(u"BOXTYP"_s, boxtyp);
    q.setSQL(sql);
    if (!q.Open()) {
        // Debug lies below the category's default threshold, so this line appears only when
        // logging rules enable it; the user sees the error in any case.
        qCDebug(lcSettlement).noquote() << "box type settlement: waybill detail failed:" << q.lastError();
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    if (q.IsEmpty()) {
        ShowMessageDlg(u"조회된 결과가 없습니다..."_s, dkInformation, {dlgOK}, this, windowTitle());
        return;
    }
    // The grid is filled before the tab is changed, and a failed or empty query has returned by
    // now, so the user then stays on the tab they were on. The change of tab also runs PC1Change,
    // which takes the export button away.
    grd2->SelectFromDB2(&q);
    PC1->setCurrentIndex(1);
    grd2->setFocus(Qt::OtherFocusReason);
}

QString TfLE2111::wf_ExcelFileName()
{
    return framework::lists::askExportFile(this, framework::lists::ExportFormat::Workbook);
}

void TfLE2111::wf_nick1_ca()
{
    const QString fileName = wf_ExcelFileName();
    // An empty name means that no file was chosen, and the export ends without a message.
    if (fileName.isEmpty())
        return;
    if (const platform::Result<> saved = cxGrid2->saveAsXlsx(fileName, u"정산내역"_s, {}); !saved) {
        qCWarning(lcSettlement).noquote() << "box type settlement: export failed:" << saved.error();
        ShowMessageDlg(u"엑셀 파일을 저장하지 못했습니다.\n"_s + saved.error(), dkError, {dlgOK}, this,
                       windowTitle());
        return;
    }
    // Reached only after a successful save, so the opener is not handed a workbook that failed to
    // be written.
    fileOpener()(fileName);
    ShowMessageDlg(u"완료 되었습니다. "_s, dkInformation, {dlgOK}, this, windowTitle());
}
