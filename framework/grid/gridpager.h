#pragma once

#include "countedlist.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class TktGrid;

namespace framework::grid {

class GridModel;

// A long list on a grid, loaded a page at a time: the rows are counted first,
// the first page (5,000 rows) fills the grid, and each further page is
// appended when the user scrolls to the last row shown. The row-number column
// counts on across pages. The pager belongs to the grid.
//
//   pager = new GridPager(grd);
//   pager->open(u"SELECT 0 AS COLCNT, A.* FROM L111 A WHERE A.CUSCDE = :CUSCDE ORDER BY A.DUNCDE"_s,
//               {{u"CUSCDE"_s, CUSCDE_SA->text()}});
//   TOTAL_SA->setText(QString::number(pager->totalCount()));
class GridPager : public QObject
{
    Q_OBJECT
public:
    explicit GridPager(TktGrid *grid);
    ~GridPager() override;

    int pageSize() const { return m_list.pageSize(); }
    void setPageSize(int rows) { m_list.setPageSize(rows); }

    // Counts the rows of baseSql (a select without its limit), then loads its
    // first page into the grid. params: its named parameters. countSql: a
    // count of its own (a select of one number); empty: baseSql counted by the
    // database. The rows counted; -1 when a statement failed (lastError()),
    // and the grid is then left as it was.
    int open(const QString &baseSql, const QHash<QString, QVariant> &params = {},
             const QString &countSql = {});
    // The same with a page statement of its own (CountedList::PageStatement)
    // and its count.
    int open(const CountedList::PageStatement &pageStatement, const QHash<QString, QVariant> &params,
             const QString &countSql);
    // Appends the next page; false when none is left or it failed.
    bool fetchMore();
    bool canFetchMore() const { return m_list.canFetchMore(); }
    // Forgets the list; the grid keeps its rows.
    void close() { m_list.close(); }

    int totalCount() const { return m_list.totalCount(); }
    int loadedRows() const { return m_list.loadedRows(); }
    QString lastError() const { return m_list.lastError(); }

signals:
    void pageLoaded(int loaded, int total);
    // A page asked for while scrolling could not be read.
    void pageFailed(const QString &error);

private:
    template <class Statement>
    int openWith(const Statement &statement, const QHash<QString, QVariant> &params, const QString &countSql);

    QPointer<TktGrid> m_grid;
    // The grid's model is its first child: it goes before the pager when the
    // grid is destroyed, while the grid pointer still reads as set.
    QPointer<GridModel> m_model;
    CountedList m_list;
};

} // namespace framework::grid
