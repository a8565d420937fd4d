/*
 * Checks the general text, date, number and telephone functions and the column formula by calling
 * them directly, without a window or a database. In the table-driven cases a method ending in
 * _data fills a table and Qt Test calls its namesake once per row, where QFETCH reads the columns
 * by name and type, so both sides have to agree. The slots share no state and can run alone. Many
 * rows pin down edge cases, such as empty text, bad input or repeated removal, where a function
 * has to give a fixed answer.
 */
#include <QRegularExpression>
#include <QTest>

#include "framework/lib_general.h"

using namespace Qt::StringLiterals;

class tst_LibGeneral : public QObject
{
    Q_OBJECT
private slots:
    void dates_data();
    void dates();
    void lastDay_data();
    void lastDay();
    void addDaysAndWithin();
    void badDatesReportFailure();
    void numbers_data();
    void numbers();
    void characterClasses();
    void keepValidChars();
    void removal_data();
    void removal();
    void replaceAll_data();
    void replaceAll();
    void splitList_data();
    void splitList();
    void tokens_data();
    void tokens();
    void fills();
    void telFormat_data();
    void telFormat();
    void telFormatRefusesWhatIsNoNumber_data();
    void telFormatRefusesWhatIsNoNumber();
    void isTelNo_data();
    void isTelNo();
    void formula_data();
    void formula();
};

// Eight digits, with or without dashes, have to form a real calendar day: 2024 is a leap year and
// 2023 is not. Seven digits are refused and not padded.
void tst_LibGeneral::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isDate");
    QTest::newRow("20240229") << u"20240229"_s << true;
    QTest::newRow("2024-02-29") << u"2024-02-29"_s << true;
    QTest::newRow("20230229") << u"20230229"_s << false;
    QTest::newRow("2024229") << u"2024229"_s << false;
    QTest::newRow("20241301") << u"20241301"_s << false;
    QTest::newRow("2024ab01") << u"2024ab01"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_LibGeneral::dates()
{
    QFETCH(QString, text);
    QFETCH(bool, isDate);
    QCOMPARE(gf_IsDate(text), isDate);
}

void tst_LibGeneral::lastDay_data()
{
    QTest::addColumn<QString>("yyyymm");
    QTest::addColumn<QString>("days");
    QTest::newRow("202402") << u"202402"_s << u"29"_s;
    QTest::newRow("202302") << u"202302"_s << u"28"_s;
    // 1900 divides by 100 but not by 400, so its February has 28 days, while 2000 divides by 400
    // and has 29.
    QTest::newRow("190002") << u"190002"_s << u"28"_s;
    QTest::newRow("200002") << u"200002"_s << u"29"_s;
    QTest::newRow("20240415 reads the month") << u"20240415"_s << u"30"_s;
    QTest::newRow("202412") << u"202412"_s << u"31"_s;
    // A month that does not exist gives an empty text and not a guessed number of days.
    QTest::newRow("month 13") << u"202413"_s << QString();
}

void tst_LibGeneral::lastDay()
{
    QFETCH(QString, yyyymm);
    QFETCH(QString, days);
    QCOMPARE(gf_LastDay(yyyymm), days);
}

void tst_LibGeneral::addDaysAndWithin()
{
    QCOMPARE(gf_AddDays(u"20240301"_s, -1), u"20240229"_s);
    QCOMPARE(gf_AddDays(u"20231231"_s, 1), u"20240101"_s);
    // February 2024 has 29 days, so day 29 after 31 January is 29 February and day 30 is 1 March.
    // The result comes without dashes even if the input had them.
    QCOMPARE(gf_AddDays(u"2024-01-31"_s, 30), u"20240301"_s);
    // The first date minus the second, so a later first date gives a positive number.
    QCOMPARE(gf_DaysBetween(u"20240301"_s, u"20240201"_s), 29.0);
    QCOMPARE(gf_DaysBetween(u"20240201"_s, u"2024-03-01"_s), -29.0);
    QCOMPARE(gf_AddDaysChecked(u"20240301"_s, -1), u"20240229"_s);
    // Within n days means: not earlier than base - n.
    QVERIFY(gf_IsWithinDays(u"20240201"_s, u"20240301"_s, 29));
    QVERIFY(!gf_IsWithinDays(u"20240131"_s, u"20240301"_s, 29));
    // There is no upper bound: a date after the base counts as within, even for 0 days.
    QVERIFY(gf_IsWithinDays(u"20240310"_s, u"20240301"_s, 0));
}

void tst_LibGeneral::badDatesReportFailure()
{
    // The caller must look: no number, no date text for a text that is no date.
    QCOMPARE(gf_DaysBetween(u"20240101"_s, u"x"_s), std::nullopt);
    QCOMPARE(gf_DaysBetween(u"20230229"_s, u"20240101"_s), std::nullopt);
    QCOMPARE(gf_AddDaysChecked(u"20230229"_s, 1), std::nullopt);
    // The unchecked form is for dates the program made; a bad one is logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"gf_AddDays.*20230229"_s));
    // The ignoreMessage before this call has to stay in front of it: it swallows the expected
    // warning and fails the case if the warning is not logged.
    QVERIFY(gf_AddDays(u"20230229"_s, 1).isNull());
    QVERIFY(!gf_IsWithinDays(u"20240101"_s, u"nodate"_s, 3));
}

void tst_LibGeneral::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<bool>("hasNumChar");
    QTest::newRow("123") << u"123"_s << true << true;
    QTest::newRow("trailing blank") << u"123 "_s << true << true;
    // A blank is accepted behind the number but not in front of it.
    QTest::newRow("leading blank") << u" 123"_s << false << true;
    QTest::newRow("empty") << QString() << false << false;
    QTest::newRow("blanks") << u"   "_s << false << false;
    QTest::newRow("12a") << u"12a"_s << false << true;
    // The point counts as a number character, so this text has one without holding a digit.
    QTest::newRow("dot only") << u"ab.c"_s << false << true;
    QTest::newRow("letters") << u"abc"_s << false << false;
    // Fullwidth digits are digits in Unicode, but neither function takes them.
    QTest::newRow("fullwidth digit") << u"１２"_s << false << false;
}

void tst_LibGeneral::numbers()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(bool, hasNumChar);
    QCOMPARE(gf_IsNumber(text), isNumber);
    QCOMPARE(gf_HasNumChar(text), hasNumChar);
}

void tst_LibGeneral::characterClasses()
{
    QVERIFY(gf_IsHangul(u"가나"_s));
    QVERIFY(gf_IsHangul(u"힣"_s));
    QVERIFY(!gf_IsHangul(u"ㄱ"_s)); // a jamo is no syllable
    QVERIFY(!gf_IsHangul(QString()));
    QVERIFY(gf_IsAlpha(u"z1"_s));
    QVERIFY(!gf_IsAlpha(u"é"_s));
    QVERIFY(gf_IsSpecialChar(u"\\"_s));
    QVERIFY(gf_IsSpecialChar(u" "_s));
    QVERIFY(gf_IsSpecialChar(u","_s));
    // The set is narrower than punctuation as a whole: backslash, blank and comma belong to it,
    // the bar and # do not.
    QVERIFY(!gf_IsSpecialChar(u"|"_s));
    QVERIFY(!gf_IsSpecialChar(u"@@"_s));
    QVERIFY(!gf_IsSpecialChar(u"#"_s));
}

void tst_LibGeneral::keepValidChars()
{
    const QString in = u"서울|A-1#(가)&\t~ñ"_s;
    // Bar, #, &, tab and ñ drop out, while the dash, the round brackets and the tilde stay. The
    // second function differs on this text in keeping the bar.
    QCOMPARE(gf_KeepValidChars(in), u"서울A-1(가)~"_s);
    QCOMPARE(gf_KeepValidChars2(in), u"서울|A-1(가)~"_s);
    QCOMPARE(gf_FromFirstHangul(u"12 서울시 중구"_s), u"서울시 중구"_s);
    // Without a Hangul syllable the last character is what comes back, neither the whole text nor
    // an empty one.
    QCOMPARE(gf_FromFirstHangul(u"abc"_s), u"c"_s);
    QCOMPARE(gf_FromFirstHangul(QString()), QString());
}

void tst_LibGeneral::removal_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("arg");
    QTest::addColumn<QString>("result");
    QTest::newRow("DelSpace") << u"space"_s << u" a b  c "_s << QString() << u"abc"_s;
    // Removal goes on until nothing matches: taking ab out of aabb leaves ab, which is then
    // removed as well.
    QTest::newRow("DelString formed anew") << u"string"_s << u"aabb"_s << u"ab"_s << QString();
    QTest::newRow("DelString empty sub") << u"string"_s << u"abc"_s << QString() << u"abc"_s;
    QTest::newRow("DelString Korean") << u"string"_s << u"(주)한빛(주)"_s << u"(주)"_s << u"한빛"_s;
    // The list is split at $ and its entries are not trimmed, so the second one takes the blank
    // before the word along with it.
    QTest::newRow("DelStrings list") << u"strings"_s << u"(주)한빛 주식회사"_s << u"(주)$ 주식회사"_s
                                     << u"한빛"_s;
    QTest::newRow("DelStrings empty list") << u"strings"_s << u"a$b"_s << QString() << u"a$b"_s;
    QTest::newRow("DelBracket round") << u"bracket"_s << u"상품(대)"_s << QString() << u"상품 "_s;
    // The first bracket found is (x), and each place where that same text stands becomes a blank.
    // (y) is a different text and stays.
    QTest::newRow("DelBracket every occurrence")
        << u"bracket"_s << u"a(x)b(x)c(y)"_s << QString() << u"a b c(y)"_s;
    QTest::newRow("DelBracket square") << u"bracket"_s << u"a[1]b"_s << QString() << u"a b"_s;
    QTest::newRow("DelBracket closed first") << u"bracket"_s << u"a)b(c"_s << QString() << u"a)b(c"_s;
    // The round brackets close before they open and so do not form a pair; the square ones do and
    // are replaced by a blank.
    QTest::newRow("DelBracket round wrong, square right")
        << u"bracket"_s << u")([x]"_s << QString() << u")( "_s;
}

void tst_LibGeneral::removal()
{
    QFETCH(QString, op);
    QFETCH(QString, text);
    QFETCH(QString, arg);
    QFETCH(QString, result);
    QString got;
    // A text in "op" that matches none of the names ends up at gf_DelBracket, so a new operation
    // needs its own branch here.
    if (op == u"space"_s)
        got = gf_DelSpace(text);
    else if (op == u"string"_s)
        got = gf_DelString(text, arg);
    else if (op == u"strings"_s)
        got = gf_DelStrings(text, arg);
    else
        got = gf_DelBracket(text);
    QCOMPARE(got, result);
}

void tst_LibGeneral::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("result");
    QTest::newRow("simple") << u"a-b-c"_s << u"-"_s << u""_s << u"abc"_s;
    // The text is searched again after a replacement: aaab becomes aab, then ab, then b.
    QTest::newRow("joined anew") << u"aaab"_s << u"ab"_s << u"b"_s << u"b"_s;
    QTest::newRow("empty pattern") << u"abc"_s << QString() << u"x"_s << u"abc"_s;
    // A replacement that contains the pattern is put in just once, since searching again would
    // never come to an end.
    QTest::newRow("replacement holds pattern") << u"a.b"_s << u"."_s << u".."_s << u"a..b"_s;
}

void tst_LibGeneral::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(QString, result);
    QCOMPARE(gf_ReplaceAll(text, pattern, replacement), result);
}

void tst_LibGeneral::splitList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("blank entries dropped") << u"a$b$$c"_s << u"$"_s << QStringList{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("no separator") << u"abc"_s << u"$"_s << QStringList{u"abc"_s};
    // Empty entries are dropped, yet an empty text still gives a list with one empty entry, so a
    // caller cannot count on an empty list.
    QTest::newRow("empty text") << QString() << u"$"_s << QStringList{QString()};
    // An entry made of blanks is dropped, but the blanks around a are kept: entries are tested for
    // blankness and not trimmed.
    QTest::newRow("blanks kept inside") << u" a $  $b"_s << u"$"_s << QStringList{u" a "_s, u"b"_s};
    QTest::newRow("two-character separator") << u"1::2::"_s << u"::"_s << QStringList{u"1"_s, u"2"_s};
}

void tst_LibGeneral::splitList()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QStringList, parts);
    QCOMPARE(gf_SplitList(text, separator), parts);
}

// Tokens count from 0. A number past the end gives the last token, a negative one an empty text.
// Unlike gf_SplitList, empty tokens are kept and counted.
void tst_LibGeneral::tokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("count");
    QTest::newRow("date n=1") << u"2024-01-15"_s << 1 << u"01"_s << 3;
    QTest::newRow("date n=5 gives the last") << u"2024-01-15"_s << 5 << u"15"_s << 3;
    QTest::newRow("date n=0") << u"2024-01-15"_s << 0 << u"2024"_s << 3;
    QTest::newRow("negative") << u"a,b"_s << -1 << QString() << 2;
    QTest::newRow("empty token") << u"1,,2"_s << 1 << QString() << 3;
    QTest::newRow("all separators") << u"a+b;c"_s << 2 << u"c"_s << 3;
    QTest::newRow("colon and dot") << u"10:20.30"_s << 2 << u"30"_s << 3;
    QTest::newRow("empty text") << QString() << 0 << QString() << 0;
    QTest::newRow("slash is no separator") << u"a/b"_s << 0 << u"a/b"_s << 1;
}

void tst_LibGeneral::tokens()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, token);
    QFETCH(int, count);
    QCOMPARE(gf_GetToken(text, n), token);
    QCOMPARE(gf_TokenCount(text), count);
}

void tst_LibGeneral::fills()
{
    QCOMPARE(gf_LPadZero(u"7"_s, 3), u"007"_s);
    // A text that is already longer than the width is returned whole and not cut.
    QCOMPARE(gf_LPadZero(u"12345"_s, 3), u"12345"_s);
    const QString high = gf_RPadHigh(u"AB"_s, 4);
    QCOMPARE(high.size(), 4);
    QCOMPARE(high.mid(2), QString(2, QChar(HighFillChar)));
    QCOMPARE(gf_RPadHigh(u"ABCDE"_s, 4), u"ABCDE"_s);
    // The filled bound lies above every code that starts with it.
    QVERIFY(u"AB9"_s < high && u"ABZZ"_s < high && u"AB힣"_s < high);
}

void tst_LibGeneral::telFormat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formatted");
    QTest::newRow("7 digits Seoul") << u"1234567"_s << u"02-123-4567"_s;
    QTest::newRow("8 digits Seoul") << u"12345678"_s << u"02-1234-5678"_s;
    QTest::newRow("9") << u"021234567"_s << u"02-123-4567"_s;
    QTest::newRow("10 Seoul") << u"0212345678"_s << u"02-1234-5678"_s;
    QTest::newRow("10 other") << u"0311234567"_s << u"031-123-4567"_s;
    QTest::newRow("11 mobile") << u"01012345678"_s << u"010-1234-5678"_s;
    // Without a leading zero the groups are taken from the right, 8901 and 567, and what is left
    // splits into 12 and 34.
    QTest::newRow("11 no zero") << u"12345678901"_s << u"12-34-567-8901"_s;
    QTest::newRow("12 with zero") << u"050412345678"_s << u"0504-1234-5678"_s;
    QTest::newRow("12 no zero") << u"123456789012"_s << u"12-34-5678-9012"_s;
    // Short numbers are filled with zeros to nine digits, 000012345, and then grouped as 2, 3 and
    // 4.
    QTest::newRow("short is zero-filled") << u"12345"_s << u"00-001-2345"_s;
    QTest::newRow("long joins the first group") << u"1234567890123"_s << u"123456-789-0123"_s;
    // The groups from the right are 7890 and 456; the remaining 010123 loses its leading zero and
    // becomes 10123.
    QTest::newRow("long drops its leading zeros") << u"0101234567890"_s << u"10123-456-7890"_s;
    QTest::newRow("has dash") << u"02-1-2"_s << u"02-1-2"_s;
    // A dash means the text counts as formatted already and is returned as it is, even with a
    // letter in it.
    QTest::newRow("dash and letters") << u"02-1a-2"_s << u"02-1a-2"_s;
    // Blank input gives an empty text, which is still a value, unlike the nullopt for what is no
    // number.
    QTest::newRow("blank") << u"  "_s << QString();
}

void tst_LibGeneral::telFormat()
{
    QFETCH(QString, text);
    QFETCH(QString, formatted);
    QCOMPARE(gf_TelFormat(text), formatted);
}

void tst_LibGeneral::telFormatRefusesWhatIsNoNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << u"12ab567"_s;
    QTest::newRow("blank inside") << u"010 1234 5678"_s;
    QTest::newRow("sign") << u"+821012345678"_s;
}

void tst_LibGeneral::telFormatRefusesWhatIsNoNumber()
{
    QFETCH(QString, text);
    QCOMPARE(gf_TelFormat(text), std::nullopt);
}

void tst_LibGeneral::isTelNo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("mobile") << u"010-1234-5678"_s << true;
    // After 080 the next group may begin with 0; after the area code 031 it may not.
    QTest::newRow("080 with zero") << u"080-0123-4567"_s << true;
    QTest::newRow("031 with zero") << u"031-0123-4567"_s << false;
    // Eight digits without an area code count as valid when they begin with 1, as the next row but
    // one confirms for 2.
    QTest::newRow("representative") << u"12345678"_s << true;
    QTest::newRow("8 not 1") << u"22345678"_s << false;
    QTest::newRow("12 with 05") << u"050412345678"_s << true;
    QTest::newRow("12 other") << u"123456789012"_s << false;
    QTest::newRow("9 Seoul") << u"02-123-4567"_s << true;
    QTest::newRow("9 Seoul zero") << u"020234567"_s << false;
    QTest::newRow("10 Seoul") << u"0212345678"_s << true;
    QTest::newRow("10 Seoul zero") << u"0201234567"_s << false;
    QTest::newRow("unknown area") << u"0651234567"_s << false;
    QTest::newRow("no leading zero") << u"1312345678"_s << false;
    QTest::newRow("letters") << u"010-12a4-5678"_s << false;
    QTest::newRow("blank inside") << u"010 1234 5678"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_LibGeneral::isTelNo()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(gf_IsTelNo(text), valid);
}

void tst_LibGeneral::formula_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("result");
    QTest::addColumn<bool>("ok");
    // Row: column 2 shows 100, column 3 shows 7, column 4 shows 3; current column 4.
    QTest::newRow("constant factor") << u"[2]*<1.1>"_s << 110.0 << true;
    // Worked out strictly from left to right: (7 + 3) * 2 = 20, where the usual precedence would
    // give 13.
    QTest::newRow("no precedence") << u"[3]+[4]*<2>"_s << 20.0 << true;
    // With no operator between them, the second value replaces the first, so 100 gives way to 7.
    QTest::newRow("no operator replaces") << u"[2][3]"_s << 7.0 << true;
    // The minus stays in force for the next value too: 100 - 7 = 93, then 93 - 3 = 90.
    QTest::newRow("operator stays pending") << u"[2]-[3][4]"_s << 90.0 << true;
    // A name in brackets is not looked up; it reads the current column, 4, which shows 3.
    QTest::newRow("name reads the current column") << u"[QTY]*<2>"_s << 6.0 << true;
    QTest::newRow("other characters ignored") << u" [2] / <4> ="_s << 25.0 << true;
    QTest::newRow("division by zero") << u"[2]/<0>"_s << 0.0 << false;
    // Column 5 shows x, which makes the whole formula fail and does not count as 0.
    QTest::newRow("not a number") << u"[5]+<1>"_s << 0.0 << false;
}

void tst_LibGeneral::formula()
{
    QFETCH(QString, formula);
    QFETCH(double, result);
    QFETCH(bool, ok);
    // The index in the list is the column number, counted from 0, so a and b only fill columns 0
    // and 1.
    const QStringList row = {u"a"_s, u"b"_s, u"100"_s, u"7"_s, u"3"_s, u"x"_s};
    const std::optional<double> got = calcColumnFormula(
        formula, [&](int k) { return row.value(k); }, 4);
    QCOMPARE(got.has_value(), ok);
    // A failed formula has no value to read. The comparison is approximate because 100 * 1.1 is
    // not exactly 110 in binary floating point.
    if (ok)
        QVERIFY(qFuzzyCompare(*got, result));
}

// The guiless form creates a QCoreApplication, which is enough here and needs no display.
QTEST_GUILESS_MAIN(tst_LibGeneral)
#include "tst_lib_general.moc"
