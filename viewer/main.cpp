/*
 * Runs the viewer for one report; the event loop is entered only when a preview is open.
 */
#include "printdesk.h"

#include "framework/qttranslations.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    framework::installQtTranslations();
    QApplication::setApplicationName(u"Printdesk"_s);
    QApplication::setApplicationDisplayName(u"Printdesk"_s);

    printdesk::Printdesk desk(printdesk::parseArguments(QApplication::arguments().mid(1)));
    // A run that is over already emitted finished() inside start(), before the connection below
    // exists, so the return value has to end the program.
    if (!desk.start())
        return 0;
    QObject::connect(&desk, &printdesk::Printdesk::finished, &app, &QCoreApplication::quit);
    return app.exec();
}
