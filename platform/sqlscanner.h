#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace sql {

// What a stretch of SQL text is, as MySQL reads it.
enum class PieceKind {
    Code,       // everything outside quotes and comments
    String,     // '...' or "..." with its quotes: "\" escapes the next character, a doubled quote is one
    QuotedName, // `...` with its backquotes: a doubled backquote is one, "\" is plain
    Comment,    // "-- " or "#" up to the line feed (not included), or /* ... */
};

struct Piece
{
    PieceKind kind = PieceKind::Code;
    qsizetype begin = 0;
    qsizetype length = 0;
    bool closed = true; // false when the text ends inside a quote or a /* comment

    qsizetype end() const { return begin + length; }
};

// The one reader of SQL text: sqlFormat() fills placeholders, TXDataset its
// ":NAME" parameters and the test harness splits files at ";", all only in the
// Code pieces. The pieces follow one another and cover the whole text. "--"
// starts a comment only before a blank, a control character or the end, as in
// MySQL ("1--1" is arithmetic).
QList<Piece> scan(QStringView text);

// What a statement does and to which table, read from its code alone: what a
// log may name of it (its values never). Kind is the first word in upper case
// ("SELECT", "INSERT", "START"); table the first one it names outside
// parentheses ("L222", "pda.P400"), empty when it names none.
struct Shape
{
    QString kind;
    QString table;
};
Shape shapeOf(QStringView statement);

} // namespace sql
