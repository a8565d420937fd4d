/*
 * Places popup windows next to their owner and lets a handle widget drag a window. placePopup()
 * asks popupPosition() for a point and has placeWindow() fit the window to the screen there;
 * without a point it centres the window. WindowDrag is independent of this and works as an event
 * filter.
 */
#include "windowdrag.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTableView>
#include <QWidget>

namespace framework::popups {

void placeWindow(QWidget *window, const QPoint &topLeft)
{
    // A point off every screen falls back to the window's own screen.
    QScreen *screen = QGuiApplication::screenAt(topLeft);
    if (!screen)
        screen = window->screen();
    QPoint at = topLeft;
    if (screen) {
        const QRect area = screen->availableGeometry();
        const QSize size = window->frameGeometry().size();
        // QRect::right() is left + width - 1, hence the + 1. On an area from 0 to 1919, a window
        // 252 wide at x = 1700 moves to 1920 - 252 = 1668.
        if (at.x() + size.width() > area.right() + 1)
            at.setX(area.right() + 1 - size.width());
        if (at.y() + size.height() > area.bottom() + 1)
            at.setY(area.bottom() + 1 - size.height());
        // Comes last, so a window larger than the area keeps its top-left corner visible.
        at.setX(qMax(at.x(), area.left()));
        at.setY(qMax(at.y(), area.top()));
    }
    window->move(at);
}

std::optional<QPoint> popupPosition(const QWidget *owner, bool calendar)
{
    if (!owner)
        return std::nullopt;
    if (const auto *grid = qobject_cast<const QTableView *>(owner)) {
        const QModelIndex current = grid->currentIndex();
        // Without a current cell this is a null rectangle, and the calendar opens at the
        // viewport's top-left corner.
        const QRect cell = grid->visualRect(current);
        if (calendar)
            return grid->viewport()->mapToGlobal(QPoint(cell.left(), cell.bottom() + 1));
        int x = 0;
        const QHeaderView *columns = grid->horizontalHeader();
        // Starts with the column at the viewport's left edge, so scrolled-out columns do not
        // count, and goes in visual order. Widths 40, 100 and 80 up to the current column give 36
        // + 96 + 76 = 208.
        for (int v = columns->visualIndexAt(0); v >= 0 && v < columns->count(); ++v) {
            const int col = columns->logicalIndex(v);
            if (!grid->isColumnHidden(col))
                x += grid->columnWidth(col) - 4;
            if (col == current.column())
                break;
        }
        return grid->viewport()->mapToGlobal(QPoint(x, cell.bottom() + 1 + 10));
    }
    if (qobject_cast<const QLineEdit *>(owner))
        return owner->mapToGlobal(QPoint(-2, owner->height() - 2));
    return std::nullopt;
}

void placePopup(QWidget *window, const QWidget *owner, bool calendar)
{
    if (const auto at = popupPosition(owner, calendar)) {
        placeWindow(window, *at);
        return;
    }
    if (const QScreen *screen = window->screen()) {
        const QRect area = screen->availableGeometry();
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
}

WindowDrag::WindowDrag(QWidget *handle, QWidget *window) : QObject(handle), m_window(window)
{
    handle->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject *watched, QEvent *event)
{
    // The QPointer becomes null when the window is destroyed before the handle.
    if (!m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() != Qt::LeftButton)
            break;
        m_dragging = true;
        // Keeps the grabbed spot under the cursor: a press at (500, 300) on a window at (450, 280)
        // stores (50, 20), and moving to (510, 305) puts the window at (460, 285).
        m_grab = e->globalPosition().toPoint() - m_window->pos();
        return true;
    }
    case QEvent::MouseMove:
        if (m_dragging) {
            m_window->move(static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - m_grab);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_dragging) {
            m_dragging = false;
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace framework::popups
