// The run of the generator: its session values, the statements and their
// report, and the order of the steps.

#include "datagenerator.h"

#include "parallelrun.h"

#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"

#include <QDate>
#include <QElapsedTimer>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

// "parvex.datagen.debug=true" in QT_LOGGING_RULES logs every statement as sent.
Q_LOGGING_CATEGORY(lcDatagen, "parvex.datagen", QtInfoMsg)

namespace datagen {

namespace {

const QString kWorkTables =
    u"DG_AREA, DG_AGY, DG_STF, DG_TRM, DG_SAL, DG_CSS, DG_PKP, DG_CUS, DG_SHOW, DG_WB, "
    u"DG_SN"_s;

// Waybills a connection draws at most when the draws are split.
constexpr qint64 kDrawSlice = 25000;
constexpr qint64 kDrawConnections = 4;

} // namespace

DataGenerator::DataGenerator(TRemoteDBDatabase *db) : m_db(db) {}

QString DataGenerator::waybillNumber(int prefix, qint64 serial)
{
    const QString body = QString::number(prefix) + QString::number(serial).rightJustified(10, u'0');
    return body + QString::number(body.toLongLong() % 7);
}

bool DataGenerator::fail(const QString &message)
{
    if (m_error.isEmpty())
        m_error = message;
    return false;
}

QVariantHash DataGenerator::params() const
{
    return {
        {u"N"_s, m_options.waybills},
        {u"DAYS"_s, m_options.days},
        {u"SPA"_s, m_options.staffPerAgency},
        {u"CSPM"_s, m_options.csPermille},
        {u"NC"_s, m_customers},
        {u"NA"_s, m_agencies},
        {u"NT"_s, m_terminals},
        {u"NSAL"_s, m_sales},
        {u"NCS"_s, m_csStaff},
        {u"NPKP"_s, m_pickupPoints},
        {u"NAREA"_s, m_areas},
    };
}

QList<Statement> DataGenerator::sessionSetup() const
{
    // Tables that are still empty take the rows in bulk; the generated keys are
    // unique by design. Reads of one connection take no gap locks that could
    // hold up another.
    return {
        {u"session"_s, u"SET SESSION unique_checks = 0, SESSION foreign_key_checks = 0, "
                       u"SESSION tx_isolation = 'READ-COMMITTED'"_s},
        {u"session values"_s,
         u"SET @dg_seed = :SEED, @dg_t = STR_TO_DATE(:TODAY, '%Y%m%d'), "
         u"@dg_cut = STR_TO_DATE(:CUT, '%Y-%m-%d %H:%i:%s')"_s,
         {{u"SEED"_s, QString::number(m_options.seed)}, {u"TODAY"_s, m_today}, {u"CUT"_s, m_cut}}},
    };
}

bool DataGenerator::exec(const QString &step, const QString &sql, const QVariantHash &extra)
{
    TXDataset q(m_db);
    q.setSQL(sql);
    q.setParams(params());
    q.setParams(extra);
    qCDebug(lcDatagen).noquote() << step << u":\n"_s + q.preparedSql() + u";"_s;
    QElapsedTimer t;
    t.start();
    if (!q.ExecSQL())
        return fail(u"%1: %2"_s.arg(step, q.lastError()));
    m_steps.append({step, q.RowsAffected(), t.elapsed()});
    return true;
}

bool DataGenerator::scalar(const QString &sql, qint64 &value, const QVariantHash &extra)
{
    TXDataset q(m_db);
    q.setSQL(sql);
    q.setParams(params());
    q.setParams(extra);
    if (!q.Open())
        return fail(q.lastError());
    value = q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
    return true;
}

bool DataGenerator::parallel(const QList<QList<Statement>> &groups, bool transaction)
{
    for (const QList<Statement> &group : groups)
        for (const Statement &s : group)
            qCDebug(lcDatagen).noquote() << s.step << u":\n"_s + s.sql + u";"_s;
    ParallelRun run(*m_db, sessionSetup(), params());
    const bool ran = run.run(groups, transaction);
    const bool ended = run.finish(ran);
    for (const Step &s : run.steps())
        if (!s.name.startsWith(u"session"_s))
            m_steps.append(s);
    if (!ran)
        return fail(run.errorText());
    if (transaction && !ended)
        return fail(u"일부 테이블만 기록되었습니다: "_s + run.errorText());
    return true;
}

bool DataGenerator::prepare()
{
    // What has happened by now: a run up to the server's date stops at the
    // moment it starts, one up to another date at that date's end.
    TXDataset q(m_db);
    q.setSQL(
        u"SELECT DATE_FORMAT(NOW(), '%Y%m%d') AS DAY, DATE_FORMAT(NOW(), '%Y-%m-%d %H:%i:%s') AS MOMENT"_s);
    if (!q.Open() || q.IsEmpty())
        return fail(u"서버 일자를 읽지 못했습니다: "_s + q.lastError());
    const QString serverDay = q.FieldByName(u"DAY"_s).AsString();
    if (m_today.isEmpty())
        m_today = serverDay;
    m_cut = m_today == serverDay
                ? q.FieldByName(u"MOMENT"_s).AsString()
                : QDate::fromString(m_today, u"yyyyMMdd"_s).addDays(1).toString(u"yyyy-MM-dd 00:00:00"_s);
    for (const Statement &s : sessionSetup())
        if (!exec(s.step, s.sql, s.params))
            return false;
    // Generated rows carry these numbers; a second run would collide with them.
    qint64 found = 0;
    if (!scalar(u"SELECT (SELECT COUNT(*) FROM L101 WHERE ENTCDE = 'datagen') + "
                u"(SELECT COUNT(*) FROM L111 WHERE DUNCDE = :FIRST)"_s,
                found, {{u"FIRST"_s, waybillNumber(9, 1)}}))
        return false;
    if (found > 0)
        return fail(u"이미 생성된 자료가 있는 데이터베이스입니다."_s);
    // Work tables of an earlier run that broke off.
    return dropWorkTables();
}

bool DataGenerator::dropWorkTables()
{
    return exec(u"work tables"_s, u"DROP TABLE IF EXISTS "_s + kWorkTables);
}

bool DataGenerator::run(const GeneratorOptions &options)
{
    QElapsedTimer total;
    total.start();
    m_options = options;
    m_error.clear();
    m_steps.clear();
    m_today = options.today;
    const QString invalid = options.validate();
    if (!invalid.isEmpty())
        return fail(invalid);
    if (!m_db->Connect())
        return fail(u"데이터베이스에 연결하지 못했습니다: "_s + m_db->lastErrorText());

    // The work tables first, on this connection; then the draws of the
    // waybills in slices at once; then the system's tables at once, each
    // connection in a transaction, all committed only when all succeeded.
    bool ok = prepare() && masters() && customers() && showcase() && waybillTable();
    if (ok) {
        const qint64 n = options.waybills;
        const qint64 slices = qBound<qint64>(1, (n + kDrawSlice - 1) / kDrawSlice, kDrawConnections);
        QList<QList<Statement>> groups;
        // With unique checks off, the first insert into an empty table takes the
        // whole table for its statement (the server's bulk load), and the other
        // slices would wait for it: the slices insert row by row.
        for (qint64 i = 0; i < slices; ++i)
            groups.append(QList<Statement>{{u"session checks"_s, u"SET SESSION unique_checks = 1"_s}} +
                          draws(i * n / slices + 1, (i + 1) * n / slices));
        ok = parallel(groups, false) && waybillKeys() && followUps() && serials();
    }
    if (ok) {
        // Each group reads only the work tables and what it wrote itself (the
        // claims read the waybills' goods).
        const QList<Statement> waybills = QList<Statement>{waybillRows()} + claims();
        const QList<Statement> progress =
            QList<Statement>{progressRows(), csRecords()} + companions() + arrivals();
        ok = parallel({waybills,
                       {scans(), returnScans(), settlementPeriods()},
                       {terminalScans()},
                       progress,
                       masterRows(),
                       {settlementRows()}},
                      true);
    }
    // Fresh statistics: a table filled at once would otherwise be planned as
    // the empty table it was (a lookup by key taken for a scan).
    if (ok)
        ok = exec(
            u"statistics"_s,
            u"ANALYZE TABLE L111, L222, L117, L117_TER, L114, L109, L107, L118, G333, L003, L101, G101, L111_JN3, M007"_s);
    // The work tables go whatever happened.
    const QString error = m_error;
    m_error.clear();
    const bool dropped = dropWorkTables();
    if (!error.isEmpty())
        m_error = error;
    m_totalMs = total.elapsed();
    return ok && dropped;
}

} // namespace datagen
