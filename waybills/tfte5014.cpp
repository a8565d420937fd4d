#include "tfte5014.h"

#include "framework/areas/searchcodefield.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/gridcommands.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/session.h"
#include "framework/sqljoins.h"
#include "framework/tkcnavigator.h"
#include "platform/rowchange.h"
#include "platform/tremotedbdatabase.h"
#include "shell/tfkdm.h"
#include "tracking/pagedlistbar.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;

static const bool registered = framework::formclasses::add<TfTE5014>(u"TfTE5014"_s);

namespace {

const QString kNoDelete = QStringLiteral("배송완료 처리건은 삭제할 수 없습니다.");
// The customer codes of the group's own deliveries ("당배").
const QString kOwnCustomers = QStringLiteral("substring(B.CUSCDE,1,3) IN('YE2','IP2','IS2') ");
// The columns of the result both rows keep.
const QString kResult[] = {u"BAECDE"_s, u"BAEDAT"_s, u"REVMAN"_s, u"REVCON"_s, u"MIIGBN"_s, u"REMARK"_s};

// The kept column of a waybill row's value as read.
QString waybillRead(const QString &column)
{
    return column + u"_L111"_s;
}

} // namespace

TfTE5014::TfTE5014() : CompletionForm(u"TE5014"_s, u"배송 완료 등록"_s), m_staffNames(fKDM->db)
{
    SA->setFieldColumns(2);
    addAgency();
    Combodat = new QComboBox;
    Combodat->setObjectName(u"Combodat"_s);
    Combodat->addItems({u"집하일자"_s, u"입고일자"_s, u"배송일자"_s});
    Combodat->setMinimumContentsLength(5);
    addDates(u"조회일자"_s, Combodat);
    ComboSab = new QComboBox(SA);
    ComboSab->setObjectName(u"ComboSab"_s);
    ComboSab->addItems({u"출고사원"_s, u"배송사원"_s});
    addStaff(u"배송사원"_s, ComboSab);
    const auto result = addCodeField(SA, u"BAECDE"_s, u"배송구분"_s,
                                     u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-001' "
                                     u"AND CDEKEY IN ('01','05') "_s,
                                     u"J104"_s, u"JOBCDE"_s, 4,
                                     {.group = u"C-001"_s, .nameLength = 20, .place = {.chars = 3}});
    BAECDE_SA = result.code;
    BAECDEDSC_SA = result.name;
    auto *checks = new QWidget(SA);
    cb1 = new QCheckBox(u"결과미입력+미배송"_s, checks);
    cb1->setObjectName(u"cb1"_s);
    cb1->setToolTip(u"배달완료가 안되어 있는 데이타 (미배송스캔건은 \"배송구분\"을 이용하세요)"_s);
    cb2 = new QCheckBox(u"오스캔자료포함"_s, checks);
    cb2->setObjectName(u"cb2"_s);
    Group(checks, Row{cb1, cb2}.margins(0));
    SA->addWidget(checks, u"기타조건"_s);
    addChoice(u"거래처구분"_s, {u"전체"_s, u"당배"_s, u"일반"_s});

    SA1 = addSearchTab(u"TS2"_s, u"송장번호조회"_s, u"SA1"_s, &TS2);
    DUNCDE_SA = SA1->addEdit({.FieldName = u"DUNCDE"_s,
                              .Title = u"송장번호"_s,
                              .TransactionType = ttNone,
                              .IsModeChange = false,
                              .Length = 13},
                             {.chars = 16, .name = u"DUNCDE_SA"_s});

    TkcGridColAttrs cols;
    addKeys(cols);
    addShown(cols, u"CUSNME"_s, u"거래처"_s, 80, false);
    addShown(cols, u"MEMNME"_s, u"수화인명"_s, 100);
    addShown(cols, u"GIPDAT"_s, u"집하일자"_s, 60);
    addShown(cols, u"WIPDAT"_s, u"입고일자"_s, 60);
    addShown(cols, u"JNGCDE"_s, u"최종스캔"_s, 70);
    addShown(cols, u"LSTJIS"_s, u"처리점소"_s, 70);
    addShown(cols, u"SABDAT"_s, u"사원출고일자"_s, 60);
    addShown(cols, u"OWNADD"_s, u"수화인주소"_s, 250);
    addCode(cols, {.field = u"SABUNN"_s,
                   .title = u"출고/배송사원"_s,
                   .width = 80,
                   .query = gridStaffQuery(isAgencyUser() ? gSABUNN : QString()),
                   .joinTable = u"V101"_s,
                   .nameTitle = u"출고/배송사원명"_s,
                   .nameField = u"KORNME"_s});
    addCode(cols, {.field = u"BAECDE"_s,
                   .title = u"배송구분"_s,
                   .width = 40,
                   .query = u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-001' "
                            u"AND CDEKEY IN ('01','05') "_s,
                   .group = u"C-001"_s,
                   .nameTitle = u"배송구분명"_s});
    addCode(cols, {.field = u"REVCON"_s,
                   .title = u"관계"_s,
                   .query = u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-003' "_s,
                   .group = u"C-003"_s,
                   .nameTitle = u"구분명"_s});
    addTyped(cols, u"REVMAN"_s, u"인수자성명"_s, 100, 100);
    addDate(cols, u"BAEDAT"_s, u"배달일자"_s);
    addCode(cols, {.field = u"MIIGBN"_s,
                   .title = u"미배송코드"_s,
                   .query = u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-007' "
                            u"AND REMAR4 = 'Y' "_s,
                   .group = u"C-007"_s,
                   .nameTitle = u"구분명"_s});
    addShown(cols, u"WIPGBNDSC"_s, u"요금구분명"_s, 40);
    cols.add({.Title = u"운임"_s,
              .Width = 70,
              .Align = alRight,
              .FieldName = u"ITMAMT"_s,
              .TransactionType = ttNone,
              .DataType = dttNumeric,
              .Length = 9,
              .MaskDefsPicture = u"##,#0"_s});
    addTyped(cols, u"REMARK"_s, u"비고"_s, 150, 200);
    cols.add({.Title = u"입력시간"_s,
              .Visible = false,
              .ReadOnly = true,
              .InputType = itNone,
              .FieldName = u"DATETM"_s,
              .TransactionType = ttNone,
              .Length = 14});
    // The progress row's values the list shows otherwise, and the waybill row's:
    // a save is guarded by each table's own values as read.
    for (const QString &kept : {u"BAEDAT_L222"_s, u"MIIDAT_L222"_s, u"BAESAB_L222"_s})
        addAsRead(cols, kept);
    for (const QString &column : kResult)
        addAsRead(cols, waybillRead(column));
    addAsRead(cols, waybillRead(u"DATETM"_s));
    addGrid(cols, u"SABUNN"_s);
    connect(bar, &PagedListBar::pageAdded, this, &TfTE5014::convertRows);
}

void TfTE5014::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    // DUNCDE_SAKeyDown: Enter searches the typed number.
    if (DUNCDE_SA->hasFocus() && (Key == Qt::Key_Return || Key == Qt::Key_Enter)) {
        Key = 0;
        wf_Display();
        return;
    }
    CompletionForm::FormKeyDown(Sender, Key, Shift);
}

void TfTE5014::openForNumber(const QString &duncde)
{
    prepare();
    PC->setCurrentWidget(TS2);
    DUNCDE_SA->setText(duncde);
    wf_Display();
}

void TfTE5014::wf_Display()
{
    if (PC->currentWidget() == TS2)
        displayNumber();
    else
        displayRange();
}

namespace {
const QString kWaybillJoin = u"LEFT OUTER JOIN L111 B ON (A.ADDDAT = B.ADDDAT AND A.DUNCDE = B.DUNCDE) "_s;
// The range search tests each of the agency's progress rows on its waybill's
// entry in L111_DUNCDE, which holds every column it tests: the server would
// read the whole row by the primary key otherwise.
const QString kWaybillTested =
    u"LEFT OUTER JOIN L111 B FORCE INDEX (L111_DUNCDE) ON (A.ADDDAT = B.ADDDAT AND A.DUNCDE = B.DUNCDE) "_s;
// The progress key: pages neither repeat nor skip rows.
const QString kListOrder = u" ORDER BY A.ADDDAT, A.DUNCDE "_s;
} // namespace

QString TfTE5014::pageSql(const QString &where, int offset, int size)
{
    return listSql(false,
                   u"(SELECT A.ADDDAT, A.DUNCDE FROM L222 A "_s + kWaybillTested + u"WHERE "_s + where +
                       kListOrder +
                       u"LIMIT %1 OFFSET %2) P JOIN L222 A ON (A.ADDDAT = P.ADDDAT AND A.DUNCDE = "
                       u"P.DUNCDE) "_s.arg(size)
                           .arg(offset),
                   {});
}

QString TfTE5014::listSql(bool byNumber, const QString &from, const QString &where)
{
    // The number tab leaves out the dispatch date, telephones, fare and point.
    const QString rangeOnly =
        byNumber ? QString()
                 : u"A.SABDAT, B.OWNTEL, B.MODTEL, IF(B.WIPGBN = '2', B.ITMAMT, 0) AS ITMAMT, "
                   u"K.POSTSA AS LSTJIS, "_s;
    return u"SELECT 0 AS COLCNT, B.GIPDAT, IF(A.BAESAB <> '', A.BAESAB, A.SACSAB) AS SABUNN, A.WIPDAT, "
           // A result's date: the delivery's, or for a delivery that failed the day it failed.
           u"A.CHLDAT, A.MIIGBN, A.BAECDE, A.REVCON, A.REVMAN, IF(A.BAECDE = '05', A.MIIDAT, A.BAEDAT) AS "
           u"BAEDAT, "
           u"A.DATETM, A.DUNCDE, A.REMARK, B.OWNADD, "_s +
           rangeOnly +
           u"A.ADDDAT, B.CUSCDE, B.MEMNME, A.BANGBN, IF(A.BAESAB <> '', C.KORNME, I.KORNME) AS KORNME, "
           u"D.CDENME AS REVCONDSC, E.CDENME AS BAECDEDSC, F.CDENME AS BANGBNDSC, G.CDENME AS MIIGBNDSC, "
           u"K.JNGNUM, K.JNGCDE, L.CDENME AS WIPGBNDSC, "
           u"A.BAEDAT AS BAEDAT_L222, A.MIIDAT AS MIIDAT_L222, A.BAESAB AS BAESAB_L222, "
           u"B.BAECDE AS BAECDE_L111, B.BAEDAT AS BAEDAT_L111, B.REVMAN AS REVMAN_L111, "
           u"B.REVCON AS REVCON_L111, B.MIIGBN AS MIIGBN_L111, B.REMARK AS REMARK_L111, "
           u"B.DATETM AS DATETM_L111 "
           u"FROM "_s +
           from + kWaybillJoin + framework::sqljoins::staff(u"C"_s, u"A.BAEDAE"_s, u"A.BAESAB"_s) +
           framework::sqljoins::staff(u"I"_s, u"A.SACDAE"_s, u"A.SACSAB"_s) +
           u"LEFT OUTER JOIN J104 D ON (D.JOBCDE = 'C-003' AND D.CDEKEY = A.REVCON) "
           u"LEFT OUTER JOIN J104 E ON (E.JOBCDE = 'C-001' AND E.CDEKEY = A.BAECDE) "
           u"LEFT OUTER JOIN J104 F ON (F.JOBCDE = 'C-007' AND F.CDEKEY = A.BANGBN) "
           u"LEFT OUTER JOIN J104 G ON (G.JOBCDE = 'C-007' AND G.CDEKEY = A.MIIGBN) "
           u"LEFT OUTER JOIN L117 K ON (B.DUNCDE = K.DUNCDE AND B.CODAMT = K.DUNSLN) "
           u"LEFT OUTER JOIN J104 L ON (L.JOBCDE = 'C-010' AND L.CDEKEY = B.WIPGBN) "_s +
           (where.isEmpty() ? QString() : u"WHERE "_s + where) + kListOrder;
}

void TfTE5014::displayRange()
{
    if (DAESAB_SA->text().trimmed().isEmpty()) {
        notice(u"대표대리점을 입력하여 주세요"_s);
        DAESAB_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (FRMDAT_SA->valueText().isEmpty()) {
        notice(u"조회일자를 입력하여 주세요"_s);
        FRMDAT_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (FRMDAT_SA->valueText() > TOODAT_SA->valueText())
        TOODAT_SA->setText(FRMDAT_SA->valueText());

    static const QString dates[] = {u"B.GIPDAT"_s, u"A.WIPDAT"_s, u"A.BAEDAT"_s};
    QHash<QString, QVariant> params{{u"FRMDAT"_s, FRMDAT_SA->valueText()},
                                    {u"TOODAT"_s, gf_RPadHigh(TOODAT_SA->valueText(), 8)},
                                    {u"DAESAB"_s, DAESAB_SA->text().trimmed()}};
    QString where = dates[qBound(0, Combodat->currentIndex(), 2)] +
                    u" BETWEEN :FRMDAT AND :TOODAT AND A.SABUNN = :DAESAB AND B.PIKCHK = '1' "_s;
    if (!SABUNN_SA->text().trimmed().isEmpty()) {
        where +=
            ComboSab->currentIndex() == 1 ? u"AND (A.BAESAB = :SABUNN ) "_s : u"AND (A.SACSAB = :SABUNN ) "_s;
        params.insert(u"SABUNN"_s, SABUNN_SA->text().trimmed());
    }
    if (!BAECDE_SA->text().trimmed().isEmpty()) {
        where += u"AND A.BAECDE = :BAECDE "_s;
        params.insert(u"BAECDE"_s, BAECDE_SA->text().trimmed());
    }
    if (cb1->isChecked())
        where += u"AND ((A.BAECDE IS NULL OR A.BAECDE = '') OR (A.BAECDE = '05')) "_s;
    if (!cb2->isChecked())
        where += u"AND (B.CUSCDE <> '미등록' AND NOT (B.DUNCDE IS NULL)) "_s;
    if (rg1->checkedId() == 1)
        where += u" AND "_s + kOwnCustomers;
    else if (rg1->checkedId() == 2)
        where += u" AND NOT "_s + kOwnCustomers;
    openList([where](int offset, int size) { return pageSql(where, offset, size); },
             u"SELECT Count(*) as ALLCNT FROM L222 A "_s + kWaybillTested + u"WHERE "_s + where, params);
}

void TfTE5014::displayNumber()
{
    const QString number = DUNCDE_SA->text().trimmed();
    if (number.isEmpty()) {
        notice(u"송장번호를 입력하여 주세요."_s);
        DUNCDE_SA->setFocus(Qt::OtherFocusReason);
        return;
    }
    QHash<QString, QVariant> params{{u"DUNCDE"_s, number}};
    QString where = u"B.DUNCDE = :DUNCDE "_s;
    // An agency completes only what it delivers.
    if (isAgencyUser()) {
        where += u"AND A.SABUNN = :OWN "_s;
        params.insert(u"OWN"_s, gSABUNN);
    }
    openList(listSql(true, u"L222 A "_s, where),
             u"SELECT Count(*) as ALLCNT FROM L222 A "_s + kWaybillJoin + u"WHERE "_s + where, params);
}

QString TfTE5014::wf_Rtn_KORNME_V101(const QString &aSABUNN, const QString &gbn)
{
    // Read once and kept while the screen is open.
    return gbn == u"2"_s ? m_staffNames.agencyName(aSABUNN) : m_staffNames.name(aSABUNN);
}

void TfTE5014::convertRows(int fromRow, int toRow)
{
    const int point = grd->FindCi(u"LSTJIS"_s);
    for (int row = fromRow - 1; row < toRow; ++row)
        grd->SetCellOfTextArray(wf_Rtn_KORNME_V101(grd->GetCellOfTextArray(point, row).toString(), u"1"_s),
                                point, row);
}

platform::Result<> TfTE5014::writeRows(int DataRow, bool staffChanged, bool newEntry)
{
    // The rate and undelivered screens read the progress row, the tracking
    // screens the waybill row: both take the same result. A failed delivery
    // keeps its day as the day it failed; it has no delivery date.
    const QString result = cell(u"BAECDE"_s, DataRow);
    const bool failed = result == u"05"_s;
    sql::RowChange progress(u"L222"_s);
    sql::RowChange waybill(u"L111"_s);
    for (sql::RowChange *row : {&progress, &waybill})
        row->key(u"ADDDAT"_s, cell(u"ADDDAT"_s, DataRow)).key(u"DUNCDE"_s, cell(u"DUNCDE"_s, DataRow));
    for (const QString &column : kResult) {
        const bool date = column == u"BAEDAT"_s;
        const QString now = date && failed ? QString() : cell(column, DataRow);
        // The waybill row takes only what changed here, over its own value as
        // read: a result it holds alone (written before progress rows kept one) stays.
        if (setColumn(progress, DataRow, column, date ? u"BAEDAT_L222"_s : column, now))
            setColumn(waybill, DataRow, column, waybillRead(column), now);
    }
    if (failed)
        setColumn(progress, DataRow, u"MIIDAT"_s, u"MIIDAT_L222"_s, cell(u"BAEDAT"_s, DataRow));
    // The employee shown is the dispatch one until a delivery employee is set.
    if (staffChanged &&
        setColumn(progress, DataRow, u"BAESAB"_s, u"BAESAB_L222"_s, cell(u"SABUNN"_s, DataRow)))
        progress.stampExpression(u"BAEDAE"_s, u"SABUNN"_s);
    // The entry time goes with a new result or day, or where a row has none yet.
    const QString stamp = cell(u"DATETM"_s, DataRow);
    if (newEntry || atStart(u"DATETM"_s).isEmpty())
        progress.stamp(u"DATETM"_s, stamp);
    if (newEntry || atStart(waybillRead(u"DATETM"_s)).isEmpty()) {
        waybill.stamp(u"DATETM"_s, stamp);
        if (waybill.changes())
            fKDM->db->afterCommit(this,
                                  [this, DataRow, stamp] { put(waybillRead(u"DATETM"_s), DataRow, stamp); });
    }
    if (platform::Result<> written = write(progress); !written)
        return written;
    return write(waybill);
}

void TfTE5014::grdEndRowEdit(int DataRow, bool &Cancel)
{
    if (!framework::grid::rowSaveApplies(grd))
        return;
    const QString stamp = serverStamp();
    if (stamp.isEmpty()) {
        Cancel = true;
        return;
    }
    const QString today = stamp.left(8);
    if (!cell(u"BAEDAT"_s, DataRow).isEmpty() && closedFor(cell(u"BAEDAT"_s, DataRow))) {
        Cancel = true;
        return;
    }
    const QString before = atStart(u"BAECDE"_s);
    QString result = cell(u"BAECDE"_s, DataRow);
    if (!result.isEmpty() && result != u"01"_s && result != u"05"_s && result != u"06"_s) {
        restore(u"BAECDE"_s, DataRow);
        refuse(kNoDelete, Cancel);
        return;
    }
    // A later edit of a failed delivery keeps the day it failed.
    if (before == u"05"_s && !result.isEmpty() && result != before)
        put(u"BAEDAT"_s, DataRow, today);
    else if (result.isEmpty())
        put(u"BAEDAT"_s, DataRow, QString());
    else if (cell(u"BAEDAT"_s, DataRow).isEmpty())
        put(u"BAEDAT"_s, DataRow, today);
    if (!grd->chkTransValidation(DataRow)) {
        Cancel = true;
        return;
    }
    result = cell(u"BAECDE"_s, DataRow);
    if (result.isEmpty() && !before.isEmpty()) {
        restore(u"BAECDE"_s, DataRow);
        refuse(kNoDelete, Cancel);
        return;
    }
    const bool newResult = !result.isEmpty() && result != before;
    if (newResult) {
        if (cell(u"SABUNN"_s, DataRow).isEmpty()) {
            refuse(u"배송사원을 입력하여 주세요"_s, Cancel, u"SABUNN"_s, DataRow);
            return;
        }
        if (cell(u"REVMAN"_s, DataRow).isEmpty())
            put(u"REVMAN"_s, DataRow, cell(u"REVCONDSC"_s, DataRow));
        if (result == u"01"_s)
            put(u"BAEDAT"_s, DataRow, today);
    }
    // The entry time of the result: kept while neither the result nor its day changes.
    const bool newEntry = result != before || cell(u"BAEDAT"_s, DataRow) != atStart(u"BAEDAT"_s);
    if (cell(u"DATETM"_s, DataRow).isEmpty() || newEntry)
        put(u"DATETM"_s, DataRow, stamp);
    const bool staffChanged = newResult || cell(u"SABUNN"_s, DataRow) != atStart(u"SABUNN"_s);
    // The progress row and the waybill row together, or neither.
    const bool written = writeRow(
        DataRow, u"REVCON"_s,
        [this, DataRow, staffChanged, newEntry] { return writeRows(DataRow, staffChanged, newEntry); },
        Cancel);
    if (!written)
        return;
    grd->SetCurStateMode(smBrowse);
    if (PC->currentWidget() == TS2) {
        gSkipKeyMove = true;
        DUNCDE_SA->setFocus(Qt::OtherFocusReason);
    }
}
