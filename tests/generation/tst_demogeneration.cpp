// The demo does the main job: on the demo's own set-up (scripts/devdb.sh --demo: its database, its
// server, its address and courier services and its order files), a staff user logs in, opens
// 배송정보생성 from the menu, loads the order file of every demo customer that has one and
// generates it; the stored waybills carry the numbers of their source, none twice.

#include "addrcheck/adrilobinding.h"
#include "framework/popups/lib_editpopup.h"
#include "framework/session.h"
#include "generation/tflb5101.h"
#include "platform/installationconfig.h"
#include "platform/registrykeys.h"
#include "platform/sqlquote.h"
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
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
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
    QString scalar(const QString &sql, const QString &value, const QString &name = QStringLiteral("CUSCDE"));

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

QString tst_DemoGeneration::scalar(const QString &sql, const QString &value, const QString &name)
{
    TXDataset q(fKDM->db);
    q.setSQL(sql);
    q.setParam(name, value);
    if (sql.contains(u":ADDDAT"_s))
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

// Where a customer's waybill numbers come from.
enum class Numbers { Printed, Block, Registration };
Q_DECLARE_METATYPE(Numbers)

void tst_DemoGeneration::generatesEveryCourier_data()
{
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("sender"); // a sender title to choose
    QTest::addColumn<Numbers>("numbers");
    QTest::addColumn<QString>("subKey");  // of the block: J110.TAKCD1
    QTest::addColumn<int>("width");       // of a block's numbers
    QTest::addColumn<QString>("refusal"); // empty: generated
    const struct
    {
        const char16_t *customer;
        const char16_t *sender;
        Numbers numbers;
        const char16_t *subKey;
        int width;
        QString refusal;
    } rows[] = {
        {u"PX00001", u"", Numbers::Block, u"", 5, {}},     // bundles, each bundle one number
        {u"PX00002", u"AA", Numbers::Printed, u"", 0, {}}, // prints only its sender titles
        {u"PX00004", u"", Numbers::Block, u"3", 4, {}},    // the postal courier's non-collect block
        {u"PX00005", u"", Numbers::Printed, u"", 0, {}},
        {u"PX00006", u"", Numbers::Printed, u"", 0, {}},
        {u"PX00007", u"", Numbers::Printed, u"", 0, {}},
        {u"PX00008", u"", Numbers::Registration, u"", 0, {}},
        {u"PX00009", u"", Numbers::Registration, u"", 0, {}},
        {u"PX00010", u"", Numbers::Registration, u"", 0, {}},
        {u"PX00012", u"", Numbers::Registration, u"", 0, {}}, // customs orders
        {u"PX00013", u"", Numbers::Block, u"", 5, {}},
        {u"PX00014", u"", Numbers::Block, u"", 5, {}}, // after 동네배송's, from the same block
    };
    QStringList tabled;
    for (const auto &r : rows) {
        const QString customer = QString::fromUtf16(r.customer);
        QTest::newRow(qPrintable(customer)) << customer << QString::fromUtf16(r.sender) << r.numbers
                                            << QString::fromUtf16(r.subKey) << r.width << r.refusal;
        tabled << customer;
    }
    // Every order file the demo writes is in the table.
    QStringList written;
    for (const demoorders::OrderFile &f : demoorders::files())
        written << f.customer;
    QCOMPARE(written, tabled);
}

void tst_DemoGeneration::generatesEveryCourier()
{
    QFETCH(QString, customer);
    QFETCH(QString, sender);
    QFETCH(Numbers, numbers);
    QFETCH(QString, subKey);
    QFETCH(int, width);
    QFETCH(QString, refusal);
    const demoorders::OrderFile &file =
        *std::find_if(demoorders::files().cbegin(), demoorders::files().cend(),
                      [&](const demoorders::OrderFile &f) { return f.customer == customer; });
    m_messages->clear();
    auto *s = qobject_cast<TfLB5101 *>(m_main->openProgram(u"LB5101"_s, {}));
    QVERIFY(s);
    const auto close = qScopeGuard([s] {
        s->setTag(1);
        s->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    const QString step = orderfileload::load(s, customer, file.layout,
                                             QDir(m_dir).filePath(u"orders/"_s + file.fileName()), sender);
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

    // The block the courier numbers from, as it stands before the run.
    const QString block = sqlFormat(u"SELECT CONCAT_WS(',', FRMNUM, TOONUM, CURNUM) FROM J110 WHERE TAKCDE = "
                                    u":TAKCDE AND TAKCD1 = %s AND USECHK = 'Y'"_s,
                                    {subKey});
    const QStringList before = scalar(block, file.courier, u"TAKCDE"_s).split(u',');
    // The customer's waybills of the day (the generated data may hold some).
    const auto ofToday = [&] {
        const QString numbers = scalar(u"SELECT IFNULL(GROUP_CONCAT(DUNCDE), '') FROM L111 WHERE CUSCDE = "
                                       u":CUSCDE AND ADDDAT = :ADDDAT AND OWNZIP <> ''"_s,
                                       customer);
        const QStringList list = numbers.split(u',', Qt::SkipEmptyParts);
        return QSet<QString>(list.cbegin(), list.cend());
    };
    const QSet<QString> earlier = ofToday();
    m_messages->clear();
    QVERIFY(clickCommand(s, Nick2B));
    if (!refusal.isEmpty()) {
        QCOMPARE(m_messages->last().text, refusal);
        QCOMPARE(ofToday(), earlier);
        return;
    }
    QVERIFY2(!s->state.gGenFailed && s->grdview->RecordCount() == 0, qPrintable(said()));

    // The run's waybills: five, each with its number and consignee's zip, no number twice anywhere.
    const QSet<QString> added = ofToday() - earlier;
    QStringList stored(added.cbegin(), added.cend());
    stored.sort();
    QCOMPARE(stored.size(), 5);
    QCOMPARE(scalar(sqlFormat(u"SELECT COUNT(*) FROM L111 WHERE DUNCDE IN (%s, %s, %s, %s, %s)"_s, stored),
                    customer),
             u"5"_s);
    switch (numbers) {
    case Numbers::Printed: {
        QStringList printed = demoorders::ownNumbers(customer);
        printed.sort();
        QCOMPARE(stored, printed);
        break;
    }
    case Numbers::Block: {
        // The five serials after the block's last number, inside its range, and the block counted on.
        QCOMPARE(before.size(), 3);
        const qint64 from = before.at(0).toLongLong(), to = before.at(1).toLongLong(),
                     last = before.at(2).toLongLong();
        QVERIFY2(from <= last && last + 5 <= to, qPrintable(before.join(u',')));
        QStringList expected;
        for (qint64 n = last + 1; n <= last + 5; ++n)
            expected << QString::number(n).rightJustified(width, u'0');
        QCOMPARE(stored, expected);
        QCOMPARE(scalar(block, file.courier, u"TAKCDE"_s).section(u',', 2), QString::number(last + 5));
        break;
    }
    case Numbers::Registration:
        // The relay's numbers: twelve digits, the last the first eleven mod 7.
        for (const QString &n : stored)
            QVERIFY2(n.size() == 12 && n.startsWith(u"64"_s) &&
                         n.right(1).toInt() == n.left(11).toLongLong() % 7,
                     qPrintable(n));
        break;
    }
}

QTEST_MAIN(tst_DemoGeneration)
#include "tst_demogeneration.moc"
