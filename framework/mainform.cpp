#include "mainform.h"

#include "session.h"

#include <QWidget>

namespace framework {

MainForm *mainForm()
{
    return qobject_cast<MainForm *>(gMainForm);
}

} // namespace framework
