#pragma once

#include <QObject>
#include <QString>

#include "tremotedbdatabase.h"
#include "txdataset.h"

// The data module: the program's connections to the remote database and the
// shared gm_ services that many screens use. Exactly one instance, fKDM,
// created first at program start and living until the end.
//
// Every SQL text of the module is built from literal templates with sqlFormat()
// / sqlQuote(); nothing typed or imported is put into a statement unquoted.
class TfKDM : public QObject
{
    Q_OBJECT
public:
    explicit TfKDM(QObject *parent = nullptr);
    ~TfKDM() override;

    // Connections.
    TRemoteDBDatabase *db = nullptr;      // data service: every table
    TRemoteDBDatabase *db_Lock = nullptr; // lock service: counters under table locks

    // Datasets on db.
    TXDataset *comquery = nullptr;   // one-value lookups and most selects
    TXDataset *execqry = nullptr;    // statements: transaction words, uploads, progress rows
    TXDataset *KeyQry = nullptr;     // daily serial read
    TXDataset *Inc_KeyQry = nullptr; // daily serial write
    TXDataset *transquery = nullptr; // serial updates
    TXDataset *qry = nullptr;        // progress-row assignment
    TXDataset *qry1 = nullptr;
    TXDataset *qry2 = nullptr;
    TXDataset *qry_L101 = nullptr;
    // Datasets on db_Lock.
    TXDataset *LockQuery = nullptr;  // lock, unlock and counter writes
    TXDataset *comQry = nullptr;     // counter reads under a lock

    // Server time, lookups, hand-run transactions, table locks, hashing.
    QString gm_Rtn_SysDateTime(const QString &strFormat);
    QString gm_Rtn_ResultString(const QString &strSQL);
    int gm_Rtn_MaxCount(const QString &strSQL);
    void gm_VTRANS_Start();
    bool gm_VTRANS_End(bool ainput);
    void gm_VTRANS_Row_End();
    // True when the lock is held; on failure db_Lock is left disconnected.
    bool gm_VLOCK_Start(const QString &aTable);
    void gm_VLOCK_End();
    static QString gm_sha256(const QString &astr);
    static QString gm_db_replacestr(const QString &astr);
    bool KDM_Open();

    // Points both connections at their services with the installation's
    // credentials (the login replaces the data-service URI later).
    void applyInstallationConfig();

private:
    void DataModuleCreate();
};

// The process-wide data module.
extern TfKDM *fKDM;
