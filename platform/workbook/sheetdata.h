#pragma once

// What a Sheet shares between its copies (inside the workbook library only).

#include "platform/workbook/sheet.h"

namespace workbook {

struct Sheet::Data
{
    QString name;
    std::vector<Entry> entries; // sorted by row, then column; no two at one position
    // Each row that has cells with its first entry, in row order; one more at the end.
    struct RowStart
    {
        int row;
        std::size_t first;
    };
    std::vector<RowStart> rows;
    std::vector<Unreadable> unreadable;
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;
    int activeRow = 1;
    int activeColumn = 1;
};

} // namespace workbook
