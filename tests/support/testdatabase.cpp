/*
 * Gives a test program its own pair of databases on a server that is already running and, on
 * request, a server process of its own. setUp() comes first: it reads the file named by
 * PARVEX_TEST_ENV, fills the one State object and runs the schema scripts over client connections.
 * The accessors, URI builders and SQL helpers read that State, as does PrivateDbServer, which
 * finds its program and base configuration there. dropDatabases() removes the databases at program
 * exit. The last two functions stand apart and read process figures from the Linux /proc folder.
 */
#include "testdatabase.h"

#include "platform/installationconfig.h"
#include "platform/sqlscanner.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <cstdlib>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// One per process. ready lets a repeated setUp() return at once and tells dropDatabases() that
// there is something to drop.
struct State
{
    bool ready = false;
    QString error;
    int port = 0;
    QString clientConfig;
    QString dbserver;
    QString dbserverConfig;
    QString sourceDir;
    QString database;
    QString pda;
    QString user;
    QString password;
    std::unique_ptr<TRemoteDBDatabase> admin; // on tst_admin: creates and drops
    std::unique_ptr<TRemoteDBDatabase> main;  // on the test's database
    std::unique_ptr<TRemoteDBDatabase> pdaDb;
};

State &state()
{
    static State s;
    return s;
}

QString baseUri(int port, const QString &path)
{
    return u"http://127.0.0.1:%1%2"_s.arg(port).arg(path);
}

// Takes port, user and password from State, so setUp() must have read them before the first call.
std::unique_ptr<TRemoteDBDatabase> connection(const QString &database)
{
    State &s = state();
    auto c = std::make_unique<TRemoteDBDatabase>();
    c->setServerUri(baseUri(s.port, u"/PARVEX/Server1"_s) + u"?db="_s + database);
    c->setUserName(s.user);
    c->setPassword(s.password);
    c->setClientId(u"test-harness"_s);
    return c;
}

bool run(TRemoteDBDatabase *c, const QString &sql)
{
    TXDataset q(c);
    q.setSQL(sql);
    if (!q.ExecSQL()) {
        // Only the first 400 characters of the statement are kept, so that a long insert does not
        // bury the server's message.
        state().error = q.lastError() + u"\n  in: "_s + sql.left(400);
        return false;
    }
    return true;
}

void dropDatabases()
{
    State &s = state();
    // A program attached to another test's databases must leave them in place, since their owner
    // is still using them.
    if (!s.ready || !s.admin || qEnvironmentVariableIsSet(kAttachDatabaseVariable))
        return;
    // The connections that work on the two databases go first; the admin connection is on a
    // different database and has to outlive both drops.
    s.main.reset();
    s.pdaDb.reset();
    run(s.admin.get(), u"DROP DATABASE IF EXISTS "_s + s.database);
    run(s.admin.get(), u"DROP DATABASE IF EXISTS "_s + s.pda);
    s.admin.reset();
    s.ready = false;
}

} // namespace

QString TestDatabase::errorText()
{
    return state().error;
}
QString TestDatabase::databaseName()
{
    return state().database;
}
QString TestDatabase::pdaSchema()
{
    return state().pda;
}
QString TestDatabase::userName()
{
    return state().user;
}
QString TestDatabase::password()
{
    return state().password;
}
QString TestDatabase::dbserverBinary()
{
    return state().dbserver;
}
QString TestDatabase::dbserverConfig()
{
    return state().dbserverConfig;
}
QString TestDatabase::sourceDir()
{
    return state().sourceDir;
}

QString TestDatabase::uriFor(const QString &path)
{
    return baseUri(state().port, path) + u"?db="_s + state().database;
}

QString TestDatabase::dataUri()
{
    return uriFor(u"/PARVEX/Server1"_s);
}
QString TestDatabase::lockUri()
{
    return uriFor(u"/PARVEX/LockServer"_s);
}

bool TestDatabase::setUp(bool withDemo)
{
    State &s = state();
    if (s.ready)
        return true;
    const QString envPath = qEnvironmentVariable("PARVEX_TEST_ENV");
    if (envPath.isEmpty() || !QFileInfo::exists(envPath)) {
        s.error = u"test database fixture is not running (PARVEX_TEST_ENV=%1); run the tests through ctest "
                  u"or start it with scripts/devdb.sh start"_s.arg(envPath);
        return false;
    }
    QSettings env(envPath, QSettings::IniFormat);
    s.port = env.value(u"env/port"_s).toInt();
    s.clientConfig = env.value(u"env/client_config"_s).toString();
    s.dbserver = env.value(u"env/dbserver"_s).toString();
    s.dbserverConfig = env.value(u"env/dbserver_config"_s).toString();
    s.sourceDir = env.value(u"env/source_dir"_s).toString();

    platform::InstallationConfig &cfg = platform::InstallationConfig::instance();
    if (!cfg.load(s.clientConfig)) {
        s.error = u"cannot read "_s + s.clientConfig;
        return false;
    }
    s.user = cfg.value(u"RemoteDB/UserName"_s);
    s.password = cfg.value(u"RemoteDB/Password"_s);

    QString app = QFileInfo(QCoreApplication::applicationFilePath()).baseName().toLower();
    // The name goes into the SQL without quotes, so every character other than a lower case
    // letter, digit or underscore becomes an underscore: "tst-Orders" ends up as "tst_orders".
    app.replace(QRegularExpression(u"[^a-z0-9_]"_s), u"_"_s);
    // The process id keeps parallel runs of one program apart. Cutting the name at 40 keeps within
    // MariaDB's limit of 64 characters: 4 + 40 + 1 + a 7-digit id is 52, and 56 with "_pda".
    s.database = u"tst_%1_%2"_s.arg(app.left(40)).arg(QCoreApplication::applicationPid());
    // A second program of a test works on the databases of the test that started it.
    const QString attached = qEnvironmentVariable(kAttachDatabaseVariable);
    if (!attached.isEmpty())
        s.database = attached;
    s.pda = s.database + u"_pda"_s;

    s.admin = connection(u"tst_admin"_s);
    if (!attached.isEmpty()) {
        // The owner has created and filled these databases already, so only connections and
        // installation values are set. Returning here also skips the exit handler.
        s.main = connection(s.database);
        s.pdaDb = connection(s.pda);
        cfg.setValue(u"RemoteDB/DataServiceUri"_s, dataUri());
        cfg.setValue(u"RemoteDB/LockServiceUri"_s, lockUri());
        cfg.setValue(u"Database/PdaSchema"_s, s.pda);
        s.ready = true; // and never dropped by this program
        return true;
    }
    // The drops clear what an earlier run with the same process id may have left behind, since
    // CREATE DATABASE fails on an existing name.
    if (!run(s.admin.get(), u"DROP DATABASE IF EXISTS "_s + s.database) ||
        !run(s.admin.get(), u"DROP DATABASE IF EXISTS "_s + s.pda) ||
        !run(s.admin.get(), u"CREATE DATABASE "_s + s.database + u" CHARACTER SET utf8mb4"_s) ||
        !run(s.admin.get(), u"CREATE DATABASE "_s + s.pda + u" CHARACTER SET utf8mb4"_s))
        return false;
    // Set before the scripts are loaded, so that the databases are also dropped at exit when a
    // script fails.
    s.ready = true;
    // Exit handlers run in reverse order of registration. The State object was built earlier in
    // this call or before it, so its destructor runs after dropDatabases(), which can still use
    // the admin connection.
    std::atexit(dropDatabases);

    s.main = connection(s.database);
    s.pdaDb = connection(s.pda);

    const QDir root(s.sourceDir);
    auto loadFolder = [&](const QString &folder, bool intoPda) {
        const QDir dir(root.filePath(folder));
        // Sorting by name makes the file names decide the order, so a script may rely on tables
        // from one that sorts before it.
        const QStringList files = dir.entryList({u"*.sql"_s}, QDir::Files, QDir::Name);
        for (const QString &f : files)
            if (!execFile(dir.filePath(f), intoPda))
                return false;
        return true;
    };
    if (!loadFolder(u"db/schema/main"_s, false) || !loadFolder(u"db/schema/pdadb"_s, true))
        return false;
    if (withDemo && !loadFolder(u"db/demo"_s, false))
        return false;

    // dataUri() and lockUri() are built from State, so they are right only once port and database
    // name are set there.
    cfg.setValue(u"RemoteDB/DataServiceUri"_s, dataUri());
    cfg.setValue(u"RemoteDB/LockServiceUri"_s, lockUri());
    cfg.setValue(u"Database/PdaSchema"_s, s.pda);
    return true;
}

std::unique_ptr<TRemoteDBDatabase> TestDatabase::newConnection(const QString &uri, const QString &clientId,
                                                               const QString &password)
{
    // The password parameter hides the static method of the same name, so a test can try to sign
    // in with another password than the configured one.
    auto c = std::make_unique<TRemoteDBDatabase>();
    c->setServerUri(uri);
    c->setUserName(userName());
    c->setPassword(password);
    c->setClientId(clientId);
    return c;
}

void TestDatabase::configureConnections(TRemoteDBDatabase *db, TRemoteDBDatabase *lockDb)
{
    // Either pointer may be null; that connection is then left out here and below.
    for (TRemoteDBDatabase *c : {db, lockDb}) {
        if (!c)
            continue;
        c->setUserName(state().user);
        c->setPassword(state().password);
    }
    if (db)
        db->setServerUri(dataUri());
    if (lockDb)
        lockDb->setServerUri(lockUri());
}

bool TestDatabase::exec(const QString &sql)
{
    // False before setUp() has made the main connection, without touching the error text.
    return state().main && run(state().main.get(), sql);
}

QString TestDatabase::scalar(const QString &sql)
{
    if (!state().main)
        return {};
    TXDataset q(state().main.get());
    q.setSQL(sql);
    // A failed statement and an empty result look the same to the caller.
    if (!q.Open() || q.IsEmpty())
        return {};
    return q.Fields(0).AsString();
}

QHash<QString, QString> TestDatabase::row(const QString &sql)
{
    QHash<QString, QString> values;
    if (!state().main)
        return values;
    TXDataset q(state().main.get());
    q.setSQL(sql);
    if (!q.Open() || q.IsEmpty())
        return values;
    // Keyed by column name, so of two columns with the same name the later one wins; give them
    // aliases in the select.
    for (int i = 0; i < q.FieldCount(); ++i)
        values.insert(q.Fields(i).FieldName(), q.Fields(i).AsString());
    return values;
}

// A column found in only one reading counts as changed. With before {A=1, B=2, D=5} and after
// {A=1, B=3, C=4} the first loop adds B and C, the second D. The second loop skips names that are
// in both, so no name appears twice.
QStringList TestDatabase::changedColumns(const QHash<QString, QString> &before,
                                         const QHash<QString, QString> &after)
{
    QStringList names;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()) || before.value(it.key()) != it.value())
            names << it.key();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()))
            names << it.key();
    names.sort();
    return names;
}

bool TestDatabase::execFile(const QString &path, bool intoPda)
{
    State &s = state();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        s.error = u"cannot read "_s + path;
        return false;
    }
    TRemoteDBDatabase *c = intoPda ? s.pdaDb.get() : s.main.get();
    if (!c)
        return false;
    const QStringList statements = splitStatements(QString::fromUtf8(f.readAll()));
    for (const QString &st : statements) {
        // Stops at the first failing statement; those before it have already run and are not
        // undone here.
        if (!run(c, st)) {
            s.error = QFileInfo(path).fileName() + u": "_s + s.error;
            return false;
        }
    }
    return true;
}

// Builds each statement piece by piece: comments are left out, quoted pieces are copied whole, and
// only code is searched for semicolons. "SET a = 'x;y'; SET b = 2" gives two statements, because
// the first semicolon lies in a quoted piece.
QStringList TestDatabase::splitStatements(const QString &text)
{
    QStringList out;
    QString cur;
    const auto flush = [&] {
        // Drops blank statements, such as the one between two semicolons in a row.
        if (!cur.trimmed().isEmpty())
            out.append(cur.trimmed());
        cur.clear();
    };
    for (const sql::Piece &piece : sql::scan(text)) {
        const QStringView part = QStringView(text).mid(piece.begin, piece.length);
        if (piece.kind == sql::PieceKind::Comment)
            continue; // a line comment leaves its line feed, which is code
        if (piece.kind != sql::PieceKind::Code) {
            cur += part;
            continue;
        }
        for (const QChar c : part) {
            if (c == u';')
                flush();
            else
                cur += c;
        }
    }
    // The last statement need not end in a semicolon.
    flush();
    return out;
}

PrivateDbServer::~PrivateDbServer()
{
    stop();
}

bool PrivateDbServer::start(int idleTimeoutSec, QString &error)
{
    Options options;
    options.idleTimeoutSec = idleTimeoutSec;
    return start(options, error);
}

bool PrivateDbServer::start(const Options &options, QString &error)
{
    const QString bin = TestDatabase::dbserverBinary();
    if (bin.isEmpty()) {
        error = u"call TestDatabase::setUp() first"_s;
        return false;
    }
    // Process id and object address together keep the files of several servers apart, both within
    // one program and between programs running at once.
    const QString stem = QDir::temp().filePath(
        u"parvex-private-%1-%2"_s.arg(QCoreApplication::applicationPid()).arg(quintptr(this), 0, 16));
    m_portFile = stem + u".port"_s;
    // A port file left from an earlier start of this object would make the loop below accept the
    // old port.
    QFile::remove(m_portFile);
    QString config = TestDatabase::dbserverConfig();
    m_tls = !options.tlsCertificate.isEmpty();
    // Without extra settings the shared configuration file is used directly; otherwise its text is
    // copied and the additions go at the end, leaving the shared file unchanged.
    if (!options.config.isEmpty() || m_tls) {
        QFile base(config);
        if (!base.open(QIODevice::ReadOnly)) {
            error = u"cannot read "_s + config;
            return false;
        }
        QByteArray text = base.readAll() + "\n" + options.config.toUtf8() + "\n";
        if (m_tls)
            text += "[server]\ntls_certificate = " + options.tlsCertificate.toUtf8() +
                    "\ntls_key = " + options.tlsKey.toUtf8() + "\n";
        m_configFile = stem + u".ini"_s;
        // own is closed at the end of this block, so its text is in the file before the server
        // starts.
        QFile own(m_configFile);
        if (!own.open(QIODevice::WriteOnly | QIODevice::Truncate) || own.write(text) != text.size()) {
            error = u"cannot write "_s + m_configFile;
            return false;
        }
        own.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        config = m_configFile;
    }
    m_process = std::make_unique<QProcess>();
    if (options.logFile.isEmpty())
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else
        m_process->setStandardErrorFile(options.logFile);
    // With port 0 the system picks a free port, so servers do not compete for a fixed one; the
    // number comes back through the port file.
    m_process->start(bin, {u"--config"_s, config, u"--port"_s, u"0"_s, u"--port-file"_s, m_portFile,
                           u"--idle-timeout"_s, QString::number(options.idleTimeoutSec)});
    if (!m_process->waitForStarted(5000)) {
        error = u"cannot start "_s + bin;
        return false;
    }
    // Waits up to about 5 seconds (200 rounds of 25 ms). A file that is still empty reads as 0 and
    // is tried again, and a server that has ended breaks the loop early.
    for (int i = 0; i < 200; ++i) {
        QFile f(m_portFile);
        if (f.open(QIODevice::ReadOnly)) {
            m_port = f.readAll().trimmed().toInt();
            if (m_port > 0)
                return true;
        }
        if (m_process->state() == QProcess::NotRunning)
            break;
        QThread::msleep(25);
    }
    error = u"private parvex-dbserver did not report its port"_s;
    return false;
}

bool PrivateDbServer::terminate(int timeoutMs)
{
    if (!m_process)
        return false;
    m_process->terminate();
    const bool ended = m_process->waitForFinished(timeoutMs);
    if (!ended)
        m_process->kill();
    m_process->waitForFinished(2000);
    // Read before reset() destroys the process object. ended is part of the test so that a server
    // that had to be killed never counts as a clean end.
    const bool clean = ended && m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0;
    m_process.reset();
    return clean;
}

void PrivateDbServer::stop()
{
    // May be called again, or after terminate(): with no process left, only the files are removed.
    if (m_process) {
        m_process->terminate();
        if (!m_process->waitForFinished(5000))
            m_process->kill();
        m_process->waitForFinished(2000);
        m_process.reset();
    }
    for (const QString &f : {m_portFile, m_configFile})
        if (!f.isEmpty())
            QFile::remove(f);
}

qint64 PrivateDbServer::processId() const
{
    // With -1, processMemoryKb() gives -1 and processCpuMicros() gives 0, so callers need no check
    // of their own.
    return m_process ? m_process->processId() : -1;
}

QString PrivateDbServer::uriFor(const QString &path) const
{
    return (m_tls ? u"https://127.0.0.1:%1%2"_s.arg(m_port).arg(path) : baseUri(m_port, path)) + u"?db="_s +
           TestDatabase::databaseName();
}

qint64 processMemoryKb(qint64 pid, const char *field)
{
    QFile f(u"/proc/%1/status"_s.arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The colon makes the whole name match, not just its beginning. From "VmRSS:   5120 kB" the
    // code cuts the key, trims to "5120 kB" and returns 5120.
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

double processCpuMicros(qint64 pid, bool endedThreadsToo)
{
    if (pid <= 0)
        return 0;
    if (endedThreadsToo) {
        QFile f(u"/proc/%1/stat"_s.arg(pid));
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray stat = f.readAll();
        // The program name in parentheses may itself contain spaces or brackets, so counting
        // starts after the last ")". Index 0 is then the state, and 11 and 12 are user and system
        // time in clock ticks.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        // At 100 ticks a second, 150 user and 50 system ticks give 200 * 1e6 / 100 = 2,000,000
        // microseconds.
        return (fields.value(11).toDouble() + fields.value(12).toDouble()) * 1e6 /
               double(sysconf(_SC_CLK_TCK));
    }
    double ns = 0;
    const QDir tasks(u"/proc/%1/task"_s.arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(task) + u"/schedstat"_s);
        // A thread may end between the listing and this open; it is then left out of the sum. The
        // first number in schedstat is its time on the CPU in nanoseconds.
        if (f.open(QIODevice::ReadOnly))
            ns += f.readAll().split(' ').value(0).toDouble();
    }
    return ns / 1000;
}
