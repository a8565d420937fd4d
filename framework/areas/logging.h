#pragma once

// Logging category of the data areas and their edits (defined in framework_areas_core).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAreas) // "parvex.areas"
