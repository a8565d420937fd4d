#include "lib_general_ui.h"

#include <QStatusBar>
#include <QWidget>

#include "session_pending.h"

using namespace Qt::StringLiterals;

void gf_ShowStatus(const QString &text, bool busy)
{
    if (gStatusBar)
        gStatusBar->showMessage(u' ' + text);
    if (gBusyControl)
        gBusyControl->setVisible(busy);
    if (gMainForm)
        gMainForm->repaint();
}
