/*
 * Writes the shown columns and all records of a grid to one sheet of a workbook and saves it. The
 * header rows come first, from the callback or from the grid's titles, and their number shifts
 * every data row below. A write failure ends the row loop early, and the result of save decides
 * what is returned.
 */
#include "gridexport.h"

#include "framework/keeppainted.h"
#include "griddisplay.h"

#include "platform/workbook/workbookwriter.h"
#include "tktgrid.h"

namespace framework::grid {

platform::Result<> saveGridAsXlsx(const TktGrid *grid, const QString &path, const QString &sheetName,
                                  const std::function<void(int percent)> &progress,
                                  const ExportHeader &header, const ExportNumberFormat &numberFormat)
{
    QList<int> shown;
    QStringList formats;
    for (int c = 0; c < grid->ColCount(); ++c) {
        // A column of zero width counts as hidden. Both lists grow together, so formats[k] belongs
        // to shown[k].
        if (grid->ColVisible(c) && grid->columnWidth(c) > 0) {
            shown << c;
            formats << (numberFormat ? numberFormat(c) : QString());
        }
    }
    workbook::WorkbookWriter book(path);
    const int sheet = book.addSheet(sheetName);
    int headerRows = 1;
    if (header) {
        // The callback returns how many rows it used: with 3, the first record goes to sheet row
        // 4.
        headerRows = header(book, sheet, shown);
    } else {
        QStringList titles;
        for (const int c : std::as_const(shown))
            titles << grid->Cell(c + 1, 0);
        book.writeRow(sheet, 1, titles);
    }
    const int rows = grid->RecordCount();
    // An empty grid reports 100 at once, because the loop below never runs for it.
    if (progress)
        progress(rows > 0 ? 0 : 100);
    // Grid row r (from 1) shows record r - 1.
    for (int r = 1; r <= rows && !book.failed(); ++r) {
        for (int k = 0; k < shown.size(); ++k) {
            const QString text = grid->Cell(shown[k] + 1, r);
            if (formats[k].isEmpty()) {
                book.writeText(sheet, headerRows + r, k + 1, text);
            } else if (const std::optional<double> figure = figureOfText(text)) {
                book.writeNumber(sheet, headerRows + r, k + 1, *figure, formats[k]);
            } else if (!text.trimmed().isEmpty()) {
                book.writeText(sheet, headerRows + r, k + 1, text);
            }
        }
        if (progress)
            progress(r * 100 / rows);
        keepPainted();
    }
    if (!book.save())
        return platform::failure(book.errorText());
    return {};
}

} // namespace framework::grid
