#pragma once

#include "platform/result.h"

#include <QString>

class TRemoteDBDatabase;

namespace waybills {

// A waybill given another number takes along every row that belongs to it
// (progress, stored and terminal scans, history, C/S records, trunk dates,
// item lines, customs and terminal data, linked numbers, contract code,
// accident and claim, the office scans still queued for the scanning side),
// and the links other waybills hold to it. The waybill row itself is the
// caller's; this runs inside the caller's transaction, after that row moved:
//
//   KdmTransaction tx(db);
//   waybills::numberInUse(db, newNumber) ...   // refused when taken
//   ... UPDATE L111 SET DUNCDE = :NEW ... WHERE ADDDAT = :ADDDAT AND DUNCDE = :OLD
//   if (platform::Result<> moved = waybills::moveCompanions(db, adddat, oldNumber, newNumber); !moved)
//       return moved;                          // rolled back with the row
//
// The reason when a statement failed.
platform::Result<> moveCompanions(TRemoteDBDatabase *db, const QString &adddat, const QString &from,
                                  const QString &to);

// A deleted waybill takes the same rows along (its progress row and further
// companions of that receipt date only), and the follow-up link a prior
// waybill holds to it is emptied; inside the caller's transaction with the
// delete of its L111 row.
platform::Result<> removeCompanions(TRemoteDBDatabase *db, const QString &adddat, const QString &number);

// Whether a waybill (of any receipt date) has the number already. Read with a
// lock on the number inside the caller's transaction, so that no other save
// gives the number to a waybill before that transaction ends; the reason when
// the read failed. A taken number is refused with the duplicate message of the
// areas (framework::areas::kDuplicateRowText).
enum class NumberUse { Free, Taken };
platform::Result<NumberUse> numberInUse(TRemoteDBDatabase *db, const QString &number);

} // namespace waybills
