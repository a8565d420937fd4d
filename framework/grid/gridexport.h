#pragma once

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

// Saves a list as a new xlsx workbook of one sheet: the title row, then every
// record, the shown columns from left to right, each cell as the text it
// shows. progress gets the share written (0 to 100). A file of that name is
// replaced only by a complete workbook. False with the reason in error.
// A header of the caller's replaces the title row.
bool saveGridAsXlsx(const TktGrid *grid, const QString &path, const QString &sheetName,
                    const std::function<void(int percent)> &progress, QString &error,
                    const ExportHeader &header = {});

} // namespace framework::grid
