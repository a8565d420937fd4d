#pragma once

#include <QLoggingCategory>

// The settlement screens: failed statements by what they did, never their values.
Q_DECLARE_LOGGING_CATEGORY(lcSettlement)
