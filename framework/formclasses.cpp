#include "formclasses.h"

#include <QHash>
#include <QWidget>

namespace {

QHash<QString, FormClasses::Factory> &table()
{
    static QHash<QString, FormClasses::Factory> classes;
    return classes;
}

} // namespace

namespace FormClasses {

bool registerClass(const QString &className, Factory factory)
{
    Q_ASSERT(!className.isEmpty() && factory);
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
    return it == table().constEnd() ? nullptr : (*it)();
}

QStringList classNames()
{
    return table().keys();
}

} // namespace FormClasses
