#pragma once

// A scripted HTTP/1.1 server on 127.0.0.1 for tests of code that talks to outside services.
//
//   FakeHttpService fake;                        // listens on a free loopback port at once
//   fake.on("POST", "/api/x", FakeHttpService::Answer::text(R"({"status":"ok"})", "application/json"));
//   fake.on("POST", "/api/y", [](const FakeHttpService::Request &r) { return ...; });   // computed answer
//   QUrl base = fake.url("/api/x");              // http://127.0.0.1:<port>/api/x
//   ... run the code under test ...
//   fake.requests()                              // every request received, in order of arrival
//
// The server runs in a thread of its own, so it answers while the test thread is blocked inside the
// code under test. Routes match the method and the path (without the query) exactly; a request
// without a route gets 404. Every answer is sent with "Connection: close". An answer can be delayed
// (to provoke a client time-out) or replaced by dropping the connection without any answer.
// Request bodies are read by Content-Length (chunked request bodies are not supported). Responders
// run on the server thread.

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QUrl>

#include <functional>
#include <memory>
#include <utility>

class FakeHttpService
{
public:
    using Header = std::pair<QByteArray, QByteArray>;

    struct Request
    {
        QByteArray method;
        QByteArray path;  // without the query, still percent-encoded
        QByteArray query; // the part after "?", still percent-encoded
        QList<Header> headers;
        QByteArray body;

        // The value of the first header of that name (case-insensitive), or an empty array.
        QByteArray header(const QByteArray &name) const;
        bool hasHeader(const QByteArray &name) const;
    };

    struct Answer
    {
        int status = 200;
        QList<Header> headers;
        QByteArray body;
        int delayMs = 0;             // wait this long before answering
        bool dropConnection = false; // close the connection instead of answering

        static Answer text(const QByteArray &body,
                           const QByteArray &contentType = "text/plain; charset=utf-8", int status = 200);
        static Answer dropped();
        static Answer delayed(int delayMs, const QByteArray &body = {});
    };

    using Responder = std::function<Answer(const Request &)>;

    FakeHttpService();
    // On this loopback port (0: a free one); isListening() says whether it could.
    explicit FakeHttpService(quint16 port);
    ~FakeHttpService();
    FakeHttpService(const FakeHttpService &) = delete;
    FakeHttpService &operator=(const FakeHttpService &) = delete;

    bool isListening() const;
    quint16 port() const;
    QUrl url(const QString &path = {}) const;

    // A later route for the same method and path replaces the earlier one.
    void on(const QByteArray &method, const QByteArray &path, const Answer &answer);
    void on(const QByteArray &method, const QByteArray &path, Responder responder);

    QList<Request> requests() const;
    QList<Request> requests(const QByteArray &path) const;
    int requestCount() const;
    void clearRequests();

private:
    class Private;
    std::unique_ptr<Private> d;
};

Q_DECLARE_METATYPE(FakeHttpService::Answer)
