#pragma once

#include "result.h"

#include <QPointer>
#include <QString>

class TRemoteDBDatabase;

// A transaction on one remote-database connection that is rolled back unless
// committed, so an early return or a failed statement leaves nothing half
// written:
//
//   KdmTransaction tx(fKDM->db);
//   if (!tx)
//       return fail(tx.lastError());     // "begin" failed: run nothing
//   ... statements on fKDM->db, each checked ...
//   if (!tx.commit())
//       return fail(tx.lastError());     // nothing was saved
//
// The transaction lives in the connection's database instance. When the server
// ends that instance (idle time-out, lost connection), the server rolls the
// transaction back; a statement after that would run on its own in a new
// instance, so commit() then answers false without committing anything.
// Table locks ("lock tables") do not mix with it: "begin" releases them.
class KdmTransaction
{
public:
    explicit KdmTransaction(TRemoteDBDatabase *db);
    ~KdmTransaction();
    KdmTransaction(const KdmTransaction &) = delete;
    KdmTransaction &operator=(const KdmTransaction &) = delete;

    // True while the transaction is open: "begin" succeeded and neither
    // commit() nor rollback() has run.
    explicit operator bool() const { return m_open; }
    bool isOpen() const { return m_open; }

    // Commits; true only when the statements since "begin" were committed
    // together. On failure the transaction is rolled back.
    [[nodiscard]] bool commit();
    // Rolls back now instead of at destruction; true when nothing of the
    // transaction remains, false also when none was open.
    bool rollback();

    // Why "begin", commit() or rollback() failed (Korean, for the message).
    QString lastError() const { return m_error; }

    // Ends whatever transaction the connection has open with "Commit" or
    // "RollBack"; a failed end is followed by one "RollBack". A value only
    // when the end asked for happened.
    static platform::Result<> end(TRemoteDBDatabase *db, bool commit);

private:
    bool sameInstance() const;

    QPointer<TRemoteDBDatabase> m_db;
    QString m_instance;
    QString m_error;
    bool m_open = false;
};
