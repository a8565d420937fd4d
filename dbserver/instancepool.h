#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <mysql.h>

#include "serverconfig.h"

namespace dbserver {

// One server-side database instance: a MariaDB session that belongs to one
// client connection from its first request until it disconnects or idles out.
struct Instance
{
    std::string id;
    std::string user;
    std::string database;
    std::string client;
    std::string peer; // the address that opened it
    MYSQL *conn = nullptr;
    unsigned long threadId = 0;       // MariaDB's id of the session
    std::mutex busy;                  // held while a request runs on the instance
    std::atomic<bool> running{false}; // a statement is under way in MariaDB
    std::chrono::steady_clock::time_point lastUsed;
    bool closed = false;
    // The stop interrupted its statement. Set under stopMutex together with
    // the interruption, so that the request reads it once that is done.
    std::mutex stopMutex;
    bool interruptedAtStop = false;
    // The statements of rows requests, prepared once per instance by their text.
    std::map<std::string, MYSQL_STMT *, std::less<>> statements;

    ~Instance();
};

class InstancePool
{
public:
    explicit InstancePool(const ServerConfig &config);
    ~InstancePool();

    // Opens a MariaDB session for a new instance. Null with error text when the
    // database refuses, the pool is full or the peer holds its share of it; the
    // caps hold however many ask at once.
    std::shared_ptr<Instance> create(const std::string &user, const std::string &database,
                                     const std::string &client, const std::string &peer, std::string &error,
                                     int &status);
    std::shared_ptr<Instance> find(const std::string &id);
    void remove(const std::string &id);
    std::size_t size();

    // Stops the statement an instance is running (through a session of the
    // server's own), so that its session can be used again. False when that
    // could not be done; the caller then ends the instance.
    bool interrupt(Instance &inst);
    // Interrupts every statement under way (on stop).
    void interruptAll();
    // The stop interrupted the instance's last statement.
    bool interruptedAtStop(Instance &inst);
    // Interrupts the statements that wait on a table, metadata or user lock
    // (on stop; MariaDB shows no row-lock waits to a user without PROCESS).
    void interruptLockWaits();
    // Rolls back and closes every instance no request runs on (on stop: none
    // can come any more), and with them their locks.
    void closeIdle();

    // Checks the database's connection limit against max_instances and lowers
    // the cap, with a line in the log, when an administrator could not log in.
    void checkDatabaseLimits();

    void startReaper();
    // Ends the reaper and every instance: rolled back and closed.
    void stop();

    // Ends every instance idle past the timeout: rolls back, which with closing
    // the session also releases its table locks.
    void expireIdle();

private:
    static std::string newId();
    MYSQL *openSession(const std::string &database, std::string &error);
    bool controlQuery(const std::string &sql, std::string *firstValue,
                      std::vector<std::string> *column = nullptr);
    bool interruptLocked(Instance &inst, bool atStop);
    // Kills the statement of this query id, marking the instance when the
    // server stops; called with m_controlMutex held.
    void killQuery(Instance &inst, const std::string &queryId, bool atStop);
    // Takes out every instance that fits, with no request running on it; called with m_mutex held.
    std::vector<std::shared_ptr<Instance>> takeIdle(const std::function<bool(const Instance &)> &fits);
    void leave(const Instance &inst); // with m_mutex held: the peer's count goes down

    const ServerConfig &m_config;
    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<Instance>> m_instances;
    int m_opening = 0; // sessions being opened, counted against the cap
    int m_maxInstances;
    std::map<std::string, int> m_perPeer; // instances held or being opened, per address

    std::mutex m_controlMutex;
    MYSQL *m_control = nullptr; // the server's own session: interrupts statements

    std::thread m_reaper;
    std::mutex m_stopMutex;
    std::condition_variable m_stopCv;
    bool m_stopping = false;
};

} // namespace dbserver
