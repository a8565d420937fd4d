#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// Where the departments of a code-ordered list go in the organisation chart.
// A department code is read as four pieces, one per level; each row is
// compared with the row before it, piece by piece: the first piece that
// differs gives the row's level (1 to 4), no difference gives level 5. A row
// hangs under the last row seen of the level above its own.
namespace shell::orgchart {

struct Piece
{
    int from = 0; // 0-based first character
    int length = 0;
};
using Pieces = std::array<Piece, 4>;

// The department master's chart: characters 1-3, 4-5, 6-7 and 8-9.
inline constexpr Pieces kDepartmentPieces{{{0, 3}, {3, 2}, {5, 2}, {7, 2}}};
// The staff master's chart: characters 1-3, 5-6, 7-8 and 9-10 (the fourth takes part in none).
inline constexpr Pieces kStaffPieces{{{0, 3}, {4, 2}, {6, 2}, {8, 2}}};

// Parent of a row: the root of the chart, or beside the root when the level
// above has no row yet (only the first rows of an order can be so).
inline constexpr int kRoot = -1;
inline constexpr int kTopLevel = -2;

// For each code, in order, the index of the row it hangs under, kRoot or kTopLevel.
QList<int> parents(const QStringList &codes, const Pieces &pieces);

} // namespace shell::orgchart
