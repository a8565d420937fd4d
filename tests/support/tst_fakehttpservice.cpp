// The fake HTTP service itself: routing, recording, delays and dropped connections.

#include "fakehttpservice.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

using namespace Qt::StringLiterals;
using Answer = FakeHttpService::Answer;

namespace {

// What is left of an answer once its network objects are gone. status is 0 when no HTTP status
// arrived.
struct Reply
{
    QNetworkReply::NetworkError error;
    int status;
    QByteArray body;
    QByteArray header;
};

Reply send(const QByteArray &method, const QUrl &url, const QByteArray &body = {})
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setRawHeader("X-Test", "value 1");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/plain"));
    // Cancels a request that makes no progress for one second; delaysAndDrops() depends on this
    // limit.
    request.setTransferTimeout(1000);
    QNetworkReply *reply = manager.sendCustomRequest(request, method, body);
    // The nested loop makes the call synchronous while events of this thread are still handled.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // A cancelled reply may already be closed, and reading from it would only bring a warning from
    // Qt.
    Reply r{reply->error(), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            reply->isOpen() ? reply->readAll() : QByteArray(), reply->rawHeader("X-Answer")};
    reply->deleteLater();
    return r;
}

} // namespace

class tst_FakeHttpService : public QObject
{
    Q_OBJECT

private slots:
    void routesAndRecords();
    void delaysAndDrops();
};

void tst_FakeHttpService::routesAndRecords()
{
    FakeHttpService fake;
    QVERIFY(fake.isListening());
    Answer a = Answer::text("hello", "text/plain", 201);
    a.headers.append(FakeHttpService::Header("X-Answer", "yes"));
    fake.on("POST", "/a/b", a);
    // Answering with the query itself shows the test what the handler was given.
    fake.on("GET", "/echo", [](const FakeHttpService::Request &r) { return Answer::text(r.query); });

    QUrl url = fake.url(u"/a/b"_s);
    const Reply posted = send("POST", url, QByteArray(100000, 'x'));
    QCOMPARE(posted.status, 201);
    QCOMPARE(posted.body, "hello");
    QCOMPARE(posted.header, "yes");

    url = fake.url(u"/echo"_s);
    url.setQuery(u"q=1&r=%C3%A9"_s);
    // The escaped bytes must come back as sent: the fake hands on the query without decoding it.
    QCOMPARE(send("GET", url).body, "q=1&r=%C3%A9");
    QCOMPARE(send("GET", fake.url(u"/none"_s)).status, 404);

    const QList<FakeHttpService::Request> got = fake.requests();
    // The request answered with 404 is recorded as well, hence three.
    QCOMPARE(got.size(), 3);
    QCOMPARE(got.at(0).method, "POST");
    QCOMPARE(got.at(0).path, "/a/b");
    QCOMPARE(got.at(0).body.size(), 100000);
    // Sent as "X-Test", so the lookup must ignore case.
    QCOMPARE(got.at(0).header("x-test"), "value 1");
    QCOMPARE(got.at(1).query, "q=1&r=%C3%A9");
    QCOMPARE(fake.requests("/echo").size(), 1);
    fake.clearRequests();
    QCOMPARE(fake.requestCount(), 0);
}

void tst_FakeHttpService::delaysAndDrops()
{
    FakeHttpService fake;
    fake.on("GET", "/slow", Answer::delayed(3000, "late"));
    fake.on("GET", "/drop", Answer::dropped());
    // Holds only while /slow stays silent for longer than the transfer timeout in send().
    QCOMPARE(send("GET", fake.url(u"/slow"_s)).error, QNetworkReply::OperationCanceledError);
    // Which error a dropped connection gives is left open; it just must not pass as success.
    QVERIFY(send("GET", fake.url(u"/drop"_s)).error != QNetworkReply::NoError);
}

QTEST_GUILESS_MAIN(tst_FakeHttpService)
#include "tst_fakehttpservice.moc"
