// parvex-dbserver under hostile or careless clients: sockets that send nothing
// or crawl, bodies without credentials, password guessing, huge results,
// ambiguous lengths, procedures with rows, a crowd at the instance cap, one
// address holding instances or connections, a stop with requests in flight or
// waiting on locks, its rights in MariaDB and what it writes to its log.

#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "tests/support/rawclient.h"
#include "tests/support/testdatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>
#include <functional>

#include <openssl/evp.h>

#include <atomic>
#include <fcntl.h>
#include <latch>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace RawClient;

namespace {

std::unique_ptr<TRemoteDBDatabase> connection(const QString &uri)
{
    return TestDatabase::newConnection(uri, u"tst_dbserver_faults"_s);
}

// A private server with these lines added to its ini; false (with the reason
// logged) when it does not start.
bool start(PrivateDbServer &server, const QString &config, int idleTimeoutSec = 600,
           const QString &logFile = {})
{
    PrivateDbServer::Options o;
    o.config = config;
    o.idleTimeoutSec = idleTimeoutSec;
    o.logFile = logFile;
    QString error;
    if (server.start(o, error))
        return true;
    qWarning() << error;
    return false;
}

QString scalar(TRemoteDBDatabase *c, const QString &sql)
{
    TXDataset q(c);
    q.setSQL(sql);
    if (!q.Open() || q.IsEmpty())
        return u"<fail: %1>"_s.arg(q.lastError());
    return q.Fields(0).AsString();
}

int portOf(const QString &uri)
{
    return QUrl(uri).port();
}

// SIGTERM while `request` runs on a thread of its own, sent `afterMs` after
// it: the milliseconds the server took to end, -1 when it did not end well.
qint64 terminateDuring(PrivateDbServer &server, const std::function<void()> &request, int afterMs)
{
    std::jthread inFlight(request);
    QThread::msleep(afterMs);
    QElapsedTimer t;
    t.start();
    const bool ended = server.terminate(15000);
    const qint64 took = t.elapsed();
    inFlight.join();
    return ended ? took : -1;
}

// The request was answered with status (200: done), not cut off.
bool answeredWith(const rdb::RdbError &failure, int status)
{
    if (status == 200)
        return failure.kind == rdb::RdbErrorKind::None;
    return failure.kind == rdb::RdbErrorKind::Service && failure.code == status;
}

} // namespace

class tst_DbServerFaults : public QObject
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
        QVERIFY(
            TestDatabase::exec(u"CREATE PROCEDURE TWO_RESULTS() BEGIN SELECT 1 AS A; SELECT 2 AS B; END"_s));
    }

    void init() { QVERIFY(TestDatabase::exec(u"DELETE FROM T1"_s)); }

    // Sockets that send nothing, or a header byte now and then, are dropped
    // on their deadlines and hold up no one meanwhile.
    void silentAndSlowSocketsDoNotStopService()
    {
        if (!raiseDescriptorLimit(3300))
            QSKIP("needs 3,300 descriptors");
        PrivateDbServer server;
        // All from one address: the deadlines are the subject here, not the bound of one address.
        QVERIFY(start(server,
                      u"[server]\nfirst_byte_timeout = 2\nheader_timeout = 3\nmax_pending_per_peer = 0\n"_s));
        const QString uri = server.uriFor(u"/PARVEX/Server1"_s);
        auto kept = connection(uri);
        QCOMPARE(scalar(kept.get(), u"select 1"_s), u"1"_s);

        std::vector<int> silent, slow;
        for (int i = 0; i < 2000; ++i)
            silent.push_back(connectTo(server.port()));
        for (int i = 0; i < 1000; ++i)
            slow.push_back(connectTo(server.port()));
        QVERIFY(std::count(silent.begin(), silent.end(), -1) == 0);
        QVERIFY(std::count(slow.begin(), slow.end(), -1) == 0);

        const QByteArray crawl = head();
        int sent = 0;
        QElapsedTimer t;
        t.start();
        int served = 0;
        qint64 slowest = 0;
        while (t.elapsed() < 5000) {
            if (sent < crawl.size() && t.elapsed() >= sent * 400) { // a byte every 0.4 s
                for (int fd : slow)
                    ::send(fd, crawl.constData() + sent, 1, MSG_NOSIGNAL);
                ++sent;
            }
            QElapsedTimer one;
            one.start();
            auto fresh = connection(uri);
            QCOMPARE(scalar(fresh.get(), u"select 2"_s), u"2"_s);
            QCOMPARE(scalar(kept.get(), u"select 3"_s), u"3"_s);
            slowest = qMax(slowest, one.elapsed());
            ++served;
            QThread::msleep(100);
        }
        QVERIFY2(slowest < 1000, qPrintable(QString::number(slowest)));
        QVERIFY(served >= 20);
        const auto silentClosed = std::count_if(silent.begin(), silent.end(), closedByServer);
        const auto slowClosed = std::count_if(slow.begin(), slow.end(), closedByServer);
        closeAll(silent);
        closeAll(slow);
        QCOMPARE(silentClosed, 2000);
        QCOMPARE(slowClosed, 1000);
    }

    void pastTheConnectionCapNewcomersGet503()
    {
        PrivateDbServer server;
        QVERIFY(start(server, u"[server]\nmax_pending_connections = 20\nfirst_byte_timeout = 1\n"_s));
        std::vector<int> silent;
        for (int i = 0; i < 20; ++i)
            silent.push_back(connectTo(server.port()));
        QThread::msleep(100);
        const int late = connectTo(server.port());
        QVERIFY(late >= 0);
        ::send(late, request(body('C', {})).constData(), size_t(request(body('C', {})).size()), MSG_NOSIGNAL);
        QElapsedTimer t;
        t.start();
        QCOMPARE(readStatus(late, 2000), 503);
        QVERIFY(t.elapsed() < 1000);
        ::close(late);
        // Once the silent ones are dropped, the server serves again.
        QThread::msleep(1500);
        auto c = connection(server.uriFor(u"/PARVEX/Server1"_s));
        QCOMPARE(scalar(c.get(), u"select 1"_s), u"1"_s);
        closeAll(silent);
    }

    // The answer comes after the header alone, and bodies pushed regardless
    // are not kept.
    void bodiesWaitForCredentialsAndSize_data()
    {
        QTest::addColumn<bool>("goodPassword");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<int>("status");
        QTest::newRow("no credentials") << false << qint64(15) * 1024 * 1024 << 401;
        QTest::newRow("over the size limit") << true << qint64(17) * 1024 * 1024 << 413;
    }

    void bodiesWaitForCredentialsAndSize()
    {
        QFETCH(bool, goodPassword);
        QFETCH(qint64, length);
        QFETCH(int, status);
        PrivateDbServer server;
        // 32 wrong passwords at once from one address: counted, they would be refused (429).
        QVERIFY(start(server, u"[server]\nauth_failure_limit = 0\n"_s));
        const qint64 before = processMemoryKb(server.processId(), "VmHWM");
        QVERIFY(before > 0);

        constexpr int clients = 32;
        const QByteArray header = "POST /PARVEX/Server1 HTTP/1.1\r\nHost: x\r\nX-Parvex-Protocol: 1\r\n" +
                                  authorization(goodPassword ? TestDatabase::password() : u"wrong"_s) +
                                  "Content-Length: " + QByteArray::number(length) + "\r\n\r\n";
        std::vector<int> fds;
        for (int i = 0; i < clients; ++i) {
            fds.push_back(connectTo(server.port()));
            QCOMPARE(::send(fds.back(), header.constData(), size_t(header.size()), MSG_NOSIGNAL),
                     header.size());
        }
        for (int fd : fds)
            QCOMPARE(readStatus(fd, 2000), status);

        // Push the bodies anyway, all at once, for at most two seconds.
        const QByteArray chunk(256 * 1024, 'Q');
        std::vector<qint64> left(clients, length);
        for (int fd : fds)
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 2000) {
            bool any = false;
            for (int i = 0; i < clients; ++i) {
                if (left[i] <= 0)
                    continue;
                const ssize_t n = ::send(fds[i], chunk.constData(),
                                         size_t(qMin<qint64>(chunk.size(), left[i])), MSG_NOSIGNAL);
                if (n > 0)
                    left[i] -= n;
                else if (errno != EAGAIN)
                    left[i] = 0;
                any = any || left[i] > 0;
            }
            if (!any)
                break;
        }
        closeAll(fds);
        const qint64 after = processMemoryKb(server.processId(), "VmHWM");
        QVERIFY2(after - before < 64 * 1024, qPrintable(u"%1 KiB -> %2 KiB"_s.arg(before).arg(after)));
        auto c = connection(server.uriFor(u"/PARVEX/Server1"_s));
        QCOMPARE(scalar(c.get(), u"select 1"_s), u"1"_s);
    }

    // Wrong credentials from one address refuse it for a while, its right
    // ones too, so that guessing gets nowhere; clients of other addresses are
    // served as ever meanwhile. A request without credentials guesses nothing.
    void failedLoginsRefuseTheirAddressOnly_data()
    {
        QTest::addColumn<bool>("withCredentials");
        QTest::addColumn<int>("rightOne"); // the answer to the right password after the flood
        QTest::newRow("wrong passwords") << true << 429;
        QTest::newRow("no credentials") << false << 200;
    }

    void failedLoginsRefuseTheirAddressOnly()
    {
        QFETCH(bool, withCredentials);
        QFETCH(int, rightOne);
        PrivateDbServer server;
        QVERIFY(start(server, u"[server]\nauth_failure_limit = 5\nauth_block_time = 3\n"_s));
        const QString uri = server.uriFor(u"/PARVEX/Server1"_s);
        const QByteArray guess =
            head((withCredentials ? authorization(u"guess"_s) : QByteArray()) + "Content-Length: 1\r\n",
                 false) +
            "\r\nC";
        const QByteArray right = head("Content-Length: 1\r\n") + "\r\nC";

        std::atomic<bool> done{false};
        std::vector<int> guesses;
        std::jthread guesser([&] {
            QElapsedTimer t;
            t.start();
            while (!done && t.elapsed() < 1500)
                guesses.push_back(statusOf(exchange(server.port(), "127.0.0.2", guess)));
        });
        qint64 slowest = 0;
        for (int i = 0; i < 20; ++i) {
            QElapsedTimer one;
            one.start();
            auto fresh = connection(uri);
            QCOMPARE(scalar(fresh.get(), u"select 1"_s), u"1"_s);
            slowest = qMax(slowest, one.elapsed());
        }
        done = true;
        guesser.join();
        QVERIFY2(slowest < 1000, qPrintable(QString::number(slowest)));
        QVERIFY2(guesses.size() > 5, qPrintable(QString::number(guesses.size())));
        for (size_t i = 0; i < guesses.size(); ++i)
            QCOMPARE(guesses[i], withCredentials && i >= 5 ? 429 : 401);

        const QByteArray answer = exchange(server.port(), "127.0.0.2", right);
        QCOMPARE(statusOf(answer), rightOne);
        if (rightOne == 429) {
            QVERIFY(headerOf(answer, "Retry-After").toInt() > 0);
            QCOMPARE(statusOf(exchange(server.port(), "127.0.0.3", right)), 200);
            // Heard again once the time is over.
            QTRY_COMPARE_WITH_TIMEOUT(statusOf(exchange(server.port(), "127.0.0.2", right)), 200, 5000);
        }
    }

    // One address cannot hold every instance and leave the others with 503.
    void instancesPerAddressAreBounded()
    {
        PrivateDbServer server;
        QVERIFY(start(server, u"[server]\nmax_instances = 16\nmax_instances_per_peer = 3\n"_s));
        const QByteArray open = head("Content-Length: 1\r\n") + "\r\nC";
        QList<QByteArray> ids;
        for (int i = 0; i < 3; ++i) {
            const QByteArray answer = exchange(server.port(), "127.0.0.2", open);
            QCOMPARE(statusOf(answer), 200);
            ids << headerOf(answer, "X-Parvex-Instance");
        }
        QCOMPARE(statusOf(exchange(server.port(), "127.0.0.2", open)), 503);
        QCOMPARE(statusOf(exchange(server.port(), "127.0.0.3", open)), 200);
        auto other = connection(server.uriFor(u"/PARVEX/Server1"_s));
        QCOMPARE(scalar(other.get(), u"select 1"_s), u"1"_s);
        // An instance that ends frees its place.
        const QByteArray end =
            head("X-Parvex-Instance: " + ids.first() + "\r\nContent-Length: 1\r\n") + "\r\nX";
        QCOMPARE(statusOf(exchange(server.port(), "127.0.0.2", end)), 200);
        QCOMPARE(statusOf(exchange(server.port(), "127.0.0.2", open)), 200);
        QCOMPARE(statusOf(exchange(server.port(), "127.0.0.2", open)), 503);
    }

    // One address that opens connections and sends nothing holds its share
    // of the places before a first request and no more: its further ones
    // are refused at once, logged once, and other addresses are still taken.
    void pendingConnectionsPerAddressAreBounded()
    {
        QTemporaryDir dir;
        const QString logFile = dir.filePath(u"dbserver.log"_s);
        PrivateDbServer server;
        QVERIFY(start(server, u"[server]\nmax_pending_connections = 20\nmax_pending_per_peer = 8\n"_s, 600,
                      logFile));
        std::vector<int> silent;
        for (int i = 0; i < 25; ++i)
            silent.push_back(connectTo(server.port(), "127.0.0.2"));
        QVERIFY(std::count(silent.begin(), silent.end(), -1) == 0);
        int refused = 0, held = 0;
        for (int fd : silent) {
            const int status = readStatus(fd, 100);
            refused += status == 503;
            held += status == 0;
        }
        QCOMPARE(held, 8);
        QCOMPARE(refused, 17);
        const QByteArray open = head("Content-Length: 1\r\n") + "\r\nC";
        QCOMPARE(statusOf(exchange(server.port(), "127.0.0.3", open)), 200);
        QCOMPARE(statusOf(exchange(server.port(), "127.0.0.2", open)), 503);
        auto other = connection(server.uriFor(u"/PARVEX/Server1"_s));
        QCOMPARE(scalar(other.get(), u"select 1"_s), u"1"_s);
        // Its places come back as its connections go.
        closeAll(silent);
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(exchange(server.port(), "127.0.0.2", open)), 200, 3000);

        QFile f(logFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray log = f.readAll();
        QVERIFY2(log.count("refused a connection from 127.0.0.2: it holds 8 connections before their first "
                           "request (max_pending_per_peer)") == 1,
                 log.constData());
    }

    // One address that keeps connections alive (a request without an
    // instance suffices) holds its share of the connection threads and no
    // more; other addresses are served while it holds them.
    void openConnectionsPerAddressAreBounded()
    {
        QTemporaryDir dir;
        const QString logFile = dir.filePath(u"dbserver.log"_s);
        PrivateDbServer server;
        QVERIFY(
            start(server, u"[server]\nmax_connections = 5\nmax_connections_per_peer = 3\n"_s, 600, logFile));
        const QByteArray bye = head("Content-Length: 1\r\n") + "\r\nX";
        std::vector<int> kept;
        // The status of a request that leaves its connection open.
        auto keepAlive = [&](const char *from) {
            kept.push_back(connectTo(server.port(), from));
            ::send(kept.back(), bye.constData(), size_t(bye.size()), MSG_NOSIGNAL);
            return readStatus(kept.back(), 2000);
        };
        QList<int> first;
        for (int i = 0; i < 6; ++i)
            first << keepAlive("127.0.0.2");
        QCOMPARE(first, (QList<int>{200, 200, 200, 503, 503, 503}));
        QCOMPARE(keepAlive("127.0.0.3"), 200);
        QCOMPARE(keepAlive("127.0.0.4"), 200);
        // One of its connections ends: its place is free again.
        ::close(kept.front());
        kept.front() = -1;
        int again = 0;
        for (int i = 0; i < 30 && (again = keepAlive("127.0.0.2")) != 200; ++i)
            QThread::msleep(100);
        QCOMPARE(again, 200);
        QCOMPARE(keepAlive("127.0.0.2"), 503);
        closeAll(kept);

        QFile f(logFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray log = f.readAll();
        QVERIFY2(log.contains(
                     "refused a request from 127.0.0.2: it holds 3 connections (max_connections_per_peer)"),
                 log.constData());
    }

    // An address refused for failed logins keeps its open work: requests
    // with the right credentials on the live instances it opened go on, so
    // that their transactions end as the client means. Everything else from
    // it is refused.
    void refusedAddressKeepsItsOpenInstances()
    {
        PrivateDbServer server;
        QVERIFY(start(server, u"[server]\nauth_failure_limit = 3\nauth_block_time = 60\n"_s));
        const int port = server.port();
        auto on = [](const QByteArray &id, const QByteArray &payload, const QString &password) -> QByteArray {
            return "POST /PARVEX/Server1?db=" + TestDatabase::databaseName().toUtf8() +
                   " HTTP/1.1\r\nHost: x\r\nX-Parvex-Protocol: 1\r\n" + authorization(password) +
                   (id.isEmpty() ? QByteArray() : "X-Parvex-Instance: " + id + "\r\n") +
                   "Content-Length: " + QByteArray::number(payload.size()) + "\r\n\r\n" + payload;
        };
        const QString right = TestDatabase::password();
        const QByteArray open = on({}, QByteArray("C"), right);
        const QByteArray mine = headerOf(exchange(port, "127.0.0.2", open), "X-Parvex-Instance");
        const QByteArray theirs = headerOf(exchange(port, "127.0.0.3", open), "X-Parvex-Instance");
        QVERIFY(!mine.isEmpty() && !theirs.isEmpty());
        QCOMPARE(statusOf(exchange(port, "127.0.0.2", on(mine, body('E', "begin"), right))), 200);
        QCOMPARE(statusOf(exchange(port, "127.0.0.2",
                                   on(mine, body('E', "insert into T1 values (7, 'kept')"), right))),
                 200);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(statusOf(exchange(port, "127.0.0.2", on({}, QByteArray("C"), u"guess"_s))), 401);

        const struct
        {
            const char *what;
            QByteArray raw;
        } refused[] = {
            {"a new instance", open},
            {"a request without an instance", on({}, QByteArray("X"), right)},
            {"its instance with a wrong password", on(mine, body('Q', "select 1"), u"guess"_s)},
            {"another address's instance", on(theirs, body('Q', "select 1"), right)},
            {"an unknown instance", on(QByteArray(32, 'a'), body('Q', "select 1"), right)},
        };
        for (const auto &r : refused)
            QVERIFY2(statusOf(exchange(port, "127.0.0.2", r.raw)) == 429, r.what);
        QCOMPARE(statusOf(exchange(port, "127.0.0.2", on(mine, body('E', "commit"), right))), 200);
        QCOMPARE(TestDatabase::scalar(u"select TXT from T1 where ID = 7"_s), u"kept"_s);
        QCOMPARE(statusOf(exchange(port, "127.0.0.2", on(mine, QByteArray("X"), right))), 200);
        QCOMPARE(statusOf(exchange(port, "127.0.0.2", on(mine, body('Q', "select 1"), right))), 429);
        QCOMPARE(statusOf(exchange(port, "127.0.0.3", on(theirs, body('Q', "select 1"), right))), 200);
    }

    // Every failure counts for the window after it: failures on both sides
    // of the moment the first one's window ends add up.
    void failedLoginsCountOverASlidingWindow()
    {
        PrivateDbServer server;
        QVERIFY(start(
            server, u"[server]\nauth_failure_limit = 5\nauth_failure_window = 2\nauth_block_time = 60\n"_s));
        const QByteArray guess = head(authorization(u"guess"_s) + "Content-Length: 1\r\n", false) + "\r\nC";
        const QByteArray right = head("Content-Length: 1\r\n") + "\r\nC";
        auto guesses = [&](int n) {
            QList<int> got;
            for (int i = 0; i < n; ++i)
                got << statusOf(exchange(server.port(), "127.0.0.2", guess));
            return got;
        };
        QCOMPARE(guesses(1), QList<int>{401});
        QThread::msleep(1200);
        QCOMPARE(guesses(3), (QList<int>{401, 401, 401}));
        QCOMPARE(statusOf(exchange(server.port(), "127.0.0.2", right)), 200);
        // The first failure is out of its window now; the next two make five within one.
        QThread::msleep(1200);
        QCOMPARE(guesses(1), QList<int>{401});
        QCOMPARE(statusOf(exchange(server.port(), "127.0.0.2", right)), 200);
        QCOMPARE(guesses(1), QList<int>{401});
        QCOMPARE(statusOf(exchange(server.port(), "127.0.0.2", right)), 429);
        QCOMPARE(statusOf(exchange(server.port(), "127.0.0.3", right)), 200);
    }

    // A header field longer than the HTTP layer can keep is refused like any
    // header over the limit, even when the configured limit is larger.
    void overlongHeaderFieldIsRefused()
    {
        PrivateDbServer server;
        QVERIFY(start(server, u"[server]\nmax_header_bytes = 1048576\n"_s));
        const QByteArray raw =
            head("X-Parvex-Client: " + QByteArray(70000, 'c') + "\r\nContent-Length: 1\r\n") + "\r\nC";
        QCOMPARE(statusOf(exchange(server.port(), "127.0.0.2", raw)), 431);
        QCOMPARE(statusOf(exchange(server.port(), "127.0.0.3", head("Content-Length: 1\r\n") + "\r\nC")),
                 200);
    }

    // An unknown user name costs the server as much as a wrong password, so
    // that the time of a 401 tells nothing about the names. The header is
    // checked on the server's event loop (its main thread): the CPU time that
    // thread spends on each request is compared, in pairs, with a long
    // password to make the hash a fair part of it.
    void unknownUserCostsAsMuchAsAWrongPassword()
    {
        PrivateDbServer server;
        QVERIFY(start(server, u"[server]\nauth_failure_limit = 0\nmax_header_bytes = 65535\n"_s));
        const QByteArray password(48000, 'p');
        QFile loop(u"/proc/%1/task/%1/schedstat"_s.arg(server.processId()));
        auto loopNanos = [&] {
            loop.open(QIODevice::ReadOnly);
            const double ns = loop.readAll().split(' ').value(0).toDouble();
            loop.close();
            return ns;
        };
        auto attempt = [&](const QString &user) {
            const QByteArray raw = "POST /PARVEX/Server1 HTTP/1.1\r\nHost: x\r\nX-Parvex-Protocol: 1\r\n"
                                   "Authorization: Basic " +
                                   QByteArray(user.toUtf8() + ':' + password).toBase64() +
                                   "\r\nContent-Length: 1\r\n\r\nC";
            const double before = loopNanos();
            const int status = statusOf(exchange(server.port(), "127.0.0.2", raw));
            return status == 401 ? (loopNanos() - before) / 1000 : -1e9;
        };
        std::vector<double> gaps; // wrong password less unknown user, µs
        for (int i = 0; i < 200; ++i)
            gaps.push_back(attempt(TestDatabase::userName()) - attempt(u"nobody-here"_s));
        QVERIFY(std::all_of(gaps.begin(), gaps.end(), [](double g) { return std::abs(g) < 1e8; }));
        std::sort(gaps.begin(), gaps.end());
        const double gap = gaps[gaps.size() / 2];
        // What the hash of that password costs on this machine.
        double hashMicros = 1e300;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer t;
            t.start();
            unsigned char digest[EVP_MAX_MD_SIZE];
            unsigned int length = 0;
            EVP_Digest(password.constData(), size_t(password.size()), digest, &length, EVP_sha256(), nullptr);
            hashMicros = std::min(hashMicros, t.nsecsElapsed() / 1000.0);
        }
        QVERIFY2(
            std::abs(gap) < hashMicros / 2,
            qPrintable(u"%1 µs more for a wrong password; the hash takes %2 µs"_s.arg(gap).arg(hashMicros)));
    }

    void largeResultsStayBounded()
    {
        PrivateDbServer server;
        QVERIFY(start(server, u"[server]\nmax_result_bytes = 8388608\n"_s));
        const qint64 pid = server.processId();
        auto c = connection(server.uriFor(u"/PARVEX/Server1"_s));
        QCOMPARE(scalar(c.get(), u"select 1"_s), u"1"_s);
        const QString instance = c->instanceId();
        const qint64 baseline = processMemoryKb(pid);

        // 100 GB of rows: stopped past the limit, promptly, the instance kept.
        {
            QElapsedTimer t;
            t.start();
            TXDataset q(c.get());
            q.setSQL(u"select repeat('x', 1000) from seq_1_to_100000000"_s);
            QVERIFY(!q.Open());
            QCOMPARE(c->lastError().code, 413);
            QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
        }
        QVERIFY(c->Connected());
        QCOMPARE(c->instanceId(), instance);
        QCOMPARE(scalar(c.get(), u"select 2"_s), u"2"_s);

        // A 300 MB select run as a statement: its rows are counted, not kept.
        const qint64 peakBefore = processMemoryKb(pid, "VmHWM");
        TXDataset e(c.get());
        e.setSQL(u"select repeat('x', 1000) from seq_1_to_300000"_s);
        QVERIFY2(e.ExecSQL(), qPrintable(e.lastError()));
        QCOMPARE(e.RowsAffected(), 300000);
        const qint64 peakAfter = processMemoryKb(pid, "VmHWM");
        QVERIFY2(peakAfter - peakBefore < 64 * 1024,
                 qPrintable(u"%1 -> %2 KiB"_s.arg(peakBefore).arg(peakAfter)));

        // Results just under the limit leave no memory behind.
        for (int i = 0; i < 4; ++i) {
            TXDataset q(c.get());
            q.setSQL(u"select repeat('x', 1000) from seq_1_to_7000"_s);
            QVERIFY2(q.Open(), qPrintable(q.lastError()));
            QCOMPARE(q.RecordCount(), 7000);
        }
        const qint64 rest = processMemoryKb(pid);
        QVERIFY2(rest - baseline < 24 * 1024, qPrintable(u"%1 -> %2 KiB"_s.arg(baseline).arg(rest)));
    }

    // A length two readers could read differently gets 400, and neither the
    // request nor the one hidden in its body runs.
    void ambiguousLengthsRunNothing_data()
    {
        const QByteArray outer = body('E', "insert into T1 values (3, 'outer')");
        const QByteArray hidden = request(body('E', "insert into T1 values (4, 'hidden')"));
        const QByteArray both = outer + hidden;
        const QByteArray n = QByteArray::number(both.size());
        QTest::addColumn<QByteArray>("raw");
        QTest::newRow("two lengths") << head("Content-Length: " + n + "\r\nContent-Length: 0\r\n") + "\r\n" +
                                            both;
        QTest::newRow("equal lengths twice")
            << head("Content-Length: " + n + "\r\nContent-Length: " + n + "\r\n") + "\r\n" + both;
        QTest::newRow("plus sign") << head("Content-Length: +" + n + "\r\n") + "\r\n" + both;
        QTest::newRow("blank before colon") << head("Content-Length : " + n + "\r\n") + "\r\n" + both;
        QTest::newRow("length list") << head("Content-Length: " + n + ", " + n + "\r\n") + "\r\n" + both;
        QTest::newRow("chunked") << head("Transfer-Encoding: chunked\r\n") + "\r\n" +
                                        QByteArray::number(both.size(), 16) + "\r\n" + both + "\r\n0\r\n\r\n";
        QTest::newRow("length and chunked")
            << head("Content-Length: " + n + "\r\nTransfer-Encoding: chunked\r\n") + "\r\n" + both;
    }

    void ambiguousLengthsRunNothing()
    {
        QFETCH(QByteArray, raw);
        const int fd = connectTo(portOf(TestDatabase::dataUri()));
        QVERIFY(fd >= 0);
        ::send(fd, raw.constData(), size_t(raw.size()), MSG_NOSIGNAL);
        QCOMPARE(readStatus(fd, 3000), 400);
        QThread::msleep(100);
        ::close(fd);
        QCOMPARE(TestDatabase::scalar(u"select count(*) from T1"_s), u"0"_s);
    }

    void procedureWithRowsLeavesTheInstanceUsable_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("statement") << false;
        QTest::newRow("select") << true;
    }

    void procedureWithRowsLeavesTheInstanceUsable()
    {
        QFETCH(bool, open);
        auto c = connection(TestDatabase::dataUri());
        QCOMPARE(scalar(c.get(), u"select 0"_s), u"0"_s);
        const QString instance = c->instanceId();
        TXDataset q(c.get());
        q.setSQL(u"call TWO_RESULTS()"_s);
        if (open) {
            QVERIFY2(q.Open(), qPrintable(q.lastError()));
            QCOMPARE(q.FieldByName(u"A"_s).AsInteger(), 1);
        } else {
            QVERIFY2(q.ExecSQL(), qPrintable(q.lastError()));
        }
        QCOMPARE(scalar(c.get(), u"select 5"_s), u"5"_s);
        QCOMPARE(c->instanceId(), instance);
    }

    void instanceCapHoldsUnderACrowd()
    {
        PrivateDbServer server;
        QVERIFY(start(server, u"[server]\nmax_instances = 8\n"_s));
        constexpr int clients = 64;
        std::vector<std::unique_ptr<TRemoteDBDatabase>> all;
        for (int i = 0; i < clients; ++i)
            all.push_back(connection(server.uriFor(u"/PARVEX/Server1"_s)));
        std::vector<int> codes(clients, 0);
        std::latch go(clients);
        std::vector<std::thread> threads;
        for (int i = 0; i < clients; ++i)
            threads.emplace_back([&, i] {
                go.arrive_and_wait();
                codes[i] = all[i]->Connect() ? 200 : all[i]->lastError().code;
            });
        for (auto &t : threads)
            t.join();
        QCOMPARE(std::count(codes.begin(), codes.end(), 200), 8);
        QCOMPARE(std::count(codes.begin(), codes.end(), 503), clients - 8);
        for (auto &c : all)
            c->Disconnect();
        auto again = connection(server.uriFor(u"/PARVEX/Server1"_s));
        QVERIFY2(again->Connect(), qPrintable(again->lastErrorText()));
    }

    // On SIGTERM a request in flight is answered (its statement interrupted
    // when it runs past stop_timeout), and every instance is rolled back and
    // closed, its locks with it.
    void stopAnswersWhatIsInFlight_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("status");
        QTest::newRow("ends in time") << u"select sleep(0.3) + 7"_s << 200;
        QTest::newRow("interrupted") << u"select sleep(30) + 7"_s << 503;
    }

    void stopAnswersWhatIsInFlight()
    {
        QFETCH(QString, sql);
        QFETCH(int, status);
        PrivateDbServer server;
        QVERIFY(start(server, u"[server]\nstop_timeout = 1\n"_s));
        const QString uri = server.uriFor(u"/PARVEX/LockServer"_s);
        auto locker = connection(uri);
        auto writer = connection(uri);
        auto busy = connection(uri);
        QCOMPARE(scalar(busy.get(), u"select 1"_s), u"1"_s);
        TXDataset w(writer.get());
        w.setSQL(u"begin"_s);
        QVERIFY(w.ExecSQL());
        w.setSQL(u"insert into T1 values (5, 'uncommitted')"_s);
        QVERIFY(w.ExecSQL());
        TXDataset l(locker.get());
        l.setSQL(u"lock tables T2 write"_s);
        QVERIFY(l.ExecSQL());

        QString answer;
        rdb::RdbError failure;
        const qint64 took = terminateDuring(
            server,
            [&] {
                TXDataset q(busy.get());
                q.setSQL(sql);
                answer = q.Open() ? q.Fields(0).AsString() : QString();
                failure = busy->lastError();
            },
            150);
        QVERIFY2(took >= 0 && took < 5000, qPrintable(QString::number(took)));
        QVERIFY2(answeredWith(failure, status), qPrintable(QString::number(failure.code)));
        if (status == 200)
            QCOMPARE(answer, u"7"_s);

        // Rolled back and unlocked: the shared server's client sees neither.
        auto other = connection(TestDatabase::lockUri());
        TXDataset q(other.get());
        q.setSQL(u"lock tables T2 write"_s);
        QElapsedTimer t;
        t.start();
        QVERIFY(q.ExecSQL());
        QVERIFY(t.elapsed() < 2000);
        q.setSQL(u"unlock tables"_s);
        QVERIFY(q.ExecSQL());
        QCOMPARE(TestDatabase::scalar(u"select count(*) from T1"_s), u"0"_s);
    }

    // On SIGTERM a statement that waits on a lock held by an instance that can
    // take no further request does not keep the server: the lock waits that
    // MariaDB shows are interrupted, the idle instances rolled back (their
    // row locks with them), and the server is gone within two seconds, well
    // inside its stop_timeout.
    void stopEndsLockWaits_data()
    {
        QTest::addColumn<QStringList>("holder");
        QTest::addColumn<QString>("waiter");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("stored"); // T1's row afterwards
        QTest::newRow("row lock") << QStringList{u"begin"_s, u"update T1 set TXT = 'held' where ID = 1"_s}
                                  << u"update T1 set TXT = 'waited' where ID = 1"_s << 200 << u"waited"_s;
        QTest::newRow("table lock") << QStringList{u"lock tables T1 write"_s}
                                    << u"update T1 set TXT = 'waited' where ID = 1"_s << 503 << u"start"_s;
        // MariaDB ends an interrupted GET_LOCK with NULL, not an error.
        QTest::newRow("user lock") << QStringList{u"select get_lock('tst_dbserver_faults_stop', 0)"_s}
                                   << u"select get_lock('tst_dbserver_faults_stop', 30)"_s << 503
                                   << u"start"_s;
    }

    void stopEndsLockWaits()
    {
        QFETCH(QStringList, holder);
        QFETCH(QString, waiter);
        QFETCH(int, status);
        QFETCH(QString, stored);
        QVERIFY(TestDatabase::exec(u"insert into T1 values (1, 'start')"_s));
        PrivateDbServer server;
        QVERIFY(start(server, u"[server]\nstop_timeout = 10\n"_s));
        const QString uri = server.uriFor(u"/PARVEX/LockServer"_s);
        auto holding = connection(uri);
        auto waiting = connection(uri);
        QCOMPARE(scalar(waiting.get(), u"select 1"_s), u"1"_s);
        TXDataset h(holding.get());
        for (const QString &sql : holder) {
            h.setSQL(sql);
            QVERIFY2(h.ExecSQL(), qPrintable(h.lastError()));
        }
        rdb::RdbError failure;
        const qint64 took = terminateDuring(
            server,
            [&] {
                TXDataset w(waiting.get());
                w.setSQL(waiter);
                w.ExecSQL();
                failure = waiting->lastError();
            },
            300);
        QVERIFY2(took >= 0 && took < 2000, qPrintable(QString::number(took)));
        QVERIFY2(answeredWith(failure, status), qPrintable(QString::number(failure.code)));
        QCOMPARE(TestDatabase::scalar(u"select TXT from T1 where ID = 1"_s), stored);
    }

    void serverHoldsRightsOnItsDatabasesOnly()
    {
        auto c = connection(TestDatabase::dataUri());
        TXDataset q(c.get());
        q.setSQL(u"select load_file('/etc/hostname') as f, current_user() as u, @@max_connections as m"_s);
        QVERIFY2(q.Open(), qPrintable(q.lastError()));
        QVERIFY(q.FieldByName(u"f"_s).IsNull());
        QVERIFY(!q.FieldByName(u"u"_s).AsString().startsWith(u"root@"_s));
        const QSettings ini(TestDatabase::dbserverConfig(), QSettings::IniFormat);
        const int maxInstances = ini.value(u"server/max_instances"_s).toInt();
        QVERIFY(maxInstances > 0);
        QVERIFY(q.FieldByName(u"m"_s).AsInteger() > maxInstances);

        q.setSQL(u"select count(*) from mysql.user"_s);
        QVERIFY(!q.Open());
        QCOMPARE(c->lastError().kind, rdb::RdbErrorKind::Sql);
        QCOMPARE(q.lastErrorCode(), 1142);
    }

    void instanceCapStaysBelowTheDatabaseLimit()
    {
        QTemporaryDir dir;
        const QString logFile = dir.filePath(u"dbserver.log"_s);
        PrivateDbServer server;
        QVERIFY(start(server, u"[server]\nmax_instances = 100000\n"_s, 600, logFile));
        auto c = connection(server.uriFor(u"/PARVEX/Server1"_s));
        const int limit = scalar(c.get(), u"select @@max_connections"_s).toInt();
        QVERIFY(limit > 0);
        QFile f(logFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray expected = "max_instances 100000 lowered to " + QByteArray::number(limit - 2);
        QVERIFY2(f.readAll().contains(expected), expected.constData());
    }

    void clientTextCannotForgeLogLines()
    {
        QTemporaryDir dir;
        const QString logFile = dir.filePath(u"dbserver.log"_s);
        PrivateDbServer server;
        QVERIFY(start(server, {}, 1, logFile));
        auto c = connection(server.uriFor(u"/PARVEX/Server1"_s));
        c->setClientId(u"tst\nparvex-dbserver: forged\x1b[2J"_s);
        QCOMPARE(scalar(c.get(), u"select 1"_s), u"1"_s);
        const int fd = connectTo(server.port());
        const QByteArray raw =
            head("X-Parvex-Client: raw%0d%0aparvex-dbserver: forged%00\r\nContent-Length: 1\r\n") + "\r\nC";
        ::send(fd, raw.constData(), size_t(raw.size()), MSG_NOSIGNAL);
        QCOMPARE(readStatus(fd, 3000), 200);
        ::close(fd);

        QByteArray log;
        QElapsedTimer t;
        t.start();
        while (log.count("expired") < 2 && t.elapsed() < 8000) {
            QThread::msleep(200);
            QFile f(logFile);
            if (f.open(QIODevice::ReadOnly))
                log = f.readAll();
        }
        QCOMPARE(log.count("expired"), 2);
        for (const QByteArray &line : log.split('\n')) {
            if (line.isEmpty())
                continue;
            QVERIFY2(line.startsWith("parvex-dbserver: "), line.constData());
            QVERIFY2(!line.startsWith("parvex-dbserver: forged"), line.constData());
            for (char ch : line)
                QVERIFY(static_cast<unsigned char>(ch) >= 0x20);
        }
        QVERIFY(log.contains("\\x0a"));
        QVERIFY(log.contains("\\x1b"));
        QVERIFY(log.contains("\\x0d\\x0a"));
    }
};

QTEST_GUILESS_MAIN(tst_DbServerFaults)
#include "tst_dbserver_faults.moc"
