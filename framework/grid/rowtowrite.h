#pragma once

class TktGrid;

namespace framework::grid {

// The start of an entry grid's own end-of-row save: true when the row is to be
// written, the save applying (rowSaveApplies) and the row passing its checks;
// a row its checks refuse sets Cancel.
bool rowToWrite(TktGrid *grid, int DataRow, bool &Cancel);

} // namespace framework::grid
