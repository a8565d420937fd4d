#pragma once

#include "framework/areas/tkcgridcolattrs.h"
#include "rates/detaillist.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The waybill list behind a count of the return-pickup and return rates: one
// row per progress row (L222 A) with its waybill (L111 B), the last scan, the
// linked waybill and the reason names. Agency and staff codes come as codes;
// the screen names them from V101 (namedFields).
namespace rates::returnlist {

// The grid's declarations in order; hidden: fields not shown.
TkcGridColAttrs gridColumns(const QStringList &order, const QStringList &hidden = {});

// "SELECT <order's fields> FROM L222 A ... WHERE ... ORDER BY ...". selects:
// a screen's own expression of some fields (the delivery time of the
// progress row instead of the waybill's).
QString sql(const QStringList &order, const rates::detaillist::Statement &statement,
            const QHash<QString, QString> &selects = {});
// One page of it, the page's keys read first.
QString pageSql(const QStringList &order, const rates::detaillist::Statement &statement,
                const QHash<QString, QString> &selects, int offset, int rows);

// The fields that hold a V101 code, with the name that replaces it: "1" the
// code's agency, "2" the person's own name.
const QHash<QString, QString> &namedFields();

} // namespace rates::returnlist
