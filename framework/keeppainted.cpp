#include "keeppainted.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace framework {

void keepPainted()
{
    keepPainted({});
}

void keepPainted(const std::function<void()> &beforePaint)
{
    static QElapsedTimer since;
    if (since.isValid() && since.elapsed() < 50)
        return;
    since.start();
    if (beforePaint)
        beforePaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace framework
