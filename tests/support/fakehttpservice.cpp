/*
 * Runs a QTcpServer in its own thread and answers a connection at most once, from a table of
 * routes. A new connection goes from accept to readFrom, which gathers bytes until the request is
 * complete, records it, runs the matching responder and passes the result to answer, at once or
 * after a timer. Routes and the request log are shared with the test thread under one mutex. The
 * port is set before the constructor returns and stays unchanged, so it is read without the lock.
 */
#include "fakehttpservice.h"

#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Codes not listed get the placeholder "Status", so a scripted answer may use any number.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

QByteArray FakeHttpService::Request::header(const QByteArray &name) const
{
    for (const Header &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

// Tells a header sent with an empty value from one that is absent, which header() can't do.
bool FakeHttpService::Request::hasHeader(const QByteArray &name) const
{
    for (const Header &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

FakeHttpService::Answer FakeHttpService::Answer::text(const QByteArray &body, const QByteArray &contentType,
                                                      int status)
{
    Answer a;
    a.status = status;
    a.body = body;
    a.headers.append({"Content-Type", contentType});
    return a;
}

FakeHttpService::Answer FakeHttpService::Answer::dropped()
{
    Answer a;
    a.dropConnection = true;
    return a;
}

FakeHttpService::Answer FakeHttpService::Answer::delayed(int delayMs, const QByteArray &body)
{
    Answer a = text(body);
    a.delayMs = delayMs;
    return a;
}

class FakeHttpService::Private
{
public:
    // Guards routes and requests; mutable so that the const getters can lock it.
    mutable QMutex mutex;
    QHash<QByteArray, Responder> routes; // key: method + ' ' + path
    QList<Request> requests;

    QThread thread;
    QTcpServer *server = nullptr; // lives in thread
    quint16 port = 0;

    void accept();
    void readFrom(QTcpSocket *socket);
    void answer(QPointer<QTcpSocket> socket, const Answer &a);
};

void FakeHttpService::Private::accept()
{
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The socket is the context object, so the handler runs in the server thread and ends with
        // the socket.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { readFrom(socket); });
    }
}

void FakeHttpService::Private::readFrom(QTcpSocket *socket)
{
    // The buffer lives on the socket so a request split over several packets is assembled.
    QByteArray buffer = socket->property("fakeBuffer").toByteArray() + socket->readAll();
    // Checked after readAll, so bytes arriving after the request are drained and ignored instead
    // of being parsed as a second one.
    if (socket->property("fakeAnswered").toBool())
        return;
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        socket->setProperty("fakeBuffer", buffer);
        return;
    }
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    Request request;
    // "POST /a?x=1 HTTP/1.1" gives method "POST", path "/a" and query "x=1". value() yields empty
    // arrays for a malformed line, so it finds no route instead of failing.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    const QByteArray target = requestLine.value(1);
    const qsizetype q = target.indexOf('?');
    request.path = q < 0 ? target : target.left(q);
    request.query = q < 0 ? QByteArray() : target.mid(q + 1);
    qsizetype contentLength = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).endsWith('\r') ? lines.at(i).chopped(1) : lines.at(i);
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        Header h{line.left(colon).trimmed(), line.mid(colon + 1).trimmed()};
        if (h.first.compare("Content-Length", Qt::CaseInsensitive) == 0)
            contentLength = h.second.toLongLong();
        request.headers.append(h);
    }
    const QByteArray body = buffer.mid(headEnd + 4);
    // With "Content-Length: 5" and two body bytes so far, the whole buffer is kept and parsed
    // again from the start on the next readyRead. Without that header the length is 0 and the
    // request ends at the blank line.
    if (body.size() < contentLength) {
        socket->setProperty("fakeBuffer", buffer);
        return;
    }
    request.body = body.left(contentLength);
    socket->setProperty("fakeBuffer", QByteArray());
    socket->setProperty("fakeAnswered", true);

    Responder responder;
    {
        // The lock covers the log and the look-up but not the responder call: the mutex isn't
        // recursive, so a responder that calls on() or requests() would otherwise deadlock.
        // Logging comes first, so a client that has its answer can rely on the request being
        // listed.
        QMutexLocker lock(&mutex);
        requests.append(request);
        responder = routes.value(request.method + ' ' + request.path);
    }
    const Answer a = responder ? responder(request) : Answer::text("no route", "text/plain", 404);
    QPointer<QTcpSocket> guarded(socket);
    // A timer rather than a sleep keeps the server thread free for other connections. With the
    // socket as its context, it doesn't fire once the client has gone and the socket is deleted.
    if (a.delayMs > 0)
        QTimer::singleShot(a.delayMs, socket, [this, guarded, a] { answer(guarded, a); });
    else
        answer(guarded, a);
}

void FakeHttpService::Private::answer(QPointer<QTcpSocket> socket, const Answer &a)
{
    if (!socket)
        return;
    if (a.dropConnection) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + reasonPhrase(a.status) + "\r\n";
    for (const Header &h : a.headers)
        out += h.first + ": " + h.second + "\r\n";
    out += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\nConnection: close\r\n\r\n";
    out += a.body;
    // write() only queues the bytes; disconnectFromHost() sends what is queued before closing,
    // where abort() would discard it.
    socket->write(out);
    socket->disconnectFromHost();
}

FakeHttpService::FakeHttpService() : FakeHttpService(0) {}

FakeHttpService::FakeHttpService(quint16 port) : d(std::make_unique<Private>())
{
    d->thread.setObjectName(u"FakeHttpService"_s);
    d->thread.start();
    d->server = new QTcpServer;
    d->server->moveToThread(&d->thread);
    QObject::connect(&d->thread, &QThread::finished, d->server, &QObject::deleteLater);
    Private *p = d.get();
    // The server must listen in the thread it lives in. The blocking call holds the constructor
    // until that is done, so port() and isListening() are valid at once; if listen fails, the port
    // stays 0.
    QMetaObject::invokeMethod(
        d->server,
        [p, port] {
            QObject::connect(p->server, &QTcpServer::newConnection, p->server, [p] { p->accept(); });
            if (p->server->listen(QHostAddress::LocalHost, port))
                p->port = p->server->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

// Stopping the thread first matters because its handlers use Private. finished triggers the
// server's deleteLater, which also deletes its child sockets, and wait() returns before d is
// freed.
FakeHttpService::~FakeHttpService()
{
    d->thread.quit();
    d->thread.wait();
}

bool FakeHttpService::isListening() const
{
    return d->port != 0;
}

quint16 FakeHttpService::port() const
{
    return d->port;
}

QUrl FakeHttpService::url(const QString &path) const
{
    QUrl u;
    u.setScheme(u"http"_s);
    u.setHost(u"127.0.0.1"_s);
    u.setPort(d->port);
    // setPath takes decoded text, so a "?" in path becomes part of the path and doesn't start a
    // query.
    u.setPath(path.isEmpty() ? u"/"_s : path);
    return u;
}

void FakeHttpService::on(const QByteArray &method, const QByteArray &path, const Answer &answer)
{
    on(method, path, [answer](const Request &) { return answer; });
}

void FakeHttpService::on(const QByteArray &method, const QByteArray &path, Responder responder)
{
    QMutexLocker lock(&d->mutex);
    // Must build the same key as readFrom, such as "GET /a"; the method is matched
    // case-sensitively.
    d->routes.insert(method + ' ' + path, std::move(responder));
}

QList<FakeHttpService::Request> FakeHttpService::requests() const
{
    QMutexLocker lock(&d->mutex);
    return d->requests;
}

QList<FakeHttpService::Request> FakeHttpService::requests(const QByteArray &path) const
{
    QMutexLocker lock(&d->mutex);
    QList<Request> result;
    for (const Request &r : d->requests) {
        if (r.path == path)
            result.append(r);
    }
    return result;
}

int FakeHttpService::requestCount() const
{
    QMutexLocker lock(&d->mutex);
    return int(d->requests.size());
}

void FakeHttpService::clearRequests()
{
    QMutexLocker lock(&d->mutex);
    d->requests.clear();
}
