/*
 * Feeds keyboard input to widgets from within the program, going through Qt's event delivery so
 * that their own key handling runs.
 */
#include "typetext.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // The character travels in the event's text, so no key code has to be found for letters
        // such as "é".
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

void pressKeyIn(QWidget *widget, int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyPress(widget, Qt::Key(key), modifiers);
    // The press may have moved the focus, as Tab does, and a real keyboard's release goes to the
    // new holder.
    if (QWidget *now = QApplication::focusWidget())
        QTest::keyRelease(now, Qt::Key(key), modifiers);
}

bool focusByTab(QWidget *widget)
{
    widget->setFocus(Qt::TabFocusReason);
    // Focus may arrive only after the window becomes active.
    return QTest::qWaitFor([widget] { return widget->hasFocus(); });
}

void retypeText(QLineEdit *edit, const QString &text)
{
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
}
