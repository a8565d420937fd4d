// Single orders written from order rows into the delivery tables, through the
// real remote-database server.

#include "framework/session.h"
#include "generation/deliveryrows.h"
#include "generation/singleorder.h"
#include "platform/serialnumber.h"
#include "platform/sqlquote.h"
#include "shell/tfkdm.h"
#include "tests/generation/deliveryfixture.h"
#include "tests/support/testdatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace generation;

namespace {

// Shared by settings(), the L111 and L133 deletes in init() and the lock name in
// serialsUnderTheWaybillLock(). Orders written under another customer code would stay in both
// tables for the next test.
const QString kCustomer = u"SO0001"_s;
const QString kDate = u"20261229"_s;

// Returns a fresh value, so a test changes the members it is about without touching the other
// tests. The courier has to match the number blocks that init() lays down. customs stays unset,
// which keeps L109 and L111_JOBS empty.
SingleOrderSettings settings()
{
    SingleOrderSettings s;
    s.customer = kCustomer;
    s.layout = u"1"_s;
    s.date = kDate;
    s.courier = u"02"_s;
    s.entryTime = u"20261229 09:05:00"_s;
    s.fare = u"2500"_s;
    s.collectFare = u"3000"_s;
    s.jejuFare = u"0"_s;
    s.ferryFee = u"0"_s;
    s.level = u"L1"_s;
    s.prepaidUse = u"N"_s;
    // Address and detail are separate here and are expected in SNDADD as one text with a space
    // between them.
    s.master = {u"파렉스상사"_s, u"34300"_s, u"대전광역시 대덕구 대화로 100"_s, u"2층"_s, u"042-123-4567"_s};
    s.supportPhone = u"1588-0000"_s;
    return s;
}

// The column goes into the statement unquoted, which lets callers pass SQL expressions such as
// CONCAT_WS over nine columns. The order number alone picks the row, so a test must not use one
// twice.
QString stored(const QString &column, const QString &orderNumber)
{
    return TestDatabase::scalar(u"SELECT "_s + column + u" FROM L111 WHERE ORDCDE = "_s +
                                sqlQuote(orderNumber));
}

int count(const QString &sql)
{
    return TestDatabase::scalar(sql).toInt();
}

} // namespace

// The tests share one TfKDM and one database. init() empties the tables before each function and
// each data row, so no test builds on another. Results are read back with SQL, which checks what
// the server holds and not only what the run reports.
class tst_SingleOrder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void storedColumns_data();
    void storedColumns();
    void unmappedFields();
    void customsRows();
    void failureLeavesNoBatch();
    void stopAfterRowsWentOut();
    void ownNumbers();
    void serialsUnderTheWaybillLock();

private:
    // The default argument is evaluated at each call, so it is a new value and not shared state.
    SingleOrderResult generate(const QStringList &codes, const QList<QStringList> &values,
                               const SingleOrderSettings &s = settings());
    TfKDM *kdm = nullptr;
};

void tst_SingleOrder::initTestCase()
{
    QVERIFY2(TestDatabase::setUp(), qPrintable(TestDatabase::errorText()));
    kdm = new TfKDM;
    TestDatabase::configure(kdm);
}

void tst_SingleOrder::cleanupTestCase()
{
    // kdm is still null when set-up failed before creating it, and deleting null does nothing.
    delete kdm;
}

void tst_SingleOrder::init()
{
    gLoginOK = u"Y"_s;
    QVERIFY(fixtureSql(u"DELETE FROM L111 WHERE CUSCDE = "_s + sqlQuote(kCustomer)));
    QVERIFY(fixtureSql(u"DELETE FROM L133 WHERE CUSCDE = "_s + sqlQuote(kCustomer)));
    // Emptied without a customer condition, because unmappedFields() and customsRows() count rows
    // across the whole table.
    QVERIFY(fixtureSql(u"DELETE FROM L109"_s));
    QVERIFY(fixtureSql(u"DELETE FROM L111_JOBS"_s));
    QVERIFY(deliveryfixture::numberBlocks(u"02"_s));
}

// Builds the order grid for the courier named in the settings, so the two cannot disagree, and
// performs one complete run. Each inner list of values is one order in the sequence of codes. The
// grid is declared before the run and therefore outlives it.
SingleOrderResult tst_SingleOrder::generate(const QStringList &codes, const QList<QStringList> &values,
                                            const SingleOrderSettings &s)
{
    const deliveryfixture::OrderFixture grid(codes, values, s.courier);
    SingleOrderRun run(kdm, s, grid.rows);
    return run.run();
}

void tst_SingleOrder::storedColumns_data()
{
    // field and typed go into the order, column is what is read back. They differ where one input
    // feeds another column, as the collect word does with ITMAMT.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected");

    QTest::newRow("quantity with comma") << u"ORDQTY"_s << u"1,200"_s << u"ORDQTY"_s << u"1200"_s;
    QTest::newRow("amount with comma") << u"ORDAMT"_s << u"12,000"_s << u"ORDAMT"_s << u"12000"_s;
    // The question mark and the line break together leave a single space, and 샾 becomes 샵.
    QTest::newRow("address: ?, line break, 샾")
        << u"OWNAD1"_s << u"서울 강남구 샾빌?\r\n101호"_s << u"OWNAD1"_s << u"서울 강남구 샵빌 101호"_s;
    // The detail 3층 stays in the order for this row, so OWNADD is OWNAD1, a space and the detail.
    QTest::newRow("full address") << u"OWNAD1"_s << u"서울 강남구 테헤란로 1"_s << u"OWNADD"_s
                                  << u"서울 강남구 테헤란로 1 3층"_s;
    // Characters are replaced here, not dropped: the comma, the backquote and the double quote by
    // look-alikes, the question mark by a space.
    QTest::newRow("REVMAN comma and backquote")
        << u"REVMAN"_s << u"a,b`c?\"d"_s << u"REVMAN"_s << u"a，b′c ″d"_s;
    QTest::newRow("memo 딮 and quotes") << u"ADMEMO"_s << u"'딮'\"문\" 앞"_s << u"ADMEMO"_s << u"딥문 앞"_s;
    QTest::newRow("zip with hyphen") << u"OWNZIP"_s << u"135-080"_s << u"OWNZIP"_s << u"135080"_s;
    QTest::newRow("mobile with dots")
        << u"MODTEL"_s << u"010.1234.5678"_s << u"MODTEL"_s << u"010-1234-5678"_s;
    QTest::newRow("telephone on two lines")
        << u"OWNTEL"_s << u"02-123-4567\n031-999-8888"_s << u"OWNTEL"_s << u"02-123-4567"_s;
    QTest::newRow("collect word") << u"WIPGBN"_s << u"착불"_s << u"WIPGBN"_s << u"2"_s;
    // The amount is collectFare from settings(), 3000, and not fare, 2500.
    QTest::newRow("collect fare") << u"WIPGBN"_s << u"착불"_s << u"ITMAMT"_s << u"3000"_s;
    QTest::newRow("prepaid word is credit") << u"WIPGBN"_s << u"선불"_s << u"WIPGBN"_s << u"3"_s;
    QTest::newRow("prepaid without SUNUSE") << u"WIPGBN"_s << u"1"_s << u"WIPGBN"_s << u"3"_s;
    // The apostrophe has to arrive unchanged, so the run must quote the value; unescaped, it would
    // end the SQL string early.
    QTest::newRow("quote in an uncleaned field") << u"ORDSER"_s << u"A'1"_s << u"ORDSER"_s << u"A'1"_s;
    QTest::newRow("sender from the master")
        << u"ORDSER"_s << u"1"_s << u"SNDADD"_s << u"대전광역시 대덕구 대화로 100 2층"_s;
    QTest::newRow("sorting letter") << u"ORDSER"_s << u"1"_s << u"BUNRUU"_s << u"C"_s;
    QTest::newRow("batch") << u"ORDSER"_s << u"1"_s << u"ADMCHH"_s << u"1"_s;
    QTest::newRow("entry time") << u"ORDSER"_s << u"1"_s << u"ENTTME"_s << u"20261229 09:05:00"_s;
}

void tst_SingleOrder::storedColumns()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, column);
    QFETCH(QString, expected);
    // init() leaves J112 alone, so what an earlier run stored there for the customer is removed
    // here.
    QVERIFY(fixtureSql(u"DELETE FROM J112 WHERE CUSCDE = "_s + sqlQuote(kCustomer)));
    QStringList codes{u"ORDCDE"_s, u"MEMNME"_s, u"OWNAD2"_s};
    QStringList values{u"O-1"_s, u"홍길동"_s, u"3층"_s};
    if (!codes.contains(field)) {
        codes << field;
        values << typed;
    }
    if (!codes.contains(u"OWNAD1"_s)) {
        codes << u"OWNAD1"_s;
        values << u"서울 강남구"_s;
    }
    // Index 2 is OWNAD2. Its detail is emptied so that the expected text depends on the typed
    // address alone.
    if (field == u"OWNAD1"_s && column == u"OWNAD1"_s)
        values[2].clear();
    const SingleOrderResult result = generate(codes, {values});
    QVERIFY2(result.committed, qPrintable(result.message));
    QCOMPARE(result.written, 1);
    QCOMPARE(stored(column, u"O-1"_s), expected);
}

void tst_SingleOrder::unmappedFields()
{
    const SingleOrderResult result =
        generate({u"ORDCDE"_s, u"OWNAD1"_s}, {{u"U-1"_s, u"서울 강남구"_s}, {u"U-2"_s, u"부산 해운대구"_s}});
    QVERIFY2(result.committed, qPrintable(result.message));
    // CONCAT_WS leaves out NULL arguments, so nine parts also show that none of these columns is
    // NULL. Most defaults are zero, but ITMCNT and PIKCHK are 1.
    QCOMPARE(
        stored(u"CONCAT_WS('/', ORDQTY, ORDAMT, WEIGHT, SGAROO, SSEROO, HEIGHT, ITMCNT, CODAMT, PIKCHK)"_s,
               u"U-1"_s),
        u"0/0/0.00/0.00/0.00/0.00/1/0/1"_s);
    // CONCAT is NULL as soon as one argument is, so three bare bars mean four empty strings.
    QCOMPARE(stored(u"CONCAT(MEMNME, '|', ADMEMO, '|', ITMLST, '|', CHNCDE)"_s, u"U-1"_s), u"|||"_s);
    // Serials follow each other; the waybill numbers come from the non-collect block.
    QCOMPARE(stored(u"ADMSER"_s, u"U-2"_s).toInt(), stored(u"ADMSER"_s, u"U-1"_s).toInt() + 1);
    QVERIFY(stored(u"DUNCDE"_s, u"U-1"_s) != stored(u"DUNCDE"_s, u"U-2"_s));
    // Both orders of the run share one L133 row.
    QCOMPARE(
        count(u"SELECT COUNT(*) FROM L133 WHERE CUSCDE = "_s + sqlQuote(kCustomer) + u" AND MUKGBN = 'N'"_s),
        1);
    QCOMPARE(count(u"SELECT COUNT(*) FROM L109"_s), 0);
    QCOMPARE(count(u"SELECT COUNT(*) FROM L111_JOBS"_s), 0);
}

void tst_SingleOrder::customsRows()
{
    SingleOrderSettings s = settings();
    s.customs = u"Y"_s;
    const SingleOrderResult result = generate(
        {u"ORDCDE"_s, u"OWNAD1"_s, u"HSCODE"_s, u"TONCDE"_s},
        {{u"C-1"_s, u"서울"_s, u"6109"_s, QString()}, {u"C-2"_s, u"서울"_s, u"6110"_s, u"P'123"_s}}, s);
    QVERIFY2(result.committed, qPrintable(result.message));
    const QString first = stored(u"DUNCDE"_s, u"C-1"_s);
    QCOMPARE(count(u"SELECT COUNT(*) FROM L109 WHERE ADMSLN = 1"_s), 2);
    QCOMPARE(TestDatabase::scalar(u"SELECT HSCODE FROM L109 WHERE DUNCDE = "_s + sqlQuote(first)), u"6109"_s);
    // Without a clearance code the waybill number stands in.
    QCOMPARE(TestDatabase::scalar(u"SELECT TONCDE FROM L111_JOBS WHERE DUNCDE = "_s + sqlQuote(first)),
             first);
    QCOMPARE(TestDatabase::scalar(u"SELECT TONCDE FROM L111_JOBS WHERE DUNCDE = "_s +
                                  sqlQuote(stored(u"DUNCDE"_s, u"C-2"_s))),
             u"P123"_s);
}

// A value the database refuses sets failed, and neither the rows already sent nor the batch row
// may remain.
void tst_SingleOrder::failureLeavesNoBatch()
{
    // The refused value sits after the first statement of rows was sent.
    const int rows = SingleOrderRun::RowsPerStatement + 50;
    const int bad = SingleOrderRun::RowsPerStatement + 20;
    QList<QStringList> values;
    for (int r = 0; r < rows; ++r)
        values << QStringList{u"F-%1"_s.arg(r), u"서울 강남구"_s, r == bad ? QString(40, u'9') : u"1"_s};
    const SingleOrderResult result = generate({u"ORDCDE"_s, u"OWNAD1"_s, u"ORDSER"_s}, values);
    QVERIFY(!result.committed);
    QVERIFY(result.failed);
    // The number in the message is the row's index from 0, which is also how many rows came before
    // it.
    QCOMPARE(result.message, QString::number(bad) + u"번째 작업중 에러가 발생하였습니다. \r"_s +
                                 u"확인하시고 이후자료부터 작업을 진행하여 주세요. "_s);
    QCOMPARE(count(u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = "_s + sqlQuote(kCustomer)), 0);
    QCOMPARE(count(u"SELECT COUNT(*) FROM L133 WHERE CUSCDE = "_s + sqlQuote(kCustomer)), 0);
}

void tst_SingleOrder::stopAfterRowsWentOut()
{
    // Rows go out while the next are numbered: a stop far into the run takes
    // back what was sent, and the connection serves the next run.
    SingleOrderSettings s = settings();
    s.senderInOrder = u"1"_s;
    const int rows = 3 * SingleOrderRun::RowsPerStatement + 50;
    const int bad = 3 * SingleOrderRun::RowsPerStatement + 20;
    QList<QStringList> values;
    // The telephone 12 is what stops the run; the other rows carry a full number. This stop comes
    // from the run's own check, so failed stays false, unlike with a value the database refuses.
    for (int r = 0; r < rows; ++r)
        values << QStringList{u"S-%1"_s.arg(r), u"서울 강남구"_s, r == bad ? u"12"_s : u"0212345678"_s};
    const QStringList codes{u"ORDCDE"_s, u"OWNAD1"_s, u"SNDTEL"_s};
    const SingleOrderResult stopped = generate(codes, values, s);
    QVERIFY(!stopped.committed);
    QVERIFY(!stopped.failed);
    QCOMPARE(stopped.message, generation::delivery::senderTelephoneMessage());
    QCOMPARE(count(u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = "_s + sqlQuote(kCustomer)), 0);
    QCOMPARE(count(u"SELECT COUNT(*) FROM L133 WHERE CUSCDE = "_s + sqlQuote(kCustomer)), 0);

    values.removeAt(bad);
    // From here on the name stored means this result and hides the helper function.
    const SingleOrderResult stored = generate(codes, values, s);
    QVERIFY2(stored.committed, qPrintable(stored.message));
    QCOMPARE(count(u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = "_s + sqlQuote(kCustomer)), rows - 1);
}

void tst_SingleOrder::ownNumbers()
{
    // A layout with its own numbers reserves no block and is still written.
    SingleOrderSettings s = settings();
    s.courier = u"06"_s;
    const QStringList codes{u"ORDCDE"_s, u"OWNAD1"_s, u"DUNCDE"_s, u"MEMNME"_s, u"MODTEL"_s};
    // D-2 carries an error text where the waybill number belongs. It is not written but reported
    // in apiErrors as name, mobile, order number, address and error text joined with bars, the
    // mobile already hyphenated.
    const SingleOrderResult first =
        generate(codes,
                 {{u"D-1"_s, u"서울"_s, u"640000000011"_s, u"김"_s, u"01011112222"_s},
                  {u"D-2"_s, u"부산"_s, u"오류내역(주소 리턴값 오류:부산시)"_s, u"이"_s, u"01033334444"_s},
                  {u"D-3"_s, u"대구"_s, u"640000000022"_s, u"박"_s, QString()}},
                 s);
    QVERIFY2(first.committed, qPrintable(first.message));
    QCOMPARE(first.written, 2);
    QCOMPARE(first.apiErrors, QStringList{u"이|010-3333-4444|D-2|부산|오류내역(주소 리턴값 오류:부산시)"_s});
    // The skipped D-2 still uses up a serial, so D-3 comes two after D-1.
    QCOMPARE(stored(u"ADMSER"_s, u"D-3"_s).toInt(), stored(u"ADMSER"_s, u"D-1"_s).toInt() + 2);

    // The first number of a run that is already stored stops it.
    const SingleOrderResult again = generate(codes, {{u"D-4"_s, u"서울"_s, u"640000000011"_s}}, s);
    QVERIFY(!again.committed);
    QVERIFY(again.message.startsWith(u"송장번호 중복체번 오류입니다.  1588-0000"_s));
    QCOMPARE(count(u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = "_s + sqlQuote(kCustomer)), 2);
    QCOMPARE(count(u"SELECT COUNT(*) FROM L133 WHERE CUSCDE = "_s + sqlQuote(kCustomer)), 1);
}

void tst_SingleOrder::serialsUnderTheWaybillLock()
{
    // A waybill screen on another connection cannot take the customer's day while the run writes it.
    auto other = TestDatabase::newConnection(TestDatabase::dataUri(), u"tst_singleorder_b"_s);
    QVERIFY(other);
    const QString name = platform::admserLockName(kCustomer, kDate);
    const deliveryfixture::OrderFixture grid({u"ORDCDE"_s, u"OWNAD1"_s},
                                             {{u"L-1"_s, u"서울"_s}, {u"L-2"_s, u"부산"_s}}, u"02"_s);
    const SingleOrderSettings s = settings();
    SingleOrderRun run(kdm, s, grid.rows);
    int refused = 0;
    // Called once for each of the two orders while the run is working. refused reaches 2 only if
    // both attempts from the second connection fail, so it also proves that the callback ran.
    const SingleOrderResult result = run.run([&](int, int) {
        platform::SerialLock waybillScreen(other.get(), name, 0);
        if (!waybillScreen)
            ++refused;
    });
    QVERIFY2(result.committed, qPrintable(result.message));
    QCOMPARE(refused, 2);
    // run still exists at this point, so it is the end of run() that gives the lock back, not its
    // destructor.
    platform::SerialLock afterwards(other.get(), name, 0);
    QVERIFY(afterwards);
}

QTEST_GUILESS_MAIN(tst_SingleOrder)
#include "tst_singleorder.moc"
