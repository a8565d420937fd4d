#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

class QTemporaryFile;

namespace workbook {

// Writes an xlsx workbook. Rows and columns are 1-based, as in the reader.
// Nothing reaches the chosen name until save() succeeds: the workbook is
// written beside it under a temporary name and then renamed, so a failed or
// abandoned write leaves no half file (and an older file of that name intact).
// The first failure is kept (errorText(), Korean); later calls then do nothing.
class WorkbookWriter
{
public:
    // Whole: the workbook stays in memory until save(), cells in any order.
    // RowByRow: each sheet's rows go out to a scratch file as they are
    // written, so a long list needs little memory; rows must come in order
    // (a cell of a row above the last one written is a failure), and texts
    // are kept in their cells rather than in a shared table.
    enum class Memory { Whole, RowByRow };

    explicit WorkbookWriter(const QString &path, Memory memory = Memory::Whole);
    ~WorkbookWriter();
    WorkbookWriter(const WorkbookWriter &) = delete;
    WorkbookWriter &operator=(const WorkbookWriter &) = delete;

    // The new sheet's index, -1 when the name is not allowed (at most 31
    // characters, none of []:*?/\, not twice).
    int addSheet(const QString &name);
    // Width in characters of the default font, as the spreadsheet program counts it.
    void setColumnWidth(int sheet, int column, double width);

    void writeText(int sheet, int row, int column, const QString &text, bool bold = false);
    // Text cells from column 1 on: a header row (bold) or a row of a list.
    void writeRow(int sheet, int row, const QStringList &texts, bool bold = false);
    // One text over the range, centred both ways (a header over several columns
    // or rows); a range of one cell is a plain text cell. Whole memory only.
    void mergeCells(int sheet, int firstRow, int firstColumn, int lastRow, int lastColumn,
                    const QString &text, bool bold = false);
    // numberFormat: the spreadsheet's format code ("#,##0", "0.00"); empty for General.
    void writeNumber(int sheet, int row, int column, double value, const QString &numberFormat = {});
    void writeDate(int sheet, int row, int column, const QDate &date,
                   const QString &numberFormat = QStringLiteral("yyyy-mm-dd"));
    void writeDateTime(int sheet, int row, int column, const QDateTime &dateTime,
                       const QString &numberFormat = QStringLiteral("yyyy-mm-dd hh:mm:ss"));

    // Writes the workbook and puts it under the chosen name. False with errorText() otherwise.
    bool save();
    // Only the writing, under the temporary name: save() then just renames. The long
    // part of a save, which a worker thread may do (never two threads at once).
    bool saveAside();

    bool failed() const { return !m_error.isEmpty(); }
    QString errorText() const { return m_error; }
    QString path() const { return m_path; }

private:
    lxw_worksheet *target(int sheet, int row, int column);
    lxw_format *format(bool bold, const QString &numberFormat, bool centred = false);
    void check(int code, int row, int column);
    void fail(const QString &message);
    void discard();

    QString m_path;
    std::unique_ptr<QTemporaryFile> m_temp;
    lxw_workbook *m_book = nullptr;
    QList<lxw_worksheet *> m_sheets;
    QStringList m_sheetNames;
    QHash<QString, lxw_format *> m_formats;
    QString m_error;
    bool m_aside = false; // written under the temporary name
    bool m_saved = false;
    bool m_rowByRow = false;
};

} // namespace workbook
