#pragma once

#include "platform/result.h"

#include <QList>
#include <QString>

#include <functional>

class TktGrid;

namespace workbook {
class WorkbookWriter;
}

namespace framework::grid {

// Writes the header of an export over the shown columns (0-based grid
// columns, left to right; sheet column k + 1 holds shown[k]) and answers the
// number of sheet rows it used.
using ExportHeader = std::function<int(workbook::WorkbookWriter &book, int sheet, const QList<int> &shown)>;

// The sheet's number format of a grid column (0-based) that holds figures
// ("#,##0", "##0.00%"); empty: the column goes out as text.
using ExportNumberFormat = std::function<QString(int column)>;

// Saves a list as a new xlsx workbook of one sheet: the title row, then every
// record, the shown columns from left to right, each cell as the text it
// shows. progress gets the share written (0 to 100). A file of that name is
// replaced only by a complete workbook; else the reason.
// A header of the caller's replaces the title row. The cells of a column
// with a number format are numbers in that format, so that the sheet sums
// them: "1,200" is 1200, a rate "12.34%" is 0.1234 shown as 12.34%; an empty
// cell stays empty, a text that is no number stays a text.
platform::Result<> saveGridAsXlsx(const TktGrid *grid, const QString &path, const QString &sheetName,
                                  const std::function<void(int percent)> &progress,
                                  const ExportHeader &header = {},
                                  const ExportNumberFormat &numberFormat = {});

} // namespace framework::grid
