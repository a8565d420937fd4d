#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace dbserver {

// Configuration of the remote-database server, read from an ini file. Nothing
// of it (addresses, ports, credentials) lives in code.
struct ServerConfig
{
    // [server]
    std::string listenHost = "127.0.0.1";
    int port = 2001;                  // 0: any free port
    std::string portFile;             // written with the bound port when set
    int idleTimeoutSec = 600;         // an instance idle this long is ended
    int maxInstances = 512;           // kept below MariaDB's max_connections
    int maxInstancesPerPeer = 128;    // instances one client address may hold; 0: no bound of its own
    int maxConnections = 1024;        // connections served by a thread (past their first request)
    int maxPendingConnections = 4096; // connections still before their first request's header
    // The same two of one client address; 0: no bound but the ones in all.
    int maxConnectionsPerPeer = 256;
    int maxPendingPerPeer = 128;
    int firstByteTimeoutSec = 5; // a new connection that sends nothing is closed after this
    int headerTimeoutSec = 10;   // a request header must be complete this long after its first byte
    int readTimeoutSec = 30;     // a request body that stalls this long is dropped
    int stopTimeoutSec = 10;     // on stop, requests in flight get this long before they are interrupted
    int spinMicros = 200;        // after an answer, watch for the next request this long before sleeping
    std::size_t maxHeaderBytes = 16u << 10;
    std::size_t maxRequestBytes = 16u << 20;
    std::size_t maxResultBytes = 512u << 20;
    std::size_t compressAbove = 32u << 10;
    int lockWaitTimeoutSec = 50; // lock_wait_timeout and innodb_lock_wait_timeout of every instance
    int writeTimeoutSec = 120;
    // A client address whose credentials fail authFailureLimit times within
    // authFailureWindowSec is refused for authBlockSec (429); 0: never.
    int authFailureLimit = 20;
    int authFailureWindowSec = 60;
    int authBlockSec = 300;
    // TLS: the server speaks only TLS when both are set (PEM files).
    std::string tlsCertificate; // the certificate chain, server certificate first
    std::string tlsKey;

    // [mariadb]
    std::string dbSocket;
    std::string dbHost = "127.0.0.1";
    int dbPort = 3306;
    std::string dbUser;
    std::string dbPassword;

    // [routes] path = database; paths compare without regard to case.
    std::map<std::string, std::string> routes;

    // [users] name = password, or name = sha256:<hex> to keep the password out of the file.
    std::map<std::string, std::string> users;

    // [test] database_prefix: lets a request name its own database with
    // "?db=<prefix>..." — only for the test harness; empty in production.
    std::string testDatabasePrefix;

    bool load(const std::string &path, std::string &error);
};

} // namespace dbserver
