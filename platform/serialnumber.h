#pragma once

#include "result.h"

#include <QString>
#include <QVariantHash>

class TRemoteDBDatabase;

namespace platform {

// A serial that is the highest stored value + 1 is taken under a named lock of
// the database session, so that two clients saving at once never take the same
// one. The lock is taken before the transaction that reads the serial and
// writes its row, and released after that transaction ended:
//
//   platform::SerialLock lock(fKDM->db, platform::admserLockName(cuscde, adddat));
//   if (!lock)
//       return fail(lock.lastError());
//   KdmTransaction tx(fKDM->db);                   // ends before the lock goes
//   const platform::Result<int> serial = platform::nextAdmser(fKDM->db, cuscde, adddat);
//   ... insert with *serial, tx.commit() ...
//
// Every writer of those serials must take the same lock name.
class SerialLock
{
public:
    SerialLock(TRemoteDBDatabase *db, const QString &name, int waitSeconds = 10);
    ~SerialLock();
    SerialLock(const SerialLock &) = delete;
    SerialLock &operator=(const SerialLock &) = delete;

    explicit operator bool() const { return m_held; }
    // Why the lock was not taken (Korean, for the message).
    QString lastError() const { return m_error; }

private:
    TRemoteDBDatabase *m_db;
    QString m_name;
    QString m_error;
    bool m_held = false;
};

// Lock names of the serials: ADMSER of a customer's receipt date (L111), SLINEE
// of an employee's ranges (J126).
QString admserLockName(const QString &cuscde, const QString &adddat);
QString rangeSerialLockName(const QString &sabunn);

// The highest ADMSER of the customer's L111 rows of that receipt date, any
// batch, + 1 (1 when there is none); the reason when the read failed.
Result<int> nextAdmser(TRemoteDBDatabase *db, const QString &cuscde, const QString &adddat);
// The highest SLINEE of the employee's J126 rows + 1 (1 when there is none).
Result<int> nextRangeSerial(TRemoteDBDatabase *db, const QString &sabunn);

} // namespace platform
