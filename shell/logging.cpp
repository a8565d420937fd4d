#include "logging.h"

Q_LOGGING_CATEGORY(lcKdm, "parvex.kdm")
Q_LOGGING_CATEGORY(lcShell, "parvex.shell")
