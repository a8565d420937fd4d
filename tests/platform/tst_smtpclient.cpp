// Mail over SMTPS against the fake TLS server: what goes out, the certificate
// check, a rejected login, a connection lost after the message (sent once, not
// again), and addresses that would change the SMTP commands.

#include "platform/smtpclient.h"
#include "tests/support/fakesmtpserver.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Points a client at the fake server: its port, its CA file and the login that the tests pass to
// setLogin(). A failure case takes this working set and spoils one field, so the refusal can come
// from that field alone.
platform::SmtpClient::Server serverFor(const FakeSmtpServer &fake)
{
    platform::SmtpClient::Server s;
    s.host = u"127.0.0.1"_s;
    s.port = fake.port();
    s.userName = u"noreply@parvex.test"_s;
    s.password = u"Tq7vLm2xRb5K"_s;
    s.caFile = fake.caFile();
    s.timeoutSec = 10;
    return s;
}

// Subject and body hold Korean text, so both encodings have something to do. Only the recipient
// can be chosen by the caller.
platform::SmtpClient::Mail mail(const QString &to = u"kim@example.com"_s)
{
    return {u"Parvex"_s, u"noreply@parvex.test"_s, to, u"파벡스 임시비번"_s,
            u"<html><body>안녕하세요 <b>1234abcd</b></body></html>"_s};
}

// The header value of a composed message, and its body decoded.
QByteArray header(const QByteArray &message, const QByteArray &name)
{
    // Splitting at the line feed leaves a carriage return on the line, which trimmed() takes off.
    // The first line with the name wins, and a folded header would give just its first part.
    for (const QByteArray &line : message.split('\n')) {
        if (line.startsWith(QByteArray(name + ": ")))
            return line.mid(name.size() + 2).trimmed();
    }
    return {};
}

// The body starts four bytes after the start of the first blank line. Its base64 comes in lines,
// so the breaks are taken out before decoding.
QString decodedBody(const QByteArray &message)
{
    const qsizetype start = message.indexOf("\r\n\r\n");
    QByteArray b64 = message.mid(start + 4);
    b64.replace("\r\n", "");
    return QString::fromUtf8(QByteArray::fromBase64(b64));
}

} // namespace

class tst_SmtpClient : public QObject
{
    Q_OBJECT
private slots:
    void sendsOnceOverTls();
    void failures_data();
    void failures();
    void lostAfterMessageIsNotSentAgain();
};

void tst_SmtpClient::sendsOnceOverTls()
{
    FakeSmtpServer fake;
    QVERIFY(fake.isListening());
    fake.setLogin("noreply@parvex.test", "Tq7vLm2xRb5K");

    const platform::SmtpClient::Result r = platform::SmtpClient::send(serverFor(fake), mail());
    QVERIFY2(r.sent(), qPrintable(r.errorClass + u": "_s + r.message));

    // One session with one message: a client that tried again after success would show up as a
    // second of either.
    const QList<FakeSmtpServer::Session> sessions = fake.sessions();
    QCOMPARE(sessions.size(), 1);
    const FakeSmtpServer::Session &s = sessions.first();
    QVERIFY(s.loggedIn);
    QVERIFY(s.commands.contains("AUTH LOGIN"));
    QCOMPARE(s.mailFrom, QByteArray("<noreply@parvex.test>"));
    QCOMPARE(s.rcptTo, QList<QByteArray>{"<kim@example.com>"});
    QCOMPARE(s.messages.size(), 1);

    const QByteArray m = s.messages.first();
    QCOMPARE(header(m, "From"), QByteArray("Parvex <noreply@parvex.test>"));
    QCOMPARE(header(m, "To"), QByteArray("<kim@example.com>"));
    QCOMPARE(header(m, "Content-Type"), QByteArray("text/html; charset=UTF-8"));
    // The encoded word opens with the 10 characters "=?UTF-8?B?" and closes with the 2 of "?=".
    // What lies between is the base64 of the whole subject.
    const QByteArray subject = header(m, "Subject");
    QVERIFY(subject.startsWith("=?UTF-8?B?"));
    QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(subject.mid(10).chopped(2))), u"파벡스 임시비번"_s);
    QCOMPARE(decodedBody(m), mail().htmlBody);
    // A date such as "Tue, 05 Mar 2024 07:08:09 +0900" fits: two-digit day, English-style short
    // names and a numeric zone.
    QVERIFY(QRegularExpression(u"^\\w{3}, \\d{2} \\w{3} \\d{4} \\d{2}:\\d{2}:\\d{2} [+-]\\d{4}$"_s)
                .match(QString::fromLatin1(header(m, "Date")))
                .hasMatch());
}

void tst_SmtpClient::failures_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("errorClass");
    // True when the server received at least one SMTP command. A TCP connection whose TLS
    // handshake fails still counts as false.
    QTest::addColumn<bool>("connects");

    QTest::newRow("wrong password") << u"password"_s << int(platform::SmtpClient::Outcome::LoginRejected)
                                    << u"SmtpAuthError"_s << true;
    QTest::newRow("certificate not trusted")
        << u"untrusted"_s << int(platform::SmtpClient::Outcome::Failed) << u"SmtpTlsError"_s << false;
    QTest::newRow("host name not in the certificate")
        << u"hostname"_s << int(platform::SmtpClient::Outcome::Failed) << u"SmtpTlsError"_s << false;
    QTest::newRow("nobody listening")
        << u"closed"_s << int(platform::SmtpClient::Outcome::Failed) << u"SmtpConnectError"_s << false;
    QTest::newRow("line break in the recipient")
        << u"recipient"_s << int(platform::SmtpClient::Outcome::Failed) << u"SmtpAddressError"_s << false;
}

void tst_SmtpClient::failures()
{
    QFETCH(QString, caseName);
    QFETCH(int, outcome);
    QFETCH(QString, errorClass);
    QFETCH(bool, connects);

    // In the host name case the certificate names another host, while its CA file stays the right
    // one, so the name is the sole thing wrong with it.
    FakeSmtpServer fake(caseName == u"hostname"_s ? QByteArray("DNS:mail.parvex.test")
                                                  : QByteArray("DNS:localhost,IP:127.0.0.1"));
    fake.setLogin("noreply@parvex.test", "Tq7vLm2xRb5K");
    platform::SmtpClient::Server server = serverFor(fake);
    platform::SmtpClient::Mail m = mail();
    if (caseName == u"password"_s)
        server.password = u"wrong"_s;
    else if (caseName == u"untrusted"_s)
        server.caFile.clear();
    else if (caseName == u"recipient"_s)
        m.recipient = u"kim@example.com>\r\nRCPT TO:<other@example.com"_s;
    else if (caseName == u"closed"_s) {
        // Listening on port 0 makes the system pick a free port. Closing the probe leaves a port
        // number on which nobody answers.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        server.port = probe.serverPort();
        probe.close();
    }

    const platform::SmtpClient::Result r = platform::SmtpClient::send(server, m);
    QCOMPARE(int(r.outcome), outcome);
    QCOMPARE(r.errorClass, errorClass);
    QVERIFY(!r.message.isEmpty());
    // Whatever the reason, no message may have reached the server.
    QCOMPARE(fake.messageCount(), 0);
    // A session may exist without commands, as after a refused certificate, so the commands are
    // looked at and not the number of sessions.
    bool anyCommand = false;
    for (const FakeSmtpServer::Session &s : fake.sessions())
        anyCommand = anyCommand || !s.commands.isEmpty();
    QCOMPARE(anyCommand, connects);
}

// The server takes the message and drops the connection before the client learns the outcome. The
// client has to report a failure, yet a second attempt could deliver the mail twice, so one
// message and one session are demanded.
void tst_SmtpClient::lostAfterMessageIsNotSentAgain()
{
    FakeSmtpServer fake;
    fake.setLogin("noreply@parvex.test", "Tq7vLm2xRb5K");
    fake.setDropAfterData(true);

    const platform::SmtpClient::Result r = platform::SmtpClient::send(serverFor(fake), mail());
    QCOMPARE(r.outcome, platform::SmtpClient::Outcome::Failed);
    QCOMPARE(fake.messageCount(), 1);
    QCOMPARE(fake.sessions().size(), 1);
}

QTEST_GUILESS_MAIN(tst_SmtpClient)
#include "tst_smtpclient.moc"
