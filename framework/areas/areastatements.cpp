/*
 * Builds the SQL text for one area from its field list; nothing is executed here. makeTransSql()
 * picks one builder per mode, and each walks the fields in order and filters them by its own rule:
 * writes() for INSERT and UPDATE, writes() plus key for DELETE, any key for the duplicate check,
 * selects() for SELECT. Texts pass through sqlQuote() and numbers through numberText(), while
 * table and field names are inserted as they are and must come from the program.
 */
#include "areastatements.h"

#include "platform/rowchange.h"
#include "platform/sqlquote.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace framework::areas {

namespace {

const QString kJ104 = u"J104"_s;

bool writes(const AreaField &f)
{
    return f.transactionType == ttAll;
}

// Select-only fields are read but not written. A field of type ftForeignKeyName is left out of the
// columns unless it is a Pop edit.
bool selects(const AreaField &f)
{
    if (f.transactionType != ttAll && f.transactionType != ttSelectOnly)
        return false;
    return f.kind == EditKind::Pop || f.fieldType != ftForeignKeyName;
}

bool joined(const AreaField &f)
{
    return f.kind == EditKind::Pop && !f.joinTable.isEmpty() && !f.joinField.isEmpty();
}

// "F='v'" or "F=n" with the current or the previous value.
QString assignment(const AreaField &f, bool previous)
{
    if (f.kind == EditKind::Num)
        return f.fieldName + u'=' + numberText(previous ? f.previousValue : f.value);
    return f.fieldName + u'=' + sqlQuote(previous ? f.previousText : f.text);
}

// Names and values grow in the same pass, so their positions match. The name is appended after its
// value because an empty name list marks the first value, which takes no comma.
QString insertSql(const QString &table, const QList<AreaField> &fields)
{
    QStringList names;
    QString values;
    for (const AreaField &f : fields) {
        if (!writes(f))
            continue;
        if (f.kind == EditKind::Num)
            values += (names.isEmpty() ? u" "_s : u","_s) + numberText(f.value);
        else
            values += (names.isEmpty() ? QString() : u","_s) + sqlQuote(f.text);
        names << f.fieldName;
    }
    return u"INSERT INTO "_s + table + u" ("_s + names.join(u',') + u")"_s + u" VALUES("_s + values + u")"_s;
}

QString updateSql(const QString &table, const QList<AreaField> &fields, bool wherePrevious, Changes changes)
{
    // Only what changed since the row was read, each guarded by its value as read.
    sql::RowChange change(table);
    for (const AreaField &f : fields) {
        if (!writes(f))
            continue;
        const QVariant now = f.kind == EditKind::Num ? QVariant(f.value) : QVariant(f.text);
        const QVariant was = f.kind == EditKind::Num ? QVariant(f.previousValue) : QVariant(f.previousText);
        // With previous key values, a key changed from 100 to 200 is looked up as 100 and then
        // also handed on as a change to 200, so the row moves to its new key.
        if (f.isKey()) {
            change.key(f.fieldName, wherePrevious ? was : now);
            // Found under the key now typed (moved there already): the key stays as it is.
            if (!wherePrevious && changes == Changes::Guarded)
                continue;
        }
        // All is tested before stamp, so in that mode stamp fields are written like the rest.
        if (changes == Changes::All)
            change.write(f.fieldName, now);
        else if (f.stamp)
            change.stamp(f.fieldName, now);
        else
            change.set(f.fieldName, was, now);
    }
    return change.updateSql();
}

QString deleteSql(const QString &table, const QList<AreaField> &fields)
{
    return u"DELETE FROM "_s + table + u" "_s + u" WHERE "_s + previousKeyCondition(fields);
}

// Asks with the current key values, and takes every key field, even one that writes() would leave
// out. Code, date and ordinary text keys are trimmed first, so "100 " is looked up as "100".
QString dupCheckSql(const QString &table, const QList<AreaField> &fields)
{
    QString sql = u"Select * From"_s + u" "_s + table + u" "_s + u"Where"_s;
    bool first = true;
    for (const AreaField &f : fields) {
        if (!f.isKey())
            continue;
        if (!first)
            sql += u" and"_s;
        first = false;
        sql += u" "_s + f.fieldName;
        if (f.kind == EditKind::Num)
            sql += u" ="_s + numberText(f.value);
        else if (f.kind == EditKind::Plain && f.dataType == dttNumeric)
            sql += u" ="_s + sqlQuote(f.text); // typed text: quoted like any other
        else
            sql += u" ="_s + sqlQuote(f.text.trimmed());
    }
    return sql;
}

// Finds the row by the current values of its selected key fields. Columns carry the table name
// because a joined table can have a field of the same name, and the usual join is made on exactly
// such a pair.
QString selectSql(const QString &table, const QList<AreaField> &fields)
{
    QStringList columns, where;
    QString tables = table;
    for (const AreaField &f : fields) {
        if (!selects(f))
            continue;
        columns << table + u'.' + f.fieldName;
        if (f.isKey()) {
            const QString v = f.kind == EditKind::Num ? numberText(f.value) : f.text;
            where << table + u'.' + f.fieldName + u'=' + sqlQuote(v);
        }
        if (!joined(f))
            continue;
        // The name column under the name of the edit that shows it; an outer
        // join, so that a row whose code is empty or unknown is still found.
        const bool j104 = f.joinTable.compare(kJ104, Qt::CaseInsensitive) == 0;
        const QString name = j104 ? QString(kJ104 + u".CDENME"_s) : QString(f.joinTable + u'.' + f.joinField);
        columns << (f.returnFieldName.isEmpty() ? name : name + u" AS "_s + f.returnFieldName);
        QString on;
        // J104 is matched on two columns: joinField must equal the criteria and CDEKEY the field's
        // value. The criteria stand in ON rather than WHERE, where they would drop rows that have
        // no match and undo the outer join.
        if (j104)
            on = kJ104 + u'.' + f.joinField + u'=' + sqlQuote(f.joinCriteria) + u" AND "_s + table + u'.' +
                 f.fieldName + u'=' + kJ104 + u".CDEKEY"_s;
        else
            on = table + u'.' + f.fieldName + u'=' + f.joinTable + u'.' + f.fieldName;
        tables += u" LEFT OUTER JOIN "_s + f.joinTable + u" ON ("_s + on + u')';
    }
    return u"SELECT "_s + columns.join(u',') + u" From "_s + tables + u" WHERE "_s + where.join(u" and "_s);
}

} // namespace

QString previousKeyCondition(const QList<AreaField> &fields)
{
    // Gives an empty text when no field is both written and a key, so a caller adding it after
    // WHERE needs at least one such field.
    QStringList where;
    for (const AreaField &f : fields) {
        if (writes(f) && f.isKey())
            where << assignment(f, true);
    }
    return where.join(u" and "_s);
}

QString numberText(double value)
{
    return sql::numberLiteral(value);
}

// updateKey and changes matter to tmUpdate alone; the other modes ignore them.
QString makeTransSql(TTransactionMode mode, const QString &table, const QList<AreaField> &fields,
                     KeyValues updateKey, Changes changes)
{
    switch (mode) {
    case tmInsert:
        return insertSql(table, fields);
    case tmUpdate:
        return updateSql(table, fields, updateKey == KeyValues::Previous, changes);
    case tmDelete:
        return deleteSql(table, fields);
    case tmDupCheck:
        return dupCheckSql(table, fields);
    case tmSelect:
        return selectSql(table, fields);
    }
    return QString();
}

} // namespace framework::areas
