#pragma once

// An SMTP server with implicit TLS on 127.0.0.1 for tests of code that sends mail.
//
//   FakeSmtpServer smtp;                     // makes a self-signed certificate, listens at once
//   smtp.setLogin("sender@x.test", "pw");    // the only credentials it accepts
//   ... send with host 127.0.0.1, port smtp.port(), CA file smtp.caFile() ...
//   smtp.sessions()                          // every connection: commands, login, envelope, message
//
// The certificate names "localhost" and 127.0.0.1 and is its own issuer; trusting caFile() is the only
// way to pass a peer check. The server runs in a thread of its own, so it answers while the test
// thread is blocked inside the code under test. It offers AUTH LOGIN and PLAIN, refuses MAIL before a
// login, and keeps each message as received (dot-unstuffed). dropAfterData closes the connection
// once a message has arrived, without answering it.

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class FakeSmtpServer
{
public:
    struct Session
    {
        QList<QByteArray> commands; // every line the client sent outside DATA, in order
        QByteArray user;            // decoded login, when the client sent one
        QByteArray password;
        bool loggedIn = false;
        QByteArray mailFrom;
        QList<QByteArray> rcptTo;
        QList<QByteArray> messages; // one per completed DATA
    };

    // names: the certificate's subject alternative names.
    explicit FakeSmtpServer(const QByteArray &names = "DNS:localhost,IP:127.0.0.1");
    ~FakeSmtpServer();
    FakeSmtpServer(const FakeSmtpServer &) = delete;
    FakeSmtpServer &operator=(const FakeSmtpServer &) = delete;

    bool isListening() const;
    quint16 port() const;
    QString caFile() const; // the server's certificate, PEM

    void setLogin(const QByteArray &user, const QByteArray &password);
    void setDropAfterData(bool drop);

    QList<Session> sessions() const;
    // Messages received over all sessions.
    int messageCount() const;

private:
    class Private;
    std::unique_ptr<Private> d;
};
