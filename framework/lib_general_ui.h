#pragma once

#include <QString>

// The general routines that touch the main form.

// Shows text in the status bar handed over to the library (when there is one),
// switches its busy indicator and repaints the main form (framework::MainForm::showStatus).
void gf_ShowStatus(const QString &text, bool busy);
