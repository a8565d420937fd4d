#pragma once

#include <QNetworkReply>
#include <QString>

namespace platform {

// Why a web request brought no usable answer, as the screens name it: the service could not be
// reached (refused, no such host, the connection dropped), did not answer within timeoutMs, or
// answered with an HTTP error status.
QString requestFailureText(QNetworkReply::NetworkError error, int httpStatus, bool timedOut, int timeoutMs);

// A service that could not be reached, with the cause: "우체국 주소 서비스에 연결할 수 없습니다(연결 거부)".
QString unreachableText(const QString &service, const QString &cause);

} // namespace platform
