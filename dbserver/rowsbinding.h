#pragma once

#include "rdbproto/rdbproto.h"

#include <mysql.h>

#include <string>
#include <string_view>
#include <vector>

namespace dbserver {

// The rows of a rows request bound to a prepared statement as arrays, column
// by column, straight from the request's bytes: no value ever becomes
// statement text. Keeps the arrays until the statement has run.
class RowsBinding
{
public:
    // The statement takes one value per column and returns no rows; false with why not.
    static bool fits(MYSQL_STMT *stmt, const rdbproto::RowsRequest &rows, std::string &error);
    // Of a statement that fits; false when MariaDB refused the binding (the statement's error).
    bool bind(MYSQL_STMT *stmt, const rdbproto::RowsRequest &rows, std::string_view body);

private:
    std::vector<MYSQL_BIND> m_binds;
    std::vector<const char *> m_texts;
    std::vector<unsigned long> m_lengths;
    std::vector<char> m_indicators;
    std::vector<long long> m_integers;
};

} // namespace dbserver
