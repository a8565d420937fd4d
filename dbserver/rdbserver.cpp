#include "rdbserver.h"

#include "rdbproto/rdbproto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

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

bool sameText(const std::string &a, const std::string &b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

bool decodeBase64(const std::string &in, std::string &out)
{
    out.assign(in.size() / 4 * 3 + 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char *>(out.data()),
                                  reinterpret_cast<const unsigned char *>(in.data()), int(in.size()));
    if (n < 0 || in.size() % 4 != 0)
        return false;
    std::size_t len = std::size_t(n);
    if (!in.empty() && in.back() == '=')
        --len;
    if (in.size() > 1 && in[in.size() - 2] == '=')
        --len;
    out.resize(len);
    return true;
}

void fail(HttpResponse &res, int status, const std::string &message, int code = 0,
          const char *sqlState = nullptr)
{
    res.status = status;
    if (code)
        res.setHeader(rdbproto::kHeaderErrorCode, std::to_string(code));
    if (sqlState)
        res.setHeader(rdbproto::kHeaderSqlState, sqlState);
    res.setHeader("Content-Type", "text/plain; charset=utf-8");
    res.body = message;
}

void ok(HttpResponse &res, std::string body)
{
    res.status = 200;
    res.setHeader("Content-Type", rdbproto::kContentType);
    res.body = std::move(body);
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

bool connectionLost(unsigned int err)
{
    return err == 2006 /* server gone */ || err == 2013 /* lost */ || err == 2055;
}

} // namespace

RdbServer::RdbServer(ServerConfig config) : m_config(std::move(config)), m_pool(m_config)
{
    HttpServer::Options o;
    o.maxConnections = m_config.maxConnections;
    o.maxBodyBytes = m_config.maxRequestBytes;
    o.keepAliveTimeoutSec = std::max(5, m_config.idleTimeoutSec + 5);
    o.writeTimeoutSec = m_config.writeTimeoutSec;
    m_http = std::make_unique<HttpServer>(
        o, [this](const HttpRequest &req, HttpResponse &res) { handle(req, res); });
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

bool RdbServer::serve()
{
    m_pool.startReaper();
    return m_http->serve();
}

void RdbServer::stop()
{
    if (m_http)
        m_http->stop();
    m_pool.stop();
}

bool RdbServer::authorised(const HttpRequest &req, std::string &user) const
{
    const std::string auth = req.header("authorization");
    if (auth.size() < 7 || lower(auth.substr(0, 6)) != "basic ")
        return false;
    std::string decoded;
    if (!decodeBase64(auth.substr(6), decoded))
        return false;
    const auto colon = decoded.find(':');
    if (colon == std::string::npos)
        return false;
    user = decoded.substr(0, colon);
    const std::string password = decoded.substr(colon + 1);
    const auto it = m_config.users.find(user);
    if (it == m_config.users.end())
        return false;
    const std::string &stored = it->second;
    if (stored.rfind("sha256:", 0) == 0)
        return sameText(lower(stored.substr(7)), sha256Hex(password));
    return sameText(stored, password);
}

bool RdbServer::resolveDatabase(const HttpRequest &req, std::string &database, int &status,
                                std::string &error) const
{
    const auto it = m_config.routes.find(lower(req.path));
    if (it == m_config.routes.end()) {
        status = 404;
        error = "unknown service path " + req.path;
        return false;
    }
    database = it->second;
    if (req.hasParam("db")) {
        const std::string wanted = req.param("db");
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

void RdbServer::handle(const HttpRequest &req, HttpResponse &res)
{
    std::string user;
    if (!authorised(req, user)) {
        res.setHeader("WWW-Authenticate", "Basic realm=\"parvex\"");
        fail(res, 401, "authentication required");
        return;
    }
    std::string database, error;
    int status = 0;
    if (!resolveDatabase(req, database, status, error)) {
        fail(res, status, error);
        return;
    }
    if (req.header("x-parvex-protocol") != std::to_string(rdbproto::kVersion)) {
        fail(res, 400, "unsupported protocol version");
        return;
    }
    rdbproto::Op op;
    std::string_view sql;
    if (!rdbproto::decodeRequest(req.body, op, sql, error)) {
        fail(res, 400, "malformed request: " + error);
        return;
    }

    const std::string id = req.header("x-parvex-instance");
    std::shared_ptr<Instance> inst;
    if (!id.empty()) {
        inst = m_pool.find(id);
        if (!inst || inst->user != user || inst->database != database) {
            fail(res, 410, "database instance expired or unknown");
            return;
        }
    } else if (op == rdbproto::Op::Disconnect) {
        ok(res, rdbproto::encodeOk());
        return;
    } else {
        inst = m_pool.create(user, database, req.header("x-parvex-client"), error, status);
        if (!inst) {
            fail(res, status, error);
            return;
        }
    }

    std::unique_lock busy(inst->busy);
    if (inst->closed) {
        fail(res, 410, "database instance expired or unknown");
        return;
    }
    res.setHeader(rdbproto::kHeaderInstance, inst->id);
    MYSQL *conn = inst->conn;

    auto sqlFailure = [&] {
        const unsigned int err = mysql_errno(conn);
        if (connectionLost(err)) {
            m_pool.remove(inst->id);
            fail(res, 410, std::string("database connection lost: ") + mysql_error(conn), int(err));
        } else {
            fail(res, 422, mysql_error(conn), int(err), mysql_sqlstate(conn));
        }
    };

    switch (op) {
    case rdbproto::Op::Connect:
        ok(res, rdbproto::encodeOk());
        break;
    case rdbproto::Op::Disconnect:
        m_pool.remove(inst->id);
        ok(res, rdbproto::encodeOk());
        break;
    case rdbproto::Op::Exec: {
        if (mysql_real_query(conn, sql.data(), sql.size()) != 0) {
            sqlFailure();
            break;
        }
        std::uint64_t affected = mysql_affected_rows(conn);
        if (MYSQL_RES *r = mysql_store_result(conn)) {
            affected = mysql_num_rows(r);
            mysql_free_result(r);
        }
        if (affected == std::uint64_t(-1))
            affected = 0;
        ok(res, rdbproto::encodeExecResult(affected, mysql_insert_id(conn), mysql_warning_count(conn)));
        break;
    }
    case rdbproto::Op::Query: {
        if (mysql_real_query(conn, sql.data(), sql.size()) != 0) {
            sqlFailure();
            break;
        }
        std::string out;
        rdbproto::ResultWriter writer(out);
        MYSQL_RES *r = mysql_use_result(conn);
        if (!r) {
            if (mysql_field_count(conn) != 0) {
                sqlFailure();
                break;
            }
            writer.begin({});
            writer.finish();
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
                writer.addRow(row, mysql_fetch_lengths(r));
                if (out.size() > m_config.maxResultBytes) {
                    tooLarge = true;
                    break;
                }
            }
            const unsigned int err = mysql_errno(conn);
            mysql_free_result(r);
            if (tooLarge) {
                fail(res, 413, "result too large");
                break;
            }
            if (err) {
                sqlFailure();
                break;
            }
            writer.finish();
        }
        const std::string accept = req.header("accept-encoding");
        if (out.size() > m_config.compressAbove && accept.find("deflate") != std::string::npos) {
            std::string packed = rdbproto::deflate(out);
            if (!packed.empty()) {
                out = std::move(packed);
                res.setHeader("Content-Encoding", "deflate");
            }
        }
        ok(res, std::move(out));
        break;
    }
    }
    inst->lastUsed = std::chrono::steady_clock::now();
}
