#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

#include "rdbproto/rdbproto.h"
#include "result.h"

namespace rdb {

using RdbFieldType = rdbproto::FieldType;

// Rows of one select as the service sent them: the body is kept whole and each
// cell is a view into it, so loading a large list costs one parse and no copy.
struct RdbResultSet
{
    QByteArray body;
    std::vector<rdbproto::Column> columns;
    std::vector<rdbproto::Cell> cells;
    QStringList names;
    QHash<QString, int> index; // lower-cased name -> first column of that name
    int rows = 0;
    qint64 affectedRows = 0;
    qint64 insertId = 0;

    int rowCount() const { return rows; }
    int columnCount() const { return int(columns.size()); }
    const rdbproto::Cell &cell(int row, int col) const
    {
        return cells[std::size_t(row) * columns.size() + col];
    }
    QByteArrayView bytes(int row, int col) const
    {
        const rdbproto::Cell &c = cell(row, col);
        return QByteArrayView(body.constData() + c.offset, c.length);
    }
    int find(const QString &name) const { return index.value(name.toLower(), -1); }

    void clear();
    // Takes over a result-set body; the reason when it is malformed.
    platform::Result<> load(QByteArray data);
};

} // namespace rdb
