#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Form classes registered by class name, so that a screen or dialog can be
// created from its name ("Tf" + program id) alone. A form file registers its
// class once at load:
//   static const bool registered = framework::formclasses::add<TfLE9002>(u"TfLE9002"_s);
namespace framework::formclasses {

using Factory = std::function<QWidget *()>;

// Registers (or replaces) the factory of a class name; returns true.
bool registerClass(const QString &className, Factory factory);
bool isRegistered(const QString &className);
// A new instance without parent, or null for a class that is not registered.
QWidget *create(const QString &className);
QStringList classNames();

template <class Form> bool add(const QString &className)
{
    return registerClass(className, [] { return static_cast<QWidget *>(new Form()); });
}

} // namespace framework::formclasses
