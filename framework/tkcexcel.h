#pragma once

// The Excel component: loads the active sheet of a chosen workbook into a
// string grid, writes a string grid to a tab-separated file, and measures the
// used rows and the header width of a workbook's active sheet. Workbooks are
// read by the project's reader (platform/workbook), which is always there, so
// no spreadsheet program is needed. The string grid is a QTableWidget: its
// horizontal header is the grid's fixed row 0, its vertical header the fixed
// column 0, and cell (c, r) of the grid is the table's item (r - 1, c - 1).

#include "framework/grid/tktgrid.h"
#include "platform/workbook/workbook.h"

#include <QObject>
#include <QPointer>
#include <QProgressBar>
#include <QString>
#include <QTableWidget>

#include <optional>

class TkcExcel : public QObject
{
    Q_OBJECT
public:
    explicit TkcExcel(QObject *AOwner = nullptr);

    QTableWidget *STringGrd() const { return FStringGrid; }
    void setSTringGrd(QTableWidget *grid) { FStringGrid = grid; }
    // The data grid: with only this set, the import reads the chosen workbook
    // but loads nothing into it, and the export writes nothing.
    TktGrid *KtGrid() const { return FKtGrid; }
    void setKtGrid(TktGrid *grid) { FKtGrid = grid; }
    QProgressBar *ProgressBar() const { return FProgressBar; }
    void setProgressBar(QProgressBar *bar) { FProgressBar = bar; }

    // Asks for a workbook and loads its active sheet into STringGrd.
    void ImportToExcel();
    // Asks for a file name and writes STringGrd from grid row `row` on, the
    // columns after `cel`, as lines of tab-separated cells.
    void ExportToExcel(int cel, int row);
    // True: the reader is part of the program.
    bool ExcelCheck();
    // Rows of the used range of the active sheet (its count, not the last row's number).
    int ExcelLastRow(const workbook::Workbook &Excel);
    // The last column of the header row of the active sheet: from the column
    // the left end movement reaches from the cursor's column, titles are
    // counted until 6 blank cells follow one another; 0 without any title.
    int ExcelLastCol(const workbook::Workbook &Excel);
    // The base name of Ffile without its last four characters, then ".xls" for Flag 1, else ".txt".
    QString FindFile(const QString &Ffile, int Flag);
    void Display_StringGrid() {}
    void Display_TsGrid() {}

    QString fileName() const { return FFileName; } // the workbook or file chosen last

private:
    QString askFile(bool save, const QString &filter);
    void loadStringGrid();
    void releaseExcel();
    QWidget *ownerWidget() const;

    std::optional<workbook::Workbook> ExcelIns; // the workbook the import holds while it loads
    QPointer<QTableWidget> FStringGrid;
    QPointer<TktGrid> FKtGrid;
    QString FFileName;
    QPointer<QProgressBar> FProgressBar;
};
