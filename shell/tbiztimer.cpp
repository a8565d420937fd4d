/*
 * Measures idle time as the distance between a monotonic clock and the last input event. One
 * InputWatch serves all timers: it counts the live ones and filters the application's events while
 * the count is above zero. IdleTime and setIdleTime work on its single lastInput, so setting it
 * through one timer changes it for all.
 */
#include "tbiztimer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <cmath>
#include <limits>

namespace {

// What every timer shares: one filter for the whole program.
class InputWatch : public QObject
{
public:
    static InputWatch &instance()
    {
        static InputWatch watch;
        return watch;
    }

    void attach()
    {
        // The first timer starts the idle time afresh, as input went unnoticed while no filter was
        // installed. The application object must exist by now, since later timers only raise the
        // count.
        if (m_timers++ == 0) {
            lastInput = now();
            if (QCoreApplication *app = QCoreApplication::instance())
                app->installEventFilter(this);
        }
    }
    void detach()
    {
        if (--m_timers == 0) {
            if (QCoreApplication *app = QCoreApplication::instance())
                app->removeEventFilter(this);
        }
    }

    qint64 now() const { return m_clock.elapsed(); }
    qint64 lastInput = 0; // on the clock below

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
            lastInput = now();
            break;
        default:
            break;
        }
        // The events are only observed: the base filter returns false, so they still reach their
        // receivers.
        return QObject::eventFilter(watched, event);
    }

private:
    InputWatch() { m_clock.start(); }

    QElapsedTimer m_clock; // monotonic: unaffected by changes of the clock
    int m_timers = 0;
};

} // namespace

TbizTimer::TbizTimer(QObject *AOwner) : QTimer(AOwner)
{
    InputWatch::instance().attach();
}

TbizTimer::~TbizTimer()
{
    InputWatch::instance().detach();
}

int TbizTimer::IdleTime() const
{
    const InputWatch &w = InputWatch::instance();
    // A positive setIdleTime puts the last input in the future, which reads as 0 here. After
    // setIdleTime(-5000) this gives 5000 and grows from there.
    return int(qBound<qint64>(0, w.now() - w.lastInput, qint64(std::numeric_limits<int>::max())));
}

void TbizTimer::setIdleTime(int value)
{
    InputWatch &w = InputWatch::instance();
    w.lastInput = value + w.now();
}

// With a limit of 3 seconds, 2500 ms rounds to 2 and falls short, while 2501 ms rounds to 3 and
// reaches it.
bool TbizTimer::reaches(qint64 idleMs, int limitSeconds)
{
    // Rounds halves to even under the default rounding mode.
    return std::nearbyint(double(idleMs) / 1000.0) >= limitSeconds;
}
