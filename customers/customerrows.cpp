/*
 * Shared pieces for screens that edit a customer's rows in a grid: the search area, saving on
 * leaving the grid, and two ways to write a row. The writers answer with a bool and leave the text
 * to show in reason; neither begins or commits a transaction.
 */
#include "customerrows.h"

#include "customerfield.h"
#include "framework/areas/tkcpanel.h"
#include "framework/grid/tktgrid.h"
#include "framework/tkcnavigator.h"
#include "platform/rowchange.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"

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
    // The lambda keeps its own copy of save, so whatever save captures must live as long as this
    // connection.
    QObject::connect(grid, &TktGrid::OnExit, navigator, [grid, navigator, save] {
        if (grid->GetCurStateMode() != smBrowse) {
            // The focus may already be in the search area, whose OnEnter sets amSA, so the mode is
            // put back before saving.
            navigator->SetCurAreaMode(amDG);
            save();
        }
    });
}

bool insertMissingRow(TXDataset &insert, QString &reason)
{
    constexpr int kDuplicateKey = 1062;
    if (insert.ExecSQL())
        return true;
    // 1062 is MySQL's duplicate-key error.
    const bool taken = insert.Database() && insert.Database()->lastError().code == kDuplicateKey;
    reason = taken ? sql::conflictText() : insert.lastError();
    return false;
}

bool writeChange(const sql::RowChange &change, QString &reason)
{
    const sql::RowWrite w = sql::writeRow(fKDM->db, change);
    reason = w.error;
    return bool(w);
}

} // namespace customers
