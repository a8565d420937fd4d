#include "gridexport.h"

#include "platform/workbook/workbookwriter.h"
#include "tktgrid.h"

namespace framework::grid {

bool saveGridAsXlsx(const TktGrid *grid, const QString &path, const QString &sheetName,
                    const std::function<void(int percent)> &progress, QString &error)
{
    QList<int> shown;
    for (int c = 0; c < grid->ColCount(); ++c) {
        if (grid->ColVisible(c) && grid->columnWidth(c) > 0)
            shown << c;
    }
    workbook::WorkbookWriter book(path);
    const int sheet = book.addSheet(sheetName);
    const int rows = grid->RecordCount();
    // Grid row 0 is the title row.
    for (int r = 0; r <= rows; ++r) {
        QStringList texts;
        for (const int c : std::as_const(shown))
            texts << grid->Cell(c + 1, r);
        book.writeRow(sheet, r + 1, texts);
        if (progress)
            progress(rows > 0 ? r * 100 / rows : 100);
    }
    if (!book.save()) {
        error = book.errorText();
        return false;
    }
    return true;
}

} // namespace framework::grid
