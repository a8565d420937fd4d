#pragma once

#include <QLoggingCategory>

// The customer screens: failed statements by what they did, never their values.
Q_DECLARE_LOGGING_CATEGORY(lcCustomers)
