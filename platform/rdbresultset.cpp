/*
 * Takes over a result body, has it parsed into columns and cells, and builds the lookup from
 * column name to position.
 */
#include "rdbresultset.h"

namespace rdb {

void RdbResultSet::clear()
{
    body.clear();
    columns.clear();
    cells.clear();
    names.clear();
    index.clear();
    rows = 0;
    affectedRows = 0;
    insertId = 0;
}

platform::Result<> RdbResultSet::load(QByteArray data)
{
    clear();
    // Stored before parsing, because the cells refer to positions in this very array.
    body = std::move(data);
    std::uint32_t n = 0;
    std::string err;
    if (!rdbproto::parseResult(std::string_view(body.constData(), std::size_t(body.size())), columns, cells,
                               n, err)) {
        clear();
        return platform::failure(QString::fromStdString(err));
    }
    rows = int(n);
    names.reserve(int(columns.size()));
    for (int i = 0; i < int(columns.size()); ++i) {
        const QString name = QString::fromUtf8(columns[i].name);
        names.append(name);
        const QString key = name.toLower();
        // With columns "ID" and "id", the key "id" stays at 0, the first of them.
        if (!index.contains(key))
            index.insert(key, i);
    }
    return {};
}

} // namespace rdb
