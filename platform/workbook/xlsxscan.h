#pragma once

// What orcus's xlsx import leaves out, read from the package beside it
// (inside the workbook library only): which part holds which sheet, the
// sheet shown on opening, the date system, each sheet's declared size and
// cursor, and the cells the import drops: error values (#DIV/0!, #N/A ...),
// text written into the cell itself, and dates written as dates.

#include "platform/workbook/cell.h"
#include "platform/workbook/readerror.h"
#include "platform/workbook/readlimits.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace workbook {

class ZipDirectory;

class XlsxScan
{
public:
    struct CellValue
    {
        qint64 row; // 0-based
        qint64 column;
        Cell value;
        qint64 chars = 0; // of a text: its whole length (the value holds at most one more than the limit)
    };
    // A cell whose stored value the reader cannot take as its type says.
    struct Unreadable
    {
        qint64 row; // 0-based
        qint64 column;
        QString raw; // the stored value, shortened
    };
    struct SheetPart
    {
        QString name;
        QByteArray path; // the part in the package; empty for a chart sheet
        // From the part:
        qint64 declaredRows = 0; // the dimension element's extent from A1; 0 when none
        qint64 declaredColumns = 0;
        qint64 activeRow = -1; // the cursor, 0-based; -1 when the part gives none
        qint64 activeColumn = -1;
        std::vector<CellValue> cells;
        std::vector<Unreadable> unreadable;
    };

    // Reads the workbook part and each sheet part. False with the error when the package is broken.
    bool read(const ZipDirectory &zip, const ReadLimits &limits);

    const std::vector<SheetPart> &sheets() const { return m_sheets; }
    int activeTab() const { return m_activeTab; } // index into sheets()
    bool date1904() const { return m_date1904; }
    // Relationship parts whose targets name parts by their absolute path, which
    // the package format allows but orcus does not follow: part -> the same
    // relationships with relative targets.
    const QHash<QByteArray, QByteArray> &relativeRels() const { return m_relativeRels; }
    const ReadError &error() const { return m_error; }

private:
    bool fail(const ReadError &error);
    std::optional<QByteArray> part(const ZipDirectory &zip, const QByteArray &path, const ReadLimits &limits);

    std::vector<SheetPart> m_sheets;
    int m_activeTab = 0;
    bool m_date1904 = false;
    QHash<QByteArray, QByteArray> m_relativeRels;
    qint64 m_unpacked = 0;
    ReadError m_error;
};

} // namespace workbook
