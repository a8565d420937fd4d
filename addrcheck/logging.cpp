#include "logging.h"

Q_LOGGING_CATEGORY(lcAdrilo, "parvex.adrilo")
