/*
 * Asks rowSaveApplies first, so the row's checks and their messages run only for a save that
 * applies.
 */
#include "rowtowrite.h"

#include "gridcommands.h"
#include "tktgrid.h"

namespace framework::grid {

bool rowToWrite(TktGrid *grid, int DataRow, bool &Cancel)
{
    if (!rowSaveApplies(grid))
        return false;
    if (!grid->chkTransValidation(DataRow)) {
        Cancel = true;
        return false;
    }
    return true;
}

} // namespace framework::grid
