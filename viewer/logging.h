#pragma once

// Logging category of the report viewer.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPrintdesk) // "parvex.printdesk"
