// Why an export got no answer: each bound export against a service that refuses, drops the
// connection, stalls past the time-out or answers with an HTTP error, and against one that answers.

#include "addrcheck/adrilo.h"
#include "adrilotestconfig.h"
#include "tests/support/demoservices.h"
#include "tests/support/fakehttpservice.h"

#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using Answer = FakeHttpService::Answer;

namespace {

constexpr int kTimeoutMs = 500;

struct Bound
{
    const char *name;
    QByteArray path;
    std::function<const char *()> call;
};

QList<Bound> boundExports()
{
    static const QByteArray address = cp949(u"서울특별시 중구 세종대로 110 3층"_s);
    static const char *const items[] = {address.constData()};
    static const char *const keys[] = {"1"};
    static const AdriloStringList list{1, items};
    static const AdriloStringList keyList{1, keys};
    const char *a = address.constData();
    return {
        {"Get_POSTJUSOO", AdriloTestConfig::postalPath, [a] { return Get_POSTJUSOO("key", "04524", a); }},
        {"Get_DLJUSOO", AdriloTestConfig::ediPath, [a] { return Get_DLJUSOO("21465420", "", a); }},
        {"Get_CJJUSOO", AdriloTestConfig::courierPath, [a] { return Get_CJJUSOO("C1", a, a, "1"); }},
        {"Get_NewHDJUSOO", AdriloTestConfig::gatewayPath, [a] { return Get_NewHDJUSOO("C1", " ", "00", a); }},
        {"Get_NewHDJUSOOS", AdriloTestConfig::gatewayPath,
         [] { return Get_NewHDJUSOOS("C1", " ", "00", &keyList, &list); }},
        {"Get_HJJUSOOS", AdriloTestConfig::gtxHanjinPath,
         [] { return Get_HJJUSOOS("test", "plumvad", "H", &keyList, &list); }},
    };
}

} // namespace

class tst_LastFailure : public QObject
{
    Q_OBJECT
private slots:
    void causeOfTheFailedRequest_data();
    void causeOfTheFailedRequest();
};

void tst_LastFailure::causeOfTheFailedRequest_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("cause");
    const QList<Bound> exports = boundExports();
    for (int i = 0; i < exports.size(); ++i) {
        const auto row = [&](const char *fault, const QString &cause) {
            QTest::addRow("%s %s", exports.at(i).name, fault) << i << QString::fromLatin1(fault) << cause;
        };
        row("answered", QString());
        row("refused", u"연결 거부"_s);
        row("dropped", u"응답 없이 연결이 끊김"_s);
        row("stalled", u"1초 안에 응답 없음"_s);
        row("server error", u"HTTP 503 응답"_s);
    }
}

void tst_LastFailure::causeOfTheFailedRequest()
{
    QFETCH(int, index);
    QFETCH(QString, fault);
    QFETCH(QString, cause);
    const Bound e = boundExports().at(index);
    auto fake = std::make_unique<FakeHttpService>();
    demoservices::serve(*fake);
    AdriloTestConfig config(*fake, kTimeoutMs);
    if (fault == u"refused"_s)
        fake.reset(); // nothing listens at the configured port any more
    else if (fault == u"dropped"_s)
        fake->on("POST", e.path, Answer::dropped());
    else if (fault == u"stalled"_s)
        fake->on("POST", e.path, Answer::delayed(kTimeoutMs * 4));
    else if (fault == u"server error"_s)
        fake->on("POST", e.path, Answer::text("busy", "text/plain", 503));

    e.call();
    QCOMPARE(fromCp949(Get_LastFailure()), cause);
    // The next call sends nothing: the failure before does not stay behind.
    Get_CJJUSOO("C1", "x", "x", "0");
    QCOMPARE(fromCp949(Get_LastFailure()), QString());
}

QTEST_GUILESS_MAIN(tst_LastFailure)
#include "tst_lastfailure.moc"
