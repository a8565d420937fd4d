#include "settlementmoney.h"

#include <QString>

#include <cmath>
#include <cstdlib>

namespace settlement {

qint64 roundHalfEven(double value)
{
    return qint64(std::nearbyint(value)); // the default rounding mode: to nearest, ties to even
}

VatSplit splitVat(qint64 totalHundredths)
{
    // total / 1.1 won is total / 110 in hundredths, done in integers: no
    // error of a binary 1.1 where the quotient is an exact half.
    qint64 supply = totalHundredths / 110;
    const qint64 rest = std::llabs(totalHundredths % 110); // the quotient's sign is the total's
    if (2 * rest > 110 || (2 * rest == 110 && supply % 2 != 0))
        supply += totalHundredths > 0 ? 1 : -1;
    return {supply * 100, totalHundredths - supply * 100};
}

int roundNumber(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 9 ? n : 0;
}

} // namespace settlement
