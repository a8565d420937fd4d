/*
 * Edits the amounts of one customer's box types in a grid that writes row by row. The opener sets
 * gCUSCDE before the rows are loaded, since it selects them in wf_Display and is stamped into each
 * row that is saved. Leaving a row and pressing save both end in grdEndRowEdit, which completes
 * the key and has the row checked and written.
 */
#include "tfue4010w.h"

#include "framework/areas/tkcpanel.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/gridcommands.h"
#include "framework/grid/tktgrid.h"
#include "framework/libmessage.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/screenmessages.h"
#include "shell/tfkdm.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfUE4010W>(u"TfUE4010W"_s);

namespace {

// An editable, right-aligned amount; the picture shows 1234567 as 1,234,567 and zero as 0.
TkcGridColAttr amount(const QString &field, const QString &title)
{
    return {.Title = title,
            .Width = 90,
            .Align = alRight,
            .InputType = itNone,
            .FieldName = field,
            .DataType = dttNumeric,
            .Length = 20,
            .MaskDefsPicture = u"#,##0"_s};
}

} // namespace

TfUE4010W::TfUE4010W(QWidget *parent) : TSuperForm(u"UE4010W"_s, u"박스타입금액 등록"_s, parent)
{
    CA = addNavigator({FindB, NewB, SaveB, CancelB, DeleteB});
    CA->setDataSource(fKDM->db);

    SA = new TkcPanel(this);
    SA->setObjectName(u"SA"_s);
    SA->init({.AreaMode = amSA, .AreaType = atWorkROnly, .Navigator = CA, .TableName = u"HJCHKAMT"_s});
    SA->hide();

    TkcGridColAttrs cols;
    // Part of the row's key but not visible, so the user cannot fill it: grdColChanged and
    // grdEndRowEdit do.
    cols.add(shell::hiddenKeyColumn(u"CUSCDE"_s, u"업체코드"_s, 80, 20));
    // The popup's query, the join criterion and the join in wf_Display all name the code group
    // W-006 and have to stay the same, or a code could be chosen whose name is not found later.
    cols.add({.Title = u"박스타입"_s,
              .Width = 40,
              .InputType = itPopup,
              .PopupType = ptDefault,
              .FieldName = u"HJBOXT"_s,
              .FieldType = ftPrimaryKey,
              .Length = 20,
              .Query = u" select CDEKEY[코드], CDENME [코드명] from J104 WHERE JOBCDE ='W-006'  "_s,
              .JoinTable = u"J104"_s,
              .JoinField = u"JOBCDE"_s,
              .JoinCritiriaValue = u"W-006"_s,
              .IsChkPilsoo = true,
              .IsChkValidation = true});
    // The name comes from the J104 join under the alias BOXNME and is no amount of this table,
    // hence read-only and without a transaction type.
    cols.add({.Title = u"타입명"_s,
              .Width = 60,
              .ReadOnly = true,
              .BackColor = 0xF0FBFF,
              .InputType = itNone,
              .FieldName = u"BOXNME"_s,
              .TransactionType = ttNone,
              .FieldType = ftForeignKeyName,
              .Length = 20});
    cols.add(amount(u"SINDAN"_s, u"신용단가"_s));
    cols.add(amount(u"CHKAMT"_s, u"착불금액"_s));
    cols.add(amount(u"BANDAN"_s, u"반품단가"_s));
    framework::grid::addGridArea(
        DG, grd, this,
        {.navigator = CA,
         .table = u"HJCHKAMT"_s,
         .grid = {.GridType = gtEntry, .EntryType = etInARec},
         .followsEnter = true,
         .endRowEdit = [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); }},
        cols);
    connect(grd, &TktGrid::OnColChanged, this, [this](QObject *, int OldCol, int) { grdColChanged(OldCol); });
    body()->addWidget(DG, 1);

    resize(480, 360);
}

void TfUE4010W::wf_Display()
{
    TXDataset q(fKDM->db);
    // The code group is tested in the ON clause, not in WHERE, so a row whose box type has no J104
    // entry is still listed, with an empty name.
    q.setSQL(u" SELECT A.*, B.CDENME AS BOXNME FROM HJCHKAMT A LEFT OUTER JOIN J104 B ON (B.JOBCDE = 'W-006' "
             u"AND A.HJBOXT = B.CDEKEY) WHERE A.CUSCDE = :CUSCDE ORDER BY A.HJBOXT "_s);
    q.setParam(u"CUSCDE"_s, gCUSCDE);
    if (!q.Open()) {
        ShowMessageDlg(u"데이타 저장중 에러 발생."_s, dkError, {dlgOK}, this, windowTitle());
        return;
    }
    grd->SelectFromDB2(&q);
}

void TfUE4010W::wf_Find_CA()
{
    wf_Display();
}

// An empty grid is loaded first, so the new row joins the customer's existing ones instead of
// standing alone.
void TfUE4010W::wf_New_CA()
{
    if (grd->RecordCount() == 0)
        wf_Display();
    grd->setFocus(Qt::OtherFocusReason);
    grd->NewRecord();
}

void TfUE4010W::grdColChanged(int OldCol)
{
    // The code column is hidden: a row gets its customer when its box type is left.
    const TStateMode state = CA->GetCurStateMode();
    // Moving through rows that are merely shown must not change them, so only edit and insert mode
    // go on, and only when the box type is the column just left.
    if ((state != smEdit && state != smInsert) || OldCol != grd->FindCi(u"HJBOXT"_s))
        return;
    // CurrentDataRow counts from 1 and the text array from 0: data row 3 is array row 2. Without a
    // current row the result can be -1, which the range test stops.
    const int row = grd->CurrentDataRow() - 1;
    if (row >= 0 && row < grd->TextArrayRows())
        grd->SetCellOfTextArray(gCUSCDE, grd->FindCi(u"CUSCDE"_s), row);
}

void TfUE4010W::grdEndRowEdit(int DataRow, bool &Cancel)
{
    if (!framework::grid::rowSaveApplies(grd))
        return;
    // A row typed without leaving its box type still belongs to the customer.
    grd->SetCellOfTextArray(gCUSCDE, grd->FindCi(u"CUSCDE"_s), DataRow - 1);
    // Needs the customer code set above, because the row is checked and written with the key it
    // holds now. Cancel carries a refusal back to the grid.
    shell::writeCheckedRow(this, grd, u"HJBOXT"_s, DataRow, Cancel);
}

// Passes the same handler the grid calls when a row is left, so the button cannot skip the
// customer code or the check.
void TfUE4010W::wf_Save_CA()
{
    framework::grid::saveCurrentRow(grd, grd->FindCi(u"HJBOXT"_s),
                                    [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); });
}

void TfUE4010W::wf_Cancel_CA()
{
    framework::grid::cancelRow(grd);
}

void TfUE4010W::wf_Delete_CA()
{
    if (grd->RecordCount() > 0 && !grd->DeleteRecord())
        ShowMessageDlg(u"데이타 저장중 에러 발생."_s, dkError, {dlgOK}, this, windowTitle());
}
