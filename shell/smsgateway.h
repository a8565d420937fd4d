#pragma once

#include "platform/result.h"

#include <QString>

class TRemoteDBDatabase;

// Rows for the message gateway, which reads its two queue tables of the
// scanner schema and sends them outside the program: one row per recipient,
// short messages of at most kSmsBytes bytes into SDK_SMS_SEND, longer ones
// into SDK_MMS_SEND.
namespace shell::sms {

inline constexpr int kSmsBytes = 90;

// The message length as the gateway counts it: a character outside ASCII two
// bytes, an ASCII character one, a line break two (carriage return and line
// feed).
int byteCount(const QString &text);

// The text with every line break as carriage return and line feed, as the
// gateway takes it.
QString gatewayText(const QString &text);

// The reply number of the installation (a setting), the default of the
// senders' fields.
QString callCentreNumber();

struct Message
{
    bool mms = false;
    QString text;     // the message, quotes already removed
    QString callback; // reply number as typed
    QString number;   // the recipient as typed
    QString origin;   // "PGM" bulk screen, "CS" tracking
    QString employee; // the sender's employee number
    QString subject;  // MMS only
};

// Queues one row, stamped with the local time of this call; else the
// database's reason.
platform::Result<> queue(TRemoteDBDatabase *db, const Message &message);

} // namespace shell::sms
