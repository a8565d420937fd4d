#pragma once

#include <QDate>
#include <QPoint>
#include <QString>

namespace framework::popups {

// The month sheet of the calendar popup without its widget: a 7 x 7 grid,
// row 0 the day names, rows 1 to 6 the days, column 0 the first day of the
// week (Sunday). It keeps the selected date and answers the keys of the sheet.
class CalendarMonth
{
public:
    enum class Key { Left, Right, Up, Down };

    explicit CalendarMonth(const QDate &date = QDate::currentDate());

    QDate date() const { return m_date; }
    // Stores the date and lays the sheet out again.
    void setDate(const QDate &date);
    int year() const { return m_date.year(); }
    int month() const { return m_date.month(); }
    int day() const { return m_date.day(); }
    // Date elements: 1 year, 2 month, 3 day; -1 for other indexes.
    int element(int index) const;
    // Replaces one element; nothing for a value below 1, a month above 12, a
    // day beyond the month or the same value. A day beyond the new month is
    // lowered to its last day. True when the date changed (the date stops
    // following today).
    bool setElement(int index, int value);

    bool useCurrentDate() const { return m_useCurrentDate; }
    // Switching it on takes today.
    void setUseCurrentDate(bool use);
    // Weekday of the first column, 0 = Sunday.
    int startOfWeek() const { return m_startOfWeek; }
    void setStartOfWeek(int weekday);

    static bool isLeapYear(int year);
    static int daysPerMonth(int year, int month);
    int daysThisMonth() const { return daysPerMonth(year(), month()); }

    // 2 - the column of the month's first day (-5 when it falls in the last column).
    int monthOffset() const { return m_offset; }
    // The day shown in a cell, 0 for the header row and empty cells.
    int dayAt(int col, int row) const;
    // Row 0: the short day name; other rows: the day number or empty.
    QString cellText(int col, int row) const;
    // Column (x) and row (y) of the selected day.
    QPoint currentCell() const;
    bool canSelect(int col, int row) const { return dayAt(col, row) > 0; }
    // Selects the day of a cell; false for a cell without a day.
    bool selectCell(int col, int row);

    // One month on, keeping the day where the month has it (31 Jan -> 28/29 Feb).
    void nextMonth();
    void prevMonth();
    // One year on; 29 February becomes the 28th first.
    void nextYear();
    void prevYear();

    // An arrow on the sheet: monthStep(), else moveSelection(). True when the date changed.
    bool key(Key key, bool alt);
    // The arrows that turn the month: with Alt, Left/Up the previous month and
    // Right/Down the next; without, Right/Down on the month's last day the
    // next month and Left/Up on the 1st the previous one. True when it turned.
    bool monthStep(Key key, bool alt);
    // The selection moves one cell, within the sheet, onto a cell with a day.
    bool moveSelection(Key key);

    // Presets the sheet from a grid cell's text, "YYYYMMDD" or "YYYY-MM-DD",
    // element by element; a text whose numbers do not convert gives today
    // (false).
    bool presetFromCell(const QString &text);

private:
    void layOut();

    QDate m_date;
    int m_offset = 0;
    int m_startOfWeek = 0;
    bool m_useCurrentDate = true;
};

// The chosen date for a grid cell: "YYYY-MM-DD" when dashed, else "YYYYMMDD".
QString cellDateText(const QDate &date, bool dashed);

} // namespace framework::popups
