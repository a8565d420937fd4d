/*
 * Shows how much of a paged list is loaded and asks its GridPager for more. open() clears the
 * counters and starts the pager; each pageLoaded signal then reaches showCounts(), which updates
 * the labels and announces the new rows through pageAdded. attach() must come before open(), which
 * uses the pager without a null check. m_shown links the pages: it holds the rows already
 * announced.
 */
#include "pagedlistbar.h"

#include "framework/grid/gridpager.h"
#include "framework/grid/tktgrid.h"
#include "framework/layoutbuilder.h"
#include "framework/libmessage.h"
#include "framework/mainform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace framework::layout;

PagedListBar::PagedListBar(QWidget *owner) : QWidget(owner), m_owner(owner)
{
    NumTotCount = new QLabel(u"0"_s, this);
    NumTotCount->setObjectName(u"NumTotCount"_s);
    NumCurCount = new QLabel(u"0"_s, this);
    NumCurCount->setObjectName(u"NumCurCount"_s);
    for (QLabel *l : {NumTotCount, NumCurCount}) {
        l->setMinimumWidth(80);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::StyledPanel);
    }
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(u"SpeedButton2"_s);
    SpeedButton2->setText(u"다음 5,000건"_s);
    Row{u"전체레코드 :"_s, NumTotCount, Space{12}, u"조회된 레코드 :"_s, NumCurCount, SpeedButton2, Stretch{}}
        .margins(0)
        .attachTo(this);
}

// Meant for one call per bar, as each call adds another set of connections. The handlers test the
// guarded pointers when they run, since grid or pager may be gone by then.
void PagedListBar::attach(TktGrid *grid, framework::grid::GridPager *pager)
{
    m_grid = grid;
    m_pager = pager;
    connect(pager, &framework::grid::GridPager::pageLoaded, this, &PagedListBar::showCounts);
    connect(pager, &framework::grid::GridPager::pageFailed, this, &PagedListBar::pageFailed);
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        if (m_pager && m_grid && m_grid->RecordCount() > 0)
            m_pager->fetchMore();
    });
    connect(grid, &TktGrid::OnRowChanged, this, [this](QObject *, int, int newRow) {
        // Data rows count from 1, so the last loaded row equals loadedRows(): with 100 rows
        // loaded, row 100 asks for the next page and row 99 does not.
        if (!m_pager || !m_pager->canFetchMore() || newRow != m_pager->loadedRows())
            return;
        // After the cursor move has finished.
        QTimer::singleShot(0, this, [this] {
            // Tested again because the cursor may have moved on, or another page come in, before
            // the timer fires. Without it one move could load a page nobody reached.
            if (m_pager && m_pager->canFetchMore() && m_grid &&
                m_grid->CurrentDataRow() == m_pager->loadedRows())
                m_pager->fetchMore();
        });
    });
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] {
        if (!m_grid || m_grid->RecordCount() <= 0 || m_grid->CurrentDataRow() < 1)
            return;
        const QString duncde =
            m_grid->GetCellOfTextArray(m_grid->FindCi(u"DUNCDE"_s), m_grid->CurrentDataRow() - 1).toString();
        if (!duncde.isEmpty() && framework::mainForm())
            framework::mainForm()->openTracking(duncde, m_owner);
    });
}

PagedListBar::List PagedListBar::addBelow(QWidget *screen, QBoxLayout *layout, QWidget *area, TktGrid *grid)
{
    List list;
    list.pager = new framework::grid::GridPager(grid);
    // The stretch of 1 gives the spare height to the list; the bar keeps its own.
    layout->addWidget(area, 1);
    list.bar = new PagedListBar(screen);
    list.bar->attach(grid, list.pager);
    layout->addWidget(list.bar);
    // With screen as the context object, the connection ends when the screen is destroyed.
    connect(list.bar, &PagedListBar::pageFailed, screen, [screen](const QString &error) {
        ShowMessageDlg(error, dkError, {dlgOK}, screen, screen->windowTitle());
    });
    return list;
}

void PagedListBar::resetCounts()
{
    // Makes the next page count as the first, starting at row 1.
    m_shown = 0;
    NumTotCount->setText(u"0"_s);
    NumCurCount->setText(u"0"_s);
}

int PagedListBar::open(const QString &list, const QVariantHash &params, const QString &count,
                       const QString &notFound)
{
    // Comes before the pager opens, so that a page of the new list is not numbered on from the
    // previous one.
    resetCounts();
    return opened(m_pager->open(list, params, count), notFound);
}

int PagedListBar::open(const std::function<QString(int offset, int size)> &page, const QVariantHash &params,
                       const QString &count, const QString &notFound)
{
    resetCounts();
    return opened(m_pager->open(page, params, count), notFound);
}

// Passes the pager's total through unchanged. A negative total is a failure and shows the pager's
// error; zero shows notFound if there is a text for it.
int PagedListBar::opened(int total, const QString &notFound)
{
    if (total < 0)
        ShowMessageDlg(m_pager->lastError(), dkError, {dlgOK}, m_owner, m_owner->windowTitle());
    else if (total == 0 && !notFound.isEmpty())
        ShowMessageDlg(notFound, dkInformation, {dlgOK}, m_owner, m_owner->windowTitle());
    return total;
}

void PagedListBar::showCounts(int loaded, int total)
{
    // A fixed locale keeps the comma grouping whatever the system's settings are.
    const QLocale english(QLocale::English);
    // The total never reads lower than the rows loaded: a count of 100 with 103 rows loaded shows
    // 103.
    NumTotCount->setText(english.toString(qMax(total, loaded)));
    NumCurCount->setText(english.toString(loaded));
    // With 5000 rows announced and 7200 now loaded, the signal carries 5001 and 7200. If loaded is
    // still 5000, from is 5001 and nothing is emitted. m_shown is updated before the signal, so a
    // slot that loads another page starts from the right row.
    const int from = m_shown + 1;
    m_shown = loaded;
    if (loaded >= from)
        emit pageAdded(from, loaded);
}
