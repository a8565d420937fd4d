#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A written file read back as a user's spreadsheet program reads it.

// A tab-separated text: fields at tabs, rows at line ends (CR LF, LF or CR).
// A field that starts with a double quote is quoted up to the next lone one,
// across tabs and line ends, "" inside it a quote; a quote anywhere else is
// a character. A line end at the very end starts no row.
QList<QStringList> readTabSeparated(const QString &text);

// Part name of an xlsx package ("xl/styles.xml"); empty when the file or the
// part cannot be read.
QByteArray xlsxPart(const QString &path, const QByteArray &name);
// The number format code of a cell of the first sheet (1-based row and
// column): "General", "#,##0", "0.00%", or the custom code; empty when the
// sheet holds no such cell.
QString xlsxNumberFormat(const QString &path, int row, int column);
