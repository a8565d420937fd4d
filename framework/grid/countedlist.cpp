/*
 * Counts the rows of a statement and then reads them page by page into the caller's dataset,
 * tracking how far the reading has come. open runs the count and the first page, and next
 * continues from m_loaded. pageRead must follow each successful read, since it alone advances that
 * offset and lifts the pending mark. A failed connection or statement goes through fail, which
 * closes the list and keeps the error text.
 */
#include "countedlist.h"

#include "framework/logging.h"
#include "gridpaging.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"

using namespace Qt::StringLiterals;

namespace framework::grid {

namespace {

void bind(TXDataset &q, const QHash<QString, QVariant> &params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.setParam(it.key(), it.value());
}

} // namespace

void CountedList::setPageSize(int rows)
{
    // A size below 1 becomes 1, so that a page can hold at least one row.
    m_pageSize = qMax(1, rows);
}

bool CountedList::fail(const QString &error)
{
    m_open = false;
    m_error = error;
    qCDebug(lcFramework).noquote() << "paged list:" << error;
    return false;
}

bool CountedList::connected(TRemoteDBDatabase *db)
{
    if (!db)
        return fail(u"the list has no database"_s);
    if (!db->Connected() && !db->Connect())
        return fail(db->lastErrorText());
    return true;
}

void CountedList::close()
{
    m_open = false;
    m_pending = false;
    m_total = 0;
    m_loaded = 0;
    m_page = nullptr;
    m_params.clear();
}

bool CountedList::open(TRemoteDBDatabase *db, const QString &baseSql, const QHash<QString, QVariant> &params,
                       const QString &countSql, TXDataset &page)
{
    // The lambda holds its own copy of baseSql because it is stored in m_page and called again by
    // next, after this call has returned.
    return open(
        db, [baseSql](int offset, int size) { return pageSql(baseSql, offset, size); }, params,
        countSql.isEmpty() ? framework::grid::countSql(baseSql) : countSql, page);
}

bool CountedList::open(TRemoteDBDatabase *db, const PageStatement &pageStatement,
                       const QHash<QString, QVariant> &params, const QString &countSql, TXDataset &page)
{
    close();
    m_error.clear();
    if (!connected(db))
        return false;
    TXDataset count(db);
    count.setSQL(countSql);
    bind(count, params);
    if (!count.Open())
        return fail(count.lastError());
    const int total = count.IsEmpty() ? 0 : int(count.Fields(0).AsInteger());

    page.setDatabase(db);
    page.setSQL(pageStatement(0, m_pageSize));
    page.clearParams();
    bind(page, params);
    if (!page.Open())
        return fail(page.lastError());
    // Stored only once both statements have succeeded; a failed open leaves the totals at zero.
    m_page = pageStatement;
    m_params = params;
    m_total = total;
    m_open = true;
    m_pending = true;
    return true;
}

bool CountedList::next(TRemoteDBDatabase *db, TXDataset &page)
{
    if (!m_open)
        return false;
    if (!connected(db))
        return false;
    page.setDatabase(db);
    page.setSQL(m_page(m_loaded, m_pageSize));
    page.clearParams();
    bind(page, m_params);
    if (!page.Open())
        return fail(page.lastError());
    m_pending = true;
    return true;
}

void CountedList::pageRead(int rows)
{
    m_pending = false;
    m_loaded += rows;
    // With pages of 5,000 and a count of 12,000, a third page of 1,900 rows sets the total to
    // 11,900, so canFetchMore turns false.
    if (rows < m_pageSize)
        m_total = m_loaded;
}

} // namespace framework::grid
