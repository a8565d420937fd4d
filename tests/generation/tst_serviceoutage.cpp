// An address or courier service that refuses the connection, drops it or does not answer in time is
// no address error: the generation screen says which service could not be reached and why, through
// the real address-check library and relay calls against local services that fail that way.

#include "addrcheck/adrilobinding.h"
#include "framework/session.h"
#include "generation/tflb5101.h"
#include "platform/installationconfig.h"
#include "platform/registrykeys.h"
#include "platform/sqlquote.h"
#include "platform/tregistry.h"
#include "tests/generation/demoaddressconfig.h"
#include "tests/generation/demoorderscreen.h"
#include "tests/generation/orderfileload.h"
#include "tests/support/demoorders.h"
#include "tests/support/demoservices.h"
#include "tests/support/fakehttpservice.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Answer = FakeHttpService::Answer;

namespace {

enum class Fault { None, Refused, Dropped, Stalled, ServerError };

constexpr int kTimeoutMs = 1000;

} // namespace
Q_DECLARE_METATYPE(Fault)

class tst_ServiceOutage : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    ScreenFixture f;
    FakeHttpService m_services;
    quint16 m_deadPort = 0;

    // The library's and the program's settings: every service on the fake, the one that fails
    // refused at a port where nothing listens.
    void pointAt(const QByteArray &refusedPath);
    TfLB5101 *loadOrders(const QString &customer);

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadTellsTheServiceIsDown_data();
    void loadTellsTheServiceIsDown();
    void registrationTellsTheRelayIsDown();
};

void tst_ServiceOutage::pointAt(const QByteArray &refusedPath)
{
    const auto url = [&](const char *path) {
        const quint16 port = refusedPath == path ? m_deadPort : m_services.port();
        return u"http://127.0.0.1:%1%2"_s.arg(port).arg(QLatin1StringView(path));
    };
    demoaddressconfig::pointAt(m_dir.filePath(u"adrilo.ini"_s), m_services, kTimeoutMs, refusedPath,
                               m_deadPort);
    const QString relay = url(demoservices::path::waybillRegistration);
    demoorderscreen::pointRelay(relay.left(relay.indexOf(u"/HanjinAPI"_s)), m_services.url());
}

void tst_ServiceOutage::initTestCase()
{
    demoorderscreen::setUp(f, m_dir);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_services.isListening());
    m_deadPort = demoorderscreen::refusingPort();
}

void tst_ServiceOutage::init()
{
    orderfileload::asStaffWithoutOptions();
    demoservices::serve(m_services);
    pointAt({});
}

void tst_ServiceOutage::cleanup()
{
    f.closeScreens();
}

TfLB5101 *tst_ServiceOutage::loadOrders(const QString &customer)
{
    auto *s = f.open<TfLB5101>(u"LB5101"_s);
    if (!s)
        return nullptr;
    for (const demoorders::OrderFile &o : demoorders::files()) {
        if (o.customer == customer) {
            const QString step =
                orderfileload::load(s, customer, o.layout, m_dir.filePath(u"orders/"_s + o.fileName()));
            if (step.isEmpty())
                return s;
            qWarning("%s", qPrintable(step));
        }
    }
    return nullptr;
}

void tst_ServiceOutage::loadTellsTheServiceIsDown_data()
{
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("message"); // empty: the load goes through
    QTest::addColumn<int>("rows");        // left in the grid
    QTest::addColumn<QString>("courier"); // given to the customer for the case; empty: its own

    const QString again = u".\r잠시 후 주문서를 다시 불러와 주세요."_s;
    const QByteArray postal = demoservices::path::postal;
    QTest::newRow("postal answers") << u"PX00014"_s << postal << Fault::None << QString() << 5 << QString();
    QTest::newRow("postal refused") << u"PX00013"_s << postal << Fault::Refused
                                    << u"우체국 주소 서비스에 연결할 수 없습니다(연결 거부)"_s + again << 0
                                    << QString();
    QTest::newRow("postal dropped") << u"PX00014"_s << postal << Fault::Dropped
                                    << u"우체국 주소 서비스에 연결할 수 없습니다(응답 없이 연결이 끊김)"_s +
                                           again
                                    << 0 << QString();
    QTest::newRow("postal stalled") << u"PX00013"_s << postal << Fault::Stalled
                                    << u"우체국 주소 서비스에 연결할 수 없습니다(1초 안에 응답 없음)"_s +
                                           again
                                    << 0 << QString();
    QTest::newRow("EDI server error")
        << u"PX00007"_s << QByteArray(demoservices::path::edi) << Fault::ServerError
        << u"택배사 EDI 주소 서비스에 연결할 수 없습니다(HTTP 500 응답)"_s + again << 0 << u"07"_s;
    // The address service's own text for its failure comes first.
    QTest::newRow("courier address refused")
        << u"PX00005"_s << QByteArray(demoservices::path::courier) << Fault::Refused
        << u"정제시스템오류: 택배사 주소 서비스에 연결할 수 없습니다(연결 거부)"_s + again << 0 << QString();
    // The batch refinement keeps the rows; the generation refuses them until the file is loaded again.
    QTest::newRow("gateway dropped")
        << u"PX00006"_s << QByteArray(demoservices::path::gateway) << Fault::Dropped
        << u" 정제시스템 오류 입니다. .\r택배사 주소 게이트웨이에 연결할 수 없습니다(응답 없이 연결이 끊김)"_s +
               again
        << 5 << QString();
    QTest::newRow("refinement stalled")
        << u"PX00009"_s << QByteArray(demoservices::path::gtxHanjin) << Fault::Stalled
        << u" 정제시스템 오류 입니다. .\r주소정제 서비스에 연결할 수 없습니다(1초 안에 응답 없음)"_s + again
        << 5 << QString();
}

void tst_ServiceOutage::loadTellsTheServiceIsDown()
{
    QFETCH(QString, customer);
    QFETCH(QByteArray, path);
    QFETCH(Fault, fault);
    QFETCH(QString, message);
    QFETCH(int, rows);
    QFETCH(QString, courier);
    // No demo customer with an order file has courier 07, whose rows the EDI service checks.
    const QString own =
        TestDatabase::scalar(sqlFormat(u"SELECT TAKCDE FROM L003 WHERE CUSCDE = %s"_s, {customer}));
    const auto setCourier = [&](const QString &code) {
        return TestDatabase::exec(
            sqlFormat(u"UPDATE L003 SET TAKCDE = %s WHERE CUSCDE = %s"_s, {code, customer}));
    };
    if (!courier.isEmpty())
        QVERIFY(setCourier(courier));
    const auto restore = qScopeGuard([&] {
        if (!courier.isEmpty())
            setCourier(own);
    });
    switch (fault) {
    case Fault::None:
        break;
    case Fault::Refused:
        pointAt(path);
        break;
    case Fault::Dropped:
        m_services.on("POST", path, Answer::dropped());
        break;
    case Fault::Stalled:
        m_services.on("POST", path, Answer::delayed(kTimeoutMs * 3));
        break;
    case Fault::ServerError:
        m_services.on("POST", path, Answer::text("busy", "text/plain", 500));
        break;
    }
    m_services.clearRequests();
    TfLB5101 *s = loadOrders(customer);
    QVERIFY(s);
    QStringList said;
    for (const auto &m : f.messages().requests())
        said << m.text;
    if (message.isEmpty())
        QVERIFY2(said.isEmpty(), qPrintable(said.join(u" | "_s)));
    else
        QCOMPARE(said.value(said.size() - 1), message);
    QCOMPARE(s->grdview->RecordCount(), rows);
    // No row is blamed for the service's failure.
    generation::OrderRows grid = s->rows();
    for (int r = 0; r < grid.count(); ++r)
        QCOMPARE(grid.errors(r), QString());
    // One failed request ends the load: no request per row after it.
    if (fault == Fault::Dropped || fault == Fault::Stalled || fault == Fault::ServerError)
        QCOMPARE(m_services.requests(path).size(), 1);
}

void tst_ServiceOutage::registrationTellsTheRelayIsDown()
{
    TfLB5101 *s = loadOrders(u"PX00008"_s);
    QVERIFY(s);
    QCOMPARE(s->grdview->RecordCount(), 5);
    QCOMPARE(s->LblErrLine->text(), QString());
    pointAt(demoservices::path::waybillRegistration);
    f.messages().clear();
    QVERIFY(clickCommand(s, Nick2B));
    QCOMPARE(
        f.messages().last().text,
        u"한진api 통신오류로 인하여 등록 생성활 자료가 없습니다.\r택배사 송장 중계 서비스에 연결할 수 없습니다(연결 거부)."_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = 'PX00008'"_s), u"0"_s);
}

QTEST_MAIN(tst_ServiceOutage)
#include "tst_serviceoutage.moc"
