#pragma once

#include "framework/areas/tkcgridcolattr.h"

class QWidget;
class TXDataset;

// Columns and steps the terminal inquiries share.
namespace waybills::terminal {

// "행번" of a grid the screen fills: it writes the numbers, so a total row's 0
// shows as written.
TkcGridColAttr writtenRowNumberColumn();
// A count: right-aligned "#,##0" on the light colour.
TkcGridColAttr countColumn(const QString &field, const QString &title, int width);
// Opens a summary's query; an error, or "조회된 결과가 없습니다..." with the
// focus on focusOnEmpty, is told on screen and gives false.
bool openSummary(TXDataset &q, QWidget *screen, QWidget *focusOnEmpty);

} // namespace waybills::terminal
