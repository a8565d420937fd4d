#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class TRemoteDBDatabase;

// The exports of the inquiry lists: a workbook of text cells or a
// tab-separated text file of the list's shown columns, read from the
// database page by page. Workbooks are saved as ".xlsx"; text files as
// ".txt", written in the Korean Windows code page 949 unless asked otherwise.
namespace framework::lists {

inline constexpr QStringView kWorkbookSuffix = u"xlsx";
inline constexpr QStringView kTextSuffix = u"txt";
inline constexpr int kWorkbookMaxRows = 1048576; // a sheet's rows, the title row included

enum class ExportFormat { Workbook, Text };

struct ExportColumn
{
    enum class Kind {
        Field,     // the field of that name, CR and LF removed; empty without one
        RowNumber, // the row's number from 1, running across the pages
        MemoPiece, // the first piece of the text split at "$" that is not blank
        KeptText,  // as Field; a text file writes it after "'" so a spreadsheet keeps it as text
        Unquoted,  // as Field, double quotes removed too: a spreadsheet reads a field that
                   // starts with one as quoted, over tabs and lines, up to the next
    };
    QString name;
    QString caption;
    Kind kind = Kind::Field;
};

// A column of a keyed order: as the statement names it and as its result field.
struct ExportKey
{
    QString column; // "A.ADDDAT"
    QString field;  // "ADDDAT"
};

struct ExportSource
{
    TRemoteDBDatabase *db = nullptr;
    QString sql; // a select without its limit, with a unique order (unless keys)
    QHash<QString, QVariant> params;
    int pageSize = 5000;
    // Keyed pages, for long lists: sql then ends in its conditions, without its
    // order ("... WHERE A.ADDDAT BETWEEN :F AND :T "), and keys are its order,
    // ascending, never NULL. A page after the first is read from the last key
    // on instead of past an offset, so the last page costs what the first does.
    // The rows of one key are read by one statement: a key may repeat (a joined
    // table with two rows), though not over a whole page.
    QList<ExportKey> keys;
    // A count of the same rows of its own, with the same parameters; empty:
    // sql is counted as a whole.
    QString countSql;
};

struct ExportResult
{
    bool ok = false;
    qint64 rows = 0;
    QString error;  // Korean, for the user
    QString detail; // the database's own error text, for the log
};

// progress: the rows written so far, after each row.
using ExportProgress = std::function<void(qint64 rows)>;

// A new workbook of one sheet: the captions in row 1, then every row; every
// cell a text. Nothing reaches path unless the whole workbook was written; a
// result larger than a sheet holds is refused before anything is written.
ExportResult exportWorkbook(const ExportSource &source, const QList<ExportColumn> &columns,
                            const QString &path, const QString &sheetName,
                            const ExportProgress &progress = {});

// Appends a header line and one line per row to path (made when missing):
// fields separated by tabs, lines ended by CR LF, in the encoding given (a
// name Qt's converters know: "windows-949", "UTF-8"). A tab inside a value is
// removed, as it would move the rest of its row one column on. A failing page
// keeps the lines written before it and answers its error.
ExportResult exportText(const ExportSource &source, const QList<ExportColumn> &columns, const QString &path,
                        const QByteArray &encoding = "windows-949", const ExportProgress &progress = {});

using ExportRow = std::function<bool(qint64 number, const QStringList &values)>;

// Reads the rows of source as the exports do: row gets each row's number from
// 1 and the field texts of columns (empty where the result has no such field);
// reading stops when it answers false. rows: the rows given to row.
ExportResult readExportRows(const ExportSource &source, const QList<ExportColumn> &columns,
                            const ExportRow &row);

// One cell's text by its column's kind (the row number and the text file's
// "'" aside).
QString exportCellText(ExportColumn::Kind kind, const QString &value);

} // namespace framework::lists
