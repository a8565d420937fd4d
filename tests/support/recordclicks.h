#pragma once

// Clicks on the pages and grids of a screen as the mouse gives them.
//
//   QVERIFY(clickTab(s->PC, 0));

// A double click on a record's cell of a banded grid, by the column's name, as
// the mouse gives it (tests/support/mouseclicks.h); false, with nothing
// clicked, when the record or the column is not shown.
//
//   QVERIFY(doubleClickRecord(s->cxGrid1BandedTableView1, 0, u"GIPCNT"_s));

#include "framework/grid/bandedgrid.h"
#include "tests/support/mouseclicks.h"

#include <QTabBar>
#include <QTabWidget>

// A click on the tab of a page; false when the tab is not shown or is disabled.
inline bool clickTab(QTabWidget *pages, int index)
{
    QTabBar *tabs = pages ? pages->tabBar() : nullptr;
    if (!tabs || !tabs->isVisible() || !tabs->isTabVisible(index) || !tabs->isTabEnabled(index))
        return false;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    return pages->currentIndex() == index;
}

inline bool doubleClickRecord(framework::grid::BandedGrid *grid, int record, const QString &column)
{
    const int c = grid ? grid->FindCi(column) : -1;
    if (c < 0 || record < 0 || record >= grid->RecordCount() || !grid->columnShown(c))
        return false;
    return doubleClickCell(grid, grid->model()->index(record, c));
}
