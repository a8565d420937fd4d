/*
 * Defines the log category of the statement screens; by default its debug messages are off.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcStatements, "parvex.statements", QtInfoMsg)
