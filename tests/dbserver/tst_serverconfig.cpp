// The server's ini file: every key lands in its setting, and a file that is
// wrong is refused with the line or key that is wrong, never half-read.

#include "dbserver/serverconfig.h"

#include <QTemporaryDir>
#include <QTest>

#include <fstream>

// Both tests write their ini text to a new file, load it with ServerConfig::load and compare the
// outcome: the settings after a good file, the error text after a bad one.
class tst_ServerConfig : public QObject
{
    Q_OBJECT
private slots:
    void keysReachTheirSettings();
    void refusals_data();
    void refusals();

private:
    // Deleted with the test object, so the files stay readable until the last test function has
    // run.
    QTemporaryDir dir;
    std::string write(const std::string &text)
    {
        // Static, so the count runs on across tests and data rows: s1.ini, s2.ini and so on. No
        // file overwrites an earlier one.
        static int n = 0;
        const std::string path = dir.filePath(QStringLiteral("s%1.ini").arg(++n)).toStdString();
        // The stream is a temporary that closes at the end of this statement; the text is
        // therefore on disk before load() opens the path.
        std::ofstream(path) << text;
        return path;
    }
};

// The capital P is deliberate: the test looks the route up as "/parvex".
static const std::string kRequired = "[routes]\n/Parvex = parvex\n[users]\nclient = sha256:ab\n";

void tst_ServerConfig::keysReachTheirSettings()
{
    dbserver::ServerConfig c;
    std::string error;
    // The text also mixes the case of section and key, pads values with spaces, leaves them out
    // around "=", and puts a space inside the password.
    QVERIFY2(
        c.load(write("; comment\n[Server]\n  Listen = 0.0.0.0 \nport=0\nport_file = /tmp/p\n"
                     "max_instances = 7\nmax_instances_per_peer = 0\nauth_block_time = 9\n"
                     "max_connections_per_peer = 5\nmax_pending_per_peer = 0\n"
                     "spin = 0\nmax_result_bytes = 1048576\ncompress_above = 10\n"
                     "[mariadb]\nsocket = /run/m.sock\nhost = db\nport = 3307\nuser = u\npassword = p w\n"
                     "[test]\ndatabase_prefix = tst_\n" +
                     kRequired),
               error),
        error.c_str());
    QCOMPARE(c.listenHost, "0.0.0.0");
    // Zero is a legal value here, as it is for the per-peer limits and spin below; max_instances =
    // 0 is refused, see refusals_data().
    QCOMPARE(c.port, 0);
    QCOMPARE(c.portFile, "/tmp/p");
    QCOMPARE(c.maxInstances, 7);
    QCOMPARE(c.maxInstancesPerPeer, 0);
    QCOMPARE(c.authBlockSec, 9);
    QCOMPARE(c.maxConnectionsPerPeer, 5);
    QCOMPARE(c.maxPendingPerPeer, 0);
    QCOMPARE(c.spinMicros, 0);
    QCOMPARE(c.maxResultBytes, std::size_t(1048576));
    QCOMPARE(c.compressAbove, std::size_t(10));
    QCOMPARE(c.dbSocket, "/run/m.sock");
    QCOMPARE(c.dbHost, "db");
    QCOMPARE(c.dbPort, 3307); // [mariadb] port, not the server's
    QCOMPARE(c.dbUser, "u");
    QCOMPARE(c.dbPassword, "p w");
    QCOMPARE(c.testDatabasePrefix, "tst_");
    QCOMPARE(c.routes.at("/parvex"), "parvex"); // paths compare without regard to case
    QCOMPARE(c.users.at("client"), "sha256:ab");
    QCOMPARE(c.readTimeoutSec, 30); // untouched keys keep their defaults
}

// The error column holds what follows the file path. Syntax and number errors carry a line number,
// the others only the key, the section or the rule.
void tst_ServerConfig::refusals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    // The value begins with digits, so reading only as far as the "x" would wrongly yield 20; the
    // whole value has to be a number.
    QTest::newRow("number with a tail") << "[server]\nport = 20x1\n"
                                        << ":2: not a number: port";
    // Blank lines count: header 1, blank 2, key 3.
    QTest::newRow("size not a number") << "[server]\n\nmax_header_bytes = many\n"
                                       << ":3: not a number: max_header_bytes";
    QTest::newRow("unknown server key") << "[server]\nlisten_host = x\n"
                                        << ": unknown key [server] listen_host";
    // spin is a good key under [server], so this row shows that keys are checked per section.
    QTest::newRow("server key under mariadb") << "[mariadb]\nspin = 1\n"
                                              << ": unknown key [mariadb] spin";
    QTest::newRow("unknown test key") << "[test]\nprefix = x\n"
                                      << ": unknown key [test] prefix";
    QTest::newRow("unknown section") << "[client]\nx = 1\n"
                                     << ": unknown section [client]";
    QTest::newRow("line without =") << "[server]\nport\n"
                                    << ":2: expected key = value";
    QTest::newRow("no routes") << "[users]\nclient = x\n"
                               << ": no [routes]";
    QTest::newRow("certificate without key") << "[server]\ntls_certificate = c.pem\n"
                                             << ": tls_certificate and tls_key go together";
    QTest::newRow("zero instances") << "[server]\nmax_instances = 0\n"
                                    << ": limits and timeouts must be positive";
}

void tst_ServerConfig::refusals()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    const std::string body = text.toStdString();
    // A row that brings its own [users] is run as it stands, without kRequired; a new row
    // containing [users] must allow for that.
    const bool noRoutes = body.find("[users]") != std::string::npos;
    // Appended after the body, so the line numbers expected in the rows stay right.
    const std::string path = write(noRoutes ? body : body + kRequired);
    dbserver::ServerConfig c;
    std::string got;
    QVERIFY(!c.load(path, got));
    QCOMPARE(QString::fromStdString(got), QString::fromStdString(path) + error);
}

QTEST_GUILESS_MAIN(tst_ServerConfig)
#include "tst_serverconfig.moc"
