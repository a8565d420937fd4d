#include "lib_general_ui.h"

#include <QStatusBar>
#include <QWidget>

#include "session.h"

using namespace Qt::StringLiterals;

void gf_ShowStatus(const QString &text, bool busy)
{
    if (auto *bar = qobject_cast<QStatusBar *>(gStatusBar))
        bar->showMessage(u' ' + text);
    if (gBusyControl)
        gBusyControl->setVisible(busy);
    if (gMainForm)
        gMainForm->repaint();
}
