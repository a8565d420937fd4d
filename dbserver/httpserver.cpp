/*
 * Serves HTTP POST requests, over TLS when a certificate is set, with one event loop for new
 * connections and a blocking thread for each admitted one. accept() hands a socket to a
 * PendingConnection, which waits for the first byte, does any handshake, reads the header and has
 * it admitted. Only then does the connection get a thread, where serveConnection answers request
 * after request. The pending tables belong to the event-loop thread and need no lock; the worker
 * counts are shared under a mutex. bind() must succeed before serve(), which runs until stop().
 */
#include "httpserver.h"

#include "log.h"
#include "rdbproto/tls.h"
#include "rdbproto/tlsstream.h"
#include "rdbproto/wirenames.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <sys/eventfd.h>
#include <thread>
#include <type_traits>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace dbserver {

namespace {

using namespace rdbproto::wirenames;
using Parser = http::request_parser<http::string_body>;
using std::chrono::seconds;

// The two overloads let the templates below reach the TCP socket and its deadlines whether or not
// TLS lies on top of it.
DeadlineSocket &socketOf(DeadlineSocket &s)
{
    return s;
}

DeadlineSocket &socketOf(TlsStream &s)
{
    return s.next_layer();
}

// The client's address; empty when the socket no longer knows it.
std::string peerOf(const tcp::socket &sock)
{
    error_code ec;
    const tcp::endpoint at = sock.remote_endpoint(ec);
    return ec ? std::string() : at.address().to_string();
}

// Beast writes HTTP/1.1 as 11. The length is not set here; prepare_payload adds it just before the
// answer is written.
Response errorResponse(int status, std::string text)
{
    Response res{http::status(status), 11};
    res.set(http::field::content_type, "text/plain; charset=utf-8");
    res.body() = std::move(text);
    return res;
}

// The answer to a request that could not be read; 0: close without one.
int statusForReadError(const error_code &ec)
{
    // The parser's errors share one category, so comparing it with that of any one of them
    // separates bad HTTP from socket, TLS and timeout errors.
    if (ec.category() != http::make_error_code(http::error::bad_method).category())
        return 0; // the connection broke, timed out or the server stops
    // The client ended its side between two requests or inside one, so there is no whole request
    // to answer.
    if (ec == http::error::end_of_stream || ec == http::error::partial_message)
        return 0;
    if (ec == http::error::header_limit || ec == http::error::buffer_overflow)
        return 431;
    if (ec == http::error::body_limit)
        return 413;
    return 400;
}

std::string reasonForStatus(int status)
{
    switch (status) {
    case 413:
        return "request too large";
    case 431:
        return "request header too large";
    default:
        return "malformed HTTP request";
    }
}

// A Beast parser reads a single message, so each request needs a new one, with its limits set
// before the first read. The header limit is capped at 65533: an option of 100000 becomes 65533,
// while 8192 stays.
std::unique_ptr<Parser> newParser(const HttpServer::Options &o)
{
    auto p = std::make_unique<Parser>();
    // Beast keeps the length of a field in 16 bits and throws past it, out of
    // the event loop: no header may be longer than a field can be.
    p->header_limit(std::uint32_t(std::min<std::size_t>(o.maxHeaderBytes, 0xffff - 2)));
    p->body_limit(o.maxBodyBytes);
    return p;
}

// Lets plain and TLS connections, which are different template types, stand in one set and be
// ended the same way.
struct PendingBase
{
    virtual ~PendingBase() = default;
    virtual void abort() = 0;
};

} // namespace

// The state shared by the event loop, the connection threads and the callers of stop(). Members
// are destroyed in reverse order, so the acceptor and the timer go before the context they were
// built on.
struct HttpServer::Impl
{
    Options o;
    Admit admit;
    Handler handler;

    net::io_context ioc{1};
    // Connections that have a thread of their own move to this context, which
    // never runs: their readiness then wakes nobody but their own thread.
    net::io_context parked{1};
    tcp::acceptor acceptor{ioc};
    // Null means plain HTTP. TLS streams are built on this context, so it has to outlive the
    // connections.
    std::unique_ptr<net::ssl::context> tls;
    net::steady_timer acceptPause{ioc};
    int port = 0;
    // Set once by stop() and not cleared again, so a stopped server cannot be started a second
    // time.
    std::atomic<bool> stopping{false};
    int stopFd = -1;                                     // readable once the server stops
    // These pointers own nothing. A connection is kept alive by the shared_ptr in its waiting
    // handlers, and it has to leave the set through dropPending before the last of them is gone.
    std::unordered_set<PendingBase *> pending;           // event-loop thread only
    std::unordered_map<std::string, int> pendingPerPeer; // event-loop thread only
    char drainScratch[16384];                            // event-loop thread only: dropped bytes

    // Guards workers and workersPerPeer. The condition variable is signalled whenever a worker
    // ends, for the waits in serve() and the destructor.
    std::mutex mutex;
    std::condition_variable cv;
    int workers = 0;
    std::unordered_map<std::string, int> workersPerPeer;
    RepeatedLog refusals{std::chrono::seconds(10)};
    std::atomic<int> spinning{0};
    int maxSpinning = 1;

    bool admitHeader(const RequestHeader &h, const std::string &peer, Response &res);
    void accept();
    void onAccepted(tcp::socket sock);
    void refuseAtAccept(tcp::socket &sock, std::string_view text);
    void addPending(PendingBase *p, const std::string &peer);
    void dropPending(PendingBase *p, const std::string &peer);
    bool reserveWorker(const std::string &peer, std::string &refusal);
    void releaseWorker(const std::string &peer);
    template <class Stream>
    void startWorker(Stream &&stream, beast::flat_buffer &&buffer, std::unique_ptr<Parser> parser,
                     std::string peer);
    template <class Stream>
    void serveConnection(Stream &stream, beast::flat_buffer &buffer, std::unique_ptr<Parser> parser,
                         const std::string &peer);
    template <class Stream> bool writeResponse(Stream &stream, Response &res, bool close);
    template <class Stream> void reply(Stream &stream, Response res);
    template <class Stream> void closeGracefully(Stream &stream);
};

namespace {

// A connection before its first request is admitted, driven by the event loop.
template <class Stream>
class PendingConnection final : public PendingBase,
                                public std::enable_shared_from_this<PendingConnection<Stream>>
{
public:
    PendingConnection(HttpServer::Impl &server, Stream stream, std::string peer)
        : m_server(server), m_stream(std::move(stream)), m_timer(server.ioc), m_peer(std::move(peer))
    {
    }

    // Registers first, so the connection counts against the limits and can be reached by stop()
    // from the start. Waiting for readability takes no bytes: they stay in the socket for the
    // handshake or the header parser. It needs an object already held by a shared_ptr, so this
    // cannot be done in the constructor.
    void start()
    {
        m_server.addPending(this, m_peer);
        armTimer(seconds(m_server.o.firstByteTimeoutSec));
        auto self = this->shared_from_this();
        socketOf(m_stream).socket().async_wait(tcp::socket::wait_read,
                                               [self](error_code ec) { self->onFirstByte(ec); });
    }

    void abort() override { finish(); }

private:
    // Each arming outdates the wait before it, also one whose expiry is
    // already queued.
    void armTimer(Clock::duration after)
    {
        // The wait for the first byte gets generation 1 and the one for the header 2. If the first
        // expires just as the second is armed, its handler compares 1 with 2 and does nothing.
        const unsigned generation = ++m_generation;
        m_timer.expires_after(after);
        auto self = this->shared_from_this();
        m_timer.async_wait([self, generation](error_code ec) {
            if (!ec && generation == self->m_generation)
                self->finish();
        });
    }

    void onFirstByte(error_code ec)
    {
        // Handlers already queued still run after finish() has closed the socket; this test,
        // repeated in the other handlers, makes them leave without touching it.
        if (m_done)
            return;
        if (ec)
            return finish();
        // From the first byte on, the whole header (and the handshake) has its own deadline.
        armTimer(seconds(m_server.o.headerTimeoutSec));
        // The choice is made at compile time because a plain socket has no async_handshake to
        // call.
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            auto self = this->shared_from_this();
            m_stream.async_handshake(net::ssl::stream_base::server, [self](error_code ec) {
                if (self->m_done)
                    return;
                if (ec)
                    return self->finish();
                self->readHeader();
            });
        } else {
            readHeader();
        }
    }

    // The read keeps references to the buffer and the parser, so both are members. It may take in
    // part of the body along with the header; those bytes stay in m_buffer and move to the worker
    // with it.
    void readHeader()
    {
        m_parser = newParser(m_server.o);
        auto self = this->shared_from_this();
        http::async_read_header(m_stream, m_buffer, *m_parser,
                                [self](error_code ec, std::size_t) { self->onHeader(ec); });
    }

    void onHeader(error_code ec)
    {
        if (m_done)
            return;
        if (ec) {
            const int status = statusForReadError(ec);
            if (!status)
                return finish();
            return refuse(errorResponse(status, reasonForStatus(status)));
        }
        Response res;
        if (!m_server.admitHeader(m_parser->get(), m_peer, res))
            return refuse(std::move(res));
        // The thread is reserved last, so a header that is refused takes no place. After a true
        // result the place has to be given back by exactly one releaseWorker.
        std::string refusal;
        if (!m_server.reserveWorker(m_peer, refusal))
            return refuse(errorResponse(503, std::move(refusal)));
        // Marked as done before the stream is moved away, so that neither a late timer nor abort()
        // works on the emptied socket. From here on the connection counts as a worker and no
        // longer as pending.
        m_done = true;
        ++m_generation;
        m_timer.cancel();
        m_server.dropPending(this, m_peer);
        m_server.startWorker(std::move(m_stream), std::move(m_buffer), std::move(m_parser), m_peer);
    }

    // The answer moves into a member because async_write only refers to it until its handler runs.
    // Five seconds cover the whole write, so a client that does not read cannot hold the
    // connection.
    void refuse(Response res)
    {
        m_answer = std::move(res);
        m_answer.version(11);
        m_answer.keep_alive(false);
        m_answer.prepare_payload();
        armTimer(seconds(5));
        auto self = this->shared_from_this();
        http::async_write(m_stream, m_answer, [self](error_code ec, std::size_t) {
            if (self->m_done)
                return;
            if (ec)
                return self->finish();
            self->drain();
        });
    }

    // Lets the client read the answer before the connection goes: what it
    // still sends is read and dropped for a moment instead of resetting the
    // connection under it.
    void drain()
    {
        error_code ignored;
        socketOf(m_stream).socket().shutdown(tcp::socket::shutdown_send, ignored);
        // Two seconds for the whole drain: drainSome does not arm the timer again, so a client
        // that never stops sending is cut off as well.
        armTimer(seconds(2));
        drainSome();
    }

    void drainSome()
    {
        auto self = this->shared_from_this();
        // Connections may share the one scratch buffer, since nobody looks at its content and the
        // loop has a single thread. The read goes to the TCP socket, below TLS, as the bytes need
        // no decoding to be dropped.
        socketOf(m_stream).socket().async_read_some(net::buffer(m_server.drainScratch),
                                                    [self](error_code ec, std::size_t) {
                                                        if (self->m_done)
                                                            return;
                                                        if (ec)
                                                            return self->finish();
                                                        self->drainSome();
                                                    });
    }

    // Ends a connection that did not become a worker; a second call does nothing. Closing the
    // socket makes the outstanding operations complete with an error, and their handlers then
    // release the last references to this object.
    void finish()
    {
        if (m_done)
            return;
        m_done = true;
        ++m_generation;
        m_timer.cancel();
        error_code ignored;
        socketOf(m_stream).socket().close(ignored);
        m_server.dropPending(this, m_peer);
    }

    HttpServer::Impl &m_server;
    Stream m_stream;
    net::steady_timer m_timer;
    unsigned m_generation = 0;
    bool m_done = false;
    beast::flat_buffer m_buffer;
    std::unique_ptr<Parser> m_parser;
    Response m_answer;
    const std::string m_peer; // the client's address, taken at accept
};

// Gathers what a connection takes along from the event loop to its thread, behind one pointer that
// the thread can reset at a moment of its choosing.
template <class Stream> struct WorkerConnection
{
    Stream stream;
    beast::flat_buffer buffer;
    std::unique_ptr<Parser> parser;
    std::string peer;
};

} // namespace

// Called on the event loop for a connection's first request and on its own thread for the later
// ones, so the admit callback has to bear calls from several threads at once. On false, res holds
// the answer to send.
bool HttpServer::Impl::admitHeader(const RequestHeader &h, const std::string &peer, Response &res)
{
    if (h.method() != http::verb::post) {
        res = errorResponse(405, "only POST is served");
        return false;
    }
    // One plain Content-Length, no Transfer-Encoding: a length that two
    // readers could read differently smuggles a request in the body.
    const auto length = h[http::field::content_length];
    // Without a Content-Length the view is empty, and all_of over nothing is true, so such a
    // request goes on to admit. Values like "+5" or "5, 5" fail the digit test.
    if (h.count(http::field::transfer_encoding) || h.count(http::field::content_length) > 1 ||
        !std::all_of(length.begin(), length.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        res = errorResponse(400, "malformed HTTP request");
        return false;
    }
    return admit(h, peer, res);
}

void HttpServer::Impl::addPending(PendingBase *p, const std::string &peer)
{
    pending.insert(p);
    ++pendingPerPeer[peer];
}

// The count falls only if the pointer was still in the set, so a repeated call cannot free a place
// twice. An address is removed at zero, or the table would grow with every client ever seen.
void HttpServer::Impl::dropPending(PendingBase *p, const std::string &peer)
{
    if (!pending.erase(p))
        return;
    const auto it = pendingPerPeer.find(peer);
    if (it != pendingPerPeer.end() && --it->second <= 0)
        pendingPerPeer.erase(it);
}

// Tests and takes both places, the total one and the address's own, under one lock, so two
// requests cannot share the last place. A limit per address of zero or less is off. With a limit
// of 2, an address holding 1 gets in and then holds 2; its next connection is refused.
bool HttpServer::Impl::reserveWorker(const std::string &peer, std::string &refusal)
{
    bool full = false;
    {
        std::lock_guard lock(mutex);
        int &held = workersPerPeer[peer];
        full = workers >= o.maxConnections;
        if (!full && (o.maxConnectionsPerPeer <= 0 || held < o.maxConnectionsPerPeer)) {
            ++workers;
            ++held;
            return true;
        }
        // The lookup above created an entry for an address not yet known; a refusal takes it out
        // again.
        if (held == 0)
            workersPerPeer.erase(peer);
    }
    // The refusal is logged after the lock is released, so that ending workers do not wait for the
    // log.
    if (full) {
        refusal = "too many connections";
        refusals.line("connections", "refused a request from " + peer + ": " +
                                         std::to_string(o.maxConnections) +
                                         " connections in all (max_connections)");
    } else {
        refusal = "too many connections from this address";
        refusals.line("connections " + peer, "refused a request from " + peer + ": it holds " +
                                                 std::to_string(o.maxConnectionsPerPeer) +
                                                 " connections (max_connections_per_peer)");
    }
    return false;
}

void HttpServer::Impl::releaseWorker(const std::string &peer)
{
    std::lock_guard lock(mutex);
    --workers;
    const auto it = workersPerPeer.find(peer);
    if (it != workersPerPeer.end() && --it->second <= 0)
        workersPerPeer.erase(it);
    // Signalled while the lock is still held: the destructor may free this object once it sees
    // zero workers, and a signal after unlocking could reach a destroyed condition variable.
    cv.notify_all();
}

void HttpServer::Impl::accept()
{
    acceptor.async_accept([this](error_code ec, tcp::socket sock) {
        // Returning without another accept leaves the event loop no work from the listener, which
        // lets ioc.run() in serve() come to its end.
        if (stopping || ec == net::error::operation_aborted)
            return;
        if (!ec) {
            onAccepted(std::move(sock));
            accept();
            return;
        }
        // Out of descriptors, say: try again shortly rather than spin.
        acceptPause.expires_after(std::chrono::milliseconds(100));
        acceptPause.async_wait([this](error_code ec) {
            if (!ec && !stopping)
                accept();
        });
    });
}

void HttpServer::Impl::onAccepted(tcp::socket sock)
{
    error_code ignored;
    // Turns off Nagle's algorithm, so a short answer is not held back until the client has
    // acknowledged earlier data.
    sock.set_option(tcp::no_delay(true), ignored);
    std::string peer = peerOf(sock);
    // Checked before a connection object exists, so a refused socket does not enter the tables.
    // With a limit of 100 the hundredth connection finds 99 and gets in; the next finds 100 and is
    // refused.
    if (int(pending.size()) >= o.maxPendingConnections) {
        refusals.line("pending",
                      "refused a connection from " + peer + ": " + std::to_string(o.maxPendingConnections) +
                          " connections before their first request in all (max_pending_connections)");
        refuseAtAccept(sock, "too many connections");
        return;
    }
    // A limit of zero or less turns the test per address off.
    if (o.maxPendingPerPeer > 0) {
        const auto it = pendingPerPeer.find(peer);
        if (it != pendingPerPeer.end() && it->second >= o.maxPendingPerPeer) {
            refusals.line("pending " + peer,
                          "refused a connection from " + peer + ": it holds " +
                              std::to_string(o.maxPendingPerPeer) +
                              " connections before their first request (max_pending_per_peer)");
            refuseAtAccept(sock, "too many connections from this address");
            return;
        }
    }
    if (tls) {
        auto c = std::make_shared<PendingConnection<TlsStream>>(
            *this, TlsStream(DeadlineSocket(std::move(sock)), *tls), std::move(peer));
        c->start();
    } else {
        auto c = std::make_shared<PendingConnection<DeadlineSocket>>(*this, DeadlineSocket(std::move(sock)),
                                                                     std::move(peer));
        c->start();
    }
}

void HttpServer::Impl::refuseAtAccept(tcp::socket &sock, std::string_view text)
{
    // No thread and no waiting: the answer goes out if the socket takes it at
    // once. A TLS client could not read it; it only sees the connection close.
    const std::string answer = "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Type: "
                               "text/plain\r\nContent-Length: " +
                               std::to_string(text.size()) + "\r\n\r\n" + std::string(text);
    error_code ec;
    sock.non_blocking(true, ec);
    // Takes in what has already arrived. Closing a socket with unread bytes makes TCP send a
    // reset, which could discard the answer before the client reads it.
    sock.read_some(net::buffer(drainScratch), ec);
    if (!tls)
        sock.write_some(net::buffer(answer), ec);
    sock.shutdown(tcp::socket::shutdown_send, ec);
    sock.close(ec);
}

// Takes over the place reserved by reserveWorker and gives it back when the thread ends or cannot
// be started. The address is copied into the connection rather than moved, because the catch block
// still needs it.
template <class Stream>
void HttpServer::Impl::startWorker(Stream &&stream, beast::flat_buffer &&buffer,
                                   std::unique_ptr<Parser> parser, std::string peer)
{
    auto conn = std::make_unique<WorkerConnection<Stream>>(
        WorkerConnection<Stream>{std::move(stream), std::move(buffer), std::move(parser), peer});
    // Done here on the event-loop thread, before the new thread exists, so the two never handle
    // the socket at the same time.
    socketOf(conn->stream).moveTo(parked);
    try {
        std::thread([this, c = std::move(conn)]() mutable {
            serveConnection(c->stream, c->buffer, std::move(c->parser), c->peer);
            const std::string peer = std::move(c->peer);
            // The connection has to go before its place is given back: at zero workers the
            // destructor may free the server, and with it the context the socket belongs to. The
            // address is moved out first because it lives inside the connection.
            c.reset();
            releaseWorker(peer);
        }).detach();
    } catch (const std::system_error &e) {
        // The lambda that owned the connection is already destroyed, which closed the socket; only
        // the place is left to give back.
        logLine(std::string("cannot start a connection thread: ") + e.what());
        releaseWorker(peer);
    }
}

// The blocking loop of one connection: header, admission, body, handler, answer. Each return leads
// back to the lambda in startWorker, which destroys the connection and frees its place.
template <class Stream>
void HttpServer::Impl::serveConnection(Stream &stream, beast::flat_buffer &buffer,
                                       std::unique_ptr<Parser> parser, const std::string &peer)
{
    DeadlineSocket &sock = socketOf(stream);
    sock.startBlocking();
    // Waits for input end when the server stops; writing an answer does not.
    sock.setAbortFd(stopFd);
    const std::chrono::microseconds spin(o.spinMicros);
    // Watching for the next request pays only while the client sends its
    // requests in quick succession: a client in a loop does, a person at a
    // screen does not. (The gap seen after a sleep includes the wake-up.)
    const auto quick = spin * 10;
    bool spinNext = spin.count() > 0;
    Clock::time_point answeredAt;
    // The event loop has already read and admitted the first header, so the first round goes
    // straight on to its body.
    for (bool first = true;; first = false) {
        error_code ec;
        if (!first) {
            parser = newParser(o);
            sock.expectRequest(Clock::now() + seconds(o.keepAliveTimeoutSec), seconds(o.headerTimeoutSec));
            if (spinNext)
                sock.spinNextWait(spin, &spinning, maxSpinning);
            http::read_header(stream, buffer, *parser, ec);
            // The gap runs from the end of the last answer to the first byte of this request. It
            // is judged anew each round, so one slow request turns the spinning off and a quick
            // one turns it on again.
            spinNext = spin.count() > 0 && sock.firstByteAt() - answeredAt <= quick;
            if (ec == net::error::operation_aborted) {
                // Stopping: a request that has begun to arrive is refused.
                if (buffer.size() > 0 || sock.readableNow())
                    reply(stream, errorResponse(503, "the server is stopping"));
                return;
            }
            if (ec) {
                if (const int status = statusForReadError(ec))
                    reply(stream, errorResponse(status, reasonForStatus(status)));
                return;
            }
            Response res;
            if (!admitHeader(parser->get(), peer, res)) {
                reply(stream, std::move(res));
                return;
            }
        }
        // The body of an admitted request: it may come slowly, but not stall.
        sock.setStallLimit(seconds(o.readTimeoutSec));
        // Continues with the parser and buffer that read the header, so body bytes that came along
        // with it are not lost.
        http::read(stream, buffer, *parser, ec);
        if (ec) {
            if (ec == net::error::operation_aborted)
                reply(stream, errorResponse(503, "the server is stopping"));
            else if (const int status = statusForReadError(ec))
                reply(stream, errorResponse(status, reasonForStatus(status)));
            return;
        }
        Request req = parser->release();
        Response res;
        bool close = !req.keep_alive();
        // A request that is complete only after the stop has begun is not handed to the handler
        // any more.
        if (stopping) {
            res = errorResponse(503, "the server is stopping");
        } else {
            // An exception that left the thread's function would end the whole process. Caught
            // here, it costs one request: the details go to the log, and the client gets a general
            // text in place of whatever the handler had put into res.
            try {
                handler(req, peer, res);
            } catch (const std::exception &e) {
                logLine(std::string("request failed: ") + e.what());
                res = errorResponse(500, "internal server error");
            }
        }
        // Read again because the server may have been stopped while the handler ran. The answer
        // then tells the client that the connection closes.
        close = close || stopping;
        if (!writeResponse(stream, res, close))
            return;
        answeredAt = Clock::now();
        if (close) {
            closeGracefully(stream);
            return;
        }
    }
}

// Completes and sends an answer. The body must be final by now, since prepare_payload derives the
// length from it. False means the client did not get it all, and the connection cannot be used
// further.
template <class Stream> bool HttpServer::Impl::writeResponse(Stream &stream, Response &res, bool close)
{
    res.version(11);
    res.keep_alive(!close);
    res.prepare_payload();
    // While the server stops, a write gets five seconds at most: a timeout of 30 becomes 5, one of
    // 3 stays 3.
    socketOf(stream).setDeadline(Clock::now() +
                                 seconds(stopping ? std::min(o.writeTimeoutSec, 5) : o.writeTimeoutSec));
    error_code ec;
    http::write(stream, res, ec);
    return !ec;
}

template <class Stream> void HttpServer::Impl::reply(Stream &stream, Response res)
{
    if (writeResponse(stream, res, true))
        closeGracefully(stream);
}

template <class Stream> void HttpServer::Impl::closeGracefully(Stream &stream)
{
    DeadlineSocket &sock = socketOf(stream);
    error_code ec;
    sock.socket().shutdown(tcp::socket::shutdown_send, ec);
    // The descriptor stays readable after a stop and would end the reads below at once. The
    // two-second deadline bounds them instead.
    sock.setAbortFd(-1);
    sock.setDeadline(Clock::now() + seconds(2));
    char sink[16384];
    // Drops input until the client closes, an error occurs or the deadline passes. If the shutdown
    // failed, nothing is read at all.
    while (!ec)
        sock.read_some(net::buffer(sink), ec);
}

HttpServer::HttpServer(Options options, Admit admit, Handler handler) : d(std::make_unique<Impl>())
{
    d->o = std::move(options);
    d->admit = std::move(admit);
    d->handler = std::move(handler);
    // At most half of the processors may be busy watching sockets: 8 give 4. A count of 1, or of 0
    // when it is unknown, gives 1.
    d->maxSpinning = std::max(1, int(std::thread::hardware_concurrency() / 2));
    // Nothing here reads this descriptor, so the single write in stop() keeps it readable for all
    // workers, also for those that begin to wait later.
    d->stopFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

// Waits without a time limit, because the detached threads use this object until their last
// releaseWorker. The lock is released before its mutex is destroyed, and the descriptor is closed
// only when no worker can watch it any more.
HttpServer::~HttpServer()
{
    stop();
    std::unique_lock lock(d->mutex);
    d->cv.wait(lock, [&] { return d->workers == 0; });
    lock.unlock();
    if (d->stopFd >= 0)
        ::close(d->stopFd);
}

int HttpServer::port() const
{
    return d->port;
}

bool HttpServer::bind(const std::string &host, int port, std::string &error)
{
    // TLS is set up before the listener opens, so a bad certificate or key is reported without a
    // port having been taken.
    if (!d->o.tlsCertificate.empty()) {
        d->tls = std::make_unique<net::ssl::context>(net::ssl::context::tls_server);
        SSL_CTX *ctx = d->tls->native_handle();
        if (!rdbproto::applyTlsPolicy(ctx, error))
            return false;
        // OpenSSL returns 1 for success. The last call compares the key with the certificate, so
        // it has to follow the two that load them.
        if (SSL_CTX_use_certificate_chain_file(ctx, d->o.tlsCertificate.c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(ctx, d->o.tlsKey.c_str(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_check_private_key(ctx) != 1) {
            error = "cannot load the TLS certificate " + d->o.tlsCertificate + " and key " + d->o.tlsKey +
                    ": " + rdbproto::lastTlsError();
            return false;
        }
    }
    error_code ec;
    const auto address = net::ip::make_address(host, ec);
    if (ec) {
        error = "listen address must be an IP address: " + host;
        return false;
    }
    const tcp::endpoint at(address, std::uint16_t(port));
    d->acceptor.open(at.protocol(), ec);
    // Allows a restart on the same port while connections of the previous run still linger in
    // TIME_WAIT. Each step from here on runs only if the one before left no error.
    if (!ec)
        d->acceptor.set_option(net::socket_base::reuse_address(true), ec);
    if (!ec)
        d->acceptor.bind(at, ec);
    if (!ec)
        d->acceptor.listen(net::socket_base::max_listen_connections, ec);
    if (ec) {
        error = "cannot listen on " + host + ":" + std::to_string(port) + ": " + ec.message();
        return false;
    }
    // Asks the socket rather than repeating the argument: for port 0 the system picks a free one,
    // which port() then returns.
    d->port = d->acceptor.local_endpoint(ec).port();
    return true;
}

// The calling thread becomes the event-loop thread and is held until stop(). Workers then get
// stopTimeoutSec to end by themselves and five more seconds after the interrupt, so a setting of
// 30 waits about 35 in all. False means some were still running.
bool HttpServer::serve(const std::function<void()> &atStop, const std::function<void()> &interrupt)
{
    d->accept();
    d->ioc.run();
    // The listener and the connections before their first request are gone;
    // the rest finish what is in flight.
    if (atStop)
        atStop();
    std::unique_lock lock(d->mutex);
    if (d->cv.wait_for(lock, seconds(d->o.stopTimeoutSec), [&] { return d->workers == 0; }))
        return true;
    // Ending workers need the mutex to sign off, so it must not be held while the log is written
    // and the callback runs.
    lock.unlock();
    logLine("interrupting the statements still running");
    if (interrupt)
        interrupt();
    lock.lock();
    if (d->cv.wait_for(lock, seconds(5), [&] { return d->workers == 0; }))
        return true;
    logLine(std::to_string(d->workers) + " connections did not end in time");
    return false;
}

// May be called from any thread and more than once; the exchange lets only the first call through.
// Workers are woken through the descriptor, the event loop through the posted handler.
void HttpServer::stop()
{
    if (d->stopping.exchange(true))
        return;
    const std::uint64_t one = 1;
    if (d->stopFd >= 0)
        (void)!::write(d->stopFd, &one, sizeof one);
    Impl *impl = d.get();
    // The acceptor, the timer and the pending set belong to the event-loop thread, so the closing
    // is posted there instead of being done by the caller.
    net::post(d->ioc, [impl] {
        error_code ignored;
        impl->acceptor.close(ignored);
        impl->acceptPause.cancel();
        // Works on a copy because abort() leads to dropPending, which erases from the set and
        // would invalidate the iterator of a loop over it.
        const std::vector<PendingBase *> all(impl->pending.begin(), impl->pending.end());
        for (PendingBase *p : all)
            p->abort();
    });
}

} // namespace dbserver
