#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <mysql.h>

#include "serverconfig.h"

// One server-side database instance: a MariaDB session that belongs to one
// client connection from its first request until it disconnects or idles out.
struct Instance
{
    std::string id;
    std::string user;
    std::string database;
    std::string client;
    MYSQL *conn = nullptr;
    std::mutex busy; // held while a request runs on the instance
    std::chrono::steady_clock::time_point lastUsed;
    bool closed = false;

    ~Instance();
};

class InstancePool
{
public:
    explicit InstancePool(const ServerConfig &config);
    ~InstancePool();

    // Opens a MariaDB session for a new instance. Null with error text when the
    // database refuses or the pool is full.
    std::shared_ptr<Instance> create(const std::string &user, const std::string &database,
                                     const std::string &client, std::string &error, int &status);
    std::shared_ptr<Instance> find(const std::string &id);
    void remove(const std::string &id);
    std::size_t size();

    void startReaper();
    void stop();

    // Ends every instance idle past the timeout: rolls back, which with closing
    // the session also releases its table locks.
    void expireIdle();

private:
    static std::string newId();

    const ServerConfig &m_config;
    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<Instance>> m_instances;
    std::thread m_reaper;
    std::mutex m_stopMutex;
    std::condition_variable m_stopCv;
    bool m_stopping = false;
};
