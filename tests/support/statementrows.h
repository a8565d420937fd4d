#pragma once

// The rows of a select as text, to compare a statement with the one it
// replaced.

#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"

#include <QString>
#include <QStringList>
#include <QVariantHash>

namespace statementrows {

// Every row of a select, each as its columns' names and values.
inline QStringList rows(TRemoteDBDatabase *db, const QString &sql, const QVariantHash &params, QString *error)
{
    using namespace Qt::StringLiterals;
    TXDataset q(db);
    q.setSQL(sql);
    q.setParams(params);
    if (!q.Open()) {
        *error = q.lastError();
        return {};
    }
    QStringList out;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList row;
        for (int i = 0; i < q.FieldCount(); ++i)
            row << q.FieldNameAt(i) + u'=' + (q.Fields(i).IsNull() ? u"NULL"_s : q.Fields(i).AsString());
        out << row.join(u'|');
    }
    return out;
}

} // namespace statementrows
