#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Stands in for the user of a modal form (a TSuperForm dialog in its
// ShowModal, a zip-code search from a screen): once a visible window of class
// T shows, the action runs on it inside its modal run; a window the action
// left open is closed then, so no test waits for a user. Call it just before
// the code that opens the dialog:
//
//   bool ran = false;
//   whenShown<TfAS1000X>([&](TfAS1000X *d) { ...; ran = true; });
//   QTest::keyClick(screen->grd, Qt::Key_F1);
//   QVERIFY(ran);
template <class T> void whenShown(std::function<void(T *)> action, int timeoutMs = 5000)
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [action, clock, poll, timeoutMs] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *form = qobject_cast<T *>(w);
            if (form && form->isVisible()) {
                QPointer<T> guard(form);
                action(form);
                if (guard && guard->isVisible())
                    guard->close();
                *poll = nullptr; // ends the cycle of the shared function
                return;
            }
        }
        if (clock->elapsed() < timeoutMs)
            QTimer::singleShot(10, *poll);
        else
            *poll = nullptr;
    };
    QTimer::singleShot(0, *poll);
}
