#include "httpserver.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <thread>
#include <unistd.h>

namespace {

std::string lower(std::string s)
{
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

std::string trim(const std::string &s)
{
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string percentDecode(const std::string &s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
            out.push_back(char(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2])));
            i += 2;
        } else if (s[i] == '+') {
            out.push_back(' ');
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

const char *reason(int status)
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
    case 405:
        return "Method Not Allowed";
    case 410:
        return "Gone";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 422:
        return "Unprocessable Entity";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

using Clock = std::chrono::steady_clock;

// Waits until fd is readable: false on timeout, error or stop.
bool waitReadable(int fd, int timeoutMs, int spinMicros, const std::atomic<bool> &stopping)
{
    pollfd p{fd, POLLIN, 0};
    if (spinMicros > 0) {
        const auto until = Clock::now() + std::chrono::microseconds(spinMicros);
        do {
            p.revents = 0;
            if (::poll(&p, 1, 0) != 0)
                return (p.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
        } while (Clock::now() < until);
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!stopping.load(std::memory_order_relaxed)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        p.revents = 0;
        const int rc = ::poll(&p, 1, int(std::min<long long>(left, 1000)));
        if (rc > 0)
            return true;
        if (rc < 0 && errno != EINTR)
            return false;
    }
    return false;
}

bool writeAll(int fd, const std::string &head, const std::string &body, int timeoutMs)
{
    iovec iov[2] = {{const_cast<char *>(head.data()), head.size()},
                    {const_cast<char *>(body.data()), body.size()}};
    int count = body.empty() ? 1 : 2;
    iovec *v = iov;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (count > 0) {
        const ssize_t n = ::writev(fd, v, count);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                return false;
            pollfd p{fd, POLLOUT, 0};
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0 || ::poll(&p, 1, int(left)) <= 0)
                return false;
            continue;
        }
        std::size_t done = std::size_t(n);
        while (count > 0 && done >= v->iov_len) {
            done -= v->iov_len;
            ++v;
            --count;
        }
        if (count > 0) {
            v->iov_base = static_cast<char *>(v->iov_base) + done;
            v->iov_len -= done;
        }
    }
    return true;
}

} // namespace

std::string HttpRequest::header(const std::string &lowerName) const
{
    for (const auto &h : headers)
        if (h.first == lowerName)
            return h.second;
    return {};
}

// Finds a query parameter by its decoded name; its decoded value into *value.
static bool findParam(const std::string &query, const std::string &name, std::string *value)
{
    std::size_t at = 0;
    while (at <= query.size()) {
        const std::size_t amp = query.find('&', at);
        const std::string part = query.substr(at, amp == std::string::npos ? std::string::npos : amp - at);
        const std::size_t eq = part.find('=');
        if (percentDecode(part.substr(0, eq)) == name) {
            if (value)
                *value = eq == std::string::npos ? std::string() : percentDecode(part.substr(eq + 1));
            return true;
        }
        if (amp == std::string::npos)
            break;
        at = amp + 1;
    }
    return false;
}

bool HttpRequest::hasParam(const std::string &name) const
{
    return findParam(query, name, nullptr);
}

std::string HttpRequest::param(const std::string &name) const
{
    std::string value;
    findParam(query, name, &value);
    return value;
}

HttpServer::HttpServer(Options options, Handler handler) : m_options(options), m_handler(std::move(handler))
{
}

HttpServer::~HttpServer()
{
    stop();
}

bool HttpServer::bind(const std::string &host, int port, std::string &error)
{
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0) {
        error = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    int one = 1;
    ::setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    if (::inet_pton(AF_INET, host.c_str(), &addr.sin_addr) != 1) {
        error = "listen address must be an IPv4 address: " + host;
        return false;
    }
    if (::bind(m_listenFd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 ||
        ::listen(m_listenFd, 256) != 0) {
        error = "cannot listen on " + host + ":" + std::to_string(port) + ": " + std::strerror(errno);
        ::close(m_listenFd);
        m_listenFd = -1;
        return false;
    }
    socklen_t len = sizeof addr;
    ::getsockname(m_listenFd, reinterpret_cast<sockaddr *>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    return true;
}

bool HttpServer::serve()
{
    while (!m_stopping) {
        pollfd p{m_listenFd, POLLIN, 0};
        const int rc = ::poll(&p, 1, 500);
        if (rc <= 0)
            continue;
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        std::unique_lock lock(m_mutex);
        // At the limit, new connections wait here rather than exhaust the machine.
        m_cv.wait(lock, [&] { return m_running < m_options.maxConnections || m_stopping; });
        ++m_running;
        lock.unlock();
        std::thread([this, fd] {
            serveConnection(fd);
            ::close(fd);
            std::lock_guard guard(m_mutex);
            --m_running;
            m_cv.notify_all();
        }).detach();
    }
    std::unique_lock lock(m_mutex);
    m_cv.wait_for(lock, std::chrono::seconds(5), [&] { return m_running == 0; });
    return true;
}

void HttpServer::stop()
{
    m_stopping = true;
    m_cv.notify_all();
    if (m_listenFd >= 0) {
        ::shutdown(m_listenFd, SHUT_RDWR);
    }
}

void HttpServer::serveConnection(int fd)
{
    std::string buf;
    bool first = true;
    for (;;) {
        // Next request: wait while idle, within the keep-alive time.
        std::size_t headerEnd;
        while ((headerEnd = buf.find("\r\n\r\n")) == std::string::npos) {
            if (buf.size() > m_options.maxHeaderBytes) {
                HttpResponse res;
                res.status = 431;
                res.body = "request header too large";
                writeAll(fd,
                         "HTTP/1.1 431 Request Header Fields Too Large\r\nConnection: "
                         "close\r\nContent-Length: 24\r\n\r\n",
                         res.body, 1000);
                return;
            }
            const int timeoutMs =
                buf.empty() ? m_options.keepAliveTimeoutSec * 1000 : m_options.readTimeoutSec * 1000;
            if (!waitReadable(fd, timeoutMs, buf.empty() && !first ? m_options.spinMicros : 0, m_stopping))
                return;
            char chunk[16384];
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0)
                return;
            buf.append(chunk, std::size_t(n));
        }
        first = false;

        HttpRequest req;
        HttpResponse res;
        bool close = false;
        const std::string head = buf.substr(0, headerEnd);
        buf.erase(0, headerEnd + 4);

        std::size_t lineEnd = head.find("\r\n");
        const std::string requestLine = head.substr(0, lineEnd);
        const std::size_t sp1 = requestLine.find(' ');
        const std::size_t sp2 = sp1 == std::string::npos ? sp1 : requestLine.find(' ', sp1 + 1);
        long long length = -1;
        bool bad = sp1 == std::string::npos || sp2 == std::string::npos ||
                   requestLine.compare(sp2 + 1, 7, "HTTP/1.") != 0;
        if (!bad) {
            req.method = requestLine.substr(0, sp1);
            const std::string target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
            const std::size_t q = target.find('?');
            req.path = target.substr(0, q);
            if (q != std::string::npos)
                req.query = target.substr(q + 1);
            std::size_t at = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
            while (at < head.size()) {
                std::size_t end = head.find("\r\n", at);
                if (end == std::string::npos)
                    end = head.size();
                const std::string line = head.substr(at, end - at);
                at = end + 2;
                const std::size_t colon = line.find(':');
                if (colon == std::string::npos || colon == 0) {
                    bad = true;
                    break;
                }
                std::string name = lower(trim(line.substr(0, colon)));
                std::string value = trim(line.substr(colon + 1));
                if (name == "content-length") {
                    char *endp = nullptr;
                    length = std::strtoll(value.c_str(), &endp, 10);
                    if (value.empty() || *endp || length < 0)
                        bad = true;
                } else if (name == "transfer-encoding") {
                    bad = true;
                } else if (name == "connection" && lower(value) == "close") {
                    close = true;
                }
                req.headers.emplace_back(std::move(name), std::move(value));
            }
        }
        if (!bad && length < 0)
            length = 0;
        if (bad) {
            res.status = 400;
            res.body = "malformed HTTP request";
            close = true;
        } else if (std::size_t(length) > m_options.maxBodyBytes) {
            res.status = 413;
            res.body = "request too large";
            close = true;
        } else {
            while (buf.size() < std::size_t(length)) {
                if (!waitReadable(fd, m_options.readTimeoutSec * 1000, 0, m_stopping))
                    return;
                char chunk[65536];
                const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
                if (n <= 0)
                    return;
                buf.append(chunk, std::size_t(n));
            }
            req.body = buf.substr(0, std::size_t(length));
            buf.erase(0, std::size_t(length));
            if (req.method != "POST") {
                res.status = 405;
                res.body = "only POST is served";
            } else {
                try {
                    m_handler(req, res);
                } catch (...) {
                    res = HttpResponse{};
                    res.status = 500;
                    res.body = "internal server error";
                }
            }
        }

        std::string out = "HTTP/1.1 " + std::to_string(res.status) + " " + reason(res.status) + "\r\n";
        out += "Content-Length: " + std::to_string(res.body.size()) + "\r\n";
        if (close)
            out += "Connection: close\r\n";
        for (const auto &h : res.headers)
            out += h.first + ": " + h.second + "\r\n";
        out += "\r\n";
        if (!writeAll(fd, out, res.body, m_options.writeTimeoutSec * 1000))
            return;
        if (close) {
            // Let the client read the answer before the connection goes: drain
            // what it is still sending instead of resetting the connection.
            ::shutdown(fd, SHUT_WR);
            const auto until = Clock::now() + std::chrono::seconds(2);
            char sink[65536];
            while (Clock::now() < until && waitReadable(fd, 200, 0, m_stopping) &&
                   ::recv(fd, sink, sizeof sink, 0) > 0) {
            }
            return;
        }
    }
}
