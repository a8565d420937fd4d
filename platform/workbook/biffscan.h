#pragma once

// The records of an .xls workbook stream, BIFF8 (Excel 97 and later) and BIFF5,
// read without trusting them (inside the workbook library only): the password
// record, the date system, the code page, the shared string table, the number
// formats, the sheets with the one shown on opening, and each sheet's declared
// size, cursor and cells (numbers, texts, formula results, booleans, errors).
// A string runs on across CONTINUE records however long it is.

#include "platform/workbook/cell.h"
#include "platform/workbook/numberformat.h"
#include "platform/workbook/readlimits.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <vector>

namespace workbook {

class BiffScan
{
public:
    struct SheetRecord
    {
        QString name;
        bool worksheet = true; // false for chart and macro sheets
        qsizetype offset = 0;  // of its BOF record in the stream
    };
    // What a sheet's records say of it besides its cells.
    struct SheetInfo
    {
        qint64 declaredRows = 0; // from A1 to the last row the dimension record names
        qint64 declaredColumns = 0;
        qint64 activeRow = -1; // the cursor, 0-based; -1 when the sheet gives none
        qint64 activeColumn = -1;
    };
    // Takes one cell (0-based position); false stops the sheet's read.
    using CellSink = std::function<bool(qint64 row, qint64 column, const Cell &cell)>;
    // Told a sheet's declared size before its cells; false stops the read.
    using SizeCheck = std::function<bool(qint64 rows, qint64 columns)>;

    enum class Status { Ok, Damaged, Encrypted, TooMuchText, TooManySheets, Stopped };

    // The workbook's globals. The stream is kept for readSheet().
    Status read(const QByteArray &stream, const ReadLimits &limits);
    // One sheet's records; numbers whose format shows a date come as dates.
    Status readSheet(std::size_t index, const SizeCheck &sizeCheck, const CellSink &sink, SheetInfo &info);

    const std::vector<SheetRecord> &sheets() const { return m_sheets; }
    int activeTab() const { return m_activeTab; } // index into sheets()
    bool date1904() const { return m_date1904; }
    DateKind dateKindOfXf(quint16 xf) const;

private:
    QString decodeBytes(QByteArrayView bytes) const;
    bool countText(qsizetype chars);
    Cell numberCell(double value, quint16 xf) const;

    QByteArray m_stream;
    ReadLimits m_limits;
    bool m_biff8 = true;
    bool m_date1904 = false;
    quint16 m_codePage = 1252;
    int m_activeTab = 0;
    qint64 m_textChars = 0;
    qint64 m_sheetBytes = 0; // read by readSheet() so far
    std::vector<SheetRecord> m_sheets;
    std::vector<QString> m_strings;   // the shared string table
    std::vector<quint16> m_xfFormats; // format number of each XF record
    QHash<quint16, QString> m_formats;
};

} // namespace workbook
