// Waybill-number blocks, the daily batch counter and the serial routines of the
// data module, against the real remote-database server.

#include <QTest>

#include "framework/session.h"
#include "platform/sqlquote.h"
#include "shell/tfkdm.h"
#include "tests/support/kdmfixtures.h"
#include "tests/support/testdatabase.h"

using namespace Qt::StringLiterals;

namespace {

// One J110 row without its keys. Numbers from frm + 1 up to and including too can be issued, cur
// is the last one issued, and the three nxt fields describe the block to open when this one is
// used up. The cases fill it by position, so the order counts.
struct Block
{
    qint64 fix, frm, too, cur, nxt, nxtFrm, nxtToo;
};

// Leaves exactly one block, in use, for the courier and sub-key. The delete also takes away a
// follow-up block that an earlier case opened under the same keys. If it fails, the insert is not
// tried.
bool putBlock(const QString &takcde, const QString &takcd1, const Block &b)
{
    return fixtureSql(u"DELETE FROM J110 WHERE TAKCDE = "_s + sqlQuote(takcde) + u" AND TAKCD1 = "_s +
                      sqlQuote(takcd1)) &&
           fixtureSql(
               sqlFormat(u"INSERT INTO J110 (TAKCDE, TAKCD1, FIXNUM, USECHK, FRMNUM, TOONUM, CURNUM, NXTNUM, "
                         u"NXTFRM, NXTTOO) VALUES (%s, %s, %s, 'Y', %s, %s, %s, %s, %s, %s)"_s,
                         {takcde, takcd1, QString::number(b.fix), QString::number(b.frm),
                          QString::number(b.too), QString::number(b.cur), QString::number(b.nxt),
                          QString::number(b.nxtFrm), QString::number(b.nxtToo)}));
}

// Gives flag and last number as one text, such as Y:3, so that one comparison covers both. It is
// empty when there is no such block, which numbersStayInTheirBlock relies on.
QString blockState(const QString &takcde, const QString &takcd1, qint64 fix)
{
    return TestDatabase::scalar(
        sqlFormat(u"SELECT CONCAT(USECHK, ':', CURNUM) FROM J110 WHERE TAKCDE = %s AND "
                  u"TAKCD1 = %s AND FIXNUM = %s"_s,
                  {takcde, takcd1, QString::number(fix)}));
}

} // namespace

class tst_KdmWaybill : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void lockCheckSeesALock();
    void blockAllocation();
    void blockSwitchOver();
    void oneStatementPerNumber();
    void failedSwitchKeepsTheBlock();
    void numbersStayInTheirBlock_data();
    void numbersStayInTheirBlock();
    void noPreparedBlockGivesNothing();
    void subKeyPerCourier_data();
    void subKeyPerCourier();
    void reservation();
    void reservationFormatsOnly();
    void lockServiceDownGivesNothing();
    void batchNumbers();
    void serials();
    void dailySerial();
    void alphaCodes();
    void levelCodes();
    void customerBlock();
    void fixedNumberSerials();
    void fixedNumbers();

private:
    TfKDM *kdm = nullptr;
    // Texts the module passed to onInformation, in order. init empties it, so a case sees its own
    // messages alone.
    QStringList m_info;
};

void tst_KdmWaybill::initTestCase()
{
    QVERIFY2(TestDatabase::setUp(), qPrintable(TestDatabase::errorText()));
    kdm = new TfKDM;
    TestDatabase::configure(kdm);
    // Collects the message texts instead of showing them, and drops the second argument.
    kdm->onInformation = [this](const QString &text, const QString &) { m_info << text; };
}

void tst_KdmWaybill::cleanupTestCase()
{
    delete kdm;
}

// Runs before each case and each data row. gPSTLOC has to be cleared here because subKeyPerCourier
// sets it and it changes the sub-key of courier 02.
void tst_KdmWaybill::init()
{
    gLoginOK = u"Y"_s;
    gDEFTAK = u"04"_s;
    gPSTLOC.clear();
    m_info.clear();
}

// QTest calls this after each case and data row, after a failed one too, so a lock left behind is
// reported at the case that left it.
void tst_KdmWaybill::cleanup()
{
    // Whatever a case did, it must leave no table locked.
    QCOMPARE(lockedTables(), QString());
}

void tst_KdmWaybill::lockCheckSeesALock()
{
    // The check that every case runs at its end must see a held lock.
    QVERIFY(kdm->gm_VLOCK_Start(u"J110"_s));
    QCOMPARE(lockedTables(), TestDatabase::databaseName());
    // The lock has to go before the case ends, or the check in cleanup would fail.
    kdm->gm_VLOCK_End();
}

void tst_KdmWaybill::blockAllocation()
{
    QVERIFY(putBlock(u"04"_s, QString(), {51, 0, 1000, 0, 52, 0, 1000}));
    // The number is the prefix 51, the serial in nine digits, and a check digit. Prefix and serial
    // read as one number modulo 7 give that digit: 51000000001 leaves 6, the next one 0, the third
    // 1.
    QCOMPARE(kdm->gm_LastSongJangNumber(u"04"_s, u"3"_s, 1), u"510000000016"_s);
    QCOMPARE(kdm->gm_LastSongJangNumber(u"04"_s, u"3"_s, 1), u"510000000020"_s);
    // An empty courier is the session's default courier.
    QCOMPARE(kdm->gm_LastSongJangNumber(QString(), u"3"_s, 1), u"510000000031"_s);
    // CURNUM holds the plain serial, without prefix or check digit.
    QCOMPARE(blockState(u"04"_s, QString(), 51), u"Y:3"_s);
    // The waybill allocations keep the lock connection's instance.
    QVERIFY(kdm->db_Lock->Connected());
    // No block in use for a courier: no number, and a reason.
    QCOMPARE(kdm->gm_LastSongJangNumber(u"12"_s, u"3"_s, 1), QString());
    QVERIFY(!kdm->counterError().isEmpty());
}

void tst_KdmWaybill::blockSwitchOver()
{
    // Serial 99 of 100 is taken, so one number is left before block 6 has to open with its range
    // from 500 to 900.
    QVERIFY(putBlock(u"01"_s, QString(), {5, 0, 100, 99, 6, 500, 900}));
    // Courier 01 has another layout: ten digits for the serial, and a check digit from the serial
    // alone. 100 modulo 7 is 2, and below 501 gives 4 and 502 gives 5.
    QCOMPARE(kdm->gm_LastSongJangNumber(u"01"_s, u"1"_s, 1), u"500000001002"_s); // serial 100, the last one
    QCOMPARE(kdm->gm_LastSongJangNumber(u"01"_s, u"1"_s, 1),
             u"600000005014"_s); // NXTFRM + 1 with prefix NXTNUM
    // The old block is closed at its last number, and the new row stands at 501 because the call
    // that opened it also issued from it.
    QCOMPARE(blockState(u"01"_s, QString(), 5), u"N:100"_s);
    QCOMPARE(blockState(u"01"_s, QString(), 6), u"Y:501"_s);
    // Three zeros in a row: the new block has no successor of its own until someone prepares one.
    QCOMPARE(TestDatabase::scalar(u"SELECT CONCAT(NXTNUM, NXTFRM, NXTTOO) FROM J110 WHERE TAKCDE = '01' AND "
                                  u"FIXNUM = 6"_s),
             u"000"_s);
    QCOMPARE(kdm->gm_LastSongJangNumber(u"01"_s, u"1"_s, 1), u"600000005025"_s);
}

void tst_KdmWaybill::failedSwitchKeepsTheBlock()
{
    // The switch closes the old block and writes the next one; the second write
    // is made to fail. Neither may stay: the old block stays in use as it was.
    QVERIFY(putBlock(u"01"_s, QString(), {5, 0, 100, 100, 666, 500, 900}));
    QVERIFY(fixtureSql(u"DROP TRIGGER IF EXISTS J110_FAIL"_s));
    QVERIFY(fixtureSql(
        u"CREATE TRIGGER J110_FAIL BEFORE INSERT ON J110 FOR EACH ROW "
        u"IF NEW.FIXNUM = 666 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no block'; END IF"_s));
    // Number and reason are kept, and the trigger is dropped before anything is compared. A failed
    // comparison leaves the function at once and would leave the trigger in the database for later
    // cases.
    const QString number = kdm->gm_LastSongJangNumber(u"01"_s, u"1"_s, 1);
    const QString reason = kdm->counterError();
    QVERIFY(fixtureSql(u"DROP TRIGGER J110_FAIL"_s));
    QCOMPARE(number, QString());
    QVERIFY(!reason.isEmpty());
    QCOMPARE(blockState(u"01"_s, QString(), 5), u"Y:100"_s);
    // The count shows that no row of the new block was left behind, while the check before shows
    // that closing the old one was undone.
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM J110 WHERE TAKCDE = '01'"_s), u"1"_s);
    // Without the fault the same switch goes through.
    QCOMPARE(kdm->gm_LastSongJangNumber(u"01"_s, u"1"_s, 1), u"66600000005014"_s);
    QCOMPARE(blockState(u"01"_s, QString(), 5), u"N:100"_s);
    QCOMPARE(blockState(u"01"_s, QString(), 666), u"Y:501"_s);
    // The lock connection writes on its own again after the switch: another
    // connection sees what it wrote at once.
    QVERIFY(kdm->db_Lock->Connected());
    // With J102 empty the next code is AA, and it has to be stored by the same call. If the
    // transaction of the switch were still open, the read below would not see the row.
    QVERIFY(fixtureSql(u"DELETE FROM J102"_s));
    QCOMPARE(kdm->gm_LastAlphaChar(), u"AA"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT ALPHAB FROM J102"_s), u"AA"_s);
}

// Tries the edges of one range, for single numbers and for runs. A last number below the start is
// refused and nothing changes, while one at or above the end counts as used up and opens the next
// block.
void tst_KdmWaybill::numbersStayInTheirBlock_data()
{
    // Block 77 holds 300000..399999 (its first number 300001), block 78
    // 400000..499999 follows it; block 79 is another one left in use.
    QTest::addColumn<qint64>("cur");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("otherInUse");
    QTest::addColumn<QString>("run");   // fix:first serial, empty when nothing is issued
    QTest::addColumn<QString>("after"); // the blocks' USECHK:CURNUM, 77 then 78
    QTest::newRow("last number at the start")
        << qint64(300000) << 1 << false << u"77:300001"_s << u"Y:300001 -"_s;
    // 399990 + 9 is exactly 399999, the last number of the block, so the run still fits.
    QTest::newRow("run up to the end") << qint64(399990) << 9 << false << u"77:399991"_s << u"Y:399999 -"_s;
    QTest::newRow("last number at the end: the next block")
        << qint64(399999) << 1 << false << u"78:400001"_s << u"N:399999 Y:400001"_s;
    // 399997 + 5 would be 400002, past the end. A run is not split: 399998 and 399999 are given
    // up, and all five numbers come from the next block, 400001 to 400005.
    QTest::newRow("run past the end: the next block")
        << qint64(399997) << 5 << false << u"78:400001"_s << u"N:399997 Y:400005"_s;
    QTest::newRow("last number below the range") << qint64(0) << 1 << false << QString() << u"Y:0 -"_s;
    // One below the start is refused even though the next number, 300000, would lie inside the
    // range. The row with 300000 as last number is the first that works.
    QTest::newRow("last number below the start")
        << qint64(299999) << 1 << false << QString() << u"Y:299999 -"_s;
    QTest::newRow("last number above the range: used up")
        << qint64(400005) << 1 << false << u"78:400001"_s << u"N:400005 Y:400001"_s;
    QTest::newRow("another block in use keeps its number")
        << qint64(300000) << 1 << true << u"77:300001"_s << u"Y:300001 -"_s;
}

void tst_KdmWaybill::numbersStayInTheirBlock()
{
    QFETCH(qint64, cur);
    QFETCH(int, count);
    QFETCH(bool, otherInUse);
    QFETCH(QString, run);
    QFETCH(QString, after);
    // Clears whatever blocks the row before left for this courier, such as 78 and 79, which the
    // checks would otherwise take for this row's result.
    QVERIFY(fixtureSql(u"DELETE FROM J110 WHERE TAKCDE = '06'"_s));
    QVERIFY(putBlock(u"06"_s, QString(), {77, 300000, 399999, cur, 78, 400000, 499999}));
    if (otherInUse)
        QVERIFY(fixtureSql(u"INSERT INTO J110 (TAKCDE, TAKCD1, FIXNUM, USECHK, FRMNUM, TOONUM, CURNUM) "
                           u"VALUES ('06', '', 79, 'Y', 900000, 999999, 900000)"_s));
    // Both zero asks for a new run; with values set, the function would only format them, as
    // reservationFormatsOnly shows.
    qint64 fix = 0;
    qint64 ser = 0;
    kdm->gm_LastSongJangNumber_Fix(u"06"_s, u"3"_s, count, fix, ser);
    QCOMPARE(ser == 0 ? QString() : u"%1:%2"_s.arg(fix).arg(ser), run);
    // The reason has to be empty exactly when a number was issued, so a success must not carry
    // along the message of an earlier failure.
    QCOMPARE(kdm->counterError().isEmpty(), !run.isEmpty());
    const auto state = [](qint64 fixnum) {
        const QString s = blockState(u"06"_s, QString(), fixnum);
        return s.isEmpty() ? u"-"_s : s;
    };
    QCOMPARE(state(77) + u' ' + state(78), after);
    // The second block in use must not move when the number comes from 77.
    if (otherInUse)
        QCOMPARE(state(79), u"Y:900000"_s);
}

void tst_KdmWaybill::noPreparedBlockGivesNothing()
{
    // The block is used up and no next block is prepared: handing out serial 1
    // of an empty range again and again would repeat numbers.
    QVERIFY(putBlock(u"04"_s, QString(), {51, 0, 10, 10, 0, 0, 0}));
    QCOMPARE(kdm->gm_LastSongJangNumber(u"04"_s, u"3"_s, 1), QString());
    // The reason has to mention the number range, so the user can tell a used-up block from a lost
    // connection.
    QVERIFY(kdm->counterError().contains(u"대역"_s));
    QCOMPARE(blockState(u"04"_s, QString(), 51), u"Y:10"_s); // left as it was
    qint64 fix = 0;
    qint64 ser = 0;
    // The reserving variant shows the same refusal by leaving both outputs at zero, so a caller
    // has to test ser before using it.
    kdm->gm_LastSongJangNumber_Fix(u"04"_s, u"3"_s, 1, fix, ser);
    QCOMPARE(ser, 0);
    QCOMPARE(fix, 0);
}

// Only courier 02 has sub-keys: 2 for fare class 2, 3 for class 1, and 4 for class 1 when gPSTLOC
// is 1. Courier 04 uses the empty key even with class 2.
void tst_KdmWaybill::subKeyPerCourier_data()
{
    QTest::addColumn<QString>("courier");
    QTest::addColumn<QString>("wipgbn");
    QTest::addColumn<QString>("pstloc");
    QTest::addColumn<QString>("subKey");
    QTest::newRow("02 collect") << u"02"_s << u"2"_s << QString() << u"2"_s;
    QTest::newRow("02 prepaid") << u"02"_s << u"1"_s << QString() << u"3"_s;
    QTest::newRow("02 post location") << u"02"_s << u"1"_s << u"1"_s << u"4"_s;
    QTest::newRow("04 none") << u"04"_s << u"2"_s << QString() << QString();
}

void tst_KdmWaybill::subKeyPerCourier()
{
    QFETCH(QString, courier);
    QFETCH(QString, wipgbn);
    QFETCH(QString, pstloc);
    QFETCH(QString, subKey);
    QVERIFY(fixtureSql(u"DELETE FROM J110"_s));
    // One block per sub-key, each at its own place: the number shows which was taken.
    int at = 0;
    // The keys empty, 2, 3 and 4 start at 1000, 2000, 3000 and 4000, so the thousands repeat the
    // key, with 1 for the empty one. Sub-key 3 has to end at 3001.
    for (const QString &key : {QString(), u"2"_s, u"3"_s, u"4"_s})
        QVERIFY(putBlock(courier, key, {51, 0, 9999, (++at) * 1000, 0, 0, 0}));
    // Set after init has cleared it, and before the call that reads it.
    gPSTLOC = pstloc;
    const QString number = kdm->gm_LastSongJangNumber(courier, wipgbn, 1);
    const int expected = subKey.isEmpty() ? 1 : subKey.toInt();
    QCOMPARE(blockState(courier, subKey, 51), u"Y:%1"_s.arg(expected * 1000 + 1));
    QVERIFY(!number.isEmpty());
}

void tst_KdmWaybill::reservation()
{
    QVERIFY(putBlock(u"04"_s, QString(), {51, 0, 100, 40, 52, 0, 1000}));
    qint64 fix = 0;
    qint64 ser = 0;
    // Reserves 50 numbers in one go: 41 is the first, and the block moves on from 40 to 90. The
    // caller builds the numbers from fix and ser, so the returned text is empty.
    QCOMPARE(kdm->gm_LastSongJangNumber_Fix(u"04"_s, u"2"_s, 50, fix, ser), QString());
    QCOMPARE(fix, 51);
    QCOMPARE(ser, 41);
    QCOMPARE(blockState(u"04"_s, QString(), 51), u"Y:90"_s);
    // 10 more do not fit the 10 left... they do; 11 do not: the rest of the block is skipped.
    fix = ser = 0;
    kdm->gm_LastSongJangNumber_Fix(u"04"_s, u"3"_s, 11, fix, ser);
    QCOMPARE(fix, 52);
    QCOMPARE(ser, 1);
    // 90 + 11 is 101 and does not fit a block that ends at 100. The block closes at 90, so 91 to
    // 100 are not issued, and block 52 starts with 1 to 11.
    QCOMPARE(blockState(u"04"_s, QString(), 51), u"N:90"_s);
    QCOMPARE(blockState(u"04"_s, QString(), 52), u"Y:11"_s);
    // For courier 02 the fare class picks the sub-key; elsewhere it plays no part.
    QVERIFY(putBlock(u"02"_s, u"2"_s, {0, 0, 9999, 0, 0, 0, 0}));
    QVERIFY(putBlock(u"02"_s, u"3"_s, {0, 0, 9999, 500, 0, 0, 0}));
    fix = ser = 0;
    kdm->gm_LastSongJangNumber_Fix(u"02"_s, u"1"_s, 5, fix, ser);
    QCOMPARE(ser, 501);
    fix = ser = 0;
    kdm->gm_LastSongJangNumber_Fix(u"02"_s, u"2"_s, 5, fix, ser);
    QCOMPARE(ser, 1);
}

void tst_KdmWaybill::reservationFormatsOnly()
{
    QVERIFY(putBlock(u"04"_s, QString(), {51, 0, 100, 40, 0, 0, 0}));
    qint64 fix = 51;
    qint64 ser = 7;
    // With fix and ser already set, the call only writes out that number and reserves nothing,
    // whatever the count says. 51000000007 modulo 7 is 5, the last digit. The block still stands
    // at 40.
    QCOMPARE(kdm->gm_LastSongJangNumber_Fix(u"04"_s, u"3"_s, 10, fix, ser), u"510000000075"_s);
    QCOMPARE(blockState(u"04"_s, QString(), 51), u"Y:40"_s);
}

void tst_KdmWaybill::oneStatementPerNumber()
{
    // A number of the block in use costs one statement, no table lock: the
    // round trips are what limits several clients numbering at once.
    QVERIFY(putBlock(u"04"_s, QString(), {51, 0, 1000, 0, 52, 0, 1000}));
    // The first number is taken before the counting starts, so opening the connection is not part
    // of the measure.
    QCOMPARE(kdm->gm_LastSongJangNumber(u"04"_s, u"3"_s, 1), TfKDM::gm_create_Duncde(u"04"_s, {}, 51, 1));
    // Reads the server's statement counter for the session of db_Lock, so it has to use that
    // connection. It gives -1 when the read fails; two failed reads differ by 0 and cannot pass
    // the check for 11.
    const auto statements = [this] {
        TXDataset q(kdm->db_Lock);
        q.setSQL(u"SHOW SESSION STATUS LIKE 'Questions'"_s);
        return q.Open() && !q.IsEmpty() ? q.FieldByName(u"Value"_s).AsInteger() : -1;
    };
    const qint64 before = statements();
    for (int i = 2; i <= 11; ++i)
        QCOMPARE(kdm->gm_LastSongJangNumber(u"04"_s, u"3"_s, 1), TfKDM::gm_create_Duncde(u"04"_s, {}, 51, i));
    QCOMPARE(statements() - before, 10 + 1); // and the count's own
    QCOMPARE(blockState(u"04"_s, QString(), 51), u"Y:11"_s);
}

// Numbers and batch numbers must not be made up while the lock service cannot be reached. The
// waybill in L111 has batch 4, so a guess from the waybills would show as 5.
void tst_KdmWaybill::lockServiceDownGivesNothing()
{
    QVERIFY(putBlock(u"04"_s, QString(), {51, 0, 100, 0, 0, 0, 0}));
    QVERIFY(fixtureSql(u"DELETE FROM L111"_s));
    QVERIFY(fixtureSql(
        u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, ADMCHH) VALUES ('20240301', 'D1', 'C1', 4)"_s));
    const QString uri = kdm->db_Lock->ServerUri();
    // Closes the open connection first, so that the next call has to connect again and meets the
    // dead address.
    kdm->db_Lock->Disconnect();
    kdm->db_Lock->setServerUri(u"http://127.0.0.1:1/PARVEX/LockServer"_s);
    const QString number = kdm->gm_LastSongJangNumber(u"04"_s, u"3"_s, 1);
    qint64 fix = 0;
    qint64 ser = 0;
    kdm->gm_LastSongJangNumber_Fix(u"04"_s, u"3"_s, 3, fix, ser);
    // The batch number is not guessed from the waybills without the lock.
    const QString batch = kdm->gm_MaxChh_Find(u"C1"_s, u"20240301"_s);
    const QString reason = kdm->counterError();
    // Restored before the first check, as a failed check ends the function and the later cases
    // need the real service.
    kdm->db_Lock->setServerUri(uri);
    QCOMPARE(number, QString());
    QCOMPARE(ser, 0);
    QCOMPARE(batch, QString());
    QVERIFY(!reason.isEmpty());
    QVERIFY(!kdm->db_Lock->Connected());
    // The failed attempts used up no number, so the first one after the service is back is still
    // serial 1.
    QCOMPARE(blockState(u"04"_s, QString(), 51), u"Y:0"_s);
    // Back on the service, numbering goes on where it stood.
    QCOMPARE(kdm->gm_MaxChh_Find(u"C1"_s, u"20240301"_s), u"1"_s);
    QCOMPARE(kdm->gm_LastSongJangNumber(u"04"_s, u"3"_s, 1), u"510000000016"_s);
}

// The counter runs per customer and day: C1 goes from 1 to 2, while C2 on the same day and C1 on
// the next day both start at 1.
void tst_KdmWaybill::batchNumbers()
{
    QVERIFY(fixtureSql(u"DELETE FROM J112"_s));
    QCOMPARE(kdm->gm_MaxChh_Find(u"C1"_s, u"20240301"_s), u"1"_s);
    QCOMPARE(kdm->gm_MaxChh_Find(u"C1"_s, u"20240301"_s), u"2"_s);
    QCOMPARE(kdm->gm_MaxChh_Find(u"C2"_s, u"20240301"_s), u"1"_s);
    QCOMPARE(kdm->gm_MaxChh_Find(u"C1"_s, u"20240302"_s), u"1"_s);
    // The batch counter ends its lock instance.
    QVERIFY(!kdm->db_Lock->Connected());
    // A customer code with a quote is only a value.
    QCOMPARE(kdm->gm_MaxChh_Find(u"O'Neil"_s, u"20240301"_s), u"1"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT ADMCHH FROM J112 WHERE CUSCDE = 'C1' AND ADDDAT = '20240301'"_s),
             u"2"_s);
}

void tst_KdmWaybill::serials()
{
    QVERIFY(fixtureSql(u"DELETE FROM L111"_s));
    QCOMPARE(kdm->gm_MaxSer_Find(u"C1"_s, u"20240301"_s), 1);
    // The rows for C1 on 1 March hold serials 7, 3 and 12 in batches 1, 998 and 996. The serials
    // 40 and 90 belong to another day and another customer and must not count.
    QVERIFY(fixtureSql(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, ADMCHH, ADMSER, PANCDE) VALUES "
                       u"('20240301', 'A1', 'C1', 1, 7, 'P1'), ('20240301', 'A2', 'C1', 998, 3, 'P1'), "
                       u"('20240301', 'A3', 'C1', 996, 12, 'P2'), ('20240302', 'A4', 'C1', 2, 40, 'P1'), "
                       u"('20240301', 'A5', 'C2', 5, 90, 'P1')"_s));
    QCOMPARE(kdm->gm_MaxSer_Find(u"C1"_s, u"20240301"_s), 13);
    // 3 + 1, which can come only from the waybill in batch 998. The other serial lookups go on
    // from 12.
    QCOMPARE(kdm->gm_MaxSer_Find2(u"C1"_s, u"20240301"_s), 4);
    QCOMPARE(kdm->gm_MaxSer_Find3(u"C1"_s, u"20240301"_s), 13);
    bool ok = false;
    QCOMPARE(kdm->gm_VMaxSer_Find(u"C1"_s, u"20240301"_s, &ok), 13);
    QVERIFY(ok);
    // The highest batch of P1 is 998, so the next is 999. Batch 996 belongs to P2. For a PANCDE
    // without waybills the count starts at 1.
    QCOMPARE(kdm->gm_VMaxChh_Find(u"C1"_s, u"20240301"_s, u"P1"_s, &ok), 999.0);
    QCOMPARE(kdm->gm_VMaxChh_Find(u"C1"_s, u"20240301"_s, u"P9"_s, &ok), 1.0);
    QVERIFY(ok);
}

// The second call for the same day gives 2, so each call stores the serial it hands out. Another
// day starts again at 1.
void tst_KdmWaybill::dailySerial()
{
    QVERIFY(fixtureSql(u"DELETE FROM J800"_s));
    QCOMPARE(kdm->gm_LastKey_Find(u"20240301"_s), u"1"_s);
    QCOMPARE(kdm->gm_LastKey_Find(u"20240301"_s), u"2"_s);
    QCOMPARE(kdm->gm_LastKey_Find(u"20240302"_s), u"1"_s);
}

void tst_KdmWaybill::alphaCodes()
{
    QVERIFY(fixtureSql(u"DELETE FROM J102"_s));
    QCOMPARE(kdm->gm_LastAlphaChar(), u"AA"_s);
    QCOMPARE(kdm->gm_LastAlphaChar(), u"AB"_s); // the first code was stored
    QVERIFY(fixtureSql(u"UPDATE J102 SET ALPHAB = 'AZ'"_s));
    // The last letter carries over: after AZ comes BA.
    QCOMPARE(kdm->gm_LastAlphaChar(), u"BA"_s);
    QVERIFY(fixtureSql(u"UPDATE J102 SET ALPHAB = 'SJ'"_s));
    // SK is left out, so SJ is followed by SL.
    QCOMPARE(kdm->gm_LastAlphaChar(), u"SL"_s);
    QVERIFY(fixtureSql(u"UPDATE J102 SET ALPHAB = 'ZZ'"_s));
    // After ZZ there is no further code. The result is empty and the stored code stays at ZZ
    // instead of starting over.
    QCOMPARE(kdm->gm_LastAlphaChar(), QString());
    QCOMPARE(TestDatabase::scalar(u"SELECT ALPHAB FROM J102"_s), u"ZZ"_s);
}

// A level code has four digits per level, and the argument is the parent.
void tst_KdmWaybill::levelCodes()
{
    QVERIFY(fixtureSql(u"DELETE FROM J103"_s));
    QVERIFY(fixtureSql(
        u"INSERT INTO J103 (LVLCDE) VALUES ('0001'), ('00010001'), ('00010007'), ('000100070001')"_s));
    // The highest direct child is 0007, so the next is 0008: the gap from 0002 to 0006 is not
    // filled, and 000100070001 does not count because it lies one level deeper.
    QCOMPARE(kdm->gm_LastLevel(u"0001"_s), u"00010008"_s);
    QCOMPARE(kdm->gm_LastLevel(u"0002"_s), u"00020001"_s);
    // An empty parent asks for a new top-level code, which follows 0001.
    QCOMPARE(kdm->gm_LastLevel(QString()), u"0002"_s);
    // Four rows from the fixture and one for each of the three calls, so a new code is stored as
    // it is given out.
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM J103"_s), u"7"_s);
}

void tst_KdmWaybill::customerBlock()
{
    QVERIFY(fixtureSql(u"DELETE FROM J113"_s));
    QVERIFY(fixtureSql(u"INSERT INTO J113 (CUSCDE, FRMNUM, TOONUM, LSTNUM) VALUES ('C1', 100, 200, 150), "
                       u"('C2', 100, 200, 200), ('C3', 100, 200, 0)"_s));
    QCOMPARE(kdm->gm_LastSongJangNumber_Block(u"04"_s, u"C1"_s, 0, 1), 151);
    // The update is left for the caller.
    QCOMPARE(TestDatabase::scalar(u"SELECT LSTNUM FROM J113 WHERE CUSCDE = 'C1'"_s), u"150"_s);
    // The call leaves its update ready in transquery, and the number counts as used only once the
    // caller has run it.
    QVERIFY(kdm->transquery->ExecSQL());
    QCOMPARE(TestDatabase::scalar(u"SELECT LSTNUM FROM J113 WHERE CUSCDE = 'C1'"_s), u"151"_s);
    // C2 has reached the end of its range, 200, and goes back to FRMNUM + 1. C3 has a last number
    // below the range and is lifted to the same start.
    QCOMPARE(kdm->gm_LastSongJangNumber_Block(u"01"_s, u"C2"_s, 0, 1), 101); // starts again
    QCOMPARE(kdm->gm_LastSongJangNumber_Block(u"01"_s, u"C3"_s, 0, 1), 101); // never below the block
    // A customer without a block starts at 1, while courier 12 gets 0 even though C1 has a block.
    QCOMPARE(kdm->gm_LastSongJangNumber_Block(u"02"_s, u"C9"_s, 0, 1), 1);
    QCOMPARE(kdm->gm_LastSongJangNumber_Block(u"12"_s, u"C1"_s, 0, 1), 0);
}

void tst_KdmWaybill::fixedNumberSerials()
{
    QVERIFY(fixtureSql(u"DELETE FROM J111"_s));
    // Returns the first serial of a run and stores the last: five serials give 1 and leave 5, so
    // the next call gives 6.
    QCOMPARE(kdm->gm_VMukcdeMaxSer_Find(77, 5), 1);
    QCOMPARE(kdm->gm_VMukcdeMaxSer_Find(77, 1), 6);
    QCOMPARE(TestDatabase::scalar(u"SELECT LSTSER FROM J111 WHERE FIXNUM = 77"_s), u"6"_s);
    QVERIFY(fixtureSql(u"UPDATE J111 SET LSTSER = 999999998 WHERE FIXNUM = 77"_s));
    // 999999998 + 2 would need ten digits, so the run is refused with -1 and a message. The
    // refusal does not move the counter, and a run of one still gets 999999999.
    QCOMPARE(kdm->gm_VMukcdeMaxSer_Find(77, 2), -1);
    QCOMPARE(m_info, QStringList{u"일련번호를 모두 사용하였습니다..."_s});
    QCOMPARE(kdm->gm_VMukcdeMaxSer_Find(77, 1), 999999999);
}

void tst_KdmWaybill::fixedNumbers()
{
    QVERIFY(putBlock(u"04"_s, QString(), {51, 0, 100, 0, 0, 0, 0}));
    QCOMPARE(kdm->gm_TakbaesaFixDuncde(u"04"_s), 51);
    QCOMPARE(kdm->gm_TakbaesaFixDuncde(u"99"_s), -1);
    // Makes sure the code is missing, so the first lookup below has to fail with -1.
    QVERIFY(fixtureSql(u"DELETE FROM J104 WHERE JOBCDE = 'C-016'"_s));
    QCOMPARE(kdm->gm_daehanFixNumber(), -1);
    QVERIFY(fixtureSql(u"INSERT INTO J104 (JOBCDE, CDEKEY, CDENME) VALUES ('C-016', '01', ' 4321 ')"_s));
    // The number is stored with blanks around it and has to be read as 4321.
    QCOMPARE(kdm->gm_daehanFixNumber(), 4321);
    // Two messages in this order, one for each lookup that returned -1. The two that succeeded say
    // nothing.
    QCOMPARE(m_info, (QStringList{u"바코드 고정번호를 새로 등록하세요..."_s,
                                  u"대한통운 바코드 고정번호를 새로 등록하세요..."_s}));
    // Both calls are expected to come back empty, although courier 04 has a block in use with all
    // its numbers left.
    QCOMPARE(kdm->gm_LastSongJangNumber_along(u"04"_s, QString()), QString());
    QVERIFY(kdm->gm_VLastSongJangNumber(u"04"_s, 3).isEmpty());
}

QTEST_GUILESS_MAIN(tst_KdmWaybill)
#include "tst_kdm_waybill.moc"
