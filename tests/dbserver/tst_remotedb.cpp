// The remote-database contract, end to end through the real client and server.

#include "platform/sqlquote.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "rdbproto/rdbproto.h"
#include "tests/support/testdatabase.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <atomic>
#include <future>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Hands out a client that holds no server instance yet; the first statement or an explicit
// Connect() obtains one. The caller owns it, and datasets here take its raw pointer, so each test
// declares the owner before them and they are destroyed first.
std::unique_ptr<TRemoteDBDatabase> openConnection(const QString &uri = TestDatabase::dataUri(),
                                                  const QString &password = TestDatabase::password())
{
    return TestDatabase::newConnection(uri, u"tst_remotedb"_s, password);
}

// Reports failure by its return value instead of a QtTest macro, so worker threads can call it as
// well. On failure it also prints a warning of its own, which matters in tests that use
// failOnWarning.
bool exec(TRemoteDBDatabase *c, const QString &sql)
{
    TXDataset q(c);
    q.setSQL(sql);
    const bool ok = q.ExecSQL();
    if (!ok)
        qWarning() << sql << q.lastError();
    return ok;
}

// Gives the first field of the first row as text. A refused statement and an empty result both
// give "<fail>", while a count over an empty table still has one row and gives "0".
QString scalar(TRemoteDBDatabase *c, const QString &sql)
{
    TXDataset q(c);
    q.setSQL(sql);
    if (!q.Open() || q.IsEmpty())
        return u"<fail>"_s;
    return q.Fields(0).AsString();
}

// Sends raw bytes to the shared server and returns the HTTP status.
int rawStatus(const QByteArray &request)
{
    QTcpSocket s;
    s.connectToHost(u"127.0.0.1"_s, quint16(QUrl(TestDatabase::dataUri()).port()));
    // Negative results are kept apart from HTTP statuses: -1 means no connection was made, -2 that
    // the answer had no second word.
    if (!s.waitForConnected(3000))
        return -1;
    s.write(request);
    s.waitForBytesWritten(3000);
    QByteArray answer;
    // Reads until the status line is complete, waiting up to five seconds for each further piece.
    // Splitting "HTTP/1.1 404 Not Found" at the spaces then puts 404 in parts[1].
    while (!answer.contains("\r\n") && s.waitForReadyRead(5000))
        answer += s.readAll();
    const QList<QByteArray> parts = answer.split(' ');
    return parts.size() > 1 ? parts[1].toInt() : -2;
}

// Builds a whole HTTP request by hand, so tests can send what the real client would not. Each
// header line in extra must bring its own CRLF, because Content-Length follows it directly.
QByteArray post(const QByteArray &path, const QByteArray &body, bool auth = true,
                const QByteArray &extra = {})
{
    QByteArray r = "POST " + path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\nX-Parvex-Protocol: 1\r\n";
    if (auth)
        r += "Authorization: Basic " +
             (TestDatabase::userName() + u':' + TestDatabase::password()).toUtf8().toBase64() + "\r\n";
    r += extra;
    r += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    return r;
}

using rdbproto::FieldType;

// A cell of a rows request: its bytes, or NULL.
struct RowsCell
{
    // With null set, the text is not looked at. Empty text without the flag is an empty string,
    // which is a different value from NULL.
    QByteArray text;
    bool null = false;
};

// Cells are given row by row in one flat list, and their number is not compared with types and
// rows. That lets a test announce two rows of two columns but supply two cells instead of four.
QByteArray rowsRequest(const QByteArray &sql, const std::vector<FieldType> &types, std::uint32_t rows,
                       const QList<RowsCell> &cells)
{
    std::string out = rdbproto::encodeRowsHead(sql.toStdString(), types, rows);
    for (const RowsCell &c : cells) {
        if (c.null)
            rdbproto::appendNullCell(out);
        else
            rdbproto::appendCell(out, c.text.toStdString());
    }
    return QByteArray(out.data(), qsizetype(out.size()));
}

RowsCell integer(qint64 v)
{
    std::string out;
    rdbproto::appendIntegerCell(out, v);
    // Takes only the eight bytes after the leading one, since rowsRequest passes every cell that
    // isn't NULL through appendCell. An integer cell of another length is refused, as the
    // four-byte case below shows.
    return {QByteArray(out.data() + 1, 8)};
}

QByteArray dbQuery()
{
    return "/PARVEX/Server1?db=" + TestDatabase::databaseName().toUtf8();
}

} // namespace

// The tests share one server and three tables. T1 is emptied before every test and data row, T2 is
// used for locking and later gets a trigger that refuses inserts, and T3 is emptied by the test
// that stores into it. Statements through TestDatabase give a view from outside the client under
// test.
class tst_RemoteDb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!TestDatabase::setUp())
            QFAIL(qPrintable(TestDatabase::errorText()));
        QVERIFY(
            TestDatabase::exec(u"CREATE TABLE T1 (ID INT PRIMARY KEY, TXT VARCHAR(200)) ENGINE=InnoDB"_s));
        QVERIFY(TestDatabase::exec(u"CREATE TABLE T2 (ID INT PRIMARY KEY) ENGINE=InnoDB"_s));
        // The character set is needed for the four-byte emoji stored below. The scale of three
        // makes -0.5 come back as -0.500.
        QVERIFY(TestDatabase::exec(u"CREATE TABLE T3 (ID INT PRIMARY KEY, TXT VARCHAR(200) NULL, "
                                   "AMT DECIMAL(12,3) NULL) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4"_s));
    }

    // QtTest calls this before every test function and again for each data row, so IDs such as 1
    // can be reused freely.
    void init() { QVERIFY(TestDatabase::exec(u"DELETE FROM T1"_s)); }

    void connectedFollowsTheInstance()
    {
        auto c = openConnection();
        QVERIFY(!c->Connected());
        QCOMPARE(scalar(c.get(), u"select 1"_s), u"1"_s); // no explicit connect needed
        QVERIFY(c->Connected());
        const QString id = c->instanceId();
        QVERIFY(c->Connect()); // holding one already: nothing changes
        QCOMPARE(c->instanceId(), id);
        // connection_id() identifies the database session. The same number in two requests shows
        // that both ran in one session, which locks, transactions and user variables depend on.
        const QString session = scalar(c.get(), u"select connection_id()"_s);
        QCOMPARE(scalar(c.get(), u"select connection_id()"_s), session);
        c->Disconnect();
        QVERIFY(!c->Connected());
        QVERIFY(scalar(c.get(), u"select connection_id()"_s) != session);
        // Each hexadecimal digit carries four bits, so 32 digits hold 128. The id was copied into
        // a local string earlier, so it is still there after Disconnect().
        QCOMPARE(id.size(), 32); // 128 random bits
    }

    void lockWaitsForUnlockOrDisconnect_data()
    {
        QTest::addColumn<bool>("byDisconnect");
        QTest::newRow("unlock tables") << false;
        QTest::newRow("disconnect") << true;
    }

    void lockWaitsForUnlockOrDisconnect()
    {
        QFETCH(bool, byDisconnect);
        auto holder = openConnection();
        QVERIFY(exec(holder.get(), u"lock tables T1 write"_s));

        // -1 means the lock has not been obtained. It is atomic because this thread reads it while
        // the waiter may be writing.
        std::atomic<qint64> waitedMs{-1};
        std::thread waiter([&] {
            auto other = openConnection(TestDatabase::lockUri());
            QElapsedTimer t;
            t.start();
            // The statement returns only once the holder has given up the lock. The time is stored
            // on success alone, so a refused lock leaves -1 and fails the final check.
            if (exec(other.get(), u"lock tables T1 write"_s))
                waitedMs = t.elapsed();
            exec(other.get(), u"unlock tables"_s);
        });
        // Gives the waiter time to start and block. Its clock starts a little after this pause
        // does: if it starts 40 ms late and the lock is freed at 700 ms, it measures about 660,
        // hence the lower bound of 600.
        QThread::msleep(700);
        QCOMPARE(waitedMs.load(), qint64(-1)); // still waiting
        // The holder is served while the other waits: the server is not blocked.
        QCOMPARE(scalar(holder.get(), u"select count(*) from T1"_s), u"0"_s);
        if (byDisconnect)
            holder->Disconnect();
        else
            QVERIFY(exec(holder.get(), u"unlock tables"_s));
        // The result is final only after the join, since the waiter stores it after getting the
        // lock.
        waiter.join();
        QVERIFY2(waitedMs >= 600, qPrintable(QString::number(waitedMs)));
    }

    void rollbackUndoesInsert()
    {
        auto c = openConnection();
        QVERIFY(exec(c.get(), u"begin"_s));
        QVERIFY(exec(c.get(), u"insert into T1 values (1, 'a')"_s));
        // The uncommitted row is visible here because both requests run in the same session.
        QCOMPARE(scalar(c.get(), u"select count(*) from T1"_s), u"1"_s);
        QVERIFY(exec(c.get(), u"RollBack"_s));
        QCOMPARE(scalar(c.get(), u"select count(*) from T1"_s), u"0"_s);

        // The same transaction rules are now reached through the client's own methods instead of
        // SQL text.
        QVERIFY(c->BeginTransaction());
        QVERIFY(exec(c.get(), u"insert into T1 values (2, 'b')"_s));
        QVERIFY(c->Commit());
        auto other = openConnection();
        // A second connection sees only what was committed. The count is 1 and not 2 because row 1
        // was rolled back and row 2 was kept.
        QCOMPARE(scalar(other.get(), u"select count(*) from T1"_s), u"1"_s);
    }

    void idleInstanceExpiresAndReleasesItsLock()
    {
        PrivateDbServer server;
        QString error;
        QVERIFY2(server.start(2, error), qPrintable(error));
        auto holder = openConnection(server.uriFor(u"/PARVEX/LockServer"_s));
        QVERIFY(exec(holder.get(), u"lock tables T2 write"_s));
        QVERIFY(holder->Connected());

        // Another client waits for the lock; the idle holder's instance ends.
        auto other = openConnection(server.uriFor(u"/PARVEX/LockServer"_s));
        QElapsedTimer t;
        // From here the holder sends nothing, so its instance can run out. At least a second of
        // waiting shows that the lock was really held, and the upper bound that it was given up in
        // reasonable time.
        t.start();
        QVERIFY(exec(other.get(), u"lock tables T2 write"_s));
        QVERIFY2(t.elapsed() >= 1000 && t.elapsed() < 15000, qPrintable(QString::number(t.elapsed())));
        QVERIFY(exec(other.get(), u"unlock tables"_s));

        // The expired holder is told so, and its connection is no longer connected.
        TXDataset q(holder.get());
        q.setSQL(u"select 1"_s);
        // The statement is not quietly moved to a new instance, because the lock and session state
        // it may rely on are gone. The caller sees 410 once, and the request after that starts
        // afresh.
        QVERIFY(!q.Open());
        QCOMPARE(holder->lastError().code, 410);
        QVERIFY(!holder->Connected());
        QCOMPARE(scalar(holder.get(), u"select 1"_s), u"1"_s); // a new instance on the next request
    }

    void wrongPasswordIsRefusedAndNothingRuns()
    {
        auto c = openConnection(TestDatabase::dataUri(), u"wrong"_s);
        TXDataset q(c.get());
        q.setSQL(u"insert into T1 values (7, 'x')"_s);
        QVERIFY(!q.ExecSQL());
        QCOMPARE(c->lastError().kind, rdb::RdbErrorKind::Service);
        QCOMPARE(c->lastError().code, 401);
        QVERIFY(!c->Connected());
        // The count is read through TestDatabase, not the refused client, to show that row 7 was
        // never stored.
        QCOMPARE(TestDatabase::scalar(u"select count(*) from T1"_s), u"0"_s);
        // Leaving out the Authorization header altogether gets the same status as a wrong
        // password.
        QCOMPARE(rawStatus(post(dbQuery(), "C", false)), 401);
    }

    void parallelClientsSeeOnlyTheirOwnInstance()
    {
        constexpr int clients = 16;
        std::vector<std::future<QString>> results;
        for (int i = 0; i < clients; ++i) {
            // The launch policy forces a thread for each client instead of deferring the work
            // until get(). The lambda returns a session number on success and a message otherwise,
            // leaving the QtTest checks to the main thread.
            results.push_back(std::async(std::launch::async, [i]() -> QString {
                auto c = openConnection();
                // User variables belong to one database session, so each client marks its own with
                // its number. If clients 3 and 5 shared a session, one of them would read the
                // other's number.
                if (!exec(c.get(), u"set @me = %1"_s.arg(i)))
                    return u"set failed"_s;
                const QString session = scalar(c.get(), u"select connection_id()"_s);
                for (int k = 0; k < 50; ++k) {
                    TXDataset q(c.get());
                    q.setSQL(u"select @me, connection_id()"_s);
                    if (!q.Open())
                        return q.lastError();
                    if (q.Fields(0).AsInteger() != i || q.Fields(1).AsString() != session)
                        return u"client %1 saw %2 in %3"_s.arg(i).arg(q.Fields(0).AsString(),
                                                                      q.Fields(1).AsString());
                }
                return session;
            }));
        }
        QSet<QString> sessions;
        for (auto &r : results) {
            const QString s = r.get();
            // A session number converts to a positive integer. A message such as "set failed"
            // converts to 0 and is then shown as the reason.
            QVERIFY2(s.toInt() > 0, qPrintable(s));
            sessions.insert(s);
        }
        // The set drops duplicates, so two clients in the same session would leave fewer than 16
        // entries.
        QCOMPARE(sessions.size(), clients);
    }

    void failedRequestIsNotSentAgain()
    {
        auto c = openConnection();
        c->setRequestTimeout(1);
        TXDataset q(c.get());
        // The statement sleeps for two seconds, longer than the client is prepared to wait.
        // sleep() returns 0, which becomes the text of row 9.
        q.setSQL(u"insert into T1 select 9, sleep(2)"_s);
        QVERIFY(!q.ExecSQL());
        QCOMPARE(c->lastError().kind, rdb::RdbErrorKind::Connection);
        // The server may still be running the statement after the client has given up, so the
        // count has to wait until the sleep is over.
        QThread::msleep(2500);
        // The row is there although the client reported failure. A Connection error therefore
        // doesn't tell a caller that the statement had no effect.
        QCOMPARE(TestDatabase::scalar(u"select count(*) from T1"_s), u"1"_s);
    }

    void sqlErrorsReachTheCaller()
    {
        auto c = openConnection();
        TXDataset q(c.get());
        q.setSQL(u"select * from NO_SUCH_TABLE"_s);
        QVERIFY(!q.Open());
        // The kind separates a statement the database refused from a refused request (Service) and
        // from a lost or timed-out one (Connection). For this kind the code is the database's own,
        // here 1146 for a missing table.
        QCOMPARE(c->lastError().kind, rdb::RdbErrorKind::Sql);
        QCOMPARE(q.lastErrorCode(), 1146);
        // Case is ignored because the database server may report table names in lower case,
        // depending on its settings.
        QVERIFY(q.lastError().contains(u"no_such_table"_s, Qt::CaseInsensitive));
        QVERIFY(c->Connected()); // the instance survives a refused statement
    }

    void failedStatementIsLoggedOnceWithoutItsValues_data()
    {
        // Every statement holds the value "secret-7"; the line must not.
        QTest::addColumn<QString>("sql");
        // The expected line is a regular expression, so the literal bar is escaped. Quoted parts
        // of the database's message appear as '…', whereas the trigger's message has no quotes and
        // is expected whole.
        QTest::addColumn<QString>("line");
        QTest::newRow("duplicate key") << u"insert into T1 (ID, TXT) values (1, 'secret-7')"_s
                                       << u"statement failed: INSERT T1 \\| 1062 Duplicate entry '…'"_s;
        QTest::newRow("syntax error, quotes in the value")
            << u"update T1 set TXT = 'it''s secret-7' wher ID = 1"_s
            << u"statement failed: UPDATE T1 \\| 1064 You have an error in your SQL syntax; .* near '…' at line 1"_s;
        QTest::newRow("missing table")
            << u"select * from `NO_SUCH` where TXT = 'secret-7'"_s
            << u"statement failed: SELECT NO_SUCH \\| 1146 Table '…' doesn't exist"_s;
        QTest::newRow("trigger refuses") << u"insert into T2 (ID) select length('secret-7')"_s
                                         << u"statement failed: INSERT T2 \\| 1644 T2 takes no rows"_s;
    }

    void failedStatementIsLoggedOnceWithoutItsValues()
    {
        QFETCH(QString, sql);
        QFETCH(QString, line);
        auto c = openConnection();
        // Puts ID 1 in place for the duplicate key case. It runs before failOnWarning is set, as
        // does the creation of the trigger.
        QVERIFY(exec(c.get(), u"insert into T1 (ID, TXT) values (1, 'x')"_s));
        // This function runs once per data row, so the trigger may already exist. It stays on T2
        // afterwards, and every later insert there is refused.
        QVERIFY(
            TestDatabase::exec(u"CREATE TRIGGER IF NOT EXISTS T2_REFUSES BEFORE INSERT ON T2 FOR EACH ROW "
                               u"SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'T2 takes no rows'"_s));
        // The test fails if this message never comes. Together with failOnWarning, which fails it
        // on any further warning, this allows exactly one line, and the anchors allow nothing
        // before or after it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u'^' + line + u'$'));
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        // Uses a dataset directly, since exec() would print its own warning with the full SQL and
        // fail the test.
        TXDataset q(c.get());
        q.setSQL(sql);
        QVERIFY(!(sql.startsWith(u"select"_s) ? q.Open() : q.ExecSQL()));
        QVERIFY(!q.lastError().isEmpty());
    }

    void debugTracesEveryRequestWithoutValues()
    {
        QLoggingCategory::setFilterRules(u"parvex.rdb.debug=true"_s);
        // Restores the filter even when a check returns early, so later tests don't run with
        // tracing on.
        auto off = qScopeGuard([] { QLoggingCategory::setFilterRules(u"parvex.rdb.debug=false"_s); });
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        // Registers a message that must appear. The anchors make it match the whole line, so a
        // value added to the trace would leave the expectation unmet.
        const auto expect = [](const char *line) {
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^%1$"_s.arg(QLatin1StringView(line))));
        };
        expect("connect: ok, \\d+ ms");
        expect("INSERT T1: 2 rows, \\d+ ms");
        expect("SELECT T1: 1 rows, \\d+ ms");
        // Zero rows, because the update below looks for ID 3 while only 1 and 2 exist.
        expect("UPDATE T1: 0 rows, \\d+ ms");
        expect("disconnect: ok, \\d+ ms");
        auto c = openConnection();
        QVERIFY(c->Connect());
        QVERIFY(exec(c.get(), u"insert into T1 (ID, TXT) values (1, 'secret-7'), (2, 'secret-7')"_s));
        QCOMPARE(scalar(c.get(), u"select TXT from T1 where ID = 1"_s), u"secret-7"_s);
        QVERIFY(exec(c.get(), u"update T1 set TXT = 'secret-8' where ID = 3"_s));
        c->Disconnect();
    }

    void badRequestsGetClearErrorsAndServingGoesOn_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        QTest::newRow("unknown op") << post(dbQuery(), "Z") << 400;
        // The explicit size of 8 keeps the zero bytes, where the bare literal would end at the
        // first of them. Only the three letters "sel" follow, fewer than the statement announces.
        QTest::newRow("truncated statement") << post(dbQuery(), QByteArray("Q\x10\0\0\0sel", 8)) << 400;
        QTest::newRow("empty body") << post(dbQuery(), {}) << 400;
        QTest::newRow("unknown path") << post("/PARVEX/Nowhere", "C") << 404;
        QTest::newRow("foreign database") << post("/PARVEX/Server1?db=mysql", "C") << 400;
        // An id the server doesn't know gets 410, the same status as an expired instance.
        QTest::newRow("unknown instance") << post(dbQuery(), "C", true, "X-Parvex-Instance: 00ff\r\n") << 410;
        QTest::newRow("wrong protocol")
            << QByteArray(post(dbQuery(), "C")).replace("X-Parvex-Protocol: 1", "X-Parvex-Protocol: 9")
            << 400;
        // 17 << 20 is 17,825,792 bytes, so the body is refused for its size with 413 instead of
        // the 400 given to malformed ones.
        QTest::newRow("oversized") << post(dbQuery(), "Q" + QByteArray(17 << 20, 'x')) << 413;
    }

    void badRequestsGetClearErrorsAndServingGoesOn()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        QCOMPARE(rawStatus(request), status);
        // A normal client must be served right after each bad request.
        auto c = openConnection();
        QCOMPARE(scalar(c.get(), u"select 1"_s), u"1"_s);
    }

    void rowsRequestsAreCheckedBeforeAnythingIsBound_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QString>("refusal");
        const QByteArray insert = "insert into T1 values (?, ?)";
        const std::vector<FieldType> both{FieldType::Integer, FieldType::String};
        // A well-formed request from which the cut and the lengthened cases below are made, so
        // that they differ from a valid one by a single byte.
        const QByteArray good = rowsRequest(insert, both, 1, {integer(1), {"x"}});
        QTest::newRow("fewer values than marks")
            << rowsRequest(insert, {FieldType::Integer}, 1, {integer(1)}) << u"takes 2 values"_s;
        QTest::newRow("more values than marks")
            << rowsRequest(insert, {FieldType::Integer, FieldType::String, FieldType::String}, 1,
                           {integer(1), {"x"}, {"y"}})
            << u"takes 2 values"_s;
        // Bound rows are for statements that return nothing. This one has the right number of
        // marks but would produce a result of two columns.
        QTest::newRow("statement with rows")
            << rowsRequest("select ?, ?", both, 1, {integer(1), {"x"}}) << u"returns 2 columns"_s;
        QTest::newRow("date type") << rowsRequest(insert, {FieldType::Integer, FieldType::Date}, 1,
                                                  {integer(1), {"2026-12-30"}})
                                   << u"bad column type"_s;
        // The first row is valid and the second has an integer of four bytes instead of eight.
        // Rows and columns are counted from 1 in the message.
        QTest::newRow("integer of 4 bytes")
            << rowsRequest(insert, both, 2, {integer(1), {"x"}, {"1234"}, {"y"}})
            << u"bad value in row 2, column 1"_s;
        QTest::newRow("decimal with exponent")
            << rowsRequest("insert into T3 values (?, ?, ?)",
                           {FieldType::Integer, FieldType::String, FieldType::Decimal}, 1,
                           {integer(1), {"x"}, {"1e5"}})
            << u"bad value in row 1, column 3"_s;
        QTest::newRow("decimal without digits")
            << rowsRequest("insert into T3 values (?, ?, ?)",
                           {FieldType::Integer, FieldType::String, FieldType::Decimal}, 1,
                           {integer(1), {"x"}, {"-."}})
            << u"bad value in row 1, column 3"_s;
        // The head announces two rows and the cells make up one, so reading runs out at the start
        // of the second.
        QTest::newRow("fewer rows than told")
            << rowsRequest(insert, both, 2, {integer(1), {"x"}}) << u"truncated rows"_s;
        // Cuts off the "x" that is the last cell's only byte.
        QTest::newRow("cell past the end") << good.left(good.size() - 1) << u"truncated rows"_s;
        QTest::newRow("trailing byte") << good + 'x' << u"trailing bytes"_s;
        QTest::newRow("no rows") << rowsRequest(insert, both, 0, {}) << u"bad row count"_s;
        QTest::newRow("no statement")
            << rowsRequest({}, both, 1, {integer(1), {"x"}}) << u"bad statement length"_s;
    }

    void rowsRequestsAreCheckedBeforeAnythingIsBound()
    {
        QFETCH(QByteArray, request);
        QFETCH(QString, refusal);
        auto c = openConnection();
        const platform::Result<qint64> stored = c->runRows(request);
        QVERIFY(!stored);
        QCOMPARE(c->lastError().code, 400);
        QVERIFY2(stored.error().contains(refusal), qPrintable(stored.error()));
        QVERIFY(c->boundRows()); // a malformed request, not an older server
        // Nothing may be stored even when the first row was valid, as in the case with the short
        // integer. The same client then goes on working.
        QCOMPARE(scalar(c.get(), u"select count(*) from T1"_s), u"0"_s);
        QCOMPARE(scalar(c.get(), u"select 1"_s), u"1"_s);
    }

    void boundRowsStoreTheirValuesInTheClientsTransaction()
    {
        // init() empties only T1, so rows left in T3 have to be removed here.
        QVERIFY(TestDatabase::exec(u"DELETE FROM T3"_s));
        auto c = openConnection();
        const QByteArray insert = "insert into T3 (ID, TXT, AMT) values (?, ?, ?)";
        const std::vector<FieldType> types{FieldType::Integer, FieldType::String, FieldType::Decimal};
        QVERIFY(c->BeginTransaction());
        // Nine cells make three rows: a negative ID with quotes, backslash, emoji and line break,
        // then two NULLs, then an empty string. The last two rows check that NULL and empty stay
        // distinct.
        const platform::Result<qint64> stored = c->runRows(rowsRequest(insert, types, 3,
                                                                       {integer(-7),
                                                                        {"O'Brien \\ 😀 서울\r\n"},
                                                                        {"12.345"},
                                                                        integer(2),
                                                                        {{}, true},
                                                                        {{}, true},
                                                                        integer(3),
                                                                        {""},
                                                                        {"-0.5"}}));
        QVERIFY2(stored, qPrintable(stored.error()));
        QCOMPARE(*stored, 3);
        // concat_ws skips NULL arguments, which would shift the columns, so ifnull puts a word in
        // their place. hex() compares the text byte by byte. The empty string shows as nothing
        // between two bars, "3||-0.500", and row 2 as "2|NULL|NULL".
        const QString rows = u"select group_concat(concat_ws('|', ID, ifnull(hex(TXT), 'NULL'), "
                             "ifnull(AMT, 'NULL')) order by ID) from T3"_s;
        QCOMPARE(scalar(c.get(), rows),
                 u"-7|"_s + QString::fromLatin1(QByteArray("O'Brien \\ 😀 서울\r\n").toHex().toUpper()) +
                     u"|12.345,2|NULL|NULL,3||-0.500"_s);
        QCOMPARE(TestDatabase::scalar(u"select count(*) from T3"_s), u"0"_s); // not committed yet
        QVERIFY(c->Rollback());
        QCOMPARE(scalar(c.get(), u"select count(*) from T3"_s), u"0"_s);

        // A refused statement stores none of its rows, and is logged once without its values.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"^statement failed: INSERT T3 \\(bound rows\\) "
                                                u"\\| 1062 Duplicate entry '…'$"_s));
        // Both rows have ID 5, so the second breaks the primary key. No transaction is open here,
        // yet the first row must vanish too: the rows succeed or fail as one statement.
        const platform::Result<qint64> twice =
            c->runRows(rowsRequest(insert, types, 2, {integer(5), {"a"}, {"1"}, integer(5), {"b"}, {"2"}}));
        QVERIFY(!twice);
        QCOMPARE(c->lastError().kind, rdb::RdbErrorKind::Sql);
        QCOMPARE(c->lastError().code, 1062);
        QCOMPARE(scalar(c.get(), u"select count(*) from T3"_s), u"0"_s);
    }

    void valuesRoundTripThroughQuoting_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("quotes") << u"O'Brien \"the\" `x`"_s;
        QTest::newRow("backslashes") << u"C:\\temp\\x\\"_s;
        QTest::newRow("injection") << u"'); drop table T1; --"_s;
        QTest::newRow("korean") << u"서울특별시 강남구 똠방각하"_s;
        // Contains a zero character and 0x1A, so a value must not be cut at the zero and control
        // characters must survive.
        QTest::newRow("control") << QString(u"a\nb\r\tc"_s + QChar(0) + QChar(0x1a) + u"d"_s);
        // Looks like the marks of sqlFormat, QString::arg and named parameters. Inserted text must
        // not be scanned for marks again.
        QTest::newRow("placeholders") << u"%s %1 :NAME %%"_s;
    }

    void valuesRoundTripThroughQuoting()
    {
        QFETCH(QString, value);
        auto c = openConnection();
        // The template has no quotes around %s, because sqlFormat supplies them. Using the value
        // again in the WHERE clause checks that the same quoting also finds it.
        QVERIFY(exec(c.get(), sqlFormat(u"insert into T1 values (1, %s)"_s, {value})));
        QCOMPARE(scalar(c.get(), sqlFormat(u"select TXT from T1 where TXT = %s"_s, {value})), value);

        TXDataset q(c.get());
        // Only the first :v is a parameter; the one inside quotes is plain text. TXT differs from
        // that text, so the row matches and one row is changed.
        q.setSQL(u"update T1 set TXT = :v where ID = :id and TXT <> ':v'"_s);
        q.setParam(u"v"_s, QString(value + value));
        q.setParam(u"id"_s, 1);
        QVERIFY(q.ExecSQL());
        QCOMPARE(q.RowsAffected(), 1);
        QCOMPARE(scalar(c.get(), u"select TXT from T1 where ID = 1"_s), value + value);
    }

    void largeResultsArriveWholeWithOrWithoutCompression_data()
    {
        QTest::addColumn<bool>("compressed");
        QTest::newRow("plain") << false;
        QTest::newRow("deflate") << true;
    }

    void largeResultsArriveWholeWithOrWithoutCompression()
    {
        QFETCH(bool, compressed);
        auto c = openConnection();
        c->setCompression(compressed);
        TXDataset q(c.get());
        // seq_1_to_5000 is a virtual table of MariaDB's sequence engine with one row per number,
        // so nothing has to be created. The columns cover an integer, non-ASCII text, NULL and a
        // fraction.
        q.setSQL(
            u"select seq as i, concat('행', seq) as txt, null as nothing, seq * 1.5 as f from seq_1_to_5000"_s);
        QVERIFY2(q.Open(), qPrintable(q.lastError()));
        QCOMPARE(q.RecordCount(), 5000);
        QCOMPARE(q.FieldCount(), 4);
        q.Last();
        // The column is named i, so this also checks that field names are found regardless of
        // case.
        QCOMPARE(q.FieldByName(u"I"_s).AsInteger(), 5000);
        QCOMPARE(q.FieldByName(u"txt"_s).AsString(), u"행5000"_s);
        QVERIFY(q.FieldByName(u"nothing"_s).IsNull());
        // 5000 * 1.5 is exactly 7500 in binary floating point, so no tolerance is needed.
        QCOMPARE(q.FieldByName(u"f"_s).AsFloat(), 7500.0);
        // An unknown column gives an invalid field that can still be read, as an empty string.
        QVERIFY(!q.FieldByName(u"missing"_s).isValid());
        QCOMPARE(q.FieldByName(u"missing"_s).AsString(), QString());
    }
};

QTEST_GUILESS_MAIN(tst_RemoteDb)
#include "tst_remotedb.moc"
