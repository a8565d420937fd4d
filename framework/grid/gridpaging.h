#pragma once

#include <QString>

namespace framework::grid {

// Long lists are counted first and loaded a page at a time.
inline constexpr int kPageSize = 5000;

// The base select with the page's limit: base + "limit offset,size ".
QString pageSql(const QString &base, int offset, int size = kPageSize);
// The number of rows the base select gives, counted by the database.
QString countSql(const QString &base);

} // namespace framework::grid
