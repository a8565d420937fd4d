#include "prefixednumber.h"

#include "platform/txdataset.h"

using namespace Qt::StringLiterals;

namespace shell {

QString nextPrefixedNumber(TRemoteDBDatabase *db, const QString &table, const QString &column,
                           const QString &prefix, bool &ok)
{
    // Read without a lock: two users numbering at once meet the duplicate check of the save.
    TXDataset q(db);
    q.setSQL(u" SELECT max("_s + column + u") as aMax  FROM "_s + table + u" A  Where Concat(SUBSTRING("_s +
             column + u",1,1),SUBSTRING("_s + column + u",2,2)) = :PREFIX "_s);
    q.setParam(u"PREFIX"_s, prefix);
    ok = q.Open();
    if (!ok)
        return {};
    const QString max = q.IsEmpty() ? QString() : q.FieldByName(u"aMax"_s).AsString().trimmed();
    if (max.isEmpty())
        return prefix + u"00001"_s;
    const qlonglong n = max.toLongLong(&ok);
    return ok ? QString::number(n + 1) : QString();
}

} // namespace shell
