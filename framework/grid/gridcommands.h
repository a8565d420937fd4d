#pragma once

// The row commands of entry screens whose grid writes its own rows, as the
// screens give them: the end-of-row save, the save command and the cancel
// command.

#include <functional>

class QWidget;
class TkcNavigator;
class TktGrid;

namespace framework::grid {

// Whether the grid's end-of-row save has a row to write: an editing grid
// (not etOutBatch or etOutARec), without a linked work area, out of browse state.
bool rowSaveApplies(TktGrid *grid);

// The save command: save runs for the current data row with a fresh cancel
// flag; a row it did not refuse is left for the next data row, or the
// previous one on the last, in the 0-based column col. A refused row keeps
// the cursor on the cell its message names.
void saveCurrentRow(TktGrid *grid, int col, const std::function<void(int DataRow, bool &Cancel)> &save);

// The cancel command: an inserted or edited row is put back, and the bar
// returns to browse state in any case.
void cancelRow(TktGrid *grid);

// The new command: a grid without rows is searched first (search) and keeps
// the focus when it stays empty; then the entry row, in insert state.
void newRow(TktGrid *grid, const std::function<void()> &search);

// The delete command: nothing for an empty grid or a row not written yet;
// else "자료를 삭제 하시겠습니까..?" (titled "삭제") over screen, and on Yes the
// current row deleted from its table and the grid. A refused delete shows the
// "not completed" message (the grid logs why).
enum class DeleteResult { NothingToDelete, Kept, Deleted, Failed };
DeleteResult deleteCurrentRow(TktGrid *grid, QWidget *screen);

// The question of a delete command that deletes from the grid area only:
// "자료를 삭제 하시겠습니까..?" (titled "삭제") over screen; true on Yes while
// the bar's current area is the grid's.
bool deleteConfirmedInGrid(TkcNavigator *navigator, QWidget *screen);

} // namespace framework::grid
