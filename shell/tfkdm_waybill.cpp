// Waybill numbers, batch numbers and serials of the data module.

#include "tfkdm.h"

#include "framework/lib_general.h"
#include "framework/session.h"
#include "kdmquery.h"
#include "logging.h"
#include "platform/sqlquote.h"

using namespace Qt::StringLiterals;

namespace {

const QString kLockJ110 = u"lock tables J110 write, J110 AS A READ "_s;
const QString kLockJ111 = u"lock tables J111 write, J111 AS A READ "_s;
const QString kLockJ112 = u"lock tables J112 write, J112 AS A READ "_s;
const QString kUnlock = u"unlock tables"_s;
// A block switch is two writes that stand or fall together: under table locks
// a transaction begins with autocommit off and ends with COMMIT before the
// unlock ("begin" would release the locks).
const QString kAutocommitOff = u"SET autocommit = 0"_s;
const QString kAutocommitOn = u"SET autocommit = 1"_s;
const QString kCommit = u"COMMIT"_s;
const QString kRollback = u"ROLLBACK"_s;

const QString kSelectBlock =
    u" select FIXNUM,FRMNUM,TOONUM,CURNUM,NXTNUM,NXTFRM,NXTTOO  from  J110 AS A where "
    u"A.TAKCDE = %S AND A.TAKCD1 = %S AND USECHK = 'Y' "_s;

QString num(qint64 v)
{
    return QString::number(v);
}

} // namespace

QString TfKDM::mod7Digit(const QString &digits)
{
    // Digit by digit, so that numbers longer than 18 digits stay exact.
    int r = 0;
    for (const QChar c : digits) {
        PARVEX_CHECK(c.isDigit(), continue);
        r = (r * 10 + (c.unicode() - u'0')) % 7;
    }
    return QString::number(r);
}

QString TfKDM::gm_create_Duncde(const QString &atakcde, const QString &awipgbn, qint64 aFixDuncde,
                                qint64 asernum)
{
    Q_UNUSED(awipgbn);
    const QString fix = num(aFixDuncde);
    const QString serial = num(asernum);
    if (atakcde == u"01"_s) {
        const QString s = gf_LPadZero(serial, 10);
        return fix + s + mod7Digit(s);
    }
    if (atakcde == u"10"_s || atakcde == u"08"_s)
        return gf_LPadZero(serial, 5);
    if (atakcde == u"02"_s)
        return gf_LPadZero(serial, 4);
    if (atakcde == u"12"_s || atakcde == u"04"_s) {
        const int width = (atakcde == u"04"_s && fix.size() == 2) ? 9 : 7;
        const QString b = fix + gf_LPadZero(serial, width);
        return b + mod7Digit(b);
    }
    return {};
}

QString TfKDM::songJangFareClass(const QString &awipgbn, const QString &pstloc)
{
    if (pstloc == u"1"_s)
        return awipgbn == u"2"_s ? u"3"_s : u"4"_s;
    return awipgbn == u"2"_s ? u"2"_s : u"3"_s;
}

QString TfKDM::songJangSubKey(const QString &takcde, const QString &fareClass)
{
    static const QStringList withoutSubKey = {u"03"_s, u"04"_s, u"01"_s, u"06"_s, u"12"_s};
    return withoutSubKey.contains(takcde) ? QString() : fareClass;
}

QString TfKDM::songJangFixSubKey(const QString &takcde, const QString &awipgbn)
{
    if (takcde != u"02"_s)
        return {};
    return awipgbn == u"2"_s ? u"2"_s : u"3"_s;
}

bool TfKDM::failCounter(const QString &message, const QString &detail)
{
    m_counterError = message;
    qCWarning(lcKdm).noquote() << "data module:" << message << detail;
    return false;
}

// Ending the lock connection's instance ends its table locks on the server,
// even when "unlock tables" itself could not be delivered. Under locks
// "unlock tables" commits an open transaction, so what was written goes back
// first.
void TfKDM::releaseLockAfterFailure()
{
    if (!db_Lock->Connected())
        return;
    TXDataset unlock(db_Lock);
    if (!shell::kdmExec(&unlock, kRollback) || !shell::kdmExec(&unlock, kUnlock))
        qCWarning(lcKdm) << "data module: rollback or unlock failed, ending the lock instance";
    db_Lock->Disconnect();
}

// The lock connection keeps its instance between allocations, and the server
// ends an instance left idle too long. The first request of an allocation (the
// lock, or the autocommit switch before it) that finds its instance gone has
// done nothing, so it is sent once more in a fresh instance.
bool TfKDM::takeTableLock(TXDataset &lock, const QString &lockSql)
{
    if (shell::kdmExec(&lock, lockSql))
        return true;
    if (db_Lock->lastError().kind != rdb::RdbErrorKind::Service || db_Lock->lastError().code != 410)
        return false;
    return shell::kdmExec(&lock, lockSql);
}

// Most allocations fit into the block in use: one statement, atomic on its own,
// takes the run when it lies within the block, without a table lock and its
// six more round trips. Its last serial comes back as the insert id. The block
// read is kept for the next allocation; any other case (no block known, a
// block to switch, a last number to report, a lost instance) takes the lock.
// A statement that reached the server but failed is not retried: its serials
// may be gone, never handed out twice.
TfKDM::BlockTake TfKDM::takeFromBlockInUse(const QString &takcde, const QString &takcd1, int aRow,
                                           qint64 &fix, qint64 &ser)
{
    const QString key = takcde + u'/' + takcd1;
    TXDataset q(db_Lock);
    qint64 blockFix = m_blockInUse.value(key, -1);
    if (blockFix < 0) {
        if (!shell::kdmOpen(&q, sqlFormat(kSelectBlock, {takcde, takcd1})))
            return lockWaitTimedOut() ? failBlockTake(q) : BlockTake::NeedsLock;
        if (q.IsEmpty())
            return BlockTake::NeedsLock;
        blockFix = q.FieldByName(u"FIXNUM"_s).AsInteger();
    }
    m_blockInUse.remove(key);
    if (!shell::kdmExec(&q,
                        sqlFormat(u"UPDATE J110 SET CURNUM = LAST_INSERT_ID(CURNUM + %s) WHERE TAKCDE = %S "
                                  u"AND TAKCD1 = %S AND USECHK = 'Y' AND FIXNUM = %s AND CURNUM >= FRMNUM "
                                  u"AND CURNUM + %s <= TOONUM "_s,
                                  {num(aRow), takcde, takcd1, num(blockFix), num(aRow)})))
        return lockWaitTimedOut() ? failBlockTake(q) : BlockTake::NeedsLock;
    if (q.RowsAffected() != 1 || q.LastInsertId() < aRow)
        return BlockTake::NeedsLock;
    m_blockInUse.insert(key, blockFix);
    fix = blockFix;
    ser = q.LastInsertId() - aRow + 1;
    return BlockTake::Taken;
}

// A lock held too long by another client: the locked way would only wait as
// long again.
bool TfKDM::lockWaitTimedOut() const
{
    return db_Lock->lastError().kind == rdb::RdbErrorKind::Sql && db_Lock->lastError().code == 1205;
}

TfKDM::BlockTake TfKDM::failBlockTake(const TXDataset &q)
{
    failCounter(u"송장번호 테이블을 잠글 수 없어 송장번호를 발급하지 못했습니다."_s, q.lastError());
    return BlockTake::Failed;
}

// Reserves aRow serials of the block in use for takcde + takcd1 under the J110
// lock; fix = ser = 0 when no block is in use. False when nothing could be
// reserved safely.
bool TfKDM::reserveBlock(const QString &takcde, const QString &takcd1, int aRow, qint64 &fix, qint64 &ser)
{
    fix = 0;
    ser = 0;
    m_counterError.clear();
    if (aRow < 1)
        return failCounter(u"송장번호 발급 건수가 올바르지 않습니다."_s, num(aRow));
    switch (takeFromBlockInUse(takcde, takcd1, aRow, fix, ser)) {
    case BlockTake::Taken:
        return true;
    case BlockTake::Failed:
        return false;
    case BlockTake::NeedsLock:
        break;
    }
    TXDataset q(db_Lock);
    if (!takeTableLock(q, kAutocommitOff) || !shell::kdmExec(&q, kLockJ110)) {
        releaseLockAfterFailure();
        return failCounter(u"송장번호 테이블을 잠글 수 없어 송장번호를 발급하지 못했습니다."_s,
                           q.lastError());
    }
    const auto fail = [&](const QString &message, const QString &detail) {
        fix = 0;
        ser = 0;
        releaseLockAfterFailure();
        return failCounter(message, detail);
    };
    if (!shell::kdmOpen(&q, sqlFormat(kSelectBlock, {takcde, takcd1})))
        return fail(u"송장번호 대역을 읽지 못했습니다."_s, q.lastError());

    if (q.IsEmpty()) {
        m_counterError = u"사용 중인 송장번호 대역이 없습니다."_s;
    } else {
        const qint64 curFix = q.FieldByName(u"FIXNUM"_s).AsInteger();
        const qint64 frmnum = q.FieldByName(u"FRMNUM"_s).AsInteger();
        const qint64 toonum = q.FieldByName(u"TOONUM"_s).AsInteger();
        const qint64 curnum = q.FieldByName(u"CURNUM"_s).AsInteger();
        const qint64 nxtnum = q.FieldByName(u"NXTNUM"_s).AsInteger();
        const qint64 nxtfrm = q.FieldByName(u"NXTFRM"_s).AsInteger();
        const qint64 nxttoo = q.FieldByName(u"NXTTOO"_s).AsInteger();
        if (curnum < frmnum) {
            // Counting on from a last number below the block's range would hand
            // out numbers outside it, perhaps ones an earlier block issued.
            failCounter(
                u"송장번호 대역의 최종번호가 시작번호보다 작아 송장번호를 발급할 수 없습니다. 송장번호 "
                u"관리마스터를 확인하세요."_s,
                takcde + u'/' + takcd1);
        } else if (curnum + aRow > toonum) {
            // The run must fit into the prepared block; without one, handing
            // out serials of an empty range would repeat numbers.
            if (nxtfrm + aRow > nxttoo)
                return fail(
                    u"다음 송장번호 대역이 등록되어 있지 않습니다. 송장번호 대역을 새로 등록하세요."_s,
                    takcde + u'/' + takcd1);
            if (!shell::kdmExec(&q,
                                sqlFormat(u"UPDATE J110 SET USECHK = 'N'  WHERE TAKCDE = %S AND TAKCD1 = %S "
                                          u"AND (USECHK  = 'Y')   "_s,
                                          {takcde, takcd1})) ||
                !shell::kdmExec(
                    &q,
                    sqlFormat(u"REPLACE INTO J110(TAKCDE,TAKCD1,FIXNUM,USECHK,FRMNUM,TOONUM,"
                              u"CURNUM,NXTNUM,NXTFRM,NXTTOO)  VALUES(%S,%S,%s,'Y',%s,%s,%s,0,0,0) "_s,
                              {takcde, takcd1, num(nxtnum), num(nxtfrm), num(nxttoo), num(nxtfrm + aRow)})))
                return fail(u"송장번호 대역을 바꾸지 못했습니다."_s, q.lastError());
            fix = nxtnum;
            ser = nxtfrm + 1;
        } else {
            // The block read, by its whole key: another row left in use for the
            // courier keeps its own last number.
            if (!shell::kdmExec(
                    &q, sqlFormat(u"UPDATE J110 SET CURNUM = %s  WHERE TAKCDE = %S AND TAKCD1 = %S AND "
                                  u"(USECHK = 'Y') AND FIXNUM = %s "_s,
                                  {num(curnum + aRow), takcde, takcd1, num(curFix)})))
                return fail(u"송장번호를 기록하지 못했습니다."_s, q.lastError());
            fix = curFix;
            ser = curnum + 1;
        }
    }
    if (!shell::kdmExec(&q, kCommit))
        return fail(u"송장번호를 기록하지 못했습니다."_s, q.lastError());
    // The instance stays for the next allocation and the lock connection's
    // other routines, which write with autocommit on.
    if (!shell::kdmExec(&q, kUnlock) || !shell::kdmExec(&q, kAutocommitOn)) {
        // The lock may still be held: end the instance and hand out nothing.
        fix = 0;
        ser = 0;
        db_Lock->Disconnect();
        return failCounter(u"송장번호 테이블 잠금을 풀지 못해 송장번호를 발급하지 못했습니다."_s,
                           q.lastError());
    }
    if (ser != 0)
        m_blockInUse.insert(takcde + u'/' + takcd1, fix);
    return true;
}

QString TfKDM::gm_LastSongJangNumber(const QString &atakcde, const QString &awipgbn, int aRow)
{
    QString takcde = atakcde;
    if (takcde.isEmpty())
        takcde = gLoginOK.isEmpty() ? u"02"_s : gDEFTAK;
    const QString fareClass = songJangFareClass(awipgbn, gPSTLOC);
    qint64 fix = 0;
    qint64 ser = 0;
    if (!reserveBlock(takcde, songJangSubKey(takcde, fareClass), aRow, fix, ser) || ser == 0)
        return {};
    return gm_create_Duncde(takcde, fareClass, fix, ser);
}

QString TfKDM::gm_LastSongJangNumber_Fix(const QString &atakcde, const QString &awipgbn, int aRow,
                                         qint64 &aFix, qint64 &aSer)
{
    if (aSer != 0 || aFix != 0)
        return gm_create_Duncde(atakcde, awipgbn, aFix, aSer);
    const QString takcde = atakcde.isEmpty() ? gDEFTAK : atakcde;
    if (!reserveBlock(takcde, songJangFixSubKey(takcde, awipgbn), aRow, aFix, aSer)) {
        aFix = 0;
        aSer = 0;
    }
    return {};
}

QString TfKDM::gm_MaxChh_Find(const QString &acuscde, const QString &aadddat)
{
    m_counterError.clear();
    // No batch number without the lock: an unlocked read of the waybills could
    // give two clients the same number.
    if (!db_Lock->Connect()) {
        failCounter(u"잠금 서버에 연결할 수 없어 차수를 발급하지 못했습니다."_s, db_Lock->lastErrorText());
        db_Lock->Disconnect();
        return {};
    }
    TXDataset q(db_Lock);
    const QStringList key = {aadddat, acuscde};
    // A day of the customer that has its counter already: one statement, atomic
    // on its own, counts it on and gives the new number as its insert id.
    // Without the row, or without an answer, the locked way below decides.
    if (shell::kdmExec(&q, sqlFormat(u"UPDATE J112 SET ADMCHH = LAST_INSERT_ID(ADMCHH + 1) WHERE ADDDAT = %S "
                                     u"AND CUSCDE = %S "_s,
                                     key)) &&
        q.RowsAffected() == 1 && q.LastInsertId() > 0) {
        db_Lock->Disconnect();
        return num(q.LastInsertId());
    }
    if (lockWaitTimedOut()) {
        failCounter(u"차수 테이블을 잠글 수 없어 차수를 발급하지 못했습니다."_s, q.lastError());
        db_Lock->Disconnect();
        return {};
    }
    if (!takeTableLock(q, kLockJ112)) {
        failCounter(u"차수 테이블을 잠글 수 없어 차수를 발급하지 못했습니다."_s, q.lastError());
        releaseLockAfterFailure();
        return {};
    }
    QString result;
    bool ok =
        shell::kdmOpen(&q, sqlFormat(u" select ADDDAT,CUSCDE,ADMCHH  from  J112 AS A where A.ADDDAT = %S AND "
                                     u"A.CUSCDE = %S "_s,
                                     key));
    if (ok && !q.IsEmpty()) {
        const qint64 next = q.FieldByName(u"ADMCHH"_s).AsInteger() + 1;
        ok =
            shell::kdmExec(&q, sqlFormat(u"UPDATE J112 SET ADMCHH = %s  WHERE ADDDAT = %S AND CUSCDE = %S "_s,
                                         {num(next), aadddat, acuscde}));
        result = num(next);
    } else if (ok) {
        ok = shell::kdmExec(&q,
                            sqlFormat(u"REPLACE INTO J112(ADDDAT,CUSCDE,ADMCHH)  VALUES(%S,%S,1) "_s, key));
        result = u"1"_s;
    }
    if (!ok) {
        failCounter(u"차수를 기록하지 못했습니다."_s, q.lastError());
        releaseLockAfterFailure();
        return {};
    }
    if (!shell::kdmExec(&q, kUnlock)) {
        failCounter(u"차수 테이블 잠금을 풀지 못해 차수를 발급하지 못했습니다."_s, q.lastError());
        db_Lock->Disconnect();
        return {};
    }
    db_Lock->Disconnect();
    return result;
}

namespace {

// The highest serial found + 1; 1 without a row. ok is false when the select failed.
qint64 nextSerial(TRemoteDBDatabase *db, const QString &sql, const QString &field, bool &ok)
{
    TXDataset q(db);
    ok = shell::kdmOpen(&q, sql);
    qint64 next = 1;
    if (ok && !q.IsEmpty())
        next = q.FieldByName(field).AsString().trimmed().toLongLong() + 1;
    return next;
}

// The highest serial of the waybills + 1 for a customer and day; also 1 when the
// select fails (the serials of L111 are read without a lock).
int waybillSerial(TRemoteDBDatabase *db, const QString &tmpl, const QString &acuscde, const QString &aadddat)
{
    bool ok = false;
    const qint64 next = nextSerial(db, sqlFormat(tmpl, {acuscde, aadddat}), u"ADMSER"_s, ok);
    return ok ? int(next) : 1;
}

} // namespace

int TfKDM::gm_MaxSer_Find(const QString &acuscde, const QString &aadddat)
{
    return waybillSerial(
        db,
        u" select A.ADMSER                                          from  L111 A where A.CUSCDE = "
        u"%s AND A.ADDDAT = %s   ORDER BY A.ADDDAT DESC, A.ADMSER DESC LIMIT 1 "_s,
        acuscde, aadddat);
}

int TfKDM::gm_MaxSer_Find2(const QString &acuscde, const QString &aadddat)
{
    return waybillSerial(
        db,
        u" select A.ADMSER                                          from  L111 A where A.CUSCDE = "
        u"%s AND A.ADDDAT = %s AND ADMCHH = 998   ORDER BY A.ADDDAT DESC, A.ADMSER DESC LIMIT 1 "_s,
        acuscde, aadddat);
}

int TfKDM::gm_MaxSer_Find3(const QString &acuscde, const QString &aadddat)
{
    return waybillSerial(
        db,
        u" select A.ADMSER                                          from  L111 A where A.CUSCDE = "
        u"%s AND A.ADDDAT = %s   AND ADMCHH = 996  ORDER BY A.ADDDAT DESC, A.ADMSER DESC LIMIT 1 "_s,
        acuscde, aadddat);
}

int TfKDM::gm_VMaxSer_Find(const QString &acuscde, const QString &aadddat, bool *ok)
{
    bool selected = false;
    const qint64 next =
        nextSerial(db,
                   sqlFormat(u" select A.ADMSER                                           from  "
                             u"V111 A where A.CUSCDE = %s AND A.ADDDAT = %s     ORDER BY A.ADDDAT "
                             u"DESC, A.ADMSER DESC LIMIT 1 "_s,
                             {acuscde, aadddat}),
                   u"ADMSER"_s, selected);
    if (ok)
        *ok = selected;
    return selected ? int(next) : 0;
}

double TfKDM::gm_VMaxChh_Find(const QString &acuscde, const QString &aadddat, const QString &apancde,
                              bool *ok)
{
    TXDataset q(db);
    const bool selected =
        shell::kdmOpen(&q, sqlFormat(u" select A.ADMCHH as ADMCHH  from  V111 A where A.CUSCDE = "
                                     u"%s AND A.ADDDAT = %s AND A.PANCDE = %s  ORDER BY A.ADDDAT "
                                     u"DESC, ADMCHH DESC LIMIT 1 "_s,
                                     {acuscde, aadddat, apancde}));
    if (ok)
        *ok = selected;
    double next = selected ? 1 : 0;
    if (selected && !q.IsEmpty())
        next = q.FieldByName(u"ADMCHH"_s).AsFloat() + 1;
    return next;
}

QString TfKDM::gm_LastKey_Find(const QString &acurdat)
{
    TXDataset q(db);
    if (!shell::kdmOpen(&q, sqlFormat(u"select * from J800 WHERE CURDAT = %s "_s, {acurdat})))
        return {};
    const bool found = !q.IsEmpty();
    const qint64 next = found ? q.FieldByName(u"CURSER"_s).AsInteger() + 1 : 1;
    const QString sql =
        found ? sqlFormat(u"Update J800 Set CURSER = %S WHERE CURDAT = %s "_s, {num(next), acurdat})
              : sqlFormat(u"Insert into J800(CURDAT,CURSER) Values(%s,%s) "_s, {acurdat, num(1)});
    if (!shell::kdmExec(&q, sql))
        return {};
    return num(next);
}

QString TfKDM::gm_LastAlphaChar()
{
    TXDataset q(db_Lock);
    if (!shell::kdmOpen(&q, u" SELECT * FROM J102  "_s))
        return {};
    const bool found = !q.IsEmpty();
    QString code = u"AA"_s;
    if (found) {
        code = gm_ExlArpaCel_Find(gm_ExlnumericCel_Find(q.FieldByName(u"ALPHAB"_s).AsString()) + 1);
        if (code == u"SK"_s)
            code = u"SL"_s;
    }
    if (code.isEmpty()) // past "ZZ"
        return {};
    // Without the row an update would change nothing and "AA" would come again.
    const QString sql = found ? sqlFormat(u"UPDATE J102 SET ALPHAB = %s  "_s, {code})
                              : sqlFormat(u"INSERT INTO J102 (ALPHAB) VALUES(%s) "_s, {code});
    if (!shell::kdmExec(&q, sql))
        return {};
    return code;
}

QString TfKDM::gm_LastLevel(const QString &gcurLevel)
{
    const int len = int(gcurLevel.size());
    TXDataset q(db_Lock);
    if (!shell::kdmOpen(&q, sqlFormat(u" SELECT MAX(LVLCDE) AS LVLCDE FROM J103 WHERE LVLCDE LIKE %S AND "
                                      u"LENGTH(LVLCDE) = %s  "_s,
                                      {gcurLevel + u'%', num(len + 4)})))
        return {};
    QString part = q.IsEmpty() ? QString() : q.FieldByName(u"LVLCDE"_s).AsString().mid(len, 4);
    if (part.isEmpty())
        part = u"0"_s;
    const QString code = gcurLevel + gf_LPadZero(num(part.toLongLong() + 1), 4);
    if (!shell::kdmExec(&q, sqlFormat(u"INSERT INTO  J103 (LVLCDE) VALUES(%s) "_s, {code})))
        return {};
    return code;
}

qint64 TfKDM::gm_LastSongJangNumber_Block(const QString &atakcde, const QString &acuscde, qint64 aFixDuncde,
                                          int aRow)
{
    Q_UNUSED(aFixDuncde);
    Q_UNUSED(aRow);
    static const QStringList couriers = {u"01"_s, u"02"_s, u"04"_s, u"05"_s};
    if (!couriers.contains(atakcde))
        return 0;
    TXDataset q(db);
    if (!shell::kdmOpen(&q, sqlFormat(u" select *        from  J113 A where A.CUSCDE = %s "_s, {acuscde})))
        return 0;
    qint64 n = 0;
    if (!q.IsEmpty()) {
        const qint64 frmnum = q.FieldByName(u"FRMNUM"_s).AsInteger();
        const qint64 lstnum = q.FieldByName(u"LSTNUM"_s).AsInteger();
        const qint64 toonum = q.FieldByName(u"TOONUM"_s).AsInteger();
        // A last number outside the block starts it again, as a used-up one does.
        n = lstnum >= frmnum && lstnum < toonum ? lstnum : frmnum;
    }
    transquery->Close();
    transquery->setSQL(sqlFormat(u"UPDATE J113 SET LSTNUM = %S WHERE CUSCDE = %s "_s, {num(n + 1), acuscde}));
    return n + 1;
}

void TfKDM::notifyInformation(const QString &text)
{
    qCInfo(lcKdm).noquote() << "data module:" << text;
    if (onInformation)
        onInformation(text, u"Information"_s);
}

qint64 TfKDM::gm_VMukcdeMaxSer_Find(qint64 aFixDuncde, int aRow)
{
    // Read and write under a lock of J111 on the lock connection, so that two
    // clients never take the same serials of a fixed number.
    m_counterError.clear();
    TXDataset q(db_Lock);
    if (!takeTableLock(q, kLockJ111)) {
        releaseLockAfterFailure();
        failCounter(u"일련번호 테이블을 잠글 수 없어 일련번호를 발급하지 못했습니다."_s, q.lastError());
        return -1;
    }
    if (!shell::kdmOpen(&q,
                        sqlFormat(u" select A.LSTSER AS SERNUM        from  J111 A where A.FIXNUM = %S "_s,
                                  {num(aFixDuncde)}))) {
        releaseLockAfterFailure();
        failCounter(u"일련번호를 읽지 못했습니다."_s, q.lastError());
        return -1;
    }
    const bool found = !q.IsEmpty();
    const qint64 sernum = found ? q.FieldByName(u"SERNUM"_s).AsInteger() : 0;
    if (found && sernum + aRow > 999999999) {
        if (!shell::kdmExec(&q, kUnlock))
            db_Lock->Disconnect();
        notifyInformation(u"일련번호를 모두 사용하였습니다..."_s);
        return -1;
    }
    const QString sql =
        found ? sqlFormat(u"UPDATE J111 SET LSTSER = %S WHERE FIXNUM = %s "_s,
                          {num(sernum + aRow), num(aFixDuncde)})
              : sqlFormat(u"INSERT INTO J111(LSTSER,FIXNUM) Values(%s,%s) "_s, {num(aRow), num(aFixDuncde)});
    if (!shell::kdmExec(&q, sql)) {
        releaseLockAfterFailure();
        failCounter(u"일련번호를 기록하지 못했습니다."_s, q.lastError());
        return -1;
    }
    if (!shell::kdmExec(&q, kUnlock)) {
        db_Lock->Disconnect();
        failCounter(u"일련번호 테이블 잠금을 풀지 못해 일련번호를 발급하지 못했습니다."_s, q.lastError());
        return -1;
    }
    return sernum + 1;
}

qint64 TfKDM::gm_TakbaesaFixDuncde(const QString &atakcde)
{
    TXDataset q(db);
    if (!shell::kdmOpen(&q,
                        sqlFormat(u" select A.FIXNUM        from  J110 A where A.USECHK = 'Y' AND A.TAKCDE = "
                                  u"%s "_s,
                                  {atakcde})))
        return -1;
    if (q.IsEmpty()) {
        notifyInformation(u"바코드 고정번호를 새로 등록하세요..."_s);
        return -1;
    }
    return q.FieldByName(u"FIXNUM"_s).AsInteger();
}

qint64 TfKDM::gm_daehanFixNumber()
{
    TXDataset q(db);
    if (!shell::kdmOpen(&q, u" select A.CDENME AS FIXNUM        from  J104 A where A.JOBCDE = 'C-016' AND "
                            u"A.CDEKEY = '01' "_s))
        return -1;
    if (q.IsEmpty()) {
        notifyInformation(u"대한통운 바코드 고정번호를 새로 등록하세요..."_s);
        return -1;
    }
    return q.FieldByName(u"FIXNUM"_s).AsString().trimmed().toLongLong();
}

QString TfKDM::gm_LastSongJangNumber_along(const QString &atakcde, const QString &atakcd1)
{
    Q_UNUSED(atakcde);
    Q_UNUSED(atakcd1);
    return {};
}

QStringList TfKDM::gm_VLastSongJangNumber(const QString &atakcde, int aRow)
{
    Q_UNUSED(atakcde);
    Q_UNUSED(aRow);
    return {};
}
