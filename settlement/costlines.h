#pragma once

#include "platform/result.h"

#include <QString>

class TRemoteDBDatabase;

// The dated cost lines of L500, L501 and L503: a line is its date BALDAT and
// its serial BALSLN within the date. A new serial is the date's highest + 1,
// read and written under a named lock of the date, so that two users adding a
// line to one date never take the same one:
//
//   platform::SerialLock lock(fKDM->db, settlement::costSerialLockName(u"L501"_s, baldat));
//   const platform::Result<int> serial = settlement::nextCostSerial(fKDM->db, u"L501"_s, baldat);
//   ... the line written with *serial while the lock is held ...
namespace settlement {

// True for the three tables of cost lines.
bool isCostTable(const QString &table);

QString costSerialLockName(const QString &table, const QString &baldat);

// The highest BALSLN of the date + 1 (1 for a date without lines); the reason
// when the read failed or the table is none of the three.
platform::Result<int> nextCostSerial(TRemoteDBDatabase *db, const QString &table, const QString &baldat);

} // namespace settlement
