#pragma once

// Wire format of the remote-database service, shared by client and server.
// Plain C++ so that the server needs no Qt. dbserver/PROTOCOL.md describes it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rdbproto {

// The newest version this build speaks. A request announces the version it
// needs: 1 for every operation but Rows, which needs 2, so that a server of
// version 1 refuses only that one (400, "unsupported protocol version").
constexpr int kVersion = 2;
constexpr int kPlainVersion = 1;
constexpr int kRowsVersion = 2;
constexpr const char *kUnsupportedVersion = "unsupported protocol version";

// HTTP headers of the protocol (standard ones are Beast's http::field).
constexpr const char *kHeaderProtocol = "X-Parvex-Protocol";
constexpr const char *kHeaderInstance = "X-Parvex-Instance";
constexpr const char *kHeaderClient = "X-Parvex-Client";
constexpr const char *kHeaderErrorCode = "X-Parvex-Error-Code";
constexpr const char *kHeaderSqlState = "X-Parvex-SqlState";
constexpr const char *kContentType = "application/vnd.parvex.rdb";
// Accept-Encoding and Content-Encoding of compressed results.
constexpr const char *kEncodingDeflate = "deflate";

enum class Op : char {
    Connect = 'C',    // open an instance; no payload
    Disconnect = 'X', // end the instance; no payload
    Query = 'Q',      // payload: SQL text; answer: result set
    Exec = 'E',       // payload: SQL text; answer: exec result
    Rows = 'B', // payload: a statement with one ? per column and the rows bound to it; answer: exec result
};

enum class FieldType : std::uint8_t {
    String = 1,
    Integer = 2,
    Float = 3,
    Decimal = 4,
    Date = 5,
    DateTime = 6,
    Time = 7,
    Blob = 8,
};

struct Column
{
    std::string name;
    FieldType type = FieldType::String;
    std::uint32_t length = 0; // display length the database reports
};

// Where a cell's bytes lie in the result body.
struct Cell
{
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    bool null = true;
};

// Request body: one op byte, then for Query/Exec a u32 length and the SQL text (UTF-8).
std::string encodeRequest(Op op, std::string_view sql = {});
bool decodeRequest(std::string_view body, Op &op, std::string_view &sql, std::string &error);

// Rows request body:
//   'B' u32 sqlLength sql u16 columnCount { u8 type } u32 rowCount { per cell as in a result set }*
// The types a cell may have: String (UTF-8 text), Integer (8 bytes, little-endian,
// signed) and Decimal (ASCII: an optional '-', digits, an optional '.' and digits).
constexpr std::uint32_t kMaxRowsColumns = 65535; // a prepared statement's parameters
constexpr std::size_t kMaxDecimalDigits = 65;
std::string encodeRowsHead(std::string_view sql, const std::vector<FieldType> &types, std::uint32_t rows);
void appendCell(std::string &out, std::string_view value);
void appendNullCell(std::string &out);
void appendIntegerCell(std::string &out, std::int64_t value);

struct RowsRequest
{
    std::string_view sql;
    std::vector<FieldType> types;
    std::uint32_t rows = 0;
    std::vector<Cell> cells; // row by row; offsets into the request body
};
// Checks every cell against its column's type.
bool decodeRows(std::string_view body, RowsRequest &out, std::string &error);
std::int64_t integerCell(std::string_view body, const Cell &cell);

// Result set body:
//   'R' u32 columnCount { u16 nameLength name u8 type u32 length }*
//   u32 rowCount { per cell: varint 0 = NULL, n = n-1 bytes follow }*
class ResultWriter
{
public:
    explicit ResultWriter(std::string &out) : m_out(out) {}
    void begin(const std::vector<Column> &columns);
    void addRow(const char *const *values, const unsigned long *lengths);
    void finish();
    std::uint32_t rowCount() const { return m_rows; }

private:
    std::string &m_out;
    std::size_t m_rowCountAt = 0;
    std::uint32_t m_rows = 0;
    std::uint32_t m_columns = 0;
};

bool parseResult(std::string_view body, std::vector<Column> &columns, std::vector<Cell> &cells,
                 std::uint32_t &rows, std::string &error);

// Exec body: 'A' u64 affectedRows u64 insertId u32 warnings.
std::string encodeExecResult(std::uint64_t affected, std::uint64_t insertId, std::uint32_t warnings);
bool parseExecResult(std::string_view body, std::uint64_t &affected, std::uint64_t &insertId,
                     std::uint32_t &warnings, std::string &error);

// Connect/Disconnect body: 'O'.
std::string encodeOk();

// zlib (deflate) of a body; empty on failure.
std::string deflate(std::string_view data, int level = 1);
bool inflate(std::string_view data, std::string &out, std::size_t limit);

} // namespace rdbproto
