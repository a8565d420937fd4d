/*
 * Carries out the row commands of an entry screen, deciding by the grid's state mode and record
 * count what applies. The functions keep no state of their own and work on the grid or navigator
 * passed in. The delete functions ask the user first and go on only after a Yes.
 */
#include "gridcommands.h"

#include "framework/libmessage.h"
#include "framework/tkcnavigator.h"
#include "tktgrid.h"

using namespace Qt::StringLiterals;

namespace framework::grid {

bool rowSaveApplies(TktGrid *grid)
{
    const TkcGridAttr &attr = grid->getGridAttr();
    return attr.EntryType != etOutBatch && attr.EntryType != etOutARec && !attr.LinkWorkR &&
           grid->GetCurStateMode() != smBrowse;
}

void saveCurrentRow(TktGrid *grid, int col, const std::function<void(int DataRow, bool &Cancel)> &save)
{
    const TStateMode state = grid->GetCurStateMode();
    if (state != smEdit && state != smInsert)
        return;
    const int row = grid->CurrentDataRow();
    bool cancel = false;
    save(row, cancel);
    // With 10 rows, saving row 4 moves to row 5 and saving row 10 moves back to row 9. The row
    // number was read before save ran, so the move starts from the saved row.
    if (!cancel)
        grid->goCell(col, row < grid->Rows() ? row + 1 : row - 1);
}

void cancelRow(TktGrid *grid)
{
    const TStateMode state = grid->GetCurStateMode();
    if (state == smInsert || state == smEdit)
        grid->CancelRecord();
    grid->SetCurStateMode(smBrowse);
}

void newRow(TktGrid *grid, const std::function<void()> &search)
{
    if (grid->RecordCount() == 0) {
        search();
        // Counted again because the search may have brought rows; the insert below follows in
        // either case.
        if (grid->RecordCount() == 0)
            grid->setFocus(Qt::OtherFocusReason);
    }
    // The state is set first, so NewRecord already runs in insert state.
    grid->SetCurStateMode(smInsert);
    grid->NewRecord();
}

DeleteResult deleteCurrentRow(TktGrid *grid, QWidget *screen)
{
    if (grid->RecordCount() == 0 || grid->GetCurStateMode() == smInsert)
        return DeleteResult::NothingToDelete;
    if (ShowMessageDlg(u"자료를 삭제 하시겠습니까..?"_s, dkConfirmation, {dlgYes, dlgNo}, screen,
                       u"삭제"_s) != mrYes)
        return DeleteResult::Kept;
    if (grid->DeleteRecord())
        return DeleteResult::Deleted;
    ShowMessageDlg(u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s, dkError, {dlgOK},
                   screen, screen->windowTitle());
    return DeleteResult::Failed;
}

bool deleteConfirmedInGrid(TkcNavigator *navigator, QWidget *screen)
{
    if (ShowMessageDlg(u"자료를 삭제 하시겠습니까..?"_s, dkConfirmation, {dlgYes, dlgNo}, screen,
                       u"삭제"_s) != mrYes)
        return false;
    // The area is checked after the question, so a Yes given while another area is current still
    // returns false.
    return navigator->GetCurAreaMode() == amDG;
}

} // namespace framework::grid
