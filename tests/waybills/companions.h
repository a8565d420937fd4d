#pragma once

// The rows a waybill has besides its own L111 row, in every table that holds
// them by its number (the scanner schema's queued scans too): made with a
// value of their own, and read back whole, to tell that a renumbering or a
// delete took each along, or that a refused one changed none.

#include "platform/sqlquote.h"
#include "tests/support/testdatabase.h"

#include <QMap>

namespace companions {

using namespace Qt::StringLiterals;

inline QString queuedScans()
{
    return TestDatabase::pdaSchema() + QStringLiteral(".P400");
}

// The tables, the progress row L222 and the key-kept L113 among them.
inline QStringList tables()
{
    return {QStringLiteral("L222"),      QStringLiteral("L113"),
            QStringLiteral("L115"),      QStringLiteral("L114"),
            QStringLiteral("L110"),      QStringLiteral("L109"),
            QStringLiteral("L223"),      QStringLiteral("L117"),
            QStringLiteral("L117_TER"),  QStringLiteral("L107"),
            QStringLiteral("L111_JOBS"), QStringLiteral("J722"),
            QStringLiteral("L111_HJ"),   QStringLiteral("G333"),
            QStringLiteral("L118"),      queuedScans()};
}

// One row in each table but L222 (the caller's) for the waybill of adddat and number (two
// scans), tagged with tag.
inline bool add(const QString &adddat, const QString &number, const QString &tag)
{
    // Each template takes the receipt date, the number and the tag, in its own order.
    const QList<std::pair<QString, QStringList>> statements = {
        {u"INSERT INTO L113 (ADDDAT, DUNCDE) VALUES (%s, %s)"_s, {adddat, number}},
        {u"INSERT INTO L115 (DUNCDE, HISDAT, HISGBN, SABUNN) VALUES (%s, %s, '05', %s)"_s,
         {number, adddat, tag}},
        {u"INSERT INTO L114 (DUNCDE, SLINEE, CUSRMK) VALUES (%s, 1, %s)"_s, {number, tag}},
        {u"INSERT INTO L110 (DUNCDE, GANDAT, TRWDAT) VALUES (%s, %s, %s)"_s, {number, adddat, tag}},
        {u"INSERT INTO L109 (DUNCDE, ADMSLN, ITMLST) VALUES (%s, 1, %s)"_s, {number, tag}},
        {u"INSERT INTO L223 (DUNCDE) VALUES (%s)"_s, {number}},
        {u"INSERT INTO L117 (DUNCDE, DUNSLN, JNGNUM, JNGDAT, JNGSAA) VALUES (%s, 1, '11', %s, %s), "
         u"(%s, 2, '58', %s, %s)"_s,
         {number, adddat, tag, number, adddat, tag}},
        {u"INSERT INTO L117_TER (DUNCDE, JNGDAT, JNGNUM, SABUNN) VALUES (%s, %s, '58', %s)"_s,
         {number, adddat, tag}},
        {u"INSERT INTO L107 (DUNCDE, YUNCDE) VALUES (%s, %s)"_s, {number, tag}},
        {u"INSERT INTO L111_JOBS (DUNCDE, ADDDAT, TONCDE) VALUES (%s, %s, %s)"_s, {number, adddat, tag}},
        {u"INSERT INTO J722 (DUNCDE, TERCDE) VALUES (%s, %s)"_s, {number, tag}},
        {u"INSERT INTO L111_HJ (DUNCDE, HJCODE) VALUES (%s, %s)"_s, {number, tag}},
        {u"INSERT INTO G333 (DUNCDE, ADDDAT, PUMRMK) VALUES (%s, %s, %s)"_s, {number, adddat, tag}},
        {u"INSERT INTO L118 (DUNCDE, CLIHAP, CUSCDE) VALUES (%s, 12000, %s)"_s, {number, tag}},
        {u"INSERT INTO "_s + queuedScans() + u" (DUNCDE, UPPGBN, SCNDAT, SABUNN) VALUES (%s, '11', %s, %s)"_s,
         {number, adddat, tag}},
    };
    for (const auto &[sql, values] : statements) {
        if (!TestDatabase::exec(sqlFormat(sql, values)))
            return false;
    }
    return true;
}

// Every row of a table (schema-qualified for the scanner's) under the number, all columns but
// DUNCDE, as one text.
inline QString rowsOf(const QString &table, const QString &number)
{
    const QString schema = table.contains(u'.') ? table.section(u'.', 0, 0) : TestDatabase::databaseName();
    const QString columns = TestDatabase::scalar(
        sqlFormat(u"SELECT GROUP_CONCAT(CONCAT('QUOTE(', COLUMN_NAME, ')') ORDER BY ORDINAL_POSITION) FROM "
                  u"information_schema.COLUMNS WHERE TABLE_SCHEMA = %s AND TABLE_NAME = %s AND "
                  u"COLUMN_NAME <> 'DUNCDE'"_s,
                  {schema, table.section(u'.', -1)}));
    return TestDatabase::scalar(u"SELECT GROUP_CONCAT(CONCAT_WS('|', "_s + columns +
                                u") ORDER BY 1 SEPARATOR '\\n') FROM "_s + table + u" WHERE DUNCDE = "_s +
                                sqlQuote(number));
}

// rowsOf() of every table.
inline QMap<QString, QString> of(const QString &number)
{
    QMap<QString, QString> rows;
    for (const QString &table : tables())
        rows.insert(table, rowsOf(table, number));
    return rows;
}

// The waybill rows (L111) of the numbers and what of() reads for each, keyed by number and table.
inline QMap<QString, QString> everything(const QStringList &numbers)
{
    QMap<QString, QString> rows;
    for (const QString &n : numbers) {
        rows.insert(n + u" L111"_s, rowsOf(u"L111"_s, n));
        const QMap<QString, QString> each = of(n);
        for (auto it = each.cbegin(); it != each.cend(); ++it)
            rows.insert(n + u' ' + it.key(), it.value());
    }
    return rows;
}

// The tables, each without a row (what of() gives for a number that has none).
inline QMap<QString, QString> none()
{
    QMap<QString, QString> rows;
    for (const QString &table : tables())
        rows.insert(table, QString());
    return rows;
}

// The tables whose rows differ between two readings, each with both texts; empty when none.
inline QStringList differences(const QMap<QString, QString> &expected, const QMap<QString, QString> &actual)
{
    QStringList out;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (actual.value(it.key()) != it.value())
            out << it.key() + u": expected ["_s + it.value() + u"], found ["_s + actual.value(it.key()) +
                       u']';
    }
    return out;
}

} // namespace companions
