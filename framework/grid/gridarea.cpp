#include "gridarea.h"

#include "framework/areas/tkcpanel.h"
#include "framework/tkcnavigator.h"
#include "tktgrid.h"

namespace framework::grid {

bool addGridArea(TkcPanel *&area, TktGrid *&grid, QWidget *parent, const GridAreaSpec &spec,
                 const TkcGridColAttrs &columns)
{
    area = new TkcPanel(parent);
    area->setObjectName(spec.name);
    const bool areaTaken = area->init({.AreaMode = spec.mode,
                                       .AreaType = atGridOnly,
                                       .AreaModeIndex = spec.modeIndex,
                                       .Navigator = spec.navigator,
                                       .MasterArea = spec.master,
                                       .TableName = spec.table});
    grid = new TktGrid(area);
    grid->setObjectName(spec.gridName);
    TkcGridAttr attr = spec.grid;
    attr.ParentArea = area;
    const bool declared = areaTaken && grid->init(attr, columns);
    if (spec.endRowEdit) {
        grid->OnEndRowEdit = [end = spec.endRowEdit](QObject *, int DataRow, bool &Cancel) {
            end(DataRow, Cancel);
        };
    }
    if (spec.followsEnter && spec.navigator) {
        TkcNavigator *navigator = spec.navigator;
        const TAreaMode mode = spec.mode;
        QObject::connect(grid, &TktGrid::OnEnter, navigator,
                         [navigator, mode] { navigator->SetCurAreaMode(mode); });
    }
    return declared;
}

} // namespace framework::grid
