/*
 * Builds the banded L111 grid for fare inquiries: the area call fills in both area and grid, then
 * the columns are added from left to right, and init() lays them out last, once all of them are
 * declared.
 */
#include "faregrid.h"

#include "creditpickups.h"
#include "framework/areas/tkcpanel.h"
#include "framework/grid/bandedgrid.h"
#include "framework/grid/gridarea.h"

using namespace Qt::StringLiterals;

namespace tracking {

framework::grid::BandedGrid *addFareGridArea(TkcPanel *&area, QWidget *parent, TkcNavigator *navigator,
                                             const QString &keyField, const QString &keyCaption, int keyWidth,
                                             TAlign keyAlign)
{
    framework::grid::BandedGrid *grid = nullptr;
    framework::grid::addBandedGridArea(area, grid, parent,
                                       {.navigator = navigator,
                                        .table = u"L111"_s,
                                        .gridName = u"cxGrid1BandedTableView1"_s,
                                        .followsEnter = true});
    // The row number and the key column each get a band of their own with default settings, ahead
    // of the fare bands.
    grid->addColumn(grid->addBand({}), u"COLCNT"_s, u"행번"_s, 60, alCenter);
    grid->addColumn(grid->addBand({}), keyField, keyCaption, keyWidth, keyAlign);
    addFareBands(grid);
    grid->init(area);
    return grid;
}

} // namespace tracking
