/*
 * Shows picked-up waybills on two tabs: a summary per agency, customer and day with subtotals and
 * a grand total, and a paged list of the waybills behind one summary row. A search runs
 * summaryStatement and passes the result to fillSummary, which writes the rows and notes the kind
 * of each in m_kinds. A double click has detailStatement turn that kind and the row's key cells
 * into a statement, which the pager opens. Both statements take their conditions from
 * sharedConditions. m_kinds and the rows of grd must keep step, because one index serves both.
 */
#include "tfli5145.h"

#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/gridpager.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/lists/masking.h"
#include "framework/session.h"
#include "framework/sqljoins.h"
#include "framework/tcolor.h"
#include "framework/tkcnavigator.h"
#include "platform/sqlquote.h"
#include "platform/txdataset.h"
#include "rates/detaillist.h"
#include "rates/ratecounts.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"
#include "tracking/inquiryfields.h"
#include "tracking/inquirygrid.h"
#include "tracking/pagedlistbar.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using framework::lists::maskedNameSql;
using framework::lists::maskedPhoneSql;

static const bool registered = framework::formclasses::add<TfLI5145>(u"TfLI5145"_s);

namespace {

constexpr TColor kMoneyGreen = 0x00C0DCC0; // 192, 220, 192
// The bytes of a TColor run blue, green, red from the high end: in 0x00FFF2E6 blue is FF (255),
// green F2 (242) and red E6 (230).
constexpr TColor kCountBack = 0x00FFF2E6;  // 230, 242, 255
// The leading blank parts it from the agency name that fillSummary puts in front.
const QString kSubtotal = u" 대리점소계"_s;
const QString kTotal = u"총계"_s;

TkcGridColAttr amountColumn(const QString &field, const QString &caption)
{
    TkcGridColAttr a = tracking::countColumn(field, caption, 80);
    a.BackColor = kCountBack;
    return a;
}

// The row number, set by the screen: the lists number their own rows.
TkcGridColAttr rowNumber()
{
    TkcGridColAttr a = shell::rowNumberColumn();
    a.InputType = itNone;
    return a;
}

} // namespace

TfLI5145::TfLI5145() : TSuperForm(u"LI5145"_s, u"일별거래처집하내역서조회"_s)
{
    CA = addNavigator(TButtonSet{FindB, CloseB});
    CA->setDataSource(fKDM->db);

    SA = newSearchArea(this, CA, u"L111"_s, 2);
    Combodat = new QComboBox(SA);
    Combodat->setObjectName(u"Combodat"_s);
    Combodat->addItems({u"주문생성일자"_s, u"집하일자"_s});
    // sharedConditions goes by this index: 0 searches A.ADDDAT, 1 searches A.GIPDAT. The pickup
    // date is the default.
    Combodat->setCurrentIndex(1);
    const DateRange range = addDateRange(SA, u"조회일자"_s, Combodat);
    FRMDAT_SA = range.from;
    TOODAT_SA = range.to;
    radio1 = addChoice(SA, u"radio1"_s, u"구분"_s, {u"등록"_s, u"미등록"_s, u"전체"_s});
    // The cell around the buttons is kept so that CombodatChange can switch the choice on and off
    // as a whole.
    m_radioCell = radio1->buttons().constFirst()->parentWidget();
    // This lookup is only the first one. wf_InitForm replaces it for an agency, its staff and a
    // pickup point, and GIPSAB_SAExit does so when the agency field is left.
    const framework::areas::CodeField customer = addCodeField(
        SA, u"CUSCDE"_s, u"거래처"_s,
        sqlFormat(
            u"Select CUSCDE[거래처코드], CUSNME[거래처명] from L003 where ((ENDDAT = '' OR ENDDAT IS NULL) "
            u"AND ((BIZSAB = %s) or (CUSCDE = 'PA00001'))) "_s,
            {gSABUNN}),
        u"L003"_s, u"CUSNME"_s);
    CUSCDE_SA = customer.code;
    CUSNME_SA = customer.name;
    const framework::areas::CodeField agency =
        addCodeField(SA, u"GIPSAB"_s, u"집하대리점"_s,
                     u"Select SABUNN[사원코드], KORNME[사원명] from L101 where  DPTCDE in ( '601') "_s,
                     u"L101"_s, u"KORNME"_s, 16);
    GIPSAB_SA = agency.code;
    GIPNME_SA = agency.name;
    const framework::areas::CodeField fare =
        addCodeField(SA, u"WIPGBN"_s, u"선/착불"_s,
                     u"Select CDEKEY[코드], CDENME[코드명] from J104 WHERE (JOBCDE = 'C-010') "_s, u"J104"_s,
                     u"CDENME"_s, 1);
    WIPGBN_SA = fare.code;
    WIPGBNDSC_SA = fare.name;
    body()->addWidget(SA);
    // Connected after the index was set and m_radioCell is known, so the slot cannot run on a null
    // cell while the form is built. wf_InitForm calls it once for the opening state.
    connect(Combodat, &QComboBox::currentIndexChanged, this, &TfLI5145::CombodatChange);
    connect(GIPSAB_SA, &TkcPopEdit::OnExit, this, &TfLI5145::GIPSAB_SAExit);

    pc1 = new QTabWidget(this);
    pc1->setObjectName(u"pc1"_s);
    const auto text = [](TkcGridColAttrs &cols, const QString &field, const QString &caption, int width,
                         bool shown = true, TAlign align = alCenter) {
        cols.add(shell::listColumn(field, caption, width, shown, align));
    };
    {
        TkcGridColAttrs cols;
        cols.add(rowNumber());
        // Hidden, but needed: detailStatement reads BIZSAB, CUSCDE and GIPDAT back from the cells
        // of the clicked row as its keys.
        text(cols, u"BIZSAB"_s, u"대리점"_s, 80, false);
        text(cols, u"BIZNME"_s, u"대리점명"_s, 160, true, alLeft);
        text(cols, u"CUSCDE"_s, u"거래처"_s, 80, false);
        text(cols, u"CUSNME"_s, u"거래처"_s, 90, true, alLeft);
        text(cols, u"GIPDAT"_s, u"집하일자"_s, 80);
        cols.add(amountColumn(u"GIPCNT"_s, u"집하수량"_s));
        cols.add(amountColumn(u"ITMAMT"_s, u"배송비"_s));
        cols.add(amountColumn(u"AIRAMT"_s, u"항공료"_s));
        cols.add(amountColumn(u"DOOAMT"_s, u"도선료"_s));
        text(cols, u"JINDEX"_s, u"인덱스"_s, 120, false);
        // An inquiry grid: a title click does not sort it.
        const tracking::GridArea g =
            tracking::addGridArea(pc1, CA, u"DG"_s, u"L111"_s, u"grd"_s, gtInquiry, cols);
        DG = g.area;
        grd = g.grid;
        grd->setWordWrap(true);
    }
    // This is tab 0 and the detail page below becomes tab 1. wf_Find_CA and wf_Display_songjang
    // select them by these numbers, so the order of the two addTab calls matters.
    pc1->addTab(DG, u"집하내역"_s);
    {
        TkcGridColAttrs cols;
        cols.add(shell::rowNumberColumn());
        // Sets the order of the columns. An entry with a field name alone, such as ADMCHH, is a
        // number and gets its caption and width from the table below. JANYES and JANRMK are no
        // fields of the statement: fillResidual writes them from the hidden JANINF. The customer's
        // name is not shown to a customer's user.
        const QList<tracking::ListColumn> shown = {{u"INNENDDSC"_s, u"등록현황"_s, 50},
                                                   {u"WIPGBN"_s, u"요금구분"_s, 40, false},
                                                   {u"WIPGBNDSC"_s, u"요금구분"_s, 60},
                                                   {u"PIKCHKDSC"_s, u"픽업구분"_s, 60},
                                                   {u"DAAJNG"_s, u"박스타입"_s, 50},
                                                   {u"DUNCDE"_s, u"송장번호"_s, 100},
                                                   {u"CTCBAE"_s, u"당일배송"_s, 50, false},
                                                   {u"BAECDEDSC"_s, u"배송현황"_s, 60},
                                                   {u"GIPJUM"_s, u"집하점"_s, 90},
                                                   {u"YEABAEDSC"_s, u"배송예정점"_s, 90},
                                                   {u"BAEDAEDSC"_s, u"배송점"_s, 90},
                                                   {u"BAENME"_s, u"배송사원명"_s, 80},
                                                   {u"SCNSAB"_s, u"스캔대리점"_s, 90},
                                                   {u"JNGNUM"_s, u"최종코드"_s, 40, false},
                                                   {u"JNGCDE"_s, u"최종스캔"_s, 70},
                                                   {u"CUSCDE"_s, u"거래처코드"_s, 80},
                                                   {u"CUSNME"_s, u"거래처"_s, 120, gUserClass != u"거래처"_s},
                                                   {u"LAYNMEDSC"_s, u"레이아웃"_s, 90},
                                                   {u"ADDDAT"_s, u"접수일자"_s, 70},
                                                   {u"WIPDAT"_s, u"입고일자"_s, 70},
                                                   {u"GIPDAT"_s, u"집하일자"_s, 70},
                                                   {u"JNGTIM"_s, u"집하시간"_s, 60},
                                                   {u"GIPDAEDSC"_s, u"집하대리점"_s, 90},
                                                   {u"GIPSABDSC"_s, u"집하사원"_s, 80},
                                                   {u"ADMCHH"_s},
                                                   {u"ADMSER"_s},
                                                   {u"BAEDAT"_s, u"배달일시"_s, 110},
                                                   {u"MIIDAT"_s, u"미배달일자"_s, 70},
                                                   {u"MIIGBNDSC"_s, u"미배달사유"_s, 90},
                                                   {u"JANINF"_s, u"잔류정보"_s, 90, false},
                                                   {u"JANYES"_s, u"잔류일자"_s, 70},
                                                   {u"JANRMK"_s, u"잔류내역"_s, 120},
                                                   {u"NEWCDE"_s, u"반품/맞교환\n송장번호"_s, 90, false},
                                                   {u"PIKCDE"_s, u"픽업구분"_s, 60, false},
                                                   {u"ORDNME"_s, u"주문자"_s, 80},
                                                   {u"ORDCDE"_s, u"주문번호"_s, 110},
                                                   {u"MEMNME"_s, u"수화인"_s, 80},
                                                   {u"OWNZIP"_s, u"수화인우편번호"_s, 60},
                                                   {u"OWNAD1"_s, u"수화인주소-1"_s, 200},
                                                   {u"OWNAD2"_s, u"수화인주소-2"_s, 150},
                                                   {u"OWNTEL"_s, u"수화인전화번호"_s, 100},
                                                   {u"MODTEL"_s, u"수화인휴대폰"_s, 100},
                                                   {u"ITMLST"_s, u"품목"_s, 200},
                                                   {u"ORDQTY"_s},
                                                   {u"ITMOPT"_s, u"옵션1"_s, 120},
                                                   {u"ITMOP1"_s, u"옵션2"_s, 120},
                                                   {u"ADMEMO"_s, u"배송메모"_s, 150},
                                                   {u"SNDZIP"_s, u"송화인우편번호"_s, 60},
                                                   {u"SNDNME"_s, u"송화인"_s, 80},
                                                   {u"SNDADD"_s, u"송화인주소"_s, 200},
                                                   {u"SNDTEL"_s, u"송화인전화번호"_s, 100},
                                                   {u"SNDMOD"_s, u"송화인휴대폰"_s, 100},
                                                   {u"MIIGIP"_s, u"미집하일자"_s, 70},
                                                   {u"MIIGIPDSC"_s, u"미집하사유"_s, 90},
                                                   {u"BAECDE"_s, u"배송코드"_s, 50, false},
                                                   {u"ITMAMT"_s},
                                                   {u"AIRAMT"_s},
                                                   {u"DOOAMT"_s},
                                                   {u"TAKCDE"_s, u"택배사"_s, 50, false},
                                                   {u"BUNRUU"_s, u"분류코드"_s, 60},
                                                   {u"REMARK"_s, u"비고"_s, 150}};
        // The numbers of the list, right-aligned.
        static const QHash<QString, QPair<QString, int>> numbers = {
            {u"ADMCHH"_s, {u"관리차수"_s, 50}}, {u"ADMSER"_s, {u"관리번호"_s, 50}},
            {u"ORDQTY"_s, {u"수 량"_s, 40}},    {u"ITMAMT"_s, {u"배송금액"_s, 60}},
            {u"AIRAMT"_s, {u"항공료"_s, 60}},   {u"DOOAMT"_s, {u"도선료"_s, 60}}};
        // The table only decides how a field is shown, not where: ORDQTY is found in it and
        // becomes a count column of width 40, while DUNCDE is not and stays a text column of width
        // 100.
        for (const tracking::ListColumn &c : shown) {
            const auto number = numbers.constFind(c.field);
            if (number == numbers.cend())
                text(cols, c.field, c.caption, c.width, c.shown);
            else
                cols.add(tracking::countColumn(c.field, number->first, number->second));
        }
        auto *page = new QWidget(pc1);
        const tracking::GridArea g =
            tracking::addGridArea(page, CA, u"DDG"_s, u"L111"_s, u"grd2"_s, gtListBox, cols);
        DDG = g.area;
        grd2 = g.grid;
        // The grid comes first, then the pager that loads into it, then the bar, which is attached
        // to both.
        pager = new framework::grid::GridPager(grd2);
        bar = new PagedListBar(this);
        bar->attach(grd2, pager);
        framework::layout::Column{framework::layout::stretch(1, DDG), bar}.margins(0).attachTo(page);
        pc1->addTab(page, u"상세내역"_s);
    }
    // The form opens on the detail tab; the first search turns to the summary.
    pc1->setCurrentIndex(1);
    body()->addWidget(pc1, 1);

    connect(grd, &QAbstractItemView::doubleClicked, this, &TfLI5145::grdDblClick);
    // JANYES and JANRMK have to be filled for each page as it arrives, so this hangs on the pager
    // bar and not on the opening of the list.
    connect(bar, &PagedListBar::pageAdded, this, &TfLI5145::fillResidual);
    connect(bar, &PagedListBar::pageFailed, this,
            [this](const QString &error) { ShowMessageDlg(error, dkError, {dlgOK}, this, windowTitle()); });
    resize(800, 750);
}

void TfLI5145::info(const QString &text)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
}

void TfLI5145::wf_InitForm()
{
    startDateSearch(SA, FRMDAT_SA, TOODAT_SA);
    // An agency, its staff and a pickup point see their own customers only.
    if (gUserClass == u"대리점"_s || gAgencyEmployee == u"대리점사원"_s || gUserClass == u"집하점"_s) {
        // sharedConditions takes the agency from this field, so locking it on the user's own
        // number holds the searches to that agency. The customer lookup is set here as well,
        // because a disabled field takes no focus and so is not left, which is what GIPSAB_SAExit
        // waits for.
        GIPSAB_SA->setText(gSABUNN);
        GIPNME_SA->setText(gKORNME);
        GIPSAB_SA->setEnabled(false);
        CUSCDE_SA->GetAttribute()->Query = sqlFormat(
            u"Select CUSCDE[코드], CUSNME[코드명] from  L003 WHERE GIPSAB= %s "_s, {GIPSAB_SA->text()});
    } else {
        GIPSAB_SA->setEnabled(true);
    }
    grd->setWordWrap(true);
    CombodatChange();
}

void TfLI5145::CombodatChange()
{
    // The choice of registered, unregistered or all matters only for a search by order date, and
    // sharedConditions reads radio1 under the same test. A range of pickup dates already leaves
    // out the waybills without one.
    m_radioCell->setEnabled(Combodat->currentIndex() == 0);
}

void TfLI5145::GIPSAB_SAExit()
{
    // Only the lookup changes: a customer code already entered stays in its field and is still
    // searched for.
    CUSCDE_SA->GetAttribute()->Query =
        sqlFormat(u"Select CUSCDE[거래처코드], CUSNME[거래처명] from L003 where ((ENDDAT = '' OR ENDDAT IS "
                  u"NULL) AND (BIZSAB = %s ) ) "_s,
                  {GIPSAB_SA->text()});
}

void TfLI5145::wf_Find_CA()
{
    pc1->setCurrentIndex(0);
    wf_Display_Summary();
}

// Returns the conditions on L111 and adds their values to params. The agency conditions come back
// apart, as patterns with %1 for the column, because the summary tests them on B.GIPSAB and the
// detail list on Z.GIPSAB in a subquery. A new search field belongs here, so that the summary and
// the list behind it keep the same conditions.
QString TfLI5145::sharedConditions(QStringList &agency, QVariantHash &params) const
{
    const bool byOrderDate = Combodat->currentIndex() == 0;
    QString where =
        (byOrderDate ? u"A.ADDDAT"_s : u"A.GIPDAT"_s) + u" between :FRMDAT and :TOODAT AND A.PIKCHK = '1' "_s;
    params.insert(u"FRMDAT"_s, FRMDAT_SA->valueText());
    params.insert(u"TOODAT"_s, gf_RPadHigh(TOODAT_SA->valueText(), 8));
    // Choice 0 takes the waybills with a pickup date, 1 those whose pickup date is empty, and 2
    // adds nothing and takes both.
    if (byOrderDate) {
        if (radio1->checkedId() == 0)
            where += u" AND A.GIPDAT <> '' "_s;
        else if (radio1->checkedId() == 1)
            where += u" AND A.GIPDAT = '' "_s;
    }
    // Set whether or not an agency was entered: customers without a pickup agency stay out of both
    // lists. A NULL agency fails this comparison too.
    agency << u"%1 <> ''"_s;
    if (!GIPSAB_SA->text().isEmpty()) {
        agency << u"%1 = :GIPSAB"_s;
        params.insert(u"GIPSAB"_s, GIPSAB_SA->text());
    }
    // Column and parameter name come from the calls below; the typed value travels only as a bound
    // parameter. A fare code of 2 adds "and A.WIPGBN = :WIPGBN" and binds 2, while an empty field
    // adds neither text nor value.
    const auto add = [&](const QString &column, const QString &name, const QString &value) {
        if (value.isEmpty())
            return;
        where += u" and "_s + column + u" = :"_s + name + u' ';
        params.insert(name, value);
    };
    add(u"A.CUSCDE"_s, u"CUSCDE"_s, CUSCDE_SA->text());
    add(u"A.WIPGBN"_s, u"WIPGBN"_s, WIPGBN_SA->text());
    return where;
}

namespace {

// The conditions on the customer's pickup agency, on column.
QString agencyConditions(const QStringList &agency, const QString &column)
{
    // Puts the column into each pattern: "%1 = :GIPSAB" on B.GIPSAB gives " AND B.GIPSAB = :GIPSAB
    // ". As the text begins with AND, both callers place it behind "WHERE 1 = 1".
    QString out;
    for (const QString &c : agency)
        out += u" AND "_s + c.arg(column) + u' ';
    return out;
}

} // namespace

// The inner select yields one row per day and customer. The agency conditions stand in the outer
// one, because GIPSAB belongs to the customer and not to the waybill. The join with L003 drops a
// customer code that has no record there, while an agency without an L101 record stays, with no
// name. fillSummary depends on B.GIPSAB leading the order.
InquiryStatement TfLI5145::summaryStatement() const
{
    InquiryStatement s;
    QStringList agency;
    const QString where = sharedConditions(agency, s.params);
    // The waybills are summed per day and customer first, on an index that
    // holds the pickup date, customer and fees (L111_GIPDAT), so that only the
    // period's entries are read; the customers' names and agencies come after.
    s.sql = u"SELECT STRAIGHT_JOIN S.GIPDAT, S.CUSCDE, B.CUSNME, S.GIPCNT, S.ITMAMT, S.AIRAMT, S.DOOAMT, "
            u"B.GIPSAB AS BIZSAB, D.KORNME AS BIZNME, Concat(B.GIPSAB) AS JINDEX "
            u"FROM (SELECT A.GIPDAT, A.CUSCDE, Count(*) AS GIPCNT, SUM(A.ITMAMT) AS ITMAMT, "
            u"SUM(A.AIRAMT) AS AIRAMT, SUM(A.DOOAMT) AS DOOAMT FROM L111 A WHERE "_s +
            where +
            u" GROUP BY A.GIPDAT, A.CUSCDE) S JOIN L003 AS B ON (S.CUSCDE = B.CUSCDE) "
            u"LEFT OUTER JOIN L101 AS D ON (B.GIPSAB = D.SABUNN) "
            u"LEFT OUTER JOIN J107 AS C ON (S.GIPDAT = C.CALDAT) WHERE 1 = 1"_s +
            agencyConditions(agency, u"B.GIPSAB"_s) +
            // The customer code last: two customers of one agency may share a name.
            u" ORDER BY B.GIPSAB, B.CUSNME, S.GIPDAT, S.CUSCDE"_s;
    return s;
}

void TfLI5145::wf_Display_Summary()
{
    // Emptied first: a refused search leaves nothing of the last one.
    grd->ClearAll();
    // Emptied together with the grid: while m_kinds is empty, detailStatement refuses every row.
    m_kinds.clear();
    TXDataset SA_QRY(fKDM->db);
    if (!tracking::openStatement(SA_QRY, summaryStatement(), this))
        return;
    if (SA_QRY.IsEmpty()) {
        info(u"조회된 결과가 없습니다..."_s);
        FRMDAT_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    fillSummary(SA_QRY);
}

// Writes the summary in one pass and breaks on the agency code. It needs at least one row, since
// the last closeAgency writes a subtotal in any case; wf_Display_Summary returns before this when
// the result is empty. Rows of the agencies A, A, B become A, A, subtotal A, B, subtotal B, total:
// six grid rows and six entries in m_kinds.
void TfLI5145::fillSummary(TXDataset &q)
{
    const int colcnt = grd->FindCi(u"COLCNT"_s), bizsab = grd->FindCi(u"BIZSAB"_s),
              biznme = grd->FindCi(u"BIZNME"_s), cuscde = grd->FindCi(u"CUSCDE"_s),
              cusnme = grd->FindCi(u"CUSNME"_s), gipdat = grd->FindCi(u"GIPDAT"_s),
              jindex = grd->FindCi(u"JINDEX"_s);
    const int sums[] = {grd->FindCi(u"GIPCNT"_s), grd->FindCi(u"ITMAMT"_s), grd->FindCi(u"AIRAMT"_s),
                        grd->FindCi(u"DOOAMT"_s)};
    // Runs parallel to sums, running and total: index i means the same amount in all four, so an
    // amount added to one has to be added to each, and to the loops that count to 4.
    const QString fields[] = {u"GIPCNT"_s, u"ITMAMT"_s, u"AIRAMT"_s, u"DOOAMT"_s};
    double running[4] = {}, total[4] = {};
    int row = -1;
    // The one place that adds rows, which keeps m_kinds as long as the grid. row starts at -1, so
    // the first row gets index 0 and shows the number 1; subtotals and the total are numbered as
    // well.
    const auto append = [&](RowKind kind) {
        grd->NewRowTextArray();
        ++row;
        m_kinds.push_back(kind);
        grd->SetCellOfTextArray(row + 1, colcnt, row);
    };
    // Each agency's rows come together in the statement's order; its
    // subtotal follows the last of them.
    QString agency, agencyName;
    // Works on the agency just finished, so it has to run before agency and agencyName take the
    // values of the next row. It moves the running sums into the total and sets them back to 0.
    // BIZSAB is written on the subtotal too, because detailStatement needs it as the key.
    const auto closeAgency = [&] {
        append(RowKind::Subtotal);
        grd->SetCellOfTextArray(agency, bizsab, row);
        grd->SetCellOfTextArray(QString(agencyName + kSubtotal), biznme, row);
        // On a data row the index is the agency code alone, here the code with 02 behind it: A1
        // becomes A102.
        grd->SetCellOfTextArray(QString(agency + u"02"_s), jindex, row);
        for (int i = 0; i < 4; ++i) {
            grd->SetCellOfTextArray(running[i], sums[i], row);
            total[i] += running[i];
            running[i] = 0;
        }
    };
    for (q.First(); !q.Eof(); q.Next()) {
        const QString code = q.FieldByName(u"BIZSAB"_s).AsString();
        // Before the first row there is no agency to close. Without the test on row, the first
        // code would differ from the empty start value and put an empty subtotal on top.
        if (row >= 0 && code != agency)
            closeAgency();
        agency = code;
        agencyName = q.FieldByName(u"BIZNME"_s).AsString();
        append(RowKind::Data);
        grd->SetCellOfTextArray(code, bizsab, row);
        grd->SetCellOfTextArray(agencyName, biznme, row);
        grd->SetCellOfTextArray(q.FieldByName(u"CUSCDE"_s).AsString(), cuscde, row);
        grd->SetCellOfTextArray(q.FieldByName(u"CUSNME"_s).AsString(), cusnme, row);
        grd->SetCellOfTextArray(q.FieldByName(u"GIPDAT"_s).AsString(), gipdat, row);
        grd->SetCellOfTextArray(code, jindex, row);
        for (int i = 0; i < 4; ++i) {
            const double v = q.FieldByName(fields[i]).AsFloat();
            grd->SetCellOfTextArray(v, sums[i], row);
            running[i] += v;
        }
    }
    // The loop closes an agency only when the next one begins, so the last is closed here. It has
    // to come before the total row, because closeAgency is what adds the sums to total.
    closeAgency();
    append(RowKind::Total);
    grd->SetCellOfTextArray(kTotal, biznme, row);
    grd->SetCellOfTextArray(kTotal, jindex, row);
    for (int i = 0; i < 4; ++i)
        grd->SetCellOfTextArray(total[i], sums[i], row);
    grd->SelectFromSelf();
    const int columns = grd->NumberOfCols();
    // setCellColor counts columns and rows from 1, m_kinds from 0: entry 2 colours grid row 3.
    for (int r = 0; r <= row; ++r) {
        if (m_kinds.at(size_t(r)) == RowKind::Data)
            continue;
        const TColor colour = m_kinds.at(size_t(r)) == RowKind::Total ? clYellow : kMoneyGreen;
        for (int c = 1; c <= columns; ++c)
            grd->setCellColor(c, r + 1, colour);
    }
}

// Builds the waybill list of one summary row, counted from 0. It returns false and leaves list
// alone when m_kinds has no such row, as before the first search. A data row is narrowed to its
// agency, day and customer, a subtotal to its agency, and the total to no more than the search
// itself.
bool TfLI5145::detailStatement(int row, InquiryStatement &list) const
{
    if (row < 0 || size_t(row) >= m_kinds.size())
        return false;
    QVariantHash params;
    // Every row lists what it counts: the summary's conditions and the row's own keys.
    QStringList agency;
    QString where = sharedConditions(agency, params);
    const auto cell = [this, row](const QString &field) {
        return grd->GetCellOfTextArray(grd->FindCi(field), row).toString();
    };
    const RowKind kind = m_kinds.at(size_t(row));
    // The row's keys have names of their own, here ROWGIPSAB and below ROWGIPDAT and ROWCUSCDE,
    // because GIPSAB and CUSCDE may already be in params from the search fields and an insert
    // under the same name would replace them.
    if (kind != RowKind::Total) {
        agency << u"%1 = :ROWGIPSAB"_s;
        params.insert(u"ROWGIPSAB"_s, cell(u"BIZSAB"_s));
    }
    // A subtotal or the total by pickup date lists many days: their waybills
    // are read in the list's order (L111_RECEIPT_ORDER) from the period's
    // lowest order date on, so that a page stops at its end instead of
    // sorting them all.
    QString from = u"FROM L111 A "_s;
    if (kind == RowKind::Data) {
        // An empty pickup date is the row of the waybills not picked up.
        where += u" AND A.GIPDAT = :ROWGIPDAT AND A.CUSCDE = :ROWCUSCDE "_s;
        params.insert(u"ROWGIPDAT"_s, cell(u"GIPDAT"_s));
        params.insert(u"ROWCUSCDE"_s, cell(u"CUSCDE"_s));
    } else if (Combodat->currentIndex() == 1) {
        TXDataset floor(fKDM->db);
        floor.setSQL(rates::detaillist::pickupFloor());
        floor.setParams(params);
        // If the floor cannot be read or is null, the list goes on without the index hint and the
        // extra condition. That costs speed only, since neither is meant to choose waybills.
        if (floor.Open() && !floor.IsEmpty() && !floor.Fields(0).IsNull()) {
            from = u"FROM L111 A FORCE INDEX (L111_RECEIPT_ORDER) "_s;
            where += u" AND A.ADDDAT >= :PG_FLOOR "_s;
            params.insert(u"PG_FLOOR"_s, floor.Fields(0).AsString());
        }
    }
    // The list's conditions on its first table alone, so that a page sorts
    // the waybills first and looks the names and scans up for its rows only.
    const QString customers =
        u"SELECT Z.CUSCDE FROM L003 Z WHERE 1 = 1"_s + agencyConditions(agency, u"Z.GIPSAB"_s);
    // Assigned only now, since list gets a copy and the branches above have added their keys to
    // params.
    list.params = params;
    // The lookups are left joins, so a waybill without a scan, a name or an L222 record still
    // gives a row. Names and telephone numbers are masked in the select itself. JANINF joins
    // JNGDAT and JNGSAA with a colon for fillResidual to take apart. PIKCHKDSC goes by PIKCHK and
    // HANCDE put together: '1' with an empty HANCDE is '1' and gives 일반, while '1' with '2' is
    // '12', misses the first two tests and gives 착지변경 by HANCDE alone.
    list.sql =
        u"SELECT STRAIGHT_JOIN 0 AS COLCNT, A.WIPGBN, A.CUSCDE, A.ADDDAT, A.ADMCHH, A.ADMSER, A.DAAJNG, "
        u"A.DUNCDE, A.NEWCDE, "
        u"H.CTCBAE, A.ITMAMT, A.AIRAMT, A.DOOAMT, A.PIKCDE, A.ORDNME, A.ORDCDE, "_s +
        maskedNameSql(u"A.MEMNME"_s) + u" AS MEMNME, A.OWNZIP, A.OWNAD1, A.OWNAD2, "_s +
        maskedPhoneSql(u"A.OWNTEL"_s) + u" AS OWNTEL, "_s + maskedPhoneSql(u"A.MODTEL"_s) +
        u" AS MODTEL, A.ITMLST, A.ITMOPT, A.ITMOP1, A.ADMEMO, "_s + maskedNameSql(u"A.SNDNME"_s) +
        u" AS SNDNME, A.SNDADD, "_s + maskedPhoneSql(u"A.SNDTEL"_s) + u" AS SNDTEL, A.SNDZIP, "_s +
        maskedPhoneSql(u"A.SNDMOD"_s) +
        u" AS SNDMOD, A.BAECDE, A.PIKCHK, A.TAKCDE, A.GIPDAT, "
        u"(SELECT JNGTIM FROM L117 WHERE DUNCDE = A.DUNCDE AND JNGNUM in ('11', '25') Limit 1) AS JNGTIM, "
        u"(SELECT concat(JNGDAT, ':', JNGSAA) FROM L117 WHERE DUNCDE = A.DUNCDE AND JNGNUM = '61' Limit 1) "
        u"AS JANINF, A.BUNRUU, A.REMARK, O.DATETM AS BAEDAT, B.KORNME AS BAENME, O.MIIDAT, "
        u"M.CDENME AS MIIGBNDSC, IF(A.INNEND = 'Y', '등록', '미등록') AS INNENDDSC, H.CUSNME, "
        u"IF(CONCAT(A.PIKCHK, A.HANCDE) = '1', '일반', IF(CONCAT(A.PIKCHK, A.HANCDE) = '2', '반품', "
        u"IF(A.HANCDE = '1', '반송', IF(A.HANCDE = '2', '착지변경', '')))) AS PIKCHKDSC, "
        u"J.CDENME AS WIPGBNDSC, L.CDENME AS BAECDEDSC, N.LAYNME AS LAYNMEDSC, O.MIIDAT AS MIIGIP, "
        u"P.CDENME AS MIIGIPDSC, Q1.KORNME AS GIPDAEDSC, Q2.KORNME AS GIPSABDSC, E.KORNME AS YEABAEDSC, "
        u"R1.KORNME AS BAEDAEDSC, U.JNGNUM, U.JNGCDE, A.ORDQTY, T.KORNME AS SCNSAB, O.WIPDAT, "
        u"K.KORNME AS GIPJUM "_s +
        from +
        u"LEFT OUTER JOIN L003 H ON (A.CUSCDE = H.CUSCDE) "
        u"LEFT OUTER JOIN L101 K ON (H.GIPSAB = K.SABUNN) "
        u"LEFT OUTER JOIN J104 J ON (J.JOBCDE = 'C-010' and A.WIPGBN = J.CDEKEY) "
        u"LEFT OUTER JOIN J104 L ON (L.JOBCDE = 'C-001' and A.BAECDE = L.CDEKEY) "
        u"LEFT OUTER JOIN J117 N ON (A.CUSCDE = N.CUSCDE AND A.CUSSLN = N.CUSSLN) "
        u"LEFT OUTER JOIN L222 O ON (A.ADDDAT = O.ADDDAT AND A.DUNCDE = O.DUNCDE) "_s +
        framework::sqljoins::staff(u"B"_s, u"O.BAEDAE"_s, u"O.BAESAB"_s) +
        u"LEFT OUTER JOIN J104 M ON (M.JOBCDE = 'C-007' and O.MIIGBN = M.CDEKEY) "
        u"LEFT OUTER JOIN J104 P ON (P.JOBCDE = 'C-030' and O.MIGGBN = P.CDEKEY) "
        u"LEFT OUTER JOIN L101 Q1 ON (O.GIPDAE = Q1.SABUNN) "_s +
        framework::sqljoins::staff(u"Q2"_s, u"O.GIPDAE"_s, u"O.GIPSAB"_s) +
        u"LEFT OUTER JOIN L101 R1 ON (O.SABUNN = R1.SABUNN) "
        u"LEFT OUTER JOIN L117 U ON (A.DUNCDE = U.DUNCDE AND A.CODAMT = U.DUNSLN) "
        u"LEFT OUTER JOIN L101 T ON (U.SABUNN = T.SABUNN) "
        u"LEFT OUTER JOIN L101 E ON (O.SABUNN = E.SABUNN) WHERE "_s +
        where + u" AND A.CUSCDE IN ("_s + customers + u") "_s +
        // The number last, so that no page repeats a row of another.
        u" order by A.ADDDAT, A.CUSCDE, A.ADMCHH, A.ADMSER, A.DUNCDE "_s;
    return true;
}

void TfLI5145::grdDblClick()
{
    if (grd->RecordCount() > 0 && grd->CurrentDataRow() >= 1)
        wf_Display_songjang();
}

void TfLI5145::wf_Display_songjang()
{
    // CurrentDataRow counts from 1, the cells and m_kinds from 0: a click on the first row arrives
    // as 1 and is looked up as 0.
    const int row = grd->CurrentDataRow() - 1;
    InquiryStatement list;
    if (!detailStatement(row, list))
        return;
    pc1->setCurrentIndex(1);
    // Emptied first: a refused list leaves nothing of the last one.
    pager->close();
    grd2->ClearAll();
    bar->resetCounts();
    // The list holds what the row counts, so the row's count is the list's.
    QVariantHash params = list.params;
    // The count statement handed to the pager merely gives this value back, so the database need
    // not count the waybills a second time: a row that shows 250 opens with a total of 250. On a
    // subtotal or the total row the cell holds the sum of the rows above.
    params.insert(u"ALLCNT"_s, grd->GetCellOfTextArray(grd->FindCi(u"GIPCNT"_s), row).toLongLong());
    const int total = pager->open(list.sql, params, u"SELECT :ALLCNT AS ALLCNT"_s);
    // A negative total tells that the list could not be opened.
    if (total < 0) {
        ShowMessageDlg(pager->lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    // The loaded rows are tested and not total, which only repeats the summary's count and says
    // nothing of what the list found.
    if (pager->loadedRows() == 0) {
        info(u"조회된 결과가 없습니다..."_s);
        FRMDAT_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    grd2->setFocus(Qt::OtherFocusReason);
}

void TfLI5145::wf_AddDisplay_Grd()
{
    // The last page reached, nothing more is read.
    if (grd2->RecordCount() > 0 && pager->canFetchMore())
        pager->fetchMore();
}

void TfLI5145::fillResidual(int fromRow, int toRow)
{
    // The local info is the JANINF column and hides the method info() within this function.
    const int info = grd2->FindCi(u"JANINF"_s), day = grd2->FindCi(u"JANYES"_s),
              remark = grd2->FindCi(u"JANRMK"_s);
    // fromRow and toRow count from 1 and are both included, the cells count from 0: rows 101 to
    // 150 are the cells 100 to 149. Rows of earlier pages are not touched again.
    for (int r = fromRow - 1; r < toRow; ++r) {
        const QString text = grd2->GetCellOfTextArray(info, r).toString();
        // Piece 0 of the text goes to the day column and piece 1 to the remark, in the order in
        // which the statement joined them.
        grd2->SetCellOfTextArray(wf_Rtn_Piece(text, 0), day, r);
        grd2->SetCellOfTextArray(wf_Rtn_Piece(text, 1), remark, r);
    }
}

QString TfLI5145::wf_Rtn_Piece(const QString &text, int index)
{
    return rates::wm_rtn_CaseString(text, index);
}
