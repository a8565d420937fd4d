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

bool RdbResultSet::load(QByteArray data, QString &error)
{
    clear();
    body = std::move(data);
    std::uint32_t n = 0;
    std::string err;
    if (!rdbproto::parseResult(std::string_view(body.constData(), std::size_t(body.size())), columns, cells,
                               n, err)) {
        error = QString::fromStdString(err);
        clear();
        return false;
    }
    rows = int(n);
    names.reserve(int(columns.size()));
    for (int i = 0; i < int(columns.size()); ++i) {
        const QString name = QString::fromUtf8(columns[i].name);
        names.append(name);
        const QString key = name.toLower();
        if (!index.contains(key))
            index.insert(key, i);
    }
    return true;
}

} // namespace rdb
