#include "instancepool.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <vector>

Instance::~Instance()
{
    if (conn) {
        mysql_rollback(conn);
        mysql_close(conn);
        conn = nullptr;
    }
}

InstancePool::InstancePool(const ServerConfig &config) : m_config(config) {}

InstancePool::~InstancePool()
{
    stop();
}

std::string InstancePool::newId()
{
    // 128 bits from the system's entropy source: ids cannot be guessed.
    unsigned char bytes[16];
    std::ifstream urandom("/dev/urandom", std::ios::binary);
    if (!urandom.read(reinterpret_cast<char *>(bytes), sizeof bytes)) {
        std::random_device rd;
        for (auto &b : bytes)
            b = static_cast<unsigned char>(rd());
    }
    static const char hex[] = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) {
        id.push_back(hex[b >> 4]);
        id.push_back(hex[b & 15]);
    }
    return id;
}

std::shared_ptr<Instance> InstancePool::create(const std::string &user, const std::string &database,
                                               const std::string &client, std::string &error, int &status)
{
    {
        std::lock_guard lock(m_mutex);
        if (int(m_instances.size()) >= m_config.maxInstances) {
            error = "too many open database instances";
            status = 503;
            return nullptr;
        }
    }
    auto inst = std::make_shared<Instance>();
    inst->user = user;
    inst->database = database;
    inst->client = client;
    inst->conn = mysql_init(nullptr);
    if (!inst->conn) {
        error = "out of memory";
        status = 503;
        return nullptr;
    }
    mysql_optionsv(inst->conn, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    unsigned int connectTimeout = 10;
    mysql_optionsv(inst->conn, MYSQL_OPT_CONNECT_TIMEOUT, &connectTimeout);
    const char *socket = m_config.dbSocket.empty() ? nullptr : m_config.dbSocket.c_str();
    const char *host = socket ? "localhost" : m_config.dbHost.c_str();
    if (!mysql_real_connect(inst->conn, host, m_config.dbUser.c_str(),
                            m_config.dbPassword.empty() ? nullptr : m_config.dbPassword.c_str(),
                            database.c_str(), socket ? 0 : unsigned(m_config.dbPort), socket, 0)) {
        error = std::string("database connection failed: ") + mysql_error(inst->conn);
        status = 503;
        return nullptr;
    }
    // Every session: strict, backslash escapes on (the client's quoting relies
    // on them), bounded lock waits.
    const std::string init =
        "SET SESSION sql_mode = 'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION', "
        "lock_wait_timeout = " +
        std::to_string(m_config.lockWaitTimeoutSec) +
        ", innodb_lock_wait_timeout = " + std::to_string(m_config.lockWaitTimeoutSec);
    if (mysql_real_query(inst->conn, init.data(), init.size()) != 0) {
        error = std::string("session setup failed: ") + mysql_error(inst->conn);
        status = 503;
        return nullptr;
    }
    inst->lastUsed = std::chrono::steady_clock::now();
    std::lock_guard lock(m_mutex);
    do {
        inst->id = newId();
    } while (m_instances.count(inst->id));
    m_instances[inst->id] = inst;
    return inst;
}

std::shared_ptr<Instance> InstancePool::find(const std::string &id)
{
    std::lock_guard lock(m_mutex);
    auto it = m_instances.find(id);
    return it == m_instances.end() ? nullptr : it->second;
}

void InstancePool::remove(const std::string &id)
{
    std::shared_ptr<Instance> gone;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_instances.find(id);
        if (it == m_instances.end())
            return;
        gone = std::move(it->second);
        m_instances.erase(it);
    }
    gone->closed = true;
    // The session closes when the last request holding it lets go.
}

std::size_t InstancePool::size()
{
    std::lock_guard lock(m_mutex);
    return m_instances.size();
}

void InstancePool::expireIdle()
{
    const auto now = std::chrono::steady_clock::now();
    const auto limit = std::chrono::seconds(m_config.idleTimeoutSec);
    std::vector<std::shared_ptr<Instance>> expired;
    {
        std::lock_guard lock(m_mutex);
        for (auto it = m_instances.begin(); it != m_instances.end();) {
            Instance &inst = *it->second;
            std::unique_lock busy(inst.busy, std::try_to_lock);
            // A request still running (waiting on a lock, say) is not idle.
            if (busy.owns_lock() && now - inst.lastUsed > limit) {
                inst.closed = true;
                busy.unlock();
                expired.push_back(std::move(it->second));
                it = m_instances.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto &inst : expired) {
        std::fprintf(stderr, "parvex-dbserver: instance of %s (%s) expired after %d s idle\n",
                     inst->user.c_str(), inst->client.c_str(), m_config.idleTimeoutSec);
    }
    // Destroying the last references rolls back and closes the sessions.
}

void InstancePool::startReaper()
{
    m_reaper = std::thread([this] {
        const auto step = std::chrono::milliseconds(std::clamp(m_config.idleTimeoutSec * 250, 200, 5000));
        std::unique_lock lock(m_stopMutex);
        while (!m_stopping) {
            m_stopCv.wait_for(lock, step);
            if (m_stopping)
                break;
            lock.unlock();
            expireIdle();
            lock.lock();
        }
    });
}

void InstancePool::stop()
{
    {
        std::lock_guard lock(m_stopMutex);
        m_stopping = true;
    }
    m_stopCv.notify_all();
    if (m_reaper.joinable())
        m_reaper.join();
    std::lock_guard lock(m_mutex);
    m_instances.clear();
}
