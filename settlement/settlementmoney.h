#pragma once

#include <QtGlobal>

// Money of the settlement statements: whole won in 64 bits (a month of a large
// customer passes the 32-bit range), reals rounded halves to even.
namespace settlement {

// value rounded to the nearest whole number, an exact half to the even one.
qint64 roundHalfEven(double value);

struct VatSplit
{
    qint64 supply = 0; // 공급가액
    qint64 vat = 0;    // 부가세액
};

// A VAT-inclusive total split into supply value (total / 1.1 rounded halves to
// even) and VAT (the rest), exactly: supply + vat is always the total.
VatSplit splitVat(qint64 total);

// A round typed in a search box: its number 1 to 9, 0 when it is none.
int roundNumber(const QString &text);

} // namespace settlement
