/*
 * Builds the two remote database connections from the installation settings and answers small
 * requests through them: server time, single values, numbers, transactions, table locks and
 * hashes. Each read here opens a dataset of its own on db and reports trouble through its return
 * value. Transactions run on db, while table locks run on db_Lock: gm_VLOCK_Start reconnects it
 * and gm_VLOCK_End drops it, so a successful start needs its matching end.
 */
#include "tfkdm.h"

#include "framework/lib_norlik.h"
#include "kdmquery.h"
#include "logging.h"
#include "platform/installationconfig.h"
#include "platform/kdmtransaction.h"
#include "platform/sqlquote.h"
#include "platform/sysutils.h"

#include <QCryptographicHash>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

TfKDM *fKDM = nullptr;

TfKDM::TfKDM(QObject *parent) : QObject(parent)
{
    setObjectName(u"fKDM"_s);
    db = new TRemoteDBDatabase(this);
    db->setObjectName(u"db"_s);
    db_Lock = new TRemoteDBDatabase(this);
    db_Lock->setObjectName(u"db_Lock"_s);

    comquery = std::make_unique<TXDataset>(db);
    execqry = std::make_unique<TXDataset>(db);
    transquery = std::make_unique<TXDataset>(db);

    // Must come after both connections are created, because it writes to db and db_Lock without
    // testing them.
    applyInstallationConfig();
    DataModuleCreate();
}

TfKDM::~TfKDM()
{
    // Clears the global pointer only if it refers to this object, so destroying another instance
    // leaves it alone.
    if (fKDM == this)
        fKDM = nullptr;
}

void TfKDM::applyInstallationConfig()
{
    const platform::InstallationConfig &cfg = platform::InstallationConfig::instance();
    const QString user = cfg.value(u"RemoteDB/UserName"_s);
    const QString password = cfg.value(u"RemoteDB/Password"_s);
    const int timeout = cfg.intValue(u"RemoteDB/RequestTimeout"_s, 120);
    const QString compression = cfg.value(u"RemoteDB/Compression"_s, u"auto"_s).toLower();
    const QString caFile = cfg.value(u"RemoteDB/CaFile"_s);
    for (TRemoteDBDatabase *c : {db, db_Lock}) {
        c->setUserName(user);
        c->setPassword(password);
        c->setCaFile(caFile);
        c->setRequestTimeout(timeout);
        // Any other value, including the default "auto", leaves the connection's own compression
        // setting untouched.
        if (compression == u"on"_s || compression == u"off"_s)
            c->setCompression(compression == u"on"_s);
    }
    db->setServerUri(cfg.value(u"RemoteDB/DataServiceUri"_s));
    db_Lock->setServerUri(cfg.value(u"RemoteDB/LockServiceUri"_s));
}

void TfKDM::DataModuleCreate()
{
    FormatSettings::DateSeparator = u'-';
    FormatSettings::ShortDateFormat = u"yyyy-mm-dd"_s;
}

QString TfKDM::gm_Rtn_SysDateTime(const QString &strFormat)
{
    TXDataset q(db);
    // A failed select, a missing row and an invalid date all end in the same empty text.
    if (!shell::kdmOpen(&q, u"select now()"_s) || q.IsEmpty())
        return {};
    const QDateTime now = q.Fields(0).AsDateTime();
    if (!now.isValid())
        return {};
    return FormatDateTime(strFormat, now);
}

QString TfKDM::gm_Rtn_ResultString(const QString &strSQL)
{
    TXDataset q(db);
    if (!shell::kdmOpen(&q, strSQL))
        return {};
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

int TfKDM::gm_Rtn_MaxCount(const QString &strSQL)
{
    TXDataset q(db);
    if (!shell::kdmOpen(&q, strSQL))
        return -1;
    // No row or an empty field counts as 1, while a failed select or text that is no whole number
    // gives -1. Nothing is added to the value read: "7" returns 7, so any increment belongs in the
    // caller's SQL.
    const QString text = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    if (text.isEmpty())
        return 1;
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : -1;
}

bool TfKDM::gm_VTRANS_Start()
{
    return db->BeginTransaction(); // a failure is logged by the connection
}

bool TfKDM::gm_VTRANS_End(bool ainput)
{
    return bool(KdmTransaction::end(db, ainput));
}

bool TfKDM::gm_VTRANS_Row_End()
{
    return db->Commit(); // a failure is logged by the connection
}

bool TfKDM::gm_VLOCK_Start(const QString &aTable)
{
    // The table name comes from code; anything but a plain (qualified) name
    // is refused rather than sent.
    static const QRegularExpression plainName(u"^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"_s);
    // Dropping the connection first gives up a lock left by an earlier call, so the new one starts
    // in a fresh session.
    db_Lock->Disconnect();
    if (!plainName.match(aTable).hasMatch() || !db_Lock->Connect()) {
        db_Lock->Disconnect();
        return false;
    }
    TXDataset lock(db_Lock);
    if (!shell::kdmExec(&lock, u"lock tables "_s + aTable + u" write"_s)) {
        db_Lock->Disconnect();
        return false;
    }
    return true;
}

void TfKDM::gm_VLOCK_End()
{
    TXDataset lock(db_Lock);
    (void)shell::kdmExec(&lock, u"unlock tables"_s);
    // Ending the instance releases the lock even when the unlock failed.
    db_Lock->Disconnect();
}

QString TfKDM::gm_sha256(const QString &astr)
{
    // Hashes the UTF-8 bytes and returns 64 lowercase hex digits; an equal text gives an equal
    // result.
    return QString::fromLatin1(QCryptographicHash::hash(astr.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString TfKDM::gm_db_replacestr(const QString &astr)
{
    return SanitizeSqlText(astr);
}

bool TfKDM::KDM_Open()
{
    if (!db->Connected())
        (void)db->Connect();
    return true;
}
