/*
 * Defines the logging category that the viewer's warnings are written to.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcPrintdesk, "parvex.printdesk")
