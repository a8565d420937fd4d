#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

namespace platform {

// The answer of one web request.
struct WebAnswer
{
    bool ok = false; // a 2xx answer arrived in time
    int status = 0;  // the HTTP status; 0 without an answer
    QByteArray body;
    QByteArray contentType;
    QString error; // why the request failed, in Korean (requestFailureText); empty when ok

    // The body decoded by its charset (decodeWebText).
    QString text() const;
};

using WebHeader = std::pair<QByteArray, QByteArray>;

// One GET on a connection of its own (https with the system's certificates
// and the host checked), sent once. The caller waits for the answer, up to
// timeoutMs, without taking user input meanwhile; timers and the network go
// on. Only http and https addresses with a host are asked.
WebAnswer webGet(const QUrl &url, const QList<WebHeader> &headers, int timeoutMs);
// One POST of body with its content type, the same way.
WebAnswer webPost(const QUrl &url, const QByteArray &contentType, const QByteArray &body,
                  const QList<WebHeader> &headers, int timeoutMs);

} // namespace platform
