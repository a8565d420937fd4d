#pragma once

#include "orderrows.h"
#include "ordertable.h"

class TktGrid;

namespace generation {

// The order rows in a grid's text array: the store of the result grid. Cells
// written here show at once; rows removed go from the text array and the view.
class ResultGridStore : public OrderRowStore
{
public:
    explicit ResultGridStore(TktGrid *grid) : m_grid(grid) {}

    int rowCount() const override;
    QString text(int col, int row) const override;
    void setText(int col, int row, const QString &text) override;
    void reset(int rows) override;
    void removeRow(int row) override;
    void removeRows(const QList<int> &rows) override;
    // The table's rows in place of the grid's, in one reset of the view.
    void assign(const OrderTable &table);

private:
    TktGrid *m_grid;
};

} // namespace generation
