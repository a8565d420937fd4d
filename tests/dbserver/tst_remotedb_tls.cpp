// https:// service URIs: TLS with the certificate and host name checked, and
// nothing of a request on the wire in the clear.

#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "tests/support/testcertificates.h"
#include "tests/support/testdatabase.h"

#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Passes connections on to the server and keeps every byte the client sent.
class Relay
{
public:
    // A std::thread destroyed while joinable ends the process, so the relay has to be stopped on
    // early returns as well. Calling stop() twice does no harm.
    ~Relay() { stop(); }

    // Leaves the port in the address at zero, so the system picks a free one and getsockname reads
    // it back. On failure no thread is started, and stop() closes the socket if there is one.
    bool start(int upstreamPort)
    {
        m_upstream = upstreamPort;
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(m_listen, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 ||
            ::listen(m_listen, 8) != 0 ||
            ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&addr), &len) != 0)
            return false;
        m_port = ntohs(addr.sin_port);
        // Started last, because the thread reads m_listen and m_upstream without a lock; they must
        // be set by now and stay unchanged until it is joined.
        m_thread = std::thread([this] { run(); });
        return true;
    }

    void stop()
    {
        // The order matters: flag, join, then close. Closing first would leave the thread polling
        // a descriptor that may already belong to something else. When idle it notices the flag
        // within about 50 ms.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listen >= 0)
            ::close(m_listen);
        m_listen = -1;
    }

    int port() const { return m_port; }
    // Returns a copy made under the lock, since the relay thread may still be appending.
    QByteArray sent()
    {
        std::lock_guard lock(m_mutex);
        return m_sent;
    }

private:
    // Serves one connection at a time; further ones wait in the listen queue until pipe() returns.
    // Both sockets are closed here, whichever side ended the connection and also when the server
    // can't be reached.
    void run()
    {
        while (!m_stop) {
            pollfd p{m_listen, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in to{};
            to.sin_family = AF_INET;
            to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            to.sin_port = htons(quint16(m_upstream));
            if (::connect(server, reinterpret_cast<sockaddr *>(&to), sizeof to) == 0)
                pipe(client, server);
            ::close(server);
            ::close(client);
        }
    }

    void pipe(int client, int server)
    {
        char buf[65536];
        while (!m_stop) {
            // Index 0 is the client and 1 the server, so 1 - i is always the opposite side.
            pollfd p[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
            if (::poll(p, 2, 50) <= 0)
                continue;
            for (int i = 0; i < 2; ++i) {
                // Hang-ups and errors are also passed to recv(), which returns any remaining data
                // first and then 0 or -1, ending the loop.
                if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                const ssize_t n = ::recv(p[i].fd, buf, sizeof buf, 0);
                if (n <= 0)
                    return;
                // Keeps only the client's direction. The bytes are recorded before they are passed
                // on, so once a client has its answer, sent() already holds the request.
                if (i == 0) {
                    std::lock_guard lock(m_mutex);
                    m_sent.append(buf, n);
                }
                // MSG_NOSIGNAL makes a closed peer an error result; otherwise SIGPIPE could end
                // the test process.
                if (::send(p[1 - i].fd, buf, size_t(n), MSG_NOSIGNAL) != n)
                    return;
            }
        }
    }

    int m_listen = -1;
    int m_port = 0;
    int m_upstream = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    // Guards m_sent alone; the stop flag is atomic and the other fields are set before the thread
    // starts.
    std::mutex m_mutex;
    QByteArray m_sent;
};

// Sets the CA file before the client sends anything. An empty path leaves only the system's CAs to
// check the server against.
std::unique_ptr<TRemoteDBDatabase> connection(const QString &uri, const QString &caFile)
{
    auto c = TestDatabase::newConnection(uri, u"tst_remotedb_tls"_s);
    c->setCaFile(caFile);
    return c;
}

QString httpsUri(const QString &host, int port)
{
    return u"https://%1:%2/PARVEX/Server1?db=%3"_s.arg(host).arg(port).arg(TestDatabase::databaseName());
}

// Nothing a client could read off a request: the statement, the credentials, the protocol's headers.
void verifyNothingInTheClear(const QByteArray &wire)
{
    // The credentials are searched for in Base64, the form in which a Basic Authorization header
    // carries them.
    const QByteArray credentials =
        (TestDatabase::userName() + u':' + TestDatabase::password()).toUtf8().toBase64();
    // "POST " would betray any unencrypted request, even one without the other strings. A failed
    // check returns only from this helper, but QtTest still records the failure.
    for (const QByteArray &secret : {QByteArray("marker-7d1f"), credentials, QByteArray("Authorization"),
                                     QByteArray("X-Parvex"), QByteArray("POST ")})
        QVERIFY2(!wire.contains(secret), secret.constData());
}

// Whether a TLS handshake with the server at port completes when the client
// offers only these TLS 1.2 suites (TLS 1.3 alone when empty).
bool handshakes(int port, const QByteArray &tls12Suites)
{
    // An OpenSSL client context doesn't verify the server's certificate by default, so the outcome
    // depends on the version and suites offered and not on trust.
    SSL_CTX *ctx = SSL_CTX_new(TLS_client_method());
    const int version = tls12Suites.isEmpty() ? TLS1_3_VERSION : TLS1_2_VERSION;
    // Minimum and maximum are the same, which pins the version. SSL_CTX_set_cipher_list doesn't
    // affect TLS 1.3 suites, so without the pin a TLS 1.2 case could succeed through 1.3.
    SSL_CTX_set_min_proto_version(ctx, version);
    SSL_CTX_set_max_proto_version(ctx, version);
    if (!tls12Suites.isEmpty())
        SSL_CTX_set_cipher_list(ctx, tls12Suites.constData());
    SSL *ssl = SSL_new(ctx);
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(quint16(port));
    bool done = false;
    if (::connect(fd, reinterpret_cast<sockaddr *>(&to), sizeof to) == 0) {
        SSL_set_fd(ssl, fd);
        done = SSL_connect(ssl) == 1;
    }
    // SSL_set_fd leaves the descriptor with the caller, so freeing the session doesn't close it
    // and that is done separately.
    SSL_free(ssl);
    SSL_CTX_free(ctx);
    ::close(fd);
    return done;
}

} // namespace

// One TLS server is started for the whole class, while tests that need another certificate start
// their own. Most clients connect through a Relay, so a test can check both the result and the
// bytes that crossed the wire.
class tst_RemoteDbTls : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!TestDatabase::setUp())
            QFAIL(qPrintable(TestDatabase::errorText()));
        QVERIFY(m_dir.isValid());
        QString error;
        QVERIFY2(m_certs.make(m_dir.path(), error), qPrintable(error));
        // This server's key is the elliptic-curve one in the cipher tests; the RSA server is
        // started separately when needed.
        PrivateDbServer::Options o;
        o.tlsCertificate = m_certs.serverCert;
        o.tlsKey = m_certs.serverKey;
        QVERIFY2(m_server.start(o, error), qPrintable(error));
    }

    void verifiedServerIsServedOverTls_data()
    {
        // Both ways of naming the same server must match its certificate.
        QTest::addColumn<QString>("host");
        QTest::newRow("address") << u"127.0.0.1"_s;
        QTest::newRow("name") << u"localhost"_s;
    }

    void verifiedServerIsServedOverTls()
    {
        QFETCH(QString, host);
        Relay relay;
        QVERIFY(relay.start(m_server.port()));
        auto c = connection(httpsUri(host, relay.port()), m_certs.caFile);
        for (int i = 0; i < 3; ++i) { // on the kept-alive connection
            TXDataset q(c.get());
            // The marker is in the statement, so it would show up in the request if that were sent
            // in the clear. The second column is 20,000 characters of three bytes each, about
            // 60,000 bytes, which takes several TLS records of at most 16,384.
            q.setSQL(u"select 'marker-7d1f' as m, repeat('행', 20000) as big"_s);
            QVERIFY2(q.Open(), qPrintable(q.lastError()));
            QCOMPARE(q.FieldByName(u"m"_s).AsString(), u"marker-7d1f"_s);
            QCOMPARE(q.FieldByName(u"big"_s).AsString().size(), 20000);
        }
        QVERIFY(c->Connected());
        // Disconnecting before the bytes are read means that whatever it sends is checked as well.
        c->Disconnect();
        const QByteArray wire = relay.sent();
        // Without this, a relay that saw no traffic would pass the next check for nothing.
        QVERIFY(wire.size() > 100);
        verifyNothingInTheClear(wire);
    }

    void untrustedServerIsRefusedBeforeAnythingIsSent_data()
    {
        QTest::addColumn<QString>("cert");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("trusted");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong host name") << m_certs.wrongHostCert << m_certs.wrongHostKey << m_certs.caFile
                                         << u"127.0.0.1 의 것이 아니어서"_s;
        QTest::newRow("unknown CA") << m_certs.otherCaCert << m_certs.otherCaKey << m_certs.caFile
                                    << u"신뢰할 수 없어"_s;
        // The same certificate that is accepted elsewhere is refused here, because the client has
        // not been given the test CA.
        QTest::newRow("only the system's CAs")
            << m_certs.serverCert << m_certs.serverKey << QString() << u"신뢰할 수 없어"_s;
    }

    void untrustedServerIsRefusedBeforeAnythingIsSent()
    {
        QFETCH(QString, cert);
        QFETCH(QString, key);
        QFETCH(QString, trusted);
        QFETCH(QString, message);
        PrivateDbServer server;
        PrivateDbServer::Options o;
        o.tlsCertificate = cert;
        o.tlsKey = key;
        QString error;
        QVERIFY2(server.start(o, error), qPrintable(error));
        Relay relay;
        QVERIFY(relay.start(server.port()));

        auto c = connection(httpsUri(u"127.0.0.1"_s, relay.port()), trusted);
        TXDataset q(c.get());
        q.setSQL(u"select 'marker-7d1f'"_s);
        // The refusal comes from the handshake, so the kind is Connection and no HTTP status is
        // involved. The relay may have seen handshake bytes, but nothing of the request.
        QVERIFY(!q.Open());
        QCOMPARE(c->lastError().kind, rdb::RdbErrorKind::Connection);
        QVERIFY2(c->lastErrorText().contains(message), qPrintable(c->lastErrorText()));
        QVERIFY(!c->Connected());
        verifyNothingInTheClear(relay.sent());
    }

    // TLS 1.2 sessions have forward secrecy and an AEAD cipher, whatever the
    // client offers; TLS 1.3 is taken as it is.
    void onlyForwardSecretAeadSuites_data()
    {
        QTest::addColumn<bool>("rsa"); // the server's key
        QTest::addColumn<QByteArray>("offered");
        QTest::addColumn<bool>("taken");
        // A static RSA key exchange has no forward secrecy, so it is refused even with an AEAD
        // cipher such as GCM.
        QTest::newRow("static RSA, GCM")
            << true << QByteArray("AES128-GCM-SHA256:AES256-GCM-SHA384") << false;
        QTest::newRow("static RSA, CBC") << true << QByteArray("AES128-SHA:AES256-SHA256") << false;
        // ECDHE gives forward secrecy, but CBC suites are not AEAD. Each of the two conditions is
        // thus tested on its own.
        QTest::newRow("ECDHE-RSA, CBC")
            << true << QByteArray("ECDHE-RSA-AES128-SHA:ECDHE-RSA-AES256-SHA384") << false;
        QTest::newRow("ECDHE-ECDSA, CBC")
            << false << QByteArray("ECDHE-ECDSA-AES128-SHA:ECDHE-ECDSA-AES128-SHA256") << false;
        QTest::newRow("ECDHE-RSA, GCM") << true << QByteArray("ECDHE-RSA-AES128-GCM-SHA256") << true;
        QTest::newRow("ECDHE-RSA, ChaCha20") << true << QByteArray("ECDHE-RSA-CHACHA20-POLY1305") << true;
        QTest::newRow("ECDHE-ECDSA, GCM") << false << QByteArray("ECDHE-ECDSA-AES256-GCM-SHA384") << true;
        // An empty offer makes handshakes() use TLS 1.3 alone, which has to work with either kind
        // of key.
        QTest::newRow("TLS 1.3, RSA key") << true << QByteArray() << true;
        QTest::newRow("TLS 1.3, EC key") << false << QByteArray() << true;
    }

    void onlyForwardSecretAeadSuites()
    {
        QFETCH(bool, rsa);
        QFETCH(QByteArray, offered);
        QFETCH(bool, taken);
        // A port of zero means the RSA server isn't running yet. It is started for the first row
        // that needs it and kept for the rest.
        if (rsa && !m_rsaServer.port()) {
            PrivateDbServer::Options o;
            o.tlsCertificate = m_certs.rsaServerCert;
            o.tlsKey = m_certs.rsaServerKey;
            QString error;
            QVERIFY2(m_rsaServer.start(o, error), qPrintable(error));
        }
        // The suite's authentication has to fit the server's key: ECDHE-ECDSA rows use m_server
        // and ECDHE-RSA rows m_rsaServer. Otherwise a refusal could come from the key type and not
        // from the rule being tested.
        QCOMPARE(handshakes(rsa ? m_rsaServer.port() : m_server.port(), offered), taken);
    }

    void tlsAndPlainDoNotMix()
    {
        // A TLS client never falls back to plain HTTP against a plain server.
        Relay relay;
        // Puts the relay in front of the shared plain HTTP server, so a fallback would show up as
        // readable bytes.
        QVERIFY(relay.start(QUrl(TestDatabase::dataUri()).port()));
        auto tlsClient = connection(httpsUri(u"127.0.0.1"_s, relay.port()), m_certs.caFile);
        TXDataset q(tlsClient.get());
        q.setSQL(u"select 'marker-7d1f'"_s);
        QVERIFY(!q.Open());
        QCOMPARE(tlsClient->lastError().kind, rdb::RdbErrorKind::Connection);
        verifyNothingInTheClear(relay.sent());

        // A TLS server serves no plain request.
        auto plainClient = connection(u"http://127.0.0.1:%1/PARVEX/Server1?db=%2"_s.arg(m_server.port())
                                          .arg(TestDatabase::databaseName()),
                                      QString());
        TXDataset p(plainClient.get());
        p.setSQL(u"select 1"_s);
        // The plain request gets no usable HTTP answer from the TLS port, so the error is of kind
        // Connection and not Service, and no instance is held.
        QVERIFY(!p.Open());
        QCOMPARE(plainClient->lastError().kind, rdb::RdbErrorKind::Connection);
        QVERIFY(!plainClient->Connected());
    }

private:
    // Declared first and so destroyed last: the certificate files stay on disk until the server
    // objects that were given their paths are gone.
    QTemporaryDir m_dir;
    TestCertificates m_certs;
    PrivateDbServer m_server;
    PrivateDbServer m_rsaServer; // started by the first test that needs it
};

QTEST_GUILESS_MAIN(tst_RemoteDbTls)
#include "tst_remotedb_tls.moc"
