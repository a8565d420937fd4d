// Two users adding a C/S record to one waybill at once: each gets its own
// serial, the second after the first committed, also for the waybill's first
// record; the first-C/S date goes with the record.

#include "platform/kdmtransaction.h"
#include "platform/sqlquote.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "tests/support/testdatabase.h"
#include "tracking/csrecords.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Runs the C/S serial, date and transaction functions of tracking against the test database, on
// one waybill. initTestCase() writes the waybill's L111 row once; both tests first delete its L114
// records, so neither depends on what the other left. addRecord() is the whole path a user takes:
// serial, insert and first date within one transaction. serialAfterAGap() calls it alone, while
// concurrentSerials() plays the first user step by step on an open transaction and lets
// addRecord() be the second user on another thread.
const QString kWaybill = u"555000000202"_s;

// Adds a record under the next serial; the serial in *serial.
platform::Result<> addRecord(TRemoteDBDatabase *db, const QString &text, int *serial)
{
    // The serial is read and used inside one transaction, so the number cannot be given out again
    // between the read and the insert. A step that fails returns its failure at once, and the
    // steps after it do not run.
    return tracking::inCsTransaction(db, [&]() -> platform::Result<> {
        const platform::Result<int> next = tracking::nextCsSerial(db, kWaybill);
        if (!next)
            return platform::failureOf(next);
        *serial = *next;
        TXDataset q(db);
        q.setSQL(u"INSERT INTO L114 (DUNCDE, SLINEE, CSSDAT, CUSRMK) VALUES (:DUNCDE, :SLINEE, '20261229', "
                 u":CUSRMK)"_s);
        q.setParam(u"DUNCDE"_s, kWaybill);
        q.setParam(u"SLINEE"_s, *next);
        q.setParam(u"CUSRMK"_s, text);
        if (!q.ExecSQL())
            return platform::failure(q.lastError());
        return tracking::markFirstCsDate(db, kWaybill, u"20261229"_s);
    });
}

} // namespace

class tst_CsRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(TestDatabase::setUp(), qPrintable(TestDatabase::errorText()));
        // No test deletes this row: concurrentSerials() resets its CSSDAT and reads it back at the
        // end.
        QVERIFY(
            TestDatabase::exec(u"INSERT INTO L111 (ADDDAT, DUNCDE) VALUES ('20261229', '555000000202')"_s));
    }
    void concurrentSerials_data();
    void concurrentSerials();
    void serialAfterAGap_data();
    void serialAfterAGap();
};

void tst_CsRecords::serialAfterAGap_data()
{
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<QString>("serials");
    // Records 1 to 3, one of them deleted: the new one follows the highest left.
    QTest::newRow("middle record deleted") << u"2"_s << u"1,3,4"_s;
    // Records 2 and 3 are left. Counting them would give 3, which is taken; the highest plus one
    // gives 4.
    QTest::newRow("first record deleted") << u"1"_s << u"2,3,4"_s;
}

void tst_CsRecords::serialAfterAGap()
{
    QFETCH(QString, deleted);
    QFETCH(QString, serials);
    QVERIFY(TestDatabase::exec(u"DELETE FROM L114 WHERE DUNCDE = '555000000202'"_s));
    QVERIFY(
        TestDatabase::exec(sqlFormat(u"INSERT INTO L114 (DUNCDE, SLINEE, CSSDAT) VALUES (%s, 1, '20261201'), "
                                     u"(%s, 2, '20261201'), (%s, 3, '20261201')"_s,
                                     {kWaybill, kWaybill, kWaybill})));
    QVERIFY(TestDatabase::exec(
        sqlFormat(u"DELETE FROM L114 WHERE DUNCDE = %s AND SLINEE = %s"_s, {kWaybill, deleted})));
    TRemoteDBDatabase db;
    TestDatabase::configureConnections(&db, nullptr);
    QVERIFY(db.Connect());
    int serial = 0;
    const platform::Result<> added = addRecord(&db, u"새 문의"_s, &serial);
    QVERIFY2(added, qPrintable(added.error()));
    QCOMPARE(serial, 4);
    // GROUP_CONCAT in serial order turns the whole set of records into one string, so a missing or
    // an additional record shows as well as a wrong serial.
    QCOMPARE(TestDatabase::scalar(sqlFormat(
                 u"SELECT GROUP_CONCAT(SLINEE ORDER BY SLINEE) FROM L114 WHERE DUNCDE = %s"_s, {kWaybill})),
             serials);
}

void tst_CsRecords::concurrentSerials_data()
{
    QTest::addColumn<int>("existing");
    // With no record there is no L114 row of the waybill to wait for, yet the second user must
    // still wait and get serial 2.
    QTest::newRow("first record") << 0;
    QTest::newRow("third record") << 2;
}

void tst_CsRecords::concurrentSerials()
{
    QFETCH(int, existing);
    QVERIFY(TestDatabase::exec(u"DELETE FROM L114 WHERE DUNCDE = '555000000202'"_s));
    // The "first record" case leaves 20261229 here. Without the reset the "third record" case,
    // which expects an empty date, would find it.
    QVERIFY(TestDatabase::exec(u"UPDATE L111 SET CSSDAT = '' WHERE DUNCDE = '555000000202'"_s));
    for (int i = 1; i <= existing; ++i)
        QVERIFY(TestDatabase::exec(
            sqlFormat(u"INSERT INTO L114 (DUNCDE, SLINEE, CSSDAT) VALUES (%s, %s, '20261201')"_s,
                      {kWaybill, QString::number(i)})));
    TRemoteDBDatabase first;
    TestDatabase::configureConnections(&first, nullptr);
    QVERIFY(first.Connect());
    // The first user holds its new record uncommitted while the second adds one.
    KdmTransaction tx(&first);
    QVERIFY(tx);
    // The steps of addRecord() are written out here so that the test can stop between the insert
    // and the commit.
    const platform::Result<int> serial = tracking::nextCsSerial(&first, kWaybill);
    QVERIFY2(serial, qPrintable(serial.error()));
    QCOMPARE(*serial, existing + 1);
    TXDataset q(&first);
    q.setSQL(
        u"INSERT INTO L114 (DUNCDE, SLINEE, CSSDAT, CUSRMK) VALUES (:DUNCDE, :SLINEE, '20261229', '먼저')"_s);
    q.setParam(u"DUNCDE"_s, kWaybill);
    q.setParam(u"SLINEE"_s, *serial);
    QVERIFY2(q.ExecSQL(), qPrintable(q.lastError()));

    // Only this flag is atomic, because it is read while the thread still runs. The plain
    // variables below are read after join().
    std::atomic<bool> done = false;
    bool added = false;
    int secondSerial = 0;
    QString secondError;
    std::thread second([&] {
        TRemoteDBDatabase db;
        // The second user gets a connection of its own; on the first one it would be inside the
        // first user's transaction.
        TestDatabase::configureConnections(&db, nullptr);
        const platform::Result<> result = addRecord(&db, u"나중"_s, &secondSerial);
        added = bool(result);
        secondError = result.error();
        done = true;
    });
    QThread::msleep(500);
    // Taken before the commit, since the second user may finish at any time after it. Half a
    // second is the time given to the second user to get through if nothing holds it back.
    const bool waited = !done;
    QVERIFY(tracking::markFirstCsDate(&first, kWaybill, u"20261229"_s));
    QVERIFY(tx.commit());
    second.join();
    QVERIFY(waited);
    QVERIFY2(added, qPrintable(secondError));
    QCOMPARE(secondSerial, existing + 2);
    // The remark filter leaves out the records inserted beforehand, which have none. With two
    // existing records the expected text is "3먼저,4나중", which ties each serial to the user who got
    // it.
    QCOMPARE(TestDatabase::scalar(u"SELECT GROUP_CONCAT(CONCAT(SLINEE, CUSRMK) ORDER BY SLINEE) FROM L114 "
                                  u"WHERE DUNCDE = '555000000202' AND CUSRMK <> ''"_s),
             QString::number(existing + 1) + u"먼저,"_s + QString::number(existing + 2) + u"나중"_s);
    // Only the waybill's first record sets its first-C/S date.
    QCOMPARE(TestDatabase::scalar(u"SELECT CSSDAT FROM L111 WHERE DUNCDE = '555000000202'"_s),
             existing == 0 ? u"20261229"_s : QString());
}

// No screen is opened here, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(tst_CsRecords)
#include "tst_csrecords.moc"
