/*
 * Provides what the waybill entry screens share: the search bar, the entry panel MR, the list over
 * L111, and the checks and database steps of saving and deleting. A search fills the list and
 * moves its first row into MR, where the user edits it; hidden fields of MR carry values set by
 * code. The steps of a write return a Result, so a form can chain them and stop at the first
 * failure. An insert must take the serial lock, open the transaction and only then draw the serial
 * number. The navigator CA holds the current area and mode, which most handlers consult before
 * acting.
 */
#include "waybillentryform.h"

#include "addressrefinement.h"
#include "closingmonth.h"
#include "framework/areas/areavalidation.h"
#include "framework/areas/rownumbercolumns.h"
#include "framework/grid/gridarea.h"
#include "framework/layoutbuilder.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "framework/zipsearch.h"
#include "logging.h"
#include "platform/kdmtransaction.h"
#include "platform/serialnumber.h"
#include "platform/txdataset.h"
#include "platform/webfailure.h"
#include "renumbering.h"
#include "shell/tfkdm.h"
#include "waybillrules.h"

#include <QButtonGroup>
#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace framework::layout;

namespace waybills {

namespace {

// Enter in a telephone edit lays the number out with its dashes.
class TelFormatter : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returns false in every case, so the edit still receives the Enter it reacts to. The cast to
    // TkcEdit holds because formatTelephonesOnEnter installs the filter on such edits only.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                auto *edit = static_cast<TkcEdit *>(watched);
                // A number that cannot be laid out stays as typed, and unchanged text is not set
                // again.
                if (const std::optional<QString> formatted = gf_TelFormat(edit->text());
                    formatted && *formatted != edit->text())
                    edit->setText(*formatted);
            }
        }
        return false;
    }
};

// Shared by the three fare classes of a waybill: its own, the air surcharge's and the ferry
// surcharge's.
const QString kFareQuery = u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-010' "_s;

// One entry of kColumns, from which declareList makes a grid column.
struct ListColumn
{
    const char16_t *title;
    int width;
    TAlign align;
    // A hidden column is still part of the grid and holds its value for the row.
    bool visible;
    // Must be a column name that listSelect returns.
    const char16_t *field;
    // Gives the column the numeric type and the thousands mask: 12500 shows as 12,500.
    bool numeric;
};

// The list's columns after the row number and the mark.
const ListColumn kColumns[] = {
    {u"거래처명", 100, alLeft, true, u"CUSNME", false},
    {u"접수일자", 70, alCenter, true, u"ADDDAT", false},
    {u"차수", 40, alRight, true, u"ADMCHH", true},
    {u"일련번호", 50, alRight, true, u"ADMSER", true},
    {u"송장번호", 100, alRight, true, u"DUNCDE", false},
    {u"원송장번호", 100, alRight, true, u"NEWCDE", false},
    {u"송화인", 80, alLeft, true, u"SNDNME", false},
    {u"송화인우편번호", 60, alCenter, true, u"SNDZIP", false},
    {u"송화인주소1", 150, alLeft, true, u"SNDAD1", false},
    {u"송화인전화번호", 90, alLeft, true, u"SNDTEL", false},
    {u"송화인모바일", 90, alLeft, true, u"SNDMOD", false},
    {u"수화인", 80, alLeft, true, u"MEMNME", false},
    {u"수화인우편번호", 60, alCenter, true, u"OWNZIP", false},
    {u"수화인주소1", 150, alLeft, true, u"OWNAD1", false},
    {u"수화인주소2", 150, alLeft, true, u"OWNAD2", false},
    {u"수화인전화번호", 90, alLeft, true, u"OWNTEL", false},
    {u"수화인모바일", 90, alLeft, true, u"MODTEL", false},
    {u"품목", 100, alLeft, true, u"ITMLST", false},
    {u"비고", 100, alLeft, true, u"ADMEMO", false},
    {u"수량", 40, alRight, true, u"ORDQTY", true},
    {u"요금구분", 60, alCenter, true, u"WIPGBNDSC", false},
    {u"분류코드", 50, alCenter, true, u"BUNRUU", false},
    {u"출고지", 50, alCenter, true, u"TAKCDE", false},
    {u"인수구분", 50, alCenter, true, u"INNEND", false},
    {u"거래처", 60, alLeft, false, u"CUSCDE", false},
    {u"픽업구분", 40, alLeft, false, u"PIKCHK", false},
    {u"송화인주소", 150, alLeft, false, u"SNDADD", false},
    {u"수화인주소", 150, alLeft, false, u"OWNADD", false},
    {u"요금구분", 40, alLeft, false, u"WIPGBN", false},
    {u"금액", 60, alRight, false, u"ITMAMT", true},
    {u"항공료", 60, alRight, false, u"AIRAMT", true},
    {u"항공료구분", 40, alLeft, false, u"AIRGBN", false},
    {u"항공료구분", 60, alLeft, false, u"AIRGBNDSC", false},
    {u"도선료", 60, alRight, false, u"DOOAMT", true},
    {u"도선료구분", 40, alLeft, false, u"DOOGBN", false},
    {u"도선료구분", 60, alLeft, false, u"DOOGBNDSC", false},
    {u"집하일자", 70, alLeft, false, u"GIPDAT", false},
    {u"입력자", 60, alLeft, false, u"ENTCDE", false},
    {u"입력시간", 100, alLeft, false, u"ENTTME", false},
    {u"출고", 40, alLeft, false, u"CHLEND", false},
    {u"출고1", 40, alLeft, false, u"CHLEN1", false},
    {u"출고2", 40, alLeft, false, u"CHLEN2", false},
    {u"출고3", 40, alLeft, false, u"CHLEN3", false},
    {u"송장구분", 40, alLeft, false, u"HANCDE", false},
};

} // namespace

// Runs a statement that returns no rows. Within an open transaction on the same db it belongs to
// that transaction, which deleteWithCompanions relies on.
platform::Result<> WaybillEntryForm::exec(TRemoteDBDatabase *db, const QString &sql,
                                          const QVariantHash &params)
{
    TXDataset q(db);
    q.setSQL(sql);
    q.setParams(params);
    if (!q.ExecSQL())
        return platform::failure(q.lastError());
    return {};
}

// Turns the panel's yes or no into a Result with its error text, so the update can be chained with
// the other steps.
platform::Result<> WaybillEntryForm::updateMaster()
{
    if (!MR->ExecTransaction(tmUpdate))
        return platform::failure(MR->lastError());
    return {};
}

// Comes first when a form is built: the search panel here and the list in declareList are both
// given CA as their navigator.
void WaybillEntryForm::declareBarAndSearch(TButtonSet buttons, int searchColumns)
{
    resize(800, 750);
    CA = addNavigator(buttons);
    CA->setDataSource(fKDM->db);
    SA = new TkcPanel(this);
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA, .AreaType = atSearch, .Navigator = CA, .TableName = u"L111"_s});
    SA->setFieldColumns(searchColumns);
}

// Both dates are search conditions only; ttNone keeps them out of what is written.
void WaybillEntryForm::declareDateRange(TkcPanel *area, const QString &title)
{
    ADDDAT_SA = area->addCalEdit({.FieldName = u"ADDDAT"_s,
                                  .Title = title,
                                  .TransactionType = ttNone,
                                  .IsModeChange = false,
                                  .IsChkValidation = false},
                                 {.name = u"ADDDAT_SA"_s});
    ADDDA1_SA = area->addCalEdit({.FieldName = u"ADDDA1"_s,
                                  .Title = u"~"_s,
                                  .TransactionType = ttNone,
                                  .IsModeChange = false,
                                  .IsChkValidation = false},
                                 {.name = u"ADDDA1_SA"_s});
    // Measured in the edit's own font, so a full date fits at any font size, with 40 pixels to
    // spare beside the text.
    for (TkcCalEdit *e : {ADDDAT_SA, ADDDA1_SA})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(u"0000-00-00"_s) + 40);
}

// The from-date is required, the to-date is repaired: when it lies before the from-date it takes
// its value. The dates compare as text, which works for year, month, day order: from 20240510 to
// 20240501 becomes 20240510 on both sides. An empty to-date sorts below any date and is filled the
// same way.
bool WaybillEntryForm::searchDatesGiven(QWidget *focus)
{
    if (ADDDAT_SA->valueText().isEmpty()) {
        info(u"접수일자를 입력하여 주세요."_s, focus);
        return false;
    }
    if (ADDDAT_SA->valueText() > ADDDA1_SA->valueText())
        ADDDA1_SA->setText(ADDDAT_SA->valueText());
    return true;
}

// Returns the number of rows, 0 for an empty result and -1 after a message when the query failed.
// The statement is expected to use :FROM, :TO and :SABUNN besides the caller's own parameters;
// check the dates with searchDatesGiven first.
int WaybillEntryForm::loadList(const QString &sql, const QVariantHash &params)
{
    TXDataset q(fKDM->db);
    q.setSQL(sql);
    q.setParams(params);
    q.setParam(u"FROM"_s, ADDDAT_SA->valueText());
    q.setParam(u"TO"_s, gf_RPadHigh(ADDDA1_SA->valueText(), 8));
    q.setParam(u"SABUNN"_s, SABUNN_SA->text());
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return -1;
    }
    // Cleared only once the query has succeeded, so a failed search leaves the panel and the list
    // as they were.
    MR->clearData();
    const int rows = grd->SelectFromDB2(&q);
    // MoveToWorkR counts the rows from 1, unlike the cell functions used in grdClickCell, which
    // count from 0.
    if (rows > 0)
        grd->MoveToWorkR(1);
    return rows;
}

// The code's query offers only customers without an end date.
void WaybillEntryForm::declareCustomer(const QString &title, const framework::areas::FieldPlace &place)
{
    const auto customer = MR->addCodeEdit(
        {.FieldName = u"CUSCDE"_s,
         .Title = title,
         .FieldType = ftForeignKey,
         .Length = 13,
         .Query =
             u"select CUSCDE[거래처코드], CUSNME[거래처명] from L003 WHERE (ENDDAT = '' OR ENDDAT IS NULL) "_s,
         .JoinTable = u"L003"_s,
         .JoinField = u"CUSCDE"_s,
         .IsChkPilsoo = true},
        {.FieldName = u"CUSNME"_s, .Length = 20}, place);
    CUSCDE_MR = customer.code;
    CUSNME_MR = customer.name;
}

// J104 holds several code lists told apart by JOBCDE; the criteria value narrows the join to the
// fare classes, as kFareQuery does for the choice.
void WaybillEntryForm::declareFareClass(const QString &title)
{
    const auto fare = MR->addCodeEdit({.FieldName = u"WIPGBN"_s,
                                       .Title = title,
                                       .FieldType = ftForeignKey,
                                       .Length = 1,
                                       .Query = kFareQuery,
                                       .JoinTable = u"J104"_s,
                                       .JoinField = u"JOBCDE"_s,
                                       .JoinCritiriaValue = u"C-010"_s,
                                       .IsChkPilsoo = true},
                                      {.FieldName = u"WIPGBNDSC"_s, .Length = 10});
    WIPGBN_MR = fare.code;
    WIPGBNDSC_MR = fare.name;
}

// Declares the visible fields of both parties and of the goods. The calls follow the order of the
// entry, so moving one moves its field in the panel.
void WaybillEntryForm::declareParties()
{
    declareCustomer(u"거래처"_s, {.span = 2});
    CUSCDE_MR->setToolTip(u"거래처 코드가 없을때는 개인거래처 코드를 사용하세요."_s);
    MR->addWidget(new QLabel(u"거래처 코드가 없을때는 개인거래처 코드를 사용하세요."_s, MR));
    SNDNME_MR = MR->addEdit({.FieldName = u"SNDNME"_s, .Title = u"송화인명"_s, .Length = 12});
    // No built-in popup: the button's click is connected to zipPopup in connectEntryHandlers,
    // which also fills the address. The receiver's postcode below works the same way.
    SNDZIP_MR = MR->addPopEdit({.FieldName = u"SNDZIP"_s,
                                .Title = u"우편번호"_s,
                                .Length = 7,
                                .PopupType = ptNone,
                                .IsChkValidation = false});
    SNDTEL_MR = MR->addEdit({.FieldName = u"SNDTEL"_s, .Title = u"송화인전화"_s, .Length = 16});
    SNDAD1_MR = MR->addEdit({.FieldName = u"SNDAD1"_s, .Title = u"송화인주소"_s, .Length = 60}, {.span = 2});
    SNDMOD_MR = MR->addEdit({.FieldName = u"SNDMOD"_s, .Title = u"송화인핸드폰"_s, .Length = 16});
    MEMNME_MR =
        MR->addEdit({.FieldName = u"MEMNME"_s, .Title = u"수취인명"_s, .Length = 12, .IsChkPilsoo = true});
    OWNZIP_MR = MR->addPopEdit({.FieldName = u"OWNZIP"_s,
                                .Title = u"우편번호"_s,
                                .Length = 7,
                                .PopupType = ptNone,
                                .IsChkPilsoo = true,
                                .IsChkValidation = false});
    OWNTEL_MR = MR->addEdit({.FieldName = u"OWNTEL"_s, .Title = u"수취인전화"_s, .Length = 16});
    OWNAD1_MR =
        MR->addEdit({.FieldName = u"OWNAD1"_s, .Title = u"수취인주소1"_s, .Length = 60, .IsChkPilsoo = true},
                    {.span = 2});
    MODTEL_MR = MR->addEdit({.FieldName = u"MODTEL"_s, .Title = u"수취인핸드폰"_s, .Length = 16});
    OWNAD2_MR = MR->addEdit({.FieldName = u"OWNAD2"_s, .Title = u"수취인주소2"_s, .Length = 60}, {.span = 2});
    ORDQTY_MR = MR->addNumEdit({.FieldName = u"ORDQTY"_s, .Title = u"수량"_s});
    ITMLST_MR = MR->addEdit({.FieldName = u"ITMLST"_s, .Title = u"품목"_s, .Length = 100}, {.span = 2});
    ITMAMT_MR = MR->addNumEdit(
        {.FieldName = u"ITMAMT"_s, .Title = u"배송비"_s, .IsChkPilsoo = true, .IsChkValidation = true});
    ADMEMO_MR = MR->addEdit({.FieldName = u"ADMEMO"_s, .Title = u"비고"_s, .Length = 100}, {.span = 2});
    declareFareClass(u"정산구분"_s);
}

// These fields belong to the record although the user never sees them. Code fills several of them:
// joinAddresses the joined addresses, stampEntry the user and time, setSortingClass the sorting
// letter and courier. They have to be declared before any of these runs.
void WaybillEntryForm::declareHiddenFields()
{
    const auto hidden = [this](const QString &field, int length) {
        return MR->addEdit({.FieldName = field, .Visible = false, .Length = length});
    };
    SNDADD_MR = hidden(u"SNDADD"_s, 60);
    OWNADD_MR = hidden(u"OWNADD"_s, 60);
    ENTCDE_MR = hidden(u"ENTCDE"_s, 20);
    ENTTME_MR = hidden(u"ENTTME"_s, 20);
    MR->setStampFields({u"ENTCDE"_s, u"ENTTME"_s});
    PIKCHK_MR = hidden(u"PIKCHK"_s, 1);
    BUNRUU_MR = hidden(u"BUNRUU"_s, 1);
    TAKCDE_MR = hidden(u"TAKCDE"_s, 1);
    INNEND_MR = hidden(u"INNEND"_s, 1);
    CHLEND_MR = hidden(u"CHLEND"_s, 1);
    CHLEN1_MR = hidden(u"CHLEN1"_s, 1);
    CHLEN2_MR = hidden(u"CHLEN2"_s, 1);
    CHLEN3_MR = hidden(u"CHLEN3"_s, 1);
    HANCDE_MR = hidden(u"HANCDE"_s, 1);
    declareHiddenNumbers();
    // Air and ferry surcharges each have a fare class of their own, with the same code list as the
    // waybill's.
    const auto hiddenFare = [this](const QString &field, const QString &nameField) {
        return MR->addCodeEdit({.FieldName = field,
                                .Visible = false,
                                .Length = 1,
                                .Query = kFareQuery,
                                .JoinTable = u"J104"_s,
                                .JoinField = u"JOBCDE"_s,
                                .JoinCritiriaValue = u"C-010"_s},
                               {.FieldName = nameField, .Visible = false, .Length = 10});
    };
    const auto air = hiddenFare(u"AIRGBN"_s, u"AIRGBNDSC"_s);
    AIRGBN_MR = air.code;
    AIRGBNDSC_MR = air.name;
    const auto ferry = hiddenFare(u"DOOGBN"_s, u"DOOGBNDSC"_s);
    DOOGBN_MR = ferry.code;
    DOOGBNDSC_MR = ferry.name;
}

// takeSerial sets ADMSER, and applySurcharges sets AIRAMT and DOOAMT.
void WaybillEntryForm::declareHiddenNumbers()
{
    const auto hiddenNumber = [this](const QString &field) {
        return MR->addNumEdit({.FieldName = field, .Visible = false});
    };
    ADMCHH_MR = hiddenNumber(u"ADMCHH"_s);
    ADMSER_MR = hiddenNumber(u"ADMSER"_s);
    AIRAMT_MR = hiddenNumber(u"AIRAMT"_s);
    DOOAMT_MR = hiddenNumber(u"DOOAMT"_s);
}

// Without withPrior the list has no NEWCDE column, though listSelect still returns the value.
void WaybillEntryForm::declareList(bool withPrior)
{
    TkcGridColAttrs cols;
    cols.add(framework::areas::autoRowNumberColumn());
    // The mark is no column of L111: listSelect supplies 'N' for each row, grdClickCell switches
    // it, and ttNone keeps it out of what is written.
    cols.add({.Title = u"출력"_s,
              .Width = 30,
              .Visible = false,
              .FieldName = u"CHKBOX"_s,
              .TransactionType = ttNone});
    for (const ListColumn &c : kColumns) {
        // The view makes this a comparison of the text; the bare pointers would compare addresses.
        if (!withPrior && QStringView(c.field) == u"NEWCDE")
            continue;
        // The data type follows from the entry: numeric first, then date for a name ending in DAT,
        // such as ADDDAT or GIPDAT, and text otherwise. A new field with that ending becomes a
        // date column by its name alone.
        cols.add({.Title = QString::fromUtf16(c.title),
                  .Width = c.width,
                  .Align = c.align,
                  .Visible = c.visible,
                  .FieldName = QString::fromUtf16(c.field),
                  .DataType = c.numeric                               ? dttNumeric
                              : QStringView(c.field).endsWith(u"DAT") ? dttDate
                                                                      : dttCharacter,
                  .MaskDefsPicture = c.numeric ? u"#,##0"_s : QString()});
    }
    // The link to MR ties the list to the entry panel, so a row can be moved there for editing.
    framework::grid::addGridArea(DG, grd, this,
                                 {.navigator = CA,
                                  .table = u"L111"_s,
                                  .grid = {.GridType = gtListBox, .EntryType = etOutARec, .LinkWorkR = MR}},
                                 cols);
}

// Ends after the joins with a blank, so the caller appends its own WHERE and ORDER BY. The outer
// joins keep a waybill whose customer or code is unknown. NEWCDE in the result is not the row's
// stored column but the waybill pointing at it: if waybill 100 has 200 as its NEWCDE, the row of
// 200 shows 100.
QString WaybillEntryForm::listSelect()
{
    return u"SELECT 0 AS COLCNT, 'N' AS CHKBOX, A.CUSCDE, B.CUSNME, A.ADDDAT, A.ADMCHH, A.ADMSER, A.DUNCDE, "
           // The waybill that names this one as its follow-up; one row however many do.
           u"(SELECT MIN(D.DUNCDE) FROM L111 D WHERE D.NEWCDE = A.DUNCDE AND D.NEWCDE <> '') AS NEWCDE, "
           u"A.SNDNME, A.SNDZIP, A.SNDAD1, A.SNDADD, A.SNDTEL, A.SNDMOD, A.MEMNME, "
           u"A.OWNZIP, "
           u"A.OWNAD1, A.OWNAD2, A.OWNADD, A.OWNTEL, A.MODTEL, A.ITMLST, A.ADMEMO, A.ORDQTY, A.WIPGBN, "
           u"W.CDENME AS WIPGBNDSC, A.BUNRUU, A.TAKCDE, A.INNEND, A.PIKCHK, P.CDENME AS PIKCHKDSC, A.ITMAMT, "
           u"A.AIRAMT, A.AIRGBN, R.CDENME AS AIRGBNDSC, A.DOOAMT, A.DOOGBN, O.CDENME AS DOOGBNDSC, "
           u"M.CDENME AS MAKGBNDSC, A.GIPDAT, A.ENTCDE, A.ENTTME, A.CHLEND, A.CHLEN1, A.CHLEN2, A.CHLEN3, "
           u"A.HANCDE FROM L111 A "
           u"LEFT OUTER JOIN L003 B ON (B.CUSCDE = A.CUSCDE) "
           u"LEFT OUTER JOIN J104 W ON (W.JOBCDE = 'C-010' AND W.CDEKEY = A.WIPGBN) "
           u"LEFT OUTER JOIN J104 R ON (R.JOBCDE = 'C-010' AND R.CDEKEY = A.AIRGBN) "
           u"LEFT OUTER JOIN J104 O ON (O.JOBCDE = 'C-010' AND O.CDEKEY = A.DOOGBN) "
           u"LEFT OUTER JOIN J104 M ON (M.JOBCDE = 'C-010' AND M.CDEKEY = A.MAKGBN) "
           u"LEFT OUTER JOIN J104 P ON (P.JOBCDE = 'C-008' AND P.CDEKEY = A.PIKCHK) "_s;
}

void WaybillEntryForm::reloadCourierSettings(const QString &cuscde)
{
    fKDM->loadCustomerCourierSettings(cuscde);
}

// Asks feeFault for the verdict and only words it. By the messages, a fee must be at least 3,000
// won and a multiple of 100, so 3,100 is accepted and 3,050 is not.
bool WaybillEntryForm::feeAccepted()
{
    switch (feeFault(ITMAMT_MR->Value())) {
    case FeeFault::None:
        return true;
    case FeeFault::Zero:
        info(u"배송비 금액을 필수 입력입니다."_s, ITMAMT_MR);
        return false;
    case FeeFault::Below3000:
        confirm(u" 배송비는 3000원 이상이어야 합니다.. "_s, u"확인"_s, ITMAMT_MR);
        return false;
    case FeeFault::NotHundreds:
        confirm(u" 배송비는  100원 단위로 등록해야 합니다. "_s, u"확인"_s, ITMAMT_MR);
        return false;
    }
    // Reached only by a value outside the cases above; such a fee is refused.
    return false;
}

// True means the caller must not change the waybill. That is also the answer when the closing
// month cannot be read, so a failed query never opens a closed month.
bool WaybillEntryForm::monthClosed(QWidget *focusOnFailure)
{
    ClosingMonth closing;
    if (!closing.load(fKDM->db)) {
        info(u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s, focusOnFailure);
        return true;
    }
    if (!closing.closes(GIPDAT_MR->valueText()))
        return false;
    info(u"%1년 %2월 데이터는 정산 마감되었습니다."_s.arg(closing.year(), closing.monthOfYear()));
    return true;
}

// Prepares derived texts, so it has to run after the last change to the address fields and before
// the write. Separators in the receiver's telephone become dashes: 02/123.4567 turns into
// 02-123-4567.
void WaybillEntryForm::joinAddresses()
{
    QString tel = OWNTEL_MR->text();
    for (const QChar c : {u'/', u'.', u',', u' ', u':'})
        tel.replace(c, u'-');
    OWNTEL_MR->setText(tel);
    OWNADD_MR->setText(OWNAD1_MR->text() + u' ' + OWNAD2_MR->text());
    SNDADD_MR->setText(SNDAD1_MR->text());
}

// False only when the query failed, and then takcde is left alone. An unknown customer succeeds
// with an empty code.
bool WaybillEntryForm::customerCourier(QString *takcde)
{
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT TAKCDE FROM L003 WHERE CUSCDE = :CUSCDE"_s);
    q.setParam(u"CUSCDE"_s, CUSCDE_MR->text());
    if (!q.Open())
        return false;
    *takcde = q.IsEmpty() ? QString() : q.FieldByName(u"TAKCDE"_s).AsString();
    return true;
}

// The lock's name is made of the customer and the receipt date, so inserts for the same customer
// and day take turns while others run side by side. Both fields must be filled by now and stay
// unchanged until the serial is drawn. The caller owns the lock through the optional.
platform::Result<> WaybillEntryForm::lockSerial(std::optional<platform::SerialLock> &lock)
{
    lock.emplace(fKDM->db, platform::admserLockName(CUSCDE_MR->text(), ADDDAT_MR->valueText()));
    if (!*lock)
        return platform::failure(lock->lastError());
    return {};
}

// Expects q opened with INNEND among its columns. False does not always mean an error: an empty
// number with no row simply starts a new waybill.
bool WaybillEntryForm::priorCollected(TXDataset &q, const QString &number, QWidget *edit)
{
    if (q.IsEmpty()) {
        if (!number.isEmpty()) {
            info(u"존재하지 않는 운송장번호 입니다.."_s, edit);
            gSkipKeyMove = true;
        } else {
            wf_New_CA();
        }
        return false;
    }
    if (q.FieldByName(u"INNEND"_s).AsString().isEmpty()) {
        info(u"미집화 송장번호로는 작업하실 수 없습니다.."_s, edit);
        return false;
    }
    return true;
}

// Only an insert needs the serial lock, and it is taken before the transaction. The other way
// round, the transaction could already be reading from a state without the serial that the
// previous holder has just committed. Both objects live in hold, so the caller must keep it until
// the write is finished.
platform::Result<> WaybillEntryForm::beginWrite(WriteHold &hold, bool inserting)
{
    if (inserting) {
        if (platform::Result<> locked = lockSerial(hold.lock); !locked)
            return locked;
    }
    hold.tx.emplace(fKDM->db);
    return begun(*hold.tx);
}

// Belongs after beginWrite with inserting set; without the lock two users could draw the same next
// number. The serial goes into the hidden field, from which the insert takes it.
platform::Result<> WaybillEntryForm::takeSerial()
{
    const platform::Result<int> serial =
        platform::nextAdmser(fKDM->db, CUSCDE_MR->text(), ADDDAT_MR->valueText());
    if (!serial)
        return platform::failureOf(serial);
    ADMSER_MR->setValue(*serial);
    return {};
}

// Looks from the earlier waybill to its successor, the opposite direction of NEWCDE in listSelect.
// The answer is empty when there is none, and also when the number stored names no existing
// waybill. FOR UPDATE holds the rows found until the transaction ends, so call this inside one.
platform::Result<QString> WaybillEntryForm::followUpOf(const QString &prior)
{
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT B.DUNCDE FROM L111 A JOIN L111 B ON (B.DUNCDE = A.NEWCDE) "
             u"WHERE A.DUNCDE = :PRIOR AND A.NEWCDE <> '' FOR UPDATE"_s);
    q.setParam(u"PRIOR"_s, prior);
    if (!q.Open())
        return platform::failure(q.lastError());
    return q.IsEmpty() ? QString() : q.FieldByName(u"DUNCDE"_s).AsString();
}

// The progress is recorded before the commit; if that fails the function returns without
// committing, so a waybill is not committed without its progress.
platform::Result<> WaybillEntryForm::commitWithProgress(KdmTransaction &tx)
{
    if (!fKDM->gm_L222_Giisaa_Find(DUNCDE_MR->text()))
        return platform::failure(u"진행 정보를 저장하지 못했습니다."_s);
    return committed(tx);
}

// Removes the companion rows and then the waybill in MR in one transaction. Each step runs only if
// the one before succeeded, and a failure returns before the commit. Date and number are read from
// MR, so the panel must still show the waybill to be deleted.
platform::Result<> WaybillEntryForm::deleteWithCompanions()
{
    KdmTransaction tx(fKDM->db);
    platform::Result<> done = begun(tx);
    if (done)
        done = removeCompanions(fKDM->db, ADDDAT_MR->valueText(), DUNCDE_MR->text());
    if (done)
        done = exec(fKDM->db, MR->MakeTransSQL(tmDelete));
    if (!done)
        return done;
    return committed(tx);
}

platform::Result<> WaybillEntryForm::begun(const KdmTransaction &tx)
{
    if (!tx)
        return platform::failure(tx.lastError());
    return {};
}

platform::Result<> WaybillEntryForm::committed(KdmTransaction &tx)
{
    if (!tx.commit())
        return platform::failure(tx.lastError());
    return {};
}

// The employee number identifies the user; a login without one is recorded under its customer
// code.
void WaybillEntryForm::stampEntry()
{
    ENTCDE_MR->setText(gSABUNN.isEmpty() ? gCUSCDE : gSABUNN);
    ENTTME_MR->setText(entryStamp(QDateTime::currentDateTime()));
}

// Works from the session's courier code, not from the customer's. The letter is found first,
// because the stored courier code is then derived from the letter.
void WaybillEntryForm::setSortingClass()
{
    QString letter;
    TfKDM::gm_TakbaesaCode(gTAKCDE, letter);
    BUNRUU_MR->setText(letter);
    TAKCDE_MR->setText(TfKDM::gm_TAKCDE_Find(letter));
}

// Builds only the choice of the waybill kind; the form's panels come from the declare functions.
// The button ids equal the positions in items, 0 for ordinary and 1 for a changed destination, and
// gubunIndex returns them.
WaybillEntryForm::WaybillEntryForm(const QString &formId, const QString &caption)
    : TSuperForm(formId, caption)
{
    RG_GUBUN = new QGroupBox(this);
    RG_GUBUN->setObjectName(u"RG_GUBUN"_s);
    RG_GUBUNGroup = new QButtonGroup(RG_GUBUN);
    const QStringList items{u"일반"_s, u"착지변경"_s};
    QList<Item> row{u"송장구분"_s};
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), RG_GUBUN);
        RG_GUBUNGroup->addButton(button, i);
        row << button;
    }
    Group(RG_GUBUN, Row(row).margins(4, 0, 4, 0));
}

// -1 when no button is checked.
int WaybillEntryForm::gubunIndex() const
{
    return RG_GUBUNGroup->checkedId();
}

// A negative index clears the choice; an index without a button changes nothing.
void WaybillEntryForm::setGubunIndex(int index)
{
    if (index < 0) {
        // A group without a choice: exclusive groups keep one checked.
        RG_GUBUNGroup->setExclusive(false);
        for (QAbstractButton *b : RG_GUBUNGroup->buttons())
            b->setChecked(false);
        // Restored at once, or the user could check both buttons.
        RG_GUBUNGroup->setExclusive(true);
        return;
    }
    if (QAbstractButton *b = RG_GUBUNGroup->button(index))
        b->setChecked(true);
}

// The guard is placed in the caller's optional so that it outlasts this function and covers the
// whole save. The input check comes last and runs only when no other action holds the form, since
// it may open messages.
bool WaybillEntryForm::saveMayStart(std::optional<Busy> &busy)
{
    if (inBrowse())
        return false;
    busy.emplace(this);
    return *busy && wf_Input_Chk();
}

// Makes the saved values the ones a later cancel returns to. Call it only after the commit, or a
// failed write would leave the panel looking unchanged.
void WaybillEntryForm::keepSaved()
{
    MR->PriviousValueChange();
    MR->ClearDirty();
}

bool WaybillEntryForm::inBrowse() const
{
    return CA->GetCurStateMode() == smBrowse;
}

bool WaybillEntryForm::editing() const
{
    const TStateMode sm = CA->GetCurStateMode();
    return sm == smEdit || sm == smInsert;
}

// The focus moves after the message is closed, and only to a widget that can take it; null leaves
// it where it is.
void WaybillEntryForm::info(const QString &text, QWidget *focus)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, this, windowTitle());
    if (focus && focus->isEnabled() && focus->isVisible())
        focus->setFocus(Qt::OtherFocusReason);
}

void WaybillEntryForm::refuseTakenNumber()
{
    ShowMessageDlg(framework::areas::kDuplicateRowText, dkWarning, {dlgOK}, this,
                   framework::areas::kDuplicateRowCaption);
    DUNCDE_MR->setFocus(Qt::OtherFocusReason);
}

// Offers a single button and returns nothing, so it warns rather than asks; a real decision goes
// through ask.
void WaybillEntryForm::confirm(const QString &text, const QString &caption, QWidget *focus)
{
    ShowMessageDlg(text, dkConfirmation, {dlgYes}, this, caption);
    if (focus && focus->isEnabled() && focus->isVisible())
        focus->setFocus(Qt::OtherFocusReason);
}

// Anything but Yes counts as no, including a dialog closed in another way.
bool WaybillEntryForm::ask(const QString &text, const QString &caption)
{
    return ShowMessageDlg(text, dkConfirmation, {dlgYes, dlgNo}, this, caption) == mrYes;
}

// Sets the starting state; the dates are written after the areas are cleared, as clearing would
// remove them again.
void WaybillEntryForm::initCommon()
{
    CA->SetCurAreaMode(amSA);
    SA->clearData();
    MR->clearData();
    const QString today = QDate::currentDate().toString(u"yyyyMMdd"_s);
    ADDDAT_SA->setText(today);
    ADDDA1_SA->setText(today);
    // Agency users are tied to their own number: it is filled in and locked, and loadList passes
    // it to each search.
    if (gAgencyEmployee == u"대리점사원"_s || gUserClass == u"대리점"_s) {
        SABUNN_SA->setText(gSABUNN);
        KORNME_SA->setText(gKORNME);
        SABUNN_SA->setEnabled(false);
    }
}

// Needs the panels, their fields and the grid to exist, so call it after the declare functions.
void WaybillEntryForm::connectEntryHandlers()
{
    connect(OWNZIP_MR, &TkcPopEdit::PopBtnclick, this, [this] { zipPopup(OWNZIP_MR, OWNAD1_MR, OWNAD2_MR); });
    connect(SNDZIP_MR, &TkcPopEdit::PopBtnclick, this, [this] { zipPopup(SNDZIP_MR, SNDAD1_MR, nullptr); });
    formatTelephonesOnEnter();
    connect(SNDNME_MR, &TkcEdit::OnExit, this, [this] { SNDNME_MRExit(); });
    connect(SNDAD1_MR, &TkcEdit::OnExit, this, [this] { SNDAD1_MRExit(); });
    // Whichever of the three is entered first starts the new waybill; CUSCDE_MREnter does nothing
    // on later visits.
    for (TkcCustomEdit *e : std::initializer_list<TkcCustomEdit *>{MEMNME_MR, CUSCDE_MR, SNDNME_MR})
        connect(e, &TkcCustomEdit::OnEnter, this, [this] { CUSCDE_MREnter(); });
    connect(MR, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amMR); });
    connect(SA, &TkcPanel::OnEnter, this, [this] { SAEnter(); });
    connect(grd, &TktGrid::OnEnter, this, [this] { grdEnter(); });
    // Only the column is passed on; grdClickCell takes the row from the grid.
    connect(grd, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { grdClickCell(index.column()); });
}

// One filter, owned by the form, serves all four edits.
void WaybillEntryForm::formatTelephonesOnEnter()
{
    auto *formatter = new TelFormatter(this);
    for (TkcEdit *e : {SNDTEL_MR, SNDMOD_MR, OWNTEL_MR, MODTEL_MR})
        e->installEventFilter(formatter);
}

// Marks can be switched only while browsing, so a click in the list during an edit leaves them
// alone.
void WaybillEntryForm::grdClickCell(int col)
{
    const int mark = grd->FindCi(u"CHKBOX"_s);
    if (col != mark || grd->RecordCount() <= 0 || !inBrowse())
        return;
    // CurrentDataRow counts from 1 and the text array from 0: the third row is index 2.
    const int row = grd->CurrentDataRow() - 1;
    const bool marked = grd->GetCellOfTextArray(mark, row).toString() == u"N"_s;
    grd->SetCellOfTextArray(marked ? u"Y"_s : u"N"_s, mark, row);
}

void WaybillEntryForm::wf_Find_CA()
{
    wf_Display();
}

// Going to the search area saves an open entry first. The mode is asked again afterwards, because
// a refused save leaves the form editing, and then the area must not change.
void WaybillEntryForm::SAEnter()
{
    if (editing())
        wf_Save_CA();
    if (inBrowse())
        CA->SetCurAreaMode(amSA);
}

// The same rule for the list: the area changes only if the save brought the form back to browsing.
void WaybillEntryForm::grdEnter()
{
    if (editing())
        wf_Save_CA();
    if (inBrowse())
        CA->SetCurAreaMode(amDG);
}

// Starts a new waybill when the user enters the panel with an empty list and no receipt date.
// Setting the date here is what ends the condition: the next field entered finds it filled and
// returns before clearing what was typed.
void WaybillEntryForm::CUSCDE_MREnter()
{
    if (grd->RecordCount() > 0 || !ADDDAT_MR->valueText().isEmpty())
        return;
    MR->clearData();
    if (inBrowse()) {
        CA->SetCurStateMode(smInsert);
        ADDDAT_MR->setText(fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s));
    }
}

// The receiver has two address lines, so the detail goes into the second. The sender has one and
// passes null, which puts the detail behind the address after a blank. The guard keeps a second
// search from opening over the first.
void WaybillEntryForm::zipPopup(TkcPopEdit *zip, TkcEdit *address1, TkcEdit *address2)
{
    Busy busy(this);
    if (!busy)
        return;
    framework::ZipSearchRequest request;
    request.owner = this;
    const std::optional<framework::ZipAddress> found = framework::askZipAddress(request);
    if (!found)
        return;
    zip->setText(found->zip);
    if (address2) {
        address1->setText(removeBracket(found->address));
        address2->setText(found->detail);
    } else {
        address1->setText(removeBracket(found->address) + u' ' + found->detail);
    }
    // The fields were filled by code, so the panel is told explicitly that the record has changed.
    MR->markDirty();
}

// Fills in the sender's details from a waybill of the same customer and sender name. It acts only
// while postcode, address and telephone are all empty, so that it does not replace what the user
// entered.
void WaybillEntryForm::SNDNME_MRExit()
{
    // A changed destination gets no such help, but the choice counts only on forms that show it.
    // isHidden asks whether the group itself was hidden, not whether the window is on screen yet.
    if (gubunIndex() != 0 && !RG_GUBUN->isHidden())
        return;
    if (CUSCDE_MR->text().isEmpty() || SNDNME_MR->text().isEmpty())
        return;
    if (!SNDZIP_MR->text().isEmpty() || !SNDAD1_MR->text().isEmpty() || !SNDTEL_MR->text().isEmpty())
        return;
    Busy busy(this);
    if (!busy)
        return;
    TXDataset qry(fKDM->db);
    qry.setSQL(u"SELECT SNDZIP, SNDAD1, SNDADD, SNDTEL, SNDMOD FROM L111 "
               u"WHERE CUSCDE = :CUSCDE AND SNDNME = :SNDNME LIMIT 1"_s);
    qry.setParam(u"CUSCDE"_s, CUSCDE_MR->text());
    qry.setParam(u"SNDNME"_s, SNDNME_MR->text());
    if (!qry.Open()) {
        qCDebug(lcWaybills) << "sender look-up failed";
        return;
    }
    const bool found = !qry.IsEmpty();
    // An empty result has no row to read, so each field then becomes empty text.
    const auto field = [&](const QString &name) {
        return found ? qry.FieldByName(name).AsString() : QString();
    };
    SNDZIP_MR->setText(field(u"SNDZIP"_s));
    SNDAD1_MR->setText(field(u"SNDAD1"_s));
    SNDADD_MR->setText(field(u"SNDADD"_s));
    SNDTEL_MR->setText(field(u"SNDTEL"_s));
    SNDMOD_MR->setText(field(u"SNDMOD"_s));
}

// Only a warning on leaving the field; the address stays as typed.
void WaybillEntryForm::SNDAD1_MRExit()
{
    if (SNDAD1_MR->text().isEmpty())
        return;
    Busy busy(this);
    if (!busy)
        return;
    if (!wf_compare_add(SNDZIP_MR->text(), SNDAD1_MR->text()))
        confirm(u" 우편번호에 해당하는 주소가 맞지 않습니다. 우편번호를  조회하여 다시 입력해주세요..  "_s,
                u"확인"_s, SNDZIP_MR);
}

// One postcode can cover several places, so each row gives a candidate and addressMatchesZip
// judges the address against them all. A failed query answers false like a mismatch.
bool WaybillEntryForm::wf_compare_add(const QString &zip, const QString &address)
{
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT DOONME, DONGNM, CONCAT(DOONME, ' ', GUNNME, ' ', DONGNM) AS wAddres FROM J701 "
             u"WHERE ZIPCDE = :ZIPCDE ORDER BY ZIPCDE"_s);
    q.setParam(u"ZIPCDE"_s, zip);
    if (!q.Open()) {
        qCDebug(lcWaybills) << "zip places not read";
        return false;
    }
    QStringList candidates;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString doonme = q.FieldByName(u"DOONME"_s).AsString();
        // Sejong is a city without districts, so its candidate leaves out the middle name;
        // elsewhere it is province, district and town.
        candidates << (doonme.contains(u"세종"_s) ? doonme + u' ' + q.FieldByName(u"DONGNM"_s).AsString()
                                                  : q.FieldByName(u"wAddres"_s).AsString());
    }
    return addressMatchesZip(address, candidates);
}

// Runs all checks instead of stopping at the first fault, so the user sees a message for each one.
// The focus ends on the last field at fault that can take it.
bool WaybillEntryForm::wf_Input_Chk()
{
    bool ok = true;
    if (MEMNME_MR->text().isEmpty()) {
        confirm(u" 수취인 이름이 없습니다.  확인해 주세요.  "_s, u"확인"_s, MEMNME_MR);
        ok = false;
    }
    // Forms that can do without a sender's name leave this flag off.
    if (m_senderNameRequired && SNDNME_MR->text().isEmpty()) {
        confirm(u" 송화인 이름이 없습니다.  확인해 주세요.  "_s, u"확인"_s, SNDNME_MR);
        ok = false;
    }
    const std::pair<TkcEdit *, QString> phones[] = {
        {SNDTEL_MR, u"송화인 전화번호 형식이 맞지 않습니다. 확인해 주세요"_s},
        {SNDMOD_MR, u"송화인 핸드폰번호 형식이 맞지 않습니다. 확인해 주세요"_s},
        {OWNTEL_MR, u"수취인 전화번호 형식이 맞지 않습니다. 확인해 주세요"_s},
        {MODTEL_MR, u"수취인 핸드폰번호 형식이 맞지 않습니다. 확인해 주세요"_s},
    };
    for (const auto &[edit, message] : phones) {
        if (!telephoneOk(edit->text())) {
            info(message, edit);
            ok = false;
        }
    }
    return ok;
}

// Sends the receiver's whole address to the refinement service and decides whether the save may go
// on. A failed service or an undeliverable area stops it, and a found address brings its postcode.
// For other answers gm_takbae_gunyuk decides whether the user is asked to keep the postcode as
// entered. The surcharges are set last, from the postcode that remains.
bool WaybillEntryForm::refineReceiver(const QString &takcde, bool checkZipForm)
{
    QString address = OWNAD1_MR->text();
    if (!OWNAD2_MR->text().isEmpty())
        address += u' ' + OWNAD2_MR->text();
    const Refinement answer = refineAddress(cleanRefinementAddress(address));
    if (answer.failed) {
        // A service that could not be reached is named with the cause.
        info(answer.cause.isEmpty()
                 ? u"정제 시스템 오류"_s
                 : u"정제 시스템 오류\r"_s + platform::unreachableText(u"주소정제 서비스"_s, answer.cause) +
                       u'.',
             OWNAD1_MR);
        return false;
    }
    if (answer.result.toUpper() == u"OK"_s) {
        OWNZIP_MR->setText(answer.zip);
        // A positive answer is not enough by itself: the waybill still needs an address line and a
        // postcode.
        if (OWNAD1_MR->text().isEmpty() || OWNZIP_MR->text().isEmpty()) {
            info(u"주소 오류"_s, OWNAD1_MR);
            return false;
        }
    } else if (answer.message == u"배송불가"_s) {
        info(u"배송불가 권역입니다."_s, OWNAD1_MR);
        return false;
    } else if (fKDM->gm_takbae_gunyuk(takcde, OWNZIP_MR->text())) {
        if (!ask(
                u"해당주소로 우편번호를 찾지 못했습니다. 들록된 우편번호로 강제로 적용하시겠습니까 ..?\r"
                u"(우편번호에 맞지 않는 주소를  강제로적용시킬 경우 터미널 분류가 잘못되어 문제가 발생할수 있습니다.) "_s,
                u"삭제"_s)) {
            // Declining sends the user back to the address, and nothing further is set.
            info(u"우편번호 및 주소오류."_s, OWNAD1_MR);
            return false;
        }
    }
    if (!checkZipForm) {
        applySurcharges(OWNZIP_MR->text());
        return true;
    }
    // The cleaned postcode is written back before its length is checked, so the field, the check
    // and the surcharge look-up all use the same text.
    const QString zip = cleanZip(OWNZIP_MR->text());
    OWNZIP_MR->setText(zip);
    if (!zipLengthOk(zip)) {
        info(u"수화인 우편번호 형식이 잘못되었습니다."_s, OWNZIP_MR);
        return false;
    }
    applySurcharges(zip);
    return true;
}

// Only amounts other than zero are written: a postcode with a ferry amount of 3000 and an air
// amount of 0 sets DOOAMT and leaves AIRAMT as it is. A failed query or a postcode without
// surcharge changes neither field and does not stop the save.
void WaybillEntryForm::applySurcharges(const QString &zip)
{
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT AIRAMT, DOOAMT FROM J707 WHERE ZIPCDE = :ZIPCDE AND (AIRAMT <> 0 OR DOOAMT <> 0)"_s);
    q.setParam(u"ZIPCDE"_s, zip);
    if (!q.Open() || q.IsEmpty())
        return;
    if (const double doo = q.FieldByName(u"DOOAMT"_s).AsFloat(); doo != 0)
        DOOAMT_MR->setValue(doo);
    if (const double air = q.FieldByName(u"AIRAMT"_s).AsFloat(); air != 0)
        AIRAMT_MR->setValue(air);
}

// In the entry panel it discards the edit; in the list it leads back to the panel. In other areas,
// or in the panel without an edit, it does nothing.
void WaybillEntryForm::wf_Cancel_CA()
{
    const TAreaMode am = CA->GetCurAreaMode();
    if (am == amMR && editing()) {
        MR->CancelRecord();
        // Brings the list's current row back into the panel, which matters after a new entry has
        // replaced it; an empty list has nothing to bring back.
        if (grd->RecordCount() > 0)
            grd->MoveToWorkR(grd->CurrentDataRow());
        CA->SetCurStateMode(smBrowse);
    } else if (am == amDG) {
        // The focus comes first because entering the panel runs handlers, and CUSCDE_MREnter may
        // start an insert; the mode set afterwards has the last word.
        SNDNME_MR->setFocus();
        CA->SetCurStateMode(smBrowse);
    }
}

} // namespace waybills
