#include "addrcheck/adrilobinding.h"
#include "framework/libmessage.h"
#include "framework/popups/lib_editpopup.h"
#include "framework/qttranslations.h"
#include "logging.h"
#include "startup.h"
#include "tfkdm.h"
#include "tflm0002.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    framework::installQtTranslations();

    // The address-check library is bound at load: without it or one of its
    // exports the program does not start.
    QString bindError;
    if (!adrilo::Binding::bind(&bindError)) {
        qCCritical(lcShell).noquote() << "address-check library not bound:" << bindError;
        ShowPlainMessage(bindError, nullptr, u"파벡스 시스템"_s);
        return 1;
    }

    shell::setUpBrowserRuntime();
    // The screens' help file takes its name from the title.
    QApplication::setApplicationName(u"파벡스택배정보시스템"_s);
    QApplication::setApplicationDisplayName(u"파벡스택배정보시스템"_s);

    const QStringList args = QApplication::arguments();
    if (!shell::acceptStartArguments(args))
        return 0;

    framework::popups::install();
    TfKDM kdm;
    fKDM = &kdm;
    shell::showDataModuleMessages(kdm);
    int rc = 0;
    {
        TfLM0002 mainForm;
        // The login comes before anything else is shown.
        if (mainForm.runLogin(args)) {
            mainForm.showMaximized();
            mainForm.startSession();
            rc = app.exec();
        }
    }
    fKDM = nullptr;
    return rc;
}
