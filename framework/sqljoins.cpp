#include "sqljoins.h"

using namespace Qt::StringLiterals;

namespace framework::sqljoins {

QString staff(const QString &alias, const QString &agency, const QString &staff)
{
    return u" LEFT OUTER JOIN G101 %1 ON (%1.SABUNN = %2 AND %1.SABUN1 = %3) "_s.arg(alias, agency, staff);
}

QString progressWaybill()
{
    return u" JOIN L111 B ON (A.ADDDAT = B.ADDDAT AND A.DUNCDE = B.DUNCDE)"_s;
}

QString waybillCustomer()
{
    return u" LEFT OUTER JOIN L003 K ON (B.CUSCDE = K.CUSCDE)"_s;
}

} // namespace framework::sqljoins
