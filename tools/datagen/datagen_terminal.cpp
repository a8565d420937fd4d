// The terminal scans (L117_TER) from the draws and times in DG_WB.

#include "datagen_sql.h"
#include "datagenerator.h"

using namespace Qt::StringLiterals;

namespace datagen {

Statement DataGenerator::terminalScans() const
{
    // The agencies' own scans of a waybill's road, on the days of its stored
    // scans: the pickup agency's pickup ('11') and trunk loading, the
    // delivering agency's unloading and residual scans, each by the staff
    // member of the waybill at that agency.
    const QString when =
        u"CASE S.seq WHEN 1 THEN W.EV2 WHEN 2 THEN W.EV3 WHEN 3 THEN W.EV4 WHEN 4 THEN W.EV5 END"_s;
    const QString sql = u"INSERT INTO L117_TER (DUNCDE, JNGDAT, JNGNUM, SABUNN, SABUN1) SELECT W.DUNCDE, "_s +
                        sqlx::ymd(when) +
                        u", ELT(S.seq, '11', '58', '17', '61'), IF(S.seq <= 2, PA.SABUNN, DA.SABUNN), "
                        u"IF(S.seq <= 2, PS.SABUN1, DS.SABUN1) FROM DG_WB W JOIN seq_1_to_4 S ON "_s +
                        when +
                        u" IS NOT NULL JOIN DG_AGY PA ON PA.I = W.PAG JOIN DG_AGY DA ON DA.I = W.DAG "
                        u"JOIN DG_STF PS ON PS.AGY = W.PAG AND PS.K = W.PSTF % PA.NSTF "
                        u"JOIN DG_STF DS ON DS.AGY = W.DAG AND DS.K = W.DSTF % DA.NSTF"_s;
    return {u"L117_TER"_s, sql};
}

} // namespace datagen
