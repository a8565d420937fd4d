#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/result.h"

#include <functional>
#include <memory>

namespace rdb {

class RdbTransport;
struct RdbResultSet;

// How a request failed. Sql: the statement ran and the database refused it;
// Connection: the service could not be reached or broke off; Service: the
// service answered with an error of its own (credentials, expired instance,
// malformed request).
enum class RdbErrorKind { None, Sql, Connection, Service };

struct RdbError
{
    RdbErrorKind kind = RdbErrorKind::None;
    int code = 0; // MySQL error number for Sql, HTTP status for Service
    QString message;
    explicit operator bool() const { return kind != RdbErrorKind::None; }
};

} // namespace rdb

// Connection to the remote-database service. It holds one database instance on
// the server from its first request until Disconnect(); table locks, "begin",
// "Commit" and "RollBack" act within that instance. Every call is synchronous
// and runs no event loop, so user input cannot re-enter the caller while it
// waits. A failed request is reported to the caller and never retried. An
// "https://" server URI is spoken over TLS, with the server's certificate
// checked against the system's certificates (or CaFile) and its host name.
class TRemoteDBDatabase : public QObject
{
    Q_OBJECT
public:
    explicit TRemoteDBDatabase(QObject *parent = nullptr);
    ~TRemoteDBDatabase() override;

    QString ServerUri() const { return m_serverUri; }
    void setServerUri(const QString &uri);
    QString UserName() const { return m_userName; }
    void setUserName(const QString &name);
    QString Password() const { return m_password; }
    void setPassword(const QString &password);
    QString ClientId() const { return m_clientId; }
    void setClientId(const QString &id)
    {
        m_clientId = id;
        m_prepared = false;
    }
    // PEM certificates that https connections trust; empty: the system's.
    QString caFile() const { return m_caFile; }
    void setCaFile(const QString &path);

    // Seconds a request may take before the caller is told it failed; keep it
    // above the server's lock wait timeout.
    int requestTimeout() const { return m_requestTimeout; }
    void setRequestTimeout(int seconds) { m_requestTimeout = seconds; }
    // Ask for compressed results. Off by default on loopback, where it only costs time.
    void setCompression(bool on)
    {
        m_compression = on;
        m_compressionSet = true;
        m_prepared = false;
    }

    // Connected exactly while the connection holds a database instance.
    bool Connected() const { return !m_instanceId.isEmpty(); }
    // Opens an instance unless one is held; false with lastError() on failure.
    bool Connect();
    // Ends the instance on the server (its locks and open transaction go with
    // it). Always leaves the connection disconnected, even when the server
    // cannot be told.
    void Disconnect();
    bool setConnected(bool on);

    // The client's own transaction calls.
    bool BeginTransaction();
    bool Commit();
    bool Rollback();
    // True from a BeginTransaction() until its Commit() or Rollback().
    bool inTransaction() const { return m_inTransaction; }
    // Runs work once the open transaction has committed, while context lives;
    // a rollback (or the instance's end) drops it. Without a transaction it
    // runs now. What a screen keeps as saved follows the commit, not the statement.
    void afterCommit(QObject *context, std::function<void()> work);

    const rdb::RdbError &lastError() const { return m_lastError; }
    QString lastErrorText() const { return m_lastError.message; }
    QString instanceId() const { return m_instanceId; }

    // Runs one statement in this connection's instance. wantRows selects a
    // result set; otherwise only the affected-row count comes back. A failure
    // is logged here (parvex.rdb), a trace of every request under parvex.rdb.debug.
    bool run(const QString &sql, bool wantRows, rdb::RdbResultSet &out);

    // Runs a rows request (rdbproto::encodeRowsHead and its cells): the rows
    // bound to one statement with a ? per column, as one statement in this
    // connection's instance; the affected rows. A server that does not take
    // them refuses before anything runs, and boundRows() turns false: the
    // caller then sends the rows as statement text.
    platform::Result<qint64> runRows(const QByteArray &request);
    // Rows go bound while the server takes them; off sends them as text.
    bool boundRows() const { return m_boundRows; }
    void setBoundRows(bool on) { m_boundRows = on; }

private:
    bool runStatement(const QString &sql, bool wantRows, rdb::RdbResultSet &out);
    platform::Result<qint64> runRowsRequest(const QByteArray &request);
    bool request(char op, const QByteArray &payload, QByteArray &body);
    bool readExecResult(const QByteArray &body, rdb::RdbResultSet &out);
    bool prepare();
    void resetTransport();

    QString m_serverUri;
    QString m_userName;
    QString m_password;
    QString m_clientId;
    QString m_caFile;
    QString m_instanceId;
    int m_requestTimeout = 120;
    bool m_compression = false;
    bool m_compressionSet = false;
    // What every request of this connection sends alike, made once.
    bool m_prepared = false;
    QByteArray m_target;
    QList<QPair<QByteArray, QByteArray>> m_fixedHeaders;
    rdb::RdbError m_lastError;
    std::unique_ptr<rdb::RdbTransport> m_transport;
    bool m_inTransaction = false;
    bool m_boundRows = true;
    QList<QPair<QPointer<QObject>, std::function<void()>>> m_afterCommit;
};
