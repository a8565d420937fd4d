/*
 * Forwards to the main form; without one, nothing happens.
 */
#include "lib_general_ui.h"

#include "mainform.h"

void gf_ShowStatus(const QString &text, bool busy)
{
    if (framework::MainForm *main = framework::mainForm())
        main->showStatus(text, busy);
}
