/*
 * Builds a grid-only area and the grid inside it from one spec. The area comes first because the
 * grid is created on it, and the event wiring comes last because it needs the grid. addGridArea
 * also declares the grid and reports the outcome, while addBandedGridArea leaves the layout to its
 * caller.
 */
#include "gridarea.h"

#include "bandedgrid.h"
#include "framework/areas/tkcpanel.h"
#include "framework/tkcnavigator.h"
#include "tktgrid.h"

namespace framework::grid {

namespace {

bool makeArea(TkcPanel *&area, QWidget *parent, const GridAreaSpec &spec)
{
    area = new TkcPanel(parent);
    area->setObjectName(spec.name);
    return area->init({.AreaMode = spec.mode,
                       .AreaType = atGridOnly,
                       .AreaModeIndex = spec.modeIndex,
                       .Navigator = spec.navigator,
                       .MasterArea = spec.master,
                       .TableName = spec.table});
}

void followEnter(TktGrid *grid, const GridAreaSpec &spec)
{
    if (!spec.followsEnter || !spec.navigator)
        return;
    TkcNavigator *navigator = spec.navigator;
    const TAreaMode mode = spec.mode;
    // The lambda copies navigator and mode, so the spec may be gone by the time the event comes.
    // With navigator as context object, the connection ends when it is destroyed.
    QObject::connect(grid, &TktGrid::OnEnter, navigator,
                     [navigator, mode] { navigator->SetCurAreaMode(mode); });
}

} // namespace

bool addGridArea(TkcPanel *&area, TktGrid *&grid, QWidget *parent, const GridAreaSpec &spec,
                 const TkcGridColAttrs &columns)
{
    const bool areaTaken = makeArea(area, parent, spec);
    grid = new TktGrid(area);
    grid->setObjectName(spec.gridName);
    TkcGridAttr attr = spec.grid;
    attr.ParentArea = area;
    // A refused area skips the grid's init, but both pointers are set by then, even when the
    // result is false.
    const bool declared = areaTaken && grid->init(attr, columns);
    if (spec.endRowEdit) {
        grid->OnEndRowEdit = [end = spec.endRowEdit](QObject *, int DataRow, bool &Cancel) {
            end(DataRow, Cancel);
        };
    }
    followEnter(grid, spec);
    return declared;
}

void addBandedGridArea(TkcPanel *&area, BandedGrid *&grid, QWidget *parent, const GridAreaSpec &spec)
{
    makeArea(area, parent, spec);
    grid = new BandedGrid(area);
    grid->setObjectName(spec.gridName);
    followEnter(grid, spec);
}

} // namespace framework::grid
