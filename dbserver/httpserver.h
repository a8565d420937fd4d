#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <functional>
#include <memory>
#include <string>

namespace dbserver {

using Request = boost::beast::http::request<boost::beast::http::string_body>;
using RequestHeader = boost::beast::http::request_header<>;
using Response = boost::beast::http::response<boost::beast::http::string_body>;

// The HTTP side of the service, on Boost.Beast. A new connection is read on
// one event-loop thread until the header of its first request is in and
// admitted, under a first-byte and a whole-header deadline, so that clients
// that send nothing or send slowly hold no thread and cannot stop the server
// from accepting; past the cap of such connections, in all or of one client
// address, the server answers 503 and closes. An admitted connection then
// gets a thread of its own, since the database work blocks (a request waiting
// on a table lock must never hold up another client), and keeps it while it
// stays alive; those too are capped in all and per address. Each answer goes
// out in one write. Requests need a Content-Length; chunked bodies are refused.
class HttpServer
{
public:
    struct Options
    {
        int maxConnections = 1024;        // with a thread of their own
        int maxPendingConnections = 4096; // before their first request is admitted
        // The same of one client address (0: no bound of its own), so that
        // one address cannot take every place and leave the others with 503.
        int maxConnectionsPerPeer = 256;
        int maxPendingPerPeer = 128;
        std::size_t maxHeaderBytes = 16u << 10;
        std::size_t maxBodyBytes = 16u << 20;
        int firstByteTimeoutSec = 5;
        int headerTimeoutSec = 10;
        int keepAliveTimeoutSec = 600; // between requests of a connection
        int readTimeoutSec = 30;       // a body that stalls this long is dropped
        int writeTimeoutSec = 120;
        int stopTimeoutSec = 10;
        // After answering, watch the socket this long before sleeping: a
        // client in a loop sends its next request within microseconds, and
        // waking a sleeping thread costs more than that. Only while the
        // client's requests come that fast, and at most half the cores at once.
        int spinMicros = 200;
        std::string tlsCertificate; // PEM chain; with tlsKey: TLS only
        std::string tlsKey;
    };
    // Looks at a request header before any of its body is read: false with
    // the answer in res refuses it, and the connection closes after the answer.
    // peer: the client's address as text.
    using Admit = std::function<bool(const RequestHeader &, const std::string &peer, Response &)>;
    using Handler = std::function<void(const Request &, const std::string &peer, Response &)>;

    HttpServer(Options options, Admit admit, Handler handler);
    ~HttpServer();

    // Listens (and loads the TLS certificate and key); the port is known afterwards.
    bool bind(const std::string &host, int port, std::string &error);
    int port() const;
    // Serves until stop(): then refuses new requests, calls atStop, gives the
    // requests in flight stopTimeoutSec to finish, calls interrupt, and waits
    // a little more.
    bool serve(const std::function<void()> &atStop, const std::function<void()> &interrupt);
    // From any thread (not from a signal handler).
    void stop();

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace dbserver
