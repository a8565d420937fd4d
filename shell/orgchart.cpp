/*
 * Finds each row's parent in one pass, remembering only the previous row's pieces and the last row
 * seen at levels 1 to 4.
 */
#include "orgchart.h"

namespace shell::orgchart {

QList<int> parents(const QStringList &codes, const Pieces &pieces)
{
    QList<int> result;
    result.reserve(codes.size());
    std::array<QString, 4> previous; // all empty before the first row
    std::array<int, 4> lastOfLevel{kTopLevel, kTopLevel, kTopLevel, kTopLevel}; // levels 1 to 4
    for (int row = 0; row < codes.size(); ++row) {
        std::array<QString, 4> own;
        for (size_t k = 0; k < own.size(); ++k)
            own[k] = codes[row].mid(pieces[k].from, pieces[k].length);
        int level = 5;
        for (size_t k = 0; k < own.size(); ++k) {
            if (own[k] != previous[k]) {
                level = int(k) + 1;
                break;
            }
        }
        // With kDepartmentPieces, 001000000 followed by 001010000 first differs in piece 2, so the
        // second row has level 2 and gets lastOfLevel[0], row 0.
        result << (level == 1 ? kRoot : lastOfLevel[size_t(level - 2)]);
        if (level <= 4)
            lastOfLevel[size_t(level - 1)] = row;
        previous = own;
    }
    return result;
}

} // namespace shell::orgchart
