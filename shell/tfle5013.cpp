/*
 * Maintains the number blocks of J110 in an entry grid: each row holds a block's range, its last
 * number issued and the range that follows it. The save button and the grid's own hook for leaving
 * a row both go through grdEndRowEdit, which checks the required cells, the key and the range
 * before writeRow stores the row in a transaction. The checks report their own failures and set
 * Cancel, which keeps the row open. CURNUM is outside the grid's write, so writeRow sets it for a
 * new block, and an edit is checked against the value in the table.
 */
#include "tfle5013.h"

#include "framework/areas/tkcpanel.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/gridcommands.h"
#include "framework/grid/gridstatements.h"
#include "framework/grid/tktgrid.h"
#include "framework/libmessage.h"
#include "listcolumns.h"
#include "logging.h"
#include "platform/kdmtransaction.h"
#include "platform/txdataset.h"
#include "tfkdm.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Runs during static initialisation and makes the form available by its name.
static const bool registered = framework::formclasses::add<TfLE5013>(u"TfLE5013"_s);

namespace {

const QString kCourierQuery = u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-025' "_s;
constexpr TColor kFixedBack = 0xFFF4F0; // the cells nobody types into

TkcGridColAttr nameColumn(const QString &field, const QString &title)
{
    // The shared name column, with its length raised to 20 so that longer courier names fit.
    TkcGridColAttr c = shell::joinedNameColumn(field, title, 100); // "한진택배(직계약)"
    c.Length = 20;
    return c;
}

// Number cells are all required and checked; kind decides whether a column is part of the row's
// key or a plain value.
TkcGridColAttr numberColumn(const QString &field, const QString &title, int length, TFieldType kind,
                            int width = 100)
{
    return {.Title = title,
            .Width = width,
            .Align = alRight,
            .FieldName = field,
            .FieldType = kind,
            .DataType = dttNumeric,
            .Length = double(length),
            .IsChkPilsoo = true,
            .IsChkValidation = true};
}

} // namespace

TfLE5013::TfLE5013() : TSuperForm(u"LE5013"_s, u"송장번호 관리마스터 등록"_s)
{
    CA = addNavigator(framework::EntryButtons);
    CA->setDataSource(fKDM->db);

    TkcGridColAttrs cols;
    cols.add(shell::rowNumberColumn());
    cols.add({.Title = u"택배사"_s,
              .Width = 50,
              .InputType = itPopup,
              .PopupType = ptDefault,
              .FieldName = u"TAKCDE"_s,
              .FieldType = ftPrimaryKey,
              .Length = 20,
              .Query = kCourierQuery,
              .JoinTable = u"J104"_s,
              .JoinField = u"JOBCDE"_s,
              .JoinCritiriaValue = u"C-025"_s,
              .IsChkPilsoo = true,
              .IsChkValidation = true});
    cols.add(nameColumn(u"TAKCDEDSC"_s, u"택배사명"_s));
    // The block's sub-key: the fare class the allocation looks blocks up by
    // ("2", "3", "4"), or empty; no courier code, so typed and not checked.
    cols.add({.Title = u"모택배사"_s,
              .Width = 50,
              .FieldName = u"TAKCD1"_s,
              .FieldType = ftPrimaryKey,
              .Length = 2});
    cols.add(nameColumn(u"TAKCD1DSC"_s, u"모택배사명"_s));
    cols.add(numberColumn(u"FIXNUM"_s, u"고정번호"_s, 4, ftPrimaryKey));
    cols.add(numberColumn(u"FRMNUM"_s, u"시작번호"_s, 9, ftGeneral));
    cols.add(numberColumn(u"TOONUM"_s, u"끝번호"_s, 9, ftGeneral));
    // Only the allocation advances the last number issued.
    cols.add({.Title = u"최종번호"_s,
              .Width = 80,
              .Align = alRight,
              .ReadOnly = true,
              .BackColor = kFixedBack,
              .InputType = itNone,
              .FieldName = u"CURNUM"_s,
              .TransactionType = ttNone,
              .DataType = dttNumeric,
              .Length = 9});
    cols.add(
        {.Title = u"사용\n여부"_s, .Width = 40, .FieldName = u"USECHK"_s, .DataType = dttBool, .Length = 2});
    cols.add(numberColumn(u"NXTNUM"_s, u"다음고정번호"_s, 4, ftPrimaryKey));
    cols.add(numberColumn(u"NXTFRM"_s, u"다음시작번호"_s, 9, ftGeneral));
    cols.add(numberColumn(u"NXTTOO"_s, u"다음끝번호"_s, 9, ftGeneral));
    framework::grid::addGridArea(
        DG, grd, this,
        {.navigator = CA,
         .table = u"J110"_s,
         .grid = {.GridType = gtEntry, .EntryType = etInARec},
         .endRowEdit = [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); }},
        cols);
    body()->addWidget(DG, 1);
    resize(800, 750);
}

// Lists the blocks as soon as the form opens; there are no search fields to fill in first.
void TfLE5013::wf_InitForm()
{
    wf_Display();
}

void TfLE5013::wf_Find_CA()
{
    wf_Display();
}

void TfLE5013::wf_Display()
{
    TXDataset q(fKDM->db);
    // J104 is joined twice, once for each code column. The joins are outer ones, so a block whose
    // TAKCD1 is empty or no courier code is still listed, with an empty name.
    q.setSQL(
        u" SELECT 0 as COLCNT,A.*,B.CDENME AS TAKCDEDSC,C.CDENME AS TAKCD1DSC  FROM J110 A  LEFT OUTER JOIN "
        u"J104 B ON(A.TAKCDE = B.CDEKEY AND B.JOBCDE = 'C-025') LEFT OUTER JOIN J104 C ON(A.TAKCD1 = "
        u"C.CDEKEY "
        u"AND C.JOBCDE = 'C-025') order by A.TAKCDE "_s);
    if (!q.Open()) {
        qCDebug(lcShell).noquote() << "number blocks:" << q.lastError();
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        // The list already in the grid stays when the query fails.
        return;
    }
    grd->SelectFromDB2(&q);
}

void TfLE5013::wf_New_CA()
{
    framework::grid::newRow(grd, [this] { wf_Display(); });
}

void TfLE5013::wf_Save_CA()
{
    const TStateMode state = CA->GetCurStateMode();
    // Without this test, saving in browse mode would write nothing but still move the cursor to
    // another row.
    if (state != smEdit && state != smInsert)
        return;
    const int row = grd->CurrentDataRow();
    bool cancel = false;
    // Called directly instead of waiting for the cursor to leave, so the result is known before it
    // moves.
    grdEndRowEdit(row, cancel);
    if (cancel)
        return;
    const int col = qMax(0, grd->CurrentDataCol() - 1);
    // Goes to the next row, or from the last one to the row before it: from row 3 of 5 to 4, from
    // row 5 of 5 to 4. With a single row, qMax keeps the target at 1.
    grd->goCell(col, row < grd->RecordCount() ? row + 1 : qMax(1, row - 1));
}

void TfLE5013::wf_Cancel_CA()
{
    const TStateMode state = CA->GetCurStateMode();
    if (state == smEdit || state == smInsert)
        grd->CancelRecord();
    // Set in any case, so the navigator returns to browsing even when no row was being edited.
    CA->SetCurStateMode(smBrowse);
}

void TfLE5013::wf_Delete_CA()
{
    if (ShowMessageDlg(u"자료를 삭제 하시겠습니까..?"_s, dkConfirmation, {dlgYes, dlgNo}, this, u"삭제"_s) !=
        mrYes)
        return;
    if (!grd->DeleteRecord()) {
        // The database's own text goes to the log; the user sees the general message.
        qCDebug(lcShell).noquote() << "number block delete:" << grd->lastError();
        ShowMessageDlg(u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s, dkError, {dlgOK},
                       this, windowTitle());
    }
}

// Looks for a block with the same three key parts. FIXNUM is compared as a whole number, so "0012"
// and "12" are the same key and an empty text counts as 0.
bool TfLE5013::keyTaken(const QString &takcde, const QString &takcd1, const QString &fixnum)
{
    TXDataset q(fKDM->db);
    q.setSQL(
        u"select TAKCDE from J110 where TAKCDE = :TAKCDE  AND TAKCD1 = :TAKCD1  AND FIXNUM = :FIXNUM "_s);
    q.setParam(u"TAKCDE"_s, takcde);
    q.setParam(u"TAKCD1"_s, takcd1);
    q.setParam(u"FIXNUM"_s, qint64(fixnum.toDouble()));
    // A check that cannot run lets the write find out.
    return q.Open() && !q.IsEmpty();
}

// The common way to turn a row down: message, cursor on FIXNUM, and Cancel so that the grid does
// not leave the row.
void TfLE5013::refuse(int DataRow, const QString &message, bool &Cancel)
{
    ShowMessageDlg(message, dkInformation, {dlgOK}, this, windowTitle());
    grd->goCell(grd->FindCi(u"FIXNUM"_s), DataRow);
    Cancel = true;
}

// True means refused, with the message shown and Cancel already set, so the caller just returns.
// For a block 1000 to 1999 with 1500 as its last number, raising the start to 1600 is refused,
// while 1200 passes.
bool TfLE5013::curnumOutsideRange(int DataRow, bool &Cancel)
{
    const auto now = [&](const QString &field) {
        return qint64(framework::grid::valueNumber(grd->GetCellOfTextArray(grd->FindCi(field), DataRow - 1)));
    };
    const qint64 frmnum = now(u"FRMNUM"_s);
    const qint64 toonum = now(u"TOONUM"_s);
    // Checked for new and changed blocks alike; a start equal to the end gets past this test.
    if (frmnum > toonum) {
        ShowMessageDlg(u"시작번호가 끝번호보다 큽니다."_s, dkError, {dlgOK}, this, windowTitle());
        grd->goCell(grd->FindCi(u"FRMNUM"_s), DataRow);
        Cancel = true;
        return true;
    }
    if (CA->GetCurStateMode() != smEdit)
        return false; // a new block starts at its first number
    // The last number issued as the table holds it now: the allocation may
    // have moved on since the list was read.
    const std::vector<QVariant> &before = grd->CurrentTextArray();
    const auto was = [&](const QString &field) {
        const int c = grd->FindCi(field);
        return c >= 0 && c < int(before.size()) ? before[size_t(c)] : QVariant();
    };
    TXDataset q(fKDM->db);
    q.setSQL(u"select CURNUM from J110 where TAKCDE = :TAKCDE AND TAKCD1 = :TAKCD1 AND FIXNUM = :FIXNUM "_s);
    // The key as it was before the edit, because the table still holds the row under it; a key
    // just typed would find no row.
    q.setParam(u"TAKCDE"_s, framework::grid::valueText(was(u"TAKCDE"_s)));
    q.setParam(u"TAKCD1"_s, framework::grid::valueText(was(u"TAKCD1"_s)));
    q.setParam(u"FIXNUM"_s, qint64(framework::grid::valueNumber(was(u"FIXNUM"_s))));
    // If the row cannot be read, the number from the list stands in, so the range is still checked
    // against something.
    const qint64 curnum = q.Open() && !q.IsEmpty() ? q.FieldByName(u"CURNUM"_s).AsInteger()
                                                   : qint64(framework::grid::valueNumber(was(u"CURNUM"_s)));
    // Both ends count as inside. CURNUM equal to FRMNUM is a block with nothing issued yet, as
    // writeRow leaves it, and CURNUM equal to TOONUM is one that is used up.
    if (curnum >= frmnum && curnum <= toonum)
        return false;
    ShowMessageDlg(u"최종번호("_s + QString::number(curnum) +
                       u")가 시작번호와 끝번호 사이에 있지 않습니다."_s,
                   dkError, {dlgOK}, this, windowTitle());
    grd->goCell(grd->FindCi(u"FRMNUM"_s), DataRow);
    Cancel = true;
    return true;
}

// Stores the row and, for a new block, its CURNUM, both or neither. On failure the grid gets back
// its record count and state, which TransactionRow may have moved on, so the same row can be saved
// again.
bool TfLE5013::writeRow(int DataRow, QString &reason)
{
    const TStateMode state = CA->GetCurStateMode();
    // Taken before the write, which may already count a new row.
    const int count = grd->RecordCount();
    const auto now = [&](const QString &field) {
        return grd->GetCellOfTextArray(grd->FindCi(field), DataRow - 1);
    };
    KdmTransaction tx(fKDM->db);
    bool cancel = false;
    // A changed key is the grid's update by the key the row had: the block
    // keeps the numbers it issued.
    bool written = tx && grd->TransactionRow(DataRow, cancel);
    reason = !tx ? tx.lastError() : grd->lastError();
    if (written && state == smInsert) {
        // Nothing of a new block is issued yet: its first number is FRMNUM + 1,
        // as after the allocation's switch to a block.
        TXDataset cur(fKDM->db);
        // Uses the key as now in the grid, under which the insert just stored the row, and has to
        // run before the commit so that no block becomes visible without its CURNUM.
        cur.setSQL(
            u"UPDATE J110 SET CURNUM = FRMNUM WHERE TAKCDE = :TAKCDE AND TAKCD1 = :TAKCD1 AND FIXNUM = "
            u":FIXNUM "_s);
        cur.setParam(u"TAKCDE"_s, framework::grid::valueText(now(u"TAKCDE"_s)));
        cur.setParam(u"TAKCD1"_s, framework::grid::valueText(now(u"TAKCD1"_s)));
        cur.setParam(u"FIXNUM"_s, qint64(framework::grid::valueNumber(now(u"FIXNUM"_s))));
        written = cur.ExecSQL();
        if (!written)
            qCDebug(lcShell).noquote() << "number block:" << cur.lastError();
        reason = cur.lastError();
    }
    if (written && tx.commit()) {
        // The list is not read again after a save, so the cell is filled by hand with the value
        // the table received.
        if (state == smInsert)
            grd->SetCellOfTextArray(now(u"FRMNUM"_s), grd->FindCi(u"CURNUM"_s), DataRow - 1);
        return true;
    }
    qCDebug(lcShell).noquote() << "number block:" << grd->lastError() << tx.lastError();
    // Rolled back: the row is still to be written.
    grd->SetRecordCount(count);
    grd->SetCurStateMode(state);
    return false;
}

// Tests run from the cell checks to those that query the table, and the write comes last. In
// browse mode there is nothing to write, and Cancel is left alone so the cursor can move on.
void TfLE5013::grdEndRowEdit(int DataRow, bool &Cancel)
{
    const TStateMode state = CA->GetCurStateMode();
    if (state != smEdit && state != smInsert)
        return;
    if (!grd->chkTransValidation(DataRow)) {
        Cancel = true;
        return;
    }
    // A number cell left alone holds 0, which passes as typed. A block ending
    // at 0 has no numbers: without it the following block is missing.
    const int nxttoo = grd->FindCi(u"NXTTOO"_s);
    if (framework::grid::valueNumber(grd->GetCellOfTextArray(nxttoo, DataRow - 1)) <= 0) {
        ShowMessageDlg(u"다음끝번호 칼럼은 필수입력입니다."_s, dkError, {dlgOK}, this, u"필수입력Error"_s);
        grd->goCell(nxttoo, DataRow);
        Cancel = true;
        return;
    }
    const auto now = [&](const QString &field) {
        return framework::grid::valueText(grd->GetCellOfTextArray(grd->FindCi(field), DataRow - 1));
    };
    const QString takcde = now(u"TAKCDE"_s);
    const QString takcd1 = now(u"TAKCD1"_s);
    const QString fixnum = now(u"FIXNUM"_s);
    // A new row needs the duplicate check in each case; an edit needs it only when part of the key
    // changed.
    bool keyChanged = state == smInsert;
    if (state == smEdit) {
        const std::vector<QVariant> &before = grd->CurrentTextArray();
        const auto was = [&](const QString &field) {
            const int c = grd->FindCi(field);
            return c >= 0 && c < int(before.size()) ? framework::grid::valueText(before[size_t(c)])
                                                    : QString();
        };
        keyChanged = takcde != was(u"TAKCDE"_s) || takcd1 != was(u"TAKCD1"_s) ||
                     framework::grid::valueNumber(fixnum) != framework::grid::valueNumber(was(u"FIXNUM"_s));
    }
    // An edit that keeps its key must skip this check: the query would find the row itself and
    // report it as a duplicate.
    if (keyChanged && keyTaken(takcde, takcd1, fixnum))
        return refuse(DataRow, u"중복된 자료입니다.."_s, Cancel);
    if (curnumOutsideRange(DataRow, Cancel))
        return;
    QString reason;
    // The reason from the database is handed to saveFailureText together with a general sentence,
    // and the cursor goes back to the key.
    if (!writeRow(DataRow, reason))
        refuse(DataRow, saveFailureText(reason, u"데이타가 저장이 안되었습니다"_s), Cancel);
}
