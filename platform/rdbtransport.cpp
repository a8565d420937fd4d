#include "rdbtransport.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

#ifndef Q_OS_WIN
#include <poll.h>
#endif
#include <QTcpSocket>

using namespace Qt::StringLiterals;

QByteArray HttpResponse::header(const QByteArray &lowerName) const
{
    for (const auto &h : headers)
        if (h.first == lowerName)
            return h.second;
    return {};
}

RdbTransport::RdbTransport(const QString &host, quint16 port)
    : m_host(host), m_port(port), m_hostHeader(host.toUtf8() + ':' + QByteArray::number(port))
{
}

RdbTransport::~RdbTransport() = default;

void RdbTransport::close()
{
    if (m_socket) {
        m_socket->abort();
        m_socket.reset();
    }
    m_buffer.clear();
}

bool RdbTransport::ensureConnected(int timeoutMs, QString &error)
{
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        // A kept-alive socket may have been closed by the server while idle;
        // look once without waiting, and start afresh when it was.
        m_socket->waitForReadyRead(0);
        if (m_socket->state() == QAbstractSocket::ConnectedState && m_socket->bytesAvailable() == 0)
            return true;
        close();
    }
    close();
    m_socket = std::make_unique<QTcpSocket>();
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_socket->connectToHost(m_host, m_port);
    if (!m_socket->waitForConnected(timeoutMs)) {
        error =
            u"서버에 연결할 수 없습니다 (%1:%2): %3"_s.arg(m_host).arg(m_port).arg(m_socket->errorString());
        close();
        return false;
    }
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return true;
}

bool RdbTransport::post(const QByteArray &target, const QList<QPair<QByteArray, QByteArray>> &headers,
                        const QByteArray &body, int timeoutMs, HttpResponse &out, QString &error)
{
    out = HttpResponse{};
    const QDeadlineTimer deadline(timeoutMs);
    if (!ensureConnected(qMin(timeoutMs, kConnectTimeoutMs), error))
        return false;

    QByteArray req;
    req.reserve(256 + body.size());
    req += "POST " + target + " HTTP/1.1\r\nHost: " + m_hostHeader + "\r\nConnection: keep-alive\r\n";
    for (const auto &h : headers)
        req += h.first + ": " + h.second + "\r\n";
    req += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    req += body;

    qint64 written = 0;
    while (written < req.size()) {
        const qint64 n = m_socket->write(req.constData() + written, req.size() - written);
        if (n < 0) {
            error = u"요청을 보내지 못했습니다: %1"_s.arg(m_socket->errorString());
            close();
            return false;
        }
        written += n;
    }
    while (m_socket->bytesToWrite() > 0) {
        if (!m_socket->waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime())))) {
            error = u"요청을 보내지 못했습니다: %1"_s.arg(m_socket->errorString());
            close();
            return false;
        }
    }
    if (!readResponse(int(deadline.remainingTime()), out, error)) {
        close();
        return false;
    }
    const QByteArray conn = out.header("connection").toLower();
    if (conn == "close")
        close();
    return true;
}

// Most answers come within a fraction of a millisecond. Watching the socket
// that long costs less than putting the thread to sleep and waking it again,
// which on virtual machines takes longer than the whole request.
void RdbTransport::spinUntilReadable()
{
#ifndef Q_OS_WIN
    pollfd p{int(m_socket->socketDescriptor()), POLLIN, 0};
    QElapsedTimer spin;
    spin.start();
    do {
        p.revents = 0;
        if (::poll(&p, 1, 0) != 0)
            return;
    } while (spin.nsecsElapsed() < kSpinNanoseconds);
#endif
}

bool RdbTransport::readResponse(int timeoutMs, HttpResponse &out, QString &error)
{
    const QDeadlineTimer deadline(timeoutMs);
    auto fill = [&]() -> bool {
        if (m_socket->bytesAvailable() == 0)
            spinUntilReadable();
        if (m_socket->bytesAvailable() == 0) {
            const qint64 left = deadline.remainingTime();
            if (left == 0 || !m_socket->waitForReadyRead(int(qMax<qint64>(1, left)))) {
                error = m_socket->state() == QAbstractSocket::ConnectedState
                            ? u"서버 응답 시간이 초과되었습니다."_s
                            : u"서버 연결이 끊어졌습니다: %1"_s.arg(m_socket->errorString());
                return false;
            }
        }
        m_buffer += m_socket->readAll();
        return true;
    };

    qsizetype headerEnd = -1;
    while ((headerEnd = m_buffer.indexOf("\r\n\r\n")) < 0) {
        if (m_buffer.size() > 64 * 1024) {
            error = u"서버 응답 형식이 잘못되었습니다."_s;
            return false;
        }
        if (!fill())
            return false;
    }
    const QByteArray head = m_buffer.left(headerEnd);
    m_buffer.remove(0, headerEnd + 4);

    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
    if (status.size() < 2 || !status[0].startsWith("HTTP/1.")) {
        error = u"서버 응답 형식이 잘못되었습니다."_s;
        return false;
    }
    out.status = status[1].toInt();
    qint64 length = -1;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        out.headers.append({name, value});
        if (name == "content-length")
            length = value.toLongLong();
        else if (name == "transfer-encoding" && value.toLower() != "identity") {
            error = u"서버 응답 형식이 잘못되었습니다 (chunked)."_s;
            return false;
        }
    }
    if (length < 0 || length > kMaxBody) {
        error = u"서버 응답 형식이 잘못되었습니다 (length)."_s;
        return false;
    }
    if (m_buffer.size() >= length) {
        out.body = m_buffer.left(length);
        m_buffer.remove(0, length);
        return true;
    }
    out.body = std::move(m_buffer);
    m_buffer = QByteArray();
    out.body.reserve(length);
    while (out.body.size() < length) {
        if (m_socket->bytesAvailable() == 0) {
            const qint64 left = deadline.remainingTime();
            if (left == 0 || !m_socket->waitForReadyRead(int(qMax<qint64>(1, left)))) {
                error = u"서버 응답을 끝까지 받지 못했습니다."_s;
                return false;
            }
        }
        const qint64 want = qMin<qint64>(length - out.body.size(), m_socket->bytesAvailable());
        const qsizetype at = out.body.size();
        out.body.resize(at + want);
        const qint64 got = m_socket->read(out.body.data() + at, want);
        if (got < 0) {
            error = u"서버 응답을 끝까지 받지 못했습니다."_s;
            return false;
        }
        out.body.resize(at + got);
    }
    return true;
}
