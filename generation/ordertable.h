#pragma once

#include "orderrows.h"

#include <vector>

namespace generation {

// Order rows in memory, one text per column and row: where the import builds
// a file's rows before they go into the result grid in one step, so a failed
// import never leaves a part of its rows on the screen.
class OrderTable : public OrderRowStore
{
public:
    explicit OrderTable(int columns = 0) : m_columns(qMax(columns, 0)) {}

    int columnCount() const { return m_columns; }
    int rowCount() const override { return int(m_rows.size()); }
    // Empty text outside the table.
    QString text(int col, int row) const override;
    void setText(int col, int row, const QString &text) override;
    void reset(int rows) override;
    void removeRow(int row) override;

private:
    int m_columns;
    std::vector<std::vector<QString>> m_rows;
};

} // namespace generation
