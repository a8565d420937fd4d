/*
 * Edits a goods receipt and its lines on one screen. Find loads the master by its code, then
 * loadLines fills the grid with the lines of that master. New, Save, Cancel and Delete work on the
 * grid when the navigator's current area is amDG, and on the master otherwise. When the cursor
 * leaves a line, the line is written only if its master is already saved. The select in loadLines
 * and the grid columns share their field names and have to be changed together.
 */
#include "tfts9021.h"

#include "framework/libmessage.h"
#include "framework/session.h"
#include "shell/tfkdm.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Shared by a failed save of the master and a failed delete of either kind.
const QString kFailed = u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s;

} // namespace

TfTS9021::TfTS9021() : TSuperForm(u"TS9021"_s, u"입고 등록"_s)
{
    CA = addNavigator(framework::EntryButtons);
    CA->setDataSource(fKDM->db);

    SA = new TkcPanel(this);
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA, .AreaType = atSearch, .Navigator = CA});
    MSTCDE_SA = SA->addEdit(
        {.FieldName = u"MSTCDE"_s, .Title = u"입고번호"_s, .TransactionType = ttNone, .IsModeChange = false},
        {.maxLength = 10});
    connect(SA, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amSA); });

    MR = new TkcPanel(this);
    MR->setObjectName(u"MR"_s);
    MR->init({.AreaMode = amMR,
              .AreaType = atWorkRWithGrid,
              .AreaModeIndex = 2,
              .Navigator = CA,
              .TableName = u"TS_GMST"_s});
    MR->setFieldColumns(2);
    MSTCDE_MR = MR->addEdit({.FieldName = u"MSTCDE"_s,
                             .Title = u"입고번호"_s,
                             .FieldType = ftPrimaryKey,
                             .Length = 10,
                             .IsChkPilsoo = true});
    MSTNME_MR = MR->addEdit({.FieldName = u"MSTNME"_s, .Title = u"입고처"_s, .Length = 30});

    DG = new TkcPanel(this);
    DG->setObjectName(u"DG"_s);
    // MasterArea links the grid to the master record, which is where the ftMasterForeignKey column
    // below gets its value.
    DG->init({.AreaMode = amDG,
              .AreaType = atGridOnly,
              .AreaModeIndex = 3,
              .Navigator = CA,
              .MasterArea = MR,
              .TableName = u"TS_GDTL"_s});
    grd = new TktGrid(DG);
    TkcGridColAttrs cols;
    cols.add({.Title = u"행번"_s,
              .Width = 40,
              .Align = alCenter,
              .ReadOnly = true,
              .InputType = itAutoRowCount,
              .FieldName = u"COLCNT"_s,
              .TransactionType = ttNone,
              .IsPrimarySort = true,
              .DataType = dttNumeric,
              .Length = 3});
    // Hidden, yet needed in each row: it holds the master's code, which ties the line to its
    // receipt. It also counts as a column in CalculateString below.
    cols.add({.Title = u"입고번호"_s,
              .Visible = false,
              .FieldName = u"MSTCDE"_s,
              .FieldType = ftMasterForeignKey});
    // The line number is part of the key and cannot be typed; IsKeyAutoSearch has the grid find
    // the next one for a new line.
    cols.add({.Title = u"순번"_s,
              .Width = 40,
              .Align = alCenter,
              .ReadOnly = true,
              .IsKeyAutoSearch = true,
              .FieldName = u"DTLSEQ"_s,
              .FieldType = ftPrimaryKey,
              .DataType = dttNumeric,
              .Length = 3});
    cols.add({.Title = u"품명"_s, .Width = 140, .FieldName = u"ITMNME"_s, .Length = 30, .IsChkPilsoo = true});
    cols.add({.Title = u"수량"_s,
              .Width = 60,
              .Align = alRight,
              .FieldName = u"QTY"_s,
              .DataType = dttNumeric,
              .MaskDefsPicture = u"#,##0"_s});
    cols.add({.Title = u"단가"_s,
              .Width = 80,
              .Align = alRight,
              .FieldName = u"PRICE"_s,
              .DataType = dttNumeric,
              .MaskDefsPicture = u"#,##0"_s});
    // The numbers in brackets are column positions counted from 0, the hidden one included: 0
    // COLCNT, 1 MSTCDE, 2 DTLSEQ, 3 ITMNME, 4 QTY, 5 PRICE. A quantity of 3 at a price of 1,500
    // gives 4,500. Adding, removing or moving a column before PRICE means changing this string
    // too.
    cols.add({.Title = u"금액"_s,
              .Width = 90,
              .Align = alRight,
              .ReadOnly = true,
              .CalculateString = u"[4]*[5]"_s,
              .FieldName = u"AMT"_s,
              .DataType = dttNumeric,
              .MaskDefsPicture = u"#,##0"_s});
    cols.add({.Title = u"입고일"_s,
              .Width = 80,
              .InputType = itPopup,
              .PopupType = ptCalendar,
              .FieldName = u"GIPDAT"_s,
              .DataType = dttDate,
              .Length = 10});
    cols.add({.Title = u"택배사"_s,
              .Width = 50,
              .InputType = itPopup,
              .PopupType = ptDefault,
              .FieldName = u"TAKCDE"_s,
              .FieldType = ftForeignKey,
              .Length = 4,
              .Query = u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-025' "_s,
              .JoinTable = u"J104"_s,
              .JoinField = u"JOBCDE"_s,
              .JoinCritiriaValue = u"C-025"_s});
    // Filled from J104 and never stored with the line, hence ttNone.
    cols.add({.Title = u"택배사명"_s,
              .Width = 110,
              .ReadOnly = true,
              .InputType = itNone,
              .FieldName = u"TAKNME"_s,
              .TransactionType = ttNone,
              .FieldType = ftForeignKeyName});
    cols.add({.Title = u"사용"_s, .Width = 40, .FieldName = u"USEYN"_s, .DataType = dttBool});
    grd->init({.ParentArea = DG, .GridType = gtEntry, .EntryType = etInARec}, cols);
    // Two cases are turned away: a master still being inserted, and no master code at all. Setting
    // Cancel keeps the cursor on the line, so what was typed is not lost while the master is saved
    // first.
    grd->OnEndRowEdit = [this](QObject *, int DataRow, bool &Cancel) {
        // A line needs its master on file.
        if (MR->GetCurStateMode() == smInsert || MSTCDE_MR->text().trimmed().isEmpty()) {
            ShowMessageDlg(u"입고번호를 먼저 저장하십시오."_s, dkWarning, {dlgOK}, this, windowTitle());
            Cancel = true;
            return;
        }
        grd->saveEditedRow(DataRow, Cancel);
    };
    pager = new framework::grid::GridPager(grd);

    body()->addWidget(SA);
    body()->addWidget(MR);
    body()->addWidget(DG, 1);
}

void TfTS9021::wf_InitForm()
{
    MR->clearData();
    CA->SetCurAreaMode(amSA);
    CA->SetCurStateMode(smBrowse);
}

// The code is read from the master area, not from the search field, so the master edit must be
// filled before this is called. A master without lines gives a count of 0, which is no error; only
// a negative result brings up the message.
void TfTS9021::loadLines()
{
    if (pager->open(u"SELECT 0 AS COLCNT, A.MSTCDE, A.DTLSEQ, A.ITMNME, A.QTY, A.PRICE, A.AMT, A.GIPDAT, "
                    u"A.TAKCDE, B.CDENME AS TAKNME, A.USEYN FROM TS_GDTL A "
                    u"LEFT OUTER JOIN J104 B ON (B.JOBCDE = 'C-025' AND B.CDEKEY = A.TAKCDE) "
                    u"WHERE A.MSTCDE = :MSTCDE ORDER BY A.DTLSEQ"_s,
                    {{u"MSTCDE"_s, MSTCDE_MR->text().trimmed()}}) < 0)
        ShowMessageDlg(pager->lastError(), dkError, {dlgOK}, this, windowTitle());
}

void TfTS9021::wf_Find_CA()
{
    // The master asked for, by the area's own select, and its lines; none: a new master with that code.
    MR->clearData();
    // Filled before the select, which gets an empty string and so depends on the area's own key
    // edit.
    MSTCDE_MR->setText(MSTCDE_SA->text().trimmed());
    // Only 0, meaning no such master, starts a new record. The code is then set a second time,
    // after NewRecord, so that the new master carries it whatever NewRecord did to the edit.
    if (MR->SelectFromDB(QString()) == 0) {
        MR->NewRecord();
        MSTCDE_MR->setText(MSTCDE_SA->text().trimmed());
    }
    // Runs for a new master too: its select finds no lines, and the grid does not go on showing
    // those of the master before.
    loadLines();
}

void TfTS9021::wf_New_CA()
{
    // With the grid as current area, New adds a line to the master on screen; elsewhere it starts
    // a new master.
    if (CA->GetCurAreaMode() == amDG) {
        grd->NewRecord();
        return;
    }
    MR->NewRecord();
    // The lines in the grid belong to the previous master and must not stand under the new one.
    grd->ClearAll();
    // Raised before setFocus, so it is already set while the focus change is handled.
    gSkipKeyMove = true;
    MSTCDE_MR->setFocus();
}

void TfTS9021::wf_Save_CA()
{
    if (CA->GetCurAreaMode() == amDG) {
        bool cancel = false;
        // As no cursor move is waiting on the answer, cancel is only there to satisfy the
        // reference parameter.
        grd->saveEditedRow(grd->CurrentDataRow(), cancel);
        return;
    }
    if (MR->SaveRecord() == framework::areas::DataArea::SaveResult::Failed)
        ShowMessageDlg(kFailed, dkError, {dlgOK}, this, windowTitle());
}

void TfTS9021::wf_Cancel_CA()
{
    if (CA->GetCurAreaMode() == amDG)
        grd->CancelRecord();
    else
        MR->CancelRecord();
}

void TfTS9021::wf_Delete_CA()
{
    if (ShowMessageDlg(u"자료를 삭제 하시겠습니까..?"_s, dkConfirmation, {dlgYes, dlgNo}, this, u"삭제"_s) !=
        mrYes)
        return;
    // The last line takes the master with it, in one transaction.
    const bool lines = CA->GetCurAreaMode() == amDG;
    // The area is read once, before the delete, so the steps after it follow the same choice even
    // if the current area changes meanwhile.
    if (!(lines ? grd->DeleteRecord() : MR->DeleteRecord())) {
        ShowMessageDlg(kFailed, dkError, {dlgOK}, this, windowTitle());
        return;
    }
    // Deleting the master empties its area at once. Deleting lines does so only when none is left:
    // with two lines, the first delete leaves a count of 1 and the master stays, the second leaves
    // 0 and the master area is cleared.
    if (!lines || grd->RecordCount() == 0)
        MR->clearData();
}
