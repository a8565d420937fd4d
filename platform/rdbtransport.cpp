/*
 * Sends HTTP POST requests to one server over a connection that is kept open between calls, plain
 * or with TLS. post() drops a stale connection, connects if needed, and lets exchange() write the
 * request and read the answer within the deadline. The TLS context and the last resumable session
 * outlive a connection, which makes reconnecting cheaper. Failures come back as text, and a failed
 * exchange closes the connection.
 */
#include "rdbtransport.h"

#include "rdbproto/tls.h"
#include "rdbproto/tlsstream.h"
#include "rdbproto/wirenames.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace rdb {

namespace {

using namespace rdbproto::wirenames;

// A body kept in a QByteArray both ways, so that a result of megabytes is
// written once into the array the result set keeps.
struct QByteArrayBody
{
    using value_type = QByteArray;

    // prepare_payload() takes the Content-Length from this.
    static std::uint64_t size(const value_type &body) { return std::uint64_t(body.size()); }

    // Receives an answer's body from the parser: init() comes first, then put() for the pieces as
    // they arrive, then finish().
    class reader
    {
    public:
        template <bool isRequest, class Fields>
        explicit reader(http::header<isRequest, Fields> &, value_type &body) : m_body(body)
        {
        }
        void init(const boost::optional<std::uint64_t> &length, error_code &ec)
        {
            // The length is known only when the server announced it; a chunked answer comes
            // without one. The limit is checked before reserving, so an oversized announcement
            // allocates nothing.
            if (length) {
                if (*length > std::uint64_t(RdbTransport::kMaxBody)) {
                    ec = http::error::body_limit;
                    return;
                }
                m_body.reserve(qsizetype(*length));
            }
            ec = {};
        }
        template <class ConstBufferSequence>
        std::size_t put(const ConstBufferSequence &buffers, error_code &ec)
        {
            std::size_t n = 0;
            for (const auto b : beast::buffers_range_ref(buffers)) {
                m_body.append(static_cast<const char *>(b.data()), qsizetype(b.size()));
                n += b.size();
            }
            ec = {};
            // The parser needs to know how many bytes were taken; here it is the whole piece.
            return n;
        }
        void finish(error_code &ec) { ec = {}; }

    private:
        value_type &m_body;
    };

    class writer
    {
    public:
        using const_buffers_type = net::const_buffer;
        template <bool isRequest, class Fields>
        explicit writer(const http::header<isRequest, Fields> &, const value_type &body) : m_body(body)
        {
        }
        void init(error_code &ec) { ec = {}; }
        boost::optional<std::pair<const_buffers_type, bool>> get(error_code &ec)
        {
            ec = {};
            // The body goes out as one buffer, and false says that no more follow. The buffer
            // points into the request's own array, so the request must live until the write ends.
            return {{const_buffers_type(m_body.constData(), std::size_t(m_body.size())), false}};
        }

    private:
        const value_type &m_body;
    };
};

// No copy is made: the array must outlive the view and stay unchanged meanwhile.
std::string_view view(const QByteArray &b)
{
    return std::string_view(b.constData(), std::size_t(b.size()));
}

QString text(const error_code &ec)
{
    return QString::fromStdString(ec.message());
}

} // namespace

QByteArray HttpResponse::header(const char *name) const
{
    const QByteArrayView wanted(name);
    // HTTP field names ignore case. With repeated fields the first one wins, and a missing one
    // gives an empty array.
    for (const auto &h : headers)
        if (h.first.compare(wanted, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

// Holds at most one connection, in either plain or secure. close() ends it but leaves the TLS
// context and session for the next connect().
struct RdbTransport::Impl
{
    Endpoint endpoint;
    QByteArray hostHeader;
    net::io_context context{1}; // never runs: the sockets need one, and every wait is our own
    std::unique_ptr<net::ssl::context> tls;
    std::optional<DeadlineSocket> plain;
    std::optional<TlsStream> secure;
    SSL_SESSION *session = nullptr; // the next handshake resumes it
    bool sessionTaken = false;
    beast::flat_buffer buffer;

    ~Impl()
    {
        close();
        if (session)
            SSL_SESSION_free(session);
    }

    bool isOpen() const { return plain.has_value() || secure.has_value(); }
    // Call it only while isOpen() is true; with neither stream present it would reach into an
    // empty optional.
    DeadlineSocket &socket() { return plain ? *plain : secure->next_layer(); }

    void close()
    {
        plain.reset();
        secure.reset();
        // Bytes read beyond the last answer must not become the start of an answer on the next
        // connection.
        buffer.clear();
    }

    bool makeTlsContext(QString &error)
    {
        tls = std::make_unique<net::ssl::context>(net::ssl::context::tls_client);
        SSL_CTX *ctx = tls->native_handle();
        std::string reason;
        if (!rdbproto::applyTlsPolicy(ctx, reason)) {
            error = u"보안 연결을 설정할 수 없습니다: %1"_s.arg(QString::fromStdString(reason));
            // Dropped on failure, so that the next connect() builds a new context instead of using
            // a half-configured one.
            tls.reset();
            return false;
        }
        // With this mode a client handshake fails when the server's certificate cannot be
        // verified.
        SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
        const bool loaded =
            endpoint.caFile.isEmpty()
                ? SSL_CTX_set_default_verify_paths(ctx) == 1
                : SSL_CTX_load_verify_locations(ctx, endpoint.caFile.toLocal8Bit().constData(), nullptr) == 1;
        if (!loaded) {
            error = u"신뢰할 인증서를 읽을 수 없습니다 (%1): %2"_s.arg(
                endpoint.caFile.isEmpty() ? u"시스템 인증서"_s : endpoint.caFile,
                QString::fromStdString(rdbproto::lastTlsError()));
            tls.reset();
            return false;
        }
        return true;
    }

    bool connect(Clock::time_point deadline, QString &error)
    {
        close();
        const std::string host = endpoint.host.toStdString();
        error_code ec;
        std::vector<tcp::endpoint> found;
        if (endpoint.host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0) {
            // The loopback address whatever the resolver says: a minimal root has no /etc/hosts.
            found = {tcp::endpoint(net::ip::address_v4::loopback(), endpoint.port),
                     tcp::endpoint(net::ip::address_v6::loopback(), endpoint.port)};
        } else {
            tcp::resolver resolver(context);
            for (const auto &entry : resolver.resolve(host, std::to_string(endpoint.port), ec))
                found.push_back(entry.endpoint());
            if (ec) {
                error = u"서버 주소를 찾을 수 없습니다 (%1): %2"_s.arg(endpoint.host, text(ec));
                return false;
            }
        }
        DeadlineSocket sock(context);
        // One deadline is set for the whole list of addresses, not a fresh one for each attempt.
        sock.setDeadline(deadline);
        // Starts as an error, so that an empty address list ends as a failure and not as a
        // connected socket.
        ec = net::error::host_not_found;
        for (const tcp::endpoint &to : found) {
            sock.connect(to, ec);
            if (!ec)
                break;
        }
        if (ec) {
            error = u"서버에 연결할 수 없습니다 (%1:%2): %3"_s.arg(endpoint.host)
                        .arg(endpoint.port)
                        .arg(text(ec));
            return false;
        }
        if (!endpoint.tls) {
            plain.emplace(std::move(sock));
            return true;
        }
        // The context is built for the first TLS connection and reused by later ones.
        if (!tls && !makeTlsContext(error))
            return false;
        secure.emplace(std::move(sock), *tls);
        SSL *ssl = secure->native_handle();
        // OpenSSL checks the certificate against the host during the handshake.
        X509_VERIFY_PARAM *param = SSL_get0_param(ssl);
        net::ip::make_address(host, ec);
        const bool isAddress = !ec;
        if (isAddress) {
            X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str());
        } else {
            SSL_set_tlsext_host_name(ssl, host.c_str());
            // A wildcard must fill a whole label: a certificate for "*.host" can match, one for
            // "w*.host" cannot.
            X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
            X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size());
        }
        // The session has to be offered before the handshake starts; a server that does not accept
        // it does a full handshake instead.
        if (session)
            SSL_set_session(ssl, session);
        sessionTaken = false;
        secure->handshake(net::ssl::stream_base::client, ec);
        if (ec) {
            // Read before close(), which frees the SSL object. A wrong host gets its own message,
            // any other verification error its OpenSSL text; X509_V_OK means the handshake failed
            // for a reason outside verification.
            const long verify = SSL_get_verify_result(ssl);
            if (verify == X509_V_ERR_HOSTNAME_MISMATCH || verify == X509_V_ERR_IP_ADDRESS_MISMATCH)
                error = u"서버 인증서가 %1 의 것이 아니어서 연결하지 않았습니다."_s.arg(endpoint.host);
            else if (verify != X509_V_OK)
                error = u"서버 인증서를 신뢰할 수 없어 연결하지 않았습니다: %1"_s.arg(
                    QString::fromUtf8(X509_verify_cert_error_string(verify)));
            else
                error = u"보안 연결을 맺을 수 없습니다 (%1:%2): %3"_s.arg(endpoint.host)
                            .arg(endpoint.port)
                            .arg(QString::fromStdString(rdbproto::lastTlsError()));
            close();
            return false;
        }
        return true;
    }

    // Keeps the session of this connection for the next handshake, once its
    // ticket has come (with TLS 1.3 after the handshake, before the first answer).
    void keepSession()
    {
        if (!secure || sessionTaken)
            return;
        // One try per connection, even when the session turns out not to be resumable.
        sessionTaken = true;
        // SSL_get1_session() hands over a reference, which must be either kept in session or
        // freed. The older session is freed only once its successor is known to be usable.
        SSL_SESSION *s = SSL_get1_session(secure->native_handle());
        if (s && SSL_SESSION_is_resumable(s)) {
            if (session)
                SSL_SESSION_free(session);
            session = s;
        } else if (s) {
            SSL_SESSION_free(s);
        }
    }

    template <class Stream>
    bool exchange(Stream &stream, const http::request<QByteArrayBody> &req, HttpResponse &out, QString &error)
    {
        error_code ec;
        http::write(stream, req, ec);
        if (ec) {
            error = u"요청을 보내지 못했습니다: %1"_s.arg(text(ec));
            return false;
        }
        http::response_parser<QByteArrayBody> parser;
        parser.header_limit(64 * 1024);
        // Also bounds chunked bodies, for which the reader's init() sees no length.
        parser.body_limit(std::uint64_t(kMaxBody));
        // Most answers come within a fraction of a millisecond. Watching the
        // socket that long costs less than putting the thread to sleep and
        // waking it again, which on virtual machines takes longer than the
        // whole request.
        socket().spinNextWait(std::chrono::microseconds(400));
        http::read(stream, buffer, parser, ec);
        if (ec) {
            // Three cases are told apart: the deadline passed, the parser rejected the answer, or
            // the connection was lost. end_of_stream and partial_message belong to the parser's
            // category too, but they mean that the server stopped sending, so they count as a lost
            // connection.
            if (ec == net::error::timed_out)
                error = u"서버 응답 시간이 초과되었습니다."_s;
            else if (ec.category() == http::make_error_code(http::error::bad_version).category() &&
                     ec != http::error::end_of_stream && ec != http::error::partial_message)
                error = u"서버 응답 형식이 잘못되었습니다: %1"_s.arg(text(ec));
            else
                error = u"서버 연결이 끊어졌습니다: %1"_s.arg(text(ec));
            return false;
        }
        auto &msg = parser.get();
        out.status = int(msg.result_int());
        // The fields are views into the parser's message, which ends with this function, so they
        // are copied. The body is moved instead, which spares a second copy of a large result.
        for (const auto &field : msg)
            out.headers.append({QByteArray(field.name_string().data(), qsizetype(field.name_string().size())),
                                QByteArray(field.value().data(), qsizetype(field.value().size()))});
        out.body = std::move(msg.body());
        // Must come before the close() below, because the session is read from the live stream.
        keepSession();
        // The server will not take another request on this connection. close() destroys the object
        // that stream refers to, so nothing may use stream after it.
        if (!msg.keep_alive())
            close();
        return true;
    }
};

RdbTransport::RdbTransport(Endpoint endpoint) : d(std::make_unique<Impl>())
{
    // Built before the endpoint is moved from on the next line.
    d->hostHeader = endpoint.host.toUtf8() + ':' + QByteArray::number(endpoint.port);
    d->endpoint = std::move(endpoint);
    d->buffer.reserve(64 * 1024); // else a large answer arrives in reads of the first answer's size
}

RdbTransport::~RdbTransport() = default;

void RdbTransport::close()
{
    d->close();
}

platform::Result<HttpResponse> RdbTransport::post(const QByteArray &target,
                                                  const QList<QPair<QByteArray, QByteArray>> &headers,
                                                  const QByteArray &body, int timeoutMs)
{
    HttpResponse out;
    QString error;
    const auto now = Clock::now();
    // Counts from the start of the call, so time spent connecting is taken from the time left for
    // the answer.
    const auto deadline = now + std::chrono::milliseconds(timeoutMs);
    // A kept-alive connection that the server closed while it was idle is
    // replaced before the request goes out; once sent, a request is never repeated.
    if (d->isOpen() && d->socket().readableNow())
        d->close();
    // Connecting gets the earlier of two limits: with a timeoutMs below kConnectTimeoutMs the
    // call's own deadline applies.
    if (!d->isOpen() &&
        !d->connect(std::min(deadline, now + std::chrono::milliseconds(kConnectTimeoutMs)), error))
        return platform::failure(error);

    // 11 stands for HTTP/1.1, where a connection stays open unless one side asks to close it.
    http::request<QByteArrayBody> req{http::verb::post, view(target), 11};
    req.set(http::field::host, view(d->hostHeader));
    // set() replaces a field of the same name, so a caller's header can override the host set
    // above, and the last of several equal names remains.
    for (const auto &h : headers)
        req.set(view(h.first), view(h.second));
    req.body() = body;
    // Must follow the body assignment, since it derives the Content-Length from the body's size.
    req.prepare_payload();

    // Replaces the deadline left from connecting or, on a kept connection, from the previous
    // request.
    d->socket().setDeadline(deadline);
    const bool done =
        d->plain ? d->exchange(*d->plain, req, out, error) : d->exchange(*d->secure, req, out, error);
    // After a failed exchange the rest of an answer may still arrive. On a connection kept open,
    // the next request would read it as its own answer.
    if (!done) {
        d->close();
        return platform::failure(error);
    }
    return out;
}

} // namespace rdb
