#include "keeppainted.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace framework {

void keepPainted()
{
    static QElapsedTimer since;
    if (since.isValid() && since.elapsed() < 50)
        return;
    since.start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace framework
