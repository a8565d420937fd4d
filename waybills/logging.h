#pragma once

#include <QLoggingCategory>

// The waybill entry screens and their services: failed statements by what
// they were for, never their values.
Q_DECLARE_LOGGING_CATEGORY(lcWaybills)
