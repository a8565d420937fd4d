/*
 * Puts each cursor move to the grid's cellChanging before Qt carries it out; a refusal is
 * remembered, so the select() that follows is dropped until clearRefusal().
 */
#include "gridselectionmodel.h"

#include "tktgrid.h"

namespace framework::grid {

GridSelectionModel::GridSelectionModel(QAbstractItemModel *model, TktGrid *grid)
    : QItemSelectionModel(model, grid), m_grid(grid)
{
}

void GridSelectionModel::setCurrentIndex(const QModelIndex &index,
                                         QItemSelectionModel::SelectionFlags command)
{
    const bool moves = index.isValid() && index != currentIndex();
    if (moves && !m_grid->cellChanging(index.column(), index.row() + 1)) {
        m_refused = true;
        return;
    }
    m_refused = false;
    // Tells the grid's currentChanged that this move was checked, so cellChanged runs for it.
    m_grid->m_checkedMove = moves;
    QItemSelectionModel::setCurrentIndex(index, command);
    m_grid->m_checkedMove = false;
}

void GridSelectionModel::select(const QItemSelection &selection, QItemSelectionModel::SelectionFlags command)
{
    if (m_refused)
        return;
    QItemSelectionModel::select(selection, command);
}

} // namespace framework::grid
