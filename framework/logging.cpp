#include "logging.h"

Q_LOGGING_CATEGORY(lcFramework, "parvex.framework", QtInfoMsg)
