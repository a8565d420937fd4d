#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

class TRemoteDBDatabase;
class TXDataset;

namespace framework::grid {

// The reading side of a long list that is counted first and then read a page
// at a time (5,000 rows): what the pagers of grids (GridPager) and of other
// lists share. It runs the count and the pages of one base select with its
// named parameters and keeps the totals; where the rows go is its caller's.
//
//   CountedList list;
//   TXDataset page(db);
//   if (!list.open(db, base, params, countSql, page)) ... list.lastError();
//   list.pageRead(fill(page));            // the rows the caller took in
//   while (list.canFetchMore() && list.next(db, page))
//       list.pageRead(fill(page));
class CountedList
{
public:
    // The statement of one page: at most size rows from offset on. For a list
    // whose rows are chosen before they are joined, where a limit on the whole
    // statement would join every row first.
    using PageStatement = std::function<QString(int offset, int size)>;

    int pageSize() const { return m_pageSize; }
    void setPageSize(int rows);

    // Counts the rows of baseSql (a select without its limit; countSql, when
    // given, is a count of its own) and reads its first page into page. False
    // with lastError() when a statement failed; the list is then closed.
    bool open(TRemoteDBDatabase *db, const QString &baseSql, const QHash<QString, QVariant> &params,
              const QString &countSql, TXDataset &page);
    // The same with the page statement of its own and its count (not empty).
    bool open(TRemoteDBDatabase *db, const PageStatement &pageStatement,
              const QHash<QString, QVariant> &params, const QString &countSql, TXDataset &page);
    // Reads the page after the rows read so far into page. False with
    // lastError() when it failed; the list is then closed.
    bool next(TRemoteDBDatabase *db, TXDataset &page);
    // The caller took rows of the page just read: a short page ends the list
    // (rows may have come or gone since the count).
    void pageRead(int rows);

    bool isOpen() const { return m_open; }
    // Not while a page read is not yet taken in (pageRead): a view that asks
    // while the rows go in must not read the same page again.
    bool canFetchMore() const { return m_open && !m_pending && m_loaded < m_total; }
    // Forgets the list.
    void close();

    int totalCount() const { return m_total; }
    int loadedRows() const { return m_loaded; }
    QString lastError() const { return m_error; }

private:
    bool fail(const QString &error);
    bool connected(TRemoteDBDatabase *db);

    int m_pageSize = 5000;
    PageStatement m_page;
    QHash<QString, QVariant> m_params;
    bool m_open = false;
    bool m_pending = false;
    int m_total = 0;
    int m_loaded = 0;
    QString m_error;
};

} // namespace framework::grid
