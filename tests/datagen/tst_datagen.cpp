// The generated delivery data of the demo scale, on the demo database: its
// consistency, its spread, the showcase waybills db/demo/README.md lists, the
// same rows for the same seed, nothing written when a run fails, and nothing
// of today later than the moment a run up to the server's date starts.

#include <QTest>

#include "platform/sqlquote.h"
#include "platform/tremotedbdatabase.h"
#include "tests/support/datagenchecks.h"
#include "tests/support/testdatabase.h"
#include "tools/datagen/datagenerator.h"

using namespace Qt::StringLiterals;

namespace {

// A fixed date, so that the rows do not follow the clock.
const QString kToday = u"20261215"_s;

datagen::GeneratorOptions demoOptions()
{
    datagen::GeneratorOptions o = datagen::GeneratorOptions::demo();
    o.today = kToday;
    return o;
}

QString count(const QString &table)
{
    return TestDatabase::scalar(u"SELECT COUNT(*) FROM "_s + table);
}

} // namespace

class tst_Datagen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void waybillNumbers_data();
    void waybillNumbers();
    void invariants_data();
    void invariants();
    void spread_data();
    void spread();
    void showcase_data();
    void showcase();
    void refusesSecondRun();
    void rejectsOptions_data();
    void rejectsOptions();
    void sameSeedSameData();
    void failureLeavesNothing();
    void todayStopsAtTheStart_data();
    void todayStopsAtTheStart();

private:
    bool generate(const datagen::GeneratorOptions &options);
    TRemoteDBDatabase m_db;
    QString m_error;
};

bool tst_Datagen::generate(const datagen::GeneratorOptions &options)
{
    datagen::DataGenerator generator(&m_db);
    const bool ok = generator.run(options);
    m_error = generator.errorText();
    return ok;
}

void tst_Datagen::initTestCase()
{
    QVERIFY2(TestDatabase::setUp(true), qPrintable(TestDatabase::errorText()));
    TestDatabase::configureConnections(&m_db, nullptr);
    QVERIFY2(generate(demoOptions()), qPrintable(m_error));
}

void tst_Datagen::cleanupTestCase()
{
    m_db.Disconnect();
}

void tst_Datagen::waybillNumbers_data()
{
    QTest::addColumn<int>("prefix");
    QTest::addColumn<qint64>("serial");
    QTest::addColumn<QString>("number");
    QTest::newRow("first outgoing") << 9 << qint64(1) << u"900000000012"_s;
    QTest::newRow("follow-up") << 7 << qint64(3) << u"700000000033"_s;
    QTest::newRow("scan only") << 8 << qint64(4) << u"800000000041"_s;
    QTest::newRow("ten digits of serial") << 9 << qint64(9999999999) << u"999999999994"_s;
}

void tst_Datagen::waybillNumbers()
{
    QFETCH(int, prefix);
    QFETCH(qint64, serial);
    QFETCH(QString, number);
    QCOMPARE(datagen::DataGenerator::waybillNumber(prefix, serial), number);
}

void tst_Datagen::invariants_data()
{
    QTest::addColumn<QString>("sql");
    for (const datagenchecks::Check &c : datagenchecks::invariants(kToday))
        QTest::newRow(qPrintable(c.name)) << c.sql;
}

void tst_Datagen::invariants()
{
    QFETCH(QString, sql);
    QCOMPARE(TestDatabase::scalar(sql), u"0"_s);
}

void tst_Datagen::spread_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    const QString values = u"SELECT GROUP_CONCAT(DISTINCT %1 ORDER BY %1 SEPARATOR ',') FROM L111 WHERE "
                           u"CUSCDE <> '미등록'"_s;
    QTest::newRow("fare classes") << values.arg(u"WIPGBN"_s) << u"1,2,3"_s;
    QTest::newRow("pickup kinds") << values.arg(u"PIKCHK"_s) << u"1,2,3"_s;
    QTest::newRow("waybill kinds") << values.arg(u"HANCDE"_s) << u",3"_s;
    QTest::newRow("results") << values.arg(u"BAECDE"_s) << u",01,02,05"_s;
    QTest::newRow("box types") << values.arg(u"DAAJNG"_s) << u"A,B,C,D,S"_s;
    QTest::newRow("batches") << u"SELECT GROUP_CONCAT(DISTINCT ADMCHH ORDER BY ADMCHH) FROM L111"_s
                             << u"1,2,994,996,998,999"_s;
    QTest::newRow("at least five couriers")
        << u"SELECT COUNT(DISTINCT TAKCDE) >= 5 FROM L111 WHERE CUSCDE <> '미등록'"_s << u"1"_s;
    QTest::newRow("lead times of the same day to three days and more")
        << u"SELECT GROUP_CONCAT(DISTINCT LEAST(FLOOR(SOOYOO), 3) ORDER BY 1) FROM L222 WHERE BAECDE IN "
           u"('01', '02')"_s
        << u"0,1,2,3"_s;
    QTest::newRow("every agency delivers")
        << u"SELECT COUNT(*) FROM L101 A WHERE A.DPTCDE = '601' AND NOT EXISTS (SELECT 1 FROM L222 B "
           u"WHERE B.SABUNN = A.SABUNN)"_s
        << u"0"_s;
    QTest::newRow("every active customer ships")
        << u"SELECT COUNT(*) FROM L003 C WHERE C.ENDDAT = '' AND NOT EXISTS (SELECT 1 FROM L111 A "
           u"WHERE A.CUSCDE = C.CUSCDE)"_s
        << u"0"_s;
    QTest::newRow("receipt days of the last 40")
        << u"SELECT CONCAT(MIN(ADDDAT), '-', MAX(ADDDAT)) FROM L111 WHERE ADMCHH < 900"_s
        << u"20261106-20261215"_s;
    QTest::newRow("open C/S records today and before")
        << u"SELECT COUNT(*) > 0 FROM L114 WHERE CSSGBN = '1'"_s << u"1"_s;
    QTest::newRow("return scans of both fare classes, some with a surcharge")
        << u"SELECT CONCAT(GROUP_CONCAT(DISTINCT WIPGBN ORDER BY WIPGBN), '/', MAX(YOOGUM) > 0) FROM M007 "
           u"WHERE DUNCDE REGEXP '^[789]'"_s
        << u"1,2/1"_s;
    QTest::newRow("settlement rounds of the month before")
        << u"SELECT GROUP_CONCAT(CONCAT(ADMCHH, ':', FRMDAT, '-', TOODAT) ORDER BY ADMCHH) FROM J733 WHERE "
           u"JUUMON = '202611'"_s
        << u"1:20261101-20261107,2:20261108-20261114,3:20261115-20261121,4:20261122-20261128,5:20261129-20261130"_s;
    QTest::newRow("arrivals unassigned, assigned and of scanned numbers")
        << u"SELECT CONCAT(SUM(CUSCDE IS NULL) > 0, SUM(CUSCDE = '미등록') > 0, SUM(CUSCDE LIKE 'PX%') > 0, "
           u"SUM(DUNCDE LIKE '8%') > 0) FROM M008"_s
        << u"1111"_s;
}

void tst_Datagen::spread()
{
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    QCOMPARE(TestDatabase::scalar(sql), expected);
}

void tst_Datagen::showcase_data()
{
    // Customer | pickup kind | waybill kind | result | picked up | linked | follow-up | C/S records |
    // delivery staff.
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("expected");
    QTest::newRow("delivered by agency staff") << u"900000000012"_s << u"PX00001|1||01|Y|0|0|2|32600001"_s;
    QTest::newRow("picked up today") << u"900000000023"_s << u"PX00001|1|||Y|0|0|0|"_s;
    QTest::newRow("not delivered, returned") << u"900000000034"_s << u"PX00001|1||05|Y|0|1|1|"_s;
    QTest::newRow("with a scan-only number") << u"900000000045"_s << u"PX00001|1||01|Y|1|0|0|32600001"_s;
    QTest::newRow("its scan-only number") << u"800000000041"_s << u"미등록|1|||Y|0|0|0|"_s;
    QTest::newRow("the return follow-up") << u"700000000033"_s << u"PX00001|2|3|01|Y|0|0|0|"_s;
    QTest::newRow("taken by a neighbour, claim") << u"900000000056"_s << u"PX00002|1||02|Y|0|0|3|32600003"_s;
    QTest::newRow("return pickup") << u"900000000060"_s << u"PX00002|2||01|Y|0|0|0|32600003"_s;
    QTest::newRow("not picked up yet") << u"900000000071"_s << u"PX00002|1||||0|0|0|"_s;
    QTest::newRow("three items, no sender") << u"900000000082"_s << u"PX00002|1||01|Y|0|0|1|32600003"_s;
    QTest::newRow("customer of the agency login") << u"900000000093"_s << u"PX10001|1||01|Y|0|0|1|32600002"_s;
}

void tst_Datagen::showcase()
{
    QFETCH(QString, number);
    QFETCH(QString, expected);
    const QString row = TestDatabase::scalar(sqlFormat(
        u"SELECT CONCAT_WS('|', A.CUSCDE, A.PIKCHK, A.HANCDE, A.BAECDE, A.INNEND, A.CHNCDE <> '', "
        u"A.NEWCDE <> '', (SELECT COUNT(*) FROM L114 C WHERE C.DUNCDE = A.DUNCDE), "
        u"IF(A.HANCDE = '3', '', B.BAESAB)) FROM L111 A JOIN L222 B ON B.ADDDAT = A.ADDDAT AND B.DUNCDE = A.DUNCDE WHERE A.DUNCDE = %s"_s,
        {number}));
    QCOMPARE(row, expected);
}

void tst_Datagen::refusesSecondRun()
{
    const QString before = datagenchecks::fingerprint();
    QVERIFY(!generate(demoOptions()));
    QVERIFY2(m_error.contains(u"이미 생성된"_s), qPrintable(m_error));
    QCOMPARE(datagenchecks::fingerprint(), before);
}

void tst_Datagen::rejectsOptions_data()
{
    QTest::addColumn<QString>("today");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("waybills");
    QTest::newRow("no such date") << u"20261301"_s << 40 << 400;
    QTest::newRow("no days") << kToday << 0 << 400;
    QTest::newRow("no waybills") << kToday << 40 << 0;
}

void tst_Datagen::rejectsOptions()
{
    QFETCH(QString, today);
    QFETCH(int, days);
    QFETCH(int, waybills);
    datagen::GeneratorOptions o = demoOptions();
    o.today = today;
    o.days = days;
    o.waybills = waybills;
    const QString before = datagenchecks::fingerprint();
    QVERIFY(!generate(o));
    QVERIFY(!m_error.isEmpty());
    QCOMPARE(datagenchecks::fingerprint(), before);
}

void tst_Datagen::sameSeedSameData()
{
    const QString first = datagenchecks::fingerprint();
    QVERIFY(datagenchecks::removeGenerated());
    QCOMPARE(count(u"L111"_s), u"0"_s);
    QVERIFY2(generate(demoOptions()), qPrintable(m_error));
    QCOMPARE(datagenchecks::fingerprint(), first);

    QVERIFY(datagenchecks::removeGenerated());
    datagen::GeneratorOptions other = demoOptions();
    other.seed = 2;
    QVERIFY2(generate(other), qPrintable(m_error));
    QVERIFY(datagenchecks::fingerprint() != first);
}

void tst_Datagen::failureLeavesNothing()
{
    // A scan row in the way of the first waybill's makes the scans fail after
    // the other tables were written on their connections.
    QVERIFY(datagenchecks::removeGenerated());
    const QString masters = count(u"L101"_s) + u'/' + count(u"G101"_s) + u'/' + count(u"L003"_s);
    QVERIFY(TestDatabase::exec(sqlFormat(u"INSERT INTO L117 (DUNCDE, DUNSLN, JNGNUM) VALUES (%s, 1, '99')"_s,
                                         {datagen::DataGenerator::waybillNumber(9, 1)})));
    QVERIFY(!generate(demoOptions()));
    QVERIFY2(m_error.contains(u"L117"_s), qPrintable(m_error));
    QCOMPARE(count(u"L111"_s), u"0"_s);
    QCOMPARE(count(u"L222"_s), u"0"_s);
    QCOMPARE(count(u"L114"_s), u"0"_s);
    QCOMPARE(count(u"L117"_s), u"1"_s);
    QCOMPARE(count(u"L101"_s) + u'/' + count(u"G101"_s) + u'/' + count(u"L003"_s), masters);
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = "
                                  u"DATABASE() AND TABLE_NAME LIKE 'DG\\_%'"_s),
             u"0"_s);
}

void tst_Datagen::todayStopsAtTheStart_data()
{
    // Every moment a row of today tells, as "YYYYMMDDHHMMSS"-comparable text.
    QTest::addColumn<QString>("moments");
    QTest::newRow("scans") << u"SELECT CONCAT(JNGDAT, JNGTIM, '00') AS M FROM L117"_s;
    QTest::newRow("deliveries") << u"SELECT DATETM AS M FROM L222 WHERE DATETM <> ''"_s;
    QTest::newRow("C/S records") << u"SELECT CONCAT(CSSDAT, REPLACE(CSSTIM, ':', ''), '00') AS M FROM L114"_s;
    QTest::newRow("waybill entries") << u"SELECT REPLACE(REPLACE(ENTTME, ' ', ''), ':', '') AS M FROM L111 "
                                        u"WHERE ENTTME <> ''"_s;
    QTest::newRow("return scans") << u"SELECT REPLACE(REPLACE(ENTTME, ' ', ''), ':', '') AS M FROM M007 "
                                     u"WHERE DUNCDE REGEXP '^[789]'"_s;
    QTest::newRow("agency notices") << u"SELECT CONCAT(REGDAT, '00') AS M FROM S106"_s;
}

void tst_Datagen::todayStopsAtTheStart()
{
    QFETCH(QString, moments);
    static bool generated = false;
    if (!generated) {
        QVERIFY(datagenchecks::removeGenerated());
        datagen::GeneratorOptions o = datagen::GeneratorOptions::demo();
        o.today.clear(); // up to the server's date
        QVERIFY2(generate(o), qPrintable(m_error));
        generated = true;
    }
    // The run read the server's clock before it wrote anything.
    const QString later = TestDatabase::scalar(u"SELECT COUNT(*) FROM ("_s + moments +
                                               u") X WHERE X.M > DATE_FORMAT(NOW(), '%Y%m%d%H%i%s')"_s);
    QCOMPARE(later, u"0"_s);
    QVERIFY(TestDatabase::scalar(u"SELECT COUNT(*) FROM ("_s + moments + u") X"_s).toInt() > 0);
}

QTEST_GUILESS_MAIN(tst_Datagen)
#include "tst_datagen.moc"
