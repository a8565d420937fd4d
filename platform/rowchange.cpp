/*
 * Turns the edits of one row into a single UPDATE and runs it. The chained calls only collect keys
 * and columns; whether a column counts as changed is decided later, by sameValue, when updateSql
 * builds the text. writeRow executes that text and reads the outcome from the error state and the
 * number of rows found, so a missed guard shows up as zero rows rather than as a database error.
 */
#include "rowchange.h"

#include "logging.h"
#include "sqlquote.h"
#include "txdataset.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace sql {

namespace {

// Goes by the type held, not by the content: a QString "12" is text and gets quoted.
bool numeric(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

QString text(const QVariant &v)
{
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

// The stored value is still the one read, or already the one to be written (a
// value worked out from others, or the same change made by another user): "C=v"
// or "(C=v OR C=w)"; an empty text or 0 as read also matches NULL.
QString guard(const QString &column, const QVariant &before, const QVariant &after)
{
    // One numeric side is enough to test for emptiness as a number: 0 before and 5 after give (C
    // IS NULL OR C=0 OR C=5).
    const bool number = numeric(before) || numeric(after);
    const auto empty = [number](const QVariant &v) { return number ? v.toDouble() == 0 : text(v).isEmpty(); };
    QStringList either{column + u'=' + literal(before)};
    if (empty(before))
        either.prepend(column + u" IS NULL"_s);
    either << column + u'=' + literal(after);
    // The parentheses keep the alternatives together once updateSql joins the conditions with AND.
    return u'(' + either.join(u" OR "_s) + u')';
}

} // namespace

// The magnitude test comes before the cast, because converting a double outside the qint64 range
// is undefined.
QString numberLiteral(double value)
{
    // Whole numbers below 10^15 read the same either way; the integer form is
    // many times quicker, which counts when a grid loads thousands of them.
    if (value == std::trunc(value) && std::abs(value) < 1e15 && !(value == 0 && std::signbit(value)))
        return QString::number(qint64(value));
    // Fractions, large values and negative zero end up here. Fifteen digits drop binary rounding
    // noise: 0.1 + 0.2 is written as 0.3.
    return QString::number(value, 'g', 15);
}

QString literal(const QVariant &value)
{
    if (numeric(value))
        return numberLiteral(value.toDouble());
    return sqlQuote(text(value));
}

// A single numeric side makes this a comparison of numbers, with blank text on the other side
// counting as 0: 0 equals "" and 5 equals "5.0". Text that does not parse, such as "abc", sends
// the pair to the text comparison at the end.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (numeric(a) || numeric(b)) {
        bool okA = true, okB = true;
        const double x =
            numeric(a) ? a.toDouble() : (text(a).trimmed().isEmpty() ? 0 : text(a).toDouble(&okA));
        const double y =
            numeric(b) ? b.toDouble() : (text(b).trimmed().isEmpty() ? 0 : text(b).toDouble(&okB));
        if (okA && okB)
            return x == y;
    }
    return text(a) == text(b);
}

// The conditions are joined with AND, so a key of several columns takes one call for each.
RowChange &RowChange::key(const QString &column, const QVariant &value)
{
    m_keys.append({column, value});
    return *this;
}

// Equal values are recorded too; they are left out only when the statement is built.
RowChange &RowChange::set(const QString &column, const QVariant &before, const QVariant &after)
{
    m_columns.append({column, before, after, QString(), Column::Guarded});
    return *this;
}

RowChange &RowChange::stamp(const QString &column, const QVariant &value)
{
    m_columns.append({column, QVariant(), value, QString(), Column::Stamp});
    return *this;
}

RowChange &RowChange::write(const QString &column, const QVariant &value)
{
    m_columns.append({column, QVariant(), value, QString(), Column::Unguarded});
    return *this;
}

// The expression enters the statement verbatim, so it must not carry user input. updateSql
// recognises this kind of stamp by its non-empty expression.
RowChange &RowChange::stampExpression(const QString &column, const QString &expression)
{
    m_columns.append({column, QVariant(), QVariant(), expression, Column::Stamp});
    return *this;
}

// A stamp never counts as a change, which is why a row with stamps alone produces no statement.
bool RowChange::Column::changed() const
{
    return kind == Unguarded || (kind == Guarded && !sameValue(before, after));
}

QStringList RowChange::changedColumns() const
{
    QStringList names;
    for (const Column &c : m_columns) {
        if (c.changed())
            names << c.name;
    }
    return names;
}

bool RowChange::changes() const
{
    return std::any_of(m_columns.cbegin(), m_columns.cend(), [](const Column &c) { return c.changed(); });
}

QString RowChange::updateSql() const
{
    if (!changes())
        return QString();
    QStringList sets, where;
    for (const auto &[column, value] : m_keys)
        where << column + u'=' + literal(value);
    for (const Column &c : m_columns) {
        if (c.kind == Column::Stamp) {
            sets << c.name + u'=' + (c.expression.isEmpty() ? literal(c.after) : c.expression);
        } else if (c.changed()) {
            sets << c.name + u'=' + literal(c.after);
            // With key DUNCDE '1234' and an edit of DUNCDE from '1234' to '1235', the key
            // condition already checks the value as read, so no guard is added. Should the key
            // hold something other than the before value, the guard stays.
            const bool isKey = std::any_of(m_keys.cbegin(), m_keys.cend(), [&c](const auto &k) {
                return k.first == c.name && sameValue(k.second, c.before);
            });
            if (c.kind == Column::Guarded && !isKey) // a key moving from its value as read is found by it
                where << guard(c.name, c.before, c.after);
        }
    }
    return u"UPDATE "_s + m_table + u" SET "_s + sets.join(u',') + u" WHERE "_s + where.join(u" AND "_s);
}

QString conflictText()
{
    return u"다른 사용자가 먼저 수정한 자료입니다. 다시 조회한 후 저장해 주세요."_s;
}

// Compares the whole text, so a message that was prefixed or reworded on its way is no longer
// recognised as a conflict.
bool isConflict(const QString &error)
{
    return error == conflictText();
}

RowWrite writeRow(TRemoteDBDatabase *db, const RowChange &change)
{
    const QString sql = change.updateSql();
    if (sql.isEmpty())
        return {WriteOutcome::Unchanged, QString()};
    TXDataset ds(db);
    ds.setSQL(sql);
    if (!ds.ExecSQL()) // logged by the connection
        return {WriteOutcome::Failed, ds.lastError()};
    // The statement ran, so zero rows means that a key or a guard matched nothing. This must
    // follow the failure check, or an error could pass for a conflict.
    if (ds.RowsAffected() == 0) {
        qCInfo(lcRdb).noquote() << "update of" << change.table() << "refused: changed by another user"
                                << change.changedColumns().join(u',');
        return {WriteOutcome::Conflict, conflictText()};
    }
    return {WriteOutcome::Written, QString()};
}

} // namespace sql
