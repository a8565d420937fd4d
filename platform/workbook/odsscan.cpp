/*
 * Scans the XML of an ods document for the cell values that need separate treatment and lists them
 * with table, row and column. It picks out times, the text, error and boolean results of formulas,
 * and plain text with spaces, tabs or breaks of its own; other cells only move the position on.
 * Attributes arrive before their element opens, are copied when a cell starts and are judged when
 * it ends. A second handler takes the active table and the cursors from the settings, once the
 * content has been read without error.
 */
#include "odsscan.h"

#include "platform/workbook/xmlscan.h"

#include <algorithm>
#include <optional>
#include <charconv>

namespace workbook {

namespace {

using orcus::sax::parser_attribute;
using orcus::sax::parser_element;

// Text that does not start with a number, or whose number overflows, gives the fallback.
qint64 number(std::string_view s, qint64 fallback)
{
    qint64 n = fallback;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    return r.ec == std::errc() ? n : fallback;
}

// "PT12H30M15.5S" (a time of day or a duration) as days.
std::optional<double> durationSerial(const std::string &iso)
{
    if (iso.size() < 3 || iso[0] != 'P')
        return std::nullopt;
    // "P1DT6H" adds 1 and 6 / 24 and gives 1.25 days. The T decides what may follow: D is accepted
    // only before it, and H, M and S only after it.
    double days = 0, number = 0, fraction = 0, scale = 0;
    bool inTime = false, any = false;
    for (std::size_t i = 1; i < iso.size(); ++i) {
        const char c = iso[i];
        if (c >= '0' && c <= '9') {
            // In "1.25" the mark sets scale to 1; the 2 then adds 2 * 0.1 and the 5 adds 5 * 0.01,
            // on top of the whole part 1.
            if (scale > 0) {
                scale /= 10;
                fraction += (c - '0') * scale;
            } else {
                number = number * 10 + (c - '0');
                if (number > 1e9)
                    return std::nullopt;
            }
            any = true;
            continue;
        }
        if (c == '.' || c == ',') {
            scale = 1;
            continue;
        }
        const double value = number + fraction;
        number = fraction = scale = 0;
        if (c == 'T')
            inTime = true;
        else if (c == 'D' && !inTime)
            days += value;
        else if (c == 'H' && inTime)
            days += value / 24;
        else if (c == 'M' && inTime)
            days += value / 1440;
        else if (c == 'S' && inTime)
            days += value / 86400;
        else
            return std::nullopt;
    }
    // A text without a single digit, such as "PTS", is no duration.
    return any ? std::optional<double>(days) : std::nullopt;
}

// Tracks open elements by depth and the position by row and column, counting repeats. A cell is
// followed in two degrees: cellDepth is set for each table cell so that columns stay right, while
// inCell is set only for those whose value may be listed.
struct ContentHandler : orcus::sax_handler
{
    // Has to point at a list before parsing starts; takeCell() uses it unchecked.
    std::vector<OdsScan::CellValue> *cells = nullptr;
    ReadLimits limits;

    // Attributes of the element being opened.
    bool formula = false;
    std::string valueType, calcType, stringValue, booleanValue, timeValue;
    bool hasStringValue = false;
    qint64 rowsRepeated = 1, columnsRepeated = 1, spaces = 1;

    int depth = 0;
    int spreadsheetDepth = -1; // office:spreadsheet
    int tableDepth = -1;       // a table of the document (not one inside a cell)
    // Position of the table in the document, counted from 0 once the first one opens.
    int table = -1;
    qint64 row = -1, column = 0;
    qint64 rowRepeat = 1;

    // The cell being read (its element's depth), and whether it is a formula cell.
    int cellDepth = -1;
    // True for cells with a formula and for string and time cells; takeCell() runs for no others.
    bool inCell = false;
    int paragraphs = 0;
    qint64 cellRepeat = 1;
    QString cellText;
    std::string cellValueType, cellCalcType, cellString, cellBoolean, cellTime;
    bool cellHasString = false, cellFormula = false;
    bool textLaidOut = false; // spaces, tabs, line breaks or paragraphs that orcus does not keep

    void attribute(const parser_attribute &a)
    {
        // Names are compared with the prefix as written in the document, not with the namespace
        // behind it.
        if (a.name == "formula" && a.ns == "table")
            formula = true;
        else if (a.name == "value-type" && a.ns == "office")
            valueType = a.value;
        else if (a.name == "value-type" && a.ns == "calcext")
            calcType = a.value;
        else if (a.name == "string-value") {
            stringValue = a.value;
            hasStringValue = true;
        } else if (a.name == "boolean-value")
            booleanValue = a.value;
        else if (a.name == "time-value")
            timeValue = a.value;
        else if (a.name == "number-rows-repeated")
            rowsRepeated = std::max<qint64>(1, number(a.value, 1));
        else if (a.name == "number-columns-repeated")
            columnsRepeated = std::max<qint64>(1, number(a.value, 1));
        else if (a.name == "c" && a.ns == "text")
            spaces = std::clamp<qint64>(number(a.value, 1), 1, 1024);
    }

    void resetAttributes()
    {
        // Called at the end of start_element(), so that nothing an element carried is seen by the
        // next one.
        formula = false;
        hasStringValue = false;
        valueType.clear();
        calcType.clear();
        stringValue.clear();
        booleanValue.clear();
        timeValue.clear();
        rowsRepeated = columnsRepeated = spaces = 1;
    }

    void start_element(const parser_element &e)
    {
        ++depth;
        if (e.name == "spreadsheet" && e.ns == "office") {
            spreadsheetDepth = depth;
        } else if (e.name == "table" && e.ns == "table" && spreadsheetDepth >= 0 && tableDepth < 0) {
            tableDepth = depth;
            ++table;
            row = -1;
        } else if (tableDepth >= 0 && cellDepth < 0 && e.ns == "table" && e.name == "table-row") {
            // Row elements repeated 2 and 5 times start at rows 0 and 2, and the one after them at
            // 2 + 5 = 7.
            row += rowRepeat; // the rows the previous element stood for
            rowRepeat = rowsRepeated;
            column = 0;
        } else if (tableDepth >= 0 && e.ns == "table" &&
                   (e.name == "table-cell" || e.name == "covered-table-cell") && cellDepth < 0) {
            // Set even when the cell's value is of no interest, because end_element() needs it to
            // move the column on.
            cellDepth = depth;
            cellRepeat = columnsRepeated;
            // Numbers, dates and booleans without a formula are left out here.
            if (formula || valueType == "string" || valueType == "time") {
                inCell = true;
                paragraphs = 0;
                textLaidOut = false;
                cellText.clear();
                // Copied because the elements inside the cell, paragraphs for instance, reset the
                // attribute fields before the cell closes.
                cellFormula = formula;
                cellValueType = valueType;
                cellCalcType = calcType;
                cellString = stringValue;
                cellHasString = hasStringValue;
                cellBoolean = booleanValue;
                cellTime = timeValue;
            }
        } else if (inCell && e.ns == "text" && e.name == "p") {
            // Only a second paragraph adds a break, so text in a single plain paragraph does not
            // count as laid out.
            if (paragraphs++ > 0) {
                cellText += u'\n';
                textLaidOut = true;
            }
        } else if (inCell && e.ns == "text" && e.name == "s") {
            // One element stands for a whole run of spaces, with its length in the attribute c.
            cellText += QString(int(spaces), u' ');
            textLaidOut = true;
        } else if (inCell && e.ns == "text" && e.name == "tab") {
            cellText += u'\t';
            textLaidOut = true;
        } else if (inCell && e.ns == "text" && e.name == "line-break") {
            cellText += u'\n';
            textLaidOut = true;
        }
        resetAttributes();
    }

    void end_element(const parser_element &e)
    {
        if (depth == cellDepth) {
            // The value is recorded at the current column, so this comes before the column moves
            // past the cell and its repeats.
            if (inCell)
                takeCell();
            inCell = false;
            cellDepth = -1;
            column += cellRepeat;
        } else if (tableDepth == depth) {
            tableDepth = -1;
            // Together with row = -1 at the next table's start, this puts that table's first row
            // at 0.
            rowRepeat = 1;
        }
        --depth;
    }

    void characters(std::string_view s, bool)
    {
        // Tested before adding, so the text can pass the limit by the length of one piece but does
        // not grow without bound.
        if (inCell && paragraphs > 0 && cellText.size() < limits.maxCellChars + 1)
            cellText += xmlscan::text(s);
    }

    void takeCell()
    {
        Cell value;
        // Time comes first and covers formula cells too. A duration that does not read records
        // nothing.
        if (cellValueType == "time") {
            const std::optional<double> serial = durationSerial(cellTime);
            if (!serial)
                return;
            value = Cell::makeDateTime(*serial, false, true);
        } else if (cellFormula && cellCalcType == "error") {
            // The displayed text serves as the error's name, cut to 32 characters.
            value = Cell::makeError(cellText.trimmed().left(32));
        } else if (cellFormula && cellValueType == "string") {
            // The attribute is preferred where there is one, even an empty one; the displayed text
            // is used otherwise.
            value = Cell::makeText(cellHasString ? xmlscan::text(cellString) : cellText);
        } else if (cellFormula && cellValueType == "boolean") {
            value = Cell::makeBoolean(cellBoolean == "true");
        } else if (!cellFormula && cellValueType == "string" && textLaidOut) {
            value = Cell::makeText(cellText);
        } else {
            return; // the rest orcus has
        }
        if (cellFormula)
            value = value.asFormulaResult();
        // Repeated rows and cells stand for many; they are kept only within the limits.
        for (qint64 r = row; r < row + rowRepeat && r < limits.maxRows; ++r) {
            // Both loops end at the limits: with 10 rows allowed, a cell at row 8 repeated over 5
            // rows is listed for rows 8 and 9.
            for (qint64 c = column; c < column + cellRepeat && c < limits.maxColumns; ++c) {
                // A full list ends the run quietly, and the parse goes on.
                if (qint64(cells->size()) >= limits.maxCells)
                    return;
                cells->push_back(OdsScan::CellValue{table, r, c, value});
            }
        }
    }
};

// Reads the first view alone: its ActiveTable item and, under Tables, the two cursor items of each
// table. Both pointers have to be set before parsing, as results are written through them when an
// item closes.
struct SettingsHandler : orcus::sax_handler
{
    QString *activeTable = nullptr;
    QHash<QString, OdsScan::Cursor> *cursors = nullptr;

    std::string name;
    int viewEntries = 0;         // entries of the Views map seen
    bool inViews = false, inTables = false, inFirstView = false;
    QString table;               // the Tables entry being read
    std::string item;            // the config item being read
    std::string itemText;

    void attribute(const parser_attribute &a)
    {
        if (a.name == "name" && a.ns == "config")
            name = a.value;
    }
    void start_element(const parser_element &e)
    {
        // Views and tables share the entry element, so inTables decides which of the two has
        // opened. A second view clears inFirstView, and its items are skipped.
        if (e.name == "config-item-map-indexed" && name == "Views")
            inViews = true;
        else if (e.name == "config-item-map-entry" && inViews && !inTables)
            inFirstView = ++viewEntries == 1;
        else if (e.name == "config-item-map-named" && name == "Tables" && inFirstView)
            inTables = true;
        else if (e.name == "config-item-map-entry" && inTables)
            table = xmlscan::text(name);
        else if (e.name == "config-item" && inFirstView) {
            item = name;
            itemText.clear();
        }
        // The name belongs to the element just opened; kept on, it would be taken for that of a
        // nameless one after it.
        name.clear();
    }
    void end_element(const parser_element &e)
    {
        // Handled at the item's end because its text may come in several pieces. The table name
        // must be known, or a cursor has nothing to belong to.
        if (e.name == "config-item" && inFirstView) {
            if (!inTables && item == "ActiveTable")
                *activeTable = xmlscan::text(itemText);
            else if (inTables && !table.isEmpty() && item == "CursorPositionX")
                (*cursors)[table].column = number(itemText, -1);
            else if (inTables && !table.isEmpty() && item == "CursorPositionY")
                (*cursors)[table].row = number(itemText, -1);
            item.clear();
        } else if (e.name == "config-item-map-named" && inTables) {
            inTables = false;
        } else if (e.name == "config-item-map-entry" && inTables) {
            table.clear();
        } else if (e.name == "config-item-map-indexed" && inViews) {
            inViews = false;
            inFirstView = false;
        }
    }
    void characters(std::string_view s, bool)
    {
        // Collects only while an item is open; the size test keeps an overlong value from piling
        // up.
        if (!item.empty() && itemText.size() < 256)
            itemText += s;
    }
};

} // namespace

bool OdsScan::read(const QByteArray &content, const QByteArray &settings, const ReadLimits &limits)
{
    // Results of an earlier read are dropped first, so one object can serve several documents. The
    // cells are complete only after a true return.
    m_cells.clear();
    m_activeTable.clear();
    m_cursors.clear();
    ContentHandler handler;
    handler.cells = &m_cells;
    handler.limits = limits;
    if (!xmlscan::parse(content, handler))
        return false;
    if (!settings.isEmpty()) {
        SettingsHandler s;
        s.activeTable = &m_activeTable;
        s.cursors = &m_cursors;
        xmlscan::parse(settings, s); // the view settings are a courtesy: broken ones change nothing
    }
    return true;
}

} // namespace workbook
