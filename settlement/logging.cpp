/*
 * Defines the settlement log category; by default its threshold drops debug messages.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcSettlement, "parvex.settlement", QtInfoMsg)
