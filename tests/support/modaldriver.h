#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Stands in for the user of a window that runs its own modal loop (a login
// dialog, a TSuperForm dialog in its ShowModal, the zip-code search): runs act
// on the first visible top-level window of class T once it shows and is
// active, inside its modal run. Call it just before the code that opens the window. A window
// that never shows within ten seconds ends the test run instead of hanging
// it; a window act leaves open stays open, so an act that may stop early
// closes it itself (qScopeGuard).
//
//   whenShown<TfAS1000X>([&](TfAS1000X *d) {
//       const auto closing = qScopeGuard([d] { d->close(); });
//       ...
//   });
//   QTest::keyClick(screen->grd, Qt::Key_F1);
template <class T> void whenShown(std::function<void(T *)> act)
{
    auto *timer = new QTimer;
    auto *waited = new int(0);
    timer->setInterval(10);
    auto *activating = new int(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, activating, act] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *t = qobject_cast<T *>(w); t && t->isVisible()) {
                // Keys go where the user's would once the window is active (a second at most).
                if (!t->isActiveWindow() && ++*activating < 100)
                    return;
                delete activating;
                timer->stop();
                timer->deleteLater();
                delete waited;
                act(t);
                return;
            }
        }
        if (++*waited > 1000)
            qFatal("the window the test waits for never showed");
    });
    timer->start();
}
