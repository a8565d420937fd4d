// Times the remote-database path (TXDataset -> parvex-dbserver -> MariaDB)
// against the MariaDB C connector on the same server, in one run:
//   (a) 2,000 one-row selects, (b) 2,000 single-row inserts,
//   (c) one 5,000-row select of 20 text columns,
//   (d) 200 new connections with one select each,
// over plain HTTP (the fixture's server) and over TLS (a server of its own with
// a test certificate), with the server's CPU time per request. Every field of
// every row is read as a QString on both paths. Each case runs three times;
// the best time counts. The goals judge plain HTTP against the connector.
//
// Needs the private database of scripts/devdb.sh (PARVEX_TEST_ENV), as the tests.

#include "bench/benchrounds.h"
#include "platform/sqlquote.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "tests/support/testcertificates.h"
#include "tests/support/testdatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <mysql.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Case (a) asks for the ids 1 to kSelects, and B1 is filled with 2,000 rows, so a larger value
// needs a larger B1. The case names repeat these counts as text and must be changed along with
// them.
constexpr int kSelects = 2000;
constexpr int kInserts = 2000;
constexpr int kRows = 5000;
constexpr int kCols = 20;
constexpr int kConnects = 200;
constexpr int kRuns = 3;

// The two figures are taken differently: the wall time is the smallest of the runs, the server's
// CPU time their mean.
struct Timing
{
    double bestMs = 1e300;
    double serverCpuMicros = 0; // per run
};

// Reads the server's CPU time once before and once after all runs, outside the timers, and divides
// the difference by kRuns. If it grows by 900,000 us over three runs, that is 300,000 per run,
// which the report divides by the 2,000 requests of case (a) to print 150. The connector's cases
// leave serverPid at 0 and use only bestMs.
Timing best(const std::function<void()> &f, qint64 serverPid = 0, bool newConnections = false)
{
    Timing t;
    const double cpu0 = processCpuMicros(serverPid, newConnections);
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        f();
        t.bestMs = std::min(t.bestMs, timer.nsecsElapsed() / 1e6);
    }
    t.serverCpuMicros = (processCpuMicros(serverPid, newConnections) - cpu0) / kRuns;
    return t;
}

// Runs a statement whose rows nobody needs. A result, if there is one, must still be fetched and
// freed, or the connection refuses the next query as out of sync; an INSERT has none and gives a
// null pointer here.
void directExec(MYSQL *c, const QByteArray &sql)
{
    if (mysql_real_query(c, sql.constData(), sql.size()) != 0)
        bench::die("direct", QString::fromUtf8(mysql_error(c)));
    if (MYSQL_RES *r = mysql_store_result(c))
        mysql_free_result(r);
}

// The whole result is brought to the client before the first row is read, then each field becomes
// a QString as on the remote path. The character count gives the conversions a result to add up.
qsizetype directSelect(MYSQL *c, const QByteArray &sql)
{
    if (mysql_real_query(c, sql.constData(), sql.size()) != 0)
        bench::die("direct", QString::fromUtf8(mysql_error(c)));
    MYSQL_RES *r = mysql_store_result(c);
    const unsigned n = mysql_num_fields(r);
    qsizetype chars = 0;
    while (MYSQL_ROW row = mysql_fetch_row(r)) {
        // The lengths belong to the row just fetched, so they are asked for again on each pass. A
        // NULL field has length 0 and adds nothing.
        const unsigned long *len = mysql_fetch_lengths(r);
        for (unsigned i = 0; i < n; ++i)
            chars += QString::fromUtf8(row[i], qsizetype(len[i])).size();
    }
    mysql_free_result(r);
    return chars;
}

// The counterpart of directSelect: opening the dataset, visiting every row and converting every
// field all fall into the measured time.
qsizetype remoteSelect(TRemoteDBDatabase *db, const QString &sql)
{
    TXDataset q(db);
    q.setSQL(sql);
    if (!q.Open())
        bench::die("remote", q.lastError());
    qsizetype chars = 0;
    const int n = q.FieldCount();
    for (q.First(); !q.Eof(); q.Next())
        for (int i = 0; i < n; ++i)
            chars += q.Fields(i).AsString().size();
    return chars;
}

void remoteExec(TRemoteDBDatabase *db, const QString &sql)
{
    TXDataset q(db);
    q.setSQL(sql);
    if (!q.ExecSQL())
        bench::die("remote", q.lastError());
}

} // namespace

// Prepares three ways to the same test database: the connector, the plain HTTP server and the TLS
// server. The tables are created once over the plain connection before any case runs, and the
// cases then run one after the other.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!TestDatabase::setUp())
        bench::die("setup", TestDatabase::errorText());

    QSettings env(qEnvironmentVariable("PARVEX_TEST_ENV"), QSettings::IniFormat);
    const QByteArray socket = env.value(u"env/socket"_s).toString().toUtf8();
    const QByteArray dbName = TestDatabase::databaseName().toUtf8();
    MYSQL *direct = mysql_init(nullptr);
    // Has to be set before connecting. directSelect decodes the fields as UTF-8, and the direct
    // inserts send UTF-8 bytes.
    mysql_optionsv(direct, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    // The host "localhost" together with a socket path makes the connector use the Unix socket, so
    // the direct times contain no TCP.
    if (!mysql_real_connect(direct, "localhost", "root", nullptr, dbName.constData(), 0, socket.constData(),
                            0))
        bench::die("direct connect", QString::fromUtf8(mysql_error(direct)));

    TRemoteDBDatabase remote;
    TestDatabase::configureConnections(&remote, nullptr);
    // scripts/devdb.sh keeps the fixture server's process id beside env.ini.
    QFile pidFile(QFileInfo(qEnvironmentVariable("PARVEX_TEST_ENV")).dir().filePath(u"dbserver.pid"_s));
    // Without a readable file the process id is 0, the same value best() has when no server is
    // given.
    const qint64 plainPid = pidFile.open(QIODevice::ReadOnly) ? pidFile.readAll().trimmed().toLongLong() : 0;

    // Declared before the TLS server, so it is destroyed after it and the certificate files stay
    // in place as long as the server object lives. Case (d) also hands the CA file to each new
    // connection.
    QTemporaryDir certDir;
    TestCertificates certs;
    QString error;
    if (!certs.make(certDir.path(), error))
        bench::die("certificates", error);
    PrivateDbServer tlsServer;
    PrivateDbServer::Options tlsOptions;
    tlsOptions.tlsCertificate = certs.serverCert;
    tlsOptions.tlsKey = certs.serverKey;
    if (!tlsServer.start(tlsOptions, error))
        bench::die("TLS server", error);
    const QString tlsUri = tlsServer.uriFor(u"/PARVEX/Server1"_s);
    TRemoteDBDatabase secure;
    TestDatabase::configureConnections(&secure, nullptr);
    // Set after the fixture's own settings, so that the TLS address and the CA file are the ones
    // that stay.
    secure.setServerUri(tlsUri);
    secure.setCaFile(certs.caFile);

    // Each piece starts with a comma because it follows the ID column or seq. Column C0 of row 7
    // gets "0번째 열 값 7", and the longest value, for C19 of row 5000, still fits VARCHAR(40).
    QString cols, vals;
    for (int i = 0; i < kCols; ++i) {
        cols += u", C%1 VARCHAR(40)"_s.arg(i);
        vals += u", concat('%1번째 열 값 ', seq)"_s.arg(i);
    }
    remoteExec(&remote, u"CREATE TABLE B1 (ID INT PRIMARY KEY, TXT VARCHAR(40))"_s);
    // seq_1_to_2000 is a virtual table of MariaDB's Sequence engine, so one statement fills the
    // table with the ids 1 to 2000.
    remoteExec(&remote, u"INSERT INTO B1 SELECT seq, concat('이름', seq) FROM seq_1_to_2000"_s);
    remoteExec(&remote, u"CREATE TABLE B20 (ID INT PRIMARY KEY"_s + cols + u")"_s);
    remoteExec(&remote, u"INSERT INTO B20 SELECT seq"_s + vals + u" FROM seq_1_to_5000"_s);
    // The rows of all runs pile up here: three paths with three runs of 2,000 inserts leave
    // 18,000. The generated key keeps them from colliding.
    remoteExec(&remote, u"CREATE TABLE BI (ID INT AUTO_INCREMENT PRIMARY KEY, TXT VARCHAR(40), N INT)"_s);

    // C0 is already in the text, so the loop starts at 1. The same statement is built in both
    // string types beforehand, which keeps the conversion out of the direct time.
    QString wide = u"SELECT C0"_s;
    QByteArray wideDirect = "SELECT C0";
    for (int i = 1; i < kCols; ++i) {
        wide += u", C%1"_s.arg(i);
        wideDirect += ", C" + QByteArray::number(i);
    }
    wide += u" FROM B20"_s;
    wideDirect += " FROM B20";

    // All statements go over the one connection the caller passes, so connecting is not what cases
    // (a) and (b) measure.
    const auto selects = [](TRemoteDBDatabase *db) {
        for (int i = 1; i <= kSelects; ++i)
            remoteSelect(db, sqlFormat(u"SELECT ID, TXT FROM B1 WHERE ID = %s"_s, {QString::number(i)}));
    };
    const auto inserts = [](TRemoteDBDatabase *db) {
        for (int i = 1; i <= kInserts; ++i)
            remoteExec(db, sqlFormat(u"INSERT INTO BI (TXT, N) VALUES (%s, %s)"_s,
                                     {u"행 %1"_s.arg(i), QString::number(i)}));
    };
    // Creating, configuring and disconnecting the object counts in the time as well as the select.
    // Plain HTTP passes an empty CA file.
    const auto connects = [](const QString &uri, const QString &caFile) {
        for (int i = 0; i < kConnects; ++i) {
            TRemoteDBDatabase fresh;
            TestDatabase::configureConnections(&fresh, nullptr);
            fresh.setServerUri(uri);
            fresh.setCaFile(caFile);
            remoteSelect(&fresh, u"SELECT 1"_s);
            fresh.Disconnect();
        }
    };

    struct Case
    {
        const char *name;
        int requests;
        Timing plain;
        Timing tls;
        // 0 when the connector has no counterpart; no ratio is then worked out.
        double directMs;
        double goal; // 0: not judged
    };
    std::vector<Case> cases;
    // Values in braces are evaluated from left to right, so the plain, TLS and direct runs follow
    // each other and never overlap.
    cases.push_back({"(a) 2000 one-row selects", kSelects, best([&] { selects(&remote); }, plainPid),
                     best([&] { selects(&secure); }, tlsServer.processId()),
                     best([&] {
                         for (int i = 1; i <= kSelects; ++i)
                             directSelect(direct, "SELECT ID, TXT FROM B1 WHERE ID = '" +
                                                      QByteArray::number(i) + "'");
                     }).bestMs,
                     2.0});
    cases.push_back({"(b) 2000 single-row inserts", kInserts, best([&] { inserts(&remote); }, plainPid),
                     best([&] { inserts(&secure); }, tlsServer.processId()),
                     best([&] {
                         for (int i = 1; i <= kInserts; ++i)
                             directExec(direct, "INSERT INTO BI (TXT, N) VALUES ('" +
                                                    u"행 %1"_s.arg(i).toUtf8() + "', '" +
                                                    QByteArray::number(i) + "')");
                     }).bestMs,
                     2.0});
    // One request per run, so the CPU column shows the cost of the whole 5,000-row select.
    cases.push_back({"(c) 5000 rows x 20 text columns", 1,
                     best([&] { remoteSelect(&remote, wide); }, plainPid),
                     best([&] { remoteSelect(&secure, wide); }, tlsServer.processId()),
                     best([&] { directSelect(direct, wideDirect); }).bestMs, 1.5});
    cases.push_back({"(d) 200 new connections", kConnects,
                     best([&] { connects(TestDatabase::dataUri(), QString()); }, plainPid, true),
                     best([&] { connects(tlsUri, certs.caFile); }, tlsServer.processId(), true), 0, 0});

    std::printf("%-32s %9s %9s %6s %5s %9s %6s   %s\n", "case", "direct ms", "plain ms", "ratio", "goal",
                "TLS ms", "ratio", "server CPU us per request (d: per connection), plain / TLS");
    bool allMet = true;
    for (const Case &c : cases) {
        // A plain time of 300 ms against 200 ms direct gives 1.5, within a goal of 2.0. Case (d)
        // has no direct time, so its ratio stays 0 instead of dividing by zero, and its goal of 0
        // counts as met.
        const double ratio = c.directMs > 0 ? c.plain.bestMs / c.directMs : 0;
        const double tlsRatio = c.directMs > 0 ? c.tls.bestMs / c.directMs : 0;
        const bool met = c.goal == 0 || ratio <= c.goal;
        allMet = allMet && met;
        std::printf("%-32s %9.1f %9.1f %6.2f %5.1f %9.1f %6.2f   %.1f / %.1f%s\n", c.name, c.directMs,
                    c.plain.bestMs, ratio, c.goal, c.tls.bestMs, tlsRatio,
                    c.plain.serverCpuMicros / c.requests, c.tls.serverCpuMicros / c.requests,
                    met ? "" : "  (over goal)");
    }
    mysql_close(direct);
    std::printf("%s\n", allMet ? "all ratios within their goals" : "some ratios over their goals");
    // The exit code is 0 even when a ratio is over its goal; a script has to read the printed
    // lines to notice.
    return 0;
}
