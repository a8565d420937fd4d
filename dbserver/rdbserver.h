#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "httpserver.h"
#include "instancepool.h"
#include "peerthrottle.h"
#include "serverconfig.h"

namespace dbserver {

// The remote-database service over HTTP: checks credentials and routes before
// any body is read, keeps one database instance per client connection and
// runs its statements.
class RdbServer
{
public:
    explicit RdbServer(ServerConfig config);
    ~RdbServer();

    // Binds the listening socket; the port is known afterwards.
    bool bind(std::string &error);
    int port() const { return m_port; }
    // Serves until stop(); then rolls back and closes every instance. False
    // when connections did not end in time.
    bool serve();
    // From any thread (not from a signal handler).
    void stop();

    InstancePool &pool() { return m_pool; }

private:
    bool admit(const RequestHeader &req, const std::string &peer, Response &res);
    void handle(const Request &req, const std::string &peer, Response &res);
    bool authorised(const RequestHeader &req, std::string &user) const;
    // The request names a live instance that its address opened, with the
    // credentials of the instance's user.
    bool continuesOwnInstance(const RequestHeader &req, const std::string &peer);
    bool checkPassword(std::string_view auth, std::string &user) const;
    bool resolveDatabase(const RequestHeader &req, std::string &database, int &status,
                         std::string &error) const;
    void runQuery(Instance &inst, std::string_view sql, bool compress, Response &res);
    void runExec(Instance &inst, std::string_view sql, Response &res);
    void runRows(Instance &inst, std::string_view body, Response &res);
    MYSQL_STMT *preparedStatement(Instance &inst, std::string_view sql, Response &res);
    void sqlFailure(Instance &inst, Response &res);
    void sqlFailure(Instance &inst, unsigned int err, const char *message, const char *sqlState,
                    Response &res);

    ServerConfig m_config;
    InstancePool m_pool;
    PeerThrottle m_throttle;
    std::unique_ptr<HttpServer> m_http;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
};

} // namespace dbserver
