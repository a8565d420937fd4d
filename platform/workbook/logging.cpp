/*
 * Defines the logging category that the header declares.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcWorkbook, "parvex.workbook")
