#pragma once

#include <QList>
#include <QString>

namespace shell {

// One day of the calendar table J107 as the calendar generation writes it.
struct CalendarDay
{
    QString CALDAT; // the year as typed, month and day two digits each
    int YOILCD = 0; // 1 Sunday ... 7 Saturday
    QString KSYOIL; // 일 월 화 수 목 금 토
    QString USYOIL; // SUN ... SAT
    int JULDAT = 0; // 2000-01-01 is day 1
    int JULPRD = 0;
    QString SUMTYP; // "1" Monday to Friday, "2" Sunday, "4" Saturday
    int SUMNUM = 0; // 0 Monday to Friday, 2 Sunday, 1 Saturday
};

// Every day of the year whose number the text begins with (its first four
// characters), month by month; none when they are no year.
QList<CalendarDay> calendarYear(const QString &yearText);

} // namespace shell
