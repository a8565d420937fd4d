/*
 * Copies customer master values into one L010 row per customer and month for a range of years. One
 * statement text is built per run, for a single customer or for all, and executed once a month
 * with a new JUKDAT. All executions share one transaction that is committed after the last month,
 * so a failure on the way returns before anything is kept.
 */
#include "commissiongeneration.h"

#include "logging.h"
#include "platform/kdmtransaction.h"
#include "platform/txdataset.h"

using namespace Qt::StringLiterals;

namespace settlement {

std::optional<YearRange> generationYears(const QString &fromText, const QString &toText)
{
    const QString from = fromText.trimmed();
    if (from.isEmpty())
        return std::nullopt;
    // The comparison is between texts, and an empty text sorts before any other, so one test
    // covers both cases: "2024" with "" or with "2022" gives 2024 to 2024.
    QString to = toText.trimmed();
    if (from > to)
        to = from;
    return YearRange{from.toInt(), to.toInt()};
}

namespace {

// The columns a run copies from the customer master; the all-customer form
// adds BANSUU. Columns not named here keep their stored values.
const QString kCopied = u"CUSDAN, BANDAN, GIPSAB, BIZSAB, GIPSUR, GIPSUW, BIZSUR, BIZSUW"_s;

QString monthStatement(bool allCustomers)
{
    QString sql = u"INSERT INTO L010 (JUKDAT, CUSCDE, "_s + kCopied;
    sql += allCustomers ? u", BANSUU) "_s : u") "_s;
    sql +=
        u"SELECT :JUKDAT, CUSCDE, IFNULL(CUSDAN, 0), IFNULL(BANDAN, 0), IFNULL(GIPSAB, ''), "
        u"IFNULL(BIZSAB, ''), IFNULL(GIPSUR, 0), IFNULL(GIPSUW, 0), IFNULL(BIZSUR, 0), IFNULL(BIZSUW, 0)"_s;
    sql +=
        allCustomers ? u", :BANSUU FROM L003 WHERE ENDDAT = '' "_s : u" FROM L003 WHERE CUSCDE = :CUSCDE "_s;
    // A month that already has its row takes this branch. A column added to the insert list must
    // be added here too, or existing rows would keep their old value.
    sql += u"ON DUPLICATE KEY UPDATE CUSDAN = VALUES(CUSDAN), BANDAN = VALUES(BANDAN), "
           u"GIPSAB = VALUES(GIPSAB), BIZSAB = VALUES(BIZSAB), GIPSUR = VALUES(GIPSUR), "
           u"GIPSUW = VALUES(GIPSUW), BIZSUR = VALUES(BIZSUR), BIZSUW = VALUES(BIZSUW)"_s;
    if (allCustomers)
        sql += u", BANSUU = VALUES(BANSUU)"_s;
    return sql;
}

} // namespace

platform::Result<> generateCommissions(TRemoteDBDatabase *db, const CommissionRun &run,
                                       const std::function<void(int done, int total)> &progress)
{
    const bool allCustomers = run.cuscde.trimmed().isEmpty();
    const int total = run.years.months();
    KdmTransaction tx(db);
    if (!tx)
        return platform::failure(tx.lastError());
    TXDataset q(db);
    q.setSQL(monthStatement(allCustomers));
    q.setParam(u"CUSCDE"_s, run.cuscde.trimmed());
    q.setParam(u"BANSUU"_s, run.bansuu);
    int done = 0;
    for (int year = run.years.from; year <= run.years.to; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // The month is padded to two digits, so March 2024 becomes 202403. This is the one
            // parameter that changes between executions.
            q.setParam(u"JUKDAT"_s,
                       QString(QString::number(year) + QString::number(month).rightJustified(2, u'0')));
            if (!q.ExecSQL()) {
                qCDebug(lcSettlement) << "commission generation refused at month" << done + 1;
                return platform::failure(q.lastError()); // rolled back: no month of the run stays
            }
            if (progress)
                progress(++done, total);
        }
    }
    if (!tx.commit())
        return platform::failure(tx.lastError());
    return {};
}

} // namespace settlement
