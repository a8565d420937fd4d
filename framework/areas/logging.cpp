/*
 * Defines the category with debug messages off unless logging rules enable them.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcAreas, "parvex.areas", QtInfoMsg)
