#include "mainform.h"

#include "session.h"
#include "tsuperform.h"

#include <QWidget>

namespace framework {

MainForm *mainForm()
{
    return qobject_cast<MainForm *>(gMainForm);
}

namespace {
constexpr char kHintProperty[] = "parvexScreenHint";
constexpr char kPlainWindowProperty[] = "parvexPlainWindow";
} // namespace

QString screenHint(const QWidget *screen)
{
    if (!screen)
        return {};
    const QVariant hint = screen->property(kHintProperty);
    if (hint.isValid())
        return hint.toString();
    const auto *form = qobject_cast<const TSuperForm *>(screen);
    return form ? form->screenId() : QString();
}

void setScreenHint(QWidget *screen, const QString &hint)
{
    if (screen)
        screen->setProperty(kHintProperty, hint);
}

void setPlainWindow(QWidget *screen)
{
    if (screen)
        screen->setProperty(kPlainWindowProperty, true);
}

bool isPlainWindow(const QWidget *screen)
{
    return screen && screen->property(kPlainWindowProperty).toBool();
}

} // namespace framework
