#pragma once

#include <QObject>
#include <QPoint>

#include <initializer_list>

class QWidget;

namespace shell {

// Lets the mouse move a window without title bar by dragging one of the
// handles, as if it dragged the caption. Owned by the window.
class CaptionDrag : public QObject
{
public:
    CaptionDrag(QWidget *window, std::initializer_list<QWidget *> handles);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    bool m_dragging = false;
    QPoint m_offset;
};

} // namespace shell
