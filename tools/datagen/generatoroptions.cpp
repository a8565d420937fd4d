/*
 * Supplies the two ready-made scales and checks a set of options before anything is generated;
 * both scales start from the defaults in the struct, so a field not set here keeps its default.
 */
#include "generatoroptions.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace datagen {

GeneratorOptions GeneratorOptions::demo()
{
    GeneratorOptions o;
    o.showcase = true;
    return o;
}

GeneratorOptions GeneratorOptions::bench()
{
    GeneratorOptions o;
    o.days = 90;
    o.waybills = 200000;
    o.customers = 2000;
    o.agencies = 200;
    o.staffPerAgency = 4;
    o.terminals = 10;
    o.salesAgencies = 20;
    o.csStaff = 10;
    o.csPermille = 100;
    return o;
}

QString GeneratorOptions::validate() const
{
    if (!today.isEmpty() && (today.size() != 8 || !QDate::fromString(today, u"yyyyMMdd"_s).isValid()))
        return u"기준일자는 YYYYMMDD 형식이어야 합니다: %1"_s.arg(today);
    // Both bounds are allowed values. Masters may be 0 because the ones already in the database
    // are used too, while days, waybills and staff per agency need at least 1.
    const struct
    {
        int value, low, high;
        const char16_t *name;
    } ranges[] = {
        {days, 1, 3650, u"일수"},
        {waybills, 1, 9999999, u"송장 수"},
        {customers, 0, 89999, u"거래처 수"},
        {agencies, 0, 9999, u"대리점 수"},
        {staffPerAgency, 1, 99, u"대리점당 사원 수"},
        {terminals, 0, 9999, u"터미널 사원 수"},
        {salesAgencies, 0, 9999, u"영업대리점 수"},
        {csStaff, 0, 9999, u"C/S 사원 수"},
        {csPermille, 0, 1000, u"C/S 비율(천분율)"},
    };
    for (const auto &r : ranges) {
        // The first value out of range ends the check, so csPermille = 1001 is reported alone,
        // with its range 0 ~ 1000.
        if (r.value < r.low || r.value > r.high)
            return u"%1은(는) %2 ~ %3 이어야 합니다: %4"_s.arg(QString::fromUtf16(r.name))
                .arg(r.low)
                .arg(r.high)
                .arg(r.value);
    }
    return {};
}

} // namespace datagen
