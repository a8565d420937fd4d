#include "gridarea.h"

#include "framework/areas/tkcpanel.h"
#include "framework/tkcnavigator.h"
#include "tktgrid.h"

namespace framework::grid {

GridArea addGridArea(QWidget *parent, const GridAreaSpec &spec, const TkcGridColAttrs &columns)
{
    GridArea g;
    g.area = new TkcPanel(parent);
    g.area->setObjectName(spec.name);
    const bool areaTaken = g.area->init({.AreaMode = spec.mode,
                                         .AreaType = atGridOnly,
                                         .AreaModeIndex = spec.modeIndex,
                                         .Navigator = spec.navigator,
                                         .MasterArea = spec.master,
                                         .TableName = spec.table});
    g.grid = new TktGrid(g.area);
    g.grid->setObjectName(spec.gridName);
    TkcGridAttr attr = spec.grid;
    attr.ParentArea = g.area;
    g.declared = areaTaken && g.grid->init(attr, columns);
    if (spec.endRowEdit) {
        g.grid->OnEndRowEdit = [end = spec.endRowEdit](QObject *, int DataRow, bool &Cancel) {
            end(DataRow, Cancel);
        };
    }
    if (spec.followsEnter && spec.navigator) {
        TkcNavigator *navigator = spec.navigator;
        const TAreaMode mode = spec.mode;
        QObject::connect(g.grid, &TktGrid::OnEnter, navigator,
                         [navigator, mode] { navigator->SetCurAreaMode(mode); });
    }
    return g;
}

} // namespace framework::grid
