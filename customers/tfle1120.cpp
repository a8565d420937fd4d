/*
 * Edits the sender rows that a customer has in L008. The customer code in the search area selects
 * the rows wf_Sender_Display loads into the grid, and it is also written into each row that is
 * saved. Whether a row is ended by the grid or by wf_Save_CA, it passes through grdEndRowEdit,
 * which checks the customer's L003 settings, assigns a fresh SNDCDE and hands the row to writeRow.
 * A Cancel set on that path means the row was not stored. The zip code column opens an address
 * search that fills three cells at once.
 */
#include "tfle1120.h"

#include "customers/customerrows.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/gridcommands.h"
#include "framework/grid/tktgrid.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "framework/zipsearch.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/screenmessages.h"
#include "shell/tfkdm.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLE1120>(u"TfLE1120"_s);

namespace {

const QString kNoCustomer = u"거래처 코드를 입력하여 주세요."_s;
const QString kSaveError = u"데이타 저장중 에러 발생."_s;

} // namespace

TfLE1120::TfLE1120() : TSuperForm(u"LE1120"_s, u"송화인타이틀변경등록"_s)
{
    CA = addNavigator({FindB, NewB, SaveB, CancelB, DeleteB, CloseB});
    CA->setDataSource(fKDM->db);

    const auto search = customers::newCustomerSearchArea(this, CA, u"L008"_s);
    SA = search.area;
    CUSCDE_SA = search.customer.code;
    CUSNME_SA = search.customer.name;

    TkcGridColAttrs cols;
    cols.add(shell::rowNumberColumn());
    TkcGridColAttr customerCode = shell::customerCodeColumn();
    customerCode.Visible = false;
    cols.add(customerCode);
    // Hidden because the user never enters it: grdEndRowEdit puts the code in just before the row
    // is validated.
    cols.add({.Title = u"코드"_s,
              .Width = 60,
              .Visible = false,
              .InputType = itNone,
              .FieldName = u"SNDCDE"_s,
              .FieldType = ftPrimaryKey,
              .Length = 2,
              .IsChkPilsoo = true});
    cols.add({.Title = u"거래처명"_s, .Width = 80, .FieldName = u"SNDNME"_s, .Length = 30});
    cols.add({.Title = u"우편번호"_s,
              .Width = 70,
              .Align = alCenter,
              .InputType = itPopup,
              .FieldName = u"SNDZIP"_s,
              .Length = 7});
    cols.add(
        {.Title = u"주소 1"_s, .Width = 180, .FieldName = u"SNDAD1"_s, .Length = 70, .IsChkPilsoo = true});
    cols.add({.Title = u"주소 2"_s, .Width = 250, .FieldName = u"SNDAD2"_s, .Length = 70});
    cols.add({.Title = u"전화"_s, .Width = 90, .FieldName = u"SNDTEL"_s, .Length = 16, .IsChkPilsoo = true});
    framework::grid::addGridArea(
        DG, grd, this,
        {.navigator = CA,
         .table = u"L008"_s,
         .grid = {.GridType = gtEntry,
                  .EntryType = etInARec,
                  .FocusBackColor = clYellow,
                  .FocusForeColor = clBlack},
         .endRowEdit = [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); }},
        cols);
    grd->OnEllipsClick = [this](QObject *, int ACol, int ARow) { grdEllipsClick(ACol, ARow); };
    // Save and cancel act only while the navigator's area is amDG, so entering the grid has to set
    // it. An empty grid is loaded at the same moment, which lets the user go straight from the
    // customer code to the rows.
    connect(grd, &TktGrid::OnEnter, this, [this] {
        CA->SetCurAreaMode(amDG);
        if (grd->RecordCount() == 0)
            wf_Sender_Display();
    });
    // Leaving the grid goes through wf_Save_CA, which does nothing when no row is being edited.
    customers::saveWhenLeft(grd, CA, [this] { wf_Save_CA(); });

    body()->addWidget(SA);
    body()->addWidget(DG, 1);
}

void TfLE1120::wf_InitForm()
{
    SA->clearData();
    CA->SetCurAreaMode(amSA);
    CA->SetCurStateMode(smBrowse);
    // Such a user works with the session's own customer only. The hidden edits must still be
    // filled, because loading, numbering and saving all read the code from CUSCDE_SA.
    if (gUserClass == u"거래처"_s && gCustomerSelect != u"Y"_s) {
        CUSCDE_SA->setText(gCUSCDE);
        CUSNME_SA->setText(gCUSNME);
        SA->hide();
        return;
    }
    CUSCDE_SA->setFocus();
}

void TfLE1120::wf_Find_CA()
{
    wf_Sender_Display();
}

void TfLE1120::wf_Sender_Display()
{
    if (!fKDM->db->Connected())
        fKDM->db->Connect();
    // A code the user may not pick from the customer list is refused like a missing one.
    if (CUSCDE_SA->text().trimmed().isEmpty() || !CUSCDE_SA->ChkValidation()) {
        ShowMessageDlg(kNoCustomer, dkInformation, {dlgOK}, this, windowTitle());
        CUSCDE_SA->setFocus();
        return;
    }
    const QString cuscde = CUSCDE_SA->text().trimmed();
    TXDataset q(fKDM->db);
    // The outer join keeps sender rows whose customer has no L003 row; their name column is then
    // null.
    q.setSQL(u" SELECT 0 as COLCNT,A.*, B.CUSNME AS CUSCDEDSC  FROM L008 A  LEFT OUTER JOIN L003 B "
             u"ON(B.CUSCDE = A.CUSCDE)  Where A.CUSCDE= :CUSCDE ORDER BY A.SNDCDE "_s);
    q.setParam(u"CUSCDE"_s, cuscde);
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    grd->SelectFromDB2(&q);
    grd->setFocus();
    grd->goCell(grd->FindCi(u"SNDNME"_s), 1);
}

void TfLE1120::wf_New_CA()
{
    if (CUSCDE_SA->text().trimmed().isEmpty()) {
        ShowMessageDlg(kNoCustomer, dkInformation, {dlgOK}, this, windowTitle());
        CUSCDE_SA->setFocus();
        return;
    }
    // A new row is started only from the grid; with the focus elsewhere the command does nothing.
    if (CA->GetCurAreaMode() != amDG && !grd->hasFocus())
        return;
    // Existing rows are loaded first, so the new record is added to the customer's list rather
    // than to a grid not yet filled.
    if (grd->RecordCount() == 0) {
        wf_Sender_Display();
        if (grd->RecordCount() == 0)
            grd->setFocus();
    }
    grd->NewRecord();
}

void TfLE1120::wf_Save_CA()
{
    if (CA->GetCurAreaMode() != amDG || grd->GetCurStateMode() == smBrowse)
        return;
    const int row = grd->CurrentDataRow();
    bool cancel = false;
    // The same checks and write as when the grid ends a row. On a refusal the cursor stays put, so
    // the user can correct the row.
    grdEndRowEdit(row, cancel);
    if (cancel)
        return;
    // goCell takes a 0-based column and a 1-based row. After the save the cursor goes to the next
    // row, or from the last row to the one before: with three rows, 1 leads to 2 and 3 leads to 2.
    // A single row has no neighbour, and the cursor stays.
    const int col = qMax(0, grd->CurrentDataCol() - 1);
    if (row < grd->RecordCount())
        grd->goCell(col, row + 1);
    else if (row > 1)
        grd->goCell(col, row - 1);
}

void TfLE1120::wf_Cancel_CA()
{
    if (CA->GetCurAreaMode() != amDG)
        return;
    grd->CancelRecord();
    CA->SetCurStateMode(smBrowse);
}

void TfLE1120::wf_Delete_CA()
{
    if (!framework::grid::deleteConfirmedInGrid(CA, this))
        return;
    if (!grd->DeleteRecord())
        ShowMessageDlg(u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s, dkError, {dlgOK},
                       this, windowTitle());
}

// Returns the first code, counted from 27, that sorts after highest. This relies on the codes
// rising in string order: if highest is the code of 30, the result is that of 31. An empty highest
// gives the code of 27. Gaps below highest are not reused, and "**" means that no later code is
// left.
QString TfLE1120::nextSndCde(const QString &highest)
{
    for (int col = 27; col <= 702; ++col) {
        const QString code = TfKDM::gm_ExlArpaCel_Find(col);
        if (code > highest)
            return code;
    }
    return u"**"_s;
}

// The caller has three outcomes to tell apart: empty when the query failed, "**" when the codes
// are used up, otherwise the new code. The database's order of SNDCDE has to agree with the string
// comparison in nextSndCde, or the row fetched is not the highest one.
QString TfLE1120::wf_Next_SndCde()
{
    TXDataset q(fKDM->db);
    q.setSQL(u" SELECT SNDCDE FROM L008 WHERE CUSCDE = :CUSCDE  ORDER BY SNDCDE DESC LIMIT 1 "_s);
    q.setParam(u"CUSCDE"_s, CUSCDE_SA->text().trimmed());
    if (!q.Open())
        return {};
    return nextSndCde(q.IsEmpty() ? QString() : q.FieldByName(u"SNDCDE"_s).AsString());
}

// Cuts out one bracketed part, brackets included, trying round ones before square ones: "Road 12
// (A)[B]" becomes "Road 12 [B]". Only the first opening and first closing bracket of a kind are
// looked at, so a closing one that comes earlier leaves that kind alone. Blanks around the removed
// part stay.
QString TfLE1120::wf_remove_garoCharacter(const QString &address)
{
    for (const auto &[open, close] : {std::pair{u'(', u')'}, std::pair{u'[', u']'}}) {
        const qsizetype from = address.indexOf(open);
        const qsizetype to = address.indexOf(close);
        if (from >= 0 && to >= 0 && from < to)
            return QString(address).remove(address.mid(from, to - from + 1));
    }
    return address;
}

void TfLE1120::grdEndRowEdit(int DataRow, bool &Cancel)
{
    if (grd->GetCurStateMode() == smBrowse)
        return;
    // DataRow counts from 1 and the text array from 0, while setCell counts both column and row
    // from 1; put() converts between them.
    const int row = DataRow - 1;
    // Into the text array and the shown cell, so an open cell editor shows it too.
    const auto put = [this, row](const QString &field, const QString &value) {
        const int col = grd->FindCi(field);
        grd->SetCellOfTextArray(value, col, row);
        grd->setCell(col + 1, row + 1, value);
    };
    const QString cuscde = CUSCDE_SA->text().trimmed();
    put(u"CUSCDE"_s, cuscde);
    // Hyphens are dropped, so "123-456" becomes "123456". The result goes into the cell only after
    // the L003 check, so a row refused there keeps the zip code as typed.
    const QString zip =
        gf_DelString(grd->GetCellOfTextArray(grd->FindCi(u"SNDZIP"_s), row).toString(), u"-"_s);

    TXDataset flags(fKDM->db);
    flags.setSQL(u" SELECT TAKCDE, FIXLAY FROM L003 WHERE CUSCDE = :CUSCDE "_s);
    flags.setParam(u"CUSCDE"_s, cuscde);
    if (!flags.Open()) {
        ShowMessageDlg(kSaveError, dkInformation, {dlgOK}, this, windowTitle());
        Cancel = true;
        return;
    }
    // FIXLAY = 'Y' blocks only users of the customer class; others may still save. A customer
    // without an L003 row is not blocked.
    if (!flags.IsEmpty() && flags.FieldByName(u"FIXLAY"_s).AsString() == u"Y"_s &&
        gUserClass == u"거래처"_s) {
        ShowMessageDlg(
            u" 송화주 타이틀 마스터 고정  설정으로 인하여 현 업체는 \r 사용이 불가합니다.\r 사용하려면 해당 "
            u"영업대리점에 문의해 주세요."_s,
            dkInformation, {dlgOK}, this, windowTitle());
        Cancel = true;
        return;
    }
    put(u"SNDZIP"_s, zip);

    // Runs for edited rows as well as new ones, so each save that gets this far takes a code
    // beyond the customer's highest.
    const QString code = wf_Next_SndCde();
    if (code.isEmpty()) {
        ShowMessageDlg(kSaveError, dkInformation, {dlgOK}, this, windowTitle());
        Cancel = true;
        return;
    }
    if (code == u"**"_s) {
        ShowMessageDlg(u"송화주 코드 연번이 꽉찼습니다. 전산 담당자한테 말씀해 주세요."_s, dkInformation,
                       {dlgOK}, this, windowTitle());
        Cancel = true;
        return;
    }
    put(u"SNDCDE"_s, code);
    // Validation comes after CUSCDE, SNDZIP and SNDCDE have been put in, so it sees the row as it
    // will be written.
    if (!grd->chkTransValidation(DataRow)) {
        Cancel = true;
        return;
    }
    writeRow(DataRow, Cancel);
}

bool TfLE1120::writeRow(int DataRow, bool &Cancel)
{
    // An edited title moves to its new code in the one update of what the user
    // changed, found under the code it was read with: another user's change of
    // another column stays, and a failed write keeps the old row.
    if (!grd->TransactionRow(DataRow, Cancel)) {
        shell::refuseUnwrittenRow(this, grd, u"SNDNME"_s, DataRow, Cancel);
        return false;
    }
    return true;
}

void TfLE1120::grdEllipsClick(int ACol, int ARow)
{
    if (ACol != grd->FindCi(u"SNDZIP"_s))
        return;
    framework::ZipSearchRequest request;
    request.owner = this;
    // The model counts rows from 0 and ARow from 1. The cell's rectangle is then mapped to screen
    // coordinates, which the search request needs to place itself by the cell.
    const QRect cell = grd->visualRect(grd->model()->index(ARow - 1, ACol));
    request.below = QRect(grd->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    const std::optional<framework::ZipAddress> found = framework::askZipAddress(request);
    // Without a chosen address the row keeps its present zip code and address.
    if (!found)
        return;
    grd->setFocus();
    grd->SetEtcPopupCellText(ACol, ARow, found->zip);
    // The bracketed part of the found address is left out of address 1, and the detail goes to
    // address 2 unchanged.
    grd->SetEtcPopupCellText(grd->FindCi(u"SNDAD1"_s), ARow, wf_remove_garoCharacter(found->address));
    grd->SetEtcPopupCellText(grd->FindCi(u"SNDAD2"_s), ARow, found->detail);
}
