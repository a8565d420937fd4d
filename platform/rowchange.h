#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class TRemoteDBDatabase;

namespace sql {

// What a save writes into one stored row: the table, the keys that find the
// row as it was read, and each column the screen shows with its value as read
// and its value now. Several users work on the same rows, so a save writes only
// the columns whose value changed, each guarded by its value as read:
//
//   UPDATE L222 SET REMARK='파손' WHERE ADDDAT='20261230' AND DUNCDE='1234'
//     AND (REMARK IS NULL OR REMARK='' OR REMARK='파손')
//
// A value another user changed meanwhile is kept unless this user changed that
// column too (to another value than it now holds); then the statement finds no
// row and the save is a conflict.
// Numbers (a QVariant of a numeric type) are compared and written as numbers,
// everything else as text; an empty text and 0 also match NULL as read.
class RowChange
{
public:
    explicit RowChange(QString table) : m_table(std::move(table)) {}

    RowChange &key(const QString &column, const QVariant &value);
    // Written, and guarded, only when after differs from before.
    RowChange &set(const QString &column, const QVariant &before, const QVariant &after);
    // Written with the row whenever another column changes, never guarded (who
    // and when it was changed); an expression is SQL of the statement's own
    // ("SABUNN", "NOW()"), a value goes through the quoting.
    RowChange &stamp(const QString &column, const QVariant &value);
    RowChange &stampExpression(const QString &column, const QString &expression);
    // Written unguarded, and a change of its own: for a row whose values as read are unknown.
    RowChange &write(const QString &column, const QVariant &value);

    QString table() const { return m_table; }
    // True when at least one column's value changed.
    bool changes() const;
    QStringList changedColumns() const;
    // The guarded UPDATE; empty when nothing changed.
    QString updateSql() const;

private:
    struct Column
    {
        QString name;
        QVariant before;
        QVariant after;
        QString expression; // stamps written as SQL
        enum Kind : quint8 { Guarded, Stamp, Unguarded } kind = Guarded;
        bool changed() const;
    };
    QString m_table;
    QList<QPair<QString, QVariant>> m_keys;
    QList<Column> m_columns;
};

// Two values as a save compares them: numbers by value, text with NULL as empty.
bool sameValue(const QVariant &a, const QVariant &b);
// A value as an SQL literal: numbers in their shortest form, the rest quoted.
QString literal(const QVariant &value);
// A number as statements write it: shortest general text, up to 15 significant digits.
QString numberLiteral(double value);

// What became of a save's row.
enum class WriteOutcome : quint8 {
    Written,   // the changed columns were stored
    Unchanged, // nothing to write
    Conflict,  // another user changed a changed column, or the row is gone: nothing written
    Failed,    // the statement failed (error)
};

struct RowWrite
{
    WriteOutcome outcome = WriteOutcome::Failed;
    QString error; // the database's reason, or conflictText() for a conflict
    explicit operator bool() const
    {
        return outcome == WriteOutcome::Written || outcome == WriteOutcome::Unchanged;
    }
};

// Runs the change's UPDATE on db (inside the caller's transaction, if any).
// The server counts the rows a statement found, so a row whose values were
// already the new ones still counts as written.
RowWrite writeRow(TRemoteDBDatabase *db, const RowChange &change);

// The refusal shown when another user changed the same value first.
QString conflictText();
bool isConflict(const QString &error);

} // namespace sql
