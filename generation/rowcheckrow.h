#pragma once

// The row in hand of the row checks, shared by their source files.

#include "rowcheck.h"

namespace generation {

struct OrderRowCheck::Row
{
    OrderRows &rows;
    int row;
    Path path;
    QString ownText;    // the consignee address text of the length test
    QString senderText; // the sender address text of the refinement
    QStringList reply;  // the courier area reply of this row
    QString phone;      // the cleaned consignee phone
    bool has(const QString &code) const { return rows.layout().column(code) > 0; }
    QString v(const QString &code) const { return rows.value(row, code); }
    void set(const QString &code, const QString &text) { rows.setValue(row, code, text); }
    QString errors() const { return rows.errors(row); }
    void add(const QString &plain, const QString &appended)
    {
        const QString now = errors();
        rows.setErrors(row, now.isEmpty() ? plain : now + appended);
    }
    // The usual pair: the plain text, or ", " and the text.
    void add(const QString &plain) { add(plain, QStringLiteral(", ") + plain); }
    void replace(const QString &text) { rows.setErrors(row, text); }
    QString ferry() const
    {
        const int c = rows.layout().ferryColumn();
        return c > 0 ? rows.cell(row, c) : QString();
    }
    QString jeju() const
    {
        const int c = rows.layout().jejuColumn();
        return c > 0 ? rows.cell(row, c) : QString();
    }
    void setFerry(const QString &text)
    {
        if (const int c = rows.layout().ferryColumn(); c > 0)
            rows.setCell(row, c, text);
    }
    void setJeju(const QString &text)
    {
        if (const int c = rows.layout().jejuColumn(); c > 0)
            rows.setCell(row, c, text);
    }
};

} // namespace generation
