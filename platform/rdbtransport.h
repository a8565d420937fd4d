#pragma once

#include "result.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

namespace rdb {

struct HttpResponse
{
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The value of a header; names compare without regard to case.
    QByteArray header(const char *name) const;
};

// Where and how to reach the service.
struct Endpoint
{
    QString host;
    quint16 port = 0;
    bool tls = false; // https: TLS 1.2 or later, certificate and host name checked
    QString caFile;   // PEM certificates to trust; empty: the system's
};

// A blocking HTTP/1.1 client on one kept-alive connection (Boost.Beast, with
// OpenSSL for TLS). It runs no event loop: the caller's thread waits on the
// socket alone. A request that fails is reported and never sent again.
class RdbTransport
{
public:
    explicit RdbTransport(Endpoint endpoint);
    ~RdbTransport();

    // The answer, or why there is none.
    platform::Result<HttpResponse> post(const QByteArray &target,
                                        const QList<QPair<QByteArray, QByteArray>> &headers,
                                        const QByteArray &body, int timeoutMs);
    void close();

    static constexpr qint64 kMaxBody = qint64(1) << 30;
    // An unreachable host is reported after this long, whatever the request may take.
    static constexpr int kConnectTimeoutMs = 10000;

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace rdb
