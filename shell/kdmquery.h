#pragma once

#include <QString>

#include "logging.h"
#include "platform/check.h"
#include "platform/txdataset.h"

// The data module's way of running one statement on one of its datasets:
// close, set the text, open or execute; a failure is logged and returned.

namespace shell {

inline bool kdmOpen(TXDataset *ds, const QString &sql)
{
    PARVEX_CHECK(ds, return false);
    ds->Close();
    ds->setSQL(sql);
    if (ds->Open())
        return true;
    qCWarning(lcKdm).noquote() << "data module: select failed:" << ds->lastError();
    return false;
}

inline bool kdmExec(TXDataset *ds, const QString &sql)
{
    PARVEX_CHECK(ds, return false);
    ds->Close();
    ds->setSQL(sql);
    if (ds->ExecSQL())
        return true;
    qCWarning(lcKdm).noquote() << "data module: statement failed:" << ds->lastError();
    return false;
}

} // namespace shell
