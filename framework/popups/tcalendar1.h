#pragma once

#include "calendarmonth.h"

#include <QWidget>

#include <functional>

// The month sheet of the calendar popup: the day names over the days of one
// month, Sundays red and Saturdays blue. A click selects a day; the arrows
// move the selection over the days (the popup adds the month steps).
class TCalendar1 : public QWidget
{
    Q_OBJECT
public:
    explicit TCalendar1(QWidget *parent = nullptr);

    QDate CalendarDate() const { return m_month.date(); }
    void setCalendarDate(const QDate &date);
    int Year() const { return m_month.year(); }
    int Month() const { return m_month.month(); }
    int Day() const { return m_month.day(); }
    void setYear(int value) { setElement(1, value); }
    void setMonth(int value) { setElement(2, value); }
    void setDay(int value) { setElement(3, value); }

    bool ReadOnly() const { return FReadOnly; }
    void setReadOnly(bool v) { FReadOnly = v; }
    bool UseCurrentDate() const { return m_month.useCurrentDate(); }
    void setUseCurrentDate(bool v);
    int StartOfWeek() const { return m_month.startOfWeek(); }
    void setStartOfWeek(int weekday);

    int DaysThisMonth() const { return m_month.daysThisMonth(); }
    static bool IsLeapYear(int year) { return framework::popups::CalendarMonth::isLeapYear(year); }
    static int DaysPerMonth(int AYear, int AMonth)
    {
        return framework::popups::CalendarMonth::daysPerMonth(AYear, AMonth);
    }
    QString GetCellText(int ACol, int ARow) const { return m_month.cellText(ACol, ARow); }

    void NextMonth();
    void PrevMonth();
    void NextYear();
    void PrevYear();
    void UpdateCalendar() { update(); }
    // The month steps of the popup's keys (see CalendarMonth::monthStep()).
    bool monthStep(framework::popups::CalendarMonth::Key key, bool alt);

    // Cell geometry: the width of a day column and the height of a row.
    int DefaultColWidth() const;
    int DefaultRowHeight() const;
    QRect cellRect(int col, int row) const;
    // The current cell: column x, row y.
    QPoint currentCell() const { return m_month.currentCell(); }

    // Sees each key before the sheet; setting Key to 0 consumes it.
    std::function<void(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)> OnKeyDown;

signals:
    void OnChange(QObject *Sender);
    void OnDblClick(QObject *Sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void setElement(int index, int value);
    void changed();

    framework::popups::CalendarMonth m_month;
    bool FReadOnly = false;
};
