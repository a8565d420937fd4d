/*
 * Defines both logging categories, with debug messages off by default.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcKdm, "parvex.kdm", QtInfoMsg)
Q_LOGGING_CATEGORY(lcShell, "parvex.shell", QtInfoMsg)
