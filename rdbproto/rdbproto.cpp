/*
 * Encodes and decodes the message bodies of a small database protocol, and compresses and expands
 * data with zlib. A body starts with one letter for its kind; fixed-width numbers follow low byte
 * first, and cells carry a varint length. The encoders append to a string, while the decoders walk
 * the body with a Reader that checks the remaining bytes before it reads. Decoded statements and
 * cells point into the body instead of copying it, so the body must outlive them. ResultWriter
 * needs begin, then addRow for each row, then finish.
 */
#include "rdbproto.h"

#include <cstring>
#include <zlib.h>

namespace rdbproto {

namespace {

void putU8(std::string &o, std::uint8_t v)
{
    o.push_back(static_cast<char>(v));
}

// Low byte first whatever the host's byte order: 0x1234 is written as 34 12.
void putU16(std::string &o, std::uint16_t v)
{
    o.push_back(static_cast<char>(v & 0xff));
    o.push_back(static_cast<char>(v >> 8));
}

void putU32(std::string &o, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        o.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void putU64(std::string &o, std::uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        o.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Overwrites four bytes that must already exist at `at`; the string does not grow.
void patchU32(std::string &o, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        o[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

// Seven bits per byte, lowest first, with the top bit set while more follow: 300 becomes AC 02.
// Values below 128 take one byte.
void putVarint(std::string &o, std::uint64_t v)
{
    while (v >= 0x80) {
        o.push_back(static_cast<char>((v & 0x7f) | 0x80));
        v >>= 7;
    }
    o.push_back(static_cast<char>(v));
}

// A cursor over bytes it does not own. A fixed-width read that finds too few bytes returns false
// and leaves both the cursor and the target as they were; varint may already have moved on when it
// fails.
struct Reader
{
    // Declared before `end`, which the constructor computes from it; members are initialised in
    // order of declaration.
    const unsigned char *p;
    const unsigned char *end;

    explicit Reader(std::string_view s)
        : p(reinterpret_cast<const unsigned char *>(s.data())), end(p + s.size())
    {
    }

    std::size_t left() const { return static_cast<std::size_t>(end - p); }

    bool u8(std::uint8_t &v)
    {
        if (left() < 1)
            return false;
        v = *p++;
        return true;
    }
    bool u16(std::uint16_t &v)
    {
        if (left() < 2)
            return false;
        v = static_cast<std::uint16_t>(p[0] | (p[1] << 8));
        p += 2;
        return true;
    }
    bool u32(std::uint32_t &v)
    {
        if (left() < 4)
            return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
        p += 4;
        return true;
    }
    bool u64(std::uint64_t &v)
    {
        if (left() < 8)
            return false;
        // Each byte is widened before the shift, since it would otherwise promote to int, which is
        // too narrow for shifts of 32 and more.
        v = 0;
        for (int i = 0; i < 8; ++i)
            v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
        p += 8;
        return true;
    }
    bool varint(std::uint64_t &v)
    {
        v = 0;
        // The shift runs from 0 to 63 in steps of 7, so a number has at most ten bytes; if the
        // tenth still announces another, the read fails.
        for (int shift = 0; shift < 64; shift += 7) {
            if (left() < 1)
                return false;
            const std::uint8_t b = *p++;
            v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80))
                return true;
        }
        return false;
    }
};

// Cells as varints: 0 is NULL, n means n-1 bytes follow. Every cell takes at
// least one byte, which bounds a hostile count.
bool readCells(Reader &r, const unsigned char *base, std::uint64_t count, std::vector<Cell> &cells)
{
    // Tested before the resize, so a huge count in a short body is refused before memory is
    // requested for it.
    if (count > r.left())
        return false;
    cells.resize(static_cast<std::size_t>(count));
    for (Cell &cell : cells) {
        std::uint64_t v = 0;
        // The test for v > 0 keeps v - 1 from wrapping round on a NULL cell. The length is
        // compared with what is left after the varint itself.
        if (!r.varint(v) || (v > 0 && v - 1 > r.left()))
            return false;
        if (v == 0) {
            cell = Cell{};
            continue;
        }
        // Offsets count from the start of the whole body, kind letter included, and have 32 bits;
        // hence the callers refuse bodies above 0xffffffff bytes first. A varint of 1 gives an
        // empty value that is not NULL.
        cell.offset = static_cast<std::uint32_t>(r.p - base);
        cell.length = static_cast<std::uint32_t>(v - 1);
        cell.null = false;
        r.p += cell.length;
    }
    return true;
}

} // namespace

std::string encodeRequest(Op op, std::string_view sql)
{
    std::string out;
    out.reserve(sql.size() + 5);
    out.push_back(static_cast<char>(op));
    // Operations other than these two are sent as the letter alone, and sql is ignored for them.
    if (op == Op::Query || op == Op::Exec) {
        putU32(out, static_cast<std::uint32_t>(sql.size()));
        out.append(sql);
    }
    return out;
}

// On success sql is a view into body, valid only as long as the body's bytes are. On failure only
// error is meaningful.
bool decodeRequest(std::string_view body, Op &op, std::string_view &sql, std::string &error)
{
    if (body.empty()) {
        error = "empty request";
        return false;
    }
    const char c = body[0];
    switch (c) {
    case 'C':
    case 'X':
        op = static_cast<Op>(c);
        sql = {};
        if (body.size() != 1) {
            error = "unexpected payload";
            return false;
        }
        return true;
    // Only the operation is settled here; the payload is left to decodeRows, which takes the whole
    // body again.
    case 'B':
        op = Op::Rows;
        sql = {};
        return true;
    case 'Q':
    case 'E': {
        op = static_cast<Op>(c);
        Reader r(body.substr(1));
        std::uint32_t n = 0;
        // The length must match exactly, so both a cut-off statement and extra bytes after it are
        // refused.
        if (!r.u32(n) || r.left() != n) {
            error = "bad statement length";
            return false;
        }
        // Five bytes precede the text: the letter and the 32-bit length.
        sql = body.substr(5, n);
        return true;
    }
    default:
        error = "unknown operation";
        return false;
    }
}

// Writes everything up to the cells. The caller then appends rows times types.size() cells, row by
// row, with the append functions below; decodeRows refuses a body whose cells do not fit this
// head.
std::string encodeRowsHead(std::string_view sql, const std::vector<FieldType> &types, std::uint32_t rows)
{
    std::string out;
    out.reserve(sql.size() + types.size() + 12);
    out.push_back(static_cast<char>(Op::Rows));
    putU32(out, static_cast<std::uint32_t>(sql.size()));
    out.append(sql);
    putU16(out, static_cast<std::uint16_t>(types.size()));
    for (const FieldType t : types)
        putU8(out, static_cast<std::uint8_t>(t));
    putU32(out, rows);
    return out;
}

void appendCell(std::string &out, std::string_view value)
{
    // The length is stored plus one to keep 0 free for NULL: "abc" is 04 61 62 63, and an empty
    // string is 01.
    putVarint(out, static_cast<std::uint64_t>(value.size()) + 1);
    out.append(value);
}

void appendNullCell(std::string &out)
{
    putVarint(out, 0);
}

void appendIntegerCell(std::string &out, std::int64_t value)
{
    // Nine stands for eight bytes of data plus one. The width is fixed, and decodeRows requires it
    // for integer columns.
    putVarint(out, 9);
    putU64(out, static_cast<std::uint64_t>(value));
}

// Expects the same whole body the cell was decoded from, and a cell of eight bytes that is not
// NULL. The length is not checked again here.
std::int64_t integerCell(std::string_view body, const Cell &cell)
{
    Reader r(body.substr(cell.offset, 8));
    std::uint64_t v = 0;
    r.u64(v);
    return static_cast<std::int64_t>(v);
}

namespace {

// Accepts an optional minus, digits and at most one point with digits on both sides: "-12.50"
// passes, while ".5", "5.", "+1" and "1e3" fail. The limit on digits counts both sides of the
// point together.
bool isDecimal(std::string_view s)
{
    std::size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
    std::size_t digits = 0, before = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (s[i] == '.' && !point) {
            point = true;
            before = digits;
        } else if (s[i] >= '0' && s[i] <= '9') {
            ++digits;
        } else {
            return false;
        }
    }
    return digits > 0 && digits <= kMaxDecimalDigits && (!point || (before > 0 && digits > before));
}

} // namespace

bool decodeRows(std::string_view body, RowsRequest &out, std::string &error)
{
    out = RowsRequest{};
    if (body.empty() || body[0] != static_cast<char>(Op::Rows)) {
        error = "not a rows request";
        return false;
    }
    if (body.size() > 0xffffffffu) {
        error = "rows too large";
        return false;
    }
    const auto *base = reinterpret_cast<const unsigned char *>(body.data());
    Reader r(body.substr(1));
    std::uint32_t n = 0;
    if (!r.u32(n) || r.left() < n || n == 0) {
        error = "bad statement length";
        return false;
    }
    out.sql = std::string_view(reinterpret_cast<const char *>(r.p), n);
    r.p += n;
    std::uint16_t ncols = 0;
    // Each type takes one byte, so this test also guarantees that the u8 reads in the loop
    // succeed.
    if (!r.u16(ncols) || ncols == 0 || r.left() < ncols) {
        error = "bad column count";
        return false;
    }
    out.types.resize(ncols);
    for (FieldType &t : out.types) {
        std::uint8_t v = 0;
        r.u8(v);
        t = static_cast<FieldType>(v);
        if (t != FieldType::String && t != FieldType::Integer && t != FieldType::Decimal) {
            error = "bad column type";
            return false;
        }
    }
    // A request with no rows is refused, whereas parseResult accepts a result without any.
    if (!r.u32(out.rows) || out.rows == 0) {
        error = "bad row count";
        return false;
    }
    // Multiplied in 64 bits, because 70000 rows of 65535 columns would already overflow 32.
    if (!readCells(r, base, static_cast<std::uint64_t>(out.rows) * ncols, out.cells)) {
        error = "truncated rows";
        return false;
    }
    // Cells lie row by row, so the index gives the position: with 3 columns, cell 7 is row 3,
    // column 2. NULL is accepted for every type.
    for (std::size_t i = 0; i < out.cells.size(); ++i) {
        const Cell &cell = out.cells[i];
        if (cell.null)
            continue;
        const std::string_view value(body.data() + cell.offset, cell.length);
        const FieldType t = out.types[i % ncols];
        if ((t == FieldType::Integer && cell.length != 8) || (t == FieldType::Decimal && !isDecimal(value))) {
            error = "bad value in row " + std::to_string(i / ncols + 1) + ", column " +
                    std::to_string(i % ncols + 1);
            return false;
        }
    }
    if (r.left() != 0) {
        error = "trailing bytes after rows";
        return false;
    }
    return true;
}

void ResultWriter::begin(const std::vector<Column> &columns)
{
    m_columns = static_cast<std::uint32_t>(columns.size());
    m_out.push_back('R');
    putU32(m_out, m_columns);
    for (const Column &c : columns) {
        // The length field has 16 bits, so a longer name is cut to 65535 bytes to keep the length
        // and the bytes written in agreement.
        const std::size_t n = std::min<std::size_t>(c.name.size(), 0xffff);
        putU16(m_out, static_cast<std::uint16_t>(n));
        m_out.append(c.name.data(), n);
        putU8(m_out, static_cast<std::uint8_t>(c.type));
        putU32(m_out, c.length);
    }
    // The number of rows is not known yet, so four bytes are reserved. Their position is kept as
    // an offset because the string may reallocate as rows are added.
    m_rowCountAt = m_out.size();
    putU32(m_out, 0);
}

// Both arrays must hold one entry per column given to begin. A null pointer means NULL; otherwise
// the length decides, so values may contain zero bytes.
void ResultWriter::addRow(const char *const *values, const unsigned long *lengths)
{
    for (std::uint32_t i = 0; i < m_columns; ++i) {
        if (!values[i]) {
            putVarint(m_out, 0);
        } else {
            putVarint(m_out, static_cast<std::uint64_t>(lengths[i]) + 1);
            m_out.append(values[i], lengths[i]);
        }
    }
    ++m_rows;
}

// Until this runs the body still says zero rows, and parseResult would reject any cells after the
// head as trailing bytes.
void ResultWriter::finish()
{
    patchU32(m_out, m_rowCountAt, m_rows);
}

// The outputs are cleared first and filled along the way, so after a failure they may hold part of
// a result and must not be used.
bool parseResult(std::string_view body, std::vector<Column> &columns, std::vector<Cell> &cells,
                 std::uint32_t &rows, std::string &error)
{
    columns.clear();
    cells.clear();
    rows = 0;
    if (body.empty() || body[0] != 'R') {
        error = "not a result set";
        return false;
    }
    if (body.size() > 0xffffffffu) {
        error = "result too large";
        return false;
    }
    const auto *base = reinterpret_cast<const unsigned char *>(body.data());
    Reader r(body.substr(1));
    std::uint32_t ncols = 0;
    if (!r.u32(ncols) || ncols > 65535) {
        error = "bad column count";
        return false;
    }
    columns.resize(ncols);
    for (Column &c : columns) {
        std::uint16_t n = 0;
        std::uint8_t t = 0;
        if (!r.u16(n) || r.left() < n) {
            error = "bad column name";
            return false;
        }
        c.name.assign(reinterpret_cast<const char *>(r.p), n);
        r.p += n;
        // The number is checked before it is cast, so that c.type never receives a value outside 1
        // to 8.
        if (!r.u8(t) || t < 1 || t > 8 || !r.u32(c.length)) {
            error = "bad column type";
            return false;
        }
        c.type = static_cast<FieldType>(t);
    }
    if (!r.u32(rows)) {
        error = "bad row count";
        return false;
    }
    if (!readCells(r, base, static_cast<std::uint64_t>(rows) * ncols, cells)) {
        error = "truncated result";
        return false;
    }
    if (r.left() != 0) {
        error = "trailing bytes after result";
        return false;
    }
    return true;
}

std::string encodeExecResult(std::uint64_t affected, std::uint64_t insertId, std::uint32_t warnings)
{
    std::string out;
    out.push_back('A');
    putU64(out, affected);
    putU64(out, insertId);
    putU32(out, warnings);
    return out;
}

bool parseExecResult(std::string_view body, std::uint64_t &affected, std::uint64_t &insertId,
                     std::uint32_t &warnings, std::string &error)
{
    // 21 is the letter, two 64-bit numbers and one 32-bit number. With the size fixed, the reads
    // below cannot run short and their results are not tested.
    if (body.size() != 21 || body[0] != 'A') {
        error = "not an exec result";
        return false;
    }
    Reader r(body.substr(1));
    r.u64(affected);
    r.u64(insertId);
    r.u32(warnings);
    return true;
}

std::string encodeOk()
{
    return std::string(1, 'O');
}

// An empty string means failure: a zlib stream has a header and is never empty, even for empty
// input.
std::string deflate(std::string_view data, int level)
{
    uLongf bound = compressBound(static_cast<uLong>(data.size()));
    std::string out(bound, '\0');
    // `bound` goes in as the buffer's size and comes back as the compressed length, to which the
    // string is then cut.
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &bound, reinterpret_cast<const Bytef *>(data.data()),
                  static_cast<uLong>(data.size()), level) != Z_OK)
        return {};
    out.resize(bound);
    return out;
}

// Returns true only for a complete stream whose output stays within limit. After a failure, out
// may hold the part expanded so far.
bool inflate(std::string_view data, std::string &out, std::size_t limit)
{
    out.clear();
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return false;
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    char buf[65536];
    int rc = Z_OK;
    // A completely filled buffer calls for another pass even when the input is used up, since zlib
    // may still hold output.
    do {
        zs.next_out = reinterpret_cast<Bytef *>(buf);
        zs.avail_out = sizeof buf;
        // The leading :: selects zlib's function; the plain name would find this one.
        rc = ::inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            return false;
        }
        out.append(buf, sizeof buf - zs.avail_out);
        // Checked after each buffer, so out exceeds the limit by at most 65536 bytes before the
        // work stops.
        if (out.size() > limit) {
            inflateEnd(&zs);
            return false;
        }
    } while (rc != Z_STREAM_END && (zs.avail_in > 0 || zs.avail_out == 0));
    inflateEnd(&zs);
    // Input that ends before the stream's end mark leaves the loop with Z_OK and is reported as a
    // failure.
    return rc == Z_STREAM_END;
}

} // namespace rdbproto
