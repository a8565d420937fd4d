#pragma once

#include <QDebug>
#include <QString>

#include "platform/txdataset.h"

// The data module's way of running one statement on one of its datasets:
// close, set the text, open or execute; a failure is logged and returned.

inline bool kdmOpen(TXDataset *ds, const QString &sql)
{
    Q_ASSERT(ds);
    ds->Close();
    ds->setSQL(sql);
    if (ds->Open())
        return true;
    qWarning().noquote() << "data module: select failed:" << ds->lastError();
    return false;
}

inline bool kdmExec(TXDataset *ds, const QString &sql)
{
    Q_ASSERT(ds);
    ds->Close();
    ds->setSQL(sql);
    if (ds->ExecSQL())
        return true;
    qWarning().noquote() << "data module: statement failed:" << ds->lastError();
    return false;
}
