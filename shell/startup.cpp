#include "startup.h"

#include "framework/libmessage.h"
#include "framework/session.h"
#include "tfkdm.h"

namespace shell {

void showDataModuleMessages(TfKDM &kdm)
{
    kdm.onInformation = [](const QString &text, const QString &caption) {
        ShowMessageDlg(text, dkInformation, {dlgOK}, gMainForm, caption);
    };
}

} // namespace shell
