/*
 * Names the lock of a table's date and works out the next serial within that date. The serial is
 * only read here, not reserved, so the caller must hold the lock from before the read until its
 * line is written.
 */
#include "costlines.h"

#include "platform/check.h"
#include "platform/txdataset.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace settlement {

bool isCostTable(const QString &table)
{
    static const QStringList tables = {u"L500"_s, u"L501"_s, u"L503"_s};
    return tables.contains(table);
}

QString costSerialLockName(const QString &table, const QString &baldat)
{
    return table + u".BALSLN:"_s + baldat;
}

platform::Result<int> nextCostSerial(TRemoteDBDatabase *db, const QString &table, const QString &baldat)
{
    // The table name is one of three fixed names, never typed.
    PARVEX_CHECK(isCostTable(table), return platform::failure(u"no cost table: "_s + table));
    TXDataset q(db);
    q.setSQL(u"select max(BALSLN) AS BALSLN from "_s + table + u" where BALDAT = :BALDAT "_s);
    q.setParam(u"BALDAT"_s, baldat);
    if (!q.Open())
        return platform::failure(q.lastError());
    const qint64 highest = q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
    // A highest serial of 7 gives 8; a negative one counts as 0 and gives 1.
    return int(qMax<qint64>(highest, 0) + 1);
}

} // namespace settlement
