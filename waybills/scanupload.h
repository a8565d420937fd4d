#pragma once

#include "platform/result.h"
#include "scancodes.h"

#include <QList>
#include <QString>

#include <functional>

class TfKDM;
class TRemoteDBDatabase;

namespace waybills {

// Long loops of the scan screens close and reopen the connection every this
// many rows, so the remote-database service never holds one instance for a
// whole list.
inline constexpr int kRenewEvery = 300;

// Closes the connection, waits 50 ms and opens it again, with gOnline
// cleared meanwhile; the connection's error when it did not open.
platform::Result<> renewConnection(TRemoteDBDatabase *db);

// One waybill of a registration; a row without its own scan date and time is
// written with the registration's.
struct ScanUploadRow
{
    QString DUNCDE;
    QString SCNDAT;
    QString SCNTIM;
};

// Queues a list of waybills as office-entered scans, one P400 row each
// (TfKDM::gm_SCAN_UPLOAD), every row a statement of its own, the connection
// renewed before rows 0, 300, 600, ...
class ScanUpload
{
public:
    explicit ScanUpload(TfKDM *kdm) : m_kdm(kdm) {}

    // After each row: its index and the row count.
    std::function<void(int row, int count)> progress;

    enum class OnFailure { GoOn, Stop };

    struct Result
    {
        QList<int> written; // indexes of the rows queued
        QList<int> failed;  // rows whose insert failed
        // A renewal failed: the loop stopped there.
        bool broken = false;
        QString error;
    };

    // SCNDAT/SCNTIM: the date and time of rows that carry none.
    Result run(const QList<ScanUploadRow> &rows, const scan::ScanCodes &codes, const QString &SABUNN,
               const QString &SCNDAT, const QString &SCNTIM, OnFailure onFailure);

private:
    TfKDM *m_kdm = nullptr;
};

} // namespace waybills
