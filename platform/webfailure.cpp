/*
 * Turns the outcome of a failed web request into a short Korean phrase, and wraps such a phrase in
 * a sentence that names the service.
 */
#include "webfailure.h"

using namespace Qt::StringLiterals;

namespace platform {

QString requestFailureText(QNetworkReply::NetworkError error, int httpStatus, bool timedOut, int timeoutMs)
{
    // Checked before the error code, since a request aborted at its deadline reports a
    // cancellation, not a timeout. Seconds are rounded up: 1500 ms reads as 2.
    if (timedOut || error == QNetworkReply::TimeoutError)
        return u"%1초 안에 응답 없음"_s.arg((timeoutMs + 999) / 1000);
    switch (error) {
    case QNetworkReply::NoError:
        break;
    case QNetworkReply::ConnectionRefusedError:
        return u"연결 거부"_s;
    case QNetworkReply::HostNotFoundError:
        return u"서버를 찾을 수 없음"_s;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError: // closed after the request went out: it is not sent twice
        return u"응답 없이 연결이 끊김"_s;
    case QNetworkReply::SslHandshakeFailedError:
        return u"보안 연결 실패"_s;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return u"네트워크 연결 실패"_s;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return u"프록시 연결 실패"_s;
    default:
        // Errors not listed above are told by their status when the server sent one, such as 404;
        // without one only a general phrase is left.
        if (httpStatus == 0)
            return u"통신 오류"_s;
        break;
    }
    return u"HTTP %1 응답"_s.arg(httpStatus);
}

QString unreachableText(const QString &service, const QString &cause)
{
    return u"%1에 연결할 수 없습니다(%2)"_s.arg(service, cause);
}

} // namespace platform
