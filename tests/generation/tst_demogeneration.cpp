// The demo does the main job: on the demo's own set-up (scripts/devdb.sh --demo: its database, its
// server, its address and courier services and its order files), a staff user logs in, opens
// 배송정보생성 from the menu, loads the order file of one demo customer of every courier and
// generates it.

#include "addrcheck/adrilobinding.h"
#include "framework/popups/lib_editpopup.h"
#include "framework/session.h"
#include "generation/tflb5101.h"
#include "platform/installationconfig.h"
#include "platform/registrykeys.h"
#include "platform/tregistry.h"
#include "platform/txdataset.h"
#include "shell/startup.h"
#include "shell/tfaddupdate2.h"
#include "shell/tfkdm.h"
#include "shell/tflm0002.h"
#include "shell/tflogin.h"
#include "tests/generation/orderfileload.h"
#include "tests/support/demoorders.h"
#include "tests/support/messagedlgspy.h"
#include "tests/support/modaldriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class tst_DemoGeneration : public QObject
{
    Q_OBJECT
    QTemporaryDir m_registry;
    QString m_dir; // the demo set-up's folder
    bool m_started = false;
    std::unique_ptr<MessageDlgSpy> m_messages;
    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<TfLM0002> m_main;

    bool devdb(const QStringList &args, QString *output);
    QString scalar(const QString &sql, const QString &customer);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void generatesEveryCourier_data();
    void generatesEveryCourier();
};

bool tst_DemoGeneration::devdb(const QStringList &args, QString *output)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"PARVEX_BUILD_DIR"_s, QStringLiteral(PARVEX_BUILD_DIR));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(u"bash"_s, QStringList{QStringLiteral(PARVEX_SOURCE_DIR) + u"/scripts/devdb.sh"_s} + args);
    const bool done = p.waitForFinished(180'000);
    *output = QString::fromLocal8Bit(p.readAll());
    return done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString tst_DemoGeneration::scalar(const QString &sql, const QString &customer)
{
    TXDataset q(fKDM->db);
    q.setSQL(sql);
    q.setParam(u"CUSCDE"_s, customer);
    q.setParam(u"ADDDAT"_s, QDate::currentDate().toString(u"yyyyMMdd"_s));
    return q.Open() && !q.IsEmpty() ? q.Fields(0).AsString() : u"(%1)"_s.arg(q.lastError());
}

void tst_DemoGeneration::initTestCase()
{
    QVERIFY(m_registry.isValid());
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_registry.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_registry.path());
    m_dir = qEnvironmentVariable("PARVEX_TEST_TMP", QDir::tempPath()) + u"/demo"_s;

    QElapsedTimer clock;
    clock.start();
    QString output;
    m_started =
        devdb({u"start"_s, m_dir, u"--demo"_s, u"--port"_s, u"0"_s, u"--services-port"_s, u"0"_s}, &output);
    QVERIFY2(m_started, qPrintable(output));
    qInfo("demo set-up: %lld ms", clock.elapsed());

    // The program as demo.sh starts it: its settings, the library's, the updater's command line.
    qputenv("PARVEX_CONFIG", QFile::encodeName(m_dir + u"/parvex.ini"_s));
    qputenv("ADRILO_CONFIG", QFile::encodeName(m_dir + u"/adrilo.ini"_s));
    QString bindError;
    QVERIFY2(adrilo::Binding::bind(&bindError, QStringLiteral(ADRILO_FILE)), qPrintable(bindError));
    {
        TRegistry reg;
        QVERIFY(reg.openKey(SettingsKey));
        QVERIFY(reg.writeString(u"curServer"_s, u"127.0.0.1"_s));
        QVERIFY(reg.writeString(u"HomeDir"_s, QStringLiteral(PARVEX_SOURCE_DIR) + u"/home"_s));
    }
    m_messages = std::make_unique<MessageDlgSpy>();
    framework::popups::install();
    m_kdm = std::make_unique<TfKDM>();
    fKDM = m_kdm.get();
    shell::showDataModuleMessages(*m_kdm);
    m_main = std::make_unique<TfLM0002>();
    whenShown<TfLogin>([](TfLogin *login) {
        orderfileload::typeAndLeave(login->USERID_1, u"staff"_s);
        orderfileload::typeAndLeave(login->PASSWD_1, u"demo1234!"_s);
        QTest::mouseClick(login->btLogin, Qt::LeftButton);
    });
    QSettings port(m_dir + u"/env.ini"_s, QSettings::IniFormat);
    const QString uri = u"http://127.0.0.1:%1/PARVEX/Server2"_s.arg(port.value(u"env/port"_s).toString());
    QVERIFY(m_main->runLogin({u"ParvexPrj"_s, u"START"_s, u"demo"_s, uri, u"1.01"_s}));
    m_main->resize(1600, 1000);
    m_main->show();
    m_main->startSession();
    // The newest notice pops up after the login; the user reads it and closes it.
    QTest::qWait(100);
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *notice = qobject_cast<Tfaddupdate2 *>(w); notice && notice->isVisible())
            notice->close();
    }
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
}

void tst_DemoGeneration::cleanupTestCase()
{
    m_main.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fKDM = nullptr;
    m_kdm.reset();
    QString output;
    if (m_started)
        QVERIFY2(devdb({u"stop"_s, m_dir}, &output), qPrintable(output));
    // The database files are not kept: the set-up makes them anew.
    QDir(m_dir + u"/data"_s).removeRecursively();
}

void tst_DemoGeneration::generatesEveryCourier_data()
{
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sender");  // a sender title to choose
    QTest::addColumn<QString>("refusal"); // empty: generated
    // Generation stops for three couriers as the data module has it: no number blocks for the bundles
    // of 03 and for 08, no courier code for 07.
    const QString noBlock =
        u" 송장체번 오류 입니다. 전산팀에 문의해 주세요...\r사용 중인 송장번호 대역이 없습니다."_s;
    const QHash<QString, QString> refusals{
        {u"03"_s, noBlock},
        {u"07"_s, u"출고지정 택배사가 지정되지 않았습니다. 전산팀 1588-0000 로 문의해 주세요."_s},
        {u"08"_s, noBlock}};
    QStringList couriers;
    for (const demoorders::OrderFile &f : demoorders::files()) {
        // 누리쇼핑몰 prints only its sender titles.
        const QString sender = f.customer == u"PX00002"_s ? u"AA"_s : QString();
        QTest::newRow(qPrintable(f.courier + u' ' + f.customer))
            << f.customer << f.layout << f.fileName() << sender << refusals.value(f.courier);
        couriers << f.courier;
    }
    couriers.sort();
    // One customer of every courier the demo has.
    QCOMPARE(couriers, (QStringList{u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s, u"06"_s, u"07"_s, u"08"_s,
                                    u"10"_s, u"12"_s, u"44"_s}));
}

void tst_DemoGeneration::generatesEveryCourier()
{
    QFETCH(QString, customer);
    QFETCH(QString, layout);
    QFETCH(QString, file);
    QFETCH(QString, sender);
    QFETCH(QString, refusal);
    m_messages->clear();
    auto *s = qobject_cast<TfLB5101 *>(m_main->openProgram(u"LB5101"_s, {}));
    QVERIFY(s);
    const auto close = qScopeGuard([s] {
        s->setTag(1);
        s->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    const QString step =
        orderfileload::load(s, customer, layout, QDir(m_dir).filePath(u"orders/"_s + file), sender);
    QVERIFY2(step.isEmpty(), qPrintable(step));
    const auto said = [this] {
        QStringList texts;
        for (const auto &m : m_messages->requests())
            texts << m.text;
        return texts.join(u" | "_s);
    };
    QVERIFY2(s->grdview->RecordCount() == 5,
             qPrintable(QString::number(s->grdview->RecordCount()) + u": "_s + said()));
    QVERIFY2(s->LblErrLine->text().isEmpty(), qPrintable(s->LblErrLine->text() + u" / "_s + said()));

    const QString count = u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = :CUSCDE AND ADDDAT = :ADDDAT AND "
                          u"DUNCDE <> '' AND OWNZIP <> ''"_s;
    const int before = scalar(count, customer).toInt();
    m_messages->clear();
    QVERIFY(clickCommand(s, Nick2B));
    if (!refusal.isEmpty()) {
        QCOMPARE(m_messages->last().text, refusal);
        QCOMPARE(scalar(count, customer).toInt(), before);
        return;
    }
    QVERIFY2(!s->state.gGenFailed && s->grdview->RecordCount() == 0, qPrintable(said()));
    QCOMPARE(scalar(count, customer).toInt(), before + 5);
}

QTEST_MAIN(tst_DemoGeneration)
#include "tst_demogeneration.moc"
