/*
 * Serves SQL over HTTP: a request names or opens an instance, a database session kept between
 * requests, and its statement runs there. HttpServer calls admit() with the header and handle()
 * with the whole request; admit() checks throttle, credentials, database and version, and handle()
 * relies on that. The run functions answer through ok(), fail() or sqlFailure(). An instance's
 * busy lock keeps its session to one request at a time, and m_stopping turns statements
 * interrupted by a stop into 503 answers.
 */
#include "rdbserver.h"

#include "log.h"
#include "rdbproto/rdbproto.h"
#include "rowsbinding.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <sys/socket.h>

namespace dbserver {

namespace {

namespace http = boost::beast::http;

std::string lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// The 32 bytes of the digest become 64 lower-case digits, which is why checkPassword() lowers the
// stored hash before it compares.
std::string sha256Hex(const std::string &text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), digest, &len, EVP_sha256(), nullptr);
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

// CRYPTO_memcmp takes the same time wherever the first difference lies. It reads a.size() bytes of
// both, so the sizes have to be equal first.
bool sameText(const std::string &a, const std::string &b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

bool decodeBase64(std::string_view in, std::string &out)
{
    out.assign(in.size() / 4 * 3 + 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char *>(out.data()),
                                  reinterpret_cast<const unsigned char *>(in.data()), int(in.size()));
    if (n < 0 || in.size() % 4 != 0)
        return false;
    // EVP_DecodeBlock counts padding as zero bytes, so each trailing '=' takes one off: "YTo="
    // gives n = 3, and the text is the two bytes "a:".
    std::size_t len = std::size_t(n);
    if (!in.empty() && in.back() == '=')
        --len;
    if (in.size() > 1 && in[in.size() - 2] == '=')
        --len;
    out.resize(len);
    return true;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string percentDecode(std::string_view s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // An escape that is cut short or has no hex digits stays as it is: "a%20b+c%zz" becomes "a
        // b c%zz".
        if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
            out.push_back(char(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2])));
            i += 2;
        } else if (s[i] == '+') {
            out.push_back(' ');
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

std::string_view pathOf(std::string_view target)
{
    return target.substr(0, target.find('?'));
}

// Finds a query parameter of a request target by its decoded name.
bool findParam(std::string_view target, const std::string &name, std::string *value)
{
    const std::size_t q = target.find('?');
    if (q == std::string_view::npos)
        return false;
    const std::string_view query = target.substr(q + 1);
    std::size_t at = 0;
    while (at <= query.size()) {
        const std::size_t amp = query.find('&', at);
        // Without a further '&' the count is npos, which substr cuts to what is left of the query.
        const std::string_view part = query.substr(at, amp == std::string_view::npos ? amp : amp - at);
        const std::size_t eq = part.find('=');
        // Names and values are decoded after the split, so an escaped '&' or '=' cannot divide a
        // parameter. The first match wins: "/x?a=1&db=t%5F1" gives "t_1" for "db", and a bare "db"
        // is found with an empty value.
        if (percentDecode(part.substr(0, eq)) == name) {
            if (value)
                *value = eq == std::string_view::npos ? std::string() : percentDecode(part.substr(eq + 1));
            return true;
        }
        if (amp == std::string_view::npos)
            break;
        at = amp + 1;
    }
    return false;
}

void fail(Response &res, int status, const std::string &message, int code = 0, const char *sqlState = nullptr)
{
    res.result(http::status(status));
    // The code and state headers are set only when there is a database error to tell, so a refusal
    // by the server itself carries neither.
    if (code)
        res.set(rdbproto::kHeaderErrorCode, std::to_string(code));
    if (sqlState)
        res.set(rdbproto::kHeaderSqlState, sqlState);
    res.set(http::field::content_type, "text/plain; charset=utf-8");
    res.body() = message;
}

void ok(Response &res, std::string body)
{
    res.result(http::status::ok);
    res.set(http::field::content_type, rdbproto::kContentType);
    res.body() = std::move(body);
}

rdbproto::FieldType fieldType(const MYSQL_FIELD &f)
{
    switch (f.type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG:
    case MYSQL_TYPE_YEAR:
        return rdbproto::FieldType::Integer;
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE:
        return rdbproto::FieldType::Float;
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL:
        return rdbproto::FieldType::Decimal;
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_NEWDATE:
        return rdbproto::FieldType::Date;
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP:
        return rdbproto::FieldType::DateTime;
    case MYSQL_TYPE_TIME:
        return rdbproto::FieldType::Time;
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_BLOB:
        // Text columns come as blobs with the utf8 character set.
        return f.charsetnr == 63 ? rdbproto::FieldType::Blob : rdbproto::FieldType::String;
    default:
        return rdbproto::FieldType::String;
    }
}

// Errors after which the session is of no more use: sqlFailure() and runQuery() remove the
// instance on them.
bool connectionLost(unsigned int err)
{
    return err == 2006 /* server gone */ || err == 2013 /* lost */ || err == 2055;
}

// Marks the instance's statement as under way, so that a stop can interrupt it.
struct Running
{
    // The destructor clears the flag on every way out of a run function, early error returns
    // included.
    explicit Running(Instance &inst) : inst(inst) { inst.running = true; }
    ~Running() { inst.running = false; }
    Instance &inst;
};

// Rows that no one reads are fetched one at a time and dropped.
bool dropRows(MYSQL *conn, MYSQL_RES *r, std::uint64_t *count = nullptr)
{
    std::uint64_t n = 0;
    while (mysql_fetch_row(r))
        ++n;
    // A null row means the end or an error, and only the error number tells which. Rows come
    // unbuffered, so they have to be read to the end before the session takes another statement.
    const bool good = mysql_errno(conn) == 0;
    mysql_free_result(r);
    if (count)
        *count = n;
    return good;
}

// Reads every further result of the statement (a CALL ends with a status of
// its own), so that the session is ready for the next one. False on an error
// among them, which stays in conn.
bool dropFurtherResults(MYSQL *conn)
{
    while (mysql_more_results(conn)) {
        // Above zero is an error; zero means that a further result is ready.
        if (mysql_next_result(conn) > 0)
            return false;
        if (MYSQL_RES *r = mysql_use_result(conn)) {
            if (!dropRows(conn, r))
                return false;
        } else if (mysql_field_count(conn) != 0) {
            // No result set although the statement has columns is a failure; with no columns it
            // was merely a statement without rows.
            return false;
        }
    }
    return true;
}

} // namespace

// The pool and the throttle are built from m_config, not from the parameter, which has been moved
// from by then; m_config therefore has to be declared before both in the class.
RdbServer::RdbServer(ServerConfig config)
    : m_config(std::move(config)), m_pool(m_config),
      m_throttle({.limit = m_config.authFailureLimit,
                  .window = std::chrono::seconds(m_config.authFailureWindowSec),
                  .block = std::chrono::seconds(m_config.authBlockSec)})
{
    HttpServer::Options o;
    o.maxConnections = m_config.maxConnections;
    o.maxPendingConnections = m_config.maxPendingConnections;
    o.maxConnectionsPerPeer = m_config.maxConnectionsPerPeer;
    o.maxPendingPerPeer = m_config.maxPendingPerPeer;
    o.maxHeaderBytes = m_config.maxHeaderBytes;
    o.maxBodyBytes = m_config.maxRequestBytes;
    o.firstByteTimeoutSec = m_config.firstByteTimeoutSec;
    o.headerTimeoutSec = m_config.headerTimeoutSec;
    // A kept-alive connection outlives its instance's idle time, so that the
    // client hears of an expired instance rather than of a closed socket.
    o.keepAliveTimeoutSec = std::max(5, m_config.idleTimeoutSec + 5);
    o.readTimeoutSec = m_config.readTimeoutSec;
    o.writeTimeoutSec = m_config.writeTimeoutSec;
    o.stopTimeoutSec = m_config.stopTimeoutSec;
    o.spinMicros = m_config.spinMicros;
    o.tlsCertificate = m_config.tlsCertificate;
    o.tlsKey = m_config.tlsKey;
    m_http = std::make_unique<HttpServer>(
        o,
        [this](const RequestHeader &req, const std::string &peer, Response &res) {
            return admit(req, peer, res);
        },
        [this](const Request &req, const std::string &peer, Response &res) { handle(req, peer, res); });
}

RdbServer::~RdbServer()
{
    stop();
}

bool RdbServer::bind(std::string &error)
{
    if (!m_http->bind(m_config.listenHost, m_config.port, error))
        return false;
    m_port = m_http->port();
    return true;
}

// Returns once the HTTP server has ended. The result has to reach the caller: on false,
// connections are still busy with parts of this object, and main() leaves without destroying it.
bool RdbServer::serve()
{
    m_pool.checkDatabaseLimits();
    m_pool.startReaper();
    // Once stopping, nothing more reaches an instance that waits for its next
    // request: the statements waiting on a lock that MariaDB shows are
    // interrupted, and the idle instances are rolled back and closed, so that
    // the locks they held end every wait on them.
    const bool ended = m_http->serve(
        [this] {
            m_pool.interruptLockWaits();
            m_pool.closeIdle();
        },
        [this] { m_pool.interruptAll(); });
    m_pool.stop();
    return ended;
}

void RdbServer::stop()
{
    // Set before the HTTP server is told, so that a statement interrupted by the stop already
    // finds it and is answered with 503 rather than as an SQL error. main() calls stop() from its
    // signal thread and the destructor calls it again, so it has to bear repeated calls.
    m_stopping = true;
    if (m_http)
        m_http->stop();
}

bool RdbServer::authorised(const RequestHeader &req, std::string &user) const
{
    const std::string_view auth = req[http::field::authorization];
    // A connection sends the same credentials with every request: the last
    // ones this thread found good need no second look (the users are fixed).
    thread_local const RdbServer *checkedBy = nullptr;
    thread_local std::string checkedAuth, checkedUser;
    if (checkedBy == this && !auth.empty() && auth == checkedAuth) {
        user = checkedUser;
        return true;
    }
    if (!checkPassword(auth, user))
        return false;
    // Only a good check is remembered; a failed one leaves the thread's earlier entry in place.
    // The server's address is part of the entry, as the thread-local variables are shared by all
    // RdbServer objects the thread works for.
    checkedBy = this;
    checkedAuth = auth;
    checkedUser = user;
    return true;
}

// Takes a Basic authorization header apart and checks it against the configured users. The user is
// filled in before the password is compared, so callers may use it only when the result is true.
bool RdbServer::checkPassword(std::string_view auth, std::string &user) const
{
    if (auth.size() < 7 || lower(auth.substr(0, 6)) != "basic ")
        return false;
    std::string decoded;
    if (!decodeBase64(auth.substr(6), decoded))
        return false;
    // The first colon divides: "bob:a:b" is user "bob" with password "a:b", so a password may hold
    // colons and a user name may not.
    const auto colon = decoded.find(':');
    if (colon == std::string::npos)
        return false;
    user = decoded.substr(0, colon);
    const std::string password = decoded.substr(colon + 1);
    // An unknown user costs the same as a wrong password: the answer's time
    // tells nothing about which names exist.
    static const std::string noUser = "sha256:" + std::string(64, '-');
    const auto it = m_config.users.find(user);
    const bool known = it != m_config.users.end();
    const std::string &stored = known ? it->second : noUser;
    const std::string hashed = sha256Hex(password);
    // Cuts off the seven characters of "sha256:". The minimum keeps substr from throwing on a
    // shorter plain password: "abc" leaves an empty text, which matches no digest. The comparison
    // is made for plain entries too, and the next line picks the result that counts.
    const bool hashedMatch = sameText(lower(stored.substr(std::min<std::size_t>(7, stored.size()))), hashed);
    const bool good = stored.rfind("sha256:", 0) == 0 ? hashedMatch : sameText(stored, password);
    // The dashes of noUser are not hex digits, so no digest equals them; known still decides on
    // its own.
    return known && good;
}

bool RdbServer::resolveDatabase(const RequestHeader &req, std::string &database, int &status,
                                std::string &error) const
{
    const std::string_view target = req.target();
    // The path is lowered before the look-up, so a route is found only if its key is in lower
    // case.
    const auto it = m_config.routes.find(lower(pathOf(target)));
    if (it == m_config.routes.end()) {
        status = 404;
        error = "unknown service path";
        return false;
    }
    database = it->second;
    std::string wanted;
    // The route's database stands unless "db" is given. With the prefix "test_", "test_a1" is
    // taken, while "live" and "test_a-1" get 400. An empty prefix turns the choice off, and an
    // empty "db" is refused rather than ignored.
    if (findParam(target, "db", &wanted)) {
        const std::string &prefix = m_config.testDatabasePrefix;
        const bool plain = !wanted.empty() && wanted.size() <= 64 &&
                           std::all_of(wanted.begin(), wanted.end(),
                                       [](unsigned char c) { return std::isalnum(c) || c == '_'; });
        if (prefix.empty() || !plain || wanted.rfind(prefix, 0) != 0) {
            status = 400;
            error = "database selection not allowed";
            return false;
        }
        database = wanted;
    }
    return true;
}

bool RdbServer::continuesOwnInstance(const RequestHeader &req, const std::string &peer)
{
    const std::string_view id = req[rdbproto::kHeaderInstance];
    if (id.empty())
        return false;
    const std::shared_ptr<Instance> inst = m_pool.find(std::string(id));
    std::string user;
    // The instance and its address are compared before the credentials are looked at, so a refused
    // peer without a live instance learns nothing about them. The user is compared last because
    // authorised() fills it in.
    return inst && inst->peer == peer && authorised(req, user) && inst->user == user;
}

// Decides from the header alone whether a request goes on to handle(). On false the response is
// already filled in.
bool RdbServer::admit(const RequestHeader &req, const std::string &peer, Response &res)
{
    // A peer that failed too often is refused whatever it sends: guessing on
    // gets no answer about the credentials. Only the work already open from
    // it goes on (its transactions, the locks it holds), for a request that
    // proves itself with the right credentials and one of its live
    // instances, which no guesser has.
    if (const int wait = m_throttle.refusedFor(peer); wait && !continuesOwnInstance(req, peer)) {
        res.set(http::field::retry_after, std::to_string(wait));
        fail(res, 429, "too many failed logins from this address");
        return false;
    }
    // Credentials first: nothing about the service is told before them.
    std::string user;
    if (!authorised(req, user)) {
        // Only credentials given and found wrong count: a request without
        // any guesses nothing.
        if (!req[http::field::authorization].empty() && m_throttle.failed(peer))
            logLine("address " + peer + " refused for " + std::to_string(m_config.authBlockSec) +
                    " s after " + std::to_string(m_config.authFailureLimit) + " failed logins");
        res.set(http::field::www_authenticate, "Basic realm=\"parvex\"");
        fail(res, 401, "authentication required");
        return false;
    }
    std::string database, error;
    int status = 0;
    if (!resolveDatabase(req, database, status, error)) {
        fail(res, status, error);
        return false;
    }
    // Each request announces the version it needs; every older one is still spoken.
    const std::string_view version = req[rdbproto::kHeaderProtocol];
    bool known = false;
    // The header has to match a number as text: were kVersion 3, "1", "2" and "3" would pass,
    // while "4", "01" and a missing header would not.
    for (int v = 1; v <= rdbproto::kVersion; ++v)
        known = known || version == std::to_string(v);
    if (!known) {
        fail(res, 400, rdbproto::kUnsupportedVersion);
        return false;
    }
    return true;
}

// Finds or opens the instance, runs the operation under its lock and leaves the answer in res.
void RdbServer::handle(const Request &req, const std::string &peer, Response &res)
{
    // admit() let the request in: its user and database resolve.
    std::string user, database, error;
    int status = 0;
    authorised(req, user);
    resolveDatabase(req, database, status, error);

    rdbproto::Op op;
    std::string_view sql;
    if (!rdbproto::decodeRequest(req.body(), op, sql, error)) {
        fail(res, 400, "malformed request: " + error);
        return;
    }

    const std::string id(req[rdbproto::kHeaderInstance]);
    std::shared_ptr<Instance> inst;
    if (!id.empty()) {
        inst = m_pool.find(id);
        // An instance of another user or database gets the same answer as an unknown id, so the
        // reply does not tell that it exists.
        if (!inst || inst->user != user || inst->database != database) {
            fail(res, 410, "database instance expired or unknown");
            return;
        }
    } else if (op == rdbproto::Op::Disconnect) {
        // There is nothing to close, and opening a session only to end it would be wasted.
        ok(res, rdbproto::encodeOk());
        return;
    } else {
        // Any other operation without an id opens an instance, so a client need not send Connect
        // first; it learns the id from the response header.
        inst =
            m_pool.create(user, database, percentDecode(req[rdbproto::kHeaderClient]), peer, error, status);
        if (!inst) {
            fail(res, status, error);
            return;
        }
    }

    // Requests for one instance queue here, as its session runs one statement at a time. The lock
    // is declared after inst and so is released before the last reference can go. m_pool.remove()
    // is called below with the lock held.
    std::unique_lock busy(inst->busy);
    // Looked at only under the lock: the instance may have been closed between find() and here, or
    // while this request waited.
    if (inst->closed) {
        fail(res, 410, "database instance expired or unknown");
        return;
    }
    res.set(rdbproto::kHeaderInstance, inst->id);

    switch (op) {
    case rdbproto::Op::Connect:
        ok(res, rdbproto::encodeOk());
        break;
    case rdbproto::Op::Disconnect:
        m_pool.remove(inst->id);
        ok(res, rdbproto::encodeOk());
        break;
    case rdbproto::Op::Exec:
        runExec(*inst, sql, res);
        break;
    case rdbproto::Op::Rows:
        runRows(*inst, req.body(), res);
        break;
    case rdbproto::Op::Query:
        runQuery(*inst, sql,
                 req[http::field::accept_encoding].find(rdbproto::kEncodingDeflate) != std::string_view::npos,
                 res);
        break;
    }
    // Taken after the statement, so the time it ran does not count as idle.
    inst->lastUsed = std::chrono::steady_clock::now();
    // A statement that the stop interrupted is told so, also when its function
    // answers the interruption with a plain value (GET_LOCK's NULL).
    if (m_stopping && m_pool.interruptedAtStop(*inst)) {
        // A fresh response drops whatever the run function left, such as a content encoding or
        // error headers, so the instance id has to be set again.
        res = Response();
        res.set(rdbproto::kHeaderInstance, inst->id);
        fail(res, 503, "the server is stopping: the statement was interrupted");
    }
}

// For errors kept on the connection. Those of a prepared statement are kept in its own handle and
// go through the other overload.
void RdbServer::sqlFailure(Instance &inst, Response &res)
{
    sqlFailure(inst, mysql_errno(inst.conn), mysql_error(inst.conn), mysql_sqlstate(inst.conn), res);
}

// Sorts a database error into three answers: 503 when the stop interrupted the statement, 410 when
// the session is lost and the client has to open another, 422 with code and state for an ordinary
// SQL error. Error 1317 without a stop is an ordinary one.
void RdbServer::sqlFailure(Instance &inst, unsigned int err, const char *message, const char *sqlState,
                           Response &res)
{
    if (err == 1317 /* interrupted */ && m_stopping) {
        fail(res, 503, "the server is stopping: the statement was interrupted", int(err));
    } else if (connectionLost(err)) {
        // The message may point into the connection's own memory, so it is copied into the
        // response before the instance is removed.
        fail(res, 410, std::string("database connection lost: ") + message, int(err));
        m_pool.remove(inst.id);
    } else {
        fail(res, 422, message, int(err), sqlState);
    }
}

// Returns the instance's statement for exactly this text, prepared at first use. The instance
// keeps ownership: callers must not close it, and the pointer holds only until a later call
// empties the store. On null the response is already filled in.
MYSQL_STMT *RdbServer::preparedStatement(Instance &inst, std::string_view sql, Response &res)
{
    if (const auto kept = inst.statements.find(sql); kept != inst.statements.end())
        return kept->second;
    // A run alternates between a few tables; more than that are ones no longer used.
    constexpr std::size_t kKept = 8;
    // The ninth different text closes all eight kept ones instead of choosing one, and those still
    // in use are prepared again when they next come.
    if (inst.statements.size() >= kKept) {
        for (const auto &old : inst.statements)
            mysql_stmt_close(old.second);
        inst.statements.clear();
    }
    MYSQL_STMT *stmt = mysql_stmt_init(inst.conn);
    if (!stmt) {
        sqlFailure(inst, res);
        return nullptr;
    }
    if (mysql_stmt_prepare(stmt, sql.data(), sql.size()) != 0) {
        // The error lives in the statement handle, so it is read before the handle is closed.
        sqlFailure(inst, mysql_stmt_errno(stmt), mysql_stmt_error(stmt), mysql_stmt_sqlstate(stmt), res);
        mysql_stmt_close(stmt);
        return nullptr;
    }
    inst.statements.emplace(std::string(sql), stmt);
    return stmt;
}

// Runs one prepared statement with the values from the request body. A mismatch between the values
// and the statement is the client's mistake and gets 400, before anything is executed.
void RdbServer::runRows(Instance &inst, std::string_view body, Response &res)
{
    rdbproto::RowsRequest rows;
    std::string error;
    if (!rdbproto::decodeRows(body, rows, error))
        return fail(res, 400, "malformed request: " + error);
    Running running(inst);
    MYSQL_STMT *stmt = preparedStatement(inst, rows.sql, res);
    if (!stmt)
        return;
    if (!RowsBinding::fits(stmt, rows, error))
        return fail(res, 400, "malformed request: " + error);
    // Has to live until the execution is over: the client library keeps pointers to bound buffers
    // and reads them only then.
    RowsBinding binding;
    if (!binding.bind(stmt, rows, body) || mysql_stmt_execute(stmt) != 0)
        return sqlFailure(inst, mysql_stmt_errno(stmt), mysql_stmt_error(stmt), mysql_stmt_sqlstate(stmt),
                          res);
    std::uint64_t affected = mysql_stmt_affected_rows(stmt);
    // The library reports "no count" as -1, which as an unsigned number would reach the client as
    // 18446744073709551615 rows.
    if (affected == std::uint64_t(-1))
        affected = 0;
    ok(res, rdbproto::encodeExecResult(affected, mysql_stmt_insert_id(stmt), mysql_warning_count(inst.conn)));
}

void RdbServer::runExec(Instance &inst, std::string_view sql, Response &res)
{
    MYSQL *conn = inst.conn;
    Running running(inst);
    if (mysql_real_query(conn, sql.data(), sql.size()) != 0)
        return sqlFailure(inst, res);
    // Read before any further result is fetched, as each one replaces it. For a CALL this is
    // therefore the count of the first result, while the insert id and the warnings below are read
    // after the last.
    std::uint64_t affected = mysql_affected_rows(conn);
    // A select run as a statement: its rows are counted, not kept.
    if (MYSQL_RES *r = mysql_use_result(conn)) {
        if (!dropRows(conn, r, &affected))
            return sqlFailure(inst, res);
    } else if (mysql_field_count(conn) != 0) {
        return sqlFailure(inst, res);
    }
    if (!dropFurtherResults(conn))
        return sqlFailure(inst, res);
    if (affected == std::uint64_t(-1))
        affected = 0;
    ok(res, rdbproto::encodeExecResult(affected, mysql_insert_id(conn), mysql_warning_count(conn)));
}

// Returns the first result set of a statement, encoded as it is read. Nothing goes into the
// response as a success before all results have been read without error.
void RdbServer::runQuery(Instance &inst, std::string_view sql, bool compress, Response &res)
{
    MYSQL *conn = inst.conn;
    Running running(inst);
    if (mysql_real_query(conn, sql.data(), sql.size()) != 0)
        return sqlFailure(inst, res);
    std::string out;
    rdbproto::ResultWriter writer(out);
    // Rows are streamed rather than stored by the library, so a huge result is noticed at the
    // limit and not after it has filled the memory.
    MYSQL_RES *r = mysql_use_result(conn);
    if (!r) {
        if (mysql_field_count(conn) != 0)
            return sqlFailure(inst, res);
        // A statement without a result set is answered with a result that has no columns.
        writer.begin({});
    } else {
        const unsigned int n = mysql_num_fields(r);
        MYSQL_FIELD *fields = mysql_fetch_fields(r);
        std::vector<rdbproto::Column> columns(n);
        for (unsigned int i = 0; i < n; ++i) {
            columns[i].name.assign(fields[i].name, fields[i].name_length);
            columns[i].type = fieldType(fields[i]);
            columns[i].length =
                static_cast<std::uint32_t>(std::min<unsigned long>(fields[i].length, 0xffffffffu));
        }
        writer.begin(columns);
        bool tooLarge = false;
        while (MYSQL_ROW row = mysql_fetch_row(r)) {
            // Values may hold zero bytes, so their lengths have to come along; they are valid only
            // for the current row.
            writer.addRow(row, mysql_fetch_lengths(r));
            // Checked after the row is added, so the buffer passes the limit by one row at most.
            if (out.size() > m_config.maxResultBytes) {
                tooLarge = true;
                break;
            }
        }
        if (tooLarge) {
            // Swapping with an empty string gives the memory back now; clear() would keep it while
            // the rest is drained.
            std::string().swap(out);
            // Stop the statement instead of reading the rest of its rows; what
            // is already under way is read and dropped. Without the control
            // session the instance ends instead.
            if (!m_pool.interrupt(inst)) {
                ::shutdown(mysql_get_socket(conn), SHUT_RDWR);
                m_pool.remove(inst.id);
            }
            mysql_free_result(r);
            if (connectionLost(mysql_errno(conn)))
                m_pool.remove(inst.id);
            else
                dropFurtherResults(conn);
            fail(res, 413, "result too large");
            return;
        }
        // The loop also ends on an error, which must not pass for a complete result, so the number
        // is taken before the result is freed.
        const unsigned int err = mysql_errno(conn);
        mysql_free_result(r);
        if (err)
            return sqlFailure(inst, res);
    }
    if (!dropFurtherResults(conn))
        return sqlFailure(inst, res);
    writer.finish();
    if (compress && out.size() > m_config.compressAbove) {
        std::string packed = rdbproto::deflate(out);
        // An empty result of deflate() means that the plain body is sent; the encoding header is
        // set only together with the packed body.
        if (!packed.empty()) {
            out = std::move(packed);
            res.set(http::field::content_encoding, rdbproto::kEncodingDeflate);
        }
    }
    ok(res, std::move(out));
}

} // namespace dbserver
