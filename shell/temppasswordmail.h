#pragma once

#include "platform/smtpclient.h"

#include <QString>

// Four random decimal digits; only the length of the alphabet passed counts.
QString RandomDigits(const QString &alphabet);
// Four characters drawn with equal chance from the alphabet.
QString RandomLetters(const QString &alphabet);

namespace shell {

// The installation's mail server and sending account (Mail/Host, Mail/Port,
// Mail/Sender, Mail/Password, Mail/CaFile, Mail/TimeoutSec).
platform::SmtpClient::Server mailServer();

// The temporary-password mail: a fresh temporary password and an independent
// change key (both drawn from the operating system's cryptographic random
// source), and the link to the password-change page that carries the
// password's hash, the send time and the key.
struct TempPasswordMail
{
    QString password;  // 4 digits and 4 lower-case letters
    QString changeKey; // the same form, drawn separately
    QString passwordHash;
    QString link;

    // changePageUrl: the page's address without query; sendTime "YYYYMMDDHHNN".
    static TempPasswordMail make(const QString &userId, const QString &sendTime,
                                 const QString &changePageUrl);
    QString htmlBody() const;
};

} // namespace shell
