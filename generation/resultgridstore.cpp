#include "resultgridstore.h"

#include "framework/grid/gridmodel.h"
#include "framework/grid/tktgrid.h"

namespace generation {

int ResultGridStore::rowCount() const
{
    return m_grid->RecordCount();
}

QString ResultGridStore::text(int col, int row) const
{
    return m_grid->GetCellOfTextArray(col, row).toString();
}

void ResultGridStore::setText(int col, int row, const QString &text)
{
    m_grid->SetCellOfTextArray(text, col, row);
}

void ResultGridStore::reset(int rows)
{
    if (rows <= 0) {
        m_grid->ClearAll();
        return;
    }
    // One reset of the view for all rows: a file of thousands of rows arrives at once.
    m_grid->ClearAll();
    framework::grid::GridModel *model = m_grid->gridModel();
    model->beginBulk();
    model->resetRows(rows);
    model->createTextArray(rows);
    model->endBulk();
    m_grid->SelectFromSelf();
}

void ResultGridStore::assign(const OrderTable &table)
{
    const int rows = table.rowCount();
    const int columns = qMin(table.columnCount(), m_grid->ColCount());
    m_grid->ClearAll();
    if (rows == 0)
        return;
    framework::grid::GridModel *model = m_grid->gridModel();
    model->beginBulk();
    model->resetRows(rows);
    model->createTextArray(rows);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const QString text = table.text(c, r);
            if (text.isEmpty())
                continue;
            model->setText(c, r, text);
            model->setCell(c, r, text);
        }
    }
    model->endBulk();
    m_grid->SelectFromSelf();
}

void ResultGridStore::removeRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    if (rowCount() == 1) {
        m_grid->ClearAll();
        return;
    }
    m_grid->DeleteTextArray_self(row);
    m_grid->SetRecordCount(rowCount() - 1);
}

void ResultGridStore::removeRows(const QList<int> &rows)
{
    const int count = rowCount();
    if (rows.size() >= count) {
        m_grid->ClearAll();
        return;
    }
    if (rows.isEmpty())
        return;
    // The rows that stay move up in their order, those that go to the end, where
    // they are cut off: each removal in the middle would move every row after it.
    std::vector<bool> gone(size_t(count), false);
    for (const int r : rows)
        gone[size_t(r)] = true;
    std::vector<int> order;
    order.reserve(size_t(count));
    for (int r = 0; r < count; ++r) {
        if (!gone[size_t(r)])
            order.push_back(r);
    }
    for (const int r : rows)
        order.push_back(r);
    framework::grid::GridModel *model = m_grid->gridModel();
    model->beginLayout();
    model->permuteRows(order, 0);
    model->endLayout();
    for (int r = count - 1; r >= count - int(rows.size()); --r)
        removeRow(r);
}

} // namespace generation
