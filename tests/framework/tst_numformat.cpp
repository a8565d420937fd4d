// The numeric edit's display patterns, how its text reads as a number and
// what each typed character does.

#include "framework/areas/numformat.h"

#include <QTest>

using namespace Qt::StringLiterals;
using framework::areas::NumKeyResult;

class tst_NumFormat : public QObject
{
    Q_OBJECT
private slots:
    void formats_data();
    void formats();
    void reads_data();
    void reads();
    void keys_data();
    void keys();
};

// The second column is a style number that numPatternForStyle() turns into a pattern for
// formatNumber(), so each row covers both functions.
void tst_NumFormat::formats_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("text");
    QTest::newRow("style 0") << 1234.25 << 0 << u"1,234.25"_s;
    QTest::newRow("style 7") << 1234.25 << 7 << u"1,234.25"_s;
    // Style 4 shows no decimals. 1234.25 goes down to 1,234 and the exact half 1234.5 goes up to
    // 1,235; rounding halves to the even digit would give 1,234 in both rows.
    QTest::newRow("style 4 rounds") << 1234.25 << 4 << u"1,234"_s;
    QTest::newRow("style 4 rounds up") << 1234.5 << 4 << u"1,235"_s;
    // Style 5 fills up to four decimals, while style 0 shows at most four and drops the zeros at
    // the end: 0.123456 becomes 0.1235 and 12.0 becomes 12.
    QTest::newRow("style 5 pads") << 1234.25 << 5 << u"1,234.2500"_s;
    QTest::newRow("style 0 drops zeros") << 12.0 << 0 << u"12"_s;
    QTest::newRow("style 0 four places") << 0.123456 << 0 << u"0.1235"_s;
    // Style 9 shows zero as an empty text, which readNumber() takes back as 0.
    QTest::newRow("style 9 zero empty") << 0.0 << 9 << QString();
    QTest::newRow("style 9") << 1234567.0 << 9 << u"1,234,567"_s;
    QTest::newRow("negative") << -1234567.891 << 2 << u"-1,234,567.89"_s;
    QTest::newRow("max") << 999999999999.0 << 4 << u"999,999,999,999"_s;
    // A style outside the table falls back to a plain number without thousands separators.
    QTest::newRow("style above 9") << 1234.5 << 10 << u"1234.5"_s;
}

void tst_NumFormat::formats()
{
    QFETCH(double, value);
    QFETCH(int, style);
    QFETCH(QString, text);
    QCOMPARE(framework::areas::formatNumber(value, framework::areas::numPatternForStyle(style)), text);
}

// Text that is no complete number reads as 0 and raises no error. That covers half-typed input
// such as a lone minus, and one wrong character spoils the whole text: 12a is 0, not 12.
// Separators and outer blanks are ignored.
void tst_NumFormat::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("minus") << u"-"_s << 0.0;
    QTest::newRow("separator") << u"."_s << 0.0;
    QTest::newRow("thousands") << u"1,234.5"_s << 1234.5;
    QTest::newRow("blanks") << u" 12 "_s << 12.0;
    QTest::newRow("letter") << u"12a"_s << 0.0;
    QTest::newRow("two points") << u"1.2.3"_s << 0.0;
    QTest::newRow("trailing minus") << u"1-"_s << 0.0;
    QTest::newRow("negative") << u"-0.5"_s << -0.5;
}

void tst_NumFormat::reads()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(framework::areas::readNumber(text), value);
}

void tst_NumFormat::keys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("newText"); // Replace only
    QTest::addColumn<int>("newStart");
    QTest::addColumn<int>("newLength");

    // High enough that the maximum does not decide in the rows that use it.
    const double big = 999999999999.0;
    // Accept comes without a new text; the zeros after it only fill the columns.
    QTest::newRow("digit") << u"12"_s << 2 << 0 << u"3"_s << 0.0 << big << 4 << int(NumKeyResult::Accept)
                           << QString() << 0 << 0;
    QTest::newRow("letter dropped") << u"12"_s << 2 << 0 << u"a"_s << 0.0 << big << 4
                                    << int(NumKeyResult::Discard) << QString() << 0 << 0;
    // With a minimum of 0 no negative number is possible, so the minus is refused before anything
    // follows it.
    QTest::newRow("minus with min 0") << QString() << 0 << 0 << u"-"_s << 0.0 << big << 4
                                      << int(NumKeyResult::Discard) << QString() << 0 << 0;
    // The text becomes -0 with the 0 selected, from position 1 with length 1, so that a digit
    // typed next replaces it: 5 gives -5.
    QTest::newRow("minus alone") << QString() << 0 << 0 << u"-"_s << -100.0 << big << 4
                                 << int(NumKeyResult::Replace) << u"-0"_s << 1 << 1;
    QTest::newRow("minus not first") << u"5"_s << 1 << 0 << u"-"_s << -100.0 << big << 4
                                     << int(NumKeyResult::Discard) << QString() << 0 << 0;
    // With the caret in front of the 5 the result is -5, which is above the minimum of -100. The
    // same key behind the 5 is dropped.
    QTest::newRow("minus before digits") << u"5"_s << 0 << 0 << u"-"_s << -100.0 << big << 4
                                         << int(NumKeyResult::Accept) << QString() << 0 << 0;
    // The key would make 1.251, one decimal more than the two allowed.
    QTest::newRow("third decimal") << u"1.25"_s << 4 << 0 << u"1"_s << 0.0 << big << 2
                                   << int(NumKeyResult::Discard) << QString() << 0 << 0;
    QTest::newRow("point with no digits")
        << u"1"_s << 1 << 0 << u"."_s << 0.0 << big << 0 << int(NumKeyResult::Discard) << QString() << 0 << 0;
    QTest::newRow("second point") << u"1.2"_s << 3 << 0 << u"."_s << 0.0 << big << 4
                                  << int(NumKeyResult::Discard) << QString() << 0 << 0;
    // As with the minus, the missing digits are filled in and the last 0 is selected, so the next
    // digit becomes the first decimal.
    QTest::newRow("point alone") << QString() << 0 << 0 << u"."_s << 0.0 << big << 4
                                 << int(NumKeyResult::Replace) << u"0.0"_s << 2 << 1;
    // 3 and 2 make 32, which is over 31. The maximum takes its place and is selected as a whole,
    // so typing on starts a new number.
    QTest::newRow("over max clamps") << u"3"_s << 1 << 0 << u"2"_s << 0.0 << 31.0 << 0
                                     << int(NumKeyResult::Replace) << u"31"_s << 0 << 2;
    // The lower limit works the same way: 0 is under 1, so the text becomes 1.
    QTest::newRow("under min clamps")
        << QString() << 0 << 0 << u"0"_s << 1.0 << big << 0 << int(NumKeyResult::Replace) << u"1"_s << 0 << 1;
    // The limits apply to the text after the key. The old 1,234 is above 31, but it is fully
    // selected and only the 7 remains.
    QTest::newRow("replaces selection") << u"1,234"_s << 0 << 5 << u"7"_s << 0.0 << 31.0 << 0
                                        << int(NumKeyResult::Accept) << QString() << 0 << 0;
}

void tst_NumFormat::keys()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, key);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, digits);
    QFETCH(int, action);

    framework::areas::NumKeyInput in;
    in.text = text;
    in.selStart = selStart;
    in.selLength = selLength;
    in.key = key.at(0);
    in.min = min;
    in.max = max;
    in.digits = digits;
    // Fields without decimals get the whole-number style 4 and the others style 0, so the pattern
    // agrees with the number of digits allowed.
    in.pattern = framework::areas::numPatternForStyle(digits == 0 ? 4 : 0);
    const NumKeyResult r = framework::areas::filterNumKey(in);
    QCOMPARE(int(r.action), action);
    // Only Replace carries a new text and selection; for the other two actions there is nothing
    // more to compare.
    if (r.action != NumKeyResult::Replace)
        return;
    QFETCH(QString, newText);
    QFETCH(int, newStart);
    QFETCH(int, newLength);
    QCOMPARE(r.text, newText);
    QCOMPARE(r.selStart, newStart);
    QCOMPARE(r.selLength, newLength);
}

QTEST_APPLESS_MAIN(tst_NumFormat)
#include "tst_numformat.moc"
