#pragma once

#include "framework/areas/tkcgridcolattr.h"

// Columns the grids of the terminal inquiries share.
namespace waybills::terminal {

// "행번" of a grid the screen fills: it writes the numbers, so a total row's 0
// shows as written.
TkcGridColAttr writtenRowNumberColumn();
// A count: right-aligned "#,##0" on the light colour.
TkcGridColAttr countColumn(const QString &field, const QString &title, int width);

} // namespace waybills::terminal
