/*
 * Checks how dates and times become text and text becomes a date, and how sqlFormat() puts quoted
 * values into a template. The date and time functions read process-wide separators and a short
 * date format, which are set once before the first test. The test that changes the time separator
 * has to put it back, because the others share it. Tables of rows feed the slots whose names they
 * carry without "_data".
 */
#include "platform/sqlquote.h"
#include "platform/sysutils.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_SysUtils : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The expected texts below hold for these settings. Under them "2024-02-29" is a date,
        // while the same form with slashes is not.
        FormatSettings::DateSeparator = u'-';
        FormatSettings::ShortDateFormat = u"yyyy-mm-dd"_s;
        FormatSettings::TimeSeparator = u':';
    }

    void formatDateTime_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("YYYYMMDD") << u"YYYYMMDD"_s << u"20240305"_s;
        QTest::newRow("YYYYMM") << u"YYYYMM"_s << u"202403"_s;
        QTest::newRow("YYYY-MM-DD") << u"YYYY-MM-DD"_s << u"2024-03-05"_s;
        QTest::newRow("YYYY.MM.DD") << u"YYYY.MM.DD"_s << u"2024.03.05"_s;
        QTest::newRow("YYYYMMDDHHNNSS") << u"YYYYMMDDHHNNSS"_s << u"20240305070809"_s;
        QTest::newRow("YYYYMMDDHHNN") << u"YYYYMMDDHHNN"_s << u"202403050708"_s;
        QTest::newRow("YYYYMMDD HHNN") << u"YYYYMMDD HHNN"_s << u"20240305 0708"_s;
        // MM after HH means minutes and not the month: the result ends in 0708, although the month
        // is 03.
        QTest::newRow("YYYYMMDD HHMM") << u"YYYYMMDD HHMM"_s << u"20240305 0708"_s;
        QTest::newRow("YYYYMMDD-HHNN") << u"YYYYMMDD-HHNN"_s << u"20240305-0708"_s;
        QTest::newRow("YYYYMMDD HH:MM") << u"YYYYMMDD HH:MM"_s << u"20240305 07:08"_s;
        QTest::newRow("YYYY-MM-DD HH:NN:SS") << u"YYYY-MM-DD HH:NN:SS"_s << u"2024-03-05 07:08:09"_s;
        QTest::newRow("HHNN") << u"HHNN"_s << u"0708"_s;
        QTest::newRow("HHMM") << u"HHMM"_s << u"0708"_s;
        QTest::newRow("HHNNSS") << u"HHNNSS"_s << u"070809"_s;
        QTest::newRow("HH:MM:SS") << u"HH:MM:SS"_s << u"07:08:09"_s;
        QTest::newRow("hh:nn") << u"hh:nn"_s << u"07:08"_s;
        // Seconds may follow the day directly; the 09 here is the second.
        QTest::newRow("YYYYMMDDSS") << u"YYYYMMDDSS"_s << u"2024030509"_s;
        // Zeros are no format letters and come out as they stand.
        QTest::newRow("00:00:00") << u"00:00:00"_s << u"00:00:00"_s;
        QTest::newRow("lower case") << u"yyyymmdd"_s << u"20240305"_s;
    }

    void formatDateTime()
    {
        QFETCH(QString, format);
        QFETCH(QString, expected);
        // Month, day, hour, minute and second are five different one-digit numbers, so a mixed-up
        // field or a lost leading zero changes the result.
        const QDateTime t(QDate(2024, 3, 5), QTime(7, 8, 9));
        QCOMPARE(FormatDateTime(format, t), expected);
    }

    void timeSeparatorIsTheProcessOne()
    {
        FormatSettings::TimeSeparator = u'.';
        const QString s = FormatDateTime(u"HH:MM"_s, QDateTime(QDate(2024, 1, 1), QTime(23, 59)));
        // Put back before the comparison, because a failing QCOMPARE leaves the slot at once and
        // the following tests would run with the dot.
        FormatSettings::TimeSeparator = u':';
        QCOMPARE(s, u"23.59"_s);
    }

    void strToDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // The calendar is checked and not just the form: 2024 has a February 29, 2023 has none.
        QTest::newRow("leap day") << u"2024-02-29"_s << true;
        QTest::newRow("no leap day") << u"2023-02-29"_s << false;
        QTest::newRow("month 13") << u"2024-13-01"_s << false;
        QTest::newRow("other separator") << u"2024/02/01"_s << false;
        QTest::newRow("digits only") << u"20240201"_s << false;
        QTest::newRow("empty") << QString() << false;
    }

    void strToDate()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QDate d;
        // A valid text must also survive the way back through DateToStr(). For an invalid one the
        // date is not looked at.
        QCOMPARE(TryStrToDate(text, d), valid);
        if (valid)
            QCOMPARE(DateToStr(d), text);
    }

    void sqlFormatQuotesEveryValue_data()
    {
        QTest::addColumn<QString>("tmpl");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("expected");
        // %S is a placeholder just like %s.
        QTest::newRow("plain") << u"WHERE A = %s AND B = %S"_s << QStringList{u"x"_s, u"y"_s}
                               << u"WHERE A = 'x' AND B = 'y'"_s;
        QTest::newRow("quote") << u"%s"_s << QStringList{u"O'Brien"_s} << u"'O\\'Brien'"_s;
        QTest::newRow("backslash") << u"%s"_s << QStringList{u"a\\"_s} << u"'a\\\\'"_s;
        // The first value is itself "%s" and stays text; the second value goes to the template's
        // own second placeholder.
        QTest::newRow("value with placeholder")
            << u"%s,%s"_s << QStringList{u"%s"_s, u"b"_s} << u"'%s','b'"_s;
        QTest::newRow("percent") << u"LIKE %s AND X = '100%' AND Y %% 2 = 0"_s << QStringList{u"A%"_s}
                                 << u"LIKE 'A%' AND X = '100%' AND Y % 2 = 0"_s;
        // A null string is written as an empty literal and not as SQL NULL.
        QTest::newRow("empty value") << u"= %s"_s << QStringList{QString()} << u"= ''"_s;
    }

    void sqlFormatQuotesEveryValue()
    {
        QFETCH(QString, tmpl);
        QFETCH(QStringList, values);
        QFETCH(QString, expected);
        QCOMPARE(sqlFormat(tmpl, values), expected);
    }
};

QTEST_GUILESS_MAIN(tst_SysUtils)
#include "tst_sysutils.moc"
