#pragma once

#include <QString>

namespace framework::sqljoins {

// " LEFT OUTER JOIN G101 alias ON (alias.SABUNN = agency AND alias.SABUN1 = staff) ":
// a staff row by its agency and its number, as a number may be filed under
// several agencies. agency and staff are column expressions, never typed values.
QString staff(const QString &alias, const QString &agency, const QString &staff);

// " JOIN L111 B ON (...)": the progress row A's waybill B.
QString progressWaybill();
// " LEFT OUTER JOIN L003 K ON (...)": the waybill B's customer K.
QString waybillCustomer();

} // namespace framework::sqljoins
