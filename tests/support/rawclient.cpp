/*
 * Builds HTTP requests as bytes and sends them over plain loopback sockets. request() puts head()
 * in front of a payload that body() can make, and exchange() sends such bytes on a connection of
 * its own and returns the answer's head for statusOf() and headerOf(). A test that holds
 * connections open uses connectTo() with readStatus() and closedByServer(), and closes the
 * descriptors itself, for instance with closeAll().
 */
#include "rawclient.h"

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace RawClient {

int connectTo(int port, const char *from)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(quint16(port));
    sockaddr_in local{};
    local.sin_family = AF_INET;
    // The local port stays 0, so the system picks a free one; an address that does not parse or
    // cannot be bound fails the whole connection.
    const bool bound = !from || (::inet_pton(AF_INET, from, &local.sin_addr) == 1 &&
                                 ::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) == 0);
    if (fd < 0 || !bound || ::connect(fd, reinterpret_cast<sockaddr *>(&to), sizeof to) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

int readStatus(int fd, int timeoutMs)
{
    QByteArray got;
    QElapsedTimer t;
    t.start();
    // The status line is enough: "HTTP/1.1 401 Unauthorized" split at its spaces gives 401.
    while (!got.contains("\r\n") && t.elapsed() < timeoutMs) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, int(qMax<qint64>(1, timeoutMs - t.elapsed()))) <= 0)
            break;
        char buf[4096];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            return got.isEmpty() ? -1 : got.split(' ').value(1).toInt();
        got.append(buf, n);
    }
    return got.isEmpty() ? 0 : got.split(' ').value(1).toInt();
}

QByteArray exchange(int port, const char *from, const QByteArray &raw)
{
    const int fd = connectTo(port, from);
    if (fd < 0)
        return {};
    ::send(fd, raw.constData(), size_t(raw.size()), MSG_NOSIGNAL);
    QByteArray got;
    QElapsedTimer t;
    t.start();
    // Each wait lasts at most 100 ms, so the 5 second limit is looked at again even while the peer
    // stays silent.
    while (!got.contains("\r\n\r\n") && t.elapsed() < 5000) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        char buf[4096];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        got.append(buf, n);
    }
    ::close(fd);
    return got.left(got.indexOf("\r\n\r\n"));
}

int statusOf(const QByteArray &answer)
{
    return answer.split(' ').value(1).toInt();
}

QByteArray headerOf(const QByteArray &answer, const QByteArray &name)
{
    for (const QByteArray &line : answer.split('\n')) {
        // Names compare without case, and trimmed() also removes the carriage return left by
        // splitting at the line feed.
        if (line.toLower().startsWith(QByteArray(name.toLower() + ':')))
            return line.mid(name.size() + 1).trimmed();
    }
    return {};
}

bool closedByServer(int fd)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0)
        return false;
    char c;
    // Waiting data means the connection is not seen as closed, and this read takes one byte of it,
    // so read the answer first.
    const ssize_t n = ::recv(fd, &c, 1, MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno == ECONNRESET);
}

QByteArray authorization(const QString &password)
{
    return "Authorization: Basic " + (TestDatabase::userName() + u':' + password).toUtf8().toBase64() +
           "\r\n";
}

QByteArray body(char op, const QByteArray &sql)
{
    QByteArray b(1, op);
    // The length goes out lowest byte first: 300 becomes 2C 01 00 00.
    const quint32 n = quint32(sql.size());
    for (int i = 0; i < 4; ++i)
        b.append(char((n >> (8 * i)) & 0xff));
    return b + sql;
}

// Each line in extra must bring its own CR LF; the caller adds the blank line that ends the head.
QByteArray head(const QByteArray &extra, bool auth)
{
    return "POST /PARVEX/Server1?db=" + TestDatabase::databaseName().toUtf8() +
           " HTTP/1.1\r\nHost: x\r\nX-Parvex-Protocol: 1\r\n" + (auth ? authorization() : QByteArray()) +
           extra;
}

QByteArray request(const QByteArray &payload)
{
    return head("Content-Length: " + QByteArray::number(payload.size()) + "\r\n") + "\r\n" + payload;
}

bool raiseDescriptorLimit(rlim_t wanted)
{
    rlimit lim{};
    ::getrlimit(RLIMIT_NOFILE, &lim);
    lim.rlim_cur = lim.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &lim);
    ::getrlimit(RLIMIT_NOFILE, &lim);
    // The limit was read back, so the result rests on what the system granted.
    return lim.rlim_cur >= wanted;
}

void closeAll(std::vector<int> &fds)
{
    for (int fd : fds)
        if (fd >= 0)
            ::close(fd);
    fds.clear();
}

} // namespace RawClient
