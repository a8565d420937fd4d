/*
 * Defines two logging categories that show messages from info level up.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcRdb, "parvex.rdb", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPlatform, "parvex.platform", QtInfoMsg)
