#pragma once

// Logging category of the tracking screens and inquiries.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTracking) // "parvex.tracking"
