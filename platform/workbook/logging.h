#pragma once

// Logging category of the workbook reader and writer (defined in platform_workbook).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWorkbook) // "parvex.workbook"
