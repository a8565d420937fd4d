// The library called from a plain C program (no Qt, no event loop of the caller's) against fakes.

#include "adrilotestconfig.h"
#include "tests/support/fakehttpservice.h"

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;
using Answer = FakeHttpService::Answer;

// Runs the caller as a separate process, so the fakes are reached through real settings and the
// results are judged by the lines it prints, one per call.
class tst_AdriloCCaller : public QObject
{
    Q_OBJECT

private slots:
    void callsFromPlainC();
};

void tst_AdriloCCaller::callsFromPlainC()
{
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    fake.on("POST", AdriloTestConfig::postalPath,
            Answer::text("<?xml version=\"1.0\"?><error><message>bad key</message></error>", "text/xml"));
    fake.on("POST", AdriloTestConfig::ediPath, Answer::text("", "text/plain", 500));
    fake.on("POST", AdriloTestConfig::gatewayPath,
            Answer::text(R"({"status":"success","address_list":[]})", "application/json"));
    fake.on("POST", AdriloTestConfig::gtxHanjinPath,
            Answer::text(R"({"status":"ok","list":[{"result":"no","message":"m","zipcde":"1","ukey":"k1"}]})",
                         "application/json"));

    QProcess caller;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child has its own environment, so the name of the settings file must be handed over
    // here.
    env.insert(u"ADRILO_CONFIG"_s, config.fileName());
    caller.setProcessEnvironment(env);
    caller.start(QStringLiteral(ADRILO_C_CALLER), {});
    // This blocks the test thread without running its event loop, so the fake has to answer from
    // elsewhere in the meantime.
    QVERIFY(caller.waitForFinished(20000));
    // The exit code means something only after a normal exit, hence this order.
    QCOMPARE(caller.exitStatus(), QProcess::NormalExit);
    QCOMPARE(caller.exitCode(), 0);
    const QList<QByteArray> lines = caller.readAllStandardOutput().split('\n');
    // Both error records have 12 fields, but the postal one ends in 0 and the next one in an empty
    // field.
    QCOMPARE(lines.value(0), "Get_POSTJUSOO error|bad key||||||||||0$");
    QCOMPARE(lines.value(1), "Get_DLJUSOO error|system error||||||||||$");
    QCOMPARE(lines.value(2), "Get_CJJUSOO ");
    QCOMPARE(lines.value(3), "Get_NewHDJUSOOS ");
    QCOMPARE(lines.value(4), "Get_HJJUSOOS no|m||||||1||||k1$");
    // An empty line alone would not show that the gateway was asked, so the request is counted.
    QCOMPARE(fake.requests(AdriloTestConfig::gatewayPath).size(), 1);
}

QTEST_GUILESS_MAIN(tst_AdriloCCaller)
#include "tst_adriloccaller.moc"
