#pragma once

// Logging categories of the data module and the main program (defined in shell_core).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcKdm)   // "parvex.kdm": the data module and its gm_ services
Q_DECLARE_LOGGING_CATEGORY(lcShell) // "parvex.shell": start, main form
