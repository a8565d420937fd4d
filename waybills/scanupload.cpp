#include "scanupload.h"

#include "framework/session.h"
#include "logging.h"
#include "platform/tremotedbdatabase.h"
#include "shell/tfkdm.h"

#include <QThread>

namespace waybills {

bool renewConnection(TRemoteDBDatabase *db, QString *error)
{
    gOnline = 0;
    db->Disconnect();
    QThread::msleep(50);
    if (!db->Connect()) {
        if (error)
            *error = db->lastErrorText();
        qCWarning(lcWaybills).noquote()
            << "scan upload: the connection did not open again:" << db->lastErrorText();
        return false;
    }
    gOnline = 1;
    return true;
}

ScanUpload::Result ScanUpload::run(const QList<ScanUploadRow> &rows, const scan::ScanCodes &codes,
                                   const QString &SABUNN, const QString &SCNDAT, const QString &SCNTIM,
                                   OnFailure onFailure)
{
    Result result;
    const int n = int(rows.size());
    for (int i = 0; i < n; ++i) {
        if (i % kRenewEvery == 0 && !renewConnection(m_kdm->db, &result.error)) {
            result.broken = true;
            return result;
        }
        const ScanUploadRow &row = rows[i];
        const bool own = !row.SCNDAT.isEmpty();
        if (m_kdm->gm_SCAN_UPLOAD(row.DUNCDE, codes.UPPGBN, codes.DEFGB1, codes.DEFGB2,
                                  own ? row.SCNDAT : SCNDAT, own ? row.SCNTIM : SCNTIM, SABUNN)) {
            result.written << i;
        } else {
            result.failed << i;
            if (onFailure == OnFailure::Stop) {
                if (progress)
                    progress(i, n);
                return result;
            }
        }
        if (progress)
            progress(i, n);
    }
    return result;
}

} // namespace waybills
