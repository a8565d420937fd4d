#pragma once

#include "platform/result.h"

#include <QHash>
#include <QString>

class TRemoteDBDatabase;

namespace customers {

// The credit unit price of each box class of one customer: its own box type
// (L003.WUNTYP at CUSDAN) and its further box types (HJCHKAMT.HJBOXT at
// SINDAN). When both name the same class the customer's own type holds, as
// the customer master shows it; every screen that prices a class by these
// two must take it from here, so they agree.
struct BoxPrices
{
    QHash<QString, int> byClass; // box class letter -> unit price

    // The price of a class, 0 when neither source names it.
    int price(const QString &boxClass) const { return byClass.value(boxClass, 0); }
};

// The statement behind boxPrices(): rows BOXTYP, BOXDAN, SRC (0 own type,
// 1 further type) of the customer bound to :CUSCDE, the preferred row of a
// class first.
QString boxPriceSql();

// The reason when the statement failed.
platform::Result<BoxPrices> boxPrices(TRemoteDBDatabase *db, const QString &cuscde);

} // namespace customers
