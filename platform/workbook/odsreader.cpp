/*
 * Turns the XML of an ods document into sheets and cells of a WorkbookBuilder in one pass. The
 * parser calls attribute() for an element's attributes before start_element(), so the handlers
 * collect them first and use them when the element opens. A cell's value is settled only when its
 * element closes, since its text arrives in between, and is then put once for each row and column
 * it is repeated over. The settings are read after the content, because cursors and the active
 * table are matched to sheets by name.
 */
#include "odsreader.h"

#include "platform/workbook/numberformat.h"
#include "platform/workbook/workbookbuilder.h"
#include "platform/workbook/xmlscan.h"

#include <QHash>

#include <orcus/sax_ns_parser.hpp>
#include <orcus/xml_namespace.hpp>

#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>
#include <string>

namespace workbook {

namespace {

using Element = orcus::sax_ns_parser_element;
using Attribute = orcus::sax_ns_parser_attribute;

// Thrown by ContentHandler when the builder refuses something, to leave the parser at once. It
// derives from std::exception so that parse() catches it together with the parser's own errors and
// returns false.
struct Stop : std::exception
{
};

// The namespaces by identity: the repository hands these very pointers to the handlers.
const char kOffice[] = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
const char kTable[] = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
const char kText[] = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
const char kCalcext[] = "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0";
const char kConfig[] = "urn:oasis:names:tc:opendocument:xmlns:config:1.0";
// The closing null ends the list for add_predefined_values().
const orcus::xmlns_id_t kNamespaces[] = {kOffice, kTable, kText, kCalcext, kConfig, nullptr};

// The handlers compare these as pointers, not as text, so the prefixes a document chooses play no
// part.
struct Namespaces
{
    orcus::xmlns_id_t office = kOffice, table = kTable, text = kText, calcext = kCalcext, config = kConfig;
};

// More than a sheet has rows or columns; the positions counted on from it cannot wrap round.
constexpr qint64 kMaxRepeat = qint64(1) << 32;

// The fallback stands in for text that is empty, not a number or too large. Characters after the
// digits are ignored: "12x" gives 12.
qint64 number(std::string_view s, qint64 fallback)
{
    qint64 n = fallback;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    return r.ec == std::errc() ? n : fallback;
}

std::optional<double> decimal(const std::string &s)
{
    double d = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    // No value, rather than 0, lets the caller leave the cell empty when the number does not read.
    if (r.ec != std::errc())
        return std::nullopt;
    return d;
}

// "PT12H30M15.5S" (a time of day or a duration) as days.
std::optional<double> durationSerial(const std::string &iso)
{
    if (iso.size() < 3 || iso[0] != 'P')
        return std::nullopt;
    // "PT12H30M" adds 12 / 24 and 30 / 1440, about 0.5208 days. Years, weeks, signs and an M
    // before the T (months) are refused.
    double days = 0, number = 0, fraction = 0, scale = 0;
    bool inTime = false, any = false;
    for (std::size_t i = 1; i < iso.size(); ++i) {
        const char c = iso[i];
        if (c >= '0' && c <= '9') {
            // scale is 0 while whole digits are read. A decimal mark sets it to 1 and each further
            // digit divides it by ten, so "15.5" gives 15 + 5 * 0.1.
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
        // Each unit letter uses up the number before it, so the next one starts from zero.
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
    return any ? std::optional<double>(days) : std::nullopt;
}

// Keeps its place by depth: spreadsheetDepth, tableDepth and cellDepth hold the depth at which
// such an element was opened, -1 meaning none. While a cell is open no other table, row or cell is
// taken up, so a table nested in a cell cannot shift the positions of the outer one.
struct ContentHandler : orcus::sax_ns_handler
{
    ContentHandler(const Namespaces &ns, WorkbookBuilder &builder) : ns(ns), builder(builder) {}
    const Namespaces &ns;
    WorkbookBuilder &builder;

    // What a cell element says of its value.
    struct CellAttributes
    {
        std::string valueType, calcType, value, date, time, boolean, string;
        bool formula = false, hasString = false;
    };
    // Attributes of the element being opened.
    std::string name;
    // Filled by attribute() and moved into cell when a cell opens; elements inside the cell then
    // overwrite this set without touching the cell's own.
    CellAttributes attributes;
    qint64 rowsRepeated = 1, columnsRepeated = 1, spaces = 1;

    int depth = 0;
    int spreadsheetDepth = -1; // office:spreadsheet
    int tableDepth = -1;       // a table of the document (not one inside a cell)
    int sheet = -1;
    // row is the first row the current row element stands for, and column the first column of the
    // next cell.
    qint64 row = -1, column = 0;
    qint64 rowRepeat = 1;

    // The cell being read.
    int cellDepth = -1;
    qint64 cellRepeat = 1;
    int paragraphs = 0;
    QString text;
    // The full length of the text, even when text itself has been cut.
    qint64 chars = 0;
    CellAttributes cell;

    void attribute(std::string_view, std::string_view) {} // namespace declarations
    void attribute(const Attribute &a)
    {
        if (a.ns == ns.table) {
            if (a.name == "name")
                name = a.value;
            else if (a.name == "formula")
                attributes.formula = true;
            else if (a.name == "number-rows-repeated")
                rowsRepeated = std::clamp<qint64>(number(a.value, 1), 1, kMaxRepeat);
            else if (a.name == "number-columns-repeated")
                columnsRepeated = std::clamp<qint64>(number(a.value, 1), 1, kMaxRepeat);
        } else if (a.ns == ns.office) {
            if (a.name == "value-type")
                attributes.valueType = a.value;
            else if (a.name == "value")
                attributes.value = a.value;
            else if (a.name == "date-value")
                attributes.date = a.value;
            else if (a.name == "time-value")
                attributes.time = a.value;
            else if (a.name == "boolean-value")
                attributes.boolean = a.value;
            else if (a.name == "string-value") {
                attributes.string = a.value;
                attributes.hasString = true;
            }
        } else if (a.ns == ns.calcext && a.name == "value-type") {
            // Kept apart from the office type: takeCell() recognises a formula's error by this
            // one.
            attributes.calcType = a.value;
        } else if (a.ns == ns.text && a.name == "c") {
            // The limit keeps a single element from asking for a huge run of spaces.
            spaces = std::clamp<qint64>(number(a.value, 1), 1, 1024);
        }
    }

    void resetAttributes()
    {
        // Runs after each opened element, used or not; otherwise a repeat count or a formula mark
        // would pass to the next element.
        name.clear();
        attributes = CellAttributes();
        rowsRepeated = columnsRepeated = spaces = 1;
    }

    void addText(const QString &s)
    {
        chars += s.size();
        // Text is kept to one character past the limit. With a limit of 100 it stops growing at
        // 101, while chars goes on counting for checkTextLength().
        const int room = builder.limits().maxCellChars + 1 - int(text.size());
        if (room > 0)
            text += s.left(room);
    }

    void start_element(const Element &e)
    {
        // Counted up before the depth is recorded and down only after end_element() has compared
        // it, so both see the same number for one element.
        ++depth;
        if (e.ns == ns.office && e.name == "spreadsheet") {
            spreadsheetDepth = depth;
        } else if (e.ns == ns.table && e.name == "table" && spreadsheetDepth >= 0 && tableDepth < 0) {
            tableDepth = depth;
            sheet = builder.addSheet(xmlscan::text(name));
            if (sheet < 0)
                throw Stop();
            // With a repeat of 1, the first row element moves row from -1 to 0. Leaving the old
            // repeat in place would start this table lower down.
            row = -1;
            rowRepeat = 1;
        } else if (tableDepth >= 0 && cellDepth < 0 && e.ns == ns.table && e.name == "table-row") {
            // A first row element repeated 3 times sits at row 0, and the one after it at 0 + 3 =
            // 3.
            row += rowRepeat; // the rows the previous row element stood for
            rowRepeat = rowsRepeated;
            column = 0;
        } else if (tableDepth >= 0 && cellDepth < 0 && e.ns == ns.table &&
                   (e.name == "table-cell" || e.name == "covered-table-cell")) {
            // Covered cells go the same way as ordinary ones, because they too take up columns.
            cellDepth = depth;
            cellRepeat = columnsRepeated;
            paragraphs = 0;
            text.clear();
            chars = 0;
            cell = std::move(attributes);
        } else if (cellDepth >= 0 && e.ns == ns.text) {
            // The line break goes before the second and later paragraphs, so the text neither
            // starts nor ends with an added one.
            if (e.name == "p" && paragraphs++ > 0)
                addText(QStringLiteral("\n"));
            else if (e.name == "s")
                addText(QString(int(spaces), u' '));
            else if (e.name == "tab")
                addText(QStringLiteral("\t"));
            else if (e.name == "line-break")
                addText(QStringLiteral("\n"));
        }
        resetAttributes();
    }

    void end_element(const Element &)
    {
        if (depth == cellDepth) {
            // Must come before the column moves on, as takeCell() puts the value at the current
            // column.
            takeCell();
            cellDepth = -1;
            column += cellRepeat;
        } else if (depth == tableDepth) {
            tableDepth = -1;
        }
        --depth;
    }

    void characters(std::string_view s, bool)
    {
        // Characters ahead of the first paragraph, such as the white space between elements, are
        // not cell text.
        if (cellDepth >= 0 && paragraphs > 0)
            addText(xmlscan::text(s));
    }

    void takeCell()
    {
        Cell value;
        const std::string &type = cell.valueType;
        // Tested before the value types, which could otherwise take the error's displayed text for
        // an ordinary string.
        if (cell.formula && cell.calcType == "error") {
            value = Cell::makeError(text.trimmed().left(32));
        } else if (type == "float" || type == "percentage" || type == "currency") {
            // An unreadable number leaves value empty, and nothing is put.
            if (const std::optional<double> d = decimal(cell.value))
                value = Cell::makeNumber(*d);
        } else if (type == "date") {
            value = isoDateTimeCell(QString::fromLatin1(cell.date.data(), qsizetype(cell.date.size())));
        } else if (type == "time") {
            // "PT12H" is 0.5 and a time of day; "PT36H" is 1.5 and marked as elapsed.
            if (const std::optional<double> d = durationSerial(cell.time))
                value = Cell::makeDateTime(*d, false, true, *d >= 1); // a day or more is a duration
        } else if (type == "boolean") {
            value = Cell::makeBoolean(cell.boolean == "true" || cell.boolean == "1");
        } else if (type == "string" || (type.empty() && paragraphs > 0)) {
            if (cell.hasString) {
                const QString s = xmlscan::text(cell.string);
                // The attribute replaces the displayed text, so the length to check has to be its
                // length too.
                chars = s.size();
                value = Cell::makeText(s.left(builder.limits().maxCellChars + 1));
            } else {
                value = Cell::makeText(text);
            }
        } else if (cell.formula) {
            value = Cell::makeUncomputedFormula();
        }
        // Returning ahead of the loops matters: sheets are often padded with empty cells repeated
        // over thousands of rows.
        if (value.isEmpty())
            return; // an empty cell, however often repeated, costs nothing
        if (cell.formula)
            value = value.asFormulaResult();
        // Length and total text are checked once for the element, not once for each repeat.
        if (value.type() == CellType::Text && (!builder.checkTextLength(sheet, row, column, chars) ||
                                               !builder.countText(value.textValue().size())))
            throw Stop();
        // Repeated rows and cells are many cells: each counts against the limits.
        for (qint64 r = row; r < row + rowRepeat; ++r) {
            // Both repeats may be as large as kMaxRepeat, so put() returning false is what ends an
            // oversized run.
            for (qint64 c = column; c < column + cellRepeat; ++c) {
                if (!builder.put(sheet, r, c, value))
                    throw Stop();
            }
        }
    }
};

// Follows one path through the settings: the Views map, its first entry, then the ActiveTable item
// and the Tables map with an entry for each table. The three flags tell which level is open, since
// views and tables use the same element name for their entries.
struct SettingsHandler : orcus::sax_ns_handler
{
    explicit SettingsHandler(const Namespaces &ns) : ns(ns) {}
    const Namespaces &ns;
    QString activeTable;
    // A table with only one of the two positions saved keeps 0 for the other.
    QHash<QString, std::pair<qint64, qint64>> cursors; // table -> (row, column)

    std::string name;
    int viewEntries = 0;
    bool inViews = false, inTables = false, inFirstView = false;
    QString table;
    std::string item, itemText;

    void attribute(std::string_view, std::string_view) {}
    void attribute(const Attribute &a)
    {
        if (a.ns == ns.config && a.name == "name")
            name = a.value;
    }
    void start_element(const Element &e)
    {
        if (e.ns != ns.config) {
            name.clear();
            return;
        }
        // An entry seen outside Tables is a view, and only the first view sets inFirstView; later
        // ones clear it, which switches off the branches below.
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
        // Cleared so that an element without a name does not take over the last one.
        name.clear();
    }
    void end_element(const Element &e)
    {
        if (e.ns != ns.config)
            return;
        // X is the column and goes second in the pair; Y is the row and goes first. Unreadable
        // text gives -1.
        if (e.name == "config-item" && inFirstView) {
            if (!inTables && item == "ActiveTable")
                activeTable = xmlscan::text(itemText);
            else if (inTables && !table.isEmpty() && item == "CursorPositionX")
                cursors[table].second = number(itemText, -1);
            else if (inTables && !table.isEmpty() && item == "CursorPositionY")
                cursors[table].first = number(itemText, -1);
            // An empty item also stops characters() from collecting.
            item.clear();
        } else if (e.name == "config-item-map-named" && inTables) {
            inTables = false;
        } else if (e.name == "config-item-map-entry" && inTables) {
            table.clear();
        } else if (e.name == "config-item-map-indexed" && inViews) {
            inViews = inFirstView = false;
        }
    }
    void characters(std::string_view s, bool)
    {
        // The length is tested before the piece is added, so a single long piece may take the text
        // past 256.
        if (!item.empty() && itemText.size() < 256)
            itemText += s;
    }
};

template <typename Handler>
bool parse(const QByteArray &part, orcus::xmlns_repository &repo, Handler &handler)
{
    if (!xmlscan::characterReferencesSound(part))
        return false;
    // The parser reads straight from this buffer, so it has to stay alive until parse() returns.
    const QByteArray xml = xmlscan::guarded(part);
    try {
        orcus::xmlns_context context = repo.create_context();
        orcus::sax_ns_parser<Handler> parser(xml.constData(), std::size_t(xml.size()), context, handler);
        parser.parse();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

bool readOdsContent(const QByteArray &content, const QByteArray &settings, WorkbookBuilder &builder)
{
    orcus::xmlns_repository repo;
    // Registered before any parsing, so that the namespaces found in a document resolve to the
    // pointers the handlers compare with.
    repo.add_predefined_values(kNamespaces);
    const Namespaces ns;
    ContentHandler handler(ns, builder);
    if (!parse(content, repo, handler)) {
        builder.fail(ReadError::damaged());
        return false;
    }
    if (!settings.isEmpty()) {
        // The view settings are a courtesy: broken ones change nothing.
        SettingsHandler view(ns);
        // Applied only when the whole settings part parses. A sheet without a saved cursor is
        // given -1, -1.
        if (parse(settings, repo, view)) {
            for (int i = 0; i < builder.sheetCount(); ++i) {
                const auto cursor = view.cursors.value(builder.sheetName(i), {-1, -1});
                builder.setActiveCell(i, cursor.first, cursor.second);
                if (builder.sheetName(i) == view.activeTable)
                    builder.setActiveSheet(i);
            }
        }
    }
    return true;
}

} // namespace workbook
