#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// Types text into a widget as the keyboard would, one key press and release
// per character, also for characters QTest::keyClicks refuses (Hangul).
void typeText(QWidget *widget, const QString &text);

// Gives the widget the focus as Tab would and waits until it has it; false
// when it never gets it.
bool focusByTab(QWidget *widget);

// Puts the focus into the edit and replaces what it holds as the user does:
// everything selected, deleted, the new text typed.
void retypeText(QLineEdit *edit, const QString &text);
