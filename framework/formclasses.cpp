/*
 * Keeps one table from class name to factory, which registration fills and create reads. Names
 * match exactly, case included.
 */
#include "formclasses.h"

#include "platform/check.h"

#include <QHash>
#include <QWidget>

namespace {

QHash<QString, framework::formclasses::Factory> &table()
{
    // Built on first use, so registrations run by static initialisers of other files find it ready
    // whatever their order.
    static QHash<QString, framework::formclasses::Factory> classes;
    return classes;
}

} // namespace

namespace framework::formclasses {

bool registerClass(const QString &className, Factory factory)
{
    PARVEX_CHECK(!className.isEmpty() && factory, return false);
    // A second registration under the same name replaces the first.
    table().insert(className, std::move(factory));
    return true;
}

bool isRegistered(const QString &className)
{
    return table().contains(className);
}

QWidget *create(const QString &className)
{
    const auto it = table().constFind(className);
    // The factory runs on each call, so two calls give two separate widgets.
    return it == table().constEnd() ? nullptr : (*it)();
}

QStringList classNames()
{
    return table().keys();
}

bool nameMatches(const QString &className, const char *metaClassName)
{
    PARVEX_CHECK(className == QLatin1StringView(metaClassName), return false);
    return true;
}

} // namespace framework::formclasses
