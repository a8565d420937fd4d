// One address takes all it can of parvex-dbserver while a client program at
// another address goes on using it. The holder at 127.0.0.2 keeps 4,300
// connections that send a header byte every 2 s (reopening those the server
// drops, up to 300 a second) and 1,100 that send a request without an instance
// and stay open (reopening the refused ones every half second). Meanwhile the
// client at 127.0.0.1 makes 60 new connections with one select each, 100 ms
// apart. The server runs with the shipped per-address limits.
//
// Prints the other address's success rate and what the holder held. Fails when
// the other address was refused, or when the holder held more than its limits.
//
// Needs the private database of scripts/devdb.sh (PARVEX_TEST_ENV), as the tests.

#include "bench/benchrounds.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "tests/support/rawclient.h"
#include "tests/support/testdatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace RawClient;

namespace {

constexpr int kSlow = 4300;
constexpr int kKeptAlive = 1100;
constexpr int kReopenPerTick = 3; // every 10 ms
constexpr int kRequests = 60;
constexpr const char *kHolder = "127.0.0.2";

struct Holder
{
    int port = 0;
    std::atomic<bool> stop{false};
    std::atomic<bool> reopen{true};
    std::atomic<long> dropped{0}; // connections the server refused or closed
    std::atomic<int> slowHeld{0};
    std::atomic<int> keptHeld{0};

    // Connections that crawl through a header, reopened when dropped.
    void crawl()
    {
        const QByteArray header = head();
        std::vector<int> fds(kSlow, -1);
        std::vector<int> sent(kSlow, 0);
        QElapsedTimer t;
        t.start();
        qint64 nextByteAt = 2000;
        for (bool first = true; !stop; first = false) {
            int opened = 0;
            for (int i = 0; i < kSlow && reopen && (first || opened < kReopenPerTick); ++i) {
                if (fds[i] >= 0)
                    continue;
                fds[i] = connectTo(port, kHolder);
                sent[i] = 0;
                if (fds[i] >= 0 && ::send(fds[i], header.constData(), 1, MSG_NOSIGNAL) == 1)
                    sent[i] = 1;
                ++opened;
            }
            const bool byteNow = t.elapsed() >= nextByteAt;
            if (byteNow)
                nextByteAt += 2000;
            int held = 0;
            for (int i = 0; i < kSlow; ++i) {
                if (fds[i] < 0)
                    continue;
                // The server sends a connection before its request nothing
                // but its refusal: anything to read means it is gone.
                pollfd p{fds[i], POLLIN, 0};
                if (::poll(&p, 1, 0) > 0) {
                    ::close(fds[i]);
                    fds[i] = -1;
                    ++dropped;
                    continue;
                }
                ++held;
                if (byteNow && sent[i] < header.size() &&
                    ::send(fds[i], header.constData() + sent[i], 1, MSG_NOSIGNAL) == 1)
                    ++sent[i];
            }
            slowHeld = held;
            QThread::msleep(10);
        }
        closeAll(fds);
    }

    // Connections kept alive after a request without an instance.
    void keepAlive()
    {
        const QByteArray bye = head("Content-Length: 1\r\n") + "\r\nX";
        std::vector<int> fds(kKeptAlive, -1);
        while (!stop) {
            int held = 0;
            for (int &fd : fds) {
                if (fd >= 0 && closedByServer(fd)) {
                    ::close(fd);
                    fd = -1;
                    ++dropped;
                }
                if (fd < 0 && reopen) {
                    fd = connectTo(port, kHolder);
                    if (fd >= 0 &&
                        (::send(fd, bye.constData(), size_t(bye.size()), MSG_NOSIGNAL) != bye.size() ||
                         readStatus(fd, 2000) != 200)) {
                        ::close(fd);
                        fd = -1;
                        ++dropped;
                    }
                }
                held += fd >= 0;
            }
            keptHeld = held;
            QThread::msleep(500);
        }
        closeAll(fds);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!TestDatabase::setUp())
        bench::die("setup", TestDatabase::errorText());
    if (!raiseDescriptorLimit(kSlow + kKeptAlive + 256))
        bench::die("descriptors", u"needs %1"_s.arg(kSlow + kKeptAlive + 256));
    const QSettings ini(TestDatabase::dbserverConfig(), QSettings::IniFormat);
    const int pendingCap = ini.value(u"server/max_pending_per_peer"_s).toInt();
    const int openCap = ini.value(u"server/max_connections_per_peer"_s).toInt();
    if (pendingCap <= 0 || openCap <= 0)
        bench::die("config", u"the per-address connection limits are not set"_s);

    PrivateDbServer server;
    QString error;
    if (!server.start(PrivateDbServer::Options{}, error))
        bench::die("server", error);
    const QString uri = server.uriFor(u"/PARVEX/Server1"_s);

    Holder holder;
    holder.port = server.port();
    // The holder reaches its limits first: the kept-alive connections, then
    // the crawling ones (which leave no place before a request for its own
    // further connections).
    std::thread keeper([&] { holder.keepAlive(); });
    for (int i = 0; i < 30 && holder.keptHeld < openCap; ++i)
        QThread::msleep(100);
    std::thread crawler([&] { holder.crawl(); });
    QThread::msleep(1500);

    int served = 0, slowMost = 0, keptMost = 0;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kRequests; ++i) {
        auto c = TestDatabase::newConnection(uri, u"bench_dbserver_load"_s);
        TXDataset q(c.get());
        q.setSQL(u"select 1"_s);
        if (q.Open() && q.Fields(0).AsString() == u"1"_s)
            ++served;
        else
            std::fprintf(stderr, "refused: %s\n", qPrintable(q.lastError()));
        slowMost = std::max(slowMost, holder.slowHeld.load());
        keptMost = std::max(keptMost, holder.keptHeld.load());
        QThread::msleep(100);
    }
    const qint64 ms = t.elapsed();
    // Without reopening, what the holder still has is what the server left it.
    holder.reopen = false;
    QThread::msleep(300);
    const int slowLeft = holder.slowHeld, keptLeft = holder.keptHeld;
    holder.stop = true;
    crawler.join();
    keeper.join();

    std::printf("holder %s keeps %d connections before a first request (max_pending_per_peer %d) and %d open "
                "ones (max_connections_per_peer %d); %ld of its connections refused or dropped\n",
                kHolder, slowLeft, pendingCap, keptLeft, openCap, holder.dropped.load());
    std::printf("other address served: %d of %d (%.0f %%) in %lld ms\n", served, kRequests,
                100.0 * served / kRequests, static_cast<long long>(ms));
    std::printf("holder's most during the run, refusals not yet read included: %d and %d\n", slowMost,
                keptMost);
    const bool right = served == kRequests && slowLeft <= pendingCap && keptLeft <= openCap;
    if (!right)
        std::fprintf(stderr,
                     "bench: the other address was refused or the holder held more than its limits\n");
    return right ? 0 : 1;
}
