#pragma once

// Logging category of delivery data generation (defined in generation_core).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcGeneration) // "parvex.generation"
