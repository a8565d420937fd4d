#pragma once

#include <QString>

namespace workbook {

enum class ReadErrorKind : quint8 {
    None,
    Unreadable,  // missing, a folder, no access
    NotWorkbook, // the content is no workbook the reader knows (whatever its name says)
    Damaged,     // a workbook format whose content is broken
    Encrypted,   // protected by a password to open
    TooLarge     // beyond ReadLimits
};

// Why a workbook was not read: the kind for the caller's decisions, the
// message (Korean, for the user) for its message box.
struct ReadError
{
    ReadErrorKind kind = ReadErrorKind::None;
    QString message;

    static ReadError unreadable(const QString &path);
    static ReadError notWorkbook();
    static ReadError webPage();
    static ReadError damaged();
    static ReadError encrypted();
    static ReadError fileTooLarge(qint64 bytes, qint64 maxBytes);
    static ReadError packageTooLarge(qint64 maxBytes);
    static ReadError sheetTooLarge(const QString &sheet, qint64 rows, qint64 columns, int maxRows,
                                   int maxColumns);
    static ReadError tooManyCells(qint64 maxCells);
    static ReadError tooMuchText(qint64 maxStrings, qint64 maxChars);
    static ReadError tooManySheets(int maxSheets);
    static ReadError cellTooLong(const QString &sheet, int row, int column, qint64 chars, int maxChars);
};

// "A1" for row 1, column 1; "AB12" for row 12, column 28.
QString cellName(int row, int column);
QString columnName(int column);

} // namespace workbook
