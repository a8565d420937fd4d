/*
 * Lays a whole rows request out as MariaDB parameter arrays, so that one execution can carry every
 * row. The request holds its cells row by row, while each MYSQL_BIND describes one column as
 * consecutive elements, so bind() transposes them. Call fits() first, since bind() assumes one
 * parameter per column. The binds point into this object's vectors and the texts into the request
 * body; both must stay unchanged until the statement has run.
 */
#include "rowsbinding.h"

namespace dbserver {

bool RowsBinding::fits(MYSQL_STMT *stmt, const rdbproto::RowsRequest &rows, std::string &error)
{
    if (mysql_stmt_param_count(stmt) == rows.types.size() && mysql_stmt_field_count(stmt) == 0)
        return true;
    error = "the statement takes " + std::to_string(mysql_stmt_param_count(stmt)) + " values and returns " +
            std::to_string(mysql_stmt_field_count(stmt)) + " columns, the rows have " +
            std::to_string(rows.types.size()) + " values";
    return false;
}

bool RowsBinding::bind(MYSQL_STMT *stmt, const rdbproto::RowsRequest &rows, std::string_view body)
{
    const std::size_t ncols = rows.types.size();
    const std::size_t nrows = rows.rows;
    const std::size_t cells = ncols * nrows;
    // Every array gets its final size before an address is taken from it; growing one later would
    // leave binds pointing at freed memory.
    m_binds.assign(ncols, MYSQL_BIND{});
    m_texts.assign(cells, nullptr);
    m_lengths.assign(cells, 0);
    m_indicators.assign(cells, STMT_INDICATOR_NONE);
    m_integers.clear();
    for (std::size_t c = 0; c < ncols; ++c) {
        const rdbproto::FieldType type = rows.types[c];
        // With 3 columns and 2 rows, row 1 of column 0 is cell 3 in the request and element 0 * 2
        // + 1 = 1 here.
        const std::size_t at = c * nrows;
        if (type == rdbproto::FieldType::Integer && m_integers.empty())
            m_integers.assign(cells, 0);
        for (std::size_t r = 0; r < nrows; ++r) {
            const rdbproto::Cell &cell = rows.cells[r * ncols + c];
            if (cell.null) {
                m_indicators[at + r] = STMT_INDICATOR_NULL;
                continue;
            }
            if (type == rdbproto::FieldType::Integer)
                m_integers[at + r] = rdbproto::integerCell(body, cell);
            m_texts[at + r] = body.data() + cell.offset;
            m_lengths[at + r] = cell.length;
        }
        MYSQL_BIND &b = m_binds[c];
        b.u.indicator = &m_indicators[at];
        if (type == rdbproto::FieldType::Integer) {
            b.buffer_type = MYSQL_TYPE_LONGLONG;
            b.buffer = &m_integers[at];
        } else {
            b.buffer_type = type == rdbproto::FieldType::Decimal ? MYSQL_TYPE_NEWDECIMAL : MYSQL_TYPE_STRING;
            b.buffer = const_cast<char **>(&m_texts[at]);
            b.length = &m_lengths[at];
        }
    }
    unsigned int arraySize = static_cast<unsigned int>(nrows);
    if (mysql_stmt_attr_set(stmt, STMT_ATTR_ARRAY_SIZE, &arraySize) != 0 ||
        mysql_stmt_bind_param(stmt, m_binds.data()) != 0)
        return false;
    return true;
}

} // namespace dbserver
