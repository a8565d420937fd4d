#pragma once

// One HTTP client for one export call. Use it only inside NetworkWorker::run: it owns a network
// manager of the worker thread and waits for each answer in a local event loop there.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <memory>
#include <utility>

class QNetworkAccessManager;

namespace adrilo {

struct HttpAnswer
{
    bool ok = false; // an answer with a 2xx status arrived in time
    int status = 0;
    QByteArray body;
    QByteArray contentType;

    // The body as text, decoded by the answer's charset; without one as UTF-8 when it is valid
    // UTF-8, else as the Korean code page.
    QString text() const;
};

class HttpClient
{
public:
    using Header = std::pair<QByteArray, QByteArray>;

    explicit HttpClient(int timeoutMs);
    ~HttpClient();

    // Answered to an authentication challenge only; never sent unasked.
    void setCredentials(const QString &user, const QString &password);

    // Sends the request once; after a broken connection it is not sent again.
    HttpAnswer post(const QUrl &url, const QByteArray &contentType, const QByteArray &body,
                    const QList<Header> &headers = {});

private:
    class RequestBody;

    int m_timeoutMs;
    QString m_user;
    QString m_password;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    RequestBody *m_body = nullptr; // of the request under way
};

} // namespace adrilo
