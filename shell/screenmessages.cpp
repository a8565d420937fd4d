#include "screenmessages.h"

#include "framework/libmessage.h"
#include "logging.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace shell {

void showInfo(QWidget *screen, const QString &text)
{
    ShowMessageDlg(text, dkInformation, {dlgOK}, screen, screen ? screen->windowTitle() : QString());
}

void showSaveFailed(QWidget *screen, const char *what, const QString &reason)
{
    qCWarning(lcShell).noquote() << what << reason;
    ShowMessageDlg(u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s, dkError, {dlgOK},
                   screen, screen ? screen->windowTitle() : QString());
}

} // namespace shell
