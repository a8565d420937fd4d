#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QEventLoop;

namespace framework::popups {

// Takes the place of the user while a popup is open: it gets the shown window
// inside the popup's modal run and may drive it (QTest key clicks, mouse
// clicks). A popup still open when it returns is cancelled, so nothing waits
// for a user. An empty driver lets real users answer again.
using PopupDriver = std::function<void(QWidget *window)>;
// Installs the driver for the whole process; returns the one it replaces.
PopupDriver setPopupDriver(PopupDriver driver);

// The modal run of a popup window (the code searches and the calendar): the
// window is shown over the whole program, the call returns when the window
// ends with done(), and the focus goes back to the control that had it, in
// the window that was active, before the caller reads the choice.
class ModalLoop
{
public:
    ModalLoop() = default;
    ModalLoop(const ModalLoop &) = delete;
    ModalLoop &operator=(const ModalLoop &) = delete;

    // Shows window and returns the result given to done().
    int exec(QWidget *window);
    // Ends the run with this result (mrOk, mrCancel) and hides the window.
    void done(int result);
    bool running() const { return m_running; }
    int result() const { return m_result; }

private:
    QPointer<QWidget> m_window;
    QEventLoop *m_loop = nullptr;
    bool m_running = false;
    int m_result = 0;
};

} // namespace framework::popups
