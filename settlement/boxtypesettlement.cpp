/*
 * Builds the box type settlement of a month's rounds from up to four statements that share one
 * search and one result. Periods, settlement rows and return basis are read in that order, and the
 * first failure ends the search with its database text in the result. Only on basis 'Y' are the
 * return scans read and merged into the rows already collected, so the rows must be complete
 * before that step. Each statement has a prepare function that sets text and parameters without
 * opening it, which lets the search and prepareBoxTypeStatement use the same SQL.
 */
#include "boxtypesettlement.h"

#include "logging.h"
#include "platform/check.h"
#include "platform/txdataset.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace settlement {

namespace {

// Filters of the customer (L003 under the alias given) the search names.
QString customerFilters(const BoxTypeSearch &s, const QString &alias, const QString &customerAlias)
{
    // A filter left empty adds no text and so no placeholder. Each condition here has its twin in
    // bindCustomerFilters; change both together. The customer code takes its own alias because it
    // can be compared on the table being read, while BIZSAB and CJADDR are taken from L003.
    QString sql;
    if (!s.agency.isEmpty())
        sql += u" AND "_s + alias + u".BIZSAB = :BIZSAB "_s;
    if (!s.customer.isEmpty())
        sql += u" AND "_s + customerAlias + u".CUSCDE = :CUSCDE "_s;
    if (!s.contract.isEmpty())
        sql += u" AND "_s + alias + u".CJADDR = :CJADDR "_s;
    return sql;
}

// Binds the month and rounds, which every statement using these filters names, and then just the
// filters that customerFilters wrote into the text.
void bindCustomerFilters(TXDataset &q, const BoxTypeSearch &s)
{
    q.setParam(u"MONTH"_s, s.month);
    q.setParam(u"R1"_s, s.fromRound);
    q.setParam(u"R2"_s, s.toRound);
    if (!s.agency.isEmpty())
        q.setParam(u"BIZSAB"_s, s.agency);
    if (!s.customer.isEmpty())
        q.setParam(u"CUSCDE"_s, s.customer);
    if (!s.contract.isEmpty())
        q.setParam(u"CJADDR"_s, s.contract);
}

// The separator U+001F keeps neighbouring codes apart: without it "12" + "3" and "1" + "23" would
// give the same key.
QString key(const QString &cuscde, const QString &boxtyp, const QString &gipdat)
{
    return cuscde + u'\x1f' + boxtyp + u'\x1f' + gipdat;
}

// Returns false so that a reader can log, store the error and leave in one statement.
bool fail(BoxTypeResult &r, const TXDataset &q, const char *what)
{
    qCDebug(lcSettlement).noquote() << "box type settlement:" << what << "failed:" << q.lastError();
    r.error = q.lastError();
    return false;
}

void preparePeriods(TXDataset &q, const BoxTypeSearch &s)
{
    // Adding 0 sorts ADMCHH as a number even where it is stored as text. readPeriods relies on
    // this order for its first and last row.
    q.setSQL(u"SELECT FRMDAT, TOODAT FROM J733 WHERE JUUMON = :MONTH AND ADMCHH BETWEEN :R1 AND :R2 "
             u"ORDER BY ADMCHH + 0"_s);
    q.setParam(u"MONTH"_s, s.month);
    q.setParam(u"R1"_s, s.fromRound);
    q.setParam(u"R2"_s, s.toRound);
}

bool readPeriods(TRemoteDBDatabase *db, const BoxTypeSearch &s, BoxTypeResult &r)
{
    TXDataset q(db);
    preparePeriods(q, s);
    if (!q.Open())
        return fail(r, q, "periods");
    // The span runs from the first round's FRMDAT to the last round's TOODAT: periods 1 to 10 and
    // 11 to 20 give 1 and 20. Having no period is not an error; the dates stay empty and the
    // search goes on.
    r.hasPeriod = !q.IsEmpty();
    if (r.hasPeriod) {
        q.First();
        r.periodStart = q.FieldByName(u"FRMDAT"_s).AsString();
        q.Last();
        r.periodEnd = q.FieldByName(u"TOODAT"_s).AsString();
    }
    return true;
}

void prepareSettlementRows(TXDataset &q, const BoxTypeSearch &s)
{
    // The outer joins keep a settlement row whose customer or code names are missing. INDEXK is
    // bounded by month and round joined as text: month 202401 with rounds 1 to 3 gives 2024011 to
    // 2024013.
    QString sql =
        u"SELECT A.GIPDAT, A.CUSCDE, B.CUSNME, A.CHLSIN, A.BANCHK, A.BOXTYP, C.CDENME AS BOXNME, A.TAKCDE, "
        u"D.CDENME AS TAKNME, A.SINDAN, A.SINAMT, A.CHLCHK, A.BANSIN AS BANSUN, A.BANDAN, A.BANAMT, "
        u"A.AIRQTY, "
        u"A.AIRAMT, A.DOOQTY, A.DOOAMT FROM L111_JN3 A LEFT OUTER JOIN L003 B ON (A.CUSCDE = B.CUSCDE) "
        u"LEFT OUTER JOIN J104 C ON (C.JOBCDE = 'B-021' AND A.BOXTYP = C.CDEKEY) "
        u"LEFT OUTER JOIN J104 D ON (D.JOBCDE = 'C-025' AND A.TAKCDE = D.CDEKEY) "
        u"WHERE A.INDEXK BETWEEN CONCAT(:MONTH, :R1) AND CONCAT(:MONTH, :R2) "_s;
    // One date alone does not filter. The flag also guards the binding below, so text and
    // parameters agree.
    const bool byDates = !s.fromDate.isEmpty() && !s.toDate.isEmpty();
    if (byDates)
        sql += u" AND A.GIPDAT BETWEEN :FRMDAT AND :TOODAT "_s;
    sql += customerFilters(s, u"B"_s, u"A"_s);
    sql += u" ORDER BY A.INDEXK, A.GIPDAT, A.CUSCDE, A.TAKCDE, A.BOXTYP"_s;
    q.setSQL(sql);
    bindCustomerFilters(q, s);
    if (byDates) {
        q.setParam(u"FRMDAT"_s, s.fromDate);
        q.setParam(u"TOODAT"_s, s.toDate);
    }
}

bool readSettlementRows(TRemoteDBDatabase *db, const BoxTypeSearch &s, BoxTypeResult &r)
{
    TXDataset q(db);
    prepareSettlementRows(q, s);
    if (!q.Open())
        return fail(r, q, "settlement rows");
    r.rows.reserve(q.RecordCount());
    for (q.First(); !q.Eof(); q.Next()) {
        const auto t = [&](const QString &n) { return q.FieldByName(n).AsString(); };
        const auto v = [&](const QString &n) { return q.FieldByName(n).AsInteger(); };
        BoxTypeRow row;
        row.GIPDAT = t(u"GIPDAT"_s);
        row.CUSCDE = t(u"CUSCDE"_s);
        row.CUSNME = t(u"CUSNME"_s);
        row.TAKCDE = t(u"TAKCDE"_s);
        row.TAKNME = t(u"TAKNME"_s);
        row.BOXTYP = t(u"BOXTYP"_s);
        row.BOXNME = t(u"BOXNME"_s);
        row.CHLSIN = v(u"CHLSIN"_s);
        row.SINDAN = v(u"SINDAN"_s);
        row.CHLCHK = v(u"CHLCHK"_s);
        row.BANSUN = v(u"BANSUN"_s);
        row.BANCHK = v(u"BANCHK"_s);
        row.BANDAN = v(u"BANDAN"_s);
        row.SINAMT = v(u"SINAMT"_s);
        row.BANAMT = v(u"BANAMT"_s);
        row.AIRQTY = v(u"AIRQTY"_s);
        row.AIRAMT = v(u"AIRAMT"_s);
        row.DOOQTY = v(u"DOOQTY"_s);
        row.DOOAMT = v(u"DOOAMT"_s);
        r.rows.append(row);
    }
    return true;
}

// The basis of the first period of the rounds that has a customer of the search.
void prepareReturnBasis(TXDataset &q, const BoxTypeSearch &s)
{
    // The filters begin with AND, hence the 1 = 1 before them. The subquery does not refer to B,
    // so it holds for all periods or for none: the result is the lowest round's BANGBN, or no row
    // when no customer matches.
    q.setSQL(u"SELECT B.BANGBN FROM J733 B WHERE B.JUUMON = :MONTH AND B.ADMCHH BETWEEN :R1 AND :R2 "
             u"AND EXISTS (SELECT 1 FROM L003 A WHERE 1 = 1 "_s +
             customerFilters(s, u"A"_s, u"A"_s) + u") ORDER BY B.ADMCHH + 0 LIMIT 1"_s);
    bindCustomerFilters(q, s);
}

bool readReturnBasis(TRemoteDBDatabase *db, const BoxTypeSearch &s, BoxTypeResult &r)
{
    TXDataset q(db);
    prepareReturnBasis(q, s);
    if (!q.Open())
        return fail(r, q, "return basis");
    // No row gives an empty basis, which is not 'Y', so the scans are then not read.
    r.returnBasis = q.IsEmpty() ? QString() : q.FieldByName(u"BANGBN"_s).AsString();
    return true;
}

// The return scans of the customers in each period of the rounds, per
// customer, pickup date and box type: they replace the return counts of the
// settlement row of the same customer, box type and date.
void prepareReturnScans(TXDataset &q, const BoxTypeSearch &s)
{
    // WIPGBN 1 counts towards BANSUN, 2 towards BANCHK and BANAMT. Scans with 1, 2 and 2 at a
    // BANDAN of 500 give BANSUN 1, BANCHK 2 and BANAMT 1000. The inner join to L003 drops scans
    // whose customer is not there.
    q.setSQL(u"SELECT A.CUSCDE, MAX(K.CUSNME) AS CUSNME, A.GIPDAT, A.BOXTYP, MAX(C.CDENME) AS BOXNME, "
             u"MAX(A.BANDAN) AS BANDAN, SUM(IF(A.WIPGBN IN ('1'), 1, 0)) AS BANSUN, "
             u"SUM(IF(A.WIPGBN IN ('2'), 1, 0)) AS BANCHK, SUM(IF(A.WIPGBN IN ('2'), A.BANDAN, 0)) AS BANAMT "
             u"FROM J733 P JOIN M007 A ON (A.GIPDAT BETWEEN P.FRMDAT AND P.TOODAT) "
             u"JOIN L003 K ON (K.CUSCDE = A.CUSCDE) "
             u"LEFT OUTER JOIN J104 C ON (C.JOBCDE = 'B-021' AND A.BOXTYP = C.CDEKEY) "
             u"WHERE P.JUUMON = :MONTH AND P.ADMCHH BETWEEN :R1 AND :R2 "_s +
             customerFilters(s, u"K"_s, u"A"_s) +
             u" GROUP BY P.ADMCHH, A.CUSCDE, A.GIPDAT, A.BOXTYP ORDER BY P.ADMCHH + 0, A.CUSCDE, A.GIPDAT, "
             u"A.BOXTYP"_s);
    bindCustomerFilters(q, s);
}

bool mergeReturnScans(TRemoteDBDatabase *db, const BoxTypeSearch &s, BoxTypeResult &r)
{
    TXDataset q(db);
    prepareReturnScans(q, s);
    if (!q.Open())
        return fail(r, q, "return scans");
    ++r.returnStatements;
    QHash<QString, qsizetype> index;
    index.reserve(r.rows.size());
    // Going backwards lets the lower index overwrite the higher: if rows 2 and 5 share a key, 5 is
    // stored first and 2 replaces it. TAKCDE is not part of the key, so such rows can differ in
    // courier.
    for (qsizetype i = r.rows.size() - 1; i >= 0; --i) // the first of equal keys wins
        index.insert(key(r.rows[i].CUSCDE, r.rows[i].BOXTYP, r.rows[i].GIPDAT), i);
    for (q.First(); !q.Eof(); q.Next()) {
        const auto t = [&](const QString &n) { return q.FieldByName(n).AsString(); };
        const auto v = [&](const QString &n) { return q.FieldByName(n).AsInteger(); };
        const QString k = key(t(u"CUSCDE"_s), t(u"BOXTYP"_s), t(u"GIPDAT"_s));
        const auto it = index.constFind(k);
        if (it != index.constEnd()) {
            // Only the three return figures are replaced; BANDAN and the shipment figures stay as
            // settled. The reference must not outlive this pass, since a later append can move the
            // rows.
            BoxTypeRow &row = r.rows[*it];
            row.BANSUN = v(u"BANSUN"_s);
            row.BANCHK = v(u"BANCHK"_s);
            row.BANAMT = v(u"BANAMT"_s);
            continue;
        }
        BoxTypeRow row;
        row.CUSCDE = t(u"CUSCDE"_s);
        row.CUSNME = t(u"CUSNME"_s);
        row.GIPDAT = t(u"GIPDAT"_s);
        row.BOXTYP = t(u"BOXTYP"_s);
        row.BOXNME = t(u"BOXNME"_s);
        row.BANSUN = v(u"BANSUN"_s);
        row.BANCHK = v(u"BANCHK"_s);
        row.BANDAN = v(u"BANDAN"_s);
        row.BANAMT = v(u"BANAMT"_s);
        // The size before the append is the index the new row will get. Indexing it makes a later
        // scan line with the same key update this row instead of adding another.
        index.insert(k, r.rows.size());
        r.rows.append(row);
    }
    return true;
}

} // namespace

void prepareBoxTypeStatement(TXDataset &q, BoxTypeStatement which, const BoxTypeSearch &search)
{
    switch (which) {
    case BoxTypeStatement::Periods:
        return preparePeriods(q, search);
    case BoxTypeStatement::Rows:
        return prepareSettlementRows(q, search);
    case BoxTypeStatement::Basis:
        return prepareReturnBasis(q, search);
    case BoxTypeStatement::ReturnScans:
        return prepareReturnScans(q, search);
    }
}

BoxTypeResult searchBoxTypes(TRemoteDBDatabase *db, const BoxTypeSearch &search)
{
    BoxTypeResult r;
    // The round is the last character of a text range, so it must be one digit: a 10 would sort
    // before a 2. A refused search returns with ok false and no error text.
    PARVEX_CHECK(search.fromRound >= 1 && search.toRound <= 9, return r);
    // Evaluation stops at the first reader that fails. The result may then already hold periods or
    // rows, so callers must look at ok first.
    if (!readPeriods(db, search, r) || !readSettlementRows(db, search, r) || !readReturnBasis(db, search, r))
        return r;
    if (r.returnBasis == u"Y"_s && !mergeReturnScans(db, search, r))
        return r;
    r.ok = true;
    return r;
}

} // namespace settlement
