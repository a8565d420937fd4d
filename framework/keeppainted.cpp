/*
 * Processes pending events, user input excepted, once the interval has passed since the last run.
 */
#include "keeppainted.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <utility>

namespace framework {

namespace {
int interval = 50;
} // namespace

int setKeepPaintedInterval(int ms)
{
    return std::exchange(interval, ms);
}

void keepPainted()
{
    keepPainted({});
}

void keepPainted(const std::function<void()> &beforePaint)
{
    static QElapsedTimer since;
    if (since.isValid() && since.elapsed() < interval)
        return;
    // Restarted before the events run, so a nested call within the interval returns at once.
    since.start();
    if (beforePaint)
        beforePaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace framework
