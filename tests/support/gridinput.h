#pragma once

#include <Qt>

class QString;
class TktGrid;

// Driving a grid as the user does: the focus into the grid and the cursor to a
// cell (0-based column, data row), text typed into the cell's editor (opened
// by the first key), keys to whatever has the focus. False when a step did not
// happen (the cursor refused, no editor).
bool focusGridCell(TktGrid *grid, int col, int row);
bool typeIntoCell(TktGrid *grid, const QString &text);
bool pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
