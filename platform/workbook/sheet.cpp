/*
 * Answers questions about one read sheet from a constant data block that its copies hold together.
 * The plain accessors return stored fields, while cell() searches twice: first the row index, then
 * the entries of that row. WorkbookBuilder::finish() fills the block, and both searches rely on
 * the order it leaves there.
 */
#include "sheet.h"

#include "platform/workbook/sheetdata.h"

#include <algorithm>

namespace workbook {

namespace {

const Cell kEmptyCell;

// One block serves every default sheet, so the accessors can follow d without a null check.
std::shared_ptr<const Sheet::Data> emptyData()
{
    static const auto data = std::make_shared<const Sheet::Data>();
    return data;
}

} // namespace

Sheet::Sheet() : d(emptyData()) {}

Sheet::Sheet(std::shared_ptr<const Data> data) : d(std::move(data)) {}

QString Sheet::name() const
{
    return d->name;
}

bool Sheet::isEmpty() const
{
    return d->entries.empty();
}

int Sheet::firstRow() const
{
    return d->firstRow;
}

int Sheet::firstColumn() const
{
    return d->firstColumn;
}

int Sheet::lastRow() const
{
    return d->lastRow;
}

int Sheet::lastColumn() const
{
    return d->lastColumn;
}

int Sheet::usedRowCount() const
{
    return isEmpty() ? 0 : d->lastRow - d->firstRow + 1;
}

int Sheet::usedColumnCount() const
{
    return isEmpty() ? 0 : d->lastColumn - d->firstColumn + 1;
}

const Cell &Sheet::cell(int row, int column) const
{
    // A sheet without cells has firstRow and lastRow 0, so row 0 passes the range test; only the
    // check for no rows keeps rows.end() - 1 below valid.
    if (row < d->firstRow || row > d->lastRow || d->rows.empty())
        return kEmptyCell;
    const auto &rows = d->rows;
    const auto at = std::lower_bound(rows.begin(), rows.end() - 1, row,
                                     [](const Data::RowStart &r, int wanted) { return r.row < wanted; });
    if (at == rows.end() - 1 || at->row != row)
        return kEmptyCell;
    const auto &entries = d->entries;
    // With cells in rows 2, 2 and 5, rows holds {2, 0}, {5, 2}, {6, 3}: row 5 spans entries 2 up
    // to 3, and row 3 lands on row 5 and reads as empty.
    const auto end = entries.begin() + std::ptrdiff_t((at + 1)->first);
    const auto it = std::lower_bound(entries.begin() + std::ptrdiff_t(at->first), end, column,
                                     [](const Entry &e, int c) { return e.column < c; });
    if (it != end && it->column == column)
        return it->cell;
    return kEmptyCell;
}

int Sheet::activeRow() const
{
    return d->activeRow;
}

int Sheet::activeColumn() const
{
    return d->activeColumn;
}

const std::vector<Sheet::Entry> &Sheet::cells() const
{
    return d->entries;
}

const std::vector<Sheet::Unreadable> &Sheet::unreadableCells() const
{
    return d->unreadable;
}

} // namespace workbook
