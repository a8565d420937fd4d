#pragma once

#include <QString>
#include <Qt>

class QLineEdit;
class QWidget;

// Types text into a widget as the keyboard would, one key press and release
// per character, also for characters QTest::keyClicks refuses (Hangul).
void typeText(QWidget *widget, const QString &text);

// A key pressed in the widget (the focus widget) and released in whatever has
// the focus then: the key's work may run a dialog's loop, in which the widget
// (a cell editor, say) can be destroyed, so it is not used after the press.
void pressKeyIn(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Gives the widget the focus as Tab would and waits until it has it; false
// when it never gets it.
bool focusByTab(QWidget *widget);

// Puts the focus into the edit and replaces what it holds as the user does:
// everything selected, deleted, the new text typed.
void retypeText(QLineEdit *edit, const QString &text);
