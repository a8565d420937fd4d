/*
 * Grabs the widget into a PNG file; a null widget, a folder that cannot be made or a failed save
 * gives an empty path.
 */
#include "screenshot.h"

#include <QDir>
#include <QWidget>

QString saveScreenshot(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("PARVEX_TEST_TMP", QDir::tempPath());
    if (!widget || !QDir().mkpath(dir))
        return {};
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    return widget->grab().save(path) ? path : QString();
}
