/*
 * Counts an agency's parcels per staff member and lists the parcels behind a count. Both
 * statements draw on counts(), which pairs each count field with its staff column and its
 * conditions: summaryStatement() joins all five as subqueries, detailStatement() picks one by the
 * field name of the clicked column. The names in kCountFields, counts() and the grid columns
 * therefore have to agree. wf_Find_CA() puts the total into row 0, and wf_FindDetail() relies on
 * that place. The detail arrives page by page through the bar, and convertRows() turns each page's
 * codes into names in place.
 */
#include "tfli3007.h"

#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/gridpager.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/lists/masking.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"
#include "inquiryfields.h"
#include "inquirygrid.h"
#include "pagedlistbar.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"
#include "trackingtext.h"

#include <QDate>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;

static const bool registered = framework::formclasses::add<TfLI3007>(u"TfLI3007"_s);

namespace {

constexpr TColor kShaded = 0xF0F0F0; // light grey (BGR)

// L222 leads and L111 is joined to it, but each count also sets a condition on B, which NULL
// fails; a progress row without its L111 row is therefore counted nowhere.
const QString kJoined =
    u"FROM L222 A LEFT OUTER JOIN L111 B ON (A.ADDDAT = B.ADDDAT AND A.DUNCDE = B.DUNCDE) "_s;

// The conditions of each count over L222 A, L111 B and the customer as C, and
// the progress column that names its staff member.
struct Count
{
    // field names the count and is also the alias of its subquery; staff is a column of A. where
    // starts without AND and ends in a space, so that callers can put it after WHERE and append
    // further conditions.
    QString field, staff, where;
};

// The customer's alias is a parameter because the statements differ: L003 is C in the summary,
// while the detail needs C for a J104 join and calls the customer K.
QList<Count> counts(const QString &customer)
{
    const QString delivered =
        u"A.BAEDAT BETWEEN :FRMDAT AND :TOODAT AND A.SABUNN = :DAESAB AND B.CHNCDE = '' "
        u"AND A.BAECDE IN ('01') AND B.PIKCHK = '1' "_s;
    // Splits the delivered parcels in two: with CTCBAE 'D' a parcel goes to CNT11, with 'A' to
    // CNT1.
    const QString sameDay = u"%1.CTCBAE IN ('D', 'E') "_s.arg(customer);
    // The pickup counts go by B.GIPDAT, the delivery counts by A.BAEDAT. One parcel both picked up
    // and delivered by the agency in the period can thus count in CNT2 and in a delivery count, so
    // the totals add up jobs, not parcels.
    const QString picked = u"B.GIPDAT BETWEEN :FRMDAT AND :TOODAT "_s;
    return {
        // A customer without its row counts in neither delivery column.
        {u"CNT1"_s, u"A.BAESAB"_s, delivered + u"AND NOT ("_s + sameDay + u") "_s},
        {u"CNT11"_s, u"A.BAESAB"_s, delivered + u"AND "_s + sameDay},
        {u"CNT2"_s, u"A.GIPSAB"_s, picked + u"AND A.GIPDAE = :DAESAB AND B.PIKCHK = '1' "_s},
        {u"CNT3"_s, u"A.GIPSAB"_s,
         picked + u"AND A.YEADAE = :DAESAB AND B.PIKCHK = '2' AND B.HANCDE <> '1' AND A.GIPSAB <> '' "_s},
        {u"CNT33"_s, u"A.GIPSAB"_s,
         picked + u"AND A.YEADAE = :DAESAB AND B.HANCDE = '1' AND A.GIPSAB <> '' "_s},
    };
}

// In the order of counts(). wf_Find_CA() indexes its array of five sums by this list, so a sixth
// name needs a sixth sum there.
const QStringList kCountFields = {u"CNT1"_s, u"CNT11"_s, u"CNT2"_s, u"CNT3"_s, u"CNT33"_s};

} // namespace

TfLI3007::TfLI3007() : TSuperForm(u"LI3007"_s, u"사원별 정산자료 조회"_s), m_v101(fKDM->db)
{
    CA = addNavigator(framework::InquiryButtons);
    CA->setDataSource(fKDM->db);

    SA = newSearchArea(this, CA, u"L222"_s, 3);
    const DateRange range = addDateRange(SA, u"기준일자"_s);
    FRMDAT_SA = range.from;
    TOODAT_SA = range.to;
    const framework::areas::CodeField agency = addAgencyField(SA, u"대리점"_s);
    DAESAB_SA = agency.code;
    DAESABDSC_SA = agency.name;
    SA->addWidget(new QLabel(u"※ 배송완료 스캔 전송 일자 기준 입니다."_s, SA));
    body()->addWidget(SA);

    PC = new QTabWidget(this);
    PC->setObjectName(u"PC"_s);
    {
        TkcGridColAttr number = shell::listColumn(u"COLCNT"_s, u"행번"_s, 40, true, alCenter);
        number.BackColor = kShaded;
        TkcGridColAttrs cols;
        cols.add(number);
        cols.add(shell::listColumn(u"SABUN1"_s, u"배송사원"_s, 80, false));
        cols.add(shell::listColumn(u"KORNME"_s, u"배송사원"_s, 100));
        for (const auto &[field, caption] : {std::pair{u"CNT1"_s, u"일반배송"_s},
                                             {u"CNT11"_s, u"당일배송"_s},
                                             {u"CNT2"_s, u"일반+개별집하"_s},
                                             {u"CNT3"_s, u"반품집하"_s},
                                             {u"CNT33"_s, u"반송집하"_s}})
            cols.add(shell::listColumn(field, caption, 90, true, alRight));
        TkcGridColAttr total = shell::listColumn(u"TOTCNT"_s, u"합 계"_s, 100, true, alRight);
        total.BackColor = kShaded;
        cols.add(total);
        const tracking::GridArea g =
            tracking::addGridArea(PC, CA, u"DG"_s, u"L222"_s, u"grd"_s, gtInquiry, cols);
        DG = g.area;
        grd = g.grid;
    }
    PC->addTab(DG, u" 일자별 집계 "_s);

    auto *detail = new QWidget(PC);
    // addBelow() gets this layout through a qobject_cast to QBoxLayout, so it has to be attached
    // before that call and stay a box layout; otherwise the cast yields null.
    Column{}.margins(0).attachTo(detail);
    {
        const tracking::GridArea g = tracking::addGridArea(
            detail, CA, u"DDG"_s, u"L222"_s, u"grd2"_s, gtListBox,
            tracking::waybillDetailColumns({{u"CUSNME"_s},    {u"DUNCDE"_s},    {u"DUNGBN"_s},
                                            {u"ADDDAT"_s},    {u"JNGCDE"_s},    {u"SCNJIS"_s},
                                            {u"WIPGBN"_s},    {u"ORDCDE"_s},    {u"SNDNME"_s, u"송화인"_s},
                                            {u"MEMNME"_s},    {u"OWNTEL"_s},    {u"MODTEL"_s},
                                            {u"OWNADD"_s},    {u"CUSDAE"_s},    {u"GIPDAT"_s},
                                            {u"WIPDAT"_s},    {u"GIPJIS"_s},    {u"GIPSAW"_s},
                                            {u"BAEJIS"_s},    {u"DATETM"_s},    {u"REVMAN"_s},
                                            {u"MIIGBNDSC"_s}, {u"MIGGBNDSC"_s}, {u"CHNCDE"_s},
                                            {u"SOOYOO"_s},    {u"BAEDAT"_s}}));
        DDG = g.area;
        grd2 = g.grid;
    }
    // Its double click opens tracking on the row's waybill.
    const PagedListBar::List list =
        PagedListBar::addBelow(this, qobject_cast<QBoxLayout *>(detail->layout()), DDG, grd2);
    pager = list.pager;
    bar = list.bar;
    PC->addTab(detail, u" 상세내역 "_s);
    body()->addWidget(PC, 1);

    connect(bar, &PagedListBar::pageAdded, this, &TfLI3007::convertRows);
    connect(grd, &QAbstractItemView::doubleClicked, this, &TfLI3007::wf_FindDetail);
    PC->setCurrentIndex(0);
    resize(900, 650);
}

void TfLI3007::info(const QString &text)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
}

void TfLI3007::wf_InitForm()
{
    SA->clearData();
    // An agency sees only its own staff.
    holdToOwnAgency({DAESAB_SA, DAESABDSC_SA});
    const QDate today = QDate::currentDate();
    // With both ends counted this gives three days: on the 10th the period runs from the 8th to
    // the 10th.
    FRMDAT_SA->setText(today.addDays(-2).toString(u"yyyyMMdd"_s));
    TOODAT_SA->setText(today.toString(u"yyyyMMdd"_s));
    FRMDAT_SA->setFocus(Qt::OtherFocusReason);
}

// Starts from the agency's staff plus one row with an empty number and joins each count to it by
// that number. A staff number that is neither empty nor in the agency's G101 rows finds no partner
// and does not show. A member without parcels in a group gets NULL, not 0, which is what the final
// WHERE tests to drop members without any count.
InquiryStatement TfLI3007::summaryStatement() const
{
    InquiryStatement s;
    s.params = {{u"FRMDAT"_s, FRMDAT_SA->valueText()},
                {u"TOODAT"_s, TOODAT_SA->valueText()},
                {u"DAESAB"_s, DAESAB_SA->text()}};
    QString joins, anyCount;
    // For CNT2 this adds a join on (SELECT A.GIPSAB AS SABUN1, COUNT(*) AS CNT ... GROUP BY
    // A.GIPSAB) named CNT2. arg() works on each literal alone, so the text of c.where is never
    // searched for place markers.
    for (const Count &c : counts(u"C"_s)) {
        joins += u"LEFT OUTER JOIN (SELECT %1 AS SABUN1, COUNT(*) AS CNT "_s.arg(c.staff) + kJoined +
                 u"LEFT OUTER JOIN L003 C ON (C.CUSCDE = B.CUSCDE) WHERE "_s + c.where +
                 u"GROUP BY %1) %2 ON (%2.SABUN1 = S.SABUN1) "_s.arg(c.staff, c.field);
        anyCount += (anyCount.isEmpty() ? u""_s : u" OR "_s) + c.field + u".CNT IS NOT NULL"_s;
    }
    // The row without a number collects the parcels without a delivery or pickup employee.
    s.sql = u"SELECT S.SABUN1, S.KORNME, CNT1.CNT AS CNT1, CNT11.CNT AS CNT11, CNT33.CNT AS CNT33, "
            u"CNT2.CNT AS CNT2, CNT3.CNT AS CNT3 FROM (SELECT '' AS SABUN1, '' AS KORNME UNION "
            u"SELECT SABUN1, KORNME FROM G101 WHERE SABUNN = :DAESAB) S "_s +
            joins + u"WHERE "_s + anyCount + u" ORDER BY S.SABUN1"_s;
    return s;
}

void TfLI3007::wf_Find_CA()
{
    grd->ClearAll();
    // An end that is empty or before the start is set to the start, which leaves one day. The
    // comparison is of text and follows the calendar as long as both values are written yyyyMMdd:
    // 20240131 comes before 20240201.
    if (TOODAT_SA->valueText().isEmpty() || TOODAT_SA->valueText() < FRMDAT_SA->valueText())
        TOODAT_SA->setText(FRMDAT_SA->valueText());
    // Every condition in counts() is bound to one agency, so nothing is queried without one; the
    // grid has been emptied already.
    if (DAESAB_SA->text().isEmpty()) {
        info(u"대리점코드를 입력하세요."_s);
        return;
    }
    const InquiryStatement s = summaryStatement();
    TXDataset SA_QRY(fKDM->db);
    if (!tracking::openStatement(SA_QRY, s, this)) {
        return;
    }
    if (SA_QRY.IsEmpty()) {
        info(u"조회된 결과가 없습니다..."_s);
        FRMDAT_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int colcnt = grd->FindCi(u"COLCNT"_s), sabun1 = grd->FindCi(u"SABUN1"_s),
              name = grd->FindCi(u"KORNME"_s), total = grd->FindCi(u"TOTCNT"_s);
    const QLocale english(QLocale::English);
    std::array<qint64, 5> sums{};
    // Made before the data so that the nth staff row has index n; its cells are filled after the
    // loop, when the sums are known.
    grd->NewRowTextArray(); // the total row
    int n = 0;
    for (SA_QRY.First(); !SA_QRY.Eof(); SA_QRY.Next()) {
        ++n;
        grd->NewRowTextArray();
        grd->SetCellOfTextArray(QString::number(n), colcnt, n);
        grd->SetCellOfTextArray(SA_QRY.FieldByName(u"SABUN1"_s).AsString(), sabun1, n);
        grd->SetCellOfTextArray(SA_QRY.FieldByName(u"KORNME"_s).AsString(), name, n);
        qint64 rowTotal = 0;
        for (int i = 0; i < kCountFields.size(); ++i) {
            const qint64 v = SA_QRY.FieldByName(kCountFields.at(i)).AsInteger();
            sums[i] += v;
            rowTotal += v;
            grd->SetCellOfTextArray(english.toString(v), grd->FindCi(kCountFields.at(i)), n);
        }
        grd->SetCellOfTextArray(english.toString(rowTotal), total, n);
    }
    qint64 all = 0;
    for (int i = 0; i < kCountFields.size(); ++i) {
        all += sums[i];
        grd->SetCellOfTextArray(english.toString(sums[i]), grd->FindCi(kCountFields.at(i)), 0);
    }
    grd->SetCellOfTextArray(u"합 계"_s, name, 0);
    grd->SetCellOfTextArray(english.toString(all), total, 0);
    grd->SelectFromSelf();
}

InquiryStatement TfLI3007::detailStatement(const QString &countField, const QString &sabun1,
                                           bool totalRow) const
{
    InquiryStatement s;
    const QList<Count> all = counts(u"K"_s);
    const auto it =
        std::find_if(all.cbegin(), all.cend(), [&](const Count &c) { return c.field == countField; });
    if (it == all.cend())
        return s;
    s.params = {{u"FRMDAT"_s, FRMDAT_SA->valueText()},
                {u"TOODAT"_s, TOODAT_SA->valueText()},
                {u"DAESAB"_s, DAESAB_SA->text()}};
    const bool returns = countField == u"CNT3"_s || countField == u"CNT33"_s;
    QString where = it->where;
    if (returns)
        where += u"AND (Z.SABUNN = :DAESAB OR Z.SABUNN IS NULL) "_s;
    // The row without a number passes an empty SABUN1 and so finds the parcels whose staff column
    // is ''; the total row leaves the staff column open.
    if (!totalRow) {
        where += u"AND %1 = :SABUN1 "_s.arg(it->staff);
        s.params.insert(u"SABUN1"_s, sabun1);
    }
    // G is limited to the L117 row whose DUNSLN equals B.CODAMT. The CHNCDE shown is the number of
    // the waybill H whose NEWCDE names this one, not B.CHNCDE.
    s.sql =
        u"SELECT 0 AS COLCNT, K.CUSNME, B.DUNCDE, B.HANCDE AS DUNGBN, A.ADDDAT, G.JNGCDE, "
        u"G.POSTSA AS SCNJIS, C.CDENME AS WIPGBN, B.ORDCDE, B.SNDNME, B.MEMNME, B.OWNTEL, B.MODTEL, "
        u"B.OWNADD, K.GIPSAB AS CUSDAE, B.GIPDAT, A.WIPDAT, A.GIPDAE AS GIPJIS, A.GIPSAB AS GIPSAW, "
        u"A.SABUNN AS BAEJIS, B.DATETM, B.REVMAN, F.CDENME AS MIIGBNDSC, J.CDENME AS MIGGBNDSC, "
        u"H.DUNCDE AS CHNCDE, A.SOOYOO, A.BAEDAT "_s +
        kJoined +
        u"LEFT OUTER JOIN J104 C ON (C.JOBCDE = 'C-010' AND C.CDEKEY = B.WIPGBN) "
        u"LEFT OUTER JOIN J104 F ON (F.JOBCDE = 'C-007' AND F.CDEKEY = A.MIIGBN) "
        u"LEFT OUTER JOIN L117 G ON (B.DUNCDE = G.DUNCDE AND B.CODAMT = G.DUNSLN) "
        u"LEFT OUTER JOIN L111 H ON (H.NEWCDE = B.DUNCDE AND H.NEWCDE <> '') "
        u"LEFT OUTER JOIN J104 J ON (J.JOBCDE = 'C-030' AND J.CDEKEY = A.MIGGBN) "
        u"LEFT OUTER JOIN L003 K ON (K.CUSCDE = B.CUSCDE) "_s +
        (returns ? u"LEFT OUTER JOIN G101 Z ON (Z.SABUN1 = A.GIPSAB AND Z.SABUNN = :DAESAB) "_s : QString()) +
        u"WHERE "_s + where +
        // The progress key: pages neither repeat nor skip rows.
        u"ORDER BY A.ADDDAT, A.DUNCDE"_s;
    return s;
}

void TfLI3007::wf_FindDetail()
{
    // CurrentDataRow() counts from 1 and the text array from 0, so the total row is 1 there and 0
    // here.
    const int row = grd->CurrentDataRow() - 1;
    if (grd->RecordCount() <= 0 || row < 0 || grd->CurrentDataCol() < 1)
        return;
    const TkcGridColAttr *attr = grd->getGridColAttr(grd->CurrentDataCol());
    if (!attr || !kCountFields.contains(attr->FieldName))
        return;
    const InquiryStatement s = detailStatement(
        attr->FieldName, grd->GetCellOfTextArray(grd->FindCi(u"SABUN1"_s), row).toString(), row == 0);
    PC->setCurrentIndex(1);
    bar->open(s.sql, s.params);
}

void TfLI3007::convertRows(int fromRow, int toRow)
{
    const int kind = grd2->FindCi(u"DUNGBN"_s), staff = grd2->FindCi(u"GIPSAW"_s);
    const QList<int> agencies = {grd2->FindCi(u"GIPJIS"_s), grd2->FindCi(u"BAEJIS"_s),
                                 grd2->FindCi(u"CUSDAE"_s), grd2->FindCi(u"SCNJIS"_s)};
    const QList<QPair<int, int>> masked = {
        {grd2->FindCi(u"MEMNME"_s), 1}, {grd2->FindCi(u"OWNTEL"_s), 4}, {grd2->FindCi(u"MODTEL"_s), 4}};
    const auto text = [this](int col, int row) { return grd2->GetCellOfTextArray(col, row).toString(); };
    // fromRow and toRow count from 1 and both belong to the page: rows 101 to 200 are indexes 100
    // to 199. Only the new page is converted, because earlier cells already hold names where the
    // lookups expect codes.
    for (int r = fromRow - 1; r < toRow; ++r) {
        grd2->SetCellOfTextArray(tracking::waybillKindText(text(kind, r)), kind, r);
        for (const int col : agencies)
            grd2->SetCellOfTextArray(m_v101.name(text(col, r)), col, r);
        grd2->SetCellOfTextArray(m_v101.agencyName(text(staff, r)), staff, r);
        for (const auto &[col, n] : masked)
            grd2->SetCellOfTextArray(wf_MaskTail(text(col, r), n), col, r);
    }
}
