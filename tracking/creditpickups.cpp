#include "creditpickups.h"

using namespace Qt::StringLiterals;

namespace tracking {

void TReca::price(const customers::BoxPrices &prices)
{
    TOTQTY = 0;
    TOTAMT = AIRAMT + DOOAMT;
    for (int i = 0; i < kClasses; ++i) {
        DAN[i] = prices.price(QString(QChar(kClassLetters[i])));
        AMT[i] = double(QTY[i]) * double(DAN[i]);
        TOTQTY += double(QTY[i]);
        TOTAMT += AMT[i];
    }
}

TReca totalRow(const QList<TReca> &days)
{
    TReca t;
    t.GIPDAT = u"합계"_s;
    for (const TReca &d : days) {
        for (int i = 0; i < TReca::kClasses; ++i) {
            t.QTY[i] += d.QTY[i];
            t.AMT[i] += d.AMT[i];
        }
        t.AIRQTY += d.AIRQTY;
        t.AIRAMT += d.AIRAMT;
        t.DOOQTY += d.DOOQTY;
        t.DOOAMT += d.DOOAMT;
        t.TOTQTY += d.TOTQTY;
        t.TOTAMT += d.TOTAMT;
    }
    return t;
}

} // namespace tracking
