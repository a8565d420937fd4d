#include "renumbering.h"

#include "platform/installationconfig.h"
#include "platform/txdataset.h"

using namespace Qt::StringLiterals;

namespace waybills {

namespace {

// How a table's rows are found: by the waybill number alone, or by the
// waybill's key (receipt date and number).
enum class By { Number, Key };
struct Companion
{
    QString table;
    By moved;
    By removed;
};

// The tables whose rows are the waybill's. The progress rows move whatever
// their receipt date, as the screens that renumber update them; a delete
// takes the waybill's own. Left out: M007 (return parcels by courier and that
// courier's number, settled on their own), M008 (arrivals under numbers the
// system does not know) and L224 (the customer's order rows, the order
// service's record of the number it gave).
QList<Companion> companions()
{
    return {
        {u"L222"_s, By::Number, By::Key},
        {u"L113"_s, By::Key, By::Key},
        {u"L115"_s, By::Number, By::Number},
        {u"L114"_s, By::Number, By::Number},
        {u"L110"_s, By::Number, By::Number},
        {u"L109"_s, By::Number, By::Number},
        {u"L223"_s, By::Number, By::Number},
        {u"L117"_s, By::Number, By::Number},
        {u"L117_TER"_s, By::Number, By::Number},
        {u"L107"_s, By::Number, By::Number},
        {u"L111_JOBS"_s, By::Number, By::Number},
        {u"J722"_s, By::Number, By::Number},
        {u"L111_HJ"_s, By::Number, By::Number},
        {u"G333"_s, By::Number, By::Number},
        {u"L118"_s, By::Number, By::Number},
        // The office scans still queued for the scanning side.
        {platform::InstallationConfig::pdaSchema() + u".P400"_s, By::Number, By::Number},
    };
}

QString rowsOf(By by)
{
    return by == By::Key ? u" WHERE ADDDAT = :ADDDAT AND DUNCDE = :OLD"_s : u" WHERE DUNCDE = :OLD"_s;
}

platform::Result<> run(TRemoteDBDatabase *db, const QStringList &statements, const QVariantHash &params)
{
    for (const QString &sql : statements) {
        TXDataset q(db);
        q.setSQL(sql);
        q.setParams(params);
        if (!q.ExecSQL())
            return platform::failure(q.lastError());
    }
    return {};
}

} // namespace

platform::Result<> moveCompanions(TRemoteDBDatabase *db, const QString &adddat, const QString &from,
                                  const QString &to)
{
    QStringList statements;
    for (const Companion &c : companions())
        statements << u"UPDATE "_s + c.table + u" SET DUNCDE = :NEW"_s + rowsOf(c.moved);
    statements << u"UPDATE L111 SET NEWCDE = :NEW WHERE NEWCDE = :OLD"_s
               << u"UPDATE L111 SET CHNCDE = :NEW WHERE CHNCDE = :OLD"_s;
    return run(db, statements, {{u"NEW"_s, to}, {u"OLD"_s, from}, {u"ADDDAT"_s, adddat}});
}

platform::Result<> removeCompanions(TRemoteDBDatabase *db, const QString &adddat, const QString &number)
{
    QStringList statements;
    for (const Companion &c : companions())
        statements << u"DELETE FROM "_s + c.table + rowsOf(c.removed);
    // A linked waybill's number stays in CHNCDE: it tells whose history was taken over.
    statements << u"UPDATE L111 SET NEWCDE = '' WHERE NEWCDE = :OLD"_s;
    return run(db, statements, {{u"OLD"_s, number}, {u"ADDDAT"_s, adddat}});
}

platform::Result<NumberUse> numberInUse(TRemoteDBDatabase *db, const QString &number)
{
    // A locking read: it sees what others committed, and holds the number's
    // index range so that none writes the number before the caller's commit.
    TXDataset q(db);
    q.setSQL(u"SELECT ADDDAT FROM L111 WHERE DUNCDE = :DUNCDE FOR UPDATE"_s);
    q.setParam(u"DUNCDE"_s, number);
    if (!q.Open())
        return platform::failure(q.lastError());
    return q.IsEmpty() ? NumberUse::Free : NumberUse::Taken;
}

} // namespace waybills
