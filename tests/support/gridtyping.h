#pragma once

#include <Qt>

class QString;
class TktGrid;

// Typing into a grid as a user does.

// Types into the grid's current cell: the first key opens the cell editor,
// which takes the rest (the cell's text is replaced).
void typeIntoCell(TktGrid *grid, const QString &text);

// A key as the user presses it: into the cell editor when one is open, else
// into the widget that has the focus.
void pressKey(Qt::Key key);
