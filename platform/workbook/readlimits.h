#pragma once

#include <QtGlobal>

namespace workbook {

// How much of a workbook the reader takes in before it refuses the file. The
// defaults hold every order file the system expects (tens of thousands of
// rows) and keep a read under 512 MiB for any file: the bytes are bounded by
// the file and part limits, the objects built of them by the counts (cells,
// strings, their characters, sheets), since a few bytes can stand for many objects.
struct ReadLimits
{
    qint64 maxFileBytes = 64LL << 20;     // the file on disk
    qint64 maxPartBytes = 64LL << 20;     // one unpacked part of an xlsx/ods package (a sheet's XML)
    qint64 maxPackageBytes = 256LL << 20; // all unpacked parts together
    int maxRows = 200'000;                // the last used row of a sheet
    int maxColumns = 1'024;               // the last used column of a sheet
    qint64 maxCells = 2'000'000;          // stored cells of the whole workbook, also unreadable ones
    int maxCellChars = 32'767;            // characters of one cell (the most a spreadsheet program keeps)
    // The texts the reader keeps: the items of a shared string table, and the characters of
    // those items and of every text of a cell of its own together.
    qint64 maxStrings = 2'000'000;
    qint64 maxTextChars = 32LL << 20;
    int maxSheets = 1'024;
};

} // namespace workbook
