#pragma once

#include <QItemSelectionModel>

class TktGrid;

namespace framework::grid {

// The grid's cursor: every move the view asks for is first put to the grid's
// edit cycle, which may refuse it (a row that cannot be saved keeps the cursor).
// The selection that goes with a refused move is dropped as well.
class GridSelectionModel : public QItemSelectionModel
{
    Q_OBJECT
public:
    GridSelectionModel(QAbstractItemModel *model, TktGrid *grid);

    void setCurrentIndex(const QModelIndex &index, QItemSelectionModel::SelectionFlags command) override;
    void select(const QItemSelection &selection, QItemSelectionModel::SelectionFlags command) override;
    using QItemSelectionModel::select;
    // Ends the refusal once the event that asked for the move is handled.
    void clearRefusal() { m_refused = false; }

private:
    TktGrid *m_grid;
    bool m_refused = false;
};

} // namespace framework::grid
