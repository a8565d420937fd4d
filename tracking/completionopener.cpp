#include "completionopener.h"

#include "framework/mainform.h"
#include "logging.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace tracking {

void openCompletion(const QString &duncde, QWidget *owner)
{
    framework::MainForm *main = framework::mainForm();
    if (!main)
        return;
    qCInfo(lcTracking) << "delivery completion not in this program; opening tracking for" << duncde;
    main->openTracking(duncde, owner);
}

} // namespace tracking
