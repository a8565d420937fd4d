/*
 * Runs a popup window as a blocking call: exec() shows it and spins a nested event loop until
 * done() stores the result, then restores activation and focus.
 */
#include "modalloop.h"

#include "framework/libmessage.h"
#include "platform/check.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

namespace framework::popups {

namespace {

PopupDriver &driver()
{
    static PopupDriver d;
    return d;
}

} // namespace

PopupDriver setPopupDriver(PopupDriver d)
{
    return std::exchange(driver(), std::move(d));
}

int ModalLoop::exec(QWidget *window)
{
    PARVEX_CHECK(window && !m_running, return mrCancel);
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const QPointer<QWidget> active = QApplication::activeWindow();
    m_window = window;
    m_running = true;
    m_result = mrNone;
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->activateWindow();
    if (driver()) {
        // A zero timer lets the driver start inside the loop below; with the window as context it
        // lapses if the window is destroyed first.
        QTimer::singleShot(0, window, [this, window] {
            if (!m_running || !driver())
                return;
            driver()(window);
            if (m_running)
                done(mrCancel);
        });
    }
    // A done() during show() has no loop to quit yet, so the loop must not start then.
    if (m_running) {
        QEventLoop loop;
        m_loop = &loop;
        loop.exec(QEventLoop::DialogExec);
        m_loop = nullptr;
    }
    // The choice is written into a control that has the focus again, as typed.
    if (active && active->isVisible())
        QApplication::setActiveWindow(active);
    if (focus && focus->isVisible())
        focus->setFocus(Qt::ActiveWindowFocusReason);
    return m_result;
}

void ModalLoop::done(int result)
{
    if (!m_running)
        return;
    // Cleared before hide(), whose deactivation can call done() again; the first result stands.
    m_running = false;
    m_result = result;
    if (m_window)
        m_window->hide();
    if (m_loop)
        m_loop->quit();
}

} // namespace framework::popups
