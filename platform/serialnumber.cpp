/*
 * Works out serials as the highest stored value plus one and supplies the database lock that keeps
 * two sessions from working out the same one. The functions that read a serial neither take the
 * lock nor check for it; the caller must hold it from before the read until the new row is
 * committed. Lock and release both go through the same database object, since the lock belongs to
 * its session.
 */
#include "serialnumber.h"

#include "logging.h"
#include "txdataset.h"

using namespace Qt::StringLiterals;

namespace platform {

namespace {

Result<int> nextOf(TRemoteDBDatabase *db, const QString &sql, const QVariantHash &params)
{
    TXDataset q(db);
    q.setSQL(sql);
    q.setParams(params);
    if (!q.Open())
        return failure(q.lastError());
    // MAX over no rows still returns one row, holding NULL, so IsEmpty alone does not detect a
    // first serial.
    const qint64 highest = q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
    // A negative maximum is raised to 0 first, so serials start at 1: -3 gives 1, 41 gives 42.
    return int(qMax<qint64>(highest, 0) + 1);
}

} // namespace

SerialLock::SerialLock(TRemoteDBDatabase *db, const QString &name, int waitSeconds) : m_db(db), m_name(name)
{
    TXDataset q(db);
    q.setSQL(u"SELECT GET_LOCK(:NAME, :WAIT) AS HELD"_s);
    q.setParam(u"NAME"_s, name);
    q.setParam(u"WAIT"_s, waitSeconds);
    if (!q.Open()) {
        m_error = q.lastError();
        return;
    }
    // GET_LOCK answers 1 when the lock was taken, 0 when the wait ran out and NULL on an error;
    // only 1 counts as held.
    m_held = !q.IsEmpty() && q.FieldByName(u"HELD"_s).AsInteger() == 1;
    if (!m_held) {
        qCWarning(lcPlatform).noquote() << "serial lock not taken:" << name;
        m_error = u"다른 사용자가 저장하는 중입니다. 잠시 후 다시 저장하여 주세요."_s;
    }
}

SerialLock::~SerialLock()
{
    if (!m_held)
        return;
    TXDataset q(m_db);
    q.setSQL(u"SELECT RELEASE_LOCK(:NAME)"_s);
    q.setParam(u"NAME"_s, m_name);
    // A lock that cannot be released ends with its database session.
    if (!q.Open())
        qCDebug(lcPlatform).noquote() << "serial lock not released:" << m_name << q.lastError();
}

// Customer and date are both in the name, so saves for other customers or dates do not wait: "C01"
// and "20261230" give L111.ADMSER:C01:20261230.
QString admserLockName(const QString &cuscde, const QString &adddat)
{
    return u"L111.ADMSER:"_s + cuscde + u':' + adddat;
}

QString rangeSerialLockName(const QString &sabunn)
{
    return u"J126.SLINEE:"_s + sabunn;
}

Result<int> nextAdmser(TRemoteDBDatabase *db, const QString &cuscde, const QString &adddat)
{
    return nextOf(db,
                  u"SELECT MAX(ADMSER) AS ADMSER FROM L111 WHERE CUSCDE = :CUSCDE AND ADDDAT = :ADDDAT "_s,
                  {{u"CUSCDE"_s, cuscde}, {u"ADDDAT"_s, adddat}});
}

Result<int> nextRangeSerial(TRemoteDBDatabase *db, const QString &sabunn)
{
    return nextOf(db, u"select max(SLINEE) AS SLINEE from J126 where SABUNN = :SABUNN "_s,
                  {{u"SABUNN"_s, sabunn}});
}

} // namespace platform
