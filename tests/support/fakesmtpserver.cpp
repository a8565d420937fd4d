/*
 * Accepts TLS connections in a thread of its own and plays the server side of an SMTP dialogue,
 * recording what the client sends. The constructor makes a certificate, writes it to a temporary
 * file for clients to trust, then starts the thread and listens. For a connection, start sets up
 * the socket and a Session, readFrom cuts the input into lines, and handleLine acts on them
 * according to a state kept on the socket. Sessions, the accepted login and the drop flag are
 * shared with the test thread under one mutex.
 */
#include "fakesmtpserver.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QMutex>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

using namespace Qt::StringLiterals;

namespace {

// Copies the bytes out, since the pointer belongs to the BIO and dies with it. The memory isn't
// null-terminated, so the length is needed.
QByteArray bioText(BIO *bio)
{
    char *data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(n));
}

// The certificate is passed as both issuer and subject because it signs itself. X509_add_ext
// stores a copy, so ext is freed here whether or not adding it succeeded.
bool addExtension(X509 *cert, int nid, const char *value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        return false;
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// A fresh self-signed certificate for the names, valid for a day.
bool makeCertificate(const QByteArray &names, QByteArray &certPem, QByteArray &keyPem)
{
    EVP_PKEY *key = EVP_EC_gen("P-256");
    X509 *cert = X509_new();
    bool ok = key && cert;
    if (ok) {
        // X.509 counts versions from zero: 2 means version 3, which extensions require.
        X509_set_version(cert, 2);
        // The mask keeps the serial positive and within 31 bits, so it fits a 32-bit long.
        ASN1_INTEGER_set(X509_get_serialNumber(cert), long(QDateTime::currentSecsSinceEpoch() & 0x7fffffff));
        // Starts an hour in the past, so a small clock difference doesn't make the certificate not
        // yet valid.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
        X509_set_pubkey(cert, key);
        X509_NAME *name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char *>("localhost"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        // CA:TRUE lets a client load the certificate as its own trust root. Signing comes last
        // because the signature covers the names, dates and extensions set before it.
        ok = addExtension(cert, NID_basic_constraints, "critical,CA:TRUE") &&
             addExtension(cert, NID_subject_alt_name, names.constData()) &&
             X509_sign(cert, key, EVP_sha256()) > 0;
    }
    if (ok) {
        BIO *c = BIO_new(BIO_s_mem());
        BIO *k = BIO_new(BIO_s_mem());
        ok = PEM_write_bio_X509(c, cert) == 1 &&
             PEM_write_bio_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
        certPem = bioText(c);
        keyPem = bioText(k);
        BIO_free(c);
        BIO_free(k);
    }
    // Both free functions accept null, so this also cleans up when creating the key or the
    // certificate failed.
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

} // namespace

class FakeSmtpServer::Private
{
public:
    class Server : public QTcpServer
    {
    public:
        explicit Server(Private *owner) : m_owner(owner) {}

    protected:
        // Takes the raw descriptor instead of letting QTcpServer make a plain QTcpSocket, because
        // the connection needs a QSslSocket. Runs in the server thread.
        void incomingConnection(qintptr descriptor) override { m_owner->start(descriptor); }

    private:
        Private *m_owner;
    };

    // What the next line from the client means: a command, the base64 user name or password of
    // AUTH LOGIN, or a line of message text.
    enum class State { Command, LoginUser, LoginPassword, Data };

    // Guards sessions, user, password and dropAfterData. The certificate and key need no lock:
    // they are set before the thread starts.
    mutable QMutex mutex;
    QList<Session> sessions;
    QByteArray user;
    QByteArray password;
    bool dropAfterData = false;

    QTemporaryDir dir;
    QString caFile;
    QSslCertificate certificate;
    QSslKey key;
    QThread thread;
    Server *server = nullptr; // lives in thread
    quint16 port = 0;

    void start(qintptr descriptor);
    void readFrom(QSslSocket *socket);
    void handleLine(QSslSocket *socket, int session, const QByteArray &line);
    void checkLogin(QSslSocket *socket, int session, const QByteArray &u, const QByteArray &p);
};

void FakeSmtpServer::Private::start(qintptr descriptor)
{
    auto *socket = new QSslSocket(server);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    int index = 0;
    {
        QMutexLocker lock(&mutex);
        // The socket keeps an index, not a pointer, because appending may move the list's
        // elements. Sessions are only appended, so an index stays valid. The entry is made before
        // the TLS handshake, so a client that fails the handshake still leaves an empty session.
        index = int(sessions.size());
        sessions.append(Session{});
    }
    socket->setProperty("fakeSession", index);
    socket->setProperty("fakeState", int(State::Command));
    socket->setLocalCertificate(certificate);
    socket->setPrivateKey(key);
    // The server asks for no client certificate.
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    // The greeting waits for the end of the handshake, as the client speaks TLS from the first
    // byte.
    QObject::connect(socket, &QSslSocket::encrypted, socket,
                     [socket] { socket->write("220 fake-smtp ESMTP\r\n"); });
    QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket] { readFrom(socket); });
    QObject::connect(socket, &QSslSocket::sslErrors, socket,
                     [socket](const QList<QSslError> &) { socket->abort(); });
    socket->startServerEncryption();
}

void FakeSmtpServer::Private::readFrom(QSslSocket *socket)
{
    QByteArray buffer = socket->property("fakeBuffer").toByteArray() + socket->readAll();
    const int session = socket->property("fakeSession").toInt();
    qsizetype end;
    // One read may hold several lines or part of one. From "NOOP\r\nQU" the first line is handled
    // and "QU" is kept for the next readyRead.
    while ((end = buffer.indexOf("\r\n")) >= 0) {
        const QByteArray line = buffer.left(end);
        buffer.remove(0, end + 2);
        handleLine(socket, session, line);
        // After QUIT or a drop the socket is closing or closed, so lines still in the buffer are
        // discarded.
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
    }
    socket->setProperty("fakeBuffer", buffer);
}

// Stores the credentials even when they are wrong, so a test can see what was sent. Takes the
// mutex itself, so the caller must not hold it.
void FakeSmtpServer::Private::checkLogin(QSslSocket *socket, int session, const QByteArray &u,
                                         const QByteArray &p)
{
    QMutexLocker lock(&mutex);
    Session &s = sessions[session];
    s.user = u;
    s.password = p;
    s.loggedIn = u == user && p == password;
    socket->write(s.loggedIn ? "235 2.7.0 Authentication successful\r\n"
                             : "535 5.7.8 Authentication credentials invalid\r\n");
}

void FakeSmtpServer::Private::handleLine(QSslSocket *socket, int session, const QByteArray &line)
{
    const auto state = State(socket->property("fakeState").toInt());
    const auto setState = [socket](State s) { socket->setProperty("fakeState", int(s)); };
    if (state == State::Data) {
        // A lone dot ends the message and isn't stored. The message is recorded before any reply
        // or drop, so it counts in messageCount() even when the client never gets its 250.
        if (line == ".") {
            bool drop = false;
            {
                QMutexLocker lock(&mutex);
                sessions[session].messages.append(socket->property("fakeMessage").toByteArray());
                drop = dropAfterData;
            }
            socket->setProperty("fakeMessage", QByteArray());
            setState(State::Command);
            if (drop) {
                socket->abort();
                return;
            }
            socket->write("250 2.0.0 OK queued\r\n");
            return;
        }
        // The sender doubles a leading dot so that text can't look like the end mark; "..a"
        // becomes ".a" again here.
        const QByteArray text = line.startsWith("..") ? line.mid(1) : line;
        socket->setProperty("fakeMessage",
                            QByteArray(socket->property("fakeMessage").toByteArray() + text + "\r\n"));
        return;
    }
    {
        QMutexLocker lock(&mutex);
        // Reached only outside Data, so message text stays out of the list, while the base64 lines
        // of a login are included.
        sessions[session].commands.append(line);
    }
    if (state == State::LoginUser) {
        socket->setProperty("fakeUser", QByteArray::fromBase64(line));
        socket->write("334 UGFzc3dvcmQ6\r\n");
        setState(State::LoginPassword);
        return;
    }
    if (state == State::LoginPassword) {
        // The state returns to Command whether the login is accepted or not, so the client may try
        // again on the same connection.
        setState(State::Command);
        checkLogin(socket, session, socket->property("fakeUser").toByteArray(), QByteArray::fromBase64(line));
        return;
    }
    const qsizetype blank = line.indexOf(' ');
    const QByteArray verb = (blank < 0 ? line : line.left(blank)).toUpper();
    const QByteArray arg = blank < 0 ? QByteArray() : line.mid(blank + 1);
    bool loggedIn = false;
    {
        QMutexLocker lock(&mutex);
        loggedIn = sessions[session].loggedIn;
    }
    if (verb == "EHLO") {
        socket->write("250-fake-smtp\r\n250-AUTH LOGIN PLAIN\r\n250 8BITMIME\r\n");
    } else if (verb == "HELO" || verb == "NOOP" || verb == "RSET") {
        socket->write("250 OK\r\n");
    } else if (verb == "AUTH") {
        const qsizetype gap = arg.indexOf(' ');
        const QByteArray mech = (gap < 0 ? arg : arg.left(gap)).toUpper();
        const QByteArray initial = gap < 0 ? QByteArray() : arg.mid(gap + 1);
        // AUTH LOGIN may come with or without the user name on the same line; with it, the first
        // prompt is skipped and the password is asked for at once.
        if (mech == "LOGIN" && initial.isEmpty()) {
            socket->write("334 VXNlcm5hbWU6\r\n");
            setState(State::LoginUser);
        } else if (mech == "LOGIN") {
            socket->setProperty("fakeUser", QByteArray::fromBase64(initial));
            socket->write("334 UGFzc3dvcmQ6\r\n");
            setState(State::LoginPassword);
        } else if (mech == "PLAIN" && !initial.isEmpty()) {
            // The decoded PLAIN text is identity, user and password separated by zero bytes:
            // "\0u\0p" splits into "", "u" and "p". value() gives an empty array for a missing
            // part.
            const QList<QByteArray> parts = QByteArray::fromBase64(initial).split('\0');
            checkLogin(socket, session, parts.value(1), parts.value(2));
        } else {
            socket->write("504 5.5.4 Unrecognized authentication type\r\n");
        }
    } else if (verb == "MAIL") {
        if (!loggedIn) {
            socket->write("530 5.7.0 Authentication required\r\n");
            return;
        }
        QMutexLocker lock(&mutex);
        sessions[session].mailFrom = arg.mid(arg.indexOf(':') + 1).trimmed();
        socket->write("250 2.1.0 OK\r\n");
    } else if (verb == "RCPT") {
        QMutexLocker lock(&mutex);
        sessions[session].rcptTo.append(arg.mid(arg.indexOf(':') + 1).trimmed());
        socket->write("250 2.1.5 OK\r\n");
    } else if (verb == "DATA") {
        socket->write("354 End data with <CR><LF>.<CR><LF>\r\n");
        setState(State::Data);
    } else if (verb == "QUIT") {
        socket->write("221 2.0.0 Bye\r\n");
        socket->disconnectFromHost();
    } else {
        socket->write("502 5.5.2 Command not recognized\r\n");
    }
}

FakeSmtpServer::FakeSmtpServer(const QByteArray &names) : d(std::make_unique<Private>())
{
    QByteArray certPem;
    QByteArray keyPem;
    // On failure here or below the thread isn't started and the port stays 0, which isListening()
    // reports.
    if (!d->dir.isValid() || !makeCertificate(names, certPem, keyPem))
        return;
    d->caFile = QDir(d->dir.path()).filePath(u"fake-smtp-ca.pem"_s);
    QFile f(d->caFile);
    if (!f.open(QIODevice::WriteOnly) || f.write(certPem) != certPem.size())
        return;
    f.close();
    d->certificate = QSslCertificate(certPem, QSsl::Pem);
    d->key = QSslKey(keyPem, QSsl::Ec, QSsl::Pem);

    d->thread.setObjectName(u"FakeSmtpServer"_s);
    d->thread.start();
    d->server = new Private::Server(d.get());
    d->server->moveToThread(&d->thread);
    QObject::connect(&d->thread, &QThread::finished, d->server, &QObject::deleteLater);
    Private *p = d.get();
    // Listens in the server's own thread on a free port. The blocking call ensures the port is
    // known when the constructor returns, and port() can then read it without a lock.
    QMetaObject::invokeMethod(
        d->server,
        [p] {
            if (p->server->listen(QHostAddress::LocalHost, 0))
                p->port = p->server->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

FakeSmtpServer::~FakeSmtpServer()
{
    // The thread runs only if the constructor got past the certificate steps. It must end before
    // Private is freed, as the socket handlers use it; the server and its child sockets are
    // deleted as the thread finishes.
    if (d->thread.isRunning()) {
        d->thread.quit();
        d->thread.wait();
    }
}

bool FakeSmtpServer::isListening() const
{
    return d->port != 0;
}

quint16 FakeSmtpServer::port() const
{
    return d->port;
}

QString FakeSmtpServer::caFile() const
{
    return d->caFile;
}

void FakeSmtpServer::setLogin(const QByteArray &user, const QByteArray &password)
{
    // One lock for both values, so a login being checked can't see a new user with an old
    // password.
    QMutexLocker lock(&d->mutex);
    d->user = user;
    d->password = password;
}

void FakeSmtpServer::setDropAfterData(bool drop)
{
    QMutexLocker lock(&d->mutex);
    d->dropAfterData = drop;
}

QList<FakeSmtpServer::Session> FakeSmtpServer::sessions() const
{
    QMutexLocker lock(&d->mutex);
    // Returns a copy that later traffic doesn't change; call again to see newer commands or
    // messages.
    return d->sessions;
}

int FakeSmtpServer::messageCount() const
{
    QMutexLocker lock(&d->mutex);
    int n = 0;
    for (const Session &s : d->sessions)
        n += int(s.messages.size());
    return n;
}
