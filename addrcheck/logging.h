#pragma once

// Logging category of the address-check library (defined in Adrilo).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAdrilo) // "parvex.adrilo"
