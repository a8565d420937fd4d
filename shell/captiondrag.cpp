/*
 * Moves a window from mouse events on its handle widgets, caught by an event filter. A left press
 * first offers the move to the window system; if that declines, m_dragging and m_offset carry the
 * drag through the following moves until a button is released.
 */
#include "captiondrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace shell {

CaptionDrag::CaptionDrag(QWidget *window, std::initializer_list<QWidget *> handles)
    : QObject(window), m_window(window)
{
    for (QWidget *h : handles)
        h->installEventFilter(this);
}

bool CaptionDrag::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton)
            break;
        // The window system moves it where it can; otherwise follow the mouse.
        if (m_window->windowHandle() && m_window->windowHandle()->startSystemMove())
            return true;
        m_dragging = true;
        // The grip point within the frame: a press at (110, 205) on a frame at (100, 200) gives
        // (10, 5), so a mouse at (150, 300) puts the frame at (140, 295).
        m_offset = me->globalPosition().toPoint() - m_window->frameGeometry().topLeft();
        return true;
    }
    case QEvent::MouseMove:
        if (m_dragging) {
            m_window->move(static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - m_offset);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace shell
