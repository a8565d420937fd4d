/*
 * Lists the layout types that table J117 holds for one customer in a single entry grid, where
 * names and remarks are added, changed and deleted. The customer code in the search area drives
 * everything: find and new refuse to run while it is empty, and find fills the grid with its rows.
 * A changed row is written through grdEndRowEdit, whether the grid ends the edit itself or the
 * save command does. A new row gets its customer and number there, just before it is written. A
 * customer user never sees the search area, as its own code is filled in and the list loads at
 * once.
 */
#include "tfle1117.h"

#include "customers/customerrows.h"
#include "customers/layoutkind.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/gridarea.h"
#include "framework/grid/gridcommands.h"
#include "framework/grid/tktgrid.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "platform/txdataset.h"
#include "shell/listcolumns.h"
#include "shell/screenmessages.h"
#include "shell/tfkdm.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLE1117>(u"TfLE1117"_s);

TfLE1117::TfLE1117() : TSuperForm(u"LE1117"_s, u"엑셀레이아웃타입등록"_s)
{
    CA = addNavigator({FindB, NewB, SaveB, CancelB, DeleteB, CloseB});
    CA->setDataSource(fKDM->db);

    const auto search = customers::newCustomerSearchArea(this, CA, u"L003"_s);
    SA = search.area;
    CUSCDE_SA = search.customer.code;
    CUSNME_SA = search.customer.name;
    // The customers the user may see, at any level.
    CUSCDE_SA->GetAttribute()->Query = TfKDM::gm_cuscdeauthority_make(QString());

    TkcGridColAttrs cols;
    cols.add(shell::rowNumberColumn());
    cols.add(shell::hiddenKeyColumn(u"CUSCDE"_s, u"거래처"_s, 80, 13));
    cols.add(shell::hiddenKeyColumn(u"CUSSLN"_s, u"일련번호"_s, 60, 4, dttNumeric));
    cols.add(
        {.Title = u"타입명"_s, .Width = 150, .FieldName = u"LAYNME"_s, .Length = 30, .IsChkPilsoo = true});
    cols.add({.Title = u"비고"_s, .Width = 200, .FieldName = u"REMARK"_s, .Length = 50});
    framework::grid::addGridArea(
        DG, grd, this,
        {.navigator = CA,
         .table = u"J117"_s,
         .grid = {.GridType = gtEntry, .EntryType = etInARec},
         .followsEnter = true,
         .endRowEdit = [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); }},
        cols);
    // Leaving the grid goes through the same wf_Save_CA as the save button, so both follow one set
    // of checks.
    customers::saveWhenLeft(grd, CA, [this] { wf_Save_CA(); });

    body()->addWidget(SA);
    body()->addWidget(DG, 1);
    resize(800, 750);
}

void TfLE1117::wf_InitForm()
{
    if (parentWidget())
        parentWidget()->move(0, 0);
    SA->clearData();
    CA->SetCurAreaMode(amSA);
    CA->SetCurStateMode(smBrowse);
    // A customer user works on its own code only. The hidden field must still be filled, because
    // wf_Find_CA and grdEndRowEdit read the customer from it.
    if (gUserClass == u"거래처"_s) {
        CUSCDE_SA->setText(gCUSCDE);
        CUSNME_SA->setText(gCUSNME);
        SA->hide();
        wf_Find_CA();
        return;
    }
    CUSCDE_SA->setFocus();
}

bool TfLE1117::refuseWithoutCustomer()
{
    if (!CUSCDE_SA->text().trimmed().isEmpty())
        return false;
    shell::showInfo(this, u"거래처 코드를 입력하여 주세요."_s);
    CUSCDE_SA->setFocus();
    return true;
}

void TfLE1117::wf_Find_CA()
{
    if (refuseWithoutCustomer())
        return;
    TXDataset q(fKDM->db);
    q.setSQL(u" SELECT 0 as COLCNT,A.* FROM J117 A WHERE A.CUSCDE = :CUSCDE "_s);
    q.setParam(u"CUSCDE"_s, CUSCDE_SA->text().trimmed());
    if (!q.Open()) {
        ShowMessageDlg(q.lastError(), dkError, {dlgOK}, this, windowTitle());
        return;
    }
    grd->SelectFromDB2(&q);
    // With no rows found the focus goes to the empty grid.
    if (grd->RecordCount() == 0)
        grd->setFocus();
}

void TfLE1117::wf_New_CA()
{
    if (refuseWithoutCustomer())
        return;
    if (CA->GetCurAreaMode() != amSA && CA->GetCurAreaMode() != amDG)
        return;
    grd->setFocus();
    grd->NewRecord();
    grd->goCell(grd->FindCi(u"LAYNME"_s), grd->CurrentDataRow());
}

void TfLE1117::wf_Save_CA()
{
    if (CA->GetCurAreaMode() != amDG || !framework::grid::rowSaveApplies(grd))
        return;
    framework::grid::saveCurrentRow(grd, grd->FindCi(u"LAYNME"_s),
                                    [this](int DataRow, bool &Cancel) { grdEndRowEdit(DataRow, Cancel); });
}

void TfLE1117::wf_Cancel_CA()
{
    if (CA->GetCurAreaMode() == amDG)
        grd->CancelRecord();
    CA->SetCurStateMode(smBrowse);
}

void TfLE1117::wf_Delete_CA()
{
    if (!framework::grid::deleteConfirmedInGrid(CA, this))
        return;
    if (!grd->DeleteRecord())
        shell::showSaveFailed(this, "layout type delete", grd->lastError());
}

void TfLE1117::grdEndRowEdit(int DataRow, bool &Cancel)
{
    // No edit is open in browse mode, so there is nothing to write and Cancel stays as the caller
    // set it.
    if (grd->GetCurStateMode() == smBrowse)
        return;
    if (!grd->chkTransValidation(DataRow)) {
        Cancel = true;
        return;
    }
    // DataRow counts from 1 and the text array from 0: data row 3 is array row 2.
    const int row = DataRow - 1;
    // The number is fetched only when the new row is written, so a row cancelled earlier has used
    // none. Both key cells must be filled before TransactionRow, which writes the row from the
    // grid. If no number can be read, the row is refused and nothing is written.
    if (grd->GetCurStateMode() == smInsert) {
        const QString cuscde = CUSCDE_SA->text().trimmed();
        const platform::Result<int> number = customers::nextLayoutNumber(fKDM->db, cuscde);
        if (!number) {
            shell::refuseUnwrittenRow(this, grd, u"LAYNME"_s, DataRow, Cancel);
            return;
        }
        grd->SetCellOfTextArray(cuscde, grd->FindCi(u"CUSCDE"_s), row);
        grd->SetCellOfTextArray(double(*number), grd->FindCi(u"CUSSLN"_s), row);
    }
    if (!grd->TransactionRow(DataRow, Cancel))
        shell::refuseUnwrittenRow(this, grd, u"LAYNME"_s, DataRow, Cancel);
}
