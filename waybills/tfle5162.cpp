/*
 * Maintains table J126, where a row gives one employee a range of waybill numbers, and refuses a
 * range that overlaps a stored one. wf_Display fills the grid from the search panel, and rows are
 * then typed in the grid itself. The grid's own end-of-row event and wf_Save_CA both lead to
 * grdEndRowEdit, which checks the bounds, numbers a new row, tests for overlap and writes. The
 * numbering, the test and the write share one transaction, and the mode held by CA decides which
 * steps apply.
 */
#include "tfle5162.h"

#include "framework/areas/checkedcodefield.h"
#include "framework/areas/rownumbercolumns.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/gridcommands.h"
#include "framework/libmessage.h"
#include "logging.h"
#include "platform/kdmtransaction.h"
#include "platform/serialnumber.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/tfkdm.h"
#include "tfle5227search.h"
#include "waybillrules.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace waybills;

// The bool exists so that add() runs during static initialisation and ties the class to its name
// string.
static const bool registered = framework::formclasses::add<TfLE5162>(u"TfLE5162"_s);

namespace {

// Shared by the search field and the grid popup, so both offer the same employees. The outer
// brackets keep the ORs together if another condition is joined with AND.
const QString kEmployees = u"(DPTCDE = '401' OR DPTCDE ='601' OR  GIPCHK = 'Y')"_s;

// Outcome of one row save; Overlap is kept apart from Failed because it gets its own message and
// carries no database error.
enum class RowWrite { Written, Overlap, Failed };

} // namespace

TfLE5162::TfLE5162() : TSuperForm(u"LE5162"_s, u"수기송장 권역 등록"_s)
{
    CA = addNavigator(framework::EntryButtons);
    CA->setDataSource(fKDM->db);

    SA = new TkcPanel(this);
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA, .AreaType = atSearch, .Navigator = CA});
    SA->setFieldColumns(2);
    const auto employee = addCheckedCodeField(
        SA, u"SABUNN"_s, u"사   번"_s,
        u"SELECT SABUNN[사원코드],KORNME[사 원 명]FROM L101 WHERE "_s + kEmployees, u"L101"_s, u"SABUNN"_s,
        20, {.required = true}, {.nameField = u"SAANME"_s, .nameLength = 20, .place = {}});
    SABUNN_SA = employee.code;
    SAANME_SA = employee.name;
    // Takes a full 13-character waybill number, though wf_Display compares just its first 11
    // characters with the ranges.
    DUNCDE_SA = SA->addEdit({.FieldName = u"DUNCDE"_s,
                             .Title = u"운송장번호"_s,
                             .TransactionType = ttNone,
                             .IsModeChange = false},
                            {.maxLength = 13});
    connect(SA, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amSA); });

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setReadOnly(true);
    Memo1->setPlainText(
        u" 시작번호와 종료번호는 송장번호의 왼쪽 자리수 부터 \n 1 ~ 11 자리 까지 입력하세요"_s);
    Memo1->setMaximumHeight(Memo1->fontMetrics().lineSpacing() * 3 + 8);
    Memo1->setFocusPolicy(Qt::NoFocus);

    TkcGridColAttrs cols;
    TkcGridColAttr rowNumber = framework::areas::autoRowNumberColumn();
    rowNumber.Length = 4;
    cols.add(rowNumber);
    cols.add({.Title = u"사   번"_s,
              .Width = 90,
              .InputType = itPopup,
              .PopupType = ptDefault,
              .FieldName = u"SABUNN"_s,
              .FieldType = ftPrimaryKey,
              .Length = 20,
              .Query = u"select SABUNN [코드], KORNME [코드명] from L101 WHERE  "_s + kEmployees + u"  "_s,
              .JoinTable = u"L101"_s,
              .JoinField = u"SABUNN"_s,
              .IsChkPilsoo = true,
              .IsChkValidation = true});
    cols.add({.Title = u"사원명"_s,
              .Width = 120,
              .ReadOnly = true,
              .FieldName = u"KORNME"_s,
              .TransactionType = ttNone,
              .FieldType = ftForeignKeyName});
    // Second half of the row's key next to SABUNN. It is not typed: grdEndRowEdit fills it when a
    // new row is saved.
    cols.add(shell::hiddenKeyColumn(u"SLINEE"_s, u"일련번호"_s, 50, 6, dttNumeric));
    cols.add({.Title = u"시작번호"_s,
              .Width = 110,
              .Align = alRight,
              .FieldName = u"FRMSLN"_s,
              .DataType = dttNumeric,
              .Length = 12,
              .IsChkPilsoo = true});
    cols.add({.Title = u"종료번호"_s,
              .Width = 110,
              .Align = alRight,
              .FieldName = u"TOOSLN"_s,
              .DataType = dttNumeric,
              .Length = 12,
              .IsChkPilsoo = true});
    cols.add({.Title = u"불출일자"_s,
              .Width = 90,
              .InputType = itPopup,
              .PopupType = ptCalendar,
              .FieldName = u"BULDAT"_s,
              .DataType = dttDate,
              .Length = 10});
    cols.add({.Title = u"사용여부"_s, .Width = 60, .Align = alCenter, .FieldName = u"ENDCHK"_s, .Length = 1});
    cols.add({.Title = u"다음시작번호"_s,
              .Width = 110,
              .Visible = false,
              .FieldName = u"FR1SLN"_s,
              .DataType = dttNumeric,
              .Length = 12});
    cols.add({.Title = u"다음종료번호"_s,
              .Width = 110,
              .Visible = false,
              .FieldName = u"TO1SLN"_s,
              .DataType = dttNumeric,
              .Length = 12});
    // The handler given here runs when the grid ends a row; wf_Save_CA passes the same one, so
    // both ways of saving obey the same checks.
    framework::grid::addGridArea(
        DG, grd, this,
        {.navigator = CA,
         .table = u"J126"_s,
         .grid = {.GridType = gtEntry, .EntryType = etInARec},
         .endRowEdit = [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); }},
        cols);

    body()->addWidget(SA);
    body()->addWidget(Memo1);
    body()->addWidget(DG, 1);
}

bool TfLE5162::wf_num_chk(const QString &bound)
{
    return rangeBoundOk(bound);
}

QString TfLE5162::cell(const QString &field, int DataRow) const
{
    return waybills::screens::cellText(grd, field, DataRow);
}

QString TfLE5162::before(const QString &field) const
{
    return waybills::screens::cellTextBefore(grd, field);
}

void TfLE5162::wf_InitForm()
{
    CA->SetCurAreaMode(amSA);
    CA->SetCurStateMode(smBrowse);
    wf_Display();
}

void TfLE5162::wf_Find_CA()
{
    wf_Display();
}

// A waybill number takes precedence over the employee, who is then ignored; with both fields empty
// all ranges are listed. On a failed query the grid keeps the rows it had.
void TfLE5162::wf_Display()
{
    QString sql =
        u"SELECT 0 AS COLCNT, A.*, B.KORNME FROM J126 A LEFT OUTER JOIN L101 B ON(A.SABUNN = B.SABUNN) "_s;
    QVariantHash params;
    if (!DUNCDE_SA->text().trimmed().isEmpty()) {
        // Both bounds are inclusive. For 1234567890123 the value compared is 12345678901, so a row
        // from 12345678900 to 12345678999 is found.
        sql +=
            u"WHERE (SUBSTRING(:DUNCDE, 1, 11) >= A.FRMSLN) AND (SUBSTRING(:DUNCDE, 1, 11) <= A.TOOSLN) "_s;
        params.insert(u"DUNCDE"_s, DUNCDE_SA->text().trimmed());
    } else if (!SABUNN_SA->text().isEmpty()) {
        sql += u"WHERE A.SABUNN = :SABUNN "_s;
        params.insert(u"SABUNN"_s, SABUNN_SA->text());
    }
    sql += u"ORDER BY A.SABUNN, A.SLINEE"_s;
    TXDataset q(fKDM->db);
    q.setSQL(sql);
    q.setParams(params);
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    grd->SelectFromDB2(&q);
}

void TfLE5162::wf_New_CA()
{
    framework::grid::newRow(grd, [this] { wf_Display(); });
}

void TfLE5162::wf_Save_CA()
{
    // In browse mode no row is being typed, so there is nothing to save.
    if (CA->GetCurStateMode() == smBrowse)
        return;
    framework::grid::saveCurrentRow(grd, grd->FindCi(u"SABUNN"_s),
                                    [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); });
}

void TfLE5162::wf_Cancel_CA()
{
    framework::grid::cancelRow(grd);
}

void TfLE5162::wf_Delete_CA()
{
    if (grd->RecordCount() <= 0)
        return;
    if (ShowMessageDlg(u"자료를 삭제 하시겠습니까..?"_s, dkConfirmation, {dlgYes, dlgNo}, this, u"삭제"_s) !=
        mrYes)
        return;
    if (!grd->DeleteRecord())
        ShowMessageDlg(u"데이타가 저장이 안되었습니다"_s, dkInformation, {dlgOK}, this, windowTitle());
}

// Setting Cancel tells the grid that the row was not accepted. A malformed bound is treated
// differently from the other refusals: the edit is dropped through CancelRecord and Cancel stays
// as it came.
void TfLE5162::grdEndRowEdit(int DataRow, bool &Cancel)
{
    if (!framework::grid::rowSaveApplies(grd))
        return;
    if (!grd->chkTransValidation(DataRow)) {
        Cancel = true;
        return;
    }
    const TStateMode state = CA->GetCurStateMode();
    const int sabunnCol = grd->FindCi(u"SABUNN"_s);
    if (!wf_num_chk(cell(u"FRMSLN"_s, DataRow)) || !wf_num_chk(cell(u"TOOSLN"_s, DataRow))) {
        ShowMessageDlg(u"데이타 등록 형식이 맞지 않습니다."_s, dkInformation, {dlgOK}, this, windowTitle());
        grd->CancelRecord();
        return;
    }
    // 64 bits are needed: an 11-digit number such as 12345678901 is beyond the 32-bit limit of
    // 2147483647.
    const qint64 from = cell(u"FRMSLN"_s, DataRow).toLongLong();
    const qint64 to = cell(u"TOOSLN"_s, DataRow).toLongLong();
    if (from > to) {
        ShowMessageDlg(u"시작번호가 종료번호보다 큽니다. 확인해 주세요."_s, dkInformation, {dlgOK}, this,
                       windowTitle());
        grd->goCell(grd->FindCi(u"FRMSLN"_s), DataRow);
        Cancel = true;
        return;
    }
    // An employee chosen in the search panel replaces the one typed in a new row, name included.
    // The text array is addressed one below DataRow, so data row 1 is written at index 0.
    if (state == smInsert && !SABUNN_SA->text().isEmpty()) {
        grd->SetCellOfTextArray(SABUNN_SA->text(), sabunnCol, DataRow - 1);
        grd->SetCellOfTextArray(SAANME_SA->text(), grd->FindCi(u"KORNME"_s), DataRow - 1);
    }
    // Read after the replacement above, because the lock name and the serial both depend on the
    // final employee.
    const QString sabunn = cell(u"SABUNN"_s, DataRow);
    // An edited row is kept out of its own overlap test by the key it was stored with.
    const QString oldSabunn = state == smEdit ? before(u"SABUNN"_s) : QString();
    const QString oldSlinee = state == smEdit ? before(u"SLINEE"_s) : QString();
    // Taken before the write so that a failed commit can put the grid's count back.
    const int count = grd->RecordCount();

    // Starting from Failed lets the early returns below report a failure without setting anything.
    RowWrite result = RowWrite::Failed;
    QString error;
    {
        // Declared before tx and therefore destroyed after it: the transaction that uses the new
        // serial has ended before the lock object goes. An edit keeps its serial and leaves the
        // optional empty.
        std::optional<platform::SerialLock> lock;
        if (state == smInsert)
            lock.emplace(fKDM->db, platform::rangeSerialLockName(sabunn));
        KdmTransaction tx(fKDM->db);
        // The lambda turns each return into an exit from the write alone; the lock's error and the
        // result switch after it still run.
        [&] {
            if ((lock && !*lock) || !tx)
                return;
            if (state == smInsert) {
                // The serial is read while the lock is held, so two inserts for one employee
                // cannot pick the same number. The issue date and the in-use mark are stamped here
                // too, replacing whatever was typed in those cells.
                const platform::Result<int> serial = platform::nextRangeSerial(fKDM->db, sabunn);
                if (!serial) {
                    error = serial.error();
                    return;
                }
                grd->SetCellOfTextArray(*serial, grd->FindCi(u"SLINEE"_s), DataRow - 1);
                grd->SetCellOfTextArray(fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s), grd->FindCi(u"BULDAT"_s),
                                        DataRow - 1);
                grd->SetCellOfTextArray(u"사"_s, grd->FindCi(u"ENDCHK"_s), DataRow - 1);
            }
            // Any stored range that shares a number with the new one.
            TXDataset q(fKDM->db);
            // Two ranges meet when each starts no later than the other ends. Against a stored
            // 12345678100 to 12345678199, a new 12345678150 to 12345678250 is refused, while one
            // starting at 12345678200 passes. The employee does not limit the test, so ranges of
            // different people may not overlap either. It has to run before the row is written, or
            // an insert would find itself.
            q.setSQL(u"SELECT SABUNN FROM J126 WHERE FRMSLN <= :TOO AND TOOSLN >= :FRM "
                     u"AND NOT (SABUNN = :OLDSAB AND SLINEE = :OLDSLN) LIMIT 1"_s);
            // An insert has no old key. Serial -1 matches no row numbered from zero up, so the
            // exclusion drops nothing and all stored ranges are tested.
            q.setParams(
                {{u"FRM"_s, from},
                 {u"TOO"_s, to},
                 {u"OLDSAB"_s, oldSabunn},
                 {u"OLDSLN"_s, oldSlinee.isEmpty() ? QVariant(-1) : QVariant(oldSlinee.toLongLong())}});
            if (!q.Open()) {
                error = q.lastError();
                return;
            }
            if (!q.IsEmpty()) {
                result = RowWrite::Overlap;
                return;
            }
            // An edit updates the row by the key it had, a re-keyed one too: never deleted first.
            bool unused = false;
            if (!grd->TransactionRow(DataRow, unused)) {
                error = grd->lastError();
                return;
            }
            if (tx.commit()) {
                result = RowWrite::Written;
                return;
            }
            error = tx.lastError();
            // The row went through TransactionRow but was not committed, so the grid gets back its
            // earlier count and mode; a new row is again an insert when saved next.
            grd->SetRecordCount(count);
            grd->SetCurStateMode(state);
        }();
        // A refused lock made the lambda return at once, so its reason is collected here.
        if (lock && !*lock)
            error = lock->lastError();
    }
    // Only Written leaves directly. The other two show their message, then share the ending that
    // returns the cursor to the employee cell and sets Cancel.
    switch (result) {
    case RowWrite::Written:
        return;
    case RowWrite::Overlap:
        ShowMessageDlg(u"중복된 송장 권역이 존재합니다.."_s, dkInformation, {dlgOK}, this, windowTitle());
        break;
    case RowWrite::Failed:
        qCDebug(lcWaybills).noquote() << "range not saved:" << error;
        ShowMessageDlg(saveFailureText(error, u"데이타가 저장이 안되었습니다"_s), dkInformation, {dlgOK},
                       this, windowTitle());
        break;
    }
    grd->goCell(sabunnCol, DataRow);
    Cancel = true;
}
