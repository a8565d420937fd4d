/*
 * Builds the rows of a calendar year in memory, one CalendarDay per date in ascending order.
 * Weekday names and the SUMTYP and SUMNUM codes all derive from one Sunday-based weekday number.
 */
#include "calendarday.h"

#include "framework/lib_general.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace shell {

QList<CalendarDay> calendarYear(const QString &yearText)
{
    QList<CalendarDay> days;
    bool ok = false;
    const int year = yearText.left(4).toInt(&ok);
    if (!ok)
        return days;
    static const QString korean[] = {u"일"_s, u"월"_s, u"화"_s, u"수"_s, u"목"_s, u"금"_s, u"토"_s};
    static const QString english[] = {u"SUN"_s, u"MON"_s, u"TUE"_s, u"WED"_s, u"THU"_s, u"FRI"_s, u"SAT"_s};
    const QDate dayOne(2000, 1, 1);
    for (int m = 1; m <= 12; ++m) {
        const QString month = gf_LPadZero(QString::number(m), 2);
        const int count = gf_LastDay(yearText.left(4) + month).toInt();
        for (int d = 1; d <= count; ++d) {
            const QDate date(year, m, d);
            // Sunday is 7 % 7 + 1 = 1 and Saturday 6 % 7 + 1 = 7, hence the w - 1 index into the
            // name tables.
            const int w = date.dayOfWeek() % 7 + 1; // Qt counts Monday 1 ... Sunday 7
            CalendarDay day;
            day.CALDAT = yearText + month + gf_LPadZero(QString::number(d), 2);
            day.YOILCD = w;
            day.KSYOIL = korean[w - 1];
            day.USYOIL = english[w - 1];
            // 2001-01-01 lies 366 days after dayOne and gets 367; 1999-12-31 gets 0 and earlier
            // dates go negative.
            day.JULDAT = int(dayOne.daysTo(date)) + 1;
            day.SUMTYP = w == 7 ? u"4"_s : w == 1 ? u"2"_s : u"1"_s;
            day.SUMNUM = w == 7 ? 1 : w == 1 ? 2 : 0;
            days << day;
        }
    }
    return days;
}

} // namespace shell
