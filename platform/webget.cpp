/*
 * Sends one GET or POST and waits for it in a local event loop, so that callers get a finished
 * WebAnswer back. webGet() and webPost() differ only in what they pass to send(), which checks the
 * address, runs the request against a deadline and fills in status, body and error text.
 */
#include "webget.h"

#include "logging.h"
#include "webfailure.h"
#include "webtext.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace platform {

QString WebAnswer::text() const
{
    return decodeWebText(body, contentType);
}

namespace {

WebAnswer send(const QUrl &url, const QList<WebHeader> &headers, int timeoutMs, const QByteArray *postType,
               const QByteArray &body)
{
    WebAnswer answer;
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"http"_s && url.scheme() != u"https"_s)) {
        answer.error = u"서비스 주소가 설정되지 않음"_s;
        qCWarning(lcPlatform) << "web request without a usable address";
        return answer;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    for (const WebHeader &h : headers)
        request.setRawHeader(h.first, h.second);
    // A null postType means GET. Set after the caller's headers, so it replaces a Content-Type
    // given among them.
    if (postType)
        request.setHeader(QNetworkRequest::ContentTypeHeader, *postType);
    QNetworkReply *reply = postType ? manager.post(request, body) : manager.get(request);

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool timedOut = false;
    // abort() makes the reply finish, which ends the loop below; the flag lets the failure be told
    // as a timeout. The deadline covers the whole request, not just a silent spell.
    QObject::connect(&deadline, &QTimer::timeout, reply, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    // A reply that has already finished will not signal again, and the loop would never quit. User
    // input is held back while waiting, but timers and other events still run.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();

    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An aborted reply is closed and cannot be read. The body of an HTTP error answer is kept as
    // well.
    if (reply->isOpen())
        answer.body = reply->readAll();
    answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    answer.ok = reply->error() == QNetworkReply::NoError && answer.status >= 200 && answer.status < 300;
    if (!answer.ok) {
        answer.error = requestFailureText(reply->error(), answer.status, timedOut, timeoutMs);
        // The address without its query: a query may carry a keyword or a key.
        qCWarning(lcPlatform).noquote()
            << "web request to" << url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)
            << "failed:" << answer.error;
    }
    delete reply;
    return answer;
}

} // namespace

WebAnswer webGet(const QUrl &url, const QList<WebHeader> &headers, int timeoutMs)
{
    return send(url, headers, timeoutMs, nullptr, {});
}

WebAnswer webPost(const QUrl &url, const QByteArray &contentType, const QByteArray &body,
                  const QList<WebHeader> &headers, int timeoutMs)
{
    return send(url, headers, timeoutMs, &contentType, body);
}

} // namespace platform
