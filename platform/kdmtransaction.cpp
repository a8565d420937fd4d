/*
 * Opens a transaction in the constructor and ends it at most once, by commit(), rollback() or the
 * destructor. The instance id noted at the start tells later whether the connection still holds
 * the same transaction.
 */
#include "kdmtransaction.h"

#include "check.h"
#include "logging.h"
#include "tremotedbdatabase.h"

using namespace Qt::StringLiterals;

KdmTransaction::KdmTransaction(TRemoteDBDatabase *db) : m_db(db)
{
    // Without a connection the object stays closed, and its bool conversion is false.
    PARVEX_CHECK(db, m_error = u"데이터베이스가 지정되지 않았습니다."_s; return );
    if (!db->BeginTransaction()) {
        m_error = db->lastErrorText(); // logged by the connection
        return;
    }
    m_instance = db->instanceId();
    m_open = true;
}

KdmTransaction::~KdmTransaction()
{
    if (m_open)
        rollback();
}

bool KdmTransaction::sameInstance() const
{
    return m_db && m_db->Connected() && m_db->instanceId() == m_instance;
}

bool KdmTransaction::commit()
{
    // An error left by a failed "begin" is kept, since it says more than the general text.
    if (!m_open) {
        if (m_error.isEmpty())
            m_error = u"열린 트랜잭션이 없습니다."_s;
        return false;
    }
    // Cleared before the attempt, so the destructor does not roll back a second time.
    m_open = false;
    if (!sameInstance()) {
        m_error = u"데이터베이스 연결이 끊어져 작업 내용이 저장되지 않았습니다."_s;
        qCWarning(lcRdb) << "transaction: the database instance ended before commit";
        return false;
    }
    const platform::Result<> ended = end(m_db, true);
    m_error = ended.error();
    return bool(ended);
}

bool KdmTransaction::rollback()
{
    if (!m_open)
        return false;
    m_open = false;
    // An instance the server has ended took the transaction with it.
    if (!sameInstance())
        return true;
    const platform::Result<> ended = end(m_db, false);
    m_error = ended.error();
    return bool(ended);
}

platform::Result<> KdmTransaction::end(TRemoteDBDatabase *db, bool commit)
{
    if (!db)
        return platform::failure(u"데이터베이스가 지정되지 않았습니다."_s);
    if (commit ? db->Commit() : db->Rollback())
        return {};
    // The connection logged the failed end.
    const QString reason = db->lastErrorText();
    // A successful second rollback makes a requested rollback succeed, but a failed commit stays a
    // failure and reports its first error.
    if (db->Rollback() && !commit)
        return {};
    return platform::failure(reason);
}
