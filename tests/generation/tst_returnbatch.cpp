// Return pickups written from order rows under batch 996, through the real
// remote-database server: the swapped parties, the fare classes and their
// blocks, the postal refusal and the sender telephone.

#include "framework/session.h"
#include "generation/returnbatch.h"
#include "platform/sqlquote.h"
#include "shell/tfkdm.h"
#include "tests/generation/deliveryfixture.h"
#include "tests/support/testdatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace generation;

namespace {

// Each row these tests write carries this customer code. init() deletes by it and the counting
// queries filter on it, so a test that used another code would leave rows behind for the next one.
const QString kCustomer = u"RB0001"_s;

// Returns a fresh copy for each call, so a test can change one field without touching the others.
// The date is the last day on which the postal courier 02 still takes return pickups;
// postalReturnsEndWith2022() moves it one day on.
SingleOrderSettings settings()
{
    SingleOrderSettings s;
    s.customer = kCustomer;
    s.layout = u"1"_s;
    s.date = u"20221231"_s;
    s.courier = u"02"_s;
    s.entryTime = u"20221231 09:05:00"_s;
    s.fare = u"2500"_s;
    s.collectFare = u"3000"_s;
    s.level = u"L1"_s;
    s.fareType = u"B"_s;
    // Name, zip, address, second address and telephone, in that order. storedColumns() expects the
    // two address parts joined by a blank, and the telephone 042-123-4567 as 0421234567.
    s.master = {u"파렉스상사"_s, u"34300"_s, u"대전광역시 대덕구 대화로 100"_s, u"2층"_s, u"042-123-4567"_s};
    s.supportPhone = u"1588-0000"_s;
    return s;
}

// Runs parallel to the values of order(). WIPGBN has to stay last in both, because fareClasses()
// unmaps it by removing the last element of each list.
const QStringList kCodes{u"ORDCDE"_s, u"MEMNME"_s, u"OWNTEL"_s, u"OWNZIP"_s,
                         u"OWNAD1"_s, u"OWNAD2"_s, u"ITMCNT"_s, u"WIPGBN"_s};

QStringList order(const QString &number, const QString &fare = u"선불"_s)
{
    return {number, u"홍길동"_s, u"010.1234.5678"_s, u"06164"_s, u"서울 강남구 테헤란로 521"_s, u"3층"_s,
            u"7"_s, fare};
}

// The column is pasted into the statement unquoted, so a whole expression such as the CONCAT_WS of
// the four amounts works too. The order number is quoted and has to be unique within a test, as
// one value is read back.
QString stored(const QString &column, const QString &orderNumber)
{
    return TestDatabase::scalar(u"SELECT "_s + column + u" FROM L111 WHERE CUSCDE = "_s +
                                sqlQuote(kCustomer) + u" AND ORDCDE = "_s + sqlQuote(orderNumber));
}

} // namespace

class tst_ReturnBatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // kdm is still null when the database setup fails in initTestCase(), and deleting a null
    // pointer does nothing.
    void cleanupTestCase() { delete kdm; }
    void init();
    void storedColumns_data();
    void storedColumns();
    void fareClasses_data();
    void fareClasses();
    void postalReturnsEndWith2022();
    void registeringCouriersNumberFromTheReturnBlocks();
    void senderTelephoneOf13DigitsStops();

private:
    SingleOrderResult generate(const QList<QStringList> &values, const SingleOrderSettings &s = settings(),
                               const QStringList &codes = kCodes);
    TfKDM *kdm = nullptr;
};

void tst_ReturnBatch::initTestCase()
{
    QVERIFY2(TestDatabase::setUp(), qPrintable(TestDatabase::errorText()));
    kdm = new TfKDM;
    TestDatabase::configure(kdm);
}

// Runs before each test function and each data row. Restarting the number blocks of 02 and 44 here
// is what lets the tests compare counters with fixed values such as 5000 and 1003.
void tst_ReturnBatch::init()
{
    gLoginOK = u"Y"_s;
    QVERIFY(fixtureSql(u"DELETE FROM L111 WHERE CUSCDE = "_s + sqlQuote(kCustomer)));
    QVERIFY(fixtureSql(u"DELETE FROM L133 WHERE CUSCDE = "_s + sqlQuote(kCustomer)));
    QVERIFY(deliveryfixture::numberBlocks(u"02"_s));
    QVERIFY(deliveryfixture::numberBlocks(u"44"_s));
}

// Lays the orders out in a grid of the given codes and runs the batch over its rows. The grid is a
// local that outlives the run, so the rows stay valid until the result is returned.
SingleOrderResult tst_ReturnBatch::generate(const QList<QStringList> &values, const SingleOrderSettings &s,
                                            const QStringList &codes)
{
    const deliveryfixture::OrderFixture grid(codes, values, s.courier);
    ReturnBatchRun run(kdm, s, grid.rows);
    return run.run();
}

void tst_ReturnBatch::storedColumns_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected");

    // The order's consignee sends the return; the customer master receives it.
    QTest::newRow("sender name") << u"SNDNME"_s << u"홍길동"_s;
    QTest::newRow("sender telephone") << u"SNDTEL"_s << u"010-1234-5678"_s;
    QTest::newRow("sender address") << u"SNDADD"_s << u"서울 강남구 테헤란로 521 3층"_s;
    QTest::newRow("sender zip") << u"SNDZIP"_s << u"06164"_s;
    QTest::newRow("consignee name") << u"MEMNME"_s << u"파렉스상사"_s;
    QTest::newRow("consignee telephone without dashes") << u"OWNTEL"_s << u"0421234567"_s;
    QTest::newRow("consignee address") << u"OWNADD"_s << u"대전광역시 대덕구 대화로 100 2층"_s;
    QTest::newRow("consignee zip") << u"OWNZIP"_s << u"34300"_s;
    QTest::newRow("no mobile of the master") << u"MODTEL"_s << QString();
    QTest::newRow("return pickup") << u"PIKCHK"_s << u"2"_s;
    QTest::newRow("reserved batch") << u"ADMCHH"_s << u"996"_s;
    QTest::newRow("serial within the batch") << u"ADMSER"_s << u"1"_s;
    // Reads four amounts in one comparison. The settings carry a fare of 2500 and a collect fare
    // of 3000, and neither may reach a return pickup.
    QTest::newRow("no fare") << u"CONCAT_WS('/', ITMAMT, CODAMT, AIRAMT, DOOAMT)"_s << u"0/0/0/0"_s;
    // order() says 7 pieces, so a 1 here can't have come from the row.
    QTest::newRow("one piece whatever the file says") << u"ITMCNT"_s << u"1"_s;
    QTest::newRow("sorting letter of a return pickup") << u"BUNRUU"_s << u"H"_s;
    QTest::newRow("no box type for the postal service") << u"DAAJNG"_s << QString();
}

void tst_ReturnBatch::storedColumns()
{
    QFETCH(QString, column);
    QFETCH(QString, expected);
    const SingleOrderResult result = generate({order(u"R-1"_s)});
    QVERIFY2(result.committed, qPrintable(result.message));
    QCOMPARE(result.written, 1);
    QCOMPARE(stored(column, u"R-1"_s), expected);
    // A return batch writes to L111 and must leave L133 without rows of this customer.
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L133 WHERE CUSCDE = "_s + sqlQuote(kCustomer)),
             u"0"_s);
}

// "mapped" false takes the WIPGBN column out of the layout altogether, which differs from an empty
// cell. "prepaidBlock" tells which number range the waybill must come from, independently of the
// class written.
void tst_ReturnBatch::fareClasses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("mapped");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("prepaidBlock");

    QTest::newRow("선불") << u"선불"_s << true << u"1"_s << true;
    QTest::newRow("01") << u"01"_s << true << u"1"_s << true;
    QTest::newRow("1") << u"1"_s << true << u"1"_s << true;
    QTest::newRow("착불") << u"착불"_s << true << u"2"_s << false;
    QTest::newRow("any other text") << u"현금"_s << true << u"2"_s << false;
    QTest::newRow("unmapped") << QString() << false << u"2"_s << false;
    // The written class and the number block are decided separately: "3" is stored as 1 like a
    // prepaid order, yet takes its number from the range below 5000.
    QTest::newRow("credit written prepaid, numbered not prepaid") << u"3"_s << true << u"1"_s << false;
}

void tst_ReturnBatch::fareClasses()
{
    QFETCH(QString, typed);
    QFETCH(bool, mapped);
    QFETCH(QString, written);
    QFETCH(bool, prepaidBlock);
    QStringList codes = kCodes;
    // The second order is collect in each case, so where F-1 is prepaid the two numbers come from
    // different blocks while the serials must still be consecutive.
    QList<QStringList> values{order(u"F-1"_s, typed), order(u"F-2"_s, u"착불"_s)};
    if (!mapped) {
        codes.removeLast();
        for (QStringList &v : values)
            v.removeLast();
    }
    const SingleOrderResult result = generate(values, settings(), codes);
    QVERIFY2(result.committed, qPrintable(result.message));
    QCOMPARE(stored(u"WIPGBN"_s, u"F-1"_s), written);
    // toInt() gives 0 for a missing or non-numeric waybill number, and 0 lies outside both ranges,
    // so that fails here as well.
    const int number = stored(u"DUNCDE"_s, u"F-1"_s).toInt();
    QVERIFY2(prepaidBlock ? number > 5000 : number > 1000 && number < 5000,
             qPrintable(QString::number(number)));
    // Serials follow each other in the batch.
    QCOMPARE(stored(u"ADMSER"_s, u"F-2"_s).toInt(), stored(u"ADMSER"_s, u"F-1"_s).toInt() + 1);
}

void tst_ReturnBatch::postalReturnsEndWith2022()
{
    SingleOrderSettings s = settings();
    s.date = u"20230101"_s;
    const SingleOrderResult refused = generate({order(u"P-1"_s)}, s);
    QVERIFY(!refused.committed);
    QCOMPARE(refused.message, u" 2023년 부터 우체국은 반품일괄 접수가 불가합니다..."_s);
    // P-1 is a prepaid order, so this is the counter it would have moved. Still standing at 5000,
    // it shows that the refusal came before a number was drawn.
    QCOMPARE(TestDatabase::scalar(u"SELECT CURNUM FROM J110 WHERE TAKCDE = '02' AND TAKCD1 = '3'"_s),
             u"5000"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = "_s + sqlQuote(kCustomer)),
             u"0"_s);
    // The same order number goes through with the date of 2022, so the refused run left nothing
    // behind that blocks it.
    const SingleOrderResult written = generate({order(u"P-1"_s)});
    QVERIFY2(written.committed, qPrintable(written.message));
}

// Couriers 04, 12 and 01 keep their own code in TAKCDE although their numbers are drawn from the
// block of 44. The date lies after 2022, so the cut-off of the postal courier must not apply to
// them.
void tst_ReturnBatch::registeringCouriersNumberFromTheReturnBlocks()
{
    for (const QString &courier : {u"04"_s, u"12"_s, u"01"_s}) {
        SingleOrderSettings s = settings();
        s.courier = courier;
        s.date = u"20261229"_s;
        const QString ordcde = u"H-"_s + courier;
        const SingleOrderResult result = generate({order(ordcde, u"착불"_s)}, s);
        QVERIFY2(result.committed, qPrintable(courier + u": "_s + result.message));
        const QString number = stored(u"DUNCDE"_s, ordcde);
        QVERIFY2(!number.isEmpty(), qPrintable(courier));
        QCOMPARE(stored(u"TAKCDE"_s, ordcde), courier);
        QCOMPARE(stored(u"BUNRUU"_s, ordcde), u"H"_s);
        // The box type falls back to the customer's for 04 and 01.
        QCOMPARE(stored(u"DAAJNG"_s, ordcde), courier == u"12"_s ? QString() : u"B"_s);
    }
    // The block starts at 1000 and the three couriers take one number each, which leaves 1003.
    QCOMPARE(TestDatabase::scalar(u"SELECT CURNUM FROM J110 WHERE TAKCDE = '44'"_s), u"1003"_s);
}

void tst_ReturnBatch::senderTelephoneOf13DigitsStops()
{
    SingleOrderSettings s = settings();
    s.defaultSender = false;
    // 042-1234-567890 has 3 + 4 + 6 = 13 digits. The master's telephone from settings() stays
    // valid, so the refusal can come only from this title party.
    s.title = {u"반품센터"_s, u"34300"_s, u"대전 대덕구"_s, u"1층"_s, u"042-1234-567890"_s};
    const SingleOrderResult result = generate({order(u"T-1"_s)}, s);
    QVERIFY(!result.committed);
    QCOMPARE(result.message,
             u" 다중 거래처에 혹은 거래처 마스터 등록된 전화번호가 유효하지 안습니다. 확인해 주세요  "_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = "_s + sqlQuote(kCustomer)),
             u"0"_s);
}

// Runs the tests on a QCoreApplication without a display. The moc output is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_ReturnBatch)
#include "tst_returnbatch.moc"
