#pragma once

#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

class TRemoteDBDatabase;

// Set in a second program of a test: the databases it works on, made and
// dropped by the test that started it (tests/support/secondprogram.h).
inline constexpr char kAttachDatabaseVariable[] = "PARVEX_TEST_ATTACH_DATABASE";

// Test access to the private MariaDB and parvex-dbserver that the ctest
// fixture starts once per run (scripts/devdb.sh). Each test binary gets its own
// main database and scanner schema, created by setUp() and dropped at exit;
// every statement goes through the real remote-database client and server.
class TestDatabase
{
public:
    // Creates the databases, loads db/schema/main/*.sql and db/schema/pdadb/*.sql
    // (then db/demo/*.sql when asked) in file-name order, and points the
    // installation values (service URIs, credentials, scanner schema) at them,
    // so a TfKDM created afterwards uses them. False with errorText() when the
    // fixture is not running or a file fails.
    static bool setUp(bool withDemo = false);
    static QString errorText();

    static QString dataUri();
    static QString lockUri();
    static QString userName();
    static QString password();
    static QString databaseName();
    static QString pdaSchema();

    // A connection of the remote user to uri (any server of the test), not yet connected.
    static std::unique_ptr<TRemoteDBDatabase>
    newConnection(const QString &uri, const QString &clientId,
                  const QString &password = TestDatabase::password());

    // Points connections made before setUp() at the test server.
    static void configureConnections(TRemoteDBDatabase *db, TRemoteDBDatabase *lockDb);
    template <class DataModule> static void configure(DataModule *kdm)
    {
        configureConnections(kdm->db, kdm->db_Lock);
    }

    // Runs SQL on a private connection of the harness (fixtures, checks).
    static bool exec(const QString &sql);
    // Runs a file of statements separated by ";" into the main database or the scanner schema.
    static bool execFile(const QString &path, bool intoPda = false);
    // First field of the first row, for quick checks; empty on failure.
    static QString scalar(const QString &sql);
    // Every field of the first row by column name, for reading back what a
    // screen stored; empty when there is no row or the statement fails.
    static QHash<QString, QString> row(const QString &sql);
    // The columns whose values differ between two readings of a row, sorted.
    static QStringList changedColumns(const QHash<QString, QString> &before,
                                      const QHash<QString, QString> &after);

    // URI of any service path of the shared test server with this binary's database.
    static QString uriFor(const QString &path);
    static QString dbserverBinary();
    static QString dbserverConfig();
    static QString sourceDir();

    // Splits a file of SQL statements at ";" outside quotes and comments (sql::scan()),
    // dropping the comments.
    static QStringList splitStatements(const QString &text);
};

// A parvex-dbserver of the test's own, on the same MariaDB, with options of its
// own (a short idle timeout, limits, TLS). Stopped when destroyed.
class PrivateDbServer
{
public:
    struct Options
    {
        int idleTimeoutSec = 600;
        QString config;         // ini lines added to the shared server's ("[server]\nmax_instances = 8")
        QString tlsCertificate; // with tlsKey: the server speaks only TLS
        QString tlsKey;
        QString logFile; // the server's log goes here instead of the test's
    };

    PrivateDbServer() = default;
    ~PrivateDbServer();
    bool start(int idleTimeoutSec, QString &error);
    bool start(const Options &options, QString &error);
    // SIGTERM, then waits for the server to end: false when it did not in time
    // (it is killed then) or ended with a failure.
    bool terminate(int timeoutMs);
    void stop();
    int port() const { return m_port; }
    qint64 processId() const;
    // Its URI for a service path with this binary's database (https with TLS).
    QString uriFor(const QString &path) const;

private:
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
    bool m_tls = false;
    QString m_portFile;
    QString m_configFile;
};

// Resident and peak memory of a process in KiB (VmRSS, VmHWM); -1 when unknown.
qint64 processMemoryKb(qint64 pid, const char *field = "VmRSS");

// CPU time of a process in microseconds. Its threads' own figures are exact
// but end with them; the process's total keeps ended threads, in clock ticks.
double processCpuMicros(qint64 pid, bool endedThreadsToo = false);
