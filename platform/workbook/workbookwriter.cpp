/*
 * Writes an xlsx workbook through libxlsxwriter into a temporary file and puts it under its final
 * name only when it is complete. Sheets are added first, then filled by the write methods, which
 * take 1-based positions and go through target() for their checks. The first error is kept and
 * turns later calls into no-ops, so a caller can write everything and look at the result of
 * save(). saveAside() finishes the temporary file, and save() does the same if needed and then
 * renames it. Destroying the writer before save() leaves the target untouched.
 */
#include "workbookwriter.h"

#include "platform/check.h"
#include "platform/workbook/logging.h"
#include "platform/workbook/readerror.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace workbook {

namespace {

// The size of an xlsx sheet, whose last cell is XFD1048576, and the longest text one cell can
// hold.
constexpr int kMaxRows = 1'048'576;
constexpr int kMaxColumns = 16'384;
constexpr int kMaxCellChars = 32'767;

// Groups the digits for messages: 1048576 becomes "1,048,576".
QString count(qint64 n)
{
    return QLocale(QLocale::English).toString(n);
}

#ifdef Q_OS_UNIX
// The process's file-creation mask, read without changing it where the system tells it.
mode_t creationMask()
{
    QFile status(u"/proc/self/status"_s);
    if (status.open(QIODevice::ReadOnly)) {
        // Files under /proc report size 0, so the loop runs until a read returns nothing instead
        // of asking for the end. A blank line would still hold its newline.
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                // The mask is written in octal: "0022" leaves 0644 of the 0666 that save() starts
                // from.
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask);
            }
        }
    }
    // umask() tells the old mask only by setting a new one, so the old one is put back at once.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}
#endif

} // namespace

WorkbookWriter::WorkbookWriter(const QString &path, Memory memory)
    : m_path(path), m_rowByRow(memory == Memory::RowByRow)
{
    const QFileInfo info(path);
    // The temporary file lives beside the target so that the rename stays on one file system.
    m_temp = std::make_unique<QTemporaryFile>(info.absolutePath() + u"/."_s + info.completeBaseName() +
                                              u"-XXXXXX.tmp"_s);
    if (!m_temp->open()) {
        fail(u"파일을 저장할 수 없습니다: %1\n폴더에 쓸 수 있는지 확인해 주세요."_s.arg(info.fileName()));
        return;
    }
    m_temp->close(); // the writer opens the name itself when it saves
    lxw_workbook_options options{};
    // Held in a variable because options keeps only a pointer to the bytes, which must stay valid
    // during the call below.
    const QByteArray tmpdir = QFile::encodeName(QDir::tempPath());
    options.tmpdir = const_cast<char *>(tmpdir.constData());
    // In constant memory mode the library writes out a row as soon as a later one begins, so cells
    // have to come in row order.
    options.constant_memory = m_rowByRow ? LXW_TRUE : LXW_FALSE;
    m_book = workbook_new_opt(QFile::encodeName(m_temp->fileName()).constData(), &options);
    if (!m_book)
        fail(u"파일을 저장할 수 없습니다: %1"_s.arg(info.fileName()));
}

WorkbookWriter::~WorkbookWriter()
{
    discard();
}

// Gives up whatever is not yet saved: the library's workbook goes first, then the temporary file,
// which QTemporaryFile deletes with itself. After a successful save() both are gone already and
// nothing happens.
void WorkbookWriter::discard()
{
    if (m_book) {
        lxw_workbook_free(m_book); // frees without writing
        m_book = nullptr;
    }
    m_temp.reset();
}

// Only the first message is kept and logged; what fails afterwards is mostly its consequence.
void WorkbookWriter::fail(const QString &message)
{
    if (m_error.isEmpty()) {
        m_error = message;
        qCInfo(lcWorkbook) << "workbook not written:" << m_path << message;
    }
}

int WorkbookWriter::addSheet(const QString &name)
{
    if (failed() || !m_book)
        return -1;
    const QByteArray utf8 = name.toUtf8();
    // Spreadsheet programs treat "Data" and "data" as one sheet name, so names are compared
    // without regard to case.
    if (name.isEmpty() || workbook_validate_sheet_name(m_book, utf8.constData()) != LXW_NO_ERROR ||
        m_sheetNames.contains(name, Qt::CaseInsensitive)) {
        fail(u"시트 이름으로 쓸 수 없습니다: '%1'\n31자까지, [ ] : * ? / \\ 없이 정해 주세요."_s.arg(name));
        return -1;
    }
    lxw_worksheet *sheet = workbook_add_worksheet(m_book, utf8.constData());
    if (!sheet) {
        fail(u"시트를 만들 수 없습니다: '%1'"_s.arg(name));
        return -1;
    }
    m_sheets.append(sheet);
    m_sheetNames.append(name);
    return int(m_sheets.size()) - 1;
}

// The common gate of the write methods. It returns null once the writer has failed or its workbook
// is closed, and the caller then does nothing; a position outside the sheet becomes the error
// itself. Callers subtract 1 only after this check, so the library never gets a negative index.
lxw_worksheet *WorkbookWriter::target(int sheet, int row, int column)
{
    if (failed() || !m_book)
        return nullptr;
    PARVEX_CHECK(sheet >= 0 && sheet < m_sheets.size(), fail(u"없는 시트에 쓰려고 했습니다."_s);
                 return nullptr);
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns) {
        fail(u"시트의 범위를 벗어난 셀입니다(%1행 %2열)."_s.arg(count(row), count(column)));
        return nullptr;
    }
    return m_sheets[sheet];
}

// Returns one shared format per combination, so thousands of cells with the same look add a single
// format to the file. Null stands for the default look. The formats belong to m_book, so this is
// called only after target() has confirmed that it is open.
lxw_format *WorkbookWriter::format(bool bold, const QString &numberFormat, bool centred)
{
    if (!bold && numberFormat.isEmpty() && !centred)
        return nullptr;
    // The bar separates flags from number format: bold and centred with "0.00" gives "bc|0.00",
    // while a number format "c0" alone gives "|c0" and cannot pass for a flag.
    const QString key = (bold ? u"b"_s : QString()) + (centred ? u"c|"_s : u"|"_s) + numberFormat;
    lxw_format *f = m_formats.value(key);
    if (!f) {
        f = workbook_add_format(m_book);
        if (bold)
            format_set_bold(f);
        if (!numberFormat.isEmpty())
            format_set_num_format(f, numberFormat.toUtf8().constData());
        if (centred) {
            format_set_align(f, LXW_ALIGN_CENTER);
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        }
        m_formats.insert(key, f);
    }
    return f;
}

void WorkbookWriter::check(int code, int row, int column)
{
    if (code != LXW_NO_ERROR)
        fail(u"%1 셀을 쓰지 못했습니다(%2)."_s.arg(cellName(row, column),
                                                   QString::fromUtf8(lxw_strerror(lxw_error(code)))));
}

void WorkbookWriter::setColumnWidth(int sheet, int column, double width)
{
    // The width concerns a whole column, so row 1 merely satisfies the row check of target().
    if (lxw_worksheet *ws = target(sheet, 1, column))
        check(worksheet_set_column(ws, lxw_col_t(column - 1), lxw_col_t(column - 1), width, nullptr), 1,
              column);
}

void WorkbookWriter::writeText(int sheet, int row, int column, const QString &text, bool bold)
{
    lxw_worksheet *ws = target(sheet, row, column);
    if (!ws)
        return;
    // size() counts UTF-16 units, so a character outside the basic plane, such as an emoji, counts
    // as two.
    if (text.size() > kMaxCellChars) {
        fail(u"%1 셀의 내용이 너무 깁니다(%2자). 한 셀에 %3자까지 쓸 수 있습니다."_s.arg(
            cellName(row, column), count(text.size()), count(kMaxCellChars)));
        return;
    }
    check(worksheet_write_string(ws, lxw_row_t(row - 1), lxw_col_t(column - 1), text.toUtf8().constData(),
                                 format(bold, {})),
          row, column);
}

void WorkbookWriter::writeRow(int sheet, int row, const QStringList &texts, bool bold)
{
    // Texts go to columns 1, 2, 3 and so on; the loop ends at the first cell that fails.
    for (int i = 0; i < texts.size() && !failed(); ++i)
        writeText(sheet, row, i + 1, texts[i], bold);
}

void WorkbookWriter::mergeCells(int sheet, int firstRow, int firstColumn, int lastRow, int lastColumn,
                                const QString &text, bool bold)
{
    PARVEX_CHECK(firstRow <= lastRow && firstColumn <= lastColumn,
                 fail(u"병합할 셀의 범위가 잘못되었습니다."_s);
                 return );
    // The writer cannot merge once rows go out one by one.
    PARVEX_CHECK(!m_rowByRow, fail(u"행 단위로 쓰는 통합 문서에는 셀을 병합할 수 없습니다."_s); return );
    // The library refuses to merge a single cell, so it is written as ordinary text, without the
    // centring of a merged range.
    if (firstRow == lastRow && firstColumn == lastColumn) {
        writeText(sheet, firstRow, firstColumn, text, bold);
        return;
    }
    lxw_worksheet *ws = target(sheet, firstRow, firstColumn);
    // The corners are in order by now, so checking these two covers the whole rectangle.
    if (!ws || !target(sheet, lastRow, lastColumn))
        return;
    if (text.size() > kMaxCellChars) {
        fail(u"%1 셀의 내용이 너무 깁니다(%2자). 한 셀에 %3자까지 쓸 수 있습니다."_s.arg(
            cellName(firstRow, firstColumn), count(text.size()), count(kMaxCellChars)));
        return;
    }
    check(worksheet_merge_range(ws, lxw_row_t(firstRow - 1), lxw_col_t(firstColumn - 1),
                                lxw_row_t(lastRow - 1), lxw_col_t(lastColumn - 1), text.toUtf8().constData(),
                                format(bold, {}, true)),
          firstRow, firstColumn);
}

void WorkbookWriter::writeNumber(int sheet, int row, int column, double value, const QString &numberFormat)
{
    if (lxw_worksheet *ws = target(sheet, row, column))
        check(worksheet_write_number(ws, lxw_row_t(row - 1), lxw_col_t(column - 1), value,
                                     format(false, numberFormat)),
              row, column);
}

// Writes the date as midnight. An invalid date makes an invalid QDateTime, which leaves the cell
// empty.
void WorkbookWriter::writeDate(int sheet, int row, int column, const QDate &date, const QString &numberFormat)
{
    writeDateTime(sheet, row, column, QDateTime(date, QTime(0, 0)), numberFormat);
}

// A date is stored as a serial number, so without a number format the cell shows a plain number.
void WorkbookWriter::writeDateTime(int sheet, int row, int column, const QDateTime &dateTime,
                                   const QString &numberFormat)
{
    lxw_worksheet *ws = target(sheet, row, column);
    // The position was checked first, so a bad one is an error even when there is no date to
    // write.
    if (!ws || !dateTime.isValid())
        return; // no date: the cell stays empty
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    // Date and time are taken as dateTime shows them, with no zone conversion. Milliseconds go
    // into the seconds: 7 s and 250 ms become 7.25.
    lxw_datetime value{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
    check(worksheet_write_datetime(ws, lxw_row_t(row - 1), lxw_col_t(column - 1), &value,
                                   format(false, numberFormat)),
          row, column);
}

// Does the slow and fallible part of saving while the target still has its old content. A workbook
// without sheets is refused, and any earlier error ends here with the temporary file removed.
bool WorkbookWriter::saveAside()
{
    if (m_aside || m_saved)
        return true;
    if (!failed() && m_sheets.isEmpty())
        fail(u"저장할 시트가 없습니다."_s);
    if (failed()) {
        discard();
        return false;
    }
    const lxw_error closed = workbook_close(m_book);
    // workbook_close() frees the workbook even when it fails, so the pointer is dropped before the
    // result is looked at; otherwise discard() would free it again.
    m_book = nullptr;
    if (closed != LXW_NO_ERROR) {
        fail(u"파일을 저장하지 못했습니다: %1 (%2)"_s.arg(QFileInfo(m_path).fileName(),
                                                          QString::fromUtf8(lxw_strerror(closed))));
        discard();
        return false;
    }
    m_aside = true;
    return true;
}

bool WorkbookWriter::save()
{
    if (m_saved)
        return true;
    if (!saveAside())
        return false;
    const QString name = QFileInfo(m_path).fileName();
#ifdef Q_OS_UNIX
    // A temporary file is private to its owner; the workbook gets the mode of any new file.
    ::chmod(QFile::encodeName(m_temp->fileName()).constData(), 0666 & ~creationMask());
#endif
    // One step from the finished temporary file to the name: readers see the old file or the new one.
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(m_temp->fileName()).toStdString(),
                            QFile::encodeName(m_path).toStdString(), error);
    if (error) {
        fail(
            u"파일을 저장하지 못했습니다: %1\n같은 이름의 파일이 다른 프로그램에서 열려 있지 않은지 확인해 주세요."_s
                .arg(name));
        discard();
        return false;
    }
    // The file has left its temporary name, so there is nothing for the QTemporaryFile to delete.
    m_temp->setAutoRemove(false);
    m_temp.reset();
    m_saved = true;
    return true;
}

} // namespace workbook
