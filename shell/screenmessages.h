#pragma once

#include <QString>

class QWidget;
class TkcNavigator;
class TktGrid;

// The messages the administration screens give alike.
namespace shell {

// An information message with OK, titled with the screen's caption.
void showInfo(QWidget *screen, const QString &text);
// A statement that did not go through (logged where it failed): the standard
// "not completed" message shown, what it was for in the debug log.
void showSaveFailed(QWidget *screen, const char *what, const QString &reason);

// A row the grid did not write: "데이타가 저장이 안되었습니다", the cursor back
// on the row's field and the row kept open (Cancel).
void refuseUnwrittenRow(QWidget *screen, TktGrid *grid, const QString &field, int DataRow, bool &Cancel);
// The end of a row's edit in an entry grid that writes its own rows: the
// row's checks, then its write; a row not written is refused on field.
void writeCheckedRow(QWidget *screen, TktGrid *grid, const QString &field, int DataRow, bool &Cancel);

// The delete question of a screen with a record form: asked only while the
// bar's area is the form ("MR") or the grid; true on Yes.
bool recordDeleteConfirmed(TkcNavigator *navigator, QWidget *screen);

} // namespace shell
