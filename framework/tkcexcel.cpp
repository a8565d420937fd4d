/*
 * Loads a workbook's active sheet into a table widget and writes the table out as tab-separated
 * text. An import asks for the file, opens it into ExcelIns, lets loadStringGrid() measure and
 * copy the sheet, and then releases the workbook. Cells are addressed with headers as row 0 and
 * column 0, and small helpers translate that to the widget, whose headers lie outside its own
 * numbering.
 */
#include "tkcexcel.h"

#include "framework/filedialog.h"
#include "framework/libmessage.h"
#include "framework/lists/listexport.h"
#include "framework/logging.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

const int kLastHeaderColumn = 256;
const int kBlankRunThatEndsTheHeader = 6;

// The string grid's cells on the table: row 0 and column 0 are the headers.
int colCount(const QTableWidget &grid)
{
    // Counts the header column: a table of 4 columns gives 5.
    return grid.columnCount() + 1;
}

int rowCount(const QTableWidget &grid)
{
    return grid.rowCount() + 1;
}

QString cellText(const QTableWidget &grid, int col, int row)
{
    if (col == 0 && row == 0)
        return {};
    // A cell or header that was never set has no item and reads as empty text.
    const QTableWidgetItem *item = row == 0   ? grid.horizontalHeaderItem(col - 1)
                                   : col == 0 ? grid.verticalHeaderItem(row - 1)
                                              : grid.item(row - 1, col - 1);
    return item ? item->text() : QString();
}

void setCellText(QTableWidget &grid, int col, int row, const QString &text)
{
    // The corner above the row headers has no item to write to.
    if (col == 0 && row == 0)
        return;
    if (row == 0)
        grid.setHorizontalHeaderItem(col - 1, new QTableWidgetItem(text));
    else if (col == 0)
        grid.setVerticalHeaderItem(row - 1, new QTableWidgetItem(text));
    else
        grid.setItem(row - 1, col - 1, new QTableWidgetItem(text));
}

// The grid with cols columns and rows rows, counting the fixed ones.
void resize(QTableWidget &grid, int cols, int rows)
{
    // 5 columns and 2 rows, fixed ones included, leave a table of 4 by 1.
    grid.setColumnCount(std::max(0, cols - 1));
    grid.setRowCount(std::max(0, rows - 1));
}

// Where the end key moves from (row, column) to the left: over a block of
// filled cells to its first one, else over empty cells to the next filled one, else to column 1.
int endLeft(const workbook::Sheet &sheet, int row, int column)
{
    // With cells 3 to 6 filled, a start at 6 gives 3 and a start at 9 gives 6.
    auto filled = [&](int c) { return !sheet.cell(row, c).isEmpty(); };
    if (column <= 1)
        return 1;
    int c = column;
    if (filled(c) && filled(c - 1)) {
        while (c > 1 && filled(c - 1))
            --c;
        return c;
    }
    // Ends at column 1 even when that cell is empty.
    for (c = column - 1; c > 1 && !filled(c); --c) {
    }
    return c;
}

} // namespace

TkcExcel::TkcExcel(QObject *AOwner) : QObject(AOwner) {}

QWidget *TkcExcel::ownerWidget() const
{
    return qobject_cast<QWidget *>(parent());
}

bool TkcExcel::ExcelCheck()
{
    return true;
}

int TkcExcel::ExcelLastRow(const workbook::Workbook &Excel)
{
    return Excel.activeSheet().usedRowCount();
}

int TkcExcel::ExcelLastCol(const workbook::Workbook &Excel)
{
    if (Excel.sheetCount() == 0)
        return 1; // nothing to measure: the measure's error value
    const workbook::Sheet &sheet = Excel.activeSheet();
    const int headerRow = 1;
    // The scan begins near the sheet's active column, not always at column 1, but the result is
    // still an absolute column number.
    const int start = endLeft(sheet, headerRow, sheet.activeColumn());
    int last = 0;
    int blanks = 0;
    for (int i = start; i <= kLastHeaderColumn; ++i) {
        // Headings in columns 1 to 4 followed by blanks in 5 to 10 give 4. A gap of up to five
        // blanks is bridged, and a row without headings gives 0.
        if (blanks == kBlankRunThatEndsTheHeader)
            break;
        if (sheet.cell(headerRow, i).displayText().trimmed().isEmpty()) {
            ++blanks;
        } else {
            blanks = 0;
            last = i;
        }
    }
    return last;
}

QString TkcExcel::FindFile(const QString &Ffile, int Flag)
{
    // Takes the later of the two separators. Without either this is -1, and the whole name is
    // kept.
    const qsizetype slash = std::max(Ffile.lastIndexOf(u'\\'), Ffile.lastIndexOf(u'/'));
    QString base = Ffile.mid(slash + 1);
    // The last four characters count as the extension: "C:\data\list.xls" becomes "list", then
    // "list.xls" for flag 1 or "list.txt" otherwise.
    base.chop(std::min<qsizetype>(4, base.size()));
    return base + (Flag == 1 ? u".xls"_s : u".txt"_s);
}

QString TkcExcel::askFile(bool save, const QString &filter)
{
    framework::FileDialogRequest request;
    request.save = save;
    request.filter = filter;
    request.defaultSuffix = u"xls"_s;
    request.owner = ownerWidget();
    const QString file = framework::askFileName(request);
    // A cancelled dialog returns an empty name and leaves FFileName as it was.
    if (!file.isEmpty())
        FFileName = file;
    return file;
}

void TkcExcel::releaseExcel()
{
    ExcelIns.reset();
}

void TkcExcel::ImportToExcel()
{
    if (!FStringGrid && !FKtGrid) {
        ShowPlainMessage(u"StringGrid or tsGrid중 하나의 프로퍼티를 설정하여 주세요"_s, ownerWidget());
        return;
    }
    FFileName.clear();
    // The reader takes every workbook format; the file's content decides, not its name.
    const QString file = askFile(false, u"Excel File(*.xls *.xlsx *.XLS *.XLSX)"_s);
    if (file.isEmpty())
        return;

    workbook::ReadResult read = workbook::Workbook::open(file);
    if (!read) {
        ShowPlainMessage(u"Excel File 이 Open 되지 않았습니다"_s + u"\n\n"_s + read.error.message,
                         ownerWidget());
        return;
    }
    ExcelIns = std::move(read.workbook);
    if (FStringGrid)
        loadStringGrid();
    // The grid holds copies of the texts by now, so the workbook is no longer needed.
    releaseExcel();
}

void TkcExcel::loadStringGrid()
{
    QTableWidget &grid = *FStringGrid;
    // Empties the grid and shows it blank at once, since repaint() does not wait for the event
    // loop that the load below keeps busy.
    grid.clear();
    resize(grid, 5, 2);
    grid.horizontalHeader()->setVisible(true);
    grid.verticalHeader()->setVisible(true);
    grid.repaint();

    const int rows = ExcelLastRow(*ExcelIns);
    const int cols = ExcelLastCol(*ExcelIns);
    // One more column for the row numbers. The rows need no extra, because the sheet's heading row
    // becomes the header: 10 sheet rows make 9 data rows.
    resize(grid, cols + 1, rows);
    const workbook::Sheet &sheet = ExcelIns->activeSheet();
    for (int c = 1; c <= cols; ++c)
        setCellText(grid, c, 0, sheet.displayText(1, c));
    if (FProgressBar) {
        // At least 1, because a range of 0 to 0 makes a progress bar show a busy state.
        FProgressBar->setRange(0, std::max(1, rows - 1));
        FProgressBar->setValue(0);
    }
    // Grid row r comes from sheet row r + 1, as sheet row 1 went into the header.
    for (int r = 1; r <= rows - 1; ++r) {
        setCellText(grid, 0, r, QString::number(r));
        for (int c = 1; c <= cols; ++c)
            setCellText(grid, c, r, sheet.displayText(r + 1, c));
        if (FProgressBar)
            FProgressBar->setValue(r);
    }
    grid.repaint();
    if (FProgressBar)
        FProgressBar->setValue(0);
}

void TkcExcel::ExportToExcel(int cel, int row)
{
    if (!FStringGrid) {
        if (!FKtGrid)
            ShowPlainMessage(u"프로퍼티 설정을 하여 주세요"_s, ownerWidget());
        return;
    }
    const QString file = askFile(true, u"Excel File(*.xls *.XLS)"_s);
    if (file.isEmpty())
        return;

    const QTableWidget &grid = *FStringGrid;
    // The index of the last row with the header as row 0, so 9 data rows give 9.
    const int lastRow = rowCount(grid) - 1;
    if (FProgressBar) {
        FProgressBar->setRange(0, std::max(1, lastRow - row + 1));
        FProgressBar->setValue(0);
    }
    // Tab-separated text under the spreadsheet's name, which the spreadsheet program opens. A cell
    // keeps no line break, tab or double quote: they would split its row, move its neighbours or
    // make the program read on over them.
    QString text;
    // row is the first row written, and 0 includes the headings. Columns start after cel: 0 begins
    // with the first data column and -1 takes in the row headers too.
    for (int r = std::max(0, row); r <= lastRow; ++r) {
        for (int c = std::max(0, cel + 1); c < colCount(grid); ++c) {
            const QString cell = framework::lists::exportCellText(
                framework::lists::ExportColumn::Kind::Unquoted, cellText(grid, c, r).trimmed());
            // Each cell is followed by a tab, the last one in a row included.
            text += QString(cell).remove(u'\t') + u'\t';
        }
        text += u"\r\n"_s;
        if (FProgressBar)
            FProgressBar->setValue(r - row + 1);
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // export leaves an existing file as it was. The first step that fails skips the rest.
    QSaveFile out(file);
    // UTF-8 with its mark, so that the spreadsheet program reads the Korean text right.
    const bool written = out.open(QIODevice::WriteOnly) && out.write("\xEF\xBB\xBF") == 3 &&
                         out.write(text.toUtf8()) >= 0 && out.commit();
    if (FProgressBar)
        FProgressBar->setValue(0);
    if (!written) {
        qCWarning(lcFramework) << "export not written:" << file << out.errorString();
        ShowPlainMessage(u"파일을 저장할 수 없습니다: %1"_s.arg(QFileInfo(file).fileName()), ownerWidget());
    }
}
