#pragma once

// An xlsx package read on orcus's XML parser (inside the workbook library
// only): which part holds which sheet, the sheet shown on opening, the date
// system, the shared strings, the number formats of the cell styles, and each
// sheet's declared size, cursor and cells.

#include "platform/workbook/cell.h"
#include "platform/workbook/numberformat.h"
#include "platform/workbook/readerror.h"
#include "platform/workbook/readlimits.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace workbook {

class WorkbookBuilder;
class ZipDirectory;

class XlsxScan
{
public:
    struct SheetPart
    {
        QString name;
        QByteArray path; // the part in the package; empty for a chart sheet
        // From the part:
        qint64 declaredRows = 0; // the dimension element's extent from A1; 0 when none
        qint64 declaredColumns = 0;
        qint64 activeRow = -1; // the cursor, 0-based; -1 when the part gives none
        qint64 activeColumn = -1;
    };

    // Reads the workbook part and each sheet part, the sheets and their cells into the builder.
    // False with the error when the package is broken or a limit is passed.
    bool read(const ZipDirectory &zip, const ReadLimits &limits, WorkbookBuilder &builder);

    const std::vector<SheetPart> &sheets() const { return m_sheets; }
    int activeTab() const { return m_activeTab; } // index into sheets()
    bool date1904() const { return m_date1904; }
    // Whether a cell style's number format shows a date or a time.
    DateKind dateKind(quint32 style) const;
    const ReadError &error() const { return m_error; }

private:
    bool fail(const ReadError &error);
    std::optional<QByteArray> part(const ZipDirectory &zip, const QByteArray &path, const ReadLimits &limits);

    std::vector<SheetPart> m_sheets;
    int m_activeTab = 0;
    bool m_date1904 = false;
    std::vector<QString> m_strings;    // the shared strings
    QHash<int, QString> m_formatCodes; // number format id -> code
    std::vector<int> m_cellFormats;    // cell style (xf) -> number format id
    qint64 m_unpacked = 0;
    ReadError m_error;
};

} // namespace workbook
