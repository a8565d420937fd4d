/*
 * Turns xlsx, ods and csv data into a ReadResult by filling a WorkbookBuilder that belongs to one
 * import and then calling its finish. For xlsx the cells come from XlsxScan and for ods from
 * readOdsContent, while csv text is first brought to UTF-8 and then run through an orcus filter.
 * That filter calls back into Factory, which hands out sheets, strings and styles that all write
 * to the same builder. When the builder refuses a cell, text or sheet, the callback throws Stop,
 * runFilter catches it, and the importer returns the builder's error without a workbook.
 */
#include "orcusimport.h"

#include "platform/workbook/logging.h"
#include "platform/workbook/odsreader.h"
#include "platform/workbook/workbookbuilder.h"
#include "platform/workbook/xlsxscan.h"
#include "platform/workbook/xmlscan.h"
#include "platform/workbook/zipdirectory.h"

#include <QHash>
#include <QStringDecoder>

#include <orcus/orcus_csv.hpp>
#include <orcus/spreadsheet/import_interface.hpp>

#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

namespace workbook {

namespace {

namespace ss = orcus::spreadsheet;
namespace iface = orcus::spreadsheet::iface;

// Thrown from inside orcus's callbacks when the builder refuses more; it
// unwinds orcus and is caught where the import started.
struct Stop : std::exception
{
};

// The length is passed along because a string_view need not end in a null byte. Bytes that are not
// valid UTF-8 become replacement characters rather than an error.
QString fromUtf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Collects the string table. An id is the position in strings, which SheetImport::set_string uses
// as an index, so entries must not be removed or reordered once an id has been given out.
class SharedStrings : public iface::import_shared_strings
{
public:
    std::vector<QString> strings;

    // Adds an entry even when the same text is already there, since the ids of a table written in
    // sequence depend on position. It leaves m_index alone, so a later add of the same text makes
    // a new entry.
    std::size_t append(std::string_view s) override
    {
        strings.push_back(xmlscan::unescapeXstring(fromUtf8(s)));
        return strings.size() - 1;
    }
    // Returns the id of an equal text added earlier through this method, else stores it. The
    // comparison is made on the unescaped text, so two spellings that unescape to the same string
    // share one id.
    std::size_t add(std::string_view s) override
    {
        QString text = xmlscan::unescapeXstring(fromUtf8(s));
        const auto it = m_index.constFind(text);
        if (it != m_index.cend())
            return *it;
        strings.push_back(text);
        m_index.insert(text, strings.size() - 1);
        return strings.size() - 1;
    }
    void set_segment_font(std::size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                                ss::color_elem_t) override
    {
    }
    void append_segment(std::string_view s) override { m_segments += fromUtf8(s); }
    // Joins the runs gathered by append_segment into one entry. Unescaping waits for the whole
    // text, so an escape split between two runs is still seen in one piece. The buffer is emptied
    // so that the next string starts clean.
    std::size_t commit_segments() override
    {
        strings.push_back(xmlscan::unescapeXstring(m_segments));
        m_segments.clear();
        return strings.size() - 1;
    }

private:
    QHash<QString, std::size_t> m_index;
    // Raw text of the rich string being built, still escaped, between the first append_segment and
    // commit_segments.
    QString m_segments;
};

// Of the styles only the number formats matter: they tell dates from numbers.
class Styles : public iface::import_styles
{
public:
    QHash<std::size_t, QString> formatCodes; // number format id -> code
    std::vector<std::size_t> cellFormats;    // cell xf -> number format id

    // Goes from cell xf to number format id to date kind. With cellFormats {0, 14}, xf 1 gives id
    // 14; if formatCodes has no entry for 14, the built-in table decides. An xf past the end gives
    // a default DateKind instead of reading out of range.
    DateKind dateKind(quint32 xf) const
    {
        if (xf >= cellFormats.size())
            return {};
        const std::size_t id = cellFormats[xf];
        // The file's own code is looked up first, so it takes precedence over the built-in meaning
        // of the same id.
        const auto code = formatCodes.constFind(id);
        if (code != formatCodes.cend())
            return formatCodeDateKind(*code);
        return builtinFormatDateKind(int(id));
    }

    void set_number_format_identifier(std::size_t id) override { m_formatId = id; }
    void set_number_format_code(std::string_view s) override { m_formatCode = fromUtf8(s); }
    // Stores the id and code set just before. A repeated id replaces the earlier code, because
    // QHash::insert overwrites.
    std::size_t commit_number_format() override
    {
        formatCodes.insert(m_formatId, m_formatCode);
        m_formatCode.clear();
        return m_formatId;
    }
    void set_xf_number_format(std::size_t index) override { m_xfFormat = index; }
    // Appends the pending number format, so the order of commits defines the xf index that
    // dateKind takes. The reset to 0 keeps an xf that names no number format from taking over the
    // one before it.
    std::size_t commit_cell_xf() override
    {
        cellFormats.push_back(m_xfFormat);
        m_xfFormat = 0;
        return cellFormats.size() - 1;
    }
    // Style xfs arrive through the same set_xf_number_format setter but are not cell formats. The
    // pending id is dropped so that it neither shifts the indexes in cellFormats nor leaks into
    // the next cell xf; commit_dxf does the same.
    std::size_t commit_cell_style_xf() override
    {
        m_xfFormat = 0;
        return 0;
    }
    std::size_t commit_dxf() override
    {
        m_xfFormat = 0;
        return 0;
    }

    void set_font_count(std::size_t) override {}
    void set_font_bold(bool) override {}
    void set_font_italic(bool) override {}
    void set_font_name(std::string_view) override {}
    void set_font_size(double) override {}
    void set_font_underline(ss::underline_t) override {}
    void set_font_underline_width(ss::underline_width_t) override {}
    void set_font_underline_mode(ss::underline_mode_t) override {}
    void set_font_underline_type(ss::underline_type_t) override {}
    void set_font_underline_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                                  ss::color_elem_t) override
    {
    }
    void set_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void set_strikethrough_style(ss::strikethrough_style_t) override {}
    void set_strikethrough_type(ss::strikethrough_type_t) override {}
    void set_strikethrough_width(ss::strikethrough_width_t) override {}
    void set_strikethrough_text(ss::strikethrough_text_t) override {}
    std::size_t commit_font() override { return 0; }
    void set_fill_count(std::size_t) override {}
    void set_fill_pattern_type(ss::fill_pattern_t) override {}
    void set_fill_fg_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void set_fill_bg_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    std::size_t commit_fill() override { return 0; }
    void set_border_count(std::size_t) override {}
    void set_border_style(ss::border_direction_t, ss::border_style_t) override {}
    void set_border_color(ss::border_direction_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                          ss::color_elem_t) override
    {
    }
    void set_border_width(ss::border_direction_t, double, orcus::length_unit_t) override {}
    std::size_t commit_border() override { return 0; }
    void set_cell_hidden(bool) override {}
    void set_cell_locked(bool) override {}
    void set_cell_print_content(bool) override {}
    void set_cell_formula_hidden(bool) override {}
    std::size_t commit_cell_protection() override { return 0; }
    void set_number_format_count(std::size_t) override {}
    void set_cell_xf_count(std::size_t) override {}
    void set_cell_style_xf_count(std::size_t) override {}
    void set_dxf_count(std::size_t) override {}
    void set_xf_font(std::size_t) override {}
    void set_xf_fill(std::size_t) override {}
    void set_xf_border(std::size_t) override {}
    void set_xf_protection(std::size_t) override {}
    void set_xf_style_xf(std::size_t) override {}
    void set_xf_apply_alignment(bool) override {}
    void set_xf_horizontal_alignment(ss::hor_alignment_t) override {}
    void set_xf_vertical_alignment(ss::ver_alignment_t) override {}
    void set_cell_style_count(std::size_t) override {}
    void set_cell_style_name(std::string_view) override {}
    void set_cell_style_xf(std::size_t) override {}
    void set_cell_style_builtin(std::size_t) override {}
    void set_cell_style_parent_name(std::string_view) override {}
    std::size_t commit_cell_style() override { return 0; }

private:
    std::size_t m_formatId = 0;
    QString m_formatCode;
    // Number format id of the xf being read, held until one of the commit methods uses or drops
    // it.
    std::size_t m_xfFormat = 0;
};

class GlobalSettings : public iface::import_global_settings
{
public:
    void set_origin_date(int, int, int) override {} // the package scan reads the date system
    void set_default_formula_grammar(ss::formula_grammar_t grammar) override { m_grammar = grammar; }
    ss::formula_grammar_t get_default_formula_grammar() const override { return m_grammar; }
    void set_character_set(orcus::character_set_t) override {}

private:
    // Grammar handed back to orcus until set_default_formula_grammar replaces it. Formula text is
    // ignored here, so it has no effect on the cells.
    ss::formula_grammar_t m_grammar = ss::formula_grammar_t::xlsx;
};

class ReferenceResolver : public iface::import_reference_resolver
{
public:
    ss::src_address_t resolve_address(std::string_view address) override
    {
        qint64 row = 0, column = 0;
        // The range check comes before the casts below, as row_t and col_t are narrower than
        // qint64 and a larger value would change silently. A reference that does not parse ends
        // the import the same way.
        if (!xmlscan::parseCellReference(address, row, column) || row > INT32_MAX || column > INT32_MAX)
            throw Stop();
        return ss::src_address_t{0, ss::row_t(row), ss::col_t(column)};
    }
    // Splits at the first colon: "B2:C5" resolves "B2" and "C5" separately, and a lone "B2"
    // becomes a range whose two ends are the same cell. Either half failing throws Stop.
    ss::src_range_t resolve_range(std::string_view range) override
    {
        const std::size_t colon = range.find(':');
        if (colon == std::string_view::npos) {
            const ss::src_address_t a = resolve_address(range);
            return ss::src_range_t{a, a};
        }
        return ss::src_range_t{resolve_address(range.substr(0, colon)),
                               resolve_address(range.substr(colon + 1))};
    }
};

class Factory;

// The formula result the file holds; the formula itself is not kept.
class Formula : public iface::import_formula
{
public:
    Formula(WorkbookBuilder &builder, int sheet) : m_builder(builder), m_sheet(sheet) {}
    // Starts a new formula. One Formula object serves the whole sheet, so the result is reset
    // here; otherwise a formula without a stored result would be written with that of the formula
    // before it.
    void set_position(ss::row_t row, ss::col_t col) override
    {
        m_row = row;
        m_column = col;
        m_result = Cell::makeUncomputedFormula();
    }
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(std::size_t) override {}
    void set_result_string(std::string_view value) override
    {
        m_result = Cell::makeText(xmlscan::unescapeXstring(fromUtf8(value))).asFormulaResult();
    }
    void set_result_value(double value) override { m_result = Cell::makeNumber(value).asFormulaResult(); }
    void set_result_bool(bool value) override { m_result = Cell::makeBoolean(value).asFormulaResult(); }
    void set_result_empty() override { m_result = Cell::makeUncomputedFormula(); }
    // Writes the cell once, after the position and result are set. It goes straight to the builder
    // and not through SheetImport::put, so fill_down_cells does not see it as the last cell.
    void commit() override
    {
        if (!m_builder.put(m_sheet, m_row, m_column, m_result))
            throw Stop();
    }

private:
    WorkbookBuilder &m_builder;
    int m_sheet;
    qint64 m_row = 0, m_column = 0;
    Cell m_result;
};

// Writes the results of an array formula cell by cell as they arrive, each marked as a formula
// result. Since every result carries its own position, the range is not needed and commit has
// nothing left to do; an empty result writes no cell.
class ArrayFormula : public iface::import_array_formula
{
public:
    ArrayFormula(WorkbookBuilder &builder, int sheet) : m_builder(builder), m_sheet(sheet) {}
    void set_range(const ss::range_t &) override {}
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_result_string(ss::row_t row, ss::col_t col, std::string_view value) override
    {
        put(row, col, Cell::makeText(xmlscan::unescapeXstring(fromUtf8(value))));
    }
    void set_result_value(ss::row_t row, ss::col_t col, double value) override
    {
        put(row, col, Cell::makeNumber(value));
    }
    void set_result_bool(ss::row_t row, ss::col_t col, bool value) override
    {
        put(row, col, Cell::makeBoolean(value));
    }
    void set_result_empty(ss::row_t, ss::col_t) override {}
    void commit() override {}

private:
    void put(qint64 row, qint64 col, const Cell &cell)
    {
        if (!m_builder.put(m_sheet, row, col, cell.asFormulaResult()))
            throw Stop();
    }
    WorkbookBuilder &m_builder;
    int m_sheet;
};

// Receives the cells of one sheet and passes them to the builder under the sheet's index. It keeps
// references to the builder and the string table, so both must outlive it.
class SheetImport : public iface::import_sheet
{
public:
    SheetImport(WorkbookBuilder &builder, const SharedStrings &strings, int index, QString name)
        : name(std::move(name)), m_builder(builder), m_strings(strings), m_index(index),
          m_formula(builder, index), m_arrayFormula(builder, index)
    {
    }
    const QString name;

    // The same object is returned on each call, so one formula has to be committed before the next
    // one is positioned.
    iface::import_formula *get_formula() override { return &m_formula; }
    iface::import_array_formula *get_array_formula() override { return &m_arrayFormula; }

    // Stores the field as text whatever it looks like: "007" is handed to the builder as the text
    // "007", not as the number 7. Empty fields create no cell. The length is counted in UTF-16
    // units against the builder's text allowance before the cell is made.
    void set_auto(ss::row_t row, ss::col_t col, std::string_view s) override
    {
        if (s.empty())
            return;
        const QString text = fromUtf8(s);
        if (!m_builder.countText(text.size()))
            throw Stop();
        put(row, col, Cell::makeText(text));
    }
    void set_string(ss::row_t row, ss::col_t col, ss::string_id_t id) override
    {
        // The id comes from the input, so it is checked before it is used as an index. Strings
        // have to be in the table before the cells that refer to them.
        if (id >= m_strings.strings.size())
            throw Stop();
        put(row, col, Cell::makeText(m_strings.strings[id]));
    }
    void set_value(ss::row_t row, ss::col_t col, double value) override
    {
        put(row, col, Cell::makeNumber(value));
    }
    void set_bool(ss::row_t row, ss::col_t col, bool value) override
    {
        put(row, col, Cell::makeBoolean(value));
    }
    void set_date_time(ss::row_t row, ss::col_t col, int year, int month, int day, int hour, int minute,
                       double second) override
    {
        const QDate date(year, month, day);
        // The fraction of a second is cut off, so 30.9 becomes 30. A date or time that Qt does not
        // accept, such as 30 February, stops the import below.
        const QTime time(hour, minute, int(second));
        if (!date.isValid() || !time.isValid())
            throw Stop();
        const bool timeOfDay = hour || minute || second;
        put(row, col, Cell::makeDateTime(serialFromDateTime(date, time), true, timeOfDay));
    }
    void set_format(ss::row_t row, ss::col_t col, std::size_t xf) override
    {
        // Caps the index before narrowing it to 32 bits. A plain cast would turn 4294967296 into 0
        // and give the cell the style of xf 0; capped, it stays at the largest value.
        m_builder.setStyle(m_index, row, col, quint32(std::min<std::size_t>(xf, UINT32_MAX)));
    }
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, std::size_t) override {}
    // Repeats the cell just written into the count rows under it: row 4 with count 2 fills rows 5
    // and 6. This works only directly after the source cell was put, because only that one cell is
    // remembered.
    void fill_down_cells(ss::row_t row, ss::col_t col, ss::row_t count) override
    {
        if (m_lastRow != row || m_lastColumn != col)
            return; // the cell was empty
        // The addition is done in 64 bits so that a row near the int limit cannot overflow before
        // the builder checks it. Here put gets a reference to m_last itself and ends by assigning
        // it to itself, which Cell has to allow.
        for (ss::row_t r = 1; r <= count; ++r)
            put(qint64(row) + r, col, m_last);
    }
    ss::range_size_t get_sheet_size() const override { return ss::range_size_t{1048576, 16384}; }

private:
    // Common path for the plain cells of the sheet. The last cell and its position are recorded
    // only after the builder has accepted the cell.
    void put(qint64 row, qint64 col, const Cell &cell)
    {
        if (!m_builder.put(m_index, row, col, cell))
            throw Stop();
        m_last = cell;
        m_lastRow = row;
        m_lastColumn = col;
    }

    WorkbookBuilder &m_builder;
    const SharedStrings &m_strings;
    int m_index;
    Formula m_formula;
    ArrayFormula m_arrayFormula;
    Cell m_last;
    // Position of m_last; -1 means that no cell has been put yet, which matches no real position
    // in fill_down_cells.
    qint64 m_lastRow = -1, m_lastColumn = -1;
};

// Entry point that orcus calls for everything it imports. The builder must outlive it. Since
// strings is declared before m_sheets, the sheets that refer to it are destroyed first.
class Factory : public iface::import_factory
{
public:
    explicit Factory(WorkbookBuilder &builder) : m_builder(builder) {}

    SharedStrings strings;
    Styles styles;
    GlobalSettings settings;

    iface::import_global_settings *get_global_settings() override { return &settings; }
    iface::import_shared_strings *get_shared_strings() override { return &strings; }
    iface::import_styles *get_styles() override { return &styles; }
    iface::import_reference_resolver *get_reference_resolver(ss::formula_ref_context_t) override
    {
        return &m_resolver;
    }
    iface::import_sheet *append_sheet(ss::sheet_t, std::string_view name) override
    {
        const QString n = fromUtf8(name);
        // The builder assigns the index and the one orcus passes is ignored. A negative index
        // means the builder refused the sheet.
        const int index = m_builder.addSheet(n);
        if (index < 0)
            throw Stop();
        m_sheets.push_back(std::make_unique<SheetImport>(m_builder, strings, index, n));
        return m_sheets.back().get();
    }
    // Finds a sheet by its exact name, case included; the first match wins, and an unknown name
    // gives null.
    iface::import_sheet *get_sheet(std::string_view name) override
    {
        const QString n = fromUtf8(name);
        for (const auto &s : m_sheets) {
            if (s->name == n)
                return s.get();
        }
        return nullptr;
    }
    iface::import_sheet *get_sheet(ss::sheet_t index) override
    {
        // The sign is tested before the cast, as a negative index would turn into a huge unsigned
        // one. Positions here follow the order of append_sheet calls.
        return index >= 0 && std::size_t(index) < m_sheets.size() ? m_sheets[std::size_t(index)].get()
                                                                  : nullptr;
    }
    void finalize() override {}

private:
    WorkbookBuilder &m_builder;
    ReferenceResolver m_resolver;
    // Held by pointer so that the addresses already given to orcus stay valid when the vector
    // grows.
    std::vector<std::unique_ptr<SheetImport>> m_sheets;
};

// Runs one of orcus's filters; false when it stopped (the builder's error, or a broken file).
template <typename Filter> bool runFilter(Factory &factory, WorkbookBuilder &builder, const QByteArray &data)
{
    // Stop and bad_alloc both derive from std::exception, so their handlers have to come before
    // the general one. Building the filter is inside the try as well, so an exception from its
    // constructor is handled too.
    try {
        Filter filter(&factory);
        filter.read_stream(std::string_view(data.constData(), std::size_t(data.size())));
        return true;
    } catch (const Stop &) {
    } catch (const std::bad_alloc &) {
        builder.fail(ReadError::tooManyCells(builder.limits().maxCells));
    } catch (const std::exception &e) {
        qCInfo(lcWorkbook) << "orcus stopped:" << e.what();
    }
    // Reached after each of the handlers above. A Stop thrown for a bad string id or an invalid
    // date gives the builder no error of its own, so this call supplies one.
    builder.fail(ReadError::damaged());
    return false;
}

} // namespace

// The scan writes the cells into the builder and stays alive until finish returns, because the
// callback asks it which styles are dates. On failure the error is taken from the scan, not from
// the builder.
ReadResult importXlsx(const ZipDirectory &zip, const ReadLimits &limits)
{
    WorkbookBuilder builder(Format::Xlsx, limits);
    XlsxScan scan;
    if (!scan.read(zip, limits, builder))
        return {std::nullopt, scan.error()};
    return {builder.finish([&scan](quint32 style) { return scan.dateKind(style); }, scan.date1904()), {}};
}

// The content part is required: if it is absent or cannot be unpacked, the file counts as damaged.
// The settings part is optional, and one that is absent or fails to unpack is passed on as empty
// bytes, so the cells are still read.
ReadResult importOds(const ZipDirectory &zip, const ReadLimits &limits)
{
    WorkbookBuilder builder(Format::Ods, limits);
    const ZipDirectory::Entry *contentEntry = zip.find("content.xml");
    if (!contentEntry)
        return {std::nullopt, ReadError::damaged()};
    const std::optional<QByteArray> content = zip.unpack(*contentEntry, limits.maxPartBytes);
    if (!content)
        return {std::nullopt, ReadError::damaged()};
    QByteArray settings;
    if (const ZipDirectory::Entry *e = zip.find("settings.xml"))
        settings = zip.unpack(*e, limits.maxPartBytes).value_or(QByteArray());
    if (!readOdsContent(*content, settings, builder))
        return {std::nullopt, builder.error()};
    // ods stores dates as dates; its number styles need no reading.
    return {builder.finish({}, false), {}};
}

// Decodes the whole text before orcus sees it. The converted bytes are kept in a local until
// runFilter returns, because the filter is given only a view of them.
ReadResult importCsv(const QByteArray &data, const ReadLimits &limits)
{
    WorkbookBuilder builder(Format::Csv, limits);
    Factory factory(builder);
    // Text is UTF-8 when it reads as UTF-8, else the Korean Windows code page; orcus reads UTF-8.
    // Only the UTF-8 stays while orcus reads it: the decoded text would double the file's size.
    const QByteArray utf8Text = [&] {
        // Skips the three-byte UTF-8 byte order mark, which would otherwise become part of the
        // first field. The view avoids copying the data.
        const QByteArrayView body = QByteArrayView(data).startsWith("\xEF\xBB\xBF")
                                        ? QByteArrayView(data).sliced(3)
                                        : QByteArrayView(data);
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString text = utf8.decode(body);
        // One invalid sequence anywhere switches the whole file to the other code page, decoded
        // again from the original bytes. For example, the bytes B0 A1 cannot start a UTF-8
        // character and are read as "가". Plain ASCII reads the same either way.
        if (utf8.hasError()) {
            QStringDecoder cp949("windows-949");
            text = cp949.decode(body);
        }
        // Leaves a single line feed for each Windows line end, also inside quoted fields. A
        // carriage return without a line feed after it is kept.
        text.replace(u"\r\n"_s, u"\n"_s);
        return text.toUtf8();
    }();
    if (!runFilter<orcus::orcus_csv>(factory, builder, utf8Text))
        return {std::nullopt, builder.error()};
    return {builder.finish({}, false), {}};
}

} // namespace workbook
