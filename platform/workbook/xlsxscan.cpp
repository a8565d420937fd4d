/*
 * Reads an .xlsx package into a workbook builder. read() follows the relationships from the
 * package to the workbook part, then to its styles, shared strings and sheets, unpacking them
 * within a common byte budget. Handlers collect attributes, act on opened or closed elements and
 * throw to end the parse when a limit is reached. The shared strings are parsed on a second thread
 * while the caller's thread parses the sheets, and a cell that needs a string waits for it. The
 * number formats are kept after the read, so that dateKind() can tell which styles show dates.
 */
#include "xlsxscan.h"

#include "platform/workbook/numberformat.h"
#include "platform/workbook/workbookbuilder.h"
#include "platform/workbook/xmlscan.h"
#include "platform/workbook/zipdirectory.h"

#include <QHash>

#include <charconv>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace workbook {

namespace {

using orcus::sax::parser_attribute;
using orcus::sax::parser_element;

bool is(std::string_view a, std::string_view b)
{
    return a == b;
}

// Strips XML's four blank characters at both ends: " 12 " gives "12". The result points into the
// argument's bytes and is good only as long as they are.
std::string_view trimmedView(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The relationships of a part: id -> (type, target).
struct Relationship
{
    QByteArray type;
    QByteArray target;
};

struct RelsHandler : orcus::sax_handler
{
    explicit RelsHandler(int maxCount) : maxCount(maxCount) {}
    int maxCount;
    QHash<QByteArray, Relationship> rels;
    std::vector<QByteArray> order; // the ids as the part lists them
    QByteArray id, type, target;
    // The parser reports an element's attributes before its start_element(), which uses them and
    // then clears them. The values are copied because they may not outlive the callback.
    void attribute(const parser_attribute &a)
    {
        if (is(a.name, "Id"))
            id = QByteArray(a.value.data(), qsizetype(a.value.size()));
        else if (is(a.name, "Type"))
            type = QByteArray(a.value.data(), qsizetype(a.value.size()));
        else if (is(a.name, "Target"))
            target = QByteArray(a.value.data(), qsizetype(a.value.size()));
    }
    void start_element(const parser_element &e)
    {
        // Of two relationships with the same id the first counts, and one without an id is passed
        // over. The ids are also kept in order because a hash has no order of its own, and read()
        // wants the first of each type.
        if (is(e.name, "Relationship") && !id.isEmpty() && !rels.contains(id)) {
            if (int(order.size()) >= maxCount)
                throw std::length_error("relationships");
            rels.insert(id, Relationship{type, target});
            order.push_back(id);
        }
        id.clear();
        type.clear();
        target.clear();
    }
};

struct WorkbookHandler : orcus::sax_handler
{
    int maxSheets = 0;
    struct Sheet
    {
        QString name;
        QByteArray relId;
    };
    std::vector<Sheet> sheets;
    int activeTab = 0;
    bool activeTabSeen = false;
    bool date1904 = false;
    QString name;
    QByteArray relId;
    int tab = -1;
    // The date1904 flag goes straight into its lasting field, whatever element carries it; the
    // other values wait for start_element(), which knows whether the element uses them. The
    // relationship id is recognised by its namespace prefix.
    void attribute(const parser_attribute &a)
    {
        if (is(a.name, "name"))
            name = xmlscan::text(a.value);
        else if (is(a.name, "id") && !a.ns.empty())
            relId = QByteArray(a.value.data(), qsizetype(a.value.size()));
        else if (is(a.name, "activeTab"))
            std::from_chars(a.value.data(), a.value.data() + a.value.size(), tab);
        else if (is(a.name, "date1904"))
            date1904 = a.value == "1" || a.value == "true";
    }
    void start_element(const parser_element &e)
    {
        if (is(e.name, "sheet")) {
            if (int(sheets.size()) >= maxSheets)
                throw std::length_error("sheets");
            sheets.push_back(Sheet{name, relId});
        } else if (is(e.name, "workbookView") && !activeTabSeen) {
            activeTabSeen = true;
            // The tab is -1 when the attribute is missing, so that case and a negative number both
            // give the first tab; read() checks the upper end once it knows the sheets.
            activeTab = tab < 0 ? 0 : tab;
        }
        // Cleared after any element, so that the name of another one, such as a defined name, is
        // not taken for a sheet's.
        name.clear();
        relId.clear();
        tab = -1;
    }
};

// The shared strings: each item's text runs joined, the reading aid above the text left out.
// Each item counts against the string limit, its characters against the limit of all texts:
// an empty item is a few bytes of XML but an object in memory.
struct SharedStringsHandler : orcus::sax_handler
{
    std::vector<QString> *strings = nullptr;
    std::function<void()> added; // after each item
    qint64 maxStrings = 0, maxChars = 0;
    qint64 count = 0, chars = 0; // of the items taken
    bool tooMuch = false;
    bool inItem = false, inText = false, inPhonetic = false;
    QString text;

    // The flag is set before the throw because the parse itself only reports failure; run() copies
    // the flag to tell too much text from a damaged part.
    void stop()
    {
        tooMuch = true;
        throw std::length_error("strings");
    }

    void attribute(const parser_attribute &) {}
    void start_element(const parser_element &e)
    {
        if (is(e.name, "si")) {
            inItem = true;
            text.clear();
        } else if (is(e.name, "rPh")) {
            inPhonetic = true;
        } else if (inItem && !inPhonetic && is(e.name, "t")) {
            inText = true;
        }
    }
    void end_element(const parser_element &e)
    {
        if (is(e.name, "t")) {
            inText = false;
        } else if (is(e.name, "rPh")) {
            inPhonetic = false;
        } else if (is(e.name, "si") && inItem) {
            // Counted up before the test: with maxStrings 2 the third item stops the read, whether
            // or not it has text.
            if (++count > maxStrings)
                stop();
            chars += text.size();
            // Escapes are decoded only when the item is complete, since one such as _x000D_ may be
            // split between two pieces of text.
            strings->push_back(xmlscan::unescapeXstring(text));
            inItem = false;
            if (added)
                added();
        }
    }
    void characters(std::string_view s, bool)
    {
        if (!inText)
            return;
        text += xmlscan::text(s);
        // The unfinished item counts too, so one huge item is stopped while it grows: with 90
        // characters taken and a limit of 100, it stops once it passes 10.
        if (chars + text.size() > maxChars)
            stop();
    }
};

// The shared strings read on a thread of their own while the sheets are read: a
// sheet's cell waits only until its own string is read. The strings are handed
// over in chunks, which stay where they are once handed over.
class SharedStringsRead
{
public:
    // The lambda takes over the bytes, so they live as long as the thread's work and the caller
    // need not keep them.
    SharedStringsRead(QByteArray xml, const ReadLimits &limits)
        : m_limits(limits), m_thread([this, xml = std::move(xml)] { run(xml); })
    {
    }
    // A std::thread destroyed while still joinable ends the program, so the join happens here on
    // every way out of read(), early returns included.
    ~SharedStringsRead() { finish(); }
    SharedStringsRead(const SharedStringsRead &) = delete;
    SharedStringsRead &operator=(const SharedStringsRead &) = delete;

    // The string at index; nullptr when the part holds none there.
    const QString *at(std::size_t index)
    {
        // Strings already seen need no lock: m_seen and m_seenCount belong to the calling thread,
        // and a chunk handed over no longer changes. So only one thread may call at().
        if (index >= m_seenCount) {
            std::unique_lock lock(m_mutex);
            // An index past the end waits until the part is finished and then gives nullptr. A
            // string in an unfinished chunk is waited for too: string 5 is there only once 1024
            // are read or the part ends.
            m_changed.wait(lock, [&] { return m_count > index || m_done; });
            // The addresses noted are those of the strings, not of the chunk vectors: m_chunks may
            // move the vectors when it grows, but the strings stay in their buffers.
            for (std::size_t c = m_seen.size(); c < m_chunks.size(); ++c)
                m_seen.push_back(m_chunks[c].data());
            m_seenCount = m_count;
        }
        // Every chunk but the last is full, so a division finds the place: index 2500 is in chunk
        // 2 at 452.
        return index < m_seenCount ? m_seen[index / kChunk] + index % kChunk : nullptr;
    }
    // Waits for the end of the part; false when it could not be read.
    bool finish()
    {
        if (m_thread.joinable())
            m_thread.join();
        return m_ok;
    }
    // After finish(): the part was refused for its count of strings or characters.
    bool tooMuch() const { return m_tooMuch; }
    // After finish(): all strings.
    std::vector<QString> take()
    {
        // Needs no lock, as the thread has ended by then. The pointers in m_seen must go together
        // with the chunks they point into.
        std::vector<QString> all;
        all.reserve(m_count);
        for (std::vector<QString> &chunk : m_chunks)
            std::move(chunk.begin(), chunk.end(), std::back_inserter(all));
        m_chunks.clear();
        m_seen.clear();
        m_count = m_seenCount = 0;
        return all;
    }

private:
    static constexpr std::size_t kChunk = 1024;

    void run(const QByteArray &xml)
    {
        std::vector<QString> chunk;
        chunk.reserve(kChunk);
        SharedStringsHandler handler;
        handler.strings = &chunk;
        handler.maxStrings = m_limits.maxStrings;
        handler.maxChars = m_limits.maxTextChars;
        handler.added = [&] {
            if (chunk.size() == kChunk)
                handOver(chunk, false, false);
        };
        const bool read = xmlscan::parse(xml, handler);
        m_tooMuch = handler.tooMuch;
        // Handed over even when the parse failed or the chunk is empty: without m_done a waiting
        // at() would never return.
        handOver(chunk, true, read);
    }
    void handOver(std::vector<QString> &chunk, bool last, bool read)
    {
        {
            const std::lock_guard lock(m_mutex);
            if (!chunk.empty()) {
                m_count += chunk.size();
                m_chunks.push_back(std::move(chunk));
            }
            // Set under the same lock as the count, so whoever sees m_done also sees the final
            // number of strings.
            m_done = last;
            m_ok = read;
        }
        m_changed.notify_all();
        // The same variable is refilled, since the handler keeps a pointer to it.
        chunk = {};
        chunk.reserve(kChunk);
    }

    const ReadLimits m_limits;
    bool m_tooMuch = false; // set by the reading thread before its last hand-over
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::vector<QString>> m_chunks; // each of kChunk strings but the last
    std::size_t m_count = 0;                    // strings in the chunks
    bool m_done = false;
    bool m_ok = false;
    // What the reading thread has taken of the chunks.
    std::vector<const QString *> m_seen;
    std::size_t m_seenCount = 0;
    std::thread m_thread; // last: it starts when the rest is there
};

// Of the styles only the number formats matter: they tell dates from numbers.
struct StylesHandler : orcus::sax_handler
{
    static constexpr qsizetype kMaxFormats = 0x10000; // more than a spreadsheet program makes
    QHash<int, QString> *codes = nullptr;
    std::vector<int> *cellFormats = nullptr;
    bool inFormats = false, inCellFormats = false;
    int id = 0;
    QString code;

    void attribute(const parser_attribute &a)
    {
        if (is(a.name, "numFmtId"))
            std::from_chars(a.value.data(), a.value.data() + a.value.size(), id);
        else if (is(a.name, "formatCode"))
            code = xmlscan::text(a.value);
    }
    void start_element(const parser_element &e)
    {
        // The xf elements also stand under cellStyleXfs; only those under cellXfs are taken,
        // because a cell's s attribute is an index into that list.
        if (is(e.name, "numFmts"))
            inFormats = true;
        else if (is(e.name, "cellXfs"))
            inCellFormats = true;
        else if (inFormats && is(e.name, "numFmt") && codes->size() < kMaxFormats)
            codes->insert(id, code);
        else if (inCellFormats && is(e.name, "xf") && cellFormats->size() < std::size_t(kMaxFormats))
            cellFormats->push_back(id);
        // Reset after each element, or an xf without numFmtId would inherit the one before it. It
        // is pushed with 0 instead, which keeps the indexes of the later ones right.
        id = 0;
        code.clear();
    }
    void end_element(const parser_element &e)
    {
        if (is(e.name, "numFmts"))
            inFormats = false;
        else if (is(e.name, "cellXfs"))
            inCellFormats = false;
    }
};

// Builds cells from one sheet's XML. An opened c sets position and type, the text inside is
// collected, and the closed c makes the cell and hands it to the builder. The callbacks return
// nothing, so a refusal is thrown; read() then asks the builder whether the failure was its own or
// damage.
struct SheetHandler : orcus::sax_handler
{
    XlsxScan::SheetPart *sheet = nullptr;
    WorkbookBuilder *builder = nullptr;
    int index = 0; // the sheet in the builder
    const std::vector<QString> *strings = nullptr;
    SharedStringsRead *pending = nullptr; // the strings still being read, in place of strings
    int maxChars = 0;
    // Attributes of the element being opened.
    std::string ref, type, sqrefCell; // copied: a transient value dies with its callback
    bool hasRef = false;
    quint32 style = 0;
    // Position of the cell being read.
    qint64 row = -1, column = -1;
    bool inSheetData = false, selectionSeen = false;
    // The cell being read, by the type it names.
    enum Kind { Number, Shared, Boolean, String, Error, Inline, Date, Other } kind = Number;
    quint32 cellStyle = 0;
    bool formula = false, inValue = false, inText = false, inPhonetic = false, inCell = false;
    QString value; // the text of a text, error or date cell
    qint64 chars = 0;
    std::string rawValue; // the <v> of a number, shared string or boolean, as stored

    // A cell without a type is a number; a type not in the table becomes Other, whose value
    // takeValue() reports as unreadable.
    static Kind kindOf(std::string_view t)
    {
        static constexpr std::pair<std::string_view, Kind> kinds[] = {
            {"", Number},    {"n", Number}, {"s", Shared},         {"b", Boolean},
            {"str", String}, {"e", Error},  {"inlineStr", Inline}, {"d", Date}};
        for (const auto &[name, kind] : kinds) {
            if (t == name)
                return kind;
        }
        return Other;
    }
    // Tells both characters() and end_element() whether the cell's content is in value or in
    // rawValue; the two must agree.
    bool textKind() const { return kind == String || kind == Error || kind == Inline || kind == Date; }

    void attribute(const parser_attribute &a)
    {
        if (is(a.name, "r") || is(a.name, "ref")) {
            ref = a.value;
            hasRef = true;
        } else if (is(a.name, "t")) {
            type = a.value;
        } else if (is(a.name, "s")) {
            std::from_chars(a.value.data(), a.value.data() + a.value.size(), style);
        } else if (is(a.name, "activeCell")) {
            sqrefCell = a.value;
        }
    }
    void start_element(const parser_element &e)
    {
        if (is(e.name, "c") && inSheetData) {
            // A cell without a reference goes to the column after the previous one: after column 2
            // comes 3. One with a reference may also change the row, from which later cells and
            // rows count on.
            qint64 r = row, c = column + 1;
            if (hasRef && xmlscan::parseCellReference(ref, r, c))
                row = r;
            column = c;
            // Type and style are copied because the attribute fields are cleared at the end of
            // this call, and again by the v or f inside the cell.
            kind = kindOf(type);
            cellStyle = style;
            inCell = true;
            formula = false;
            value.clear();
            rawValue.clear();
            chars = 0;
        } else if (inCell && is(e.name, "v")) {
            inValue = true;
        } else if (inCell && is(e.name, "f")) {
            formula = true;
        } else if (kind == Inline && is(e.name, "rPh")) {
            inPhonetic = true; // the reading aid above the text is no part of it
        } else if (kind == Inline && is(e.name, "t") && !inPhonetic) {
            inText = true;
        } else if (is(e.name, "row") && inSheetData) {
            // Rows are 1-based in the file and 0-based here: r="5" gives row 4. A missing or
            // unusable number means the row after the previous one.
            qint64 r = 0;
            // Far beyond any limit, and far from where counting on would wrap round.
            if (hasRef && std::from_chars(ref.data(), ref.data() + ref.size(), r).ec == std::errc() &&
                r > 0 && r <= (qint64(1) << 40))
                row = r - 1;
            else
                ++row;
            column = -1;
        } else if (is(e.name, "sheetData")) {
            inSheetData = true;
        } else if (is(e.name, "dimension") && hasRef) {
            // A sheet that declares itself too large is refused before its cells are read.
            if (xmlscan::parseRangeExtent(ref, sheet->declaredRows, sheet->declaredColumns) &&
                !builder->checkDeclaredSize(index, sheet->declaredRows, sheet->declaredColumns))
                throw std::length_error("sheet");
        } else if (is(e.name, "selection") && !selectionSeen && !sqrefCell.empty()) {
            // The first selection that names an active cell counts; a sheet split into panes can
            // have several.
            selectionSeen = true;
            xmlscan::parseCellReference(sqrefCell, sheet->activeRow, sheet->activeColumn);
        }
        // Attributes belong to one element only; left standing, a row's style would pass to a
        // first cell that names none.
        ref.clear();
        type.clear();
        sqrefCell.clear();
        hasRef = false;
        style = 0;
    }
    void end_element(const parser_element &e)
    {
        if (is(e.name, "v"))
            inValue = false;
        else if (is(e.name, "t"))
            inText = false;
        else if (is(e.name, "rPh"))
            inPhonetic = false;
        else if (is(e.name, "c") && inCell) {
            // A cell closed without any v comes here too; takeText() or takeValue() then finds
            // nothing and leaves it to keepEmpty().
            if (textKind())
                takeText();
            else
                takeValue();
            inCell = false;
        } else if (is(e.name, "sheetData"))
            inSheetData = false;
    }
    void characters(std::string_view s, bool)
    {
        // Text may arrive in pieces. At most 63 + 64 = 127 characters are kept, so an overlong
        // value takes no more memory than that.
        if (inValue && !textKind()) {
            if (rawValue.size() < 64)
                rawValue.append(s.substr(0, 64));
            return;
        }
        // An inline string takes its text from t, the other text kinds from v; the rest, such as a
        // formula's own text, is dropped.
        if (!(inValue && kind != Inline) && !(inText && kind == Inline))
            return;
        const QString part = xmlscan::text(s);
        chars += part.size();
        // At most one character more than allowed is kept: with maxChars 10, value stops at 11
        // while chars goes on to the true length, which checkTextLength() is given.
        if (value.size() <= maxChars)
            value += part.left(maxChars + 1 - value.size());
    }
    // The builder refuses what passes its limits; its error then stops the read.
    void keep(Cell cell)
    {
        // Asked before the cell is turned into a formula result and moved away, after which its
        // type can no longer be relied on.
        const bool number = cell.type() == CellType::Number;
        if (formula)
            cell = cell.asFormulaResult();
        if (!builder->checkTextLength(index, row, column, chars) ||
            !builder->put(index, row, column, std::move(cell)))
            throw std::length_error("cells");
        if (cellStyle != 0 && number)
            builder->setStyle(index, row, column, cellStyle);
    }
    void unreadable(const QString &raw)
    {
        if (!builder->addUnreadable(index, row, column, raw.left(32)))
            throw std::length_error("cells");
    }
    // A formula without a kept result is an empty formula cell; any other empty cell is no cell.
    void keepEmpty()
    {
        if (formula)
            keep(Cell::makeUncomputedFormula());
    }
    void takeText()
    {
        Cell cell;
        if (kind == Error && !value.trimmed().isEmpty())
            cell = Cell::makeError(value.trimmed().left(32));
        else if ((kind == Inline || kind == String) && !value.isEmpty()) {
            // Counted by the full length, not by the part kept in value. Shared strings are
            // counted where their own part is read.
            if (!builder->countText(chars))
                throw std::length_error("text");
            cell = Cell::makeText(xmlscan::unescapeXstring(value));
        } else if (kind == Date) {
            // An empty cell from isoDateTimeCell() means that it could not read the text; unless
            // the text was blank, it is reported as unreadable.
            cell = isoDateTimeCell(value.trimmed());
            if (cell.isEmpty() && !value.trimmed().isEmpty())
                return unreadable(value.trimmed());
        }
        if (cell.isEmpty())
            return keepEmpty();
        keep(cell);
    }
    void takeValue()
    {
        // The view points into rawValue, which stays unchanged until the next cell opens.
        const std::string_view v = trimmedView(rawValue);
        if (v.empty())
            return keepEmpty();
        if (kind == Number) {
            double d = 0;
            // The conversion ignores the locale, and the test of end refuses trailing characters:
            // "12abc" stops after 12 and is unreadable, as is 1e999, which no double holds.
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
            if (ec != std::errc() || end != v.data() + v.size())
                return unreadable(xmlscan::text(v));
            keep(Cell::makeNumber(d));
        } else if (kind == Shared) {
            // This index is the string's and hides the member of that name; keep() and
            // unreadable() still use the member, the sheet's index.
            std::size_t index = 0;
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), index);
            if (ec != std::errc() || end != v.data() + v.size())
                return unreadable(xmlscan::text(v));
            // With a strings part pending, at() may wait for the string. Without one, read() has
            // left the list empty, so any shared string cell means damage.
            const QString *text = pending                   ? pending->at(index)
                                  : index < strings->size() ? &(*strings)[index]
                                                            : nullptr;
            if (!text)
                throw std::out_of_range("string"); // the package is damaged
            keep(Cell::makeText(*text));
        } else if (kind == Boolean) {
            if (v == "1" || v == "true")
                keep(Cell::makeBoolean(true));
            else if (v == "0" || v == "false")
                keep(Cell::makeBoolean(false));
            else
                unreadable(xmlscan::text(v));
        } else {
            unreadable(xmlscan::text(v));
        }
    }
};

// "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels"
QByteArray relsPathOf(const QByteArray &part)
{
    // Without a slash lastIndexOf() gives -1 and the folder is empty: "workbook.xml" becomes
    // "_rels/workbook.xml.rels".
    const qsizetype slash = part.lastIndexOf('/');
    return part.left(slash + 1) + "_rels/" + part.mid(slash + 1) + ".rels";
}

// A target relative to the folder of the part that names it.
QByteArray resolve(const QByteArray &base, const QByteArray &target)
{
    // From xl/workbook.xml the target worksheets/sheet1.xml gives xl/worksheets/sheet1.xml;
    // /xl/styles.xml starts at the package root and gives xl/styles.xml.
    QList<QByteArray> parts;
    if (!target.startsWith('/'))
        parts = base.left(base.lastIndexOf('/') + 1).split('/');
    for (const QByteArray &p : target.split('/')) {
        if (p == "..") {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (!p.isEmpty() && p != ".") {
            parts.append(p);
        }
    }
    // Splitting a folder that ends in a slash leaves an empty piece, which would come out as a
    // doubled slash and match no entry name.
    parts.removeAll(QByteArray());
    return parts.join('/');
}

} // namespace

// Goes from the style to its format id and from there to a code; one the file defines comes before
// the built-in one of that id. A style beyond the list gives the default kind.
DateKind XlsxScan::dateKind(quint32 style) const
{
    if (style >= m_cellFormats.size())
        return {};
    const int id = m_cellFormats[style];
    const auto code = m_formatCodes.constFind(id);
    if (code != m_formatCodes.cend())
        return formatCodeDateKind(*code);
    return builtinFormatDateKind(id);
}

bool XlsxScan::fail(const ReadError &error)
{
    m_error = error;
    return false;
}

std::optional<QByteArray> XlsxScan::part(const ZipDirectory &zip, const QByteArray &path,
                                         const ReadLimits &limits)
{
    const ZipDirectory::Entry *entry = zip.find(path);
    // A part that is not in the package gives empty bytes; nullopt is kept for failures, with
    // m_error set. read() itself tests for a missing workbook part.
    if (!entry)
        return QByteArray();
    // The declared size is checked before unpacking, also against the sum so far: with 70 unpacked
    // and 100 allowed for the package, a part of 40 is refused.
    if (entry->size > quint64(limits.maxPartBytes) ||
        quint64(m_unpacked) + entry->size > quint64(limits.maxPackageBytes)) {
        fail(ReadError::packageTooLarge(std::min(limits.maxPartBytes, limits.maxPackageBytes)));
        return std::nullopt;
    }
    m_unpacked += qint64(entry->size);
    std::optional<QByteArray> data = zip.unpack(*entry, limits.maxPartBytes);
    if (!data)
        fail(ReadError::damaged());
    return data;
}

bool XlsxScan::read(const ZipDirectory &zip, const ReadLimits &limits, WorkbookBuilder &builder)
{
    m_sheets.clear();
    m_activeTab = 0;
    m_unpacked = 0;

    const std::optional<QByteArray> packageRels = part(zip, "_rels/.rels", limits);
    if (!packageRels)
        return false;
    const int maxRelationships = limits.maxSheets + 64; // a sheet each, and the workbook's own parts
    RelsHandler root(maxRelationships);
    if (!xmlscan::parse(*packageRels, root))
        return fail(ReadError::damaged());
    QByteArray workbookPath;
    for (const QByteArray &id : root.order) {
        const Relationship &r = root.rels[id];
        // Only the end of the type is compared, as the transitional and strict forms of the format
        // differ in what comes before it.
        if (r.type.endsWith("/officeDocument") && workbookPath.isEmpty())
            workbookPath = resolve(QByteArray(), r.target);
    }
    if (workbookPath.isEmpty())
        workbookPath = "xl/workbook.xml";

    const std::optional<QByteArray> workbookXml = part(zip, workbookPath, limits);
    const std::optional<QByteArray> workbookRels = part(zip, relsPathOf(workbookPath), limits);
    if (!workbookXml || !workbookRels)
        return false;
    WorkbookHandler book;
    book.maxSheets = limits.maxSheets;
    RelsHandler rels(maxRelationships);
    // The handlers throw before a list grows past its limit, so a full list after a failed parse
    // is reported as too many sheets, anything else as damage.
    if (workbookXml->isEmpty() || !xmlscan::parse(*workbookXml, book) || !xmlscan::parse(*workbookRels, rels))
        return fail(int(book.sheets.size()) >= limits.maxSheets || int(rels.order.size()) >= maxRelationships
                        ? ReadError::tooManySheets(limits.maxSheets)
                        : ReadError::damaged());

    // Parts may be named relative to the workbook or by their path in the package. A workbook has
    // one part of styles and one of shared strings: the first of each the relationships name.
    m_strings.clear();
    m_formatCodes.clear();
    m_cellFormats.clear();
    QByteArray stylesPath, stringsPath;
    for (const QByteArray &id : rels.order) {
        const Relationship &r = rels.rels[id];
        if (r.type.endsWith("/styles") && stylesPath.isEmpty())
            stylesPath = resolve(workbookPath, r.target);
        else if (r.type.endsWith("/sharedStrings") && stringsPath.isEmpty())
            stringsPath = resolve(workbookPath, r.target);
    }
    if (!stylesPath.isEmpty()) {
        const std::optional<QByteArray> xml = part(zip, stylesPath, limits);
        if (!xml)
            return false;
        StylesHandler handler;
        handler.codes = &m_formatCodes;
        handler.cellFormats = &m_cellFormats;
        if (!xmlscan::parse(*xml, handler))
            return fail(ReadError::damaged());
    }
    // The shared strings are read while the sheets are read. Whatever fails after they
    // started, their own failure comes first: the part is read before the sheets.
    std::unique_ptr<SharedStringsRead> pending;
    const auto stringsFailure = [&]() -> std::optional<ReadError> {
        // Waits for the reading thread, so the answer is final.
        if (!pending || pending->finish())
            return std::nullopt;
        return pending->tooMuch() ? ReadError::tooMuchText(limits.maxStrings, limits.maxTextChars)
                                  : ReadError::damaged();
    };
    // Called without an error where part() has already set m_error, which then stands unless the
    // strings failed as well.
    const auto stop = [&](std::optional<ReadError> error = std::nullopt) {
        if (const std::optional<ReadError> strings = stringsFailure())
            error = strings;
        return error ? fail(*error) : false;
    };
    if (!stringsPath.isEmpty()) {
        std::optional<QByteArray> xml = part(zip, stringsPath, limits);
        if (!xml)
            return false;
        // From here on a failure must leave through stop() or ask stringsFailure(), or the
        // strings' own error would be lost.
        pending = std::make_unique<SharedStringsRead>(std::move(*xml), limits);
    }

    for (const WorkbookHandler::Sheet &s : book.sheets) {
        SheetPart sheet;
        sheet.name = s.name;
        // An id without a relationship gives an empty one, so the sheet keeps an empty path, as
        // does a sheet of another type.
        const Relationship r = rels.rels.value(s.relId);
        if (r.type.endsWith("/worksheet"))
            sheet.path = resolve(workbookPath, r.target);
        m_sheets.push_back(std::move(sheet));
    }
    if (book.activeTab >= 0 && book.activeTab < int(m_sheets.size()))
        m_activeTab = book.activeTab;
    m_date1904 = book.date1904;

    for (std::size_t i = 0; i < m_sheets.size(); ++i) {
        // The handler keeps a pointer to this element, so m_sheets must not grow inside the loop.
        SheetPart &sheet = m_sheets[i];
        const int index = builder.addSheet(sheet.name);
        if (index < 0)
            return stop(builder.error());
        if (int(i) == m_activeTab)
            builder.setActiveSheet(index);
        // A sheet without a worksheet part stays in the workbook as an empty one, so the tabs keep
        // their numbers.
        if (sheet.path.isEmpty())
            continue;
        const std::optional<QByteArray> xml = part(zip, sheet.path, limits);
        if (!xml)
            return stop();
        SheetHandler handler;
        handler.sheet = &sheet;
        handler.builder = &builder;
        handler.index = index;
        handler.strings = &m_strings;
        handler.pending = pending.get();
        handler.maxChars = limits.maxCellChars;
        if (!xmlscan::parse(*xml, handler))
            return stop(builder.failed() ? builder.error() : ReadError::damaged());
        builder.setActiveCell(index, sheet.activeRow, sheet.activeColumn);
    }
    if (pending) {
        // Asked even if no cell used a string: a damaged strings part fails the whole read. The
        // wait also makes take() allowed.
        if (const std::optional<ReadError> strings = stringsFailure())
            return fail(*strings);
        m_strings = pending->take();
    }
    return true;
}

} // namespace workbook
