#pragma once

#include <QString>

#include <functional>

class TktGrid;

namespace framework::grid {

// Saves a list as a new xlsx workbook of one sheet: the title row, then every
// record, the shown columns from left to right, each cell as the text it
// shows. progress gets the share written (0 to 100). A file of that name is
// replaced only by a complete workbook. False with the reason in error.
bool saveGridAsXlsx(const TktGrid *grid, const QString &path, const QString &sheetName,
                    const std::function<void(int percent)> &progress, QString &error);

} // namespace framework::grid
