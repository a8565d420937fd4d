#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <optional>

class QWidget;

namespace framework::popups {

// Moves a window where its top-left corner should be, on the screen under
// that point, and back inside that screen when it would cross its right or
// bottom edge.
void placeWindow(QWidget *window, const QPoint &topLeft);

// Where a popup opens for its owner, in screen coordinates: for a grid, under
// its current cell (a code search 10 pixels lower and, at the right, as far
// as the columns up to the current one reach less 4 pixels each; the calendar
// at the cell's left edge); for an edit, under it, 2 pixels left and up. None
// for other owners.
std::optional<QPoint> popupPosition(const QWidget *owner, bool calendar);
// Places a popup window there, or in the middle of the screen without a place.
void placePopup(QWidget *window, const QWidget *owner, bool calendar);

// Lets the user move a borderless window by dragging a part of it (its title).
class WindowDrag : public QObject
{
public:
    WindowDrag(QWidget *handle, QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    QPoint m_grab; // where the press was, relative to the window's corner
    bool m_dragging = false;
};

} // namespace framework::popups
