#include "httpclient.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>

using namespace Qt::StringLiterals;

QString HttpAnswer::text() const
{
    QByteArray charset;
    for (const QByteArray &part : contentType.split(';')) {
        const QByteArray p = part.trimmed();
        if (p.toLower().startsWith("charset="))
            charset = p.mid(8).trimmed();
    }
    if (charset.startsWith('"') && charset.endsWith('"') && charset.size() >= 2)
        charset = charset.mid(1, charset.size() - 2);
    // ICU's "CP949" is IBM's table and its "EUC-KR" lacks the extended syllables ("똠") that Korean
    // servers send under that label; every Korean label is read as "windows-949", its superset.
    static const QList<QByteArray> koreanLabels{"cp949",      "ms949",          "uhc",
                                                "euc-kr",     "euckr",          "cseuckr",
                                                "korean",     "ks_c_5601-1987", "ks_c_5601-1989",
                                                "ksc5601",    "ksc_5601",       "csksc56011987",
                                                "iso-ir-149", "x-windows-949",  "windows-949"};
    if (koreanLabels.contains(charset.toLower()))
        charset = "windows-949";
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid()) {
            return decoder.decode(body);
        }
    }
    // Without a usable charset: UTF-8 when the bytes are UTF-8, else the Korean code page the
    // services use.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString asUtf8 = utf8.decode(body);
    if (!utf8.hasError())
        return asUtf8;
    QStringDecoder korean("windows-949");
    return korean.decode(body);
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
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"http"_s && url.scheme() != u"https"_s))
        return answer;

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    for (const Header &h : headers)
        request.setRawHeader(h.first, h.second);

    QNetworkReply *reply = m_manager->post(request, body);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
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
    reply->deleteLater();
    return answer;
}
