/*
 * Lists departments in a grid and edits them in place. Find hands a select to the pager, which
 * fills the grid and returns the total count. Rows are written by saveEditedRow, reached when the
 * cursor leaves a row or from Save. The select returns one field for each grid column under the
 * same FieldName, so a column added in the constructor also needs its field in wf_Find_CA.
 */
#include "tfts9020.h"

#include "framework/libmessage.h"
#include "shell/tfkdm.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kFailed = u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s;

} // namespace

TfTS9020::TfTS9020() : TSuperForm(u"TS9020"_s, u"부서 일괄 등록"_s)
{
    CA = addNavigator(framework::EntryButtons);
    CA->setDataSource(fKDM->db);

    SA = new TkcPanel(this);
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA, .AreaType = atSearch, .Navigator = CA});
    SA->setFieldColumns(2);
    DPTCDE_SA = SA->addEdit(
        {.FieldName = u"DPTCDE"_s, .Title = u"부서코드"_s, .TransactionType = ttNone, .IsModeChange = false},
        {.maxLength = 10});
    TOTAL_SA = new QLabel(SA);
    TOTAL_SA->setMinimumWidth(80);
    SA->addWidget(TOTAL_SA, u"조회건수"_s);
    connect(SA, &TkcPanel::OnEnter, this, [this] { CA->SetCurAreaMode(amSA); });

    DG = new TkcPanel(this);
    DG->setObjectName(u"DG"_s);
    DG->init({.AreaMode = amDG,
              .AreaType = atGridOnly,
              .AreaModeIndex = 3,
              .Navigator = CA,
              .TableName = u"I102"_s});
    grd = new TktGrid(DG);
    TkcGridColAttrs cols;
    // The row number is not a column of I102: ttNone marks it as not stored, and the select
    // supplies a plain 0 to fill the field.
    cols.add({.Title = u"행번"_s,
              .Width = 40,
              .Align = alCenter,
              .ReadOnly = true,
              .BackColor = 0xFFF4F0,
              .InputType = itAutoRowCount,
              .FieldName = u"COLCNT"_s,
              .TransactionType = ttNone,
              .IsPrimarySort = true,
              .DataType = dttNumeric,
              .Length = 3});
    cols.add({.Title = u"부서코드"_s,
              .Width = 80,
              .FieldName = u"DPTCDE"_s,
              .FieldType = ftPrimaryKey,
              .Length = 10,
              .IsChkPilsoo = true});
    cols.add(
        {.Title = u"부서명"_s, .Width = 160, .FieldName = u"DPTNME"_s, .Length = 25, .IsChkPilsoo = true});
    cols.add({.Title = u"택배사"_s,
              .Width = 60,
              .InputType = itPopup,
              .PopupType = ptDefault,
              .FieldName = u"TAKCDE"_s,
              .FieldType = ftForeignKey,
              .Length = 4,
              .Query = u"select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-025' "_s,
              .JoinTable = u"J104"_s,
              .JoinField = u"JOBCDE"_s,
              .JoinCritiriaValue = u"C-025"_s});
    // The name belongs to J104 and arrives through the join in wf_Find_CA, hence read-only and
    // ttNone; only the code is kept in I102.
    cols.add({.Title = u"택배사명"_s,
              .Width = 130,
              .ReadOnly = true,
              .InputType = itNone,
              .FieldName = u"TAKNME"_s,
              .TransactionType = ttNone,
              .FieldType = ftForeignKeyName});
    cols.add({.Title = u"비고"_s, .Width = 220, .FieldName = u"REMARK"_s, .Length = 200});
    grd->init({.ParentArea = DG, .GridType = gtEntry, .EntryType = etInARec}, cols);
    // The row the cursor leaves is checked and written; a row that fails keeps the cursor.
    grd->OnEndRowEdit = [this](QObject *, int DataRow, bool &Cancel) { grd->saveEditedRow(DataRow, Cancel); };
    pager = new framework::grid::GridPager(grd);
    // Pages are loaded after open() has returned, when no caller is left to take an error, so
    // those failures come by signal. A failure of open() itself is reported in wf_Find_CA.
    connect(pager, &framework::grid::GridPager::pageFailed, this,
            [this](const QString &error) { ShowMessageDlg(error, dkError, {dlgOK}, this, windowTitle()); });

    body()->addWidget(SA);
    body()->addWidget(DG, 1);
}

void TfTS9020::wf_InitForm()
{
    CA->SetCurAreaMode(amSA);
    CA->SetCurStateMode(smBrowse);
}

void TfTS9020::wf_Find_CA()
{
    // The trimmed text plus "%" matches the start of the code: "A1" finds A1 and A10, and an empty
    // field gives "%", which lists all codes. The outer join keeps departments whose courier is
    // blank or unknown. Ordering by the key gives the pages a steady sequence.
    const int total = pager->open(
        u"SELECT 0 AS COLCNT, A.DPTCDE, A.DPTNME, A.TAKCDE, B.CDENME AS TAKNME, A.REMARK FROM I102 A "
        u"LEFT OUTER JOIN J104 B ON (B.JOBCDE = 'C-025' AND B.CDEKEY = A.TAKCDE) "
        u"WHERE A.DPTCDE LIKE :DPTCDE ORDER BY A.DPTCDE"_s,
        {{u"DPTCDE"_s, QString(DPTCDE_SA->text().trimmed() + u'%')}});
    // A negative total means the query failed. Zero is a valid answer and is shown as a count.
    if (total < 0) {
        ShowMessageDlg(pager->lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    TOTAL_SA->setText(QString::number(total));
}

void TfTS9020::wf_New_CA()
{
    grd->NewRecord();
}

void TfTS9020::wf_Save_CA()
{
    // saveEditedRow needs a variable for its cancel answer. Here the cursor is not leaving the
    // row, so there is no move to hold back and the value is not read.
    bool cancel = false;
    grd->saveEditedRow(grd->CurrentDataRow(), cancel);
}

void TfTS9020::wf_Cancel_CA()
{
    grd->CancelRecord();
}

void TfTS9020::wf_Delete_CA()
{
    // An answer other than Yes leaves the row alone.
    if (ShowMessageDlg(u"자료를 삭제 하시겠습니까..?"_s, dkConfirmation, {dlgYes, dlgNo}, this, u"삭제"_s) !=
        mrYes)
        return;
    if (!grd->DeleteRecord())
        ShowMessageDlg(kFailed, dkError, {dlgOK}, this, windowTitle());
}
