/*
 * Opens a screen by class name through the registry and hands it a waybill number, or falls back
 * to the main form's tracking screen when that class or its entry method is absent. With an owner
 * given, the new screen's lifetime is tied to that owner. Without a main form nothing happens.
 */
#include "completionopener.h"

#include "framework/formclasses.h"
#include "framework/mainform.h"
#include "logging.h"

#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace tracking {

namespace {

const QString kCompletionClass = u"TfTE5014"_s;
// The completion screen's entry: its waybill tab with that waybill listed.
constexpr const char *kEntry = "openForNumber";

} // namespace

void openCompletion(const QString &duncde, QWidget *owner)
{
    framework::MainForm *main = framework::mainForm();
    if (!main)
        return;
    QWidget *screen = framework::formclasses::isRegistered(kCompletionClass)
                          ? framework::formclasses::create(kCompletionClass)
                          : nullptr;
    // The entry is reached by name at run time, so its exact signature is checked first; a screen
    // lacking it is deleted before the fallback.
    if (!screen || screen->metaObject()->indexOfMethod("openForNumber(QString)") < 0) {
        delete screen;
        qCInfo(lcTracking) << "delivery completion not in this program; opening tracking for" << duncde;
        main->openTracking(duncde, owner);
        return;
    }
    main->openScreen(screen);
    QMetaObject::invokeMethod(screen, kEntry, Q_ARG(QString, duncde));
    if (!owner)
        return;
    // Closed with the list that opened it.
    QPointer<QWidget> window = screen;
    // With screen as context, the connection ends by itself if the screen is closed before its
    // owner.
    QObject::connect(owner, &QObject::destroyed, screen, [window] {
        if (!window)
            return;
        if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
            sub->close();
        else
            window->close();
    });
}

} // namespace tracking
