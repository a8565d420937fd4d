/*
 * Sends a list of scans row by row through gm_SCAN_UPLOAD, renewing the connection at fixed
 * intervals. Rows written before a failure stay written, and the result tells the caller which
 * ones they are.
 */
#include "scanupload.h"

#include "framework/session.h"
#include "logging.h"
#include "platform/tremotedbdatabase.h"
#include "shell/tfkdm.h"

#include <QThread>

namespace waybills {

platform::Result<> renewConnection(TRemoteDBDatabase *db)
{
    gOnline = 0;
    db->Disconnect();
    QThread::msleep(50);
    if (!db->Connect()) // logged by the connection
        return platform::failure(db->lastErrorText());
    // Set only after a successful opening; after a failure gOnline stays 0.
    gOnline = 1;
    return {};
}

ScanUpload::Result ScanUpload::run(const QList<ScanUploadRow> &rows, const scan::ScanCodes &codes,
                                   const QString &SABUNN, const QString &SCNDAT, const QString &SCNTIM,
                                   OnFailure onFailure)
{
    Result result;
    const int n = int(rows.size());
    for (int i = 0; i < n; ++i) {
        // Also true for row 0, so a list of 301 rows renews twice. When a renewal fails, row i and
        // those after it are in neither index list.
        if (i % kRenewEvery == 0) {
            if (const platform::Result<> renewed = renewConnection(m_kdm->db); !renewed) {
                result.error = renewed.error();
                result.broken = true;
                return result;
            }
        }
        const ScanUploadRow &row = rows[i];
        // The row's date decides for both values: a row with a time but no date takes date and
        // time from the registration.
        const bool own = !row.SCNDAT.isEmpty();
        if (m_kdm->gm_SCAN_UPLOAD(row.DUNCDE, codes.UPPGBN, codes.DEFGB1, codes.DEFGB2,
                                  own ? row.SCNDAT : SCNDAT, own ? row.SCNTIM : SCNTIM, SABUNN)) {
            result.written << i;
        } else {
            result.failed << i;
            if (onFailure == OnFailure::Stop) {
                // The failed row is reported too before the loop stops; progress may be left
                // unset.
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
