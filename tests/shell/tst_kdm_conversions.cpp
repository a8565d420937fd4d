/*
 * Feeds tables of inputs to static functions of TfKDM and compares what they return, without
 * creating a TfKDM object, a session or a connection. Qt Test runs each slot once for every row
 * that the slot of the same name with the suffix _data has filled in, and the slot fetches the
 * columns by name and type. Rows share no state, so their order does not matter. Several slots
 * pass the same row to a second function as well, such as the inverse conversion or a variant with
 * another fallback.
 */
#include <QTest>

#include "shell/tfkdm.h"

using namespace Qt::StringLiterals;

// The data module's routines that need no database: waybill-number formats,
// fare sub-keys, courier letters, the progress row's work date, telephone and
// spreadsheet-column conversions.
class tst_KdmConversions : public QObject
{
    Q_OBJECT
private slots:
    void createDuncde_data();
    void createDuncde();
    void subKeys_data();
    void subKeys();
    void courierLetters_data();
    void courierLetters();
    void workDate_data();
    void workDate();
    void telClean_data();
    void telClean();
    void telGroup_data();
    void telGroup();
    void columns_data();
    void columns();
};

// The layout depends on the courier and, for 04, on the length of the prefix. 04 with prefix 51
// pads the serial to nine digits, giving 51 001234567 and check digit 3; prefixes of one or three
// digits pad it to seven, as in 513 0001234 1. Couriers 10, 08 and 02 return the padded serial
// alone, without prefix or check digit.
void tst_KdmConversions::createDuncde_data()
{
    QTest::addColumn<QString>("courier");
    QTest::addColumn<qint64>("fix");
    QTest::addColumn<qint64>("serial");
    QTest::addColumn<QString>("number");
    // Courier 01 takes the check digit from the serial alone: 123 mod 7 is 4, appended to 5 and
    // the serial padded to ten digits.
    QTest::newRow("01 check digit of the serial") << u"01"_s << 5LL << 123LL << u"500000001234"_s;
    QTest::newRow("01 serial mod 7 = 0") << u"01"_s << 5LL << 7LL << u"500000000070"_s;
    QTest::newRow("04 two-digit prefix") << u"04"_s << 51LL << 1234567LL << u"510012345673"_s;
    QTest::newRow("04 three-digit prefix") << u"04"_s << 513LL << 1234LL << u"51300012341"_s;
    QTest::newRow("04 one-digit prefix pads 7") << u"04"_s << 5LL << 1LL << u"500000012"_s;
    QTest::newRow("12") << u"12"_s << 123LL << 4567LL << u"12300045671"_s;
    QTest::newRow("10") << u"10"_s << 0LL << 42LL << u"00042"_s;
    QTest::newRow("08") << u"08"_s << 9LL << 42LL << u"00042"_s;
    QTest::newRow("02") << u"02"_s << 0LL << 7LL << u"0007"_s;
    // The width of four is a minimum for courier 02: 7 becomes 0007, but a longer serial is not
    // cut.
    QTest::newRow("02 long serial stays whole") << u"02"_s << 0LL << 123456LL << u"123456"_s;
    QTest::newRow("05 has no format") << u"05"_s << 1LL << 1LL << QString();
    QTest::newRow("empty courier") << QString() << 1LL << 1LL << QString();
}

void tst_KdmConversions::createDuncde()
{
    QFETCH(QString, courier);
    QFETCH(qint64, fix);
    QFETCH(qint64, serial);
    QFETCH(QString, number);
    const QString got = TfKDM::gm_create_Duncde(courier, u"3"_s, fix, serial);
    QCOMPARE(got, number);
    // Numbers with a check digit end in the preceding digits mod 7.
    if (courier == u"04"_s || courier == u"12"_s) {
        // Recomputes the digit independently of the expected column: 51001234567 mod 7 is 3. The
        // body can have eleven digits, too many for a 32-bit integer, hence toLongLong(). Courier
        // 01 is left out because its digit covers the serial alone; the whole body 50000000123
        // would give 3 instead of 4.
        const QString body = got.chopped(1);
        QCOMPARE(got.right(1), QString::number(body.toLongLong() % 7));
    }
}

// For courier 02 a post location of 1 changes the fare class: collect goes from 2 to 3, and credit
// gives 4. The fixed sub-key does not take the location, so the same two rows give 2 and 3 there.
void tst_KdmConversions::subKeys_data()
{
    QTest::addColumn<QString>("courier");
    QTest::addColumn<QString>("wipgbn");
    QTest::addColumn<QString>("pstloc");
    QTest::addColumn<QString>("subKey");
    QTest::addColumn<QString>("fixSubKey");
    QTest::newRow("02 collect") << u"02"_s << u"2"_s << QString() << u"2"_s << u"2"_s;
    QTest::newRow("02 prepaid") << u"02"_s << u"1"_s << QString() << u"3"_s << u"3"_s;
    QTest::newRow("02 credit, post location") << u"02"_s << u"3"_s << u"1"_s << u"4"_s << u"3"_s;
    QTest::newRow("02 collect, post location") << u"02"_s << u"2"_s << u"1"_s << u"3"_s << u"2"_s;
    QTest::newRow("04 has none") << u"04"_s << u"2"_s << QString() << QString() << QString();
    QTest::newRow("01 has none") << u"01"_s << u"1"_s << u"1"_s << QString() << QString();
    QTest::newRow("12 has none") << u"12"_s << u"2"_s << QString() << QString() << QString();
    QTest::newRow("10 keeps it, fix drops it") << u"10"_s << u"2"_s << QString() << u"2"_s << QString();
    // With both inputs empty the fare class is 3, the same as for prepaid.
    QTest::newRow("08 keeps it") << u"08"_s << QString() << QString() << u"3"_s << QString();
}

void tst_KdmConversions::subKeys()
{
    QFETCH(QString, courier);
    QFETCH(QString, wipgbn);
    QFETCH(QString, pstloc);
    QFETCH(QString, subKey);
    QFETCH(QString, fixSubKey);
    // The fare class is worked out first without the courier; songJangSubKey() then decides
    // whether that courier uses it or gets an empty key.
    QCOMPARE(TfKDM::songJangSubKey(courier, TfKDM::songJangFareClass(wipgbn, pstloc)), subKey);
    QCOMPARE(TfKDM::songJangFixSubKey(courier, wipgbn), fixSubKey);
}

void tst_KdmConversions::courierLetters_data()
{
    QTest::addColumn<QString>("courier");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("letter");
    QTest::newRow("01") << u"01"_s << u"01"_s << u"S"_s;
    QTest::newRow("05") << u"05"_s << u"05"_s << u"J"_s;
    QTest::newRow("02") << u"02"_s << u"02"_s << u"C"_s;
    QTest::newRow("04") << u"04"_s << u"04"_s << u"H"_s;
    QTest::newRow("06") << u"06"_s << u"06"_s << u"I"_s;
    // The returned code and the letter are independent results: 11 is mapped to code 01 but has
    // its own letter G, not the S of 01.
    QTest::newRow("11 is 01") << u"11"_s << u"01"_s << u"G"_s;
    QTest::newRow("12") << u"12"_s << u"12"_s << u"K"_s;
    QTest::newRow("10") << u"10"_s << u"10"_s << u"F"_s;
    QTest::newRow("44 unknown here") << u"44"_s << QString() << QString();
    QTest::newRow("empty") << QString() << QString() << QString();
}

void tst_KdmConversions::courierLetters()
{
    QFETCH(QString, courier);
    QFETCH(QString, code);
    QFETCH(QString, letter);
    // The marker shows that an unknown or empty courier clears the letter instead of leaving the
    // caller's old value in place.
    QString alpha = u"old"_s;
    QCOMPARE(TfKDM::gm_TakbaesaCode(courier, alpha), code);
    QCOMPARE(alpha, letter);
    // The answer is K whatever the courier, also for the unknown and the empty one.
    QCOMPARE(TfKDM::gm_TAKCDE_Find(courier), u"K"_s);
}

// The work day changes after 07:00, with that minute still counted to the day before: 202403010700
// gives 20240229 and 202403010701 gives 20240301. The rows also step back over a leap day and a
// year's end.
void tst_KdmConversions::workDate_data()
{
    QTest::addColumn<QString>("stamp");
    QTest::addColumn<QString>("workDate");
    QTest::newRow("midnight") << u"202403010000"_s << u"20240229"_s;
    QTest::newRow("06:59") << u"202403010659"_s << u"20240229"_s;
    QTest::newRow("07:00 still the night") << u"202403010700"_s << u"20240229"_s;
    QTest::newRow("07:01") << u"202403010701"_s << u"20240301"_s;
    QTest::newRow("23:59") << u"202403012359"_s << u"20240301"_s;
    QTest::newRow("new year") << u"202501010300"_s << u"20241231"_s;
    QTest::newRow("empty: server not reached") << QString() << QString();
}

void tst_KdmConversions::workDate()
{
    QFETCH(QString, stamp);
    QFETCH(QString, workDate);
    QCOMPARE(TfKDM::progressWorkDate(stamp), workDate);
}

// Separators are removed first, then a zero is put in front if the rest does not start with one:
// 1234 5678 becomes 012345678. Twelve digits are left as they are, and an empty input becomes a
// single 0.
void tst_KdmConversions::telClean_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("brackets kept") << u"031)111.2222"_s << u"031)1112222"_s;
    QTest::newRow("blank, leading zero added") << u"1234 5678"_s << u"012345678"_s;
    QTest::newRow("empty") << QString() << u"0"_s;
    QTest::newRow("all separators") << u"010-1111/2222,: "_s << u"01011112222"_s;
    QTest::newRow("twelve without zero") << u"123456789012"_s << u"123456789012"_s;
    QTest::newRow("eleven without zero") << u"12345678901"_s << u"012345678901"_s;
}

void tst_KdmConversions::telClean()
{
    QFETCH(QString, typed);
    QFETCH(QString, cleaned);
    QCOMPARE(TfKDM::gm_telnumer_StringReplace(typed), cleaned);
}

// The length decides the grouping, and the last four characters form the last group. Ten digits
// split 2-4-4 after the prefix 02 and 3-3-4 otherwise. Where no grouping applies, as for twelve
// digits or an empty number, gm_telnumer_remake() returns its second argument and
// gm_telnumer_remake1() the number itself.
void tst_KdmConversions::telGroup_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("grouped");
    QTest::addColumn<QString>("grouped1");
    QTest::newRow("10 Seoul") << u"0211112222"_s << u"02-1111-2222"_s << u"02-1111-2222"_s;
    QTest::newRow("10 other") << u"0311112222"_s << u"031-111-2222"_s << u"031-111-2222"_s;
    QTest::newRow("11") << u"01011112222"_s << u"010-1111-2222"_s << u"010-1111-2222"_s;
    QTest::newRow("9") << u"021112222"_s << u"02-111-2222"_s << u"02-111-2222"_s;
    QTest::newRow("12 not grouped") << u"050411112222"_s << u"orig"_s << u"050411112222"_s;
    QTest::newRow("no digit check") << u"abcdefghi"_s << u"ab-cde-fghi"_s << u"ab-cde-fghi"_s;
    QTest::newRow("empty") << QString() << u"orig"_s << QString();
}

void tst_KdmConversions::telGroup()
{
    QFETCH(QString, number);
    QFETCH(QString, grouped);
    QFETCH(QString, grouped1);
    QCOMPARE(TfKDM::gm_telnumer_remake(number, u"orig"_s), grouped);
    QCOMPARE(TfKDM::gm_telnumer_remake1(number), grouped1);
}

// Letters count from A = 1 to Z = 26 with no zero digit, so multiples of 26 are the edge: 520 is
// 19 * 26 + 26 and gives SZ, not TA or a blank.
void tst_KdmConversions::columns_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("letters");
    QTest::newRow("1") << 1 << u"A"_s;
    QTest::newRow("26") << 26 << u"Z"_s;
    QTest::newRow("27") << 27 << u"AA"_s;
    QTest::newRow("52") << 52 << u"AZ"_s;
    QTest::newRow("53") << 53 << u"BA"_s;
    QTest::newRow("520 SZ") << 520 << u"SZ"_s;
    QTest::newRow("702") << 702 << u"ZZ"_s;
}

void tst_KdmConversions::columns()
{
    QFETCH(int, number);
    QFETCH(QString, letters);
    QCOMPARE(TfKDM::gm_ExlArpaCel_Find(number), letters);
    QCOMPARE(TfKDM::gm_ExlnumericCel_Find(letters), number);
    QCOMPARE(TfKDM::gm_ExlArpaCel_Find(0), QString());
    // 702, or ZZ, is the last column with two letters; numbers outside 1 to 702 give an empty
    // string.
    QCOMPARE(TfKDM::gm_ExlArpaCel_Find(703), QString());
    QCOMPARE(TfKDM::gm_ExlnumericCel_Find(u"a"_s), 0); // capitals only
}

QTEST_GUILESS_MAIN(tst_KdmConversions)
#include "tst_kdm_conversions.moc"
