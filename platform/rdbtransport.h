#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class QTcpSocket;

struct HttpResponse
{
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers; // names lower-cased
    QByteArray body;

    QByteArray header(const QByteArray &lowerName) const;
};

// A minimal blocking HTTP/1.1 client on one kept-alive socket. It runs no
// event loop: the caller's thread waits on the socket alone. A request that
// fails is reported and never sent again.
class RdbTransport
{
public:
    RdbTransport(const QString &host, quint16 port);
    ~RdbTransport();

    bool post(const QByteArray &target, const QList<QPair<QByteArray, QByteArray>> &headers,
              const QByteArray &body, int timeoutMs, HttpResponse &out, QString &error);
    void close();

    static constexpr qint64 kMaxBody = qint64(1) << 30;
    // An unreachable host is reported after this long, whatever the request may take.
    static constexpr int kConnectTimeoutMs = 10000;

private:
    bool ensureConnected(int timeoutMs, QString &error);
    bool readResponse(int timeoutMs, HttpResponse &out, QString &error);
    void spinUntilReadable();
    static constexpr qint64 kSpinNanoseconds = 400000;

    QString m_host;
    quint16 m_port;
    QByteArray m_hostHeader;
    std::unique_ptr<QTcpSocket> m_socket;
    QByteArray m_buffer;
};
