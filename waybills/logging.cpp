/*
 * Messages start at info level; the debug line for unsaved rows needs a logging rule.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcWaybills, "parvex.waybills", QtInfoMsg)
