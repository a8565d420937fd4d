#pragma once

#include <QLoggingCategory>

// The delivery-rate screens' log.
Q_DECLARE_LOGGING_CATEGORY(lcRates) // "parvex.rates"
