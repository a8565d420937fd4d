#include "log.h"
#include "rdbserver.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <thread>

#include <mysql.h>

namespace {

void usage()
{
    std::fprintf(stderr,
                 "usage: parvex-dbserver --config FILE [--port N] [--port-file FILE] [--idle-timeout S]\n");
}

// Every connection and every instance takes a descriptor: take what the
// system allows, and keep the connection caps within it.
void fitDescriptorLimit(dbserver::ServerConfig &config)
{
    rlimit lim{};
    if (::getrlimit(RLIMIT_NOFILE, &lim) != 0)
        return;
    lim.rlim_cur = lim.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &lim);
    ::getrlimit(RLIMIT_NOFILE, &lim);
    const long long room =
        static_cast<long long>(lim.rlim_cur) - 64 - config.maxInstances - config.maxConnections;
    if (room < config.maxPendingConnections) {
        const int fitted = int(std::max<long long>(16, room));
        dbserver::logLine("max_pending_connections " + std::to_string(config.maxPendingConnections) +
                          " lowered to " + std::to_string(fitted) + " (descriptor limit " +
                          std::to_string(lim.rlim_cur) + ")");
        config.maxPendingConnections = fitted;
    }
}

} // namespace

int main(int argc, char **argv)
{
    std::string configPath;
    int port = -1, idle = -1;
    std::string portFile;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--config")
            configPath = next();
        else if (a == "--port")
            port = std::atoi(next().c_str());
        else if (a == "--port-file")
            portFile = next();
        else if (a == "--idle-timeout")
            idle = std::atoi(next().c_str());
        else {
            usage();
            return 2;
        }
    }
    if (configPath.empty()) {
        usage();
        return 2;
    }
    dbserver::ServerConfig config;
    std::string error;
    if (!config.load(configPath, error)) {
        dbserver::logLine(error);
        return 2;
    }
    if (port >= 0)
        config.port = port;
    if (!portFile.empty())
        config.portFile = portFile;
    if (idle > 0)
        config.idleTimeoutSec = idle;
    fitDescriptorLimit(config);
    // Large results are allocated apart and given back when freed, so that
    // the server returns to its size after them.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);

    // Signals are taken by a thread of their own (sigwait), never in a
    // handler: stopping joins threads and frees memory. Every thread started
    // from here on inherits the blocked set.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    if (mysql_library_init(0, nullptr, nullptr) != 0) {
        dbserver::logLine("cannot initialise the database client library");
        return 1;
    }
    int rc = 0;
    {
        dbserver::RdbServer server(config);
        if (!server.bind(error)) {
            dbserver::logLine(error);
            return 1;
        }
        if (!config.portFile.empty()) {
            const std::string tmp = config.portFile + ".tmp";
            std::ofstream(tmp) << server.port() << "\n";
            std::rename(tmp.c_str(), config.portFile.c_str());
        }
        dbserver::logLine("listening on " + config.listenHost + ":" + std::to_string(server.port()) +
                          (config.tlsCertificate.empty() ? "" : " (TLS)"));
        std::atomic<bool> served{false};
        std::thread signals([&] {
            int sig = 0;
            sigwait(&stopSignals, &sig);
            if (!served)
                dbserver::logLine(std::string("stopping on ") + (sig == SIGINT ? "SIGINT" : "SIGTERM"));
            server.stop();
        });
        const bool ended = server.serve();
        // Wakes the signal thread when the server stopped by itself.
        served = true;
        pthread_kill(signals.native_handle(), SIGTERM);
        signals.join();
        if (!ended) {
            // Connections still busy hold parts of the server: leave without tearing it down.
            std::fflush(stderr);
            std::_Exit(1);
        }
        dbserver::logLine("stopped");
    }
    mysql_library_end();
    return rc;
}
