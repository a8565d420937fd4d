// Times the remote-database path (TXDataset -> parvex-dbserver -> MariaDB)
// against the MariaDB C connector on the same server, in one run:
//   (a) 2,000 one-row selects, (b) 2,000 single-row inserts,
//   (c) one 5,000-row select of 20 text columns.
// Every field of every row is read as a QString on both paths. Each case runs
// three times; the best time counts.
//
// Needs the private database of scripts/devdb.sh (PARVEX_TEST_ENV), as the tests.

#include "platform/sqlquote.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "tests/support/testdatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>

#include <cstdio>
#include <functional>
#include <mysql.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSelects = 2000;
constexpr int kInserts = 2000;
constexpr int kRows = 5000;
constexpr int kCols = 20;

double best(const std::function<void()> &f)
{
    double bestMs = 1e300;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        bestMs = std::min(bestMs, t.nsecsElapsed() / 1e6);
    }
    return bestMs;
}

void die(const char *what, const QString &detail)
{
    std::fprintf(stderr, "bench: %s: %s\n", what, qPrintable(detail));
    std::exit(1);
}

void directExec(MYSQL *c, const QByteArray &sql)
{
    if (mysql_real_query(c, sql.constData(), sql.size()) != 0)
        die("direct", QString::fromUtf8(mysql_error(c)));
    if (MYSQL_RES *r = mysql_store_result(c))
        mysql_free_result(r);
}

qsizetype directSelect(MYSQL *c, const QByteArray &sql)
{
    if (mysql_real_query(c, sql.constData(), sql.size()) != 0)
        die("direct", QString::fromUtf8(mysql_error(c)));
    MYSQL_RES *r = mysql_store_result(c);
    const unsigned n = mysql_num_fields(r);
    qsizetype chars = 0;
    while (MYSQL_ROW row = mysql_fetch_row(r)) {
        const unsigned long *len = mysql_fetch_lengths(r);
        for (unsigned i = 0; i < n; ++i)
            chars += QString::fromUtf8(row[i], qsizetype(len[i])).size();
    }
    mysql_free_result(r);
    return chars;
}

qsizetype remoteSelect(TRemoteDBDatabase *db, const QString &sql)
{
    TXDataset q(db);
    q.setSQL(sql);
    if (!q.Open())
        die("remote", q.lastError());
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
        die("remote", q.lastError());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!TestDatabase::setUp())
        die("setup", TestDatabase::errorText());

    QSettings env(qEnvironmentVariable("PARVEX_TEST_ENV"), QSettings::IniFormat);
    const QByteArray socket = env.value(u"env/socket"_s).toString().toUtf8();
    const QByteArray dbName = TestDatabase::databaseName().toUtf8();
    MYSQL *direct = mysql_init(nullptr);
    mysql_optionsv(direct, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    if (!mysql_real_connect(direct, "localhost", "root", nullptr, dbName.constData(), 0, socket.constData(),
                            0))
        die("direct connect", QString::fromUtf8(mysql_error(direct)));

    TRemoteDBDatabase remote;
    TestDatabase::configureConnections(&remote, nullptr);

    QString cols, vals;
    for (int i = 0; i < kCols; ++i) {
        cols += u", C%1 VARCHAR(40)"_s.arg(i);
        vals += u", concat('%1번째 열 값 ', seq)"_s.arg(i);
    }
    remoteExec(&remote, u"CREATE TABLE B1 (ID INT PRIMARY KEY, TXT VARCHAR(40))"_s);
    remoteExec(&remote, u"INSERT INTO B1 SELECT seq, concat('이름', seq) FROM seq_1_to_2000"_s);
    remoteExec(&remote, u"CREATE TABLE B20 (ID INT PRIMARY KEY"_s + cols + u")"_s);
    remoteExec(&remote, u"INSERT INTO B20 SELECT seq"_s + vals + u" FROM seq_1_to_5000"_s);
    remoteExec(&remote, u"CREATE TABLE BI (ID INT AUTO_INCREMENT PRIMARY KEY, TXT VARCHAR(40), N INT)"_s);

    struct Case
    {
        const char *name;
        double remoteMs;
        double directMs;
        double goal;
    };
    std::vector<Case> cases;

    cases.push_back(
        {"(a) 2000 one-row selects", best([&] {
             for (int i = 1; i <= kSelects; ++i)
                 remoteSelect(&remote,
                              sqlFormat(u"SELECT ID, TXT FROM B1 WHERE ID = %s"_s, {QString::number(i)}));
         }),
         best([&] {
             for (int i = 1; i <= kSelects; ++i)
                 directSelect(direct, "SELECT ID, TXT FROM B1 WHERE ID = '" + QByteArray::number(i) + "'");
         }),
         2.0});
    cases.push_back({"(b) 2000 single-row inserts", best([&] {
                         for (int i = 1; i <= kInserts; ++i)
                             remoteExec(&remote, sqlFormat(u"INSERT INTO BI (TXT, N) VALUES (%s, %s)"_s,
                                                           {u"행 %1"_s.arg(i), QString::number(i)}));
                     }),
                     best([&] {
                         for (int i = 1; i <= kInserts; ++i)
                             directExec(direct, "INSERT INTO BI (TXT, N) VALUES ('" +
                                                    u"행 %1"_s.arg(i).toUtf8() + "', '" +
                                                    QByteArray::number(i) + "')");
                     }),
                     2.0});
    cases.push_back({"(c) 5000 rows x 20 text columns", best([&] {
                         remoteSelect(
                             &remote, u"SELECT C0"_s + [] {
                                 QString s;
                                 for (int i = 1; i < kCols; ++i)
                                     s += u", C%1"_s.arg(i);
                                 return s;
                             }() + u" FROM B20"_s);
                     }),
                     best([&] {
                         QByteArray s = "SELECT C0";
                         for (int i = 1; i < kCols; ++i)
                             s += ", C" + QByteArray::number(i);
                         directSelect(direct, s + " FROM B20");
                     }),
                     1.5});

    std::printf("%-34s %12s %12s %8s %6s\n", "case", "remote ms", "direct ms", "ratio", "goal");
    bool allMet = true;
    for (const Case &c : cases) {
        const double ratio = c.remoteMs / c.directMs;
        allMet = allMet && ratio <= c.goal;
        std::printf("%-34s %12.1f %12.1f %8.2f %6.1f%s\n", c.name, c.remoteMs, c.directMs, ratio, c.goal,
                    ratio <= c.goal ? "" : "  (over goal)");
    }
    mysql_close(direct);
    std::printf("%s\n", allMet ? "all ratios within their goals" : "some ratios over their goals");
    return 0;
}
