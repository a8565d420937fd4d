#pragma once

#include <QString>

class QWidget;

// Types text into a widget as the keyboard would, one key press and release
// per character, also for characters QTest::keyClicks refuses (Hangul).
void typeText(QWidget *widget, const QString &text);

// Gives the widget the focus as Tab would and waits until it has it; false
// when it never gets it.
bool focusByTab(QWidget *widget);
