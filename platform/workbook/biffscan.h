#pragma once

// The records of an .xls workbook stream that freexl does not give out
// (inside the workbook library only): the password record, the sheet shown on
// opening, each sheet's declared size and cursor, formula results (numbers,
// text, booleans, errors) and boolean and error cells. BIFF8 (Excel 97 and
// later) and BIFF5.

#include "platform/workbook/cell.h"
#include "platform/workbook/numberformat.h"
#include "platform/workbook/readlimits.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace workbook {

class BiffScan
{
public:
    struct CellValue
    {
        qint64 row; // 0-based
        qint64 column;
        Cell value;
        quint16 xf; // the cell's format record; a number result may be a date
    };
    struct SheetRecord
    {
        QString name;
        bool worksheet = true;   // false for chart and macro sheets
        qint64 declaredRows = 0; // from A1 to the last row the dimension record names
        qint64 declaredColumns = 0;
        qint64 activeRow = -1; // the cursor, 0-based; -1 when the sheet gives none
        qint64 activeColumn = -1;
        std::vector<CellValue> cells;
    };

    enum class Status { Ok, Damaged, Encrypted, TooManyCells };

    Status read(const QByteArray &stream, const ReadLimits &limits);

    const std::vector<SheetRecord> &sheets() const { return m_sheets; }
    int activeTab() const { return m_activeTab; } // index into sheets()
    bool date1904() const { return m_date1904; }
    DateKind dateKindOfXf(quint16 xf) const;

private:
    Status readSheet(qsizetype offset, SheetRecord &sheet, const ReadLimits &limits);
    QString decodeBytes(QByteArrayView bytes) const;

    QByteArray m_stream;
    bool m_biff8 = true;
    bool m_date1904 = false;
    quint16 m_codePage = 1252;
    int m_activeTab = 0;
    std::vector<SheetRecord> m_sheets;
    std::vector<quint16> m_xfFormats; // format number of each XF record
    QHash<quint16, QString> m_formats;
};

} // namespace workbook
