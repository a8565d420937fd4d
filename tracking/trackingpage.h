#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QTextBrowser;

namespace tracking {

// What this program shows of a tracking web page: the page's text and tables
// as rich text (no scripts run, no images, styles or frames are fetched) and a
// button that opens the page in the system's browser. Pages load without
// holding up the screen; one that cannot be loaded leaves the view empty.
class TrackingPage : public QWidget
{
    Q_OBJECT
public:
    explicit TrackingPage(QWidget *parent = nullptr);
    ~TrackingPage() override;

    // Loads the page at url, dropping a load still under way.
    void load(const QUrl &url);
    void clear();
    QUrl url() const { return m_url; }
    // Opens the page in the system's browser (platform::showHelpPage).
    bool openInBrowser() const;

    QTextBrowser *WebBrowser1 = nullptr;
    QLabel *lblAddress = nullptr;
    QPushButton *btnBrowser = nullptr;

signals:
    // A load ended: shown, or left empty.
    void finished(bool shown);

private:
    void replied(QNetworkReply *reply);
    void drop();

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QUrl m_url;
};

// The operator's tracking page of a waybill: the fallback page
// "/tracking/trackingOld.asp?invoice=" + number on the host of the installation
// setting Tracking/FallbackPageUrl.
QUrl fallbackTrackingPage(const QString &duncde);

} // namespace tracking
