// Bundles written from order rows, through the real remote-database server:
// the keywords, the sort, the item lines, the fare class of a bundle, the
// number blocks and the error path.

#include "framework/session.h"
#include "generation/bundleorder.h"
#include "platform/sqlquote.h"
#include "shell/tfkdm.h"
#include "tests/generation/deliveryfixture.h"
#include "tests/support/testdatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace generation;
using deliveryfixture::OrderFixture;

namespace {

// Drives bundle generation end to end against a test database and checks what is stored. A test
// builds a grid of order rows, has writeBundleKeywords give each row its grouping key, sorts by
// that key where the case needs it, then passes the grid to a BundleRun through generate(). Rows
// that are neighbours with the same keyword become one waybill, so the keyword and sort steps must
// come before the run. Checks read the returned BundleResult and the tables. The customer code
// below ties the tests together: settings() puts it on new waybills, and init() deletes by it
// before each case.
const QString kCustomer = u"MB0001"_s;

BundleSettings settings()
{
    // Built anew on every call, so a test can change its copy without touching the next one. The
    // two fares differ on purpose for the checks: 3000 in a stored waybill shows it was charged as
    // collect, 2500 that it was not.
    BundleSettings b;
    SingleOrderSettings &s = b.base;
    s.customer = kCustomer;
    s.layout = u"1"_s;
    s.date = u"20261229"_s;
    s.courier = u"02"_s;
    s.entryTime = u"20261229 09:05:00"_s;
    s.fare = u"2500"_s;
    s.collectFare = u"3000"_s;
    s.level = u"L1"_s;
    s.prepaidUse = u"N"_s;
    s.master = {u"파렉스상사"_s, u"34300"_s, u"대전광역시 대덕구 대화로 100"_s, u"2층"_s, u"042-123-4567"_s};
    s.supportPhone = u"1588-0000"_s;
    b.matching = u"0"_s;
    return b;
}

int count(const QString &sql)
{
    return TestDatabase::scalar(sql).toInt();
}

QString waybills()
{
    // The parentheses let the text follow IN directly. The server evaluates the subquery when the
    // statement runs, so it finds only waybills still present in L111.
    return u"(SELECT DUNCDE FROM L111 WHERE CUSCDE = "_s + sqlQuote(kCustomer) + u")"_s;
}

} // namespace

// QTest calls the private slots in declaration order and pairs each "_data" slot with the test of
// the same name. init() runs before every data row, not just once per function, so rows of one
// table can't see each other's waybills.
class tst_BundleOrder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { delete kdm; }
    void init();
    void keywords_data();
    void keywords();
    void sortAndNeighbours_data();
    void sortAndNeighbours();
    void oneWaybillWithItsLines();
    void fareClassOfABundle_data();
    void fareClassOfABundle();
    void blocksHoldTheirBundles();
    void pieceCountNotAnIntegerLeavesNothing();
    void quotaDropsLaterBundles();
    void registrationGaps_data();
    void registrationGaps();

private:
    BundleResult generate(const OrderFixture &grid, const BundleSettings &b = settings());
    // One data module serves all tests. It stays null until the database is set up; if that fails,
    // cleanupTestCase() deletes a null pointer, which does nothing.
    TfKDM *kdm = nullptr;
};

void tst_BundleOrder::initTestCase()
{
    QVERIFY2(TestDatabase::setUp(), qPrintable(TestDatabase::errorText()));
    kdm = new TfKDM;
    TestDatabase::configure(kdm);
}

void tst_BundleOrder::init()
{
    gLoginOK = u"Y"_s;
    // L109 and L111_JOBS are cleared through the waybill numbers in L111, so both must go before
    // L111 itself. With L111 emptied first, the subquery would find nothing and their old lines
    // would remain.
    QVERIFY(fixtureSql(u"DELETE FROM L109 WHERE DUNCDE IN "_s + waybills()));
    QVERIFY(fixtureSql(u"DELETE FROM L111_JOBS WHERE DUNCDE IN "_s + waybills()));
    QVERIFY(fixtureSql(u"DELETE FROM L111 WHERE CUSCDE = "_s + sqlQuote(kCustomer)));
    QVERIFY(fixtureSql(u"DELETE FROM L133 WHERE CUSCDE = "_s + sqlQuote(kCustomer)));
    QVERIFY(fixtureSql(u"DELETE FROM J112 WHERE CUSCDE = "_s + sqlQuote(kCustomer)));
    // Repeated for each case because runs use up numbers; blocksHoldTheirBundles() expects exact
    // ones such as 1001 and 5001.
    QVERIFY(deliveryfixture::numberBlocks(u"02"_s));
}

BundleResult tst_BundleOrder::generate(const OrderFixture &grid, const BundleSettings &b)
{
    // Each call makes its own run object, so nothing but the database and the grid carries over
    // between two runs.
    BundleRun run(kdm, b, grid.rows);
    return run.run();
}

void tst_BundleOrder::keywords_data()
{
    QTest::addColumn<QString>("matching");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("expected");

    const QStringList person{u"MEMNME"_s, u"OWNAD1"_s, u"OWNAD2"_s, u"OWNTEL"_s};
    QTest::newRow("0: order number without blanks")
        << u"0"_s << QStringList{u"ORDCDE"_s} << QStringList{u" ORD 77 "_s} << u"ORD77"_s;
    // Blanks inside each part go, but one stays between address and detail: "서울시 강남구" and "101 호"
    // give "서울시강남구 101호". The two cases after this show that an empty or unmapped detail leaves no
    // trailing blank.
    QTest::newRow("3: the blank before the detail stays")
        << u"3"_s << person << QStringList{u"홍길동"_s, u"서울시 강남구"_s, u"101 호"_s, u"02-1"_s}
        << u"홍길동서울시강남구 101호"_s;
    QTest::newRow("3: empty detail") << u"3"_s << person
                                     << QStringList{u"홍길동"_s, u"서울시 강남구"_s, QString(), u"02-1"_s}
                                     << u"홍길동서울시강남구"_s;
    QTest::newRow("3: unmapped detail")
        << u"3"_s << QStringList{u"MEMNME"_s, u"OWNAD1"_s} << QStringList{u"홍길동"_s, u"서울시 강남구"_s}
        << u"홍길동서울시강남구"_s;
    QTest::newRow("4: with the telephone")
        << u"4"_s << person << QStringList{u"홍길동"_s, u"서울시"_s, u"1층"_s, u"02 123"_s}
        << u"홍길동서울시 1층02123"_s;
    // Without a telephone column the row number takes its place, here 2 for the first row. Rows
    // with the same name then get different keywords and are not bundled by accident.
    QTest::newRow("2: unmapped telephone is the row number")
        << u"2"_s << QStringList{u"MEMNME"_s} << QStringList{u"홍길동"_s} << u"홍길동2"_s;
    QTest::newRow("5: order number, name and address")
        << u"5"_s << QStringList{u"ORDCDE"_s, u"MEMNME"_s, u"OWNAD1"_s}
        << QStringList{u"A 1"_s, u"홍 길동"_s, u"서울"_s} << u"A1홍길동서울"_s;
    QTest::newRow("other rule: the cell keeps its text")
        << u"9"_s << QStringList{u"ORDCDE"_s} << QStringList{u"A"_s} << u"before"_s;
    QTest::newRow("0 without order numbers")
        << u"0"_s << QStringList{u"MEMNME"_s} << QStringList{u"홍"_s} << u"before"_s;
}

void tst_BundleOrder::keywords()
{
    QFETCH(QString, matching);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, values);
    QFETCH(QString, expected);
    OrderFixture grid(codes, {values}, u"02"_s);
    // A known text is put in first, so the cases that expect "before" prove that the cell was left
    // alone rather than written with an empty keyword.
    grid.rows.setKeyword(0, u"before"_s);
    const KeywordOutcome outcome = writeBundleKeywords(grid.rows, matching);
    QCOMPARE(grid.rows.keyword(0), expected);
    // Compares two conditions, so it checks both directions: the outcome must be NoOrderNumber
    // under rule 0 without ORDCDE, and must not be in any other case, including the unknown rule
    // 9.
    QCOMPARE(outcome == KeywordOutcome::NoOrderNumber, !codes.contains(u"ORDCDE"_s) && matching == u"0"_s);
}

void tst_BundleOrder::sortAndNeighbours_data()
{
    QTest::addColumn<QStringList>("orders");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<int>("waybills");
    QTest::addColumn<QString>("firstRows"); // the row numbers in the first bundle's L109 lines

    // Sorting brings rows 2 and 4 together ahead of B, giving two waybills. They keep their file
    // order within the bundle, hence "2,4" and not "4,2".
    QTest::newRow("A B A sorted") << QStringList{u"A"_s, u"B"_s, u"A"_s} << true << 2 << u"2,4"_s;
    // Only neighbours are joined. Unsorted, B stands between the two A rows, so each row becomes
    // its own waybill and the first one holds just row 2.
    QTest::newRow("A B A in file order") << QStringList{u"A"_s, u"B"_s, u"A"_s} << false << 3 << u"2"_s;
    QTest::newRow("empty order numbers together")
        << QStringList{QString(), u"B"_s, QString()} << true << 2 << u"2,4"_s;
    // The keyword drops the blank, so both spellings become ORD77 and share one waybill.
    QTest::newRow("ORD 77 and ORD77") << QStringList{u"ORD 77"_s, u"ORD77"_s} << true << 1 << u"2,3"_s;
}

void tst_BundleOrder::sortAndNeighbours()
{
    QFETCH(QStringList, orders);
    QFETCH(bool, sorted);
    QFETCH(int, waybills);
    QFETCH(QString, firstRows);
    QList<QStringList> values;
    // The item text is the row's number, r + 2, so the stored lines reveal which rows went into a
    // bundle and in what order.
    for (int r = 0; r < orders.size(); ++r)
        values << QStringList{orders.at(r), u"서울"_s, QString::number(r + 2)};
    OrderFixture grid({u"ORDCDE"_s, u"OWNAD1"_s, u"ITMLST"_s}, values, u"02"_s);
    QCOMPARE(writeBundleKeywords(grid.rows, u"0"_s), KeywordOutcome::Written);
    if (sorted)
        sortByKeyword(grid.rows);
    const BundleResult result = generate(grid);
    QVERIFY2(result.committed, qPrintable(result.message));
    QCOMPARE(result.written, waybills);
    QCOMPARE(count(u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = "_s + sqlQuote(kCustomer)), waybills);
    // The first bundle's item texts, each the row's number, in their line order.
    QCOMPARE(TestDatabase::scalar(u"SELECT GROUP_CONCAT(ITMLST ORDER BY ADMSLN) FROM L109 WHERE DUNCDE = "_s +
                                  sqlQuote(result.numbers.first())),
             firstRows);
    // Every row of a bundle carries its number.
    QCOMPARE(result.numbers.size(), orders.size());
}

void tst_BundleOrder::oneWaybillWithItsLines()
{
    BundleSettings b = settings();
    b.firstMemo = u"1"_s;
    const QStringList codes{u"ORDCDE"_s, u"ORDNME"_s, u"ORDQTY"_s, u"ORDAMT"_s, u"ADMEMO"_s,
                            u"ITMLST"_s, u"ITMCNT"_s, u"OWNAD1"_s, u"HSCODE"_s};
    // All three rows share the keyword ORD77. The last argument sets their row numbers to 12, 7
    // and 9, out of order, so that the smallest differs from the head row's.
    OrderFixture grid(
        codes,
        {{u"ORD 77"_s, u"머그컵"_s, u"2"_s, u"1,000"_s, u"문앞"_s, QString(), u"1"_s, u"서울"_s, u"6109"_s},
         {u"ORD77"_s, u"\"접시\""_s, u"3"_s, u"2,000"_s, QString(), u"A"_s, u"2"_s, u"서울"_s, u"6110"_s},
         {u"ORD77"_s, u"수저"_s, u"1"_s, u"500"_s, u"경비실"_s, u"B"_s, QString(), u"서울"_s, QString()}},
        u"02"_s, {12, 7, 9});
    writeBundleKeywords(grid.rows, u"0"_s);
    sortByKeyword(grid.rows);
    const BundleResult result = generate(grid, b);
    QVERIFY2(result.committed, qPrintable(result.message));
    QCOMPARE(result.written, 1);
    const QString number = result.numbers.first();
    QCOMPARE(result.numbers, QStringList(3, number));
    const auto stored = [&](const QString &column) {
        return TestDatabase::scalar(u"SELECT "_s + column + u" FROM L111 WHERE DUNCDE = "_s +
                                    sqlQuote(number));
    };
    // Quantities add up as 2 + 3 + 1 = 6 and amounts as 1000 + 2000 + 500 = 3500, thousands
    // separators removed. Pieces are 1 + 2 + 1 = 4: the row with an empty count adds one.
    QCOMPARE(stored(u"CONCAT_WS('/', ORDQTY, ORDAMT, ITMCNT)"_s), u"6/3500/4"_s);
    QCOMPARE(stored(u"ORDSER"_s), u"0007"_s);   // the smallest row number
    QCOMPARE(stored(u"ORDCDE"_s), u"ORD 77"_s); // the head row's
    QCOMPARE(stored(u"ORDNME"_s), u"수저"_s);   // the tail row's
    QCOMPARE(stored(u"ITMLST"_s), u"A$B"_s);    // empty texts before the first leave no trace
    QCOMPARE(stored(u"ADMEMO"_s), u"문앞"_s);   // 문앞$$경비실 cut at its first "$"
    QCOMPARE(stored(u"PIKCHK"_s), u"1"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT MUKGBN FROM L133 WHERE CUSCDE = "_s + sqlQuote(kCustomer)),
             u"Y"_s);
    // CONCAT_WS skips NULL but keeps empty strings, so a doubled or trailing slash shows a column
    // stored as empty text; a NULL would shift the fields. The lines also show the quotation marks
    // around 접시 removed and each row's own memo kept whole.
    QCOMPARE(
        TestDatabase::scalar(
            u"SELECT GROUP_CONCAT(CONCAT_WS('/', ADMSLN, ORDSER, ORDNME, ORDQTY, ORDAMT, ADMEMO, HSCODE) "
            u"ORDER BY ADMSLN SEPARATOR '|') FROM L109 WHERE DUNCDE = "_s +
            sqlQuote(number)),
        u"1//머그컵/2/1000/문앞/6109|2//접시/3/2000//6110|3//수저/1/500/경비실/"_s);
    // A customer without customs data still gets its customs row.
    QCOMPARE(count(u"SELECT COUNT(*) FROM L111_JOBS WHERE DUNCDE = "_s + sqlQuote(number)), 1);
}

void tst_BundleOrder::fareClassOfABundle_data()
{
    QTest::addColumn<QStringList>("fares");   // WIPGBN per row; empty list: the layout has none
    QTest::addColumn<QStringList>("amounts"); // ORDAMT per row
    QTest::addColumn<qint64>("creditAbove");  // MUKAMT
    QTest::addColumn<QString>("prepaidUse");  // SUNUSE
    QTest::addColumn<QString>("fare");
    QTest::addColumn<QString>("fareAmount");

    const QStringList two{u"1000"_s, u"1000"_s};
    QTest::newRow("one collect row") << QStringList{u"착불"_s} << QStringList{u"1"_s} << qint64(0) << u"N"_s
                                     << u"2"_s << u"3000"_s;
    QTest::newRow("one prepaid row, SUNUSE Y")
        << QStringList{u"1"_s} << QStringList{u"1"_s} << qint64(0) << u"Y"_s << u"1"_s << u"2500"_s;
    QTest::newRow("collect with a credit row")
        << QStringList{u"2"_s, u"3"_s} << two << qint64(0) << u"N"_s << u"3"_s << u"2500"_s;
    QTest::newRow("collect, no limit: the tail's class")
        << QStringList{u"2"_s, u"착불"_s} << two << qint64(0) << u"N"_s << u"2"_s << u"3000"_s;
    // A single row that is not collect is enough to take the whole bundle out of collect: 1 and 2
    // together give class 3 at 2500, even though the tail row is collect.
    QTest::newRow("prepaid rows without SUNUSE are not collect")
        << QStringList{u"1"_s, u"2"_s} << two << qint64(0) << u"N"_s << u"3"_s << u"2500"_s;
    // The limit applies to the bundle's summed amount and is exclusive. 10000 + 20000 equals 30000
    // and stays collect; the next case is one over, at 30001, and becomes credit.
    QTest::newRow("MUKAMT 30000: 10000 + 20000 stays collect")
        << QStringList{u"2"_s, u"2"_s} << QStringList{u"10000"_s, u"20000"_s} << qint64(30000) << u"N"_s
        << u"2"_s << u"3000"_s;
    QTest::newRow("MUKAMT 30000: 10000 + 20001 is credit")
        << QStringList{u"2"_s, u"2"_s} << QStringList{u"10000"_s, u"20001"_s} << qint64(30000) << u"N"_s
        << u"3"_s << u"2500"_s;
    // With a limit set, the sum decides here: 100 + 200 is below 30000, so two rows of class 1 end
    // as collect at 3000.
    QTest::newRow("MUKAMT with prepaid rows of SUNUSE Y")
        << QStringList{u"1"_s, u"1"_s} << QStringList{u"100"_s, u"200"_s} << qint64(30000) << u"Y"_s << u"2"_s
        << u"3000"_s;
    QTest::newRow("no fare class in the layout")
        << QStringList{} << two << qint64(0) << u"N"_s << u"3"_s << u"2500"_s;
}

void tst_BundleOrder::fareClassOfABundle()
{
    QFETCH(QStringList, fares);
    QFETCH(QStringList, amounts);
    QFETCH(qint64, creditAbove);
    QFETCH(QString, prepaidUse);
    QFETCH(QString, fare);
    QFETCH(QString, fareAmount);
    BundleSettings b = settings();
    b.creditAbove = creditAbove;
    b.base.prepaidUse = prepaidUse;
    QStringList codes{u"ORDCDE"_s, u"OWNAD1"_s, u"ORDAMT"_s};
    if (!fares.isEmpty())
        codes << u"WIPGBN"_s;
    QList<QStringList> values;
    // Every row has the order number K, so they form one bundle without sorting. With no fares,
    // value(r) yields an empty string instead of failing on the index, and that fourth cell has no
    // matching code.
    for (int r = 0; r < amounts.size(); ++r)
        values << QStringList{u"K"_s, u"서울"_s, amounts.at(r), fares.value(r)};
    OrderFixture grid(codes, values, u"02"_s);
    writeBundleKeywords(grid.rows, u"0"_s);
    const BundleResult result = generate(grid, b);
    QVERIFY2(result.committed, qPrintable(result.message));
    QCOMPARE(TestDatabase::scalar(u"SELECT CONCAT(WIPGBN, '/', ITMAMT) FROM L111 WHERE CUSCDE = "_s +
                                  sqlQuote(kCustomer)),
             fare + u"/"_s + fareAmount);
}

void tst_BundleOrder::blocksHoldTheirBundles()
{
    // A prepaid row ahead of a collect tail makes the bundle credit: it takes
    // its number from the non-collect block, which was reserved for it.
    OrderFixture grid({u"ORDCDE"_s, u"OWNAD1"_s, u"WIPGBN"_s},
                      {{u"A"_s, u"서울"_s, u"1"_s},
                       {u"A"_s, u"서울"_s, u"2"_s},
                       {u"B"_s, u"부산"_s, u"2"_s},
                       {u"C"_s, u"대구"_s, u"3"_s}},
                      u"02"_s);
    writeBundleKeywords(grid.rows, u"0"_s);
    const BundleResult result = generate(grid);
    QVERIFY2(result.committed, qPrintable(result.message));
    QCOMPARE(result.written, 3);
    // Each counter ends on the last number handed out. Block 2 serves only B and stops at 1001;
    // block 3 serves A and C, 5001 and 5002. Counting A by its collect tail row would shift both.
    QCOMPARE(TestDatabase::scalar(u"SELECT CURNUM FROM J110 WHERE TAKCDE = '02' AND TAKCD1 = '2'"_s),
             u"1001"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT CURNUM FROM J110 WHERE TAKCDE = '02' AND TAKCD1 = '3'"_s),
             u"5002"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT GROUP_CONCAT(CONCAT(ORDCDE, WIPGBN, ':', DUNCDE) ORDER BY ORDCDE) "
                                  u"FROM L111 WHERE CUSCDE = "_s +
                                  sqlQuote(kCustomer)),
             u"A3:5001,B2:1001,C3:5002"_s);
}

void tst_BundleOrder::pieceCountNotAnIntegerLeavesNothing()
{
    // The bad count, "2개", is in the second bundle while the first is valid. The zero counts below
    // therefore show that a failure undoes the whole run, not only the bundle that caused it.
    OrderFixture grid({u"ORDCDE"_s, u"OWNAD1"_s, u"ITMCNT"_s},
                      {{u"A"_s, u"서울"_s, u"1"_s}, {u"B"_s, u"서울"_s, u"2개"_s}}, u"02"_s);
    writeBundleKeywords(grid.rows, u"0"_s);
    const BundleResult result = generate(grid);
    QVERIFY(!result.committed);
    QVERIFY(result.runError);
    QCOMPARE(result.message, u"작업중 에러 발생..."_s);
    QCOMPARE(count(u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = "_s + sqlQuote(kCustomer)), 0);
    QCOMPARE(count(u"SELECT COUNT(*) FROM L133 WHERE CUSCDE = "_s + sqlQuote(kCustomer)), 0);
    // The order rows stay in the grid after a failed run.
    QCOMPARE(grid.rows.count(), 2);
}

void tst_BundleOrder::quotaDropsLaterBundles()
{
    BundleSettings b = settings();
    b.base.quotaOn = true;
    // The quota counts waybills, not rows: A uses one unit for its two rows, B uses the second,
    // and C gets none. The run still commits, and C's entry in the number list stays empty.
    b.base.quotaLeft = 2;
    OrderFixture grid({u"ORDCDE"_s, u"OWNAD1"_s},
                      {{u"A"_s, u"서울"_s}, {u"A"_s, u"서울"_s}, {u"B"_s, u"부산"_s}, {u"C"_s, u"대구"_s}},
                      u"02"_s);
    writeBundleKeywords(grid.rows, u"0"_s);
    const BundleResult result = generate(grid, b);
    QVERIFY2(result.committed, qPrintable(result.message));
    QCOMPARE(result.written, 2);
    QVERIFY(!result.numbers.at(0).isEmpty());
    QCOMPARE(result.numbers.at(0), result.numbers.at(1));
    QVERIFY(result.numbers.at(3).isEmpty());
    // The two stored waybills must have consecutive serials, so their largest and smallest ADMSER
    // differ by exactly 1.
    QCOMPARE(TestDatabase::scalar(u"SELECT MAX(ADMSER) - MIN(ADMSER) FROM L111 WHERE CUSCDE = "_s +
                                  sqlQuote(kCustomer)),
             u"1"_s);
}

void tst_BundleOrder::registrationGaps_data()
{
    QTest::addColumn<QList<int>>("ordinals"); // of the courier's registration entries
    QTest::addColumn<QString>("second");      // what the second bundle gets
    // The second bundle has ordinal 1. With {0} the list is too short to reach it; with {0, 7}
    // there is a second entry, but its ordinal is not 1. Each gap has its own error text, compared
    // character for character.
    QTest::newRow("list ends before the bundle") << QList<int>{0} << u"오류내역(서버통신오류:내부통신오류)"_s;
    QTest::newRow("no entry of the bundle")
        << QList<int>{0, 7} << u"오류내역(서버통신오유: 호출정보 불일치)"_s;
}

void tst_BundleOrder::registrationGaps()
{
    QFETCH(QList<int>, ordinals);
    QFETCH(QString, second);
    BundleSettings b = settings();
    b.base.courier = u"04"_s;
    for (const int ordinal : ordinals)
        b.base.registrations << RegistrationEntry{.number = u"600000000001"_s, .rowOrdinal = ordinal};
    OrderFixture grid({u"ORDCDE"_s, u"OWNAD1"_s}, {{u"A"_s, u"서울"_s}, {u"B"_s, u"부산"_s}}, u"04"_s);
    writeBundleKeywords(grid.rows, u"0"_s);
    const BundleResult result = generate(grid, b);
    // The error text stands where the waybill number would be. value(1) returns an empty string if
    // the list is shorter, so the comparison fails cleanly instead of reading past the end.
    QCOMPARE(result.numbers.value(1), second);
}

QTEST_GUILESS_MAIN(tst_BundleOrder)
#include "tst_bundleorder.moc"
