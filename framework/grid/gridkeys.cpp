/*
 * Numbers new rows: nextKey() scans a column's values for the largest one within the limit that
 * keyLimit() works out from the column's Length.
 */
#include "gridkeys.h"

#include "framework/areas/areastatements.h"
#include "gridstatements.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace framework::grid {

double keyLimit(double length)
{
    const QString text = framework::areas::numberText(length);
    const qsizetype point = text.indexOf(u'.');
    const int whole = (point < 0 ? text : text.left(point)).toInt();
    QString limit = whole > 0 ? QString(whole, u'9') : u"0"_s;
    if (point >= 0 && point + 1 < text.size()) {
        const int decimals = text.at(point + 1).digitValue();
        limit += u'.' + (decimals > 0 ? QString(decimals, u'9') : u"0"_s);
    }
    return limit.toDouble();
}

std::optional<double> nextKey(const std::vector<QVariant> &values, double length)
{
    const double limit = keyLimit(length);
    // Starting at 0 makes an empty column give key 1 and passes over negative values; with Length
    // 0 the limit is 0, so the column counts as full at once.
    double largest = 0;
    for (const QVariant &v : values) {
        const double n = valueNumber(v);
        if (n <= limit && n > largest)
            largest = n;
    }
    if (largest >= limit)
        return std::nullopt;
    return largest + 1;
}

} // namespace framework::grid
