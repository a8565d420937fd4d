#pragma once

// Logging category of the screen framework (defined in framework_core).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcFramework) // "parvex.framework"
