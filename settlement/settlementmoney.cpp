#include "settlementmoney.h"

#include <QString>

#include <cmath>
#include <cstdlib>

namespace settlement {

qint64 roundHalfEven(double value)
{
    return qint64(std::nearbyint(value)); // the default rounding mode: to nearest, ties to even
}

VatSplit splitVat(qint64 total)
{
    if (total == 0)
        return {};
    // 10 * total / 11 in integers: the fraction is k/11, never an exact half,
    // so rounding to the nearest is the halves-to-even result without the
    // error of a binary 1.1.
    const qint64 scaled = total * 10;
    qint64 supply = scaled / 11;
    const qint64 rest = scaled % 11; // same sign as total
    if (2 * std::llabs(rest) > 11)
        supply += total > 0 ? 1 : -1;
    return {supply, total - supply};
}

int roundNumber(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 9 ? n : 0;
}

} // namespace settlement
