/*
 * Gathers the cells, styles and unreadable places of each sheet in whatever order they arrive,
 * then turns them into a Workbook with sorted, indexed sheets. A sheet has to be added before
 * anything can be stored in it, and finish() comes last. Positions arrive 0-based and are stored
 * 1-based. The first error stays and makes the storing calls refuse further cells, so an importer
 * can stop at the first false. finish() does not look at failed(); that is left to its caller.
 */
#include "workbookbuilder.h"

#include "platform/check.h"
#include "platform/workbook/sheetdata.h"

#include <algorithm>

namespace workbook {

WorkbookBuilder::WorkbookBuilder(Format format, const ReadLimits &limits) : m_format(format), m_limits(limits)
{
}

// Returns the index that the other calls take as their sheet argument. With a limit of 1,024
// sheets the last index is 1,023.
int WorkbookBuilder::addSheet(const QString &name)
{
    if (failed())
        return -1;
    if (sheetCount() >= m_limits.maxSheets) {
        fail(ReadError::tooManySheets(m_limits.maxSheets));
        return -1;
    }
    m_sheets.push_back(SheetCells{name, {}, {}});
    return int(m_sheets.size()) - 1;
}

QString WorkbookBuilder::sheetName(int sheet) const
{
    return sheet >= 0 && sheet < sheetCount() ? m_sheets[sheet].name : QString();
}

// An index without a sheet is ignored, so the sheet must be added before it can be made active.
void WorkbookBuilder::setActiveSheet(int sheet)
{
    if (sheet >= 0 && sheet < sheetCount())
        m_activeSheet = sheet;
}

// A cursor outside the limits is no reason to refuse the file: the call is dropped and the
// position stays as it was, at first A1.
void WorkbookBuilder::setActiveCell(int sheet, qint64 row, qint64 column)
{
    if (sheet < 0 || sheet >= sheetCount() || row < 0 || column < 0 || row >= m_limits.maxRows ||
        column >= m_limits.maxColumns)
        return;
    m_sheets[sheet].activeRow = int(row) + 1;
    m_sheets[sheet].activeColumn = int(column) + 1;
}

// Keeps the first error, since later ones may only follow from it.
void WorkbookBuilder::fail(const ReadError &error)
{
    if (!failed())
        m_error = error;
}

// Works on qint64 so that a huge position is refused before it is narrowed; after a true result
// the int casts in put() and addUnreadable() cannot overflow.
bool WorkbookBuilder::checkPosition(int sheet, qint64 row, qint64 column)
{
    PARVEX_CHECK(sheet >= 0 && sheet < sheetCount(), return false);
    if (row < 0 || column < 0) {
        fail(ReadError::damaged());
        return false;
    }
    // Positions are indexes and the limits are counts, hence >=: with 200,000 rows, index 199,999
    // is the last to pass. The error gets the 1-based numbers the user knows.
    if (row >= m_limits.maxRows || column >= m_limits.maxColumns) {
        fail(ReadError::sheetTooLarge(m_sheets[sheet].name, row + 1, column + 1, m_limits.maxRows,
                                      m_limits.maxColumns));
        return false;
    }
    return true;
}

bool WorkbookBuilder::put(int sheet, qint64 row, qint64 column, Cell cell)
{
    if (failed() || !checkPosition(sheet, row, column))
        return false;
    // An empty cell succeeds without being stored or counted, but only after its position was
    // checked.
    if (cell.isEmpty())
        return true;
    if (cell.type() == CellType::Text && !checkTextLength(sheet, row, column, cell.textValue().size()))
        return false;
    // The count runs over all sheets and includes values that finish() later drops as duplicates,
    // so it bounds what is held in memory, not what ends up in the workbook.
    if (++m_cellCount > m_limits.maxCells) {
        fail(ReadError::tooManyCells(m_limits.maxCells));
        return false;
    }
    m_sheets[sheet].entries.push_back(Sheet::Entry{int(row) + 1, int(column) + 1, std::move(cell)});
    return true;
}

// A style alone never fails the read: marks beyond the limits are dropped, as is style 0, which
// therefore never reaches styleKind. The mark is kept apart from the cell, so the two may arrive
// in either order.
void WorkbookBuilder::setStyle(int sheet, qint64 row, qint64 column, quint32 style)
{
    if (failed() || style == 0 || sheet < 0 || sheet >= sheetCount() || row < 0 || column < 0 ||
        row >= m_limits.maxRows || column >= m_limits.maxColumns)
        return;
    m_sheets[sheet].styles.push_back(StyleMark{qint32(row) + 1, qint32(column) + 1, style});
}

bool WorkbookBuilder::addUnreadable(int sheet, qint64 row, qint64 column, const QString &raw)
{
    if (failed() || !checkPosition(sheet, row, column))
        return false;
    if (++m_cellCount > m_limits.maxCells) {
        fail(ReadError::tooManyCells(m_limits.maxCells));
        return false;
    }
    m_sheets[sheet].unreadable.push_back(Sheet::Unreadable{int(row) + 1, int(column) + 1, raw});
    return true;
}

// Adds to a total for the whole workbook. put() does not call it, so an importer has to count such
// texts itself.
bool WorkbookBuilder::countText(qsizetype chars)
{
    m_textChars += chars;
    if (m_textChars <= m_limits.maxTextChars)
        return true;
    fail(ReadError::tooMuchText(m_limits.maxStrings, m_limits.maxTextChars));
    return false;
}

// Takes counts, not indexes, so a size equal to the limit passes here, unlike in checkPosition().
bool WorkbookBuilder::checkDeclaredSize(int sheet, qint64 rows, qint64 columns)
{
    PARVEX_CHECK(sheet >= 0 && sheet < sheetCount(), return false);
    if (rows > m_limits.maxRows || columns > m_limits.maxColumns) {
        fail(ReadError::sheetTooLarge(m_sheets[sheet].name, rows, columns, m_limits.maxRows,
                                      m_limits.maxColumns));
        return false;
    }
    return true;
}

bool WorkbookBuilder::checkTextLength(int sheet, qint64 row, qint64 column, qsizetype chars)
{
    if (chars <= m_limits.maxCellChars)
        return true;
    fail(ReadError::cellTooLong(sheetName(sheet), int(row) + 1, int(column) + 1, chars,
                                m_limits.maxCellChars));
    return false;
}

Workbook WorkbookBuilder::finish(const std::function<DateKind(quint32 style)> &styleKind, bool date1904)
{
    // Generic on purpose: entries, unreadable places and style marks all have row and column, so
    // they can be compared with one another.
    auto before = [](const auto &a, const auto &b) {
        return a.row < b.row || (a.row == b.row && a.column < b.column);
    };
    auto samePlace = [](const auto &a, const auto &b) { return a.row == b.row && a.column == b.column; };

    Workbook book;
    book.m_format = m_format;
    for (SheetCells &s : m_sheets) {
        auto data = std::make_shared<Sheet::Data>();
        data->name = s.name;
        data->activeRow = s.activeRow;
        data->activeColumn = s.activeColumn;

        // Cells mostly come in order; a later value at one place replaces the earlier one.
        auto &entries = s.entries;
        // The sort must be stable. Values at one place have to keep their order of arrival,
        // because the loop below keeps the last of them.
        if (!std::is_sorted(entries.begin(), entries.end(), before))
            std::stable_sort(entries.begin(), entries.end(), before);
        std::size_t kept = 0;
        // Compacts in place: for A1=x, A1=y, B1=z the first is skipped, y moves to slot 0, z to
        // slot 1, and the resize leaves two entries.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i + 1 < entries.size() && samePlace(entries[i], entries[i + 1]))
                continue;
            if (kept != i)
                entries[kept] = std::move(entries[i]);
            ++kept;
        }
        entries.resize(kept);

        // What cannot be read reads as empty, whatever the filter made of it.
        auto &unreadable = s.unreadable;
        std::stable_sort(unreadable.begin(), unreadable.end(), before);
        for (const Sheet::Unreadable &u : unreadable) {
            // Erasing keeps the order, so the search stays valid for the next unreadable place.
            const auto at = std::lower_bound(entries.begin(), entries.end(), u, before);
            if (at != entries.end() && samePlace(*at, u))
                entries.erase(at);
        }
        data->unreadable = std::move(unreadable);

        auto &styles = s.styles;
        if (!std::is_sorted(styles.begin(), styles.end(), before))
            std::stable_sort(styles.begin(), styles.end(), before);
        // Entries and marks are in the same order, so mark only moves forward and both lists are
        // walked once, together. Marks of places without a number are passed over on the way.
        auto mark = styles.begin();
        for (Sheet::Entry &e : entries) {
            if (e.cell.type() != CellType::Number)
                continue;
            while (mark != styles.end() && before(*mark, e))
                ++mark;
            // The last style given to the place holds.
            auto last = styles.end();
            for (auto m = mark; m != styles.end() && samePlace(*m, e); ++m)
                last = m;
            if (last == styles.end() || !styleKind)
                continue;
            const DateKind kind = styleKind(last->style);
            if (kind.any()) {
                const Cell date = cellOfNumber(e.cell.numberValue(), kind, date1904);
                // The new cell is made from the number alone, so the result of a formula has to be
                // marked as such again.
                e.cell = e.cell.isFormula() ? date.asFormulaResult() : date;
            }
        }
        // Asks for the memory back now, while the other sheets are still to be built.
        styles.clear();
        styles.shrink_to_fit();

        if (!entries.empty()) {
            // The entries are sorted by row, so the ends give the first and last row; the columns
            // need a pass over all of them.
            data->firstRow = entries.front().row;
            data->lastRow = entries.back().row;
            data->firstColumn = entries.front().column;
            data->lastColumn = entries.front().column;
            for (const Sheet::Entry &e : entries) {
                data->firstColumn = std::min(data->firstColumn, e.column);
                data->lastColumn = std::max(data->lastColumn, e.column);
            }
            // A cell is then found within its row, not by a search over the whole sheet. Only rows
            // with cells are indexed: two cells 200,000 rows apart need two entries, not 200,000.
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (i == 0 || entries[i].row != entries[i - 1].row)
                    data->rows.push_back(Sheet::Data::RowStart{entries[i].row, i});
            }
            // The end marker lets Sheet::cell() take the next index entry as the end of any row,
            // the last one included. Its row number keeps the index ascending.
            data->rows.push_back(Sheet::Data::RowStart{data->lastRow + 1, entries.size()});
        }
        data->entries = std::move(entries);
        book.m_sheets.append(Sheet(std::move(data)));
    }
    book.m_activeSheet = m_activeSheet < book.m_sheets.size() ? m_activeSheet : 0;
    // The cells were moved out above, so finish() can deliver them only once.
    m_sheets.clear();
    return book;
}

} // namespace workbook
