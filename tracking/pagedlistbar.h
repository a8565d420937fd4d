#pragma once

#include <QPointer>
#include <QVariantHash>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QLabel;
class QToolButton;
class TktGrid;
namespace framework::grid {
class GridPager;
}

// The bottom bar of a paged waybill list: "전체레코드 :" (NumTotCount), "조회된
// 레코드 :" (NumCurCount) and the next-page button (SpeedButton2). Attached to
// a grid and its pager it shows their counts, loads the next page by the
// button or when the last loaded row becomes the current one, and opens the
// tracking screen on the DUNCDE of a double-clicked row.
class PagedListBar : public QWidget
{
    Q_OBJECT
public:
    explicit PagedListBar(QWidget *owner);
    void attach(TktGrid *grid, framework::grid::GridPager *pager);

    struct List
    {
        framework::grid::GridPager *pager = nullptr;
        PagedListBar *bar = nullptr;
    };
    // The usual paged list of a screen: the grid's pager, its area in layout
    // with the bar under it; a page that cannot be read is shown to the user
    // as an error of screen.
    static List addBelow(QWidget *screen, QBoxLayout *layout, QWidget *area, TktGrid *grid);

    void resetCounts(); // both counters 0
    // Both counters 0, then the attached pager counts the list (by count, or
    // the list counted when empty) and loads its first page. A failure is
    // shown as an error of the screen, an empty list as notFound (nothing when
    // that is empty). The rows counted, -1 on failure.
    int open(const QString &list, const QVariantHash &params, const QString &count = {},
             const QString &notFound = {});
    // The same with a page statement of its own (GridPager's) and its count.
    int open(const std::function<QString(int offset, int size)> &page, const QVariantHash &params,
             const QString &count, const QString &notFound = {});

    QLabel *NumTotCount = nullptr;
    QLabel *NumCurCount = nullptr;
    QToolButton *SpeedButton2 = nullptr;

signals:
    // A page came in: the grid rows from..to (data rows, 1-based) are new.
    void pageAdded(int fromRow, int toRow);
    void pageFailed(const QString &error);

private:
    void showCounts(int loaded, int total);
    // A list opened: its failure or emptiness shown.
    int opened(int total, const QString &notFound);

    QPointer<TktGrid> m_grid;
    QPointer<framework::grid::GridPager> m_pager;
    QPointer<QWidget> m_owner;
    int m_shown = 0;
};
