/*
 * Defines the customer screens' log category, with debug messages off by default.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcCustomers, "parvex.customers", QtInfoMsg)
