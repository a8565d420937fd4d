// The settlement rows of the months the waybills were picked up in (L111_JN3),
// from the waybills and the customers' prices.

#include "datagen_sql.h"
#include "datagenerator.h"

using namespace datagen::sqlx;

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
    // Drawn from the work tables, as L111 is, so it is written beside L111.
    const QString pickup = ymd(u"W.EV2"_s);
    const QString returned = u"W.PIKCHK <> '1'"_s;
    const QString credit = u"SUM(W.PIKCHK = '1' AND W.WIPGBN = '3')"_s;
    const QString collectReturns = u"SUM("_s + returned + u" AND W.WIPGBN = '2')"_s;
    return {
        u"L111_JN3"_s,
        u"INSERT INTO L111_JN3 (INDEXK, GIPDAT, CUSCDE, TAKCDE, BOXTYP, BIZSAB, GIPSAB, CHLSIN, SINDAN, "
        u"SINAMT, CHLCHK, BANSIN, BANCHK, BANDAN, BANAMT, AIRQTY, AIRAMT, DOOQTY, DOOAMT, GIPSUW, BIZSUW, "
        u"BOOAMT) SELECT CONCAT(LEFT(X.GIPDAT, 6), LEAST(5, 1 + (CAST(RIGHT(X.GIPDAT, 2) AS UNSIGNED) - 1) "
        u"DIV 7)), X.* FROM (SELECT "_s +
            pickup +
            u" AS GIPDAT, C.CUSCDE, C.TAKCDE, W.DAAJNG, MAX(C.BIZSAB) AS BIZSAB, MAX(A.SABUNN) AS GIPSAB, "_s +
            credit + u" AS CHLSIN, MAX(C.CUSDAN) AS SINDAN, "_s + credit +
            u" * MAX(C.CUSDAN) AS SINAMT, SUM(W.PIKCHK = '1' AND W.WIPGBN = '2') AS CHLCHK, SUM("_s +
            returned + u" AND W.WIPGBN <> '2') AS BANSIN, "_s + collectReturns +
            u" AS BANCHK, MAX(C.BANDAN) AS BANDAN, "_s + collectReturns +
            u" * MAX(C.BANDAN) AS BANAMT, SUM("_s + hasSurcharge(u"AIR"_s) + u") AS AIRQTY, SUM(IF("_s +
            hasSurcharge(u"AIR"_s) + u", DR.AIR, 0)) AS AIRAMT, SUM("_s + hasSurcharge(u"DOO"_s) +
            u") AS DOOQTY, SUM(IF("_s + hasSurcharge(u"DOO"_s) +
            u", DR.DOO, 0)) AS DOOAMT, MAX(C.GIPSUW) AS GIPSUW, MAX(C.BIZSUW) AS BIZSUW, MAX(C.BOOAMT) AS "
            u"BOOAMT FROM DG_WB W JOIN DG_CUS C ON C.I = W.CUS JOIN DG_AGY A ON A.I = C.AGY "
            u"JOIN DG_AGY DA ON DA.I = W.DAG JOIN DG_AREA DR ON DR.I = DA.AREA "
            u"WHERE W.EV2 IS NOT NULL AND W.KND <> 'U' GROUP BY 1, 2, 3, 4) X"_s};
}

} // namespace datagen
