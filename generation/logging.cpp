#include "logging.h"

Q_LOGGING_CATEGORY(lcGeneration, "parvex.generation")
