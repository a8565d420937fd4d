#pragma once

#include <map>
#include <string>

// Configuration of the remote-database server, read from an ini file. Nothing
// of it (addresses, ports, credentials) lives in code.
struct ServerConfig
{
    // [server]
    std::string listenHost = "127.0.0.1";
    int port = 2001;          // 0: any free port
    std::string portFile;     // written with the bound port when set
    int idleTimeoutSec = 600; // an instance idle this long is ended
    int maxInstances = 512;
    int maxConnections = 1024;
    std::size_t maxRequestBytes = 16u << 20;
    std::size_t maxResultBytes = 512u << 20;
    std::size_t compressAbove = 32u << 10;
    int lockWaitTimeoutSec = 50; // lock_wait_timeout and innodb_lock_wait_timeout of every instance
    int writeTimeoutSec = 120;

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
