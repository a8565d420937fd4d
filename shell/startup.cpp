/*
 * Connects the data module's messages to the dialog, checks the start arguments and looks for the
 * browser folder; the three steps share no state.
 */
#include "startup.h"

#include "framework/libmessage.h"
#include "framework/session.h"
#include "logging.h"
#include "tfkdm.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace shell {

void showDataModuleMessages(TfKDM &kdm)
{
    // gMainForm is read when a message arrives, not here, so this may run before the main form
    // exists.
    kdm.onInformation = [](const QString &text, const QString &caption) {
        ShowMessageDlg(text, dkInformation, {dlgOK}, gMainForm, caption);
    };
}

bool acceptStartArguments(const QStringList &arguments)
{
    // The size is tested first because at(1) needs a second item.
    if (arguments.size() >= 2 && arguments.at(1).toUpper() == u"START"_s)
        return true;
    qCWarning(lcShell) << "not started with START: the program ends";
    ShowPlainMessage(u"  실행할 수 없는 파일입니다."_s, nullptr, u"파벡스 시스템"_s);
    return false;
}

bool setUpBrowserRuntime()
{
    if (!QFileInfo(QDir::current().filePath(u"cef"_s)).isDir())
        return false;
    qCInfo(lcShell) << "a \"cef\" folder is present; this build has no embedded browser, pages open in their "
                       "fallback";
    return true;
}

} // namespace shell
