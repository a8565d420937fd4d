#include "ordertable.h"

namespace generation {

QString OrderTable::text(int col, int row) const
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= m_columns)
        return {};
    return m_rows[size_t(row)][size_t(col)];
}

void OrderTable::setText(int col, int row, const QString &text)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= m_columns)
        return;
    m_rows[size_t(row)][size_t(col)] = text;
}

void OrderTable::reset(int rows)
{
    m_rows.assign(size_t(qMax(rows, 0)), std::vector<QString>(size_t(m_columns)));
}

void OrderTable::removeRow(int row)
{
    if (row >= 0 && row < rowCount())
        m_rows.erase(m_rows.begin() + row);
}

} // namespace generation
