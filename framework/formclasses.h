#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <type_traits>

class QWidget;

// The screen-class registry: form classes by their exact class name, so that
// the menu opens a screen from its program id alone ("Tf" + id) and a screen
// creates a dialog of another library without naming its class. Each form
// file registers its class once, beside the class, at load:
//   static const bool registered = framework::formclasses::add<TfLE5401>(u"TfLE5401"_s);
// The library that holds such files is declared with SCREENS
// (parvex_add_library), so that the program links every one of them.
namespace framework::formclasses {

using Factory = std::function<QWidget *()>;

// Registers (or replaces) the factory of a class name; returns true.
bool registerClass(const QString &className, Factory factory);
bool isRegistered(const QString &className);
// A new instance without parent, or null for a class that is not registered.
QWidget *create(const QString &className);
QStringList classNames();

// False, logged, when the name is not the class's own: a registration under a
// misspelt name would leave the menu's entry without its screen.
bool nameMatches(const QString &className, const char *metaClassName);

template <class Form> bool add(const QString &className)
{
    static_assert(std::is_base_of_v<QWidget, Form>, "registered classes are forms");
    if (!nameMatches(className, Form::staticMetaObject.className()))
        return false;
    return registerClass(className, [] { return static_cast<QWidget *>(new Form()); });
}

} // namespace framework::formclasses
