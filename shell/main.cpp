#include "addrcheck/adrilobinding.h"
#include "framework/libmessage.h"
#include "framework/popups/lib_editpopup.h"
#include "logging.h"
#include "startup.h"
#include "tfkdm.h"
#include "tflm0002.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"파벡스택배정보시스템"_s);
    QApplication::setApplicationDisplayName(u"파벡스택배정보시스템"_s);
    const QString caption = u"파벡스 시스템"_s;

    // The address-check library is bound at load: without it or one of its
    // exports the program does not start.
    QString bindError;
    if (!adrilo::Binding::bind(&bindError)) {
        qCCritical(lcShell).noquote() << "address-check library not bound:" << bindError;
        ShowPlainMessage(bindError, nullptr, caption);
        return 1;
    }

    const QStringList args = QApplication::arguments();
    if (args.size() < 2 || args.at(1).toUpper() != u"START"_s) {
        ShowPlainMessage(u"  실행할 수 없는 파일입니다."_s, nullptr, caption);
        return 0;
    }

    framework::popups::install();
    TfKDM kdm;
    fKDM = &kdm;
    shell::showDataModuleMessages(kdm);
    TfLM0002 mainForm;
    // The login comes before anything else is shown.
    if (!mainForm.runLogin(args)) {
        fKDM = nullptr;
        return 0;
    }
    mainForm.show();
    const int rc = app.exec();
    fKDM = nullptr;
    return rc;
}
