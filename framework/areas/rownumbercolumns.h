#pragma once

#include "tkcgridcolattr.h"

// The plain "행번" columns (COLCNT) of the entry and scan screens' grids.
namespace framework::areas {

// Numbered by the grid itself: read-only, never written.
TkcGridColAttr autoRowNumberColumn(int width = 40);
// Numbered by the screen: centred, 40 wide, never written.
TkcGridColAttr filledRowNumberColumn();

} // namespace framework::areas
