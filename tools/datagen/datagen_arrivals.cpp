// The terminals' arrivals of parcels they could not assign to a customer
// (M008) and the customers' other names (M006).

#include "datagen_sql.h"
#include "datagenerator.h"

using namespace Qt::StringLiterals;
using namespace datagen::sqlx;

namespace datagen {

QList<Statement> DataGenerator::arrivals() const
{
    // One in twelve unloaded waybills is noted at its unloading terminal on the
    // day of unloading: half of those without a customer ('미등록' or NULL),
    // the others with the customer assigned since. Numbers known only from
    // scans are noted on their pickup day at the loading terminal, unassigned.
    const QString d = draw(u"arrival"_s, u"W.SEQ"_s);
    return {
        {u"M008 unloaded"_s,
         u"INSERT IGNORE INTO M008 (INPDAT, TLRCDE, DUNCDE, CUSCDE, WIPGBN) SELECT "_s + ymd(u"W.EV4"_s) +
             u", T.SABUNN, W.DUNCDE, CASE ("_s + d +
             u" DIV 100) % 4 WHEN 0 THEN '미등록' WHEN 1 THEN NULL "
             u"ELSE C.CUSCDE END, W.WIPGBN FROM DG_WB W JOIN DG_TRM T ON T.I = W.TRM2 "
             u"JOIN DG_CUS C ON C.I = W.CUS WHERE W.EV4 IS NOT NULL AND W.KND <> 'U' AND "_s +
             d + u" % 12 = 0"_s},
        {u"M008 scan-only"_s,
         u"INSERT IGNORE INTO M008 (INPDAT, TLRCDE, DUNCDE, CUSCDE, WIPGBN) SELECT "_s + ymd(u"W.EV2"_s) +
             u", T.SABUNN, W.DUNCDE, IF("_s + d +
             u" % 2 = 0, '미등록', NULL), W.WIPGBN FROM DG_WB W JOIN DG_TRM T ON T.I = W.TRM1 "
             u"WHERE W.KND = 'U' AND W.EV2 IS NOT NULL"_s},
        {u"M006"_s, u"INSERT IGNORE INTO M006 (CUSCDE, CUSNM2, GIPSAB) SELECT C.CUSCDE, CONCAT(C.CUSNME, ' "
                    u"물류센터'), A.SABUNN FROM DG_CUS C JOIN DG_AGY A ON A.I = C.AGY"_s},
    };
}

} // namespace datagen
