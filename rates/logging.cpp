/*
 * Info messages and above pass by default; debug ones need enabling.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcRates, "parvex.rates", QtInfoMsg)
