// The settlement rows of the months the waybills were picked up in (L111_JN3),
// from the waybills and the customers' prices.

#include "datagen_sql.h"
#include "datagenerator.h"

using namespace Qt::StringLiterals;

namespace datagen {

int DataGenerator::settlementRound(int dayOfMonth)
{
    return qBound(1, 1 + (dayOfMonth - 1) / 7, 5);
}

Statement DataGenerator::settlementRows() const
{
    // One row per round, pickup date, customer, courier and box type of the
    // picked-up waybills of registered customers: credit and collect
    // shipments, returns and exchanges by fare class, the surcharges, and the
    // customer's prices and commissions. The round follows settlementRound().
    const QString returned = u"L.PIKCHK <> '1'"_s;
    return {
        u"L111_JN3"_s,
        u"INSERT INTO L111_JN3 (INDEXK, GIPDAT, CUSCDE, TAKCDE, BOXTYP, BIZSAB, GIPSAB, CHLSIN, SINDAN, "
        u"SINAMT, CHLCHK, BANSIN, BANCHK, BANDAN, BANAMT, AIRQTY, AIRAMT, DOOQTY, DOOAMT, GIPSUW, BIZSUW, "
        u"BOOAMT) SELECT CONCAT(LEFT(L.GIPDAT, 6), LEAST(5, 1 + (CAST(SUBSTRING(L.GIPDAT, 7, 2) AS "
        u"UNSIGNED) - 1) DIV 7)), L.GIPDAT, L.CUSCDE, L.TAKCDE, L.DAAJNG, MAX(C.BIZSAB), MAX(A.SABUNN), "
        u"SUM(L.PIKCHK = '1' AND L.WIPGBN = '3'), MAX(C.CUSDAN), SUM(L.PIKCHK = '1' AND L.WIPGBN = '3') * "
        u"MAX(C.CUSDAN), SUM(L.PIKCHK = '1' AND L.WIPGBN = '2'), SUM("_s +
            returned + u" AND L.WIPGBN <> '2'), SUM("_s + returned +
            u" AND L.WIPGBN = '2'), MAX(C.BANDAN), SUM("_s + returned +
            u" AND L.WIPGBN = '2') * MAX(C.BANDAN), SUM(L.AIRAMT > 0), SUM(L.AIRAMT), SUM(L.DOOAMT > 0), "
            u"SUM(L.DOOAMT), MAX(C.GIPSUW), MAX(C.BIZSUW), MAX(C.BOOAMT) FROM L111 L JOIN DG_CUS C ON "
            u"C.CUSCDE = L.CUSCDE JOIN DG_AGY A ON A.I = C.AGY WHERE L.GIPDAT <> '' "
            u"GROUP BY L.GIPDAT, L.CUSCDE, L.TAKCDE, L.DAAJNG"_s};
}

} // namespace datagen
