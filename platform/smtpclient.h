#pragma once

#include <QDateTime>
#include <QString>

namespace platform {

// Sends one HTML mail over SMTP with implicit TLS (SMTPS), the certificate and
// host name checked. Each call opens a connection of its own and closes it, and
// the message is never sent a second time: a connection that breaks after the
// message went out is reported as a failure, not retried.
class SmtpClient
{
public:
    struct Server
    {
        QString host;
        int port = 465;
        QString userName;
        QString password;
        QString caFile; // trusted certificates (PEM); empty: the system's store
        int timeoutSec = 30;
    };

    struct Mail
    {
        QString senderName;
        QString senderAddress;
        QString recipient;
        QString subject;
        QString htmlBody;
    };

    enum class Outcome { Sent, LoginRejected, Failed };

    struct Result
    {
        Outcome outcome = Outcome::Failed;
        QString errorClass; // kind of failure: "SmtpConnectError", "SmtpTlsError", "SmtpSendError", ...
        QString message;
        bool sent() const { return outcome == Outcome::Sent; }
    };

    static Result send(const Server &server, const Mail &mail);

    // The message as it goes out: UTF-8 headers, the HTML body in base64.
    static QByteArray composeMessage(const Mail &mail, const QDateTime &date);

    // A mailbox address that can stand in an SMTP command and a header: no
    // blanks, control characters, angle brackets or quotes, one "@".
    static bool isPlainAddress(const QString &address);
};

} // namespace platform
