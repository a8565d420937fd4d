#pragma once

// A TCP socket for Beast's blocking reads and writes that end at a deadline.
// Asio's own blocking calls wait without limit; this layer runs them on a
// non-blocking socket and waits with poll() until the deadline. It also lets
// asynchronous operations through to the socket, so a connection can start on
// an event loop and go on blocking in a thread of its own (the TLS layer above
// it stays the same object). Plain C++: the server and the client use it.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <utility>

#ifdef _WIN32
#include <winsock2.h>
#else
#include <poll.h>
#endif

namespace rdbproto {

inline int pollSockets(pollfd *fds, unsigned count, int timeoutMs)
{
#ifdef _WIN32
    return ::WSAPoll(fds, ULONG(count), timeoutMs);
#else
    return ::poll(fds, nfds_t(count), timeoutMs);
#endif
}

class DeadlineSocket
{
public:
    using Clock = std::chrono::steady_clock;
    using socket_type = boost::asio::ip::tcp::socket;
    using executor_type = socket_type::executor_type;
    using lowest_layer_type = socket_type::lowest_layer_type;
    using error_code = boost::system::error_code;

    explicit DeadlineSocket(socket_type socket) : m_socket(std::move(socket)) {}
    explicit DeadlineSocket(boost::asio::io_context &context) : m_socket(context) {}
    DeadlineSocket(DeadlineSocket &&) = default;

    executor_type get_executor() { return m_socket.get_executor(); }
    lowest_layer_type &lowest_layer() { return m_socket.lowest_layer(); }
    const lowest_layer_type &lowest_layer() const { return m_socket.lowest_layer(); }
    socket_type &socket() { return m_socket; }

    // Blocking calls from now on: each read and write ends at the deadline.
    void startBlocking()
    {
        error_code ec;
        m_socket.non_blocking(true, ec);
    }
    // Moves the socket to another I/O context (one that never runs, say, so
    // that its readiness wakes no event loop); no operation may be pending.
    void moveTo(boost::asio::io_context &context)
    {
        error_code ec;
        const auto protocol = m_socket.local_endpoint(ec).protocol();
        const auto fd = m_socket.release(ec);
        if (!ec)
            m_socket = socket_type(context, protocol, fd);
    }

    void setDeadline(Clock::time_point at)
    {
        m_deadline = at;
        m_mode = Mode::Fixed;
    }
    // Until the first byte of a read arrives the deadline is firstByte; that
    // byte moves it to `within` from then. Each wait for a request uses it.
    void expectRequest(Clock::time_point firstByte, Clock::duration within)
    {
        m_deadline = firstByte;
        m_within = within;
        m_mode = Mode::FirstByte;
    }
    // Every read that brings data moves the deadline to `within` from then.
    void setStallLimit(Clock::duration within)
    {
        m_within = within;
        m_deadline = Clock::now() + within;
        m_mode = Mode::Stall;
    }
    // The next wait for input first watches the socket this long: an answer
    // that comes within it costs no sleep and wake-up of the thread. `gate`
    // bounds how many threads watch at once.
    void spinNextWait(std::chrono::microseconds spin, std::atomic<int> *gate = nullptr, int maxSpinning = 0)
    {
        m_spin = spin;
        m_spinGate = gate;
        m_maxSpinning = maxSpinning;
    }
    // When the first byte of the last expected request came.
    Clock::time_point firstByteAt() const { return m_firstByteAt; }
    // A readable abortFd ends waits for input with operation_aborted; -1: none.
    void setAbortFd(int fd) { m_abortFd = fd; }

    template <class MutableBufferSequence> std::size_t read_some(const MutableBufferSequence &buffers)
    {
        error_code ec;
        const std::size_t n = read_some(buffers, ec);
        if (ec)
            throw boost::system::system_error(ec);
        return n;
    }

    template <class MutableBufferSequence>
    std::size_t read_some(const MutableBufferSequence &buffers, error_code &ec)
    {
        for (;;) {
            const std::size_t n = m_socket.read_some(buffers, ec);
            if (!ec) {
                if (m_mode != Mode::Fixed && n > 0) {
                    const auto now = Clock::now();
                    m_deadline = now + m_within;
                    if (m_mode == Mode::FirstByte) {
                        m_mode = Mode::Fixed;
                        m_firstByteAt = now;
                    }
                }
                return n;
            }
            if (ec != boost::asio::error::would_block && ec != boost::asio::error::try_again)
                return 0;
            if (!waitFor(POLLIN, ec))
                return 0;
        }
    }

    template <class ConstBufferSequence> std::size_t write_some(const ConstBufferSequence &buffers)
    {
        error_code ec;
        const std::size_t n = write_some(buffers, ec);
        if (ec)
            throw boost::system::system_error(ec);
        return n;
    }

    template <class ConstBufferSequence>
    std::size_t write_some(const ConstBufferSequence &buffers, error_code &ec)
    {
        for (;;) {
            const std::size_t n = m_socket.write_some(buffers, ec);
            if (!ec)
                return n;
            if (ec != boost::asio::error::would_block && ec != boost::asio::error::try_again)
                return 0;
            if (!waitFor(POLLOUT, ec))
                return 0;
        }
    }

    template <class MutableBufferSequence, class Handler>
    auto async_read_some(const MutableBufferSequence &buffers, Handler &&handler)
    {
        return m_socket.async_read_some(buffers, std::forward<Handler>(handler));
    }

    template <class ConstBufferSequence, class Handler>
    auto async_write_some(const ConstBufferSequence &buffers, Handler &&handler)
    {
        return m_socket.async_write_some(buffers, std::forward<Handler>(handler));
    }

    // Connects before the deadline (the socket is opened for the endpoint).
    void connect(const boost::asio::ip::tcp::endpoint &to, error_code &ec)
    {
        m_socket.close(ec);
        m_socket.open(to.protocol(), ec);
        if (ec)
            return;
        m_socket.non_blocking(true, ec);
        m_socket.connect(to, ec);
        if (ec == boost::asio::error::in_progress || ec == boost::asio::error::would_block) {
            const int saved = m_abortFd;
            m_abortFd = -1;
            const bool ready = waitFor(POLLOUT, ec);
            m_abortFd = saved;
            if (!ready)
                return;
            int err = 0;
            socklen_t len = sizeof err;
            ::getsockopt(m_socket.native_handle(), SOL_SOCKET, SO_ERROR, reinterpret_cast<char *>(&err),
                         &len);
            ec = err ? error_code(err, boost::system::system_category()) : error_code();
        }
        if (!ec)
            m_socket.set_option(boost::asio::ip::tcp::no_delay(true), ec);
    }

    // True when the peer has sent something or closed: for a socket that
    // should be idle, a sign that it is no longer usable.
    bool readableNow()
    {
        pollfd p{m_socket.native_handle(), POLLIN, 0};
        return pollSockets(&p, 1, 0) != 0;
    }

private:
    bool spinFor(pollfd *fds, int count)
    {
        if (m_spin.count() <= 0)
            return false;
        const auto spin = std::exchange(m_spin, std::chrono::microseconds(0));
        if (m_spinGate && m_spinGate->fetch_add(1, std::memory_order_relaxed) >= m_maxSpinning) {
            m_spinGate->fetch_sub(1, std::memory_order_relaxed);
            return false;
        }
        const auto until = Clock::now() + spin;
        bool ready = false;
        do {
            if (pollSockets(fds, unsigned(count), 0) > 0) {
                ready = true;
                break;
            }
        } while (Clock::now() < until);
        if (m_spinGate)
            m_spinGate->fetch_sub(1, std::memory_order_relaxed);
        return ready;
    }

    bool waitFor(short events, error_code &ec)
    {
        pollfd fds[2] = {{m_socket.native_handle(), events, 0}, {m_abortFd, POLLIN, 0}};
        const int count = (events & POLLIN) && m_abortFd >= 0 ? 2 : 1;
        bool ready = (events & POLLIN) && spinFor(fds, count);
        while (!ready) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - Clock::now()).count();
            if (left <= 0) {
                ec = boost::asio::error::timed_out;
                return false;
            }
            const int rc = pollSockets(fds, unsigned(count), int(std::min<long long>(left, 60000)));
            if (rc < 0 && errno != EINTR) {
                ec = error_code(errno, boost::system::system_category());
                return false;
            }
            ready = rc > 0;
        }
        if (count == 2 && (fds[1].revents & POLLIN) && !(fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
            ec = boost::asio::error::operation_aborted;
            return false;
        }
        return true;
    }

    enum class Mode { Fixed, FirstByte, Stall };

    socket_type m_socket;
    Clock::time_point m_deadline = Clock::time_point::max();
    Clock::duration m_within{};
    Mode m_mode = Mode::Fixed;
    Clock::time_point m_firstByteAt{};
    std::chrono::microseconds m_spin{0};
    std::atomic<int> *m_spinGate = nullptr;
    int m_maxSpinning = 0;
    int m_abortFd = -1;
};

} // namespace rdbproto
