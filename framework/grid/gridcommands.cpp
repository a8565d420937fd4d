#include "gridcommands.h"

#include "tktgrid.h"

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

} // namespace framework::grid
