/*
 * Turns the globals of the login session into an SQL limit on customers and into the employee that
 * records are written under.
 */
#include "trackingscope.h"

#include "framework/session.h"

using namespace Qt::StringLiterals;

namespace tracking {

Scope userScope(const QString &customerAlias)
{
    // " AND H.<column> <op> :SCOPE_<column>"
    const auto limit = [&](const QString &column, const QString &op, const QString &value) {
        // For a "거래처" user and alias H this yields " AND H.CUSCDE = :SCOPE_CUSCDE" with gCUSCDE as
        // the value; the prefix keeps the name apart from :DUNCDE.
        const QString param = u"SCOPE_"_s + column;
        return Scope{u" AND "_s + customerAlias + u'.' + column + op + u" :"_s + param, {{param, value}}};
    };
    if (gUserClass == u"대리점"_s && !gLVLCDE.isEmpty())
        return limit(u"LVLCDE"_s, u" LIKE"_s, gLVLCDE + u'%');
    if (gUserClass == u"영업점"_s)
        return limit(u"BIZSAB"_s, u" ="_s, gSABUNN);
    if (gUserClass == u"거래처"_s)
        return limit(u"CUSCDE"_s, u" ="_s, gCUSCDE);
    return {};
}

QString actingEmployee()
{
    return gAgencyEmployee == u"대리점사원"_s ? gAgencySABUNN : gSABUNN;
}

QString actingEmployeeName()
{
    return gAgencyEmployee == u"대리점사원"_s ? gAgencyKORNME : gKORNME;
}

} // namespace tracking
