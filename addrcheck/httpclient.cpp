#include "httpclient.h"

#include "logging.h"
#include "networkworker.h"
#include "platform/webfailure.h"
#include "platform/webtext.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <cstring>

using namespace Qt::StringLiterals;

namespace adrilo {

// The body of one request. The network layer rewinds a body to send its request again: after an
// authentication challenge, which is wanted, and on its own after the connection broke once the body
// had gone out, which is not: the service may have acted on the first one already.
class HttpClient::RequestBody : public QIODevice
{
public:
    RequestBody(const QByteArray &data, QObject *parent) : QIODevice(parent), m_data(data)
    {
        open(QIODevice::ReadOnly);
    }

    // The next rewind answers a challenge.
    void allowRewind() { m_rewindAllowed = true; }

    qint64 size() const override { return m_data.size(); }

    bool seek(qint64 pos) override
    {
        if (pos < 0 || pos > m_data.size())
            return false;
        if (pos < m_readPos && !m_rewindAllowed)
            return false;
        m_rewindAllowed = false;
        m_readPos = pos;
        return QIODevice::seek(pos);
    }

protected:
    qint64 readData(char *out, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, m_data.size() - m_readPos);
        if (n <= 0)
            return 0;
        std::memcpy(out, m_data.constData() + m_readPos, size_t(n));
        m_readPos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_readPos = 0;
    bool m_rewindAllowed = false;
};

QString HttpAnswer::text() const
{
    return platform::decodeWebText(body, contentType);
}

HttpClient::HttpClient(int timeoutMs)
    : m_timeoutMs(timeoutMs), m_manager(std::make_unique<QNetworkAccessManager>())
{
    QObject::connect(m_manager.get(), &QNetworkAccessManager::authenticationRequired, m_manager.get(),
                     [this](QNetworkReply *, QAuthenticator *auth) {
                         if (m_user.isEmpty())
                             return;
                         auth->setUser(m_user);
                         auth->setPassword(m_password);
                         if (m_body)
                             m_body->allowRewind();
                     });
}

HttpClient::~HttpClient() = default;

void HttpClient::setCredentials(const QString &user, const QString &password)
{
    m_user = user;
    m_password = password;
}

HttpAnswer HttpClient::post(const QUrl &url, const QByteArray &contentType, const QByteArray &body,
                            const QList<Header> &headers)
{
    HttpAnswer answer;
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"http"_s && url.scheme() != u"https"_s)) {
        qCWarning(lcAdrilo) << "no usable service address:" << url.toDisplayString(QUrl::RemoveQuery);
        NetworkWorker::noteFailure(u"서비스 주소가 설정되지 않음"_s);
        return answer;
    }

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    for (const Header &h : headers)
        request.setRawHeader(h.first, h.second);

    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    auto *requestBody = new RequestBody(body, nullptr);
    m_body = requestBody;
    QNetworkReply *reply = m_manager->post(request, requestBody);
    requestBody->setParent(reply);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&deadline, &QTimer::timeout, reply, [&timedOut, reply] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(m_timeoutMs);
    if (!reply->isFinished())
        loop.exec();
    deadline.stop();

    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->isOpen()) // an aborted reply is closed
        answer.body = reply->readAll();
    answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    answer.ok = reply->error() == QNetworkReply::NoError && answer.status >= 200 && answer.status < 300;
    if (!answer.ok) {
        // The address without its query and the error's kind only: a query may carry a service key.
        qCWarning(lcAdrilo).noquote()
            << "request to" << url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)
            << "failed: status" << answer.status << reply->error();
        NetworkWorker::noteFailure(
            platform::requestFailureText(reply->error(), answer.status, timedOut, m_timeoutMs));
    }
    m_body = nullptr;
    reply->deleteLater();
    return answer;
}

} // namespace adrilo
