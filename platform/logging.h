#pragma once

// Logging categories of the platform stand-ins (defined in platform_core).
// Switch them with QT_LOGGING_RULES, e.g. "parvex.rdb.debug=true".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRdb)      // "parvex.rdb": the remote-database client
Q_DECLARE_LOGGING_CATEGORY(lcPlatform) // "parvex.platform": registry, installation settings
