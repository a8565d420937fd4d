#pragma once

#include <QString>
#include <QStringList>

// The one way a value enters SQL text.
//
// sqlQuote() turns any text into a complete MySQL string literal, quotes
// included, with MySQL string-literal escaping (\0 \' \" \\ \n \r \Z). The
// remote-database server keeps every session out of NO_BACKSLASH_ESCAPES, so
// the literal always stands for exactly the text given. MySQL converts quoted
// numbers in comparisons and inserts, so numbers may be quoted too.
//
// sqlFormat() fills a literal template: each "%s" (or "%S") takes the next value
// as sqlQuote(value), "%%" gives one "%". Only the SQL outside quoted literals,
// quoted names and comments is read (sql::scan()), so "DATE_FORMAT(D,'%Y%m%d')"
// and "'100%%'" stay as written. Templates therefore carry no quotes of their own
// around a placeholder: "WHERE USERID = %s", not "WHERE USERID = '%s'".
// A template whose placeholders do not match the values in number gives a null
// QString (the reason is logged), which TXDataset refuses to run: test isNull()
// before concatenating a fragment. Code-built fragments (joins, WHERE parts made
// from other quoted values) are concatenated, never passed as values. New SQL
// prefers TXDataset's named parameters (":NAME").
QString sqlQuote(const QString &value);
QString sqlQuote(qint64 value);
// sqlQuote(value) appended to out: a long statement of many values is built without a string per value.
void appendSqlQuoted(QString &out, const QString &value);
QString sqlFormat(const QString &tmpl, const QStringList &values);

// Escapes without adding the surrounding quotes. Only for building a literal
// out of several pieces inside one pair of quotes; prefer sqlQuote().
QString sqlEscape(const QString &value);
