// The calendar popup's month sheet: where the days fall, the date elements,
// the month and year steps and the keys across months and years.

#include "framework/popups/calendarmonth.h"

#include <QTest>

using namespace Qt::StringLiterals;
using framework::popups::CalendarMonth;
using Key = CalendarMonth::Key;

// Checks the month sheet without a window: it builds a CalendarMonth from a date, moves it by key,
// step, element or cell text, and reads the date back. The sheet is addressed by column and row,
// seven columns wide, with the day names in row 0 and the days in rows 1 to 6. Date and chosen
// cell have to agree after every key, and the flag for using the current date falls once an
// element is really changed.
Q_DECLARE_METATYPE(CalendarMonth::Key)

class tst_CalendarMonth : public QObject
{
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void keys_data();
    void keys();
    void elementsAndSteps();
    void presetFromCell_data();
    void presetFromCell();
};

void tst_CalendarMonth::layout_data()
{
    QTest::addColumn<QDate>("date");
    // The day in a cell is offset + column + 7 * (row - 1). June 2024 has offset -5: column 6 of
    // row 1 gives 1, and column 0 of row 6 gives -5 + 0 + 35 = 30.
    QTest::addColumn<int>("offset");
    // x is the column and y the row, as in the calls of cellText and dayAt.
    QTest::addColumn<QPoint>("firstCell");
    QTest::addColumn<QPoint>("lastCell");
    QTest::addColumn<int>("days");
    QTest::newRow("first day a Saturday") << QDate(2024, 6, 10) << -5 << QPoint(6, 1) << QPoint(0, 6) << 30;
    QTest::newRow("first day a Sunday") << QDate(2024, 9, 3) << 1 << QPoint(0, 1) << QPoint(1, 5) << 30;
    QTest::newRow("first day a Monday") << QDate(2024, 1, 1) << 0 << QPoint(1, 1) << QPoint(3, 5) << 31;
    QTest::newRow("leap February") << QDate(2024, 2, 29) << -3 << QPoint(4, 1) << QPoint(4, 5) << 29;
    QTest::newRow("February") << QDate(2023, 2, 1) << -2 << QPoint(3, 1) << QPoint(2, 5) << 28;
    QTest::newRow("no leap in 1900") << QDate(1900, 2, 1) << -3 << QPoint(4, 1) << QPoint(3, 5) << 28;
    QTest::newRow("leap in 2000") << QDate(2000, 2, 1) << -1 << QPoint(2, 1) << QPoint(2, 5) << 29;
}

void tst_CalendarMonth::layout()
{
    QFETCH(QDate, date);
    QFETCH(QPoint, firstCell);
    QFETCH(QPoint, lastCell);
    QFETCH(int, days);
    CalendarMonth m(date);
    QTEST(m.monthOffset(), "offset");
    QCOMPARE(m.daysThisMonth(), days);
    QCOMPARE(m.cellText(firstCell.x(), firstCell.y()), u"1"_s);
    QCOMPARE(m.cellText(lastCell.x(), lastCell.y()), QString::number(days));
    // Searches the sheet for the day instead of trusting currentCell; (-1, -1) comes out when no
    // cell shows it, and the comparison then fails.
    QCOMPARE(m.currentCell(), [&] {
        for (int row = 1; row < 7; ++row)
            for (int col = 0; col < 7; ++col)
                if (m.dayAt(col, row) == date.day())
                    return QPoint(col, row);
        return QPoint(-1, -1);
    }());
    // Every day once, nothing around them; empty cells cannot be chosen.
    int shown = 0;
    // A cell without a day must not give a positive number, so the sum counts the days shown.
    for (int row = 1; row < 7; ++row)
        for (int col = 0; col < 7; ++col)
            shown += m.dayAt(col, row) > 0;
    QCOMPARE(shown, days);
    // The cell left of the 1st is empty. When the 1st is a Sunday there is no such cell, and the
    // last one is taken: for September 2024 it would be 1 + 6 + 35 = 42, beyond the month.
    const QPoint before = firstCell.x() > 0 ? QPoint(firstCell.x() - 1, 1) : QPoint(6, 6);
    QVERIFY(!m.canSelect(before.x(), before.y()));
    QVERIFY(!m.selectCell(before.x(), before.y()));
    QCOMPARE(m.date(), date);
    // The day names, Sunday first.
    QCOMPARE(m.cellText(0, 0), u"일"_s);
    QCOMPARE(m.cellText(6, 0), u"토"_s);
}

void tst_CalendarMonth::keys_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<Key>("key");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<QDate>("to");
    QTest::newRow("right moves a day") << QDate(2024, 3, 5) << Key::Right << false << QDate(2024, 3, 6);
    QTest::newRow("down moves a week") << QDate(2024, 3, 5) << Key::Down << false << QDate(2024, 3, 12);
    QTest::newRow("left moves a day") << QDate(2024, 3, 5) << Key::Left << false << QDate(2024, 3, 4);
    QTest::newRow("up moves a week") << QDate(2024, 3, 12) << Key::Up << false << QDate(2024, 3, 5);
    // 9 March 2024 lies in the last column. The arrow does not wrap to the next week, although the
    // 10th exists.
    QTest::newRow("right at Saturday stays") << QDate(2024, 3, 9) << Key::Right << false << QDate(2024, 3, 9);
    // 2 March 2024 is in row 1, and above it is the row of day names.
    QTest::newRow("up in the first week stays") << QDate(2024, 3, 2) << Key::Up << false << QDate(2024, 3, 2);
    // A week on would be the 35th. The 28th is not the last day, so the month is not changed
    // either.
    QTest::newRow("down onto no day stays") << QDate(2024, 3, 28) << Key::Down << false << QDate(2024, 3, 28);
    QTest::newRow("left onto no day stays") << QDate(2024, 6, 2) << Key::Left << false << QDate(2024, 6, 2);
    // On the last day Right and Down step a month instead of a day or a week, and the day is
    // lowered where the new month is shorter: 31 becomes 29.
    QTest::newRow("right on 31 Jan: end of Feb")
        << QDate(2024, 1, 31) << Key::Right << false << QDate(2024, 2, 29);
    QTest::newRow("down on the last day") << QDate(2023, 4, 30) << Key::Down << false << QDate(2023, 5, 30);
    // On the 1st, Left and Up go to the 1st of the month before, not to its last day.
    QTest::newRow("left on the 1st") << QDate(2024, 3, 1) << Key::Left << false << QDate(2024, 2, 1);
    QTest::newRow("up on the 1st") << QDate(2024, 3, 1) << Key::Up << false << QDate(2024, 2, 1);
    QTest::newRow("right into the next year")
        << QDate(2024, 12, 31) << Key::Right << false << QDate(2025, 1, 31);
    QTest::newRow("left into the last year") << QDate(2025, 1, 1) << Key::Left << false << QDate(2024, 12, 1);
    // With alt an arrow steps a whole month wherever the day lies: right and down go forward, left
    // and up go back.
    QTest::newRow("alt-right") << QDate(2024, 3, 15) << Key::Right << true << QDate(2024, 4, 15);
    QTest::newRow("alt-down into the next year")
        << QDate(2024, 12, 15) << Key::Down << true << QDate(2025, 1, 15);
    QTest::newRow("alt-left keeps the day where it can")
        << QDate(2024, 3, 31) << Key::Left << true << QDate(2024, 2, 29);
    QTest::newRow("alt-up into the last year")
        << QDate(2024, 1, 20) << Key::Up << true << QDate(2023, 12, 20);
}

void tst_CalendarMonth::keys()
{
    QFETCH(QDate, from);
    QFETCH(Key, key);
    QFETCH(bool, alt);
    QFETCH(QDate, to);
    CalendarMonth m(from);
    // The result tells whether the date changed, so a key that stays put must return false.
    QCOMPARE(m.key(key, alt), to != from);
    QCOMPARE(m.date(), to);
    QCOMPARE(m.dayAt(m.currentCell().x(), m.currentCell().y()), to.day());
}

void tst_CalendarMonth::elementsAndSteps()
{
    CalendarMonth m(QDate(2024, 2, 29));
    // The flag is set on a new sheet even when a date was given, and setDate and the month and
    // year steps below leave it set.
    QVERIFY(m.useCurrentDate());
    m.prevYear();
    QCOMPARE(m.date(), QDate(2023, 2, 28));
    m.setDate(QDate(2024, 2, 29));
    m.nextYear();
    QCOMPARE(m.date(), QDate(2025, 2, 28));
    m.setDate(QDate(2024, 3, 1));
    m.prevMonth();
    QCOMPARE(m.date(), QDate(2024, 2, 1));

    m.setDate(QDate(2024, 1, 31));
    // Element 1 is the year, 2 the month and 3 the day. A refused value returns false and changes
    // neither the date nor the flag, which is checked after the four calls.
    QVERIFY(!m.setElement(2, 13)); // no such month
    QVERIFY(!m.setElement(3, 32)); // beyond the month
    QVERIFY(!m.setElement(1, 0));
    QVERIFY(!m.setElement(2, 1)); // the same value
    QVERIFY(m.useCurrentDate());
    QVERIFY(m.setElement(2, 2)); // the day is lowered to the month's last
    QCOMPARE(m.date(), QDate(2024, 2, 29));
    QVERIFY(!m.useCurrentDate());
    QCOMPARE(m.element(1), 2024);
    // An element number outside 1 to 3 reads as -1.
    QCOMPARE(m.element(4), -1);
    // Setting the flag again brings the sheet back to today's date.
    m.setUseCurrentDate(true);
    QCOMPARE(m.date(), QDate::currentDate());

    QCOMPARE(framework::popups::cellDateText(QDate(2024, 3, 5), true), u"2024-03-05"_s);
    QCOMPARE(framework::popups::cellDateText(QDate(2024, 3, 5), false), u"20240305"_s);
}

void tst_CalendarMonth::presetFromCell_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("eight digits") << u"20240305"_s << QDate(2024, 3, 5);
    QTest::newRow("with dashes") << u"2024-03-05"_s << QDate(2024, 3, 5);
    // The sheet starts on 30 November 2023. A 31 applied while that month still stood would not
    // fit, so the date has to arrive as a whole.
    QTest::newRow("the 31st of a month from one of 30") << u"20240131"_s << QDate(2024, 1, 31);
    QTest::newRow("not a date") << u"2024-0A-05"_s << QDate::currentDate();
    QTest::newRow("empty") << QString() << QDate::currentDate();
}

void tst_CalendarMonth::presetFromCell()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    // A start date that no row expects, so a text that left the sheet unchanged would show up.
    CalendarMonth m(QDate(2023, 11, 30));
    m.presetFromCell(text);
    QCOMPARE(m.date(), date);
}

QTEST_APPLESS_MAIN(tst_CalendarMonth)
#include "tst_calendarmonth.moc"
