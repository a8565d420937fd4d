#include "gridpager.h"

#include "framework/logging.h"
#include "gridmodel.h"
#include "gridpaging.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "tktgrid.h"

using namespace Qt::StringLiterals;

namespace framework::grid {

GridPager::GridPager(TktGrid *grid) : QObject(grid), m_grid(grid), m_pageSize(kPageSize)
{
    GridModel *model = grid->gridModel();
    model->canFetch = [this] { return canFetchMore(); };
    model->fetch = [this] { fetchMore(); };
}

GridPager::~GridPager()
{
    if (m_grid) {
        m_grid->gridModel()->canFetch = nullptr;
        m_grid->gridModel()->fetch = nullptr;
    }
}

void GridPager::setPageSize(int rows)
{
    m_pageSize = qMax(1, rows);
}

bool GridPager::fail(const QString &error)
{
    m_error = error;
    qCWarning(lcFramework).noquote() << "paged list:" << error;
    return false;
}

void GridPager::close()
{
    m_open = false;
    m_total = 0;
    m_loaded = 0;
    m_base.clear();
    m_params.clear();
}

int GridPager::open(const QString &baseSql, const QHash<QString, QVariant> &params, const QString &countSql)
{
    close();
    m_error.clear();
    TRemoteDBDatabase *db = m_grid ? m_grid->database() : nullptr;
    if (!db) {
        fail(u"the grid's command bar has no database"_s);
        return -1;
    }
    if (!db->Connected() && !db->Connect()) {
        fail(db->lastErrorText());
        return -1;
    }
    TXDataset count(db);
    count.setSQL(countSql.isEmpty() ? framework::grid::countSql(baseSql) : countSql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        count.setParam(it.key(), it.value());
    if (!count.Open()) {
        fail(count.lastError());
        return -1;
    }
    const int total = count.IsEmpty() ? 0 : int(count.Fields(0).AsInteger());

    TXDataset page(db);
    page.setSQL(pageSql(baseSql, 0, m_pageSize));
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        page.setParam(it.key(), it.value());
    if (!page.Open()) {
        fail(page.lastError());
        return -1;
    }
    m_base = baseSql;
    m_params = params;
    m_total = total;
    m_loaded = m_grid->SelectFromDB2(&page);
    m_open = true;
    // Rows may have come or gone since the count.
    if (m_loaded < m_pageSize)
        m_total = m_loaded;
    emit pageLoaded(m_loaded, m_total);
    return m_total;
}

bool GridPager::fetchMore()
{
    if (!canFetchMore() || !m_grid)
        return false;
    TRemoteDBDatabase *db = m_grid->database();
    if (!db || (!db->Connected() && !db->Connect())) {
        m_open = false;
        fail(db ? db->lastErrorText() : u"the grid's command bar has no database"_s);
        emit pageFailed(m_error);
        return false;
    }
    TXDataset page(db);
    page.setSQL(pageSql(m_base, m_loaded, m_pageSize));
    for (auto it = m_params.cbegin(); it != m_params.cend(); ++it)
        page.setParam(it.key(), it.value());
    if (!page.Open()) {
        m_open = false;
        fail(page.lastError());
        emit pageFailed(m_error);
        return false;
    }
    const int n = page.RecordCount();
    if (n == 0) {
        m_total = m_loaded;
        return false;
    }
    m_grid->NextRefreshSelectData(&page);
    // The page counts its row numbers from 1: they go on from the rows above.
    const TkcGridColAttr *firstCol = m_grid->getGridColAttr(1);
    if (firstCol && firstCol->InputType == itAutoRowCount) {
        for (int r = m_loaded; r < m_loaded + n; ++r)
            m_grid->SetCellOfTextArray(r + 1, 0, r);
    }
    m_loaded += n;
    if (n < m_pageSize)
        m_total = m_loaded;
    emit pageLoaded(m_loaded, m_total);
    return true;
}

} // namespace framework::grid
