#pragma once

#include <QString>
#include <QVariant>
#include <QVariantHash>

namespace framework {

// The conditions of a statement with the values they bind. What the user typed
// goes in as a :NAME parameter, never into the text.
struct SqlConditions
{
    QString sql;
    QVariantHash params;

    // Appends a condition with no value in it.
    void add(const QString &condition) { sql += condition; }
    // Appends condition, value bound to :name.
    void add(const QString &condition, const QString &name, const QVariant &value);
    // The same only when value is not empty: an empty search field narrows nothing.
    void addIfSet(const QString &condition, const QString &name, const QString &value);
    // "column BETWEEN :FRMDAT AND :TOODAT "; a short or empty upper date
    // covers every date that starts with it.
    void addDateRange(const QString &column, const QString &from, const QString &to);
};

} // namespace framework
