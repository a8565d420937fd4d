/*
 * Builds the errors that a failed read reports, each one a kind for the program and a Korean
 * message for the user. The factories put limits and measured sizes into the text through shared
 * helpers, so numbers look the same in all messages. The cell and column naming at the end serves
 * the message about an overlong cell and can also be called on its own.
 */
#include "readerror.h"

#include <QFileInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace workbook {

namespace {

ReadError make(ReadErrorKind kind, const QString &message)
{
    return ReadError{kind, message};
}

// Uses a fixed locale so that digits are grouped the same on every system: 1048576 becomes
// "1,048,576".
QString count(qint64 n)
{
    return QLocale(QLocale::English).toString(n);
}

// Rounds up to whole units of 1048576 bytes. A file one byte over a 10MB limit is shown as 11MB,
// where rounding down would print the same figure as the limit.
QString megabytes(qint64 bytes)
{
    return count((bytes + (1 << 20) - 1) >> 20) + u"MB"_s;
}

} // namespace

ReadError ReadError::unreadable(const QString &path)
{
    // Only the file name is shown, without its folder.
    return make(ReadErrorKind::Unreadable,
                u"파일을 열 수 없습니다: %1\n파일이 있는지, 읽을 수 있는지 확인해 주세요."_s.arg(
                    QFileInfo(path).fileName()));
}

ReadError ReadError::notWorkbook()
{
    return make(ReadErrorKind::NotWorkbook, u"엑셀 파일(xlsx, xls, ods)이 아닙니다."_s);
}

// Has the same kind as notWorkbook, so only the message tells the two apart.
ReadError ReadError::webPage()
{
    return make(
        ReadErrorKind::NotWorkbook,
        u"엑셀 파일이 아닌 웹 문서(HTML)입니다.\n엑셀에서 열어 엑셀 통합 문서로 저장한 뒤 다시 불러와 주세요."_s);
}

ReadError ReadError::damaged()
{
    return make(ReadErrorKind::Damaged, u"파일이 손상되어 읽을 수 없습니다."_s);
}

ReadError ReadError::encrypted()
{
    return make(ReadErrorKind::Encrypted,
                u"암호로 보호된 파일입니다.\n엑셀에서 암호를 해제하여 저장한 뒤 다시 불러와 주세요."_s);
}

ReadError ReadError::fileTooLarge(qint64 bytes, qint64 maxBytes)
{
    return make(ReadErrorKind::TooLarge, u"파일이 너무 큽니다(%1). %2까지 읽을 수 있습니다."_s.arg(
                                             megabytes(bytes), megabytes(maxBytes)));
}

ReadError ReadError::packageTooLarge(qint64 maxBytes)
{
    return make(ReadErrorKind::TooLarge,
                u"파일의 압축을 푼 내용이 너무 큽니다. %1까지 읽을 수 있습니다."_s.arg(megabytes(maxBytes)));
}

ReadError ReadError::sheetTooLarge(const QString &sheet, qint64 rows, qint64 columns, int maxRows,
                                   int maxColumns)
{
    // All values go into one arg call, which replaces the markers in a single pass. With chained
    // calls, a sheet name containing "%2" would be filled in as if it were a marker.
    return make(ReadErrorKind::TooLarge,
                u"'%1' 시트가 너무 큽니다(%2행 %3열). %4행, %5열까지 읽을 수 있습니다."_s.arg(
                    sheet, count(rows), count(columns), count(maxRows), count(maxColumns)));
}

ReadError ReadError::tooManyCells(qint64 maxCells)
{
    return make(ReadErrorKind::TooLarge,
                u"파일의 셀이 너무 많습니다. %1개까지 읽을 수 있습니다."_s.arg(count(maxCells)));
}

ReadError ReadError::tooMuchText(qint64 maxStrings, qint64 maxChars)
{
    return make(ReadErrorKind::TooLarge,
                u"파일의 문자열이 너무 많습니다. 문자열 %1개, 모두 %2자까지 읽을 수 있습니다."_s.arg(
                    count(maxStrings), count(maxChars)));
}

ReadError ReadError::tooManySheets(int maxSheets)
{
    return make(ReadErrorKind::TooLarge,
                u"파일의 시트가 너무 많습니다. %1개까지 읽을 수 있습니다."_s.arg(count(maxSheets)));
}

// Row and column count from 1, and zero or less means the position is not known. Sheet "Data", row
// 3, column 28 begins the message with "'Data' 시트 AB3 셀의"; an empty sheet name drops the sheet
// part.
ReadError ReadError::cellTooLong(const QString &sheet, int row, int column, qint64 chars, int maxChars)
{
    QString where = sheet.isEmpty() ? QString() : u"'%1' 시트 "_s.arg(sheet);
    if (row > 0 && column > 0)
        where += cellName(row, column) + u" 셀의 "_s;
    else
        where += u"셀 "_s;
    return make(ReadErrorKind::TooLarge,
                u"%1내용이 너무 깁니다(%2자). 한 셀에 %3자까지 읽을 수 있습니다."_s.arg(where, count(chars),
                                                                                        count(maxChars)));
}

QString columnName(int column)
{
    QString name;
    // Letters run from A for 1 to Z for 26 with no zero digit, hence the c - 1 in both steps. For
    // 28, 27 % 26 gives B, then c becomes 1 and gives A, so the result is "AB". Zero or a negative
    // column gives an empty name.
    for (int c = column; c > 0; c = (c - 1) / 26)
        name.prepend(QChar(u'A' + (c - 1) % 26));
    return name;
}

QString cellName(int row, int column)
{
    return columnName(column) + QString::number(row);
}

} // namespace workbook
