#pragma once

// What orcus's ods import leaves out, read from the package beside it (inside
// the workbook library only): formula results that are text, booleans or
// errors, times of day, the spaces, tabs and line breaks of text, the table
// shown on opening and each table's cursor.

#include "platform/workbook/cell.h"
#include "platform/workbook/readlimits.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace workbook {

class OdsScan
{
public:
    struct CellValue
    {
        int table; // index among the tables of the document
        qint64 row; // 0-based
        qint64 column;
        Cell value;
    };
    struct Cursor
    {
        qint64 row = -1;
        qint64 column = -1;
    };

    // content: content.xml; settings: settings.xml (may be empty). False when content is malformed.
    bool read(const QByteArray &content, const QByteArray &settings, const ReadLimits &limits);

    const std::vector<CellValue> &cells() const { return m_cells; }
    QString activeTable() const { return m_activeTable; }
    Cursor cursor(const QString &table) const { return m_cursors.value(table); }

private:
    std::vector<CellValue> m_cells;
    QString m_activeTable;
    QHash<QString, Cursor> m_cursors;
};

} // namespace workbook
