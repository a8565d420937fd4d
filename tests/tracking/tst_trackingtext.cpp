// The text rules of the tracking screens: telephone masks, item lists, C/S times.

#include "tracking/trackingtext.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_TrackingText : public QObject
{
    Q_OBJECT
private slots:
    void telephone_data();
    void telephone();
    void entries_data();
    void entries();
    void csTime_data();
    void csTime();
};

// The length picks the mask and the leading digits settle the rest: ten digits split 2-4-4 after
// 02 and 3-3-4 otherwise. Typed text that no mask fits comes back unchanged.
void tst_TrackingText::telephone_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("8 digits") << u"15881255"_s << u"1588-1255"_s;
    QTest::newRow("9 digits") << u"021234567"_s << u"02-123-4567"_s;
    QTest::newRow("10 after 02") << u"0212345678"_s << u"02-1234-5678"_s;
    QTest::newRow("10 other") << u"0311234567"_s << u"031-123-4567"_s;
    QTest::newRow("11 after 0") << u"01012345678"_s << u"010-1234-5678"_s;
    // Without a leading 0 the first two digits are split off and the rest is grouped 2-3-4.
    QTest::newRow("11 other") << u"82101234567"_s << u"82-10-123-4567"_s;
    QTest::newRow("12 after 0") << u"050412345678"_s << u"0504-1234-5678"_s;
    QTest::newRow("12 other") << u"821012345678"_s << u"82-10-1234-5678"_s;
    QTest::newRow("dashes kept") << u"010-1234-5678"_s << u"010-1234-5678"_s;
    // Ten characters, but not all digits, so the length alone mustn't choose a mask.
    QTest::newRow("letters kept") << u"010TEL5678"_s << u"010TEL5678"_s;
    QTest::newRow("7 digits kept") << u"1234567"_s << u"1234567"_s;
    QTest::newRow("empty") << QString() << QString();
}

void tst_TrackingText::telephone()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(rm_format_Telephone(typed), shown);
}

void tst_TrackingText::entries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("three") << u"A$B$C"_s << QStringList{u"A"_s, u"B"_s, u"C"_s};
    // Splitting gives x, an empty part, a single space and y; the two blank parts are dropped.
    QTest::newRow("blank left out") << u"x$$ $y"_s << QStringList{u"x"_s, u"y"_s};
    QTest::newRow("one") << u"사과 1kg"_s << QStringList{u"사과 1kg"_s};
    // Empty text is the exception to leaving blanks out: the list still has one entry.
    QTest::newRow("empty is one entry") << QString() << QStringList{QString()};
}

void tst_TrackingText::entries()
{
    QFETCH(QString, text);
    QFETCH(QStringList, entries);
    QCOMPARE(tracking::listEntries(text), entries);
}

void tst_TrackingText::csTime_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("four digits") << u"0930"_s << u"09:30"_s;
    QTest::newRow("with colon") << u"09:30"_s << u"09:30"_s;
    // The colon goes in after the second character and no zero is put in front, so 930 gives 93:0.
    QTest::newRow("three digits") << u"930"_s << u"93:0"_s;
}

void tst_TrackingText::csTime()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(tracking::csTime(typed), stored);
}

// The functions take and return plain text, so no GUI application is needed.
QTEST_GUILESS_MAIN(tst_TrackingText)
#include "tst_trackingtext.moc"
