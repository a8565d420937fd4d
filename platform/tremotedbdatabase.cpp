#include "tremotedbdatabase.h"

#include "logging.h"
#include "rdbproto/rdbproto.h"
#include "rdbresultset.h"
#include "rdbtransport.h"
#include "sqlscanner.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QUrl>

#include <utility>

using namespace Qt::StringLiterals;
using rdb::RdbError;
using rdb::RdbErrorKind;
using rdb::RdbResultSet;

TRemoteDBDatabase::TRemoteDBDatabase(QObject *parent) : QObject(parent) {}

TRemoteDBDatabase::~TRemoteDBDatabase()
{
    if (Connected())
        Disconnect();
}

void TRemoteDBDatabase::setServerUri(const QString &uri)
{
    if (uri == m_serverUri)
        return;
    m_serverUri = uri;
    resetTransport();
}

void TRemoteDBDatabase::setCaFile(const QString &path)
{
    if (path == m_caFile)
        return;
    m_caFile = path;
    resetTransport();
}

void TRemoteDBDatabase::setUserName(const QString &name)
{
    m_userName = name;
    m_prepared = false;
}

void TRemoteDBDatabase::setPassword(const QString &password)
{
    m_password = password;
    m_prepared = false;
}

void TRemoteDBDatabase::resetTransport()
{
    m_prepared = false;
    if (m_transport)
        m_transport->close();
    m_transport.reset();
}

namespace {

// What a log may say of a statement: its kind and table, never its text.
QString shapeText(const QString &sql)
{
    const sql::Shape shape = sql::shapeOf(sql);
    return shape.table.isEmpty() ? shape.kind : shape.kind + u' ' + shape.table;
}

// The failure as the log gives it: the database's error without the values it
// quotes. Everything from the first opening quote to the last closing one goes,
// as a quoted value may hold quotes of its own ("near ''x' WHERE ...' at line 1");
// a quote between letters ("doesn't") is none.
QString errorText(const RdbError &error)
{
    const QString &m = error.message;
    const auto isLetter = [&m](qsizetype i) { return i >= 0 && i < m.size() && m.at(i).isLetterOrNumber(); };
    qsizetype open = -1, close = -1;
    for (qsizetype i = 0; i < m.size(); ++i) {
        if (m.at(i) != u'\'' && m.at(i) != u'"')
            continue;
        if (open < 0 && !isLetter(i - 1))
            open = i;
        else if (open >= 0 && !isLetter(i + 1))
            close = i;
    }
    const QString message =
        open < 0 ? m : m.left(open) + u"'…'"_s + (close > open ? m.mid(close + 1) : QString());
    return error.code ? QString::number(error.code) + u' ' + message : message;
}

} // namespace

bool TRemoteDBDatabase::Connect()
{
    if (Connected())
        return true;
    QElapsedTimer clock;
    clock.start();
    QByteArray body;
    const bool connected = request(char(rdbproto::Op::Connect), QByteArray(), body);
    if (!connected)
        qCWarning(lcRdb).noquote() << "connect failed:" << errorText(m_lastError);
    qCDebug(lcRdb).noquote() << "connect:" << (connected ? "ok," : "failed,") << clock.elapsed() << "ms";
    return connected;
}

void TRemoteDBDatabase::Disconnect()
{
    if (!Connected())
        return;
    QElapsedTimer clock;
    clock.start();
    QByteArray body;
    const RdbError keep = m_lastError;
    const bool told = request(char(rdbproto::Op::Disconnect), QByteArray(), body);
    qCDebug(lcRdb).noquote() << "disconnect:" << (told ? "ok," : "not told,") << clock.elapsed() << "ms";
    m_lastError = keep;
    m_instanceId.clear();
    m_inTransaction = false;
    m_afterCommit.clear();
}

bool TRemoteDBDatabase::setConnected(bool on)
{
    if (on)
        return Connect();
    Disconnect();
    return true;
}

bool TRemoteDBDatabase::BeginTransaction()
{
    RdbResultSet unused;
    m_afterCommit.clear();
    m_inTransaction = run(u"START TRANSACTION"_s, false, unused);
    return m_inTransaction;
}

bool TRemoteDBDatabase::Commit()
{
    RdbResultSet unused;
    const bool committed = run(u"COMMIT"_s, false, unused);
    m_inTransaction = false;
    const auto work = std::exchange(m_afterCommit, {});
    if (committed) {
        for (const auto &[context, run] : work) {
            if (context)
                run();
        }
    }
    return committed;
}

bool TRemoteDBDatabase::Rollback()
{
    RdbResultSet unused;
    m_inTransaction = false;
    m_afterCommit.clear();
    return run(u"ROLLBACK"_s, false, unused);
}

void TRemoteDBDatabase::afterCommit(QObject *context, std::function<void()> work)
{
    if (!m_inTransaction || !Connected()) {
        work();
        return;
    }
    m_afterCommit.append({QPointer<QObject>(context), std::move(work)});
}

bool TRemoteDBDatabase::run(const QString &sql, bool wantRows, RdbResultSet &out)
{
    QElapsedTimer clock;
    clock.start();
    const bool done = runStatement(sql, wantRows, out);
    // The one place a failed statement is logged: by its kind and table, never its values.
    if (!done)
        qCWarning(lcRdb).noquote() << "statement failed:" << shapeText(sql) << "|" << errorText(m_lastError);
    qCDebug(lcRdb).noquote() << u"%1: %2 rows, %3 ms%4"_s.arg(shapeText(sql))
                                    .arg(wantRows ? qint64(out.rowCount()) : out.affectedRows)
                                    .arg(clock.elapsed())
                                    .arg(done ? QString() : u", failed"_s);
    return done;
}

bool TRemoteDBDatabase::runStatement(const QString &sql, bool wantRows, RdbResultSet &out)
{
    out.clear();
    const QByteArray text = sql.toUtf8();
    const rdbproto::Op op = wantRows ? rdbproto::Op::Query : rdbproto::Op::Exec;
    const std::string payload = rdbproto::encodeRequest(op, std::string_view(text.constData(), text.size()));
    QByteArray body;
    if (!request(char(op), QByteArray(payload.data(), qsizetype(payload.size())), body))
        return false;
    if (wantRows) {
        if (const platform::Result<> loaded = out.load(std::move(body)); !loaded) {
            m_lastError = {RdbErrorKind::Service, 0, u"잘못된 결과를 받았습니다: %1"_s.arg(loaded.error())};
            return false;
        }
        return true;
    }
    return readExecResult(body, out);
}

bool TRemoteDBDatabase::readExecResult(const QByteArray &body, RdbResultSet &out)
{
    std::uint64_t affected = 0, insertId = 0;
    std::uint32_t warnings = 0;
    std::string err;
    if (!rdbproto::parseExecResult(std::string_view(body.constData(), body.size()), affected, insertId,
                                   warnings, err)) {
        m_lastError = {RdbErrorKind::Service, 0,
                       u"잘못된 결과를 받았습니다: %1"_s.arg(QString::fromStdString(err))};
        return false;
    }
    out.affectedRows = qint64(affected);
    out.insertId = qint64(insertId);
    return true;
}

namespace {

// The kind and table of a rows request's statement, for the log.
QString rowsShape(const QByteArray &request)
{
    rdbproto::RowsRequest rows;
    std::string error;
    if (!rdbproto::decodeRows(std::string_view(request.constData(), request.size()), rows, error))
        return u"rows request"_s;
    return shapeText(QString::fromUtf8(rows.sql.data(), qsizetype(rows.sql.size())));
}

} // namespace

platform::Result<qint64> TRemoteDBDatabase::runRows(const QByteArray &request)
{
    QElapsedTimer clock;
    clock.start();
    const platform::Result<qint64> stored = runRowsRequest(request);
    // An old server's refusal is no failure: the caller sends the rows as text.
    if (!stored && m_boundRows)
        qCWarning(lcRdb).noquote() << "statement failed:" << rowsShape(request) << "(bound rows) |"
                                   << errorText(m_lastError);
    if (lcRdb().isDebugEnabled())
        qCDebug(lcRdb).noquote() << u"%1 (bound rows): %2 rows, %3 ms%4"_s.arg(rowsShape(request))
                                        .arg(stored ? *stored : 0)
                                        .arg(clock.elapsed())
                                        .arg(stored ? QString() : u", failed"_s);
    return stored;
}

platform::Result<qint64> TRemoteDBDatabase::runRowsRequest(const QByteArray &request)
{
    QByteArray body;
    if (!this->request(char(rdbproto::Op::Rows), request, body)) {
        if (m_lastError.kind == RdbErrorKind::Service && m_lastError.code == 400 &&
            m_lastError.message == QLatin1StringView(rdbproto::kUnsupportedVersion))
            m_boundRows = false;
        return platform::failure(m_lastError.message);
    }
    RdbResultSet result;
    if (!readExecResult(body, result))
        return platform::failure(m_lastError.message);
    return result.affectedRows;
}

bool TRemoteDBDatabase::prepare()
{
    const QUrl url(m_serverUri);
    const bool tls = url.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0;
    if (!url.isValid() || (!tls && url.scheme().compare(u"http"_s, Qt::CaseInsensitive) != 0) ||
        url.host().isEmpty()) {
        m_lastError = {RdbErrorKind::Connection, 0, u"서버 주소가 올바르지 않습니다: %1"_s.arg(m_serverUri)};
        return false;
    }
    if (!m_transport)
        m_transport = std::make_unique<rdb::RdbTransport>(
            rdb::Endpoint{url.host(), quint16(url.port(tls ? 443 : 80)), tls, m_caFile});
    if (!m_compressionSet) {
        const QHostAddress addr(url.host());
        m_compression = !(addr.isLoopback() || url.host().compare(u"localhost"_s, Qt::CaseInsensitive) == 0);
        m_compressionSet = true;
    }

    m_target = url.path(QUrl::FullyEncoded).toUtf8();
    if (m_target.isEmpty())
        m_target = "/";
    if (url.hasQuery())
        m_target += '?' + url.query(QUrl::FullyEncoded).toUtf8();

    m_fixedHeaders.clear();
    m_fixedHeaders.append(
        {QByteArray("Authorization"), "Basic " + (m_userName + u':' + m_password).toUtf8().toBase64()});
    m_fixedHeaders.append(
        {QByteArray(rdbproto::kHeaderProtocol), QByteArray::number(rdbproto::kPlainVersion)});
    m_fixedHeaders.append({QByteArray("Content-Type"), QByteArray(rdbproto::kContentType)});
    if (!m_clientId.isEmpty())
        m_fixedHeaders.append({QByteArray(rdbproto::kHeaderClient), m_clientId.toUtf8().toPercentEncoding()});
    if (m_compression)
        m_fixedHeaders.append({QByteArray("Accept-Encoding"), QByteArray(rdbproto::kEncodingDeflate)});
    m_prepared = true;
    return true;
}

bool TRemoteDBDatabase::request(char op, const QByteArray &payload, QByteArray &body)
{
    m_lastError = {};
    if (!m_prepared && !prepare())
        return false;
    QList<QPair<QByteArray, QByteArray>> headers = m_fixedHeaders;
    if (!m_instanceId.isEmpty())
        headers.append({QByteArray(rdbproto::kHeaderInstance), m_instanceId.toLatin1()});
    if (op == char(rdbproto::Op::Rows))
        for (auto &h : headers)
            if (h.first == rdbproto::kHeaderProtocol)
                h.second = QByteArray::number(rdbproto::kRowsVersion);

    const QByteArray reqBody = payload.isEmpty() ? QByteArray(1, op) : payload;

    // Ending an instance must not hold up the caller (or the end of the program) for long.
    const int timeoutMs =
        op == char(rdbproto::Op::Disconnect) ? qMin(m_requestTimeout, 5) * 1000 : m_requestTimeout * 1000;
    platform::Result<rdb::HttpResponse> answer = m_transport->post(m_target, headers, reqBody, timeoutMs);
    if (!answer) {
        m_lastError = {RdbErrorKind::Connection, 0, answer.error()};
        return false;
    }
    rdb::HttpResponse &resp = *answer;

    const QByteArray instance = resp.header(rdbproto::kHeaderInstance);
    if (resp.status == 410 || (op == char(rdbproto::Op::Disconnect) && resp.status == 200)) {
        m_instanceId.clear();
        // The server's end of the instance took its transaction along.
        m_inTransaction = false;
        m_afterCommit.clear();
    } else if (!instance.isEmpty())
        m_instanceId = QString::fromLatin1(instance);

    if (resp.header("Content-Encoding") == rdbproto::kEncodingDeflate) {
        std::string inflated;
        if (!rdbproto::inflate(std::string_view(resp.body.constData(), resp.body.size()), inflated,
                               std::size_t(rdb::RdbTransport::kMaxBody))) {
            m_lastError = {RdbErrorKind::Service, 0, u"압축된 결과를 풀 수 없습니다."_s};
            return false;
        }
        resp.body = QByteArray(inflated.data(), qsizetype(inflated.size()));
    }

    if (resp.status != 200) {
        const QString message = QString::fromUtf8(resp.body);
        if (resp.status == 422)
            m_lastError = {RdbErrorKind::Sql, resp.header(rdbproto::kHeaderErrorCode).toInt(), message};
        else
            m_lastError = {RdbErrorKind::Service, resp.status,
                           message.isEmpty() ? u"HTTP %1"_s.arg(resp.status) : message};
        return false;
    }
    body = std::move(resp.body);
    return true;
}
