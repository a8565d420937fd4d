/*
 * Fetches a tracking page over HTTP without blocking and shows its decoded text. load() resets the
 * view and sends the request, and replied() fills the view or leaves it empty, then reports
 * through finished(). m_reply marks the one request whose answer still counts, so a dropped load
 * can end without touching the view. m_url is the address that links are resolved against and that
 * the browser button opens; it stays after a failed request and goes with clear().
 */
#include "trackingpage.h"

#include "framework/layoutbuilder.h"
#include "logging.h"
#include "platform/helptopics.h"
#include "platform/installationconfig.h"
#include "platform/webtext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace framework::layout;

namespace tracking {

namespace {

// Limits the wait without any data passing, not the length of the whole load.
constexpr int kTimeoutMs = 15000;

// Shows the page's own text only: nothing it refers to is fetched.
class PageText : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

} // namespace

QUrl fallbackTrackingPage(const QString &duncde)
{
    QString host = platform::InstallationConfig::instance().value(u"Tracking/FallbackPageUrl"_s).trimmed();
    while (host.endsWith(u'/'))
        host.chop(1);
    // Without the setting the address is empty, which load() answers with finished(false).
    if (host.isEmpty())
        return {};
    QUrl url(host + u"/tracking/trackingOld.asp"_s);
    QUrlQuery query;
    // Encoded beforehand because QUrlQuery takes its items as already encoded: a "&" in the number
    // becomes "%26" and cannot start another item.
    query.addQueryItem(u"invoice"_s, QString::fromLatin1(QUrl::toPercentEncoding(duncde)));
    url.setQuery(query);
    return url;
}

TrackingPage::TrackingPage(QWidget *parent) : QWidget(parent), m_network(new QNetworkAccessManager(this))
{
    WebBrowser1 = new PageText(this);
    WebBrowser1->setObjectName(u"WebBrowser1"_s);
    WebBrowser1->setOpenLinks(false);
    // A link goes to the system's browser, which can show what this view does not.
    connect(WebBrowser1, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) {
        const QUrl target = m_url.resolved(link);
        if (target.scheme() == u"http"_s || target.scheme() == u"https"_s)
            platform::showHelpPage(target);
    });
    lblAddress = new QLabel(this);
    lblAddress->setObjectName(u"lblAddress"_s);
    lblAddress->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long address must not widen the page: the panel beside it keeps its width.
    lblAddress->setMinimumWidth(1);
    lblAddress->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    btnBrowser = new QPushButton(u"브라우저에서 보기"_s, this);
    btnBrowser->setObjectName(u"btnBrowser"_s);
    // In a dialog, Enter could otherwise press this button.
    btnBrowser->setAutoDefault(false);
    btnBrowser->setEnabled(false);
    connect(btnBrowser, &QPushButton::clicked, this, [this] { openInBrowser(); });

    Column{Row{stretch(1, lblAddress), btnBrowser}.margins(4, 2, 4, 2), stretch(1, WebBrowser1)}
        .margins(0)
        .spacing(0)
        .attachTo(this);
    connect(m_network, &QNetworkAccessManager::finished, this, &TrackingPage::replied);
}

TrackingPage::~TrackingPage()
{
    // The manager is a child and outlives this destructor's body, so its signal is cut before
    // abort() can raise it.
    disconnect(m_network, nullptr, this, nullptr);
    drop();
}

void TrackingPage::drop()
{
    // Forgotten first, so that its end is not taken for the page's.
    if (QNetworkReply *reply = m_reply.data()) {
        m_reply = nullptr;
        // abort() raises finished() at once; replied() then finds that m_reply no longer names
        // this reply and only disposes of it.
        reply->abort();
    }
}

void TrackingPage::clear()
{
    drop();
    m_url.clear();
    WebBrowser1->clear();
    lblAddress->clear();
    btnBrowser->setEnabled(false);
}

void TrackingPage::load(const QUrl &url)
{
    clear();
    if (!url.isValid() || url.host().isEmpty()) {
        // This is emitted before load() returns, while the result of a request comes later from
        // the event loop.
        emit finished(false);
        return;
    }
    m_url = url;
    lblAddress->setText(url.toDisplayString());
    btnBrowser->setEnabled(true);
    QNetworkRequest request(url);
    request.setTransferTimeout(kTimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    m_reply = m_network->get(request);
}

void TrackingPage::replied(QNetworkReply *reply)
{
    // Done ahead of the test below so that dropped replies are freed too, and deferred because the
    // reply's own signal is still being handled.
    reply->deleteLater();
    if (reply != m_reply)
        return; // a load given up for a later one
    m_reply = nullptr;
    // When no HTTP answer came, the attribute is missing and reads as 0, which fails the range
    // below.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
        // The page stays empty; the address and the browser button remain.
        qCInfo(lcTracking).noquote() << "tracking page not loaded:"
                                     << reply->url().toDisplayString(QUrl::RemoveQuery)
                                     << reply->errorString();
        emit finished(false);
        return;
    }
    const QString text = platform::decodeWebText(
        reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
    WebBrowser1->setHtml(text);
    emit finished(true);
}

bool TrackingPage::openInBrowser() const
{
    return m_url.isValid() && platform::showHelpPage(m_url);
}

} // namespace tracking
