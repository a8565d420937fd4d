#include "logging.h"

Q_LOGGING_CATEGORY(lcRdb, "parvex.rdb")
Q_LOGGING_CATEGORY(lcPlatform, "parvex.platform")
