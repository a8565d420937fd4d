/*
 * Runs the grid of a waybill's C/S records: it lays out the columns, loads the rows, and checks
 * and writes an edited or new row. The grid's events drive it: a grown row count fills in a new
 * record, the end of a row's edit goes through saveRow(), and saveRow() calls write() once its
 * checks pass. The two Rules share this path but differ in columns and in some checks. Fields are
 * addressed by name through cell(), put() and before(), which hide the grid's differing row and
 * column offsets. The grid's state mode tells whether a record is pending, and a successful write
 * puts it back to smBrowse.
 */
#include "csrecordgrid.h"

#include "csrecords.h"
#include "framework/areas/tkcpanel.h"
#include "framework/grid/tktgrid.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "framework/tsuperform.h"
#include "logging.h"
#include "platform/rowchange.h"
#include "platform/sqlquote.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "tfpocxgrid.h"
#include "trackingqueries.h"
#include "trackingscope.h"
#include "trackingtext.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace tracking {

namespace {

const QString kOnlyAuthor = u"입력사원만 수정 가능합니다."_s;
const QString kNotSaved = u"데이타가 저장이 안되었습니다"_s;
const QString kConfirmed = u"확인"_s;
const QString kNoWaybill = u"조회된 운송장이 없습니다. 운송장을 조회한 후 입력해 주세요."_s;

// Describes a code column picked from a popup that runs query. The group stays empty for tables
// such as L101 that hold a single kind of code; J104 needs it, because the same key can occur
// under several JOBCDE values.
TkcGridColAttr code(const QString &title, int width, const QString &field, int length, const QString &query,
                    const QString &joinTable, const QString &joinField, const QString &group = {})
{
    return {.Title = title,
            .Width = width,
            .InputType = itPopup,
            .PopupType = ptDefault,
            .FieldName = field,
            .FieldType = ftForeignKey,
            .Length = double(length),
            .Query = query,
            .JoinTable = joinTable,
            .JoinField = joinField,
            .JoinCritiriaValue = group};
}

// The group is quoted here, but extra is appended to the statement as it stands, so it has to be
// blank or a complete condition beginning with AND.
TkcGridColAttr j104(const QString &title, int width, const QString &field, int length, const QString &group,
                    const QString &extra = {})
{
    return code(title, width, field, length,
                u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = "_s + sqlQuote(group) +
                    u" "_s + extra,
                u"J104"_s, u"JOBCDE"_s, group);
}

// The readable name beside a code column. It is read-only and has transaction type ttNone because
// its value comes from the joined table and not from the C/S record.
TkcGridColAttr name(const QString &title, int width, const QString &field, bool shown = true)
{
    return {.Title = title,
            .Width = width,
            .Visible = shown,
            .ReadOnly = true,
            .InputType = itNone,
            .FieldName = field,
            .TransactionType = ttNone,
            .FieldType = ftForeignKeyName};
}

TkcGridColAttr text(const QString &title, int width, const QString &field, int length, bool shown = true)
{
    return {.Title = title, .Width = width, .Visible = shown, .FieldName = field, .Length = double(length)};
}

// The Tracking rules add columns, several of them hidden, that the other rules lack: REQSAB, for
// one, exists in Tracking alone. Code that addresses such a field must therefore run under
// Tracking only, as cellEnded() does.
TkcGridColAttrs columns(CsRecordGrid::Rules rules)
{
    const bool tracking = rules == CsRecordGrid::Rules::Tracking;
    const QString staff = u"select SABUNN[사번], KORNME[사원명] from L101 WHERE ((GIICDE = 'Y' OR DPTCDE "
                          u"IN('401','601', '201')) AND (ENDDAT = '') ) "_s;
    TkcGridColAttrs cols;
    cols.add(rowNumberColumn(4));
    cols.add({.Visible = false, .ReadOnly = true, .FieldName = u"DUNCDE"_s, .FieldType = ftPrimaryKey});
    cols.add({.Visible = false,
              .ReadOnly = true,
              .FieldName = u"SLINEE"_s,
              .FieldType = ftPrimaryKey,
              .DataType = dttNumeric});
    cols.add({.Visible = false, .ReadOnly = true, .FieldName = u"ORDCDE"_s});
    cols.add({.Title = u"C/S사원"_s,
              .Width = 60,
              .Visible = false,
              .ReadOnly = true,
              .FieldName = u"SABUNN"_s,
              .Length = 10});
    cols.add({.Title = u"C/S사원"_s,
              .Width = 60,
              .ReadOnly = true,
              .InputType = itNone,
              .FieldName = u"KORNME"_s,
              .TransactionType = ttNone,
              .Length = 10,
              .IsChkPilsoo = true});
    cols.add(
        {.Title = u"문의일자"_s, .Width = 60, .FieldName = u"CSSDAT"_s, .Length = 8, .IsChkPilsoo = true});
    cols.add({.Title = u"문의시간"_s,
              .Width = 60,
              .Align = alCenter,
              .FieldName = u"CSSTIM"_s,
              .Length = 5,
              .IsChkPilsoo = true});
    cols.add(j104(u"문의구분"_s, 60, u"INSTAD"_s, 1, u"E-056"_s, u" "_s));
    cols.add(name(u"문의구분명"_s, 90, u"INSTADNME"_s));
    cols.add(j104(tracking ? u" 문의유형"_s : u"문의유형"_s, 90, u"INSTAT"_s, 3, u"E-055"_s,
                  u" AND REMARK = 'S'   "_s));
    cols.add(name(u"문의유형명"_s, 100, u"INSTATNME"_s));
    cols.add(text(u"문의 내용"_s, 290, u"CUSRMK"_s, 500));
    if (tracking) {
        // The answer requests: hidden here, their values kept with the record.
        const bool agencyLike =
            gUserClass == u"대리점"_s || gAgencyEmployee == u"대리점사원"_s || gDPTCDE == u"401"_s;
        const QString asked = agencyLike
                                  ? u"Select SABUNN[코드], KORNME[코드명] from L101 WHERE DPTCDE in( '601') "
                                    u"AND ENDDAT = '' "_s
                                  : u"Select SABUNN[코드], KORNME[코드명] from L101 WHERE DPTCDE in( '601', "
                                    u"'104') AND ENDDAT = '' "_s;
        TkcGridColAttr request = code(u"답변요청"_s, 70, u"REQSAB"_s, 10, asked, u"L101"_s, u"SABUNN"_s);
        request.Visible = false;
        cols.add(request);
        cols.add(name(u"답변요청자"_s, 80, u"REQNME"_s, false));
        TkcGridColAttr period = j104(u"답변기간"_s, 70, u"CHURII"_s, 2, u"C-055"_s);
        period.Visible = false;
        cols.add(period);
        cols.add(name(u"답변기간"_s, 80, u"CHURIIDSC"_s, false));
    }
    cols.add(text(u"처리 내역"_s, 290, u"RESRMK"_s, 500));
    if (tracking) {
        cols.add(text(u"KG지점"_s, 85, u"KGISAA"_s, 8, false));
        cols.add(text(u"처리시간"_s, 60, u"REQTIM"_s, 500, false));
    }
    TkcGridColAttr progress = j104(u"진행상황"_s, 80, u"CSSGBN"_s, 1, u"C-015"_s);
    progress.IsChkPilsoo = true;
    cols.add(progress);
    cols.add(name(u"상태명"_s, 60, u"CSSGBNDSC"_s));
    cols.add(j104(u"처리구분"_s, 60, u"CSSCDD"_s, 10, u"C-024"_s, u"  "_s));
    cols.add(name(u"처리구분명"_s, 90, u"CSSCDDDSC"_s));
    // The tracking grid takes the beginning of a type's name here too.
    cols.add(j104(u"처리유형"_s, 60, u"CSSCDE"_s, tracking ? 10 : 2, u"C-032"_s, u"AND REMARK = 'S'   "_s));
    cols.add(name(u"처리유형명"_s, 100, u"CSSCDEDSC"_s));
    if (tracking)
        cols.add(text(u"특이사항"_s, 290, u"GIITAR"_s, 500));
    TkcGridColAttr agency = code(u"클레임대리점"_s, 90, u"CLISAB"_s, 8, staff, u"L101"_s, u"SABUNN"_s);
    agency.Align = alCenter;
    cols.add(agency);
    cols.add(name(u"대리점명"_s, 120, u"CLISABDSC"_s));
    return cols;
}

} // namespace

TkcGridColAttr rowNumberColumn(int digits)
{
    return {.Title = u"행번"_s,
            .Width = 40,
            .Align = alCenter,
            .ReadOnly = true,
            .InputType = itAutoRowCount,
            .FieldName = u"COLCNT"_s,
            .TransactionType = ttNone,
            .DataType = dttNumeric,
            .Length = double(digits)};
}

namespace {

// The bounds are the first and last precomposed Hangul syllables in Unicode. A name beginning with
// 가 (U+AC00) passes, while a digit, a Latin letter or a lone consonant such as ㄱ (U+3131) does
// not, so typed codes are not mistaken for names.
bool startsWithSyllable(const QString &text)
{
    return !text.isEmpty() && text.at(0).unicode() >= 0xAC00 && text.at(0).unicode() <= 0xD7A3;
}

} // namespace

// The grid becomes the QObject parent, so this object is deleted along with it. A grid that is not
// editable gets its columns but no handlers, which leaves load() as its use.
CsRecordGrid::CsRecordGrid(TktGrid *grid, TkcPanel *area, Rules rules, bool editable, TSuperForm *screen)
    : QObject(grid), m_grid(grid), m_screen(screen), m_rules(rules)
{
    const TGridType kind = editable ? gtEntry : (rules == Rules::Tracking ? gtListBox : gtInquiry);
    grid->init({.ParentArea = area,
                .GridType = kind,
                .EntryType = etInARec,
                .FocusBackColor = clYellow,
                .FocusForeColor = clBlack},
               columns(rules));
    grid->setWordWrap(true);
    if (!editable)
        return;
    // The result of saveRow() is dropped because the grid learns of a refusal through Cancel.
    grid->OnEndRowEdit = [this](QObject *, int DataRow, bool &Cancel) { saveRow(DataRow, Cancel); };
    connect(grid, &TktGrid::OnRowCountChanged, this,
            [this](QObject *, int oldCount, int newCount) { newRecord(oldCount, newCount); });
    if (rules == Rules::Tracking) {
        // The framework's code check empties a name typed into the type's cell: keep what was typed.
        connect(grid, &TktGrid::OnCellEdit, this, [this](QObject *, int col, int row, bool) {
            // The visible grid has one column more on the left than the field list, hence col + 1:
            // the field at index 3 is shown in column 4.
            if (col == m_grid->FindCi(u"CSSCDE"_s))
                m_typedCsType = m_grid->Cell(col + 1, row);
        });
        grid->OnEndCellEdit = [this](QObject *, int DataCol, int DataRow, bool &) {
            cellEnded(DataCol, DataRow);
        };
    }
}

// Data rows count from 1 but the text array from 0, so data row 1 is read at index 0. An invalid
// value and a blank one both come back as an empty string, which lets the checks use isEmpty().
QString CsRecordGrid::cell(const QString &field, int dataRow) const
{
    const QVariant v = m_grid->GetCellOfTextArray(m_grid->FindCi(field), dataRow - 1);
    return v.isValid() ? v.toString().trimmed() : QString();
}

// The value is kept twice, in the text array that cell() reads and in the visible cell. Writing
// just one of them would let the screen and the checks disagree.
void CsRecordGrid::put(const QString &field, int dataRow, const QString &value)
{
    const int col = m_grid->FindCi(field);
    m_grid->SetCellOfTextArray(value, col, dataRow - 1);
    m_grid->setCell(col + 1, dataRow, value);
}

// The field's value before the current edit, trimmed as in cell() so that the two can be compared
// directly. An unknown field or a short row gives an empty string.
QString CsRecordGrid::before(const QString &field) const
{
    const std::vector<QVariant> &row = m_grid->CurrentTextArray();
    const int col = m_grid->FindCi(field);
    return col >= 0 && col < int(row.size()) && row[size_t(col)].isValid()
               ? row[size_t(col)].toString().trimmed()
               : QString();
}

// Ends a failed check: the message comes first, then the cursor goes to the offending field if one
// is named, and Cancel tells the grid not to leave the row. The caller still has to return false
// itself.
void CsRecordGrid::refuse(const QString &text, const QString &caption, bool yesButton,
                          const QString &focusField, int dataRow, bool &Cancel)
{
    ShowMessageDlg(text, dkInformation, yesButton ? TDlgButtons{dlgYes} : TDlgButtons{dlgOK}, m_screen,
                   caption);
    if (!focusField.isEmpty())
        m_grid->goCell(m_grid->FindCi(focusField), dataRow);
    Cancel = true;
}

// Looks the claim up in the database at each call, so a confirmation made since the list was
// loaded is noticed. A waybill without an L118 row counts as not confirmed.
bool CsRecordGrid::claimConfirmed(const QString &duncde)
{
    TXDataset q(fKDM->db);
    q.setSQL(u" SELECT ENDDAT, CLIEND FROM L118 WHERE DUNCDE = :DUNCDE "_s);
    q.setParam(u"DUNCDE"_s, duncde);
    if (!q.Open() || q.IsEmpty())
        return false;
    return isClaimConfirmed(q.FieldByName(u"ENDDAT"_s).AsString(), q.FieldByName(u"CLIEND"_s).AsString());
}

// Taken from the server so that the date limits do not depend on the PC's clock. In the form
// YYYYMMDD, comparing two dates as strings gives their calendar order.
QString CsRecordGrid::serverDate() const
{
    return fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
}

// Returns false when the query fails, before the grid is touched, so the rows listed earlier stay.
bool CsRecordGrid::load(const QString &duncde)
{
    if (!fKDM->db->Connected())
        fKDM->db->Connect();
    TXDataset q(fKDM->db);
    q.setSQL(csRecordsStatement());
    q.setParam(u"DUNCDE"_s, duncde);
    if (!q.Open())
        return false;
    m_grid->SelectFromDB2(&q);
    return true;
}

// Returns true when the row is written or when there was nothing to save. The checks run in a
// fixed order and the first one that fails ends the save with its own message, so moving one
// changes which message the user sees.
bool CsRecordGrid::saveRow(int dataRow, bool &Cancel)
{
    const TStateMode state = m_grid->GetCurStateMode();
    if (state != smEdit && state != smInsert)
        return true;
    if (!fKDM->db->Connected())
        fKDM->db->Connect();
    const QString caption = m_screen ? m_screen->windowTitle() : QString();
    const bool tracking = m_rules == Rules::Tracking;
    // The record's own waybill: the one displayed when the record was begun.
    const QString duncde = cell(u"DUNCDE"_s, dataRow);
    if (duncde.isEmpty()) {
        refuse(kNoWaybill, caption, false, {}, dataRow, Cancel);
        return false;
    }
    const bool claim = isClaimType(cell(u"CSSCDE"_s, dataRow));
    // The screen may leave waybillMissing unset, in which case this check is skipped.
    if (!tracking && claim && waybillMissing && waybillMissing()) {
        refuse(u"3개월 이전의 클레임 건에 대한 수정은 화물추적 조회에서 수정해 주세요."_s, kConfirmed, true,
               {}, dataRow, Cancel);
        return false;
    }
    if (!m_grid->chkTransValidation(dataRow)) {
        Cancel = true;
        return false;
    }
    const bool editing = state == smEdit && m_grid->RecordCount() > 0;
    // For example, a colleague may change CSSGBN from 1 to 2, but is refused when RESRMK was
    // altered too, or when CSSGBN stayed the same. Under Tracking the type CSSCDE is left out of
    // the comparison, so a colleague can supply the type that a completed record needs further
    // down.
    if (editing && cell(u"SABUNN"_s, dataRow) != actingEmployee()) {
        // Another employee may only move the record on to its next state.
        QStringList kept = {u"CSSTIM"_s, u"CSSDAT"_s, u"CLISAB"_s, u"CUSRMK"_s, u"RESRMK"_s};
        if (!tracking)
            kept << u"CSSCDE"_s;
        bool same = true;
        for (const QString &field : std::as_const(kept))
            same = same && cell(field, dataRow) == before(field);
        if (!same || cell(u"CSSGBN"_s, dataRow) == before(u"CSSGBN"_s)) {
            refuse(kOnlyAuthor, kConfirmed, true, {}, dataRow, Cancel);
            return false;
        }
    }
    // A confirmed claim's records stay as they are, on either screen, also
    // when the edit would take the record out of the claim types.
    if (editing && (claim || isClaimType(before(u"CSSCDE"_s))) && claimConfirmed(duncde)) {
        ShowMessageDlg(u"클레임 확정이 되어 있는 데이터는 수정이 불가능 합니다."_s, dkInformation, {dlgYes},
                       m_screen, kConfirmed);
        // Unlike refuse(), this drops the edit instead of keeping the user in the row, as no
        // correction could make it acceptable; Cancel is therefore left as it was.
        m_grid->CancelRecord();
        return false;
    }
    const bool completed = cell(u"CSSGBN"_s, dataRow) == u"2"_s;
    // The type becomes compulsory with completion; a record still in progress may be saved without
    // one.
    if (completed && cell(u"CSSCDE"_s, dataRow).isEmpty()) {
        refuse(u"상담유형을 입력하여 주세요..."_s, caption, false, u"CSSCDE"_s, dataRow, Cancel);
        return false;
    }
    if (!tracking && completed && claim && cell(u"CLISAB"_s, dataRow).isEmpty()) {
        refuse(u"클레임대리점을 입력하여 주세요..."_s, caption, false, u"CLISAB"_s, dataRow, Cancel);
        return false;
    }
    if (tracking && cell(u"CSSDAT"_s, dataRow) < serverDate()) {
        refuse(u"현재일자 이전으로는  수정할 수 없습니다."_s, caption, false, {}, dataRow, Cancel);
        return false;
    }
    // Done after the comparison with before(), where a reformatted time could pass for a change by
    // another employee.
    put(u"CSSTIM"_s, dataRow, csTime(cell(u"CSSTIM"_s, dataRow)));
    if (const platform::Result<> written = write(dataRow); !written) {
        refuse(saveFailureText(written.error(), kNotSaved), caption, false, u"COLCNT"_s, dataRow, Cancel);
        return false;
    }
    return true;
}

// Writes the row in one transaction together with the new serial and the first C/S date, so that
// none of them is stored without the others. The grid's count and state mode change after success
// only; on failure the row remains pending and can be saved again.
platform::Result<> CsRecordGrid::write(int dataRow)
{
    const TStateMode state = m_grid->GetCurStateMode();
    const bool insert = state == smInsert;
    const QString duncde = cell(u"DUNCDE"_s, dataRow);
    const int slinee = m_grid->FindCi(u"SLINEE"_s);
    const platform::Result<> written = inCsTransaction(fKDM->db, [&]() -> platform::Result<> {
        if (insert) {
            // The serial is drawn inside the transaction and put into the row before
            // MakeTransSQL() runs, because the insert statement takes its key from the row.
            const platform::Result<int> serial = nextCsSerial(fKDM->db, duncde);
            if (!serial)
                return platform::failureOf(serial);
            m_grid->SetCellOfTextArray(double(*serial), slinee, dataRow - 1);
        }
        // The grid's own statement of the row (an update writes what changed,
        // guarded by its values as read); the grid takes the row as saved
        // only once the transaction is committed.
        const QString sql = m_grid->MakeTransSQL(insert ? tmInsert : tmUpdate);
        if (sql.isEmpty())
            return {}; // nothing changed
        TXDataset q(fKDM->db);
        q.setSQL(sql);
        if (!q.ExecSQL())
            return platform::failure(q.lastError());
        if (!insert && q.RowsAffected() == 0)
            return platform::failure(sql::conflictText()); // changed by another user since it was listed
        return markFirstCsDate(fKDM->db, duncde, cell(u"CSSDAT"_s, dataRow));
    });
    if (!written) {
        // Back to the placeholder 0, since the drawn serial was not used; the next attempt draws a
        // new one.
        if (insert)
            m_grid->SetCellOfTextArray(0.0, slinee, dataRow - 1);
        qCDebug(lcTracking).noquote() << "C/S record not written:" << written.error();
        return written;
    }
    // A new row is not part of the record count until it is stored. That is why remove() can treat
    // a row beyond RecordCount() as nothing to delete.
    if (insert)
        m_grid->SetRecordCount(m_grid->RecordCount() + 1);
    m_grid->SetCurStateMode(smBrowse);
    return {};
}

// Saves the pending row on request, without waiting for the cursor to leave it. The local cancel
// flag is ignored, and the state mode afterwards tells whether the row was let go.
void CsRecordGrid::save()
{
    const TStateMode state = m_grid->GetCurStateMode();
    if (state != smEdit && state != smInsert)
        return;
    const int row = m_grid->CurrentDataRow();
    bool cancel = false;
    saveRow(row, cancel);
    // A refused row keeps the cursor; a written one lets it go on in its column.
    if (m_grid->GetCurStateMode() != smBrowse)
        return;
    // In a list of 5, saving row 3 moves to row 4, while saving row 5 moves back to row 4; a
    // single row stays at 1. After an insert the count already includes the new row.
    const int col = qMax(0, m_grid->CurrentDataCol() - 1);
    m_grid->goCell(col, row >= m_grid->RecordCount() ? qMax(1, row - 1) : row + 1);
}

// The mode is set to smBrowse even when no record was pending.
void CsRecordGrid::cancel()
{
    const TStateMode state = m_grid->GetCurStateMode();
    if (state == smEdit || state == smInsert)
        m_grid->CancelRecord();
    m_grid->SetCurStateMode(smBrowse);
}

// Deletes the current row after checking its date, a confirmed claim and its author, and asks for
// confirmation last, so the user is not asked about a row that cannot go. These limits hold under
// both Rules, whereas saveRow() applies its date limit under Tracking alone.
void CsRecordGrid::remove()
{
    const int row = m_grid->CurrentDataRow();
    if (row < 1 || row > m_grid->RecordCount() || m_grid->GetCurStateMode() == smInsert)
        return;
    if (!fKDM->db->Connected())
        fKDM->db->Connect();
    const auto stop = [this](const QString &text) {
        ShowMessageDlg(text, dkInformation, {dlgYes}, m_screen, kConfirmed);
    };
    if (cell(u"CSSDAT"_s, row) < serverDate()) {
        stop(u"현재일자 이전으로는 삭제할 수 없습니다."_s);
        return;
    }
    if (isClaimType(cell(u"CSSCDE"_s, row)) && claimConfirmed(cell(u"DUNCDE"_s, row))) {
        stop(u"클레임 확정이 되어 있는 데이터는 삭제가 불가능 합니다."_s);
        return;
    }
    if (cell(u"SABUNN"_s, row) != actingEmployee()) {
        stop(u"입력사원만 삭제가능합니다."_s);
        return;
    }
    if (ShowMessageDlg(u"자료를 삭제 하시겠습니까..?"_s, dkConfirmation, {dlgYes, dlgNo}, m_screen,
                       u"삭제"_s) != mrYes)
        return;
    if (!m_grid->DeleteRecord())
        ShowMessageDlg(u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s, dkError, {dlgOK},
                       m_screen, m_screen ? m_screen->windowTitle() : QString());
}

void CsRecordGrid::newRecord(int oldCount, int newCount)
{
    // Loading and deleting change the row count as well; growth in insert mode is what marks a row
    // begun by the user. It is appended, so newCount is also its data row.
    if (newCount <= oldCount || m_grid->GetCurStateMode() != smInsert)
        return;
    const int row = newCount;
    // Fixes the waybill at the moment the record is begun, so displaying another one later does
    // not move the record. Without a callback the field is empty and saveRow() refuses the row.
    put(u"DUNCDE"_s, row, newRecordWaybill ? newRecordWaybill() : QString());
    // A placeholder until write() draws the real serial.
    m_grid->SetCellOfTextArray(0.0, m_grid->FindCi(u"SLINEE"_s), row - 1);
    put(u"ORDCDE"_s, row, newRecordOrder ? newRecordOrder() : QString());
    put(u"SABUNN"_s, row, actingEmployee());
    put(u"KORNME"_s, row, actingEmployeeName());
    const QDateTime now = QDateTime::currentDateTime();
    put(u"CSSDAT"_s, row, now.toString(u"yyyyMMdd"_s));
    put(u"CSSTIM"_s, row, now.toString(u"HH:mm"_s));
    for (const QString &field : {u"INSTAD"_s, u"INSTADNME"_s, u"INSTAT"_s, u"INSTATNME"_s})
        put(field, row, QString());
}

// Runs after the grid's own handling of the cell and deals with two fields: RESRMK, which is
// emptied again when the record names someone in REQSAB, and CSSCDE, where a typed name is looked
// up. A column without attributes gives an empty field name and falls through both.
void CsRecordGrid::cellEnded(int col, int dataRow)
{
    const TkcGridColAttr *attr = m_grid->gridColAttrs().itemAt(col);
    const QString field = attr ? attr->FieldName : QString();
    if (field == u"RESRMK"_s) {
        // The details of a record that asks someone for an answer are that one's to write.
        if (!cell(u"REQSAB"_s, dataRow).isEmpty() && !cell(u"RESRMK"_s, dataRow).isEmpty()) {
            put(u"RESRMK"_s, dataRow, QString());
            ShowMessageDlg(u"답변요청사원이 등록된 치리내역은 .\r 해당대리점만 등록할 수 있습니다.  "_s,
                           dkConfirmation, {dlgYes}, m_screen, kConfirmed);
        }
        return;
    }
    if (field != u"CSSCDE"_s)
        return;
    // A cell that still has a value holds an accepted code, so the typed text matters only when
    // the cell was emptied. The remembered text is cleared either way, or it could be applied to a
    // later row.
    const QString typed = cell(u"CSSCDE"_s, dataRow).isEmpty() ? m_typedCsType.trimmed() : QString();
    m_typedCsType.clear();
    // A single syllable is too short for the lookup: 파 is ignored, 파손 is searched.
    if (typed.size() > 1 && startsWithSyllable(typed))
        findCsType(dataRow, typed);
}

// Finds the type by the beginning of its name. One match is taken without showing the popup,
// several are offered for choice, and with none, or after the popup is dismissed, the typed text
// goes back into the cell.
void CsRecordGrid::findCsType(int dataRow, const QString &typed)
{
    auto *popup = new Tfpocxgrid(m_screen);
    popup->qry->setSQL(
        u" SELECT * from J104 WHERE JOBCDE = 'C-032' AND   REMARK = 'S'  AND CDENME LIKE :CDENME "
        u"ORDER BY CDENME "_s);
    popup->qry->setParam(u"CDENME"_s, QString(typed + u'%'));
    QString chosenCode;
    QString chosenName;
    if (popup->qry->Open()) {
        if (popup->qry->RecordCount() == 1) {
            chosenCode = popup->qry->FieldByName(u"CDEKEY"_s).AsString();
            chosenName = popup->qry->FieldByName(u"CDENME"_s).AsString();
        } else if (popup->qry->RecordCount() > 1 && popup->ShowModal() == mrOk) {
            chosenCode = popup->chosenCode();
            chosenName = popup->chosenName();
        }
    }
    // The code and name have been copied out by now, as the query is reached through the popup.
    delete popup;
    // Nothing chosen: the typed name stays, and the row's check refuses it.
    put(u"CSSCDE"_s, dataRow, chosenCode.isEmpty() ? typed : chosenCode);
    // Written even when empty, so that the name of an earlier type does not remain beside the new
    // entry.
    put(u"CSSCDEDSC"_s, dataRow, chosenName);
}

} // namespace tracking
