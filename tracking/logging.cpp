/*
 * Defines the tracking log category, with debug messages off by default.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcTracking, "parvex.tracking", QtInfoMsg)
