#pragma once

#include <QVariant>

#include <optional>
#include <vector>

namespace framework::grid {

// The largest key an automatically numbered key column holds, from its Length:
// the integer part gives that many nines, the first decimal as many nines
// after the point. Length 3 gives 999, 5.2 gives 99999.99, 0 gives 0.
double keyLimit(double length);

// The key of a new row: the largest value of the column that does not exceed
// the limit (empty values count as 0), plus 1. Nothing when that value already
// reaches the limit: the column is full.
std::optional<double> nextKey(const std::vector<QVariant> &values, double length);

} // namespace framework::grid
