#pragma once

#include <QtGlobal>

// Money of the settlement statements: whole won in 64 bits (a month of a large
// customer passes the 32-bit range), reals rounded halves to even. Return
// surcharges carry fractions of a won; a statement that keeps them counts in
// hundredths of a won.
namespace settlement {

// value rounded to the nearest whole number, an exact half to the even one.
qint64 roundHalfEven(double value);

struct VatSplit
{
    qint64 supply = 0; // 공급가액, whole won, in hundredths
    qint64 vat = 0;    // 부가세액, in hundredths
};

// A VAT-inclusive total in hundredths of a won split into the supply value
// (total / 1.1 rounded to whole won, an exact half to the even one) and the
// VAT (the rest, fraction included), exactly: supply + vat is always the total.
VatSplit splitVat(qint64 totalHundredths);

// A round typed in a search box: its number 1 to 9, 0 when it is none.
int roundNumber(const QString &text);

} // namespace settlement
