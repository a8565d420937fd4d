#include "xlsxscan.h"

#include "platform/workbook/numberformat.h"
#include "platform/workbook/xmlscan.h"
#include "platform/workbook/zipdirectory.h"

#include <QHash>

#include <charconv>
#include <stdexcept>

namespace workbook {

namespace {

using orcus::sax::parser_attribute;
using orcus::sax::parser_element;

bool is(std::string_view a, std::string_view b)
{
    return a == b;
}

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
    struct Row
    {
        QByteArray id, type, target, mode;
    };
    QHash<QByteArray, Relationship> rels;
    std::vector<Row> rows; // in document order
    QByteArray id, type, target, mode;
    void attribute(const parser_attribute &a)
    {
        if (is(a.name, "Id"))
            id = QByteArray(a.value.data(), qsizetype(a.value.size()));
        else if (is(a.name, "Type"))
            type = QByteArray(a.value.data(), qsizetype(a.value.size()));
        else if (is(a.name, "Target"))
            target = QByteArray(a.value.data(), qsizetype(a.value.size()));
        else if (is(a.name, "TargetMode"))
            mode = QByteArray(a.value.data(), qsizetype(a.value.size()));
    }
    void start_element(const parser_element &e)
    {
        if (is(e.name, "Relationship") && !id.isEmpty()) {
            rels.insert(id, Relationship{type, target});
            rows.push_back(Row{id, type, target, mode});
        }
        id.clear();
        type.clear();
        target.clear();
        mode.clear();
    }
};

struct WorkbookHandler : orcus::sax_handler
{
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
        if (is(e.name, "sheet"))
            sheets.push_back(Sheet{name, relId});
        else if (is(e.name, "workbookView") && !activeTabSeen) {
            activeTabSeen = true;
            activeTab = tab < 0 ? 0 : tab;
        }
        name.clear();
        relId.clear();
        tab = -1;
    }
};

struct SheetHandler : orcus::sax_handler
{
    XlsxScan::SheetPart *sheet = nullptr;
    int maxChars = 0;
    qint64 maxCells = 0;
    bool tooMany = false;
    // Attributes of the element being opened.
    std::string ref, type, sqrefCell; // copied: a transient value dies with its callback
    bool hasRef = false;
    // Position of the cell being read.
    qint64 row = -1, column = -1;
    bool inSheetData = false, selectionSeen = false;
    // The cell being read: its kind when it is one orcus leaves out.
    enum Kind { None, Error, Inline, Date } kind = None;
    std::string cellType;
    bool formula = false, inValue = false, inText = false, inPhonetic = false, inCell = false;
    QString value;
    qint64 chars = 0;
    std::string rawValue; // the <v> of any other cell, to tell whether it can be read

    void attribute(const parser_attribute &a)
    {
        if (is(a.name, "r") || is(a.name, "ref")) {
            ref = a.value;
            hasRef = true;
        } else if (is(a.name, "t"))
            type = a.value;
        else if (is(a.name, "activeCell"))
            sqrefCell = a.value;
    }
    void start_element(const parser_element &e)
    {
        if (is(e.name, "c") && inSheetData) {
            qint64 r = row, c = column + 1;
            if (hasRef && xmlscan::parseCellReference(ref, r, c))
                row = r;
            column = c;
            kind = type == "e" ? Error : type == "inlineStr" ? Inline : type == "d" ? Date : None;
            cellType = type;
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
            qint64 r = 0;
            if (hasRef && std::from_chars(ref.data(), ref.data() + ref.size(), r).ec == std::errc() && r > 0)
                row = r - 1;
            else
                ++row;
            column = -1;
        } else if (is(e.name, "sheetData")) {
            inSheetData = true;
        } else if (is(e.name, "dimension") && hasRef) {
            xmlscan::parseRangeExtent(ref, sheet->declaredRows, sheet->declaredColumns);
        } else if (is(e.name, "selection") && !selectionSeen && !sqrefCell.empty()) {
            selectionSeen = true;
            xmlscan::parseCellReference(sqrefCell, sheet->activeRow, sheet->activeColumn);
        }
        ref.clear();
        type.clear();
        sqrefCell.clear();
        hasRef = false;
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
            if (kind != None)
                take();
            else
                checkOther();
            kind = None;
            inCell = false;
        } else if (is(e.name, "sheetData"))
            inSheetData = false;
    }
    void characters(std::string_view s, bool)
    {
        if (inValue && kind == None) {
            if (rawValue.size() < 64)
                rawValue.append(s.substr(0, 64));
            return;
        }
        if (!(inValue && kind != Inline) && !(inText && kind == Inline))
            return;
        const QString part = xmlscan::text(s);
        chars += part.size();
        if (value.size() <= maxChars)
            value += part.left(maxChars + 1 - value.size());
    }
    void keep(const Cell &cell)
    {
        if (qint64(sheet->cells.size()) >= maxCells) {
            tooMany = true;
            throw std::length_error("cells");
        }
        sheet->cells.push_back(XlsxScan::CellValue{row, column, cell, chars});
    }
    void unreadable(const QString &raw)
    {
        sheet->unreadable.push_back(XlsxScan::Unreadable{row, column, raw.left(32)});
    }
    void take()
    {
        Cell cell;
        if (kind == Error && !value.trimmed().isEmpty())
            cell = Cell::makeError(value.trimmed().left(32));
        else if (kind == Inline)
            cell = Cell::makeText(xmlscan::unescapeXstring(value));
        else if (kind == Date) {
            cell = isoDateTimeCell(value.trimmed());
            if (cell.isEmpty() && !value.trimmed().isEmpty())
                return unreadable(value.trimmed());
        }
        if (cell.isEmpty()) {
            if (formula)
                keep(Cell::makeUncomputedFormula());
            return;
        }
        keep(formula ? cell.asFormulaResult() : cell);
    }
    // The cells orcus reads: those it would read wrongly or not at all.
    void checkOther()
    {
        const std::string_view v = trimmedView(rawValue);
        if (v.empty()) {
            // orcus reads an empty result as the number 0; the formula has no result.
            if (formula)
                keep(Cell::makeUncomputedFormula());
            return;
        }
        if (cellType.empty() || cellType == "n") {
            double d = 0;
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
            if (ec != std::errc() || end != v.data() + v.size())
                unreadable(xmlscan::text(v));
            else if (v.size() != rawValue.size()) // orcus reads a number among blanks as 0
                keep(formula ? Cell::makeNumber(d).asFormulaResult() : Cell::makeNumber(d));
        } else if (cellType == "s") {
            std::size_t index = 0;
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), index);
            if (ec != std::errc() || end != v.data() + v.size())
                unreadable(xmlscan::text(v));
        } else if (cellType == "b") {
            if (v != "0" && v != "1" && v != "true" && v != "false")
                unreadable(xmlscan::text(v));
        } else if (cellType != "str") {
            unreadable(xmlscan::text(v));
        }
    }
};

// "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels"
QByteArray relsPathOf(const QByteArray &part)
{
    const qsizetype slash = part.lastIndexOf('/');
    return part.left(slash + 1) + "_rels/" + part.mid(slash + 1) + ".rels";
}

// A target relative to the folder of the part that names it.
QByteArray resolve(const QByteArray &base, const QByteArray &target)
{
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
    parts.removeAll(QByteArray());
    return parts.join('/');
}

QByteArray xmlEscaped(const QByteArray &raw)
{
    QByteArray out;
    for (const char c : raw) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The relationships again with every package-absolute target made relative
// to the folder of the part they belong to ("/xl/worksheets/sheet1.xml" from
// "xl/workbook.xml" gives "worksheets/sheet1.xml"); empty when none is absolute.
QByteArray relativeTargets(const std::vector<RelsHandler::Row> &rows, const QByteArray &sourcePart)
{
    bool absolute = false;
    for (const RelsHandler::Row &r : rows)
        absolute = absolute || (r.target.startsWith('/') && r.mode != "External");
    if (!absolute)
        return {};
    QList<QByteArray> folder = sourcePart.left(sourcePart.lastIndexOf('/') + 1).split('/');
    folder.removeAll(QByteArray());
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (const RelsHandler::Row &r : rows) {
        QByteArray target = r.target;
        if (target.startsWith('/') && r.mode != "External") {
            QList<QByteArray> to = resolve(QByteArray(), target).split('/');
            qsizetype common = 0;
            while (common < folder.size() && common + 1 < to.size() && folder.at(common) == to.at(common))
                ++common;
            target.clear();
            for (qsizetype i = common; i < folder.size(); ++i)
                target += "../";
            target += to.mid(common).join('/');
        }
        xml += "<Relationship Id=\"" + xmlEscaped(r.id) + "\" Type=\"" + xmlEscaped(r.type) + "\" Target=\"" +
               xmlEscaped(target) + '"';
        if (!r.mode.isEmpty())
            xml += " TargetMode=\"" + xmlEscaped(r.mode) + '"';
        xml += "/>";
    }
    return xml + "</Relationships>";
}

} // namespace

bool XlsxScan::fail(const ReadError &error)
{
    m_error = error;
    return false;
}

std::optional<QByteArray> XlsxScan::part(const ZipDirectory &zip, const QByteArray &path,
                                         const ReadLimits &limits)
{
    const ZipDirectory::Entry *entry = zip.find(path);
    if (!entry)
        return QByteArray();
    if (entry->size > limits.maxPartBytes || m_unpacked + entry->size > limits.maxPackageBytes) {
        fail(ReadError::packageTooLarge(std::min(limits.maxPartBytes, limits.maxPackageBytes)));
        return std::nullopt;
    }
    m_unpacked += entry->size;
    std::optional<QByteArray> data = zip.unpack(*entry, limits.maxPartBytes);
    if (!data)
        fail(ReadError::damaged());
    return data;
}

bool XlsxScan::read(const ZipDirectory &zip, const ReadLimits &limits)
{
    m_sheets.clear();
    m_activeTab = 0;
    m_unpacked = 0;

    const std::optional<QByteArray> packageRels = part(zip, "_rels/.rels", limits);
    if (!packageRels)
        return false;
    RelsHandler root;
    if (!xmlscan::parse(*packageRels, root))
        return fail(ReadError::damaged());
    m_relativeRels.clear();
    if (const QByteArray fixed = relativeTargets(root.rows, QByteArray()); !fixed.isEmpty())
        m_relativeRels.insert("_rels/.rels", fixed);
    QByteArray workbookPath;
    for (const Relationship &r : std::as_const(root.rels)) {
        if (r.type.endsWith("/officeDocument"))
            workbookPath = resolve(QByteArray(), r.target);
    }
    if (workbookPath.isEmpty())
        workbookPath = "xl/workbook.xml";

    const std::optional<QByteArray> workbookXml = part(zip, workbookPath, limits);
    const std::optional<QByteArray> workbookRels = part(zip, relsPathOf(workbookPath), limits);
    if (!workbookXml || !workbookRels)
        return false;
    WorkbookHandler book;
    RelsHandler rels;
    if (workbookXml->isEmpty() || !xmlscan::parse(*workbookXml, book) || !xmlscan::parse(*workbookRels, rels))
        return fail(ReadError::damaged());
    if (const QByteArray fixed = relativeTargets(rels.rows, workbookPath); !fixed.isEmpty())
        m_relativeRels.insert(relsPathOf(workbookPath), fixed);

    for (const WorkbookHandler::Sheet &s : book.sheets) {
        SheetPart sheet;
        sheet.name = s.name;
        const Relationship r = rels.rels.value(s.relId);
        if (r.type.endsWith("/worksheet"))
            sheet.path = resolve(workbookPath, r.target);
        m_sheets.push_back(std::move(sheet));
    }
    if (book.activeTab >= 0 && book.activeTab < int(m_sheets.size()))
        m_activeTab = book.activeTab;
    m_date1904 = book.date1904;

    for (SheetPart &sheet : m_sheets) {
        if (sheet.path.isEmpty())
            continue;
        const std::optional<QByteArray> xml = part(zip, sheet.path, limits);
        if (!xml)
            return false;
        SheetHandler handler;
        handler.sheet = &sheet;
        handler.maxChars = limits.maxCellChars;
        handler.maxCells = limits.maxCells;
        if (!xmlscan::parse(*xml, handler))
            return fail(handler.tooMany ? ReadError::tooManyCells(limits.maxCells) : ReadError::damaged());
    }
    return true;
}

} // namespace workbook
