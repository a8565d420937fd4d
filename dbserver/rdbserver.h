#pragma once

#include <memory>
#include <string>

#include "instancepool.h"
#include "serverconfig.h"

#include "httpserver.h"

// HTTP side of the remote-database service: checks credentials and routes,
// keeps one database instance per client connection and runs its statements.
class RdbServer
{
public:
    explicit RdbServer(ServerConfig config);
    ~RdbServer();

    // Binds the listening socket; the port is known afterwards.
    bool bind(std::string &error);
    int port() const { return m_port; }
    // Serves until stop() is called from another thread or a signal handler.
    bool serve();
    void stop();

    InstancePool &pool() { return m_pool; }

private:
    void handle(const HttpRequest &req, HttpResponse &res);
    bool authorised(const HttpRequest &req, std::string &user) const;
    bool resolveDatabase(const HttpRequest &req, std::string &database, int &status,
                         std::string &error) const;

    ServerConfig m_config;
    InstancePool m_pool;
    std::unique_ptr<HttpServer> m_http;
    int m_port = 0;
};
