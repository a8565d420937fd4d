#include "calendarmonth.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace framework::popups {

namespace {

// 1 = Sunday .. 7 = Saturday.
int sundayFirstWeekday(const QDate &date)
{
    return date.dayOfWeek() % 7 + 1;
}

QDate withDay(int year, int month, int day)
{
    return QDate(year, month, qMin(day, CalendarMonth::daysPerMonth(year, month)));
}

} // namespace

CalendarMonth::CalendarMonth(const QDate &date) : m_date(date.isValid() ? date : QDate::currentDate())
{
    layOut();
}

void CalendarMonth::setDate(const QDate &date)
{
    if (!date.isValid())
        return;
    m_date = date;
    layOut();
}

int CalendarMonth::element(int index) const
{
    switch (index) {
    case 1:
        return year();
    case 2:
        return month();
    case 3:
        return day();
    default:
        return -1;
    }
}

bool CalendarMonth::setElement(int index, int value)
{
    if (value < 1 || index < 1 || index > 3 || (index == 2 && value > 12) ||
        (index == 3 && value > daysThisMonth()) || value == element(index))
        return false;
    int y = year(), m = month(), d = day();
    (index == 1 ? y : index == 2 ? m : d) = value;
    m_date = withDay(y, m, d);
    m_useCurrentDate = false;
    layOut();
    return true;
}

void CalendarMonth::setUseCurrentDate(bool use)
{
    if (use == m_useCurrentDate)
        return;
    m_useCurrentDate = use;
    if (use) {
        m_date = QDate::currentDate();
        layOut();
    }
}

void CalendarMonth::setStartOfWeek(int weekday)
{
    weekday = qBound(0, weekday, 6);
    if (weekday == m_startOfWeek)
        return;
    m_startOfWeek = weekday;
    layOut();
}

bool CalendarMonth::isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int CalendarMonth::daysPerMonth(int year, int month)
{
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

void CalendarMonth::layOut()
{
    const int w = (sundayFirstWeekday(QDate(year(), month(), 1)) - m_startOfWeek + 7) % 7;
    m_offset = w == 0 ? -5 : 2 - w;
}

int CalendarMonth::dayAt(int col, int row) const
{
    if (row < 1 || row > 6 || col < 0 || col > 6)
        return 0;
    const int d = m_offset + col + (row - 1) * 7;
    return d >= 1 && d <= daysThisMonth() ? d : 0;
}

QString CalendarMonth::cellText(int col, int row) const
{
    if (row == 0) {
        // Sunday first; QLocale counts from Monday (1) to Sunday (7).
        const int sundayFirst = (col + m_startOfWeek) % 7 + 1;
        const int qtDay = sundayFirst == 1 ? 7 : sundayFirst - 1;
        return QLocale(QLocale::Korean, QLocale::SouthKorea).dayName(qtDay, QLocale::ShortFormat);
    }
    const int d = dayAt(col, row);
    return d > 0 ? QString::number(d) : QString();
}

QPoint CalendarMonth::currentCell() const
{
    const int n = day() - m_offset;
    return QPoint(n % 7, n / 7 + 1);
}

bool CalendarMonth::selectCell(int col, int row)
{
    const int d = dayAt(col, row);
    if (d == 0)
        return false;
    if (d != day())
        setElement(3, d);
    return true;
}

void CalendarMonth::nextMonth()
{
    const QDate first = QDate(year(), month(), 1).addMonths(1);
    setDate(withDay(first.year(), first.month(), day()));
}

void CalendarMonth::prevMonth()
{
    const QDate first = QDate(year(), month(), 1).addMonths(-1);
    setDate(withDay(first.year(), first.month(), day()));
}

void CalendarMonth::nextYear()
{
    setDate(withDay(year() + 1, month(), day()));
}

void CalendarMonth::prevYear()
{
    setDate(withDay(year() - 1, month(), day()));
}

bool CalendarMonth::key(Key key, bool alt)
{
    return monthStep(key, alt) || moveSelection(key);
}

bool CalendarMonth::monthStep(Key key, bool alt)
{
    const bool back = key == Key::Left || key == Key::Up;
    if (alt || (back && day() == 1)) {
        back ? prevMonth() : nextMonth();
        return true;
    }
    if (!back && day() == daysThisMonth()) {
        nextMonth();
        return true;
    }
    return false;
}

bool CalendarMonth::moveSelection(Key key)
{
    QPoint cell = currentCell();
    switch (key) {
    case Key::Left:
        cell.rx() -= 1;
        break;
    case Key::Right:
        cell.rx() += 1;
        break;
    case Key::Up:
        cell.ry() -= 1;
        break;
    case Key::Down:
        cell.ry() += 1;
        break;
    }
    const int d = dayAt(cell.x(), cell.y());
    if (d == 0 || d == day())
        return false;
    return setElement(3, d);
}

bool CalendarMonth::presetFromCell(const QString &text)
{
    QString y, m, d;
    if (text.size() == 8) {
        y = text.mid(0, 4), m = text.mid(4, 2), d = text.mid(6, 2);
    } else if (text.size() == 10) {
        y = text.mid(0, 4), m = text.mid(5, 2), d = text.mid(8, 2);
    }
    bool okY = false, okM = false, okD = false;
    const int year = y.toInt(&okY), month = m.toInt(&okM), day = d.toInt(&okD);
    if (!okY || !okM || !okD) {
        setDate(QDate::currentDate());
        return false;
    }
    setElement(1, year);
    setElement(2, month);
    setElement(3, day);
    return true;
}

QString cellDateText(const QDate &date, bool dashed)
{
    const QString y = QString::number(date.year());
    const QString m = QString::number(date.month()).rightJustified(2, u'0');
    const QString d = QString::number(date.day()).rightJustified(2, u'0');
    return dashed ? QString(y + u'-' + m + u'-' + d) : QString(y + m + d);
}

} // namespace framework::popups
