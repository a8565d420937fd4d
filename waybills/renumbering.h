#pragma once

#include <QString>

class TRemoteDBDatabase;

namespace waybills {

// A waybill given another number takes along every row that belongs to it
// and that its delete would remove (progress, history, C/S records, trunk
// dates, item lines, further companions), and the links other waybills hold
// to it. The waybill row itself is the caller's; this runs inside the
// caller's transaction, after that row moved:
//
//   KdmTransaction tx(db);
//   ... UPDATE L111 SET DUNCDE = :NEW ... WHERE ADDDAT = :ADDDAT AND DUNCDE = :OLD
//   if (!waybills::moveCompanions(db, adddat, oldNumber, newNumber, &error))
//       return false;                          // rolled back with the row
//
// False (with the reason) when a statement failed.
bool moveCompanions(TRemoteDBDatabase *db, const QString &adddat, const QString &from, const QString &to,
                    QString *error);

} // namespace waybills
