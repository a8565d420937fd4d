/*
 * Keeps a map from random ids to MariaDB sessions, capped in all and per client address. An
 * instance enters the map once its session is open and set up, and leaves it on request, by idling
 * out or at stop; the session itself is rolled back and closed when the last shared pointer goes.
 * Statements under way are stopped through a separate control session. m_mutex guards the map and
 * the counts, m_controlMutex the control session; the two are never held together, so slow control
 * queries do not block lookups.
 */
#include "instancepool.h"

#include "log.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <vector>

namespace dbserver {

Instance::~Instance()
{
    // The prepared statements belong to conn, so they are closed while it is still open. When
    // opening the session failed, conn is null and there is nothing to roll back.
    for (const auto &kept : statements)
        mysql_stmt_close(kept.second);
    if (conn) {
        mysql_rollback(conn);
        mysql_close(conn);
        conn = nullptr;
    }
}

// The config is kept by reference and must outlive the pool. The cap is copied because
// checkDatabaseLimits may lower it.
InstancePool::InstancePool(const ServerConfig &config) : m_config(config), m_maxInstances(config.maxInstances)
{
}

InstancePool::~InstancePool()
{
    stop();
}

std::string InstancePool::newId()
{
    // 128 bits from the system's entropy source: ids cannot be guessed.
    unsigned char bytes[16];
    std::ifstream urandom("/dev/urandom", std::ios::binary);
    // A missing device and a short read both end here, and all 16 bytes are then drawn again from
    // random_device, one draw for each byte.
    if (!urandom.read(reinterpret_cast<char *>(bytes), sizeof bytes)) {
        std::random_device rd;
        for (auto &b : bytes)
            b = static_cast<unsigned char>(rd());
    }
    static const char hex[] = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) {
        // High half first: the byte 0xA7 gives 'a' (10) and then '7', so 16 bytes make an id of 32
        // characters.
        id.push_back(hex[b >> 4]);
        id.push_back(hex[b & 15]);
    }
    return id;
}

// Used for the instances and for the control session, which passes an empty database and so
// selects none. Null on failure, with the reason in error; otherwise the caller owns the handle
// and has to close it.
MYSQL *InstancePool::openSession(const std::string &database, std::string &error)
{
    MYSQL *conn = mysql_init(nullptr);
    if (!conn) {
        error = "out of memory";
        return nullptr;
    }
    mysql_optionsv(conn, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    unsigned int connectTimeout = 10;
    mysql_optionsv(conn, MYSQL_OPT_CONNECT_TIMEOUT, &connectTimeout);
    const char *socket = m_config.dbSocket.empty() ? nullptr : m_config.dbSocket.c_str();
    // With a socket configured, the host is "localhost" and the port 0, so that the client library
    // connects through the socket and not over TCP.
    const char *host = socket ? "localhost" : m_config.dbHost.c_str();
    // Multiple results: a CALL answers with its rows and then a status, and
    // every one of them is read before the session takes the next statement.
    // Found rows: an UPDATE counts the rows it matched, so a client's guarded
    // save tells "changed by someone else" (0) from "already as written" (1).
    if (!mysql_real_connect(conn, host, m_config.dbUser.c_str(),
                            m_config.dbPassword.empty() ? nullptr : m_config.dbPassword.c_str(),
                            database.empty() ? nullptr : database.c_str(),
                            socket ? 0 : unsigned(m_config.dbPort), socket,
                            CLIENT_MULTI_RESULTS | CLIENT_FOUND_ROWS)) {
        // The message lives in the handle, so it is copied before the handle is closed. A handle
        // whose connect failed still has to be freed.
        error = std::string("database connection failed: ") + mysql_error(conn);
        mysql_close(conn);
        return nullptr;
    }
    return conn;
}

std::shared_ptr<Instance> InstancePool::create(const std::string &user, const std::string &database,
                                               const std::string &client, const std::string &peer,
                                               std::string &error, int &status)
{
    {
        // The place is taken before the session is opened, so that clients
        // asking at the same moment cannot pass the cap together.
        std::lock_guard lock(m_mutex);
        // Sessions being opened count like open ones: with a cap of 10, 9 in the map and 1
        // opening, the next caller is refused.
        if (int(m_instances.size()) + m_opening >= m_maxInstances) {
            error = "too many open database instances";
            status = 503;
            return nullptr;
        }
        // One address cannot take the places of all the others.
        int &held = m_perPeer[peer];
        if (m_config.maxInstancesPerPeer > 0 && held >= m_config.maxInstancesPerPeer) {
            error = "too many open database instances for this address";
            status = 503;
            return nullptr;
        }
        // From here on each way out has to settle both counts: m_opening goes down in either case,
        // the peer's count only when the opening fails, since a finished instance keeps its place
        // until it leaves the map.
        ++held;
        ++m_opening;
    }
    auto inst = std::make_shared<Instance>();
    inst->user = user;
    inst->database = database;
    inst->client = client;
    inst->peer = peer;
    // Done without m_mutex, as connecting may take seconds and would otherwise hold up every
    // lookup. No other thread can reach inst yet.
    inst->conn = openSession(database, error);
    if (inst->conn) {
        // Every session: strict, backslash escapes on (the client's quoting
        // relies on them), bounded lock waits.
        const std::string init =
            "SET SESSION sql_mode = 'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION', "
            "lock_wait_timeout = " +
            std::to_string(m_config.lockWaitTimeoutSec) +
            ", innodb_lock_wait_timeout = " + std::to_string(m_config.lockWaitTimeoutSec);
        if (mysql_real_query(inst->conn, init.data(), init.size()) != 0) {
            error = std::string("session setup failed: ") + mysql_error(inst->conn);
            mysql_close(inst->conn);
            // Set to null so that the destructor does not close the handle a second time, and so
            // that the check below gives the places back.
            inst->conn = nullptr;
        }
    }
    std::lock_guard lock(m_mutex);
    // Under the same lock as the insertion below, so no other caller sees the instance counted
    // neither as opening nor as open.
    --m_opening;
    if (!inst->conn) {
        leave(*inst);
        status = 503;
        return nullptr;
    }
    inst->threadId = mysql_thread_id(inst->conn);
    inst->lastUsed = std::chrono::steady_clock::now();
    // Checked and inserted under one lock, so an id cannot be taken in between; a duplicate is
    // simply drawn again.
    do {
        inst->id = newId();
    } while (m_instances.count(inst->id));
    m_instances[inst->id] = inst;
    return inst;
}

// Null for an unknown id. The returned pointer keeps the session open even if the instance is
// removed from the map meanwhile.
std::shared_ptr<Instance> InstancePool::find(const std::string &id)
{
    std::lock_guard lock(m_mutex);
    auto it = m_instances.find(id);
    return it == m_instances.end() ? nullptr : it->second;
}

void InstancePool::remove(const std::string &id)
{
    // Declared outside the locked block: if this is the last reference, the rollback and close,
    // which talk to the database, run after m_mutex is released.
    std::shared_ptr<Instance> gone;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_instances.find(id);
        // Removing an id twice does nothing the second time, so the peer's count goes down once
        // for each instance.
        if (it == m_instances.end())
            return;
        gone = std::move(it->second);
        m_instances.erase(it);
        leave(*gone);
    }
    gone->closed = true;
    // The session closes when the last request holding it lets go.
}

std::size_t InstancePool::size()
{
    std::lock_guard lock(m_mutex);
    return m_instances.size();
}

void InstancePool::leave(const Instance &inst)
{
    // Looked up and not indexed, because stop() clears the counts and an entry may be gone. An
    // entry that reaches zero is erased, so the map does not grow with every address ever seen.
    const auto it = m_perPeer.find(inst.peer);
    if (it != m_perPeer.end() && --it->second <= 0)
        m_perPeer.erase(it);
}

// Runs one statement on the control session, opening it on first use. If the connection turns out
// to be lost, it is dropped and the statement sent once more on a new one. True with an empty
// firstValue or column means that the statement ran but gave no rows, or only NULL.
bool InstancePool::controlQuery(const std::string &sql, std::string *firstValue,
                                std::vector<std::string> *column)
{
    // Called with m_controlMutex held.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!m_control) {
            std::string error;
            m_control = openSession({}, error);
            if (!m_control) {
                logLine("cannot open the control session: " + error);
                return false;
            }
        }
        if (mysql_real_query(m_control, sql.data(), sql.size()) == 0) {
            // Null for a statement without rows, such as KILL, hence the checks of r below. Rows
            // must be fetched and freed before the session can take its next statement.
            MYSQL_RES *r = mysql_store_result(m_control);
            if (firstValue) {
                firstValue->clear();
                MYSQL_ROW row = r ? mysql_fetch_row(r) : nullptr;
                if (row && row[0])
                    *firstValue = row[0];
            }
            if (column) {
                column->clear();
                while (MYSQL_ROW row = r ? mysql_fetch_row(r) : nullptr)
                    if (row[0])
                        column->push_back(row[0]);
            }
            if (r)
                mysql_free_result(r);
            return true;
        }
        const unsigned int err = mysql_errno(m_control);
        if (err != 2006 && err != 2013) // refused, not lost: do not reconnect
            return false;
        mysql_close(m_control);
        m_control = nullptr;
    }
    return false;
}

bool InstancePool::interrupt(Instance &inst)
{
    std::lock_guard lock(m_controlMutex);
    return interruptLocked(inst, false);
}

bool InstancePool::interruptLocked(Instance &inst, bool atStop)
{
    // By query id, so that a statement that has just ended takes no later one with it.
    std::string queryId;
    // The session id is turned into the id of the statement it is running now. An idle session
    // matches no row, which leaves queryId empty.
    if (!controlQuery("SELECT QUERY_ID FROM information_schema.PROCESSLIST WHERE ID = " +
                          std::to_string(inst.threadId) + " AND COMMAND = 'Query'",
                      &queryId))
        return false;
    if (queryId.empty())
        return true; // nothing running any more
    killQuery(inst, queryId, atStop);
    return true;
}

void InstancePool::killQuery(Instance &inst, const std::string &queryId, bool atStop)
{
    // Outside a stop the mark stays untouched, so interruptedAtStop tells only of interruptions by
    // the stop.
    if (!atStop) {
        controlQuery("KILL QUERY ID " + queryId, nullptr);
        return;
    }
    // Marked first and unmarked when the statement had already ended (the
    // kill then finds no such query): a request that reads the mark after
    // its statement reads what happened.
    std::lock_guard lock(inst.stopMutex);
    inst.interruptedAtStop = true;
    if (!controlQuery("KILL QUERY ID " + queryId, nullptr))
        inst.interruptedAtStop = false;
}

bool InstancePool::interruptedAtStop(Instance &inst)
{
    // killQuery holds this mutex from setting the mark until the kill has been answered, so a
    // request asking in between waits and reads the settled value.
    std::lock_guard lock(inst.stopMutex);
    return inst.interruptedAtStop;
}

void InstancePool::interruptAll()
{
    // The pointers are copied so that m_mutex can be released before the control queries, and they
    // keep the instances alive meanwhile. The running flag is only a first sieve: interruptLocked
    // asks the database again and kills nothing if the statement has ended.
    std::vector<std::shared_ptr<Instance>> all;
    {
        std::lock_guard lock(m_mutex);
        for (const auto &entry : m_instances)
            if (entry.second->running)
                all.push_back(entry.second);
    }
    std::lock_guard lock(m_controlMutex);
    for (const auto &inst : all)
        interruptLocked(*inst, true);
}

void InstancePool::interruptLockWaits()
{
    std::string ids;
    std::map<std::string, std::shared_ptr<Instance>> bySession;
    {
        std::lock_guard lock(m_mutex);
        for (const auto &entry : m_instances) {
            if (!entry.second->running)
                continue;
            const std::string session = std::to_string(entry.second->threadId);
            ids += (ids.empty() ? "" : ",") + session;
            // Keyed by the session id as decimal text, the form in which the process list answer
            // brings it back.
            bySession[session] = entry.second;
        }
    }
    // An empty list would make "IN ()", which is not valid SQL.
    if (ids.empty())
        return;
    std::lock_guard lock(m_controlMutex);
    std::vector<std::string> waiting; // "session query"
    if (!controlQuery("SELECT CONCAT(ID, ' ', QUERY_ID) FROM information_schema.PROCESSLIST WHERE COMMAND = "
                      "'Query' AND ID IN (" +
                          ids + ") AND (STATE LIKE 'Waiting for%lock%' OR STATE = 'User lock')",
                      nullptr, &waiting))
        return;
    for (const std::string &line : waiting) {
        // For "12 3456" the blank is at 2: "12" finds the instance and "3456" is the query to
        // kill.
        const std::size_t blank = line.find(' ');
        const auto it = bySession.find(line.substr(0, blank));
        if (blank != std::string::npos && it != bySession.end())
            killQuery(*it->second, line.substr(blank + 1), true);
    }
    if (!waiting.empty())
        logLine("interrupted " + std::to_string(waiting.size()) + " statements waiting on a lock");
}

std::vector<std::shared_ptr<Instance>>
InstancePool::takeIdle(const std::function<bool(const Instance &)> &fits)
{
    std::vector<std::shared_ptr<Instance>> taken;
    for (auto it = m_instances.begin(); it != m_instances.end();) {
        Instance &inst = *it->second;
        // Only tried, never waited for: waiting here with m_mutex held would stall the whole pool
        // behind one long request.
        std::unique_lock busy(inst.busy, std::try_to_lock);
        // A request still running (waiting on a lock, say) is not idle.
        if (busy.owns_lock() && fits(inst)) {
            // Set while busy is held, so a request that found the instance earlier and locks busy
            // afterwards can see that it has left the pool.
            inst.closed = true;
            busy.unlock();
            leave(inst);
            taken.push_back(std::move(it->second));
            it = m_instances.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

void InstancePool::closeIdle()
{
    std::vector<std::shared_ptr<Instance>> idle;
    {
        std::lock_guard lock(m_mutex);
        // Every instance fits, so only those with a request on them stay in the map.
        idle = takeIdle([](const Instance &) { return true; });
    }
    if (!idle.empty())
        logLine("closed " + std::to_string(idle.size()) + " idle instances");
    // Destroying the last references rolls back and closes the sessions.
}

void InstancePool::checkDatabaseLimits()
{
    std::string value;
    {
        std::lock_guard lock(m_controlMutex);
        if (!controlQuery("SELECT @@GLOBAL.max_connections", &value) || value.empty())
            return;
    }
    // Our own control session and an administrator's need a place too.
    const int limit = std::stoi(value) - 2;
    // create reads the cap under this mutex. With max_connections 151 the limit is 149: a cap of
    // 200 is lowered to 149, one of 100 stays. The cap never falls below 1.
    std::lock_guard lock(m_mutex);
    if (m_maxInstances > limit) {
        logLine("max_instances " + std::to_string(m_maxInstances) + " lowered to " + std::to_string(limit) +
                ": MariaDB's max_connections is " + value);
        m_maxInstances = std::max(1, limit);
    }
}

void InstancePool::expireIdle()
{
    const auto now = std::chrono::steady_clock::now();
    const auto limit = std::chrono::seconds(m_config.idleTimeoutSec);
    std::vector<std::shared_ptr<Instance>> expired;
    {
        std::lock_guard lock(m_mutex);
        // lastUsed is read with the instance's busy mutex held, as takeIdle locks it before
        // asking.
        expired = takeIdle([&](const Instance &inst) { return now - inst.lastUsed > limit; });
    }
    for (auto &inst : expired)
        logLine("instance of " + inst->user + " (" + inst->client + ") expired after " +
                std::to_string(m_config.idleTimeoutSec) + " s idle");
    // Destroying the last references rolls back and closes the sessions.
}

void InstancePool::startReaper()
{
    m_reaper = std::thread([this] {
        // A quarter of the timeout in milliseconds, kept between 200 and 5000: 10 s gives 2500 ms,
        // 600 s gives 5000 ms. An instance may thus outlive its timeout by about one step.
        const auto step = std::chrono::milliseconds(std::clamp(m_config.idleTimeoutSec * 250, 200, 5000));
        std::unique_lock lock(m_stopMutex);
        while (!m_stopping) {
            m_stopCv.wait_for(lock, step);
            if (m_stopping)
                break;
            // Released during the sweep, so that stop() can set its flag without waiting for
            // sessions to close. The loop condition checks the flag again before the next wait.
            lock.unlock();
            expireIdle();
            lock.lock();
        }
    });
}

// May be called again, as the destructor does: the thread is then no longer joinable, the map is
// empty and m_control is null.
void InstancePool::stop()
{
    {
        std::lock_guard lock(m_stopMutex);
        // Set under the mutex, so the change cannot fall between the reaper's check and its wait
        // and be missed. The mutex is released before the join, because the reaper needs it to
        // leave its loop.
        m_stopping = true;
    }
    m_stopCv.notify_all();
    if (m_reaper.joinable())
        m_reaper.join();
    std::map<std::string, std::shared_ptr<Instance>> all;
    {
        std::lock_guard lock(m_mutex);
        // Swapped out so that the sessions close without m_mutex held.
        all.swap(m_instances);
        m_perPeer.clear();
    }
    all.clear(); // rolled back and closed here, unless a request still holds one
    std::lock_guard lock(m_controlMutex);
    if (m_control) {
        mysql_close(m_control);
        m_control = nullptr;
    }
}

} // namespace dbserver
