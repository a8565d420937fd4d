#pragma once

// Logging categories of the platform stand-ins (defined in platform_core).
// Their debug lines are off until QT_LOGGING_RULES switches them on, e.g.
// "parvex.rdb.debug=true" for the trace of every request.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRdb)      // "parvex.rdb": the remote-database client
Q_DECLARE_LOGGING_CATEGORY(lcPlatform) // "parvex.platform": registry, installation settings
