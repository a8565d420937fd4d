#include "rdbserver.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <thread>

#include <mysql.h>

namespace {
RdbServer *g_server = nullptr;

void onSignal(int)
{
    if (g_server)
        g_server->stop();
}

void usage()
{
    std::fprintf(stderr,
                 "usage: parvex-dbserver --config FILE [--port N] [--port-file FILE] [--idle-timeout S]\n");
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
    ServerConfig config;
    std::string error;
    if (!config.load(configPath, error)) {
        std::fprintf(stderr, "parvex-dbserver: %s\n", error.c_str());
        return 2;
    }
    if (port >= 0)
        config.port = port;
    if (!portFile.empty())
        config.portFile = portFile;
    if (idle > 0)
        config.idleTimeoutSec = idle;

    if (mysql_library_init(0, nullptr, nullptr) != 0) {
        std::fprintf(stderr, "parvex-dbserver: cannot initialise the database client library\n");
        return 1;
    }
    std::signal(SIGPIPE, SIG_IGN);
    RdbServer server(config);
    if (!server.bind(error)) {
        std::fprintf(stderr, "parvex-dbserver: %s\n", error.c_str());
        return 1;
    }
    if (!config.portFile.empty()) {
        const std::string tmp = config.portFile + ".tmp";
        std::ofstream(tmp) << server.port() << "\n";
        std::rename(tmp.c_str(), config.portFile.c_str());
    }
    std::fprintf(stderr, "parvex-dbserver: listening on %s:%d\n", config.listenHost.c_str(), server.port());
    g_server = &server;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    const bool ok = server.serve();
    g_server = nullptr;
    mysql_library_end();
    return ok ? 0 : 1;
}
