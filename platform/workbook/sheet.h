#pragma once

#include "platform/workbook/cell.h"

#include <QString>

#include <memory>
#include <vector>

namespace workbook {

// One sheet of a read workbook. Rows and columns are 1-based, as the sheet
// names them (A1 is row 1, column 1). Only cells with a value or a formula are
// stored; every other position reads as an empty cell. Copies share the cells.
class Sheet
{
public:
    struct Entry
    {
        int row = 0;
        int column = 0;
        Cell cell;
    };

    // A cell the file stores in a form the reader cannot take: it reads as empty,
    // and callers tell the user where it is.
    struct Unreadable
    {
        int row = 0;
        int column = 0;
        QString raw; // the stored value, shortened
    };

    struct Data; // the shared cells, defined inside the library

    Sheet();

    QString name() const;

    // The used range: the smallest rectangle holding every stored cell; all
    // four are 0 for a sheet without cells.
    bool isEmpty() const;
    int firstRow() const;
    int firstColumn() const;
    int lastRow() const;
    int lastColumn() const;
    int usedRowCount() const;    // lastRow - firstRow + 1
    int usedColumnCount() const; // lastColumn - firstColumn + 1

    const Cell &cell(int row, int column) const;
    QString text(int row, int column) const { return cell(row, column).text(); }
    QString displayText(int row, int column) const { return cell(row, column).displayText(); }

    // The cell the sheet's cursor was on when the file was saved (1, 1 when the file does not say).
    int activeRow() const;
    int activeColumn() const;

    // The stored cells in row order, then column order.
    const std::vector<Entry> &cells() const;
    // The cells that could not be read, in row order.
    const std::vector<Unreadable> &unreadableCells() const;

private:
    friend class WorkbookBuilder;
    explicit Sheet(std::shared_ptr<const Data> data);
    std::shared_ptr<const Data> d;
};

} // namespace workbook
