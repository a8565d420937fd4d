#pragma once

#include <QtGlobal>

namespace workbook {

// How much of a workbook the reader takes in before it refuses the file. The
// defaults hold every order file the system expects (tens of thousands of
// rows) and keep the reader's memory within a few hundred megabytes for any file.
struct ReadLimits
{
    qint64 maxFileBytes = 64LL << 20;     // the file on disk
    qint64 maxPartBytes = 64LL << 20;     // one unpacked part of an xlsx/ods package (a sheet's XML)
    qint64 maxPackageBytes = 256LL << 20; // all unpacked parts together
    int maxRows = 200'000;                // the last used row of a sheet
    int maxColumns = 1'024;               // the last used column of a sheet
    qint64 maxCells = 2'000'000;          // stored cells of the whole workbook
    int maxCellChars = 32'767;            // characters of one cell (the most a spreadsheet program keeps)
};

} // namespace workbook
