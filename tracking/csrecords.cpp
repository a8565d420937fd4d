/*
 * Writes C/S notes to L114 together with the L111 fields that go with them. inCsTransaction()
 * wraps a work function in a transaction and repeats it after a duplicate key or a deadlock; the
 * other helpers run their statements on the connection they are given and return failures as
 * results, so one failed step undoes the steps before it. changeReceiverAddress() combines them:
 * address first, then serial, then note.
 */
#include "csrecords.h"

#include "platform/kdmtransaction.h"
#include "platform/rowchange.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"

using namespace Qt::StringLiterals;

namespace tracking {

namespace {

constexpr int kAttempts = 3;
constexpr int kDuplicateKey = 1062;
constexpr int kDeadlock = 1213;

platform::Result<> run(TXDataset &q)
{
    if (!q.ExecSQL())
        return platform::failure(q.lastError());
    return {};
}

} // namespace

platform::Result<> inCsTransaction(TRemoteDBDatabase *db, const std::function<platform::Result<>()> &work)
{
    // Each attempt runs work from its start in a new transaction, so work must not depend on
    // anything a failed attempt left behind.
    for (int attempt = 1;; ++attempt) {
        if (!db->Connected() && !db->Connect())
            return platform::failure(db->lastErrorText());
        KdmTransaction tx(db);
        if (!tx)
            return platform::failure(tx.lastError());
        const platform::Result<> done = work();
        if (done) {
            // A failed commit is returned at once; only failures reported by work can lead to
            // another attempt.
            if (!tx.commit())
                return platform::failure(tx.lastError());
            return {};
        }
        // Read before the rollback, which uses the same connection and could replace the error
        // that decides about a retry.
        const int code = db->lastError().code;
        tx.rollback();
        if (attempt == kAttempts || (code != kDuplicateKey && code != kDeadlock))
            return done;
    }
}

platform::Result<int> nextCsSerial(TRemoteDBDatabase *db, const QString &duncde)
{
    TXDataset q(db);
    // Gaps are not filled: serials 1, 2 and 5 give 6.
    q.setSQL(u"SELECT IFNULL(MAX(SLINEE), 0) + 1 AS M FROM L114 WHERE DUNCDE = :DUNCDE FOR UPDATE"_s);
    q.setParam(u"DUNCDE"_s, duncde);
    if (!q.Open())
        return platform::failure(q.lastError());
    return int(q.FieldByName(u"M"_s).AsInteger());
}

platform::Result<> markFirstCsDate(TRemoteDBDatabase *db, const QString &duncde, const QString &cssDat)
{
    TXDataset q(db);
    // The count includes the record just inserted. Run before the insert, it would be 0 for the
    // first record and 1 for the second, dating the waybill by the wrong one.
    q.setSQL(u"UPDATE L111 SET CSSDAT = :CSSDAT WHERE DUNCDE = :DUNCDE "
             u"AND (SELECT COUNT(*) FROM L114 WHERE DUNCDE = :DUNCDE) = 1"_s);
    q.setParam(u"DUNCDE"_s, duncde);
    q.setParam(u"CSSDAT"_s, cssDat);
    return run(q);
}

platform::Result<> changeReceiverAddress(TRemoteDBDatabase *db, const AddressChange &change)
{
    return inCsTransaction(db, [&]() -> platform::Result<> {
        sql::RowChange address(u"L111"_s);
        address.key(u"ADDDAT"_s, change.ADDDAT)
            .key(u"DUNCDE"_s, change.DUNCDE)
            .set(u"OWNZIP"_s, change.readZip, change.OWNZIP)
            .set(u"OWNAD1"_s, change.readAd1, change.OWNAD1)
            .set(u"OWNAD2"_s, change.readAd2, change.OWNAD2)
            .stamp(u"OWNADD"_s, QString(change.OWNAD1 + u' ' + change.OWNAD2));
        if (const sql::RowWrite w = sql::writeRow(db, address); !w)
            return platform::failure(w.error);
        TXDataset q(db);
        const platform::Result<int> serial = nextCsSerial(db, change.DUNCDE);
        if (!serial)
            return platform::failureOf(serial);
        q.setSQL(u" INSERT INTO L114 (CSSDAT, DUNCDE, SLINEE, CSSGBN, CUSRMK, SABUNN, RESRMK) "
                 u"VALUES (:CSSDAT, :DUNCDE, :SLINEE, '2', :CUSRMK, :SABUNN, :RESRMK) "_s);
        q.clearParams();
        q.setParam(u"CSSDAT"_s, change.date);
        q.setParam(u"DUNCDE"_s, change.DUNCDE);
        q.setParam(u"SLINEE"_s, *serial);
        q.setParam(u"CUSRMK"_s, QString(change.author + u": 주소수정"_s));
        q.setParam(u"SABUNN"_s, change.employee);
        q.setParam(u"RESRMK"_s, QString(u"원주소:"_s + change.oldAddress));
        return run(q);
    });
}

} // namespace tracking
