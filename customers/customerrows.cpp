#include "customerrows.h"

#include "customerfield.h"
#include "framework/areas/tkcpanel.h"
#include "framework/grid/tktgrid.h"
#include "framework/tkcnavigator.h"

using namespace Qt::StringLiterals;

namespace customers {

CustomerSearchArea newCustomerSearchArea(QWidget *parent, TkcNavigator *navigator, const QString &table)
{
    CustomerSearchArea search;
    search.area = new TkcPanel(parent);
    search.area->setObjectName(u"SA"_s);
    search.area->init(
        {.AreaMode = amSA, .AreaType = atWorkROnly, .Navigator = navigator, .TableName = table});
    search.customer = addCustomerField(search.area);
    QObject::connect(search.area, &TkcPanel::OnEnter, navigator,
                     [navigator] { navigator->SetCurAreaMode(amSA); });
    return search;
}

void saveWhenLeft(TktGrid *grid, TkcNavigator *navigator, const std::function<void()> &save)
{
    QObject::connect(grid, &TktGrid::OnExit, navigator, [grid, navigator, save] {
        if (grid->GetCurStateMode() != smBrowse) {
            navigator->SetCurAreaMode(amDG);
            save();
        }
    });
}

} // namespace customers
