#pragma once

// Collects the cells an importer reads, within the reader's limits, and makes
// the Workbook of them (inside the workbook library only). Positions are 0-based.

#include "platform/workbook/numberformat.h"
#include "platform/workbook/workbook.h"

#include <functional>
#include <vector>

namespace workbook {

class WorkbookBuilder
{
public:
    WorkbookBuilder(Format format, const ReadLimits &limits);

    const ReadLimits &limits() const { return m_limits; }

    // -1 (and error() set) past the sheet limit.
    int addSheet(const QString &name);
    int sheetCount() const { return int(m_sheets.size()); }
    QString sheetName(int sheet) const;
    void setActiveSheet(int sheet);
    void setActiveCell(int sheet, qint64 row, qint64 column);

    // False (with error() set) when a limit is passed; the builder then takes nothing more.
    bool put(int sheet, qint64 row, qint64 column, Cell cell);
    // Remembers the cell's format for a number that may be a date (resolved by finish()).
    void setStyle(int sheet, qint64 row, qint64 column, quint32 style);
    // What the file declares of a sheet's size before its cells are read.
    bool checkDeclaredSize(int sheet, qint64 rows, qint64 columns);
    bool checkTextLength(int sheet, qint64 row, qint64 column, qsizetype chars);
    // A cell whose stored value cannot be read: it stays empty and is reported. It counts as a cell.
    bool addUnreadable(int sheet, qint64 row, qint64 column, const QString &raw);
    // The characters of a text the reader keeps for one cell alone (not one of a shared table).
    bool countText(qsizetype chars);

    bool failed() const { return m_error.kind != ReadErrorKind::None; }
    const ReadError &error() const { return m_error; }
    void fail(const ReadError &error);

    // Turns numbers whose style shows a date into dates; styleKind answers for a style.
    Workbook finish(const std::function<DateKind(quint32 style)> &styleKind, bool date1904);

private:
    struct StyleMark
    {
        qint32 row;
        qint32 column;
        quint32 style;
    };
    struct SheetCells
    {
        QString name;
        std::vector<Sheet::Entry> entries;
        std::vector<StyleMark> styles;
        std::vector<Sheet::Unreadable> unreadable;
        int activeRow = 1;
        int activeColumn = 1;
    };

    bool checkPosition(int sheet, qint64 row, qint64 column);

    Format m_format;
    ReadLimits m_limits;
    std::vector<SheetCells> m_sheets;
    int m_activeSheet = 0;
    qint64 m_cellCount = 0;
    qint64 m_textChars = 0;
    ReadError m_error;
};

} // namespace workbook
