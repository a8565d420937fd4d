// The rules the waybill entry screens check typed values against.

#include "waybills/waybillrules.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace waybills;

// Runs the waybill rule functions as plain calls on values, without a screen or a database. Qt
// Test pairs each slot with its _data slot by name: the _data slot fills a table, then the test
// slot runs once per row and reads the columns back with QFETCH, so column names and types must
// agree in both. The last two slots have no table and check fixed values directly.
class tst_WaybillRules : public QObject
{
    Q_OBJECT
private slots:
    void checkDigit_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("ok");
        // 12345678901 % 7 == 3
        QTest::newRow("valid") << u"123456789013"_s << true;
        // Same eleven leading digits, so the remainder is still 3 and a last digit of 4 fails.
        QTest::newRow("wrong digit") << u"123456789014"_s << false;
        QTest::newRow("eleven digits") << u"12345678901"_s << false;
        // The first twelve characters are the valid number above; the trailing 9 does not affect
        // the result.
        QTest::newRow("characters after the 12th") << u"1234567890139"_s << true;
        // The first eleven digits make 7, and 7 % 7 is 0. The check digit must equal the remainder
        // itself, so a 7 is refused although it is also divisible by 7.
        QTest::newRow("leading zeros") << u"000000000077"_s << false;
        QTest::newRow("remainder 0") << u"000000000070"_s << true;
        QTest::newRow("letter") << u"1234567890a3"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void checkDigit()
    {
        QFETCH(QString, number);
        QFETCH(bool, ok);
        QCOMPARE(checkDigitOk(number), ok);
    }

    void fees_data()
    {
        QTest::addColumn<double>("fee");
        QTest::addColumn<int>("fault");
        QTest::newRow("zero") << 0.0 << int(FeeFault::Zero);
        // A whole number of hundreds, so only the minimum can reject it.
        QTest::newRow("2900") << 2900.0 << int(FeeFault::Below3000);
        QTest::newRow("3000") << 3000.0 << int(FeeFault::None);
        QTest::newRow("3050") << 3050.0 << int(FeeFault::NotHundreds);
        QTest::newRow("3000.4 rounds") << 3000.4 << int(FeeFault::None);
        // Rounding comes before the hundreds test: 3099.6 becomes 3100, while cutting it to 3099
        // would give NotHundreds.
        QTest::newRow("3099.6 rounds up") << 3099.6 << int(FeeFault::None);
    }
    void fees()
    {
        QFETCH(double, fee);
        QFETCH(int, fault);
        QCOMPARE(int(feeFault(fee)), fault);
    }

    void brackets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Only the bracket and its content go; the space before it stays, so the expected text
        // ends in a blank.
        QTest::newRow("round") << u"서울 강남구 역삼로 1 (역삼동)"_s << u"서울 강남구 역삼로 1 "_s;
        QTest::newRow("every occurrence") << u"a (b) c (b)"_s << u"a  c "_s;
        QTest::newRow("closing first") << u"a ) b ( c"_s << u"a ) b ( c"_s;
        // An unmatched round bracket stays and does not stop the square pair from being removed.
        QTest::newRow("square") << u"a ) [b] c"_s << u"a )  c"_s;
        QTest::newRow("none") << u"서울 중구"_s << u"서울 중구"_s;
    }
    void brackets()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(removeBracket(text), expected);
    }

    void addressAgainstZip_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<bool>("match");
        const QStringList gangnam{u"서울특별시 강남구 역삼동"_s};
        // 역삼동 and 역삼로 differ as whole words and agree only in their beginning, which is enough.
        QTest::newRow("three prefixes") << u"서울 강남구 역삼로 1"_s << gangnam << true;
        QTest::newRow("two of three") << u"서울 강남구 테헤란로 1"_s << gangnam << false;
        QTest::newRow("sejong needs two")
            << u"세종시 조치원읍 1"_s << QStringList{u"세종특별자치시 조치원읍"_s} << true;
        // The first candidate fails; one matching candidate anywhere in the list suffices.
        QTest::newRow("second candidate")
            << u"서울 강남구 역삼로 1"_s
            << QStringList{u"부산광역시 중구 중앙동"_s, u"서울특별시 강남구 역삼동"_s} << true;
        QTest::newRow("no candidates") << u"서울 강남구 역삼로 1"_s << QStringList{} << false;
        // A prefix found once counts once.
        QTest::newRow("prefix taken out") << u"서울 강남"_s << QStringList{u"서울 서울 강남"_s} << false;
    }
    void addressAgainstZip()
    {
        QFETCH(QString, address);
        QFETCH(QStringList, candidates);
        QFETCH(bool, match);
        QCOMPARE(addressMatchesZip(address, candidates), match);
    }

    void telephones_data()
    {
        QTest::addColumn<QString>("telephone");
        QTest::addColumn<bool>("ok");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("ten digits with dashes") << u"02-1234-5678"_s << true;
        QTest::newRow("twelve") << u"010123456789"_s << true;
        QTest::newRow("thirteen") << u"0101234567890"_s << false;
        // Empty is accepted as not filled in, but a dash without digits is not.
        QTest::newRow("dash alone") << u"-"_s << false;
        QTest::newRow("letters") << u"02-12a4"_s << false;
    }
    void telephones()
    {
        QFETCH(QString, telephone);
        QFETCH(bool, ok);
        QCOMPARE(telephoneOk(telephone), ok);
    }

    void rangeBounds_data()
    {
        QTest::addColumn<QString>("bound");
        QTest::addColumn<bool>("ok");
        QTest::newRow("11 digits") << u"40000000000"_s << true;
        // 40000000000 % 7 is 2, so this bound is a full waybill number with its check digit.
        QTest::newRow("12 digits") << u"400000000002"_s << true;
        QTest::newRow("leading zero") << u"04000000000"_s << false;
        QTest::newRow("13 digits") << u"4000000000000"_s << false;
        QTest::newRow("text") << u"4000000000x"_s << false;
    }
    void rangeBounds()
    {
        QFETCH(QString, bound);
        QFETCH(bool, ok);
        QCOMPARE(rangeBoundOk(bound), ok);
    }

    void entryStampHasSeconds()
    {
        // Single-digit month, day and minute show the zero padding.
        QCOMPARE(entryStamp(QDateTime(QDate(2026, 3, 9), QTime(14, 5, 33))), u"20260309 14:05:33"_s);
    }

    void zipCleaning()
    {
        QCOMPARE(cleanZip(u"06-2/3.6,"_s), u"06236"_s);
        QVERIFY(zipLengthOk(u"06236"_s));
        QVERIFY(zipLengthOk(u"135080"_s));
        QVERIFY(!zipLengthOk(u"0623"_s));
    }
};

// The guiless main creates a QCoreApplication, so no widgets can be used in these tests.
QTEST_GUILESS_MAIN(tst_WaybillRules)
#include "tst_waybillrules.moc"
