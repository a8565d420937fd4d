/*
 * Connects a counted list to a grid: opening it reads the first page and fills the grid, and the
 * hooks set on the grid's model then bring in further pages on scrolling. For a page with rows,
 * the grid takes them before the list is told how many came.
 */
#include "gridpager.h"

#include "gridmodel.h"
#include "gridpaging.h"
#include "platform/txdataset.h"
#include "tktgrid.h"

using namespace Qt::StringLiterals;

namespace framework::grid {

GridPager::GridPager(TktGrid *grid) : QObject(grid), m_grid(grid), m_model(grid->gridModel())
{
    m_list.setPageSize(kPageSize);
    m_model->canFetch = [this] { return canFetchMore(); };
    m_model->fetch = [this] { fetchMore(); };
}

GridPager::~GridPager()
{
    // The hooks capture this pager, so they have to come off while the model is still alive;
    // calling them later would use a destroyed object.
    if (m_model) {
        m_model->canFetch = nullptr;
        m_model->fetch = nullptr;
    }
}

int GridPager::open(const QString &baseSql, const QHash<QString, QVariant> &params, const QString &countSql)
{
    return openWith(baseSql, params, countSql);
}

int GridPager::open(const CountedList::PageStatement &pageStatement, const QHash<QString, QVariant> &params,
                    const QString &countSql)
{
    return openWith(pageStatement, params, countSql);
}

template <class Statement>
int GridPager::openWith(const Statement &statement, const QHash<QString, QVariant> &params,
                        const QString &countSql)
{
    TXDataset page;
    if (!m_grid || !m_list.open(m_grid->database(), statement, params, countSql, page))
        return -1;
    m_list.pageRead(m_grid->SelectFromDB2(&page));
    emit pageLoaded(loadedRows(), totalCount());
    return totalCount();
}

bool GridPager::fetchMore()
{
    if (!canFetchMore() || !m_grid)
        return false;
    TXDataset page;
    if (!m_list.next(m_grid->database(), page)) {
        emit pageFailed(lastError());
        return false;
    }
    const int n = page.RecordCount();
    const int before = loadedRows();
    if (n == 0) {
        // An empty page is reported to the list but sends no signal.
        m_list.pageRead(0);
        return false;
    }
    m_grid->NextRefreshSelectData(&page);
    // The page counts its row numbers from 1: they go on from the rows above.
    const TkcGridColAttr *firstCol = m_grid->getGridColAttr(1);
    // With 5,000 rows loaded, the first appended row has index 5000 and gets the number 5001.
    if (firstCol && firstCol->InputType == itAutoRowCount) {
        for (int r = before; r < before + n; ++r)
            m_grid->SetCellOfTextArray(r + 1, 0, r);
    }
    m_list.pageRead(n);
    emit pageLoaded(loadedRows(), totalCount());
    return true;
}

} // namespace framework::grid
