// The return parcel scans of the office (M007) and the settlement periods
// (J733) that close the older ones.

#include "datagen_sql.h"
#include "datagenerator.h"

using namespace Qt::StringLiterals;
using namespace datagen::sqlx;

namespace datagen {

Statement DataGenerator::returnScans() const
{
    // Seven of ten picked-up return pickups come back through the office on the
    // day they reach it; one in five with a surcharge.
    const QString arrival = u"COALESCE(W.EV4, W.EV3, W.EV2)"_s;
    const QString hash = draw(u"m007"_s, u"W.SEQ"_s);
    const QString sql =
        u"INSERT INTO M007 (TAKCUS, DUNCDE, GIPDAT, WIPGBN, CUSCDE, YOOGUM, SNDNME, ENTTME, BOXTYP, BANDAN) "
        u"SELECT "
        u"IF(C.TAKCDE = '', '04', C.TAKCDE), W.DUNCDE, "_s +
        ymd(arrival) + u", IF(W.WIPGBN = '1', '1', '2'), C.CUSCDE, IF(("_s + hash +
        u" DIV 10) % 5 = 0, 500 * (1 + ("_s + hash + u" DIV 50) % 4), 0), W.CNAME, DATE_FORMAT("_s +
        notAfterCut(u"DATE("_s + arrival + u") + INTERVAL (540 + ("_s + hash + u" DIV 200) % 480) MINUTE"_s) +
        u", '%Y%m%d %H:%i:%s'), W.DAAJNG, C.BANDAN FROM DG_WB W JOIN DG_CUS C ON C.I "
        u"= W.CUS "
        u"WHERE W.KND = 'R' AND W.EV2 IS NOT NULL AND "_s +
        hash + u" % 10 < 7"_s;
    return {u"M007"_s, sql};
}

Statement DataGenerator::settlementPeriods() const
{
    // The months of the run before the current one, settled in the rounds of
    // settlementRound() (days 1-7, 8-14, 15-21, 22-28 and the rest), returns
    // from the scans; a month the database has already is left alone.
    const QString month = u"DATE_FORMAT(@dg_t - INTERVAL M.seq MONTH, '%Y-%m-01')"_s;
    const QString first = u"(DATE("_s + month + u") + INTERVAL (R.seq - 1) * 7 DAY)"_s;
    const QString sql =
        u"INSERT INTO J733 (JUUMON, ADMCHH, FRMDAT, TOODAT, BANGBN) SELECT DATE_FORMAT("_s + month +
        u", '%Y%m'), R.seq, DATE_FORMAT("_s + first + u", '%Y%m%d'), DATE_FORMAT(IF(R.seq = 5, LAST_DAY("_s +
        month + u"), "_s + first +
        u" + INTERVAL 6 DAY), '%Y%m%d'), 'Y' FROM seq_1_to_12 M JOIN seq_1_to_5 R "
        u"WHERE "_s +
        first + u" <= LAST_DAY("_s + month + u") AND LAST_DAY("_s + month +
        u") >= @dg_t - INTERVAL :DAYS DAY AND NOT EXISTS (SELECT 1 FROM J733 X WHERE X.JUUMON = DATE_FORMAT("_s +
        month + u", '%Y%m'))"_s;
    return {u"J733"_s, sql};
}

} // namespace datagen
