#pragma once

// Order rows and number blocks for the tests of the delivery-row writers.

#include "generation/ordertable.h"
#include "generation/resultgridlayout.h"
#include "platform/sqlquote.h"
#include "tests/support/kdmfixtures.h"

#include <QList>
#include <QStringList>

namespace deliveryfixture {

inline QList<generation::LayoutField> fieldsOf(const QStringList &codes)
{
    QList<generation::LayoutField> fields;
    for (const QString &c : codes)
        fields.append({.caption = c, .code = c});
    return fields;
}

// A result grid of those field codes, one list of values per row, the rows
// numbered from 2 as under a title row (or by the numbers given).
struct OrderFixture
{
    OrderFixture(const QStringList &codes, const QList<QStringList> &values, const QString &courier,
                 const QList<int> &numbers = {})
        : layout(generation::ResultGridLayout::build(fieldsOf(codes), courier)), table(layout.columnCount()),
          rows(layout, table)
    {
        rows.reset(int(values.size()));
        for (int r = 0; r < values.size(); ++r) {
            rows.setRowNumber(r, numbers.isEmpty() ? r + 2 : numbers.value(r));
            for (int c = 0; c < codes.size(); ++c)
                rows.setValue(r, codes.at(c), values.at(r).value(c));
        }
    }
    generation::ResultGridLayout layout;
    generation::OrderTable table;
    generation::OrderRows rows;
};

// Fresh number blocks of a courier: for the postal courier collect ("2") from
// 1000 and the others ("3") from 5000; any other courier has one block from 1000.
inline bool numberBlocks(const QString &courier)
{
    using namespace Qt::StringLiterals;
    if (!fixtureSql(u"DELETE FROM J110 WHERE TAKCDE = "_s + sqlQuote(courier)))
        return false;
    if (courier != u"02"_s)
        return fixtureSql(
            u"INSERT INTO J110 (TAKCDE, TAKCD1, FIXNUM, USECHK, FRMNUM, TOONUM, CURNUM, NXTNUM, "
            u"NXTFRM, NXTTOO) VALUES ("_s +
            sqlQuote(courier) + u", '', 0, 'Y', 1000, 9999, 1000, 0, 0, 0)"_s);
    for (const QString &group : {u"2"_s, u"3"_s}) {
        if (!fixtureSql(u"INSERT INTO J110 (TAKCDE, TAKCD1, FIXNUM, USECHK, FRMNUM, TOONUM, CURNUM, NXTNUM, "
                        u"NXTFRM, NXTTOO) VALUES ("_s +
                        sqlQuote(courier) + u", "_s + sqlQuote(group) +
                        (group == u"2"_s ? u", 0, 'Y', 1000, 4999, 1000, 0, 0, 0)"_s
                                         : u", 0, 'Y', 5000, 9999, 5000, 0, 0, 0)"_s)))
            return false;
    }
    return true;
}

} // namespace deliveryfixture
