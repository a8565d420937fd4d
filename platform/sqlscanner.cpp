#include "sqlscanner.h"

#include <QHash>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace sql {

namespace {

bool startsLineComment(QStringView text, qsizetype i)
{
    if (text.at(i) == u'#')
        return true;
    if (text.at(i) != u'-' || i + 1 >= text.size() || text.at(i + 1) != u'-')
        return false;
    return i + 2 >= text.size() || text.at(i + 2).unicode() <= 0x20;
}

// End of the quoted piece that opens at i, and whether its closing quote was found.
qsizetype quotedEnd(QStringView text, qsizetype i, bool &closed)
{
    const QChar quote = text.at(i);
    const bool backslashEscapes = quote != u'`';
    for (qsizetype j = i + 1; j < text.size(); ++j) {
        const QChar c = text.at(j);
        if (backslashEscapes && c == u'\\') {
            ++j;
        } else if (c == quote) {
            if (j + 1 < text.size() && text.at(j + 1) == quote) {
                ++j;
                continue;
            }
            closed = true;
            return j + 1;
        }
    }
    closed = false;
    return text.size();
}

} // namespace

QList<Piece> scan(QStringView text)
{
    QList<Piece> pieces;
    const qsizetype n = text.size();
    qsizetype codeStart = 0;
    const auto add = [&](PieceKind kind, qsizetype begin, qsizetype end, bool closed) {
        if (begin > codeStart)
            pieces.append({PieceKind::Code, codeStart, begin - codeStart, true});
        pieces.append({kind, begin, end - begin, closed});
        codeStart = end;
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u'\'' || c == u'"' || c == u'`') {
            bool closed = false;
            const qsizetype end = quotedEnd(text, i, closed);
            add(c == u'`' ? PieceKind::QuotedName : PieceKind::String, i, end, closed);
            i = end;
        } else if (startsLineComment(text, i)) {
            const qsizetype lf = text.indexOf(u'\n', i);
            const qsizetype end = lf < 0 ? n : lf;
            add(PieceKind::Comment, i, end, true);
            i = end;
        } else if (c == u'/' && i + 1 < n && text.at(i + 1) == u'*') {
            const qsizetype close = text.indexOf(u"*/", i + 2);
            const qsizetype end = close < 0 ? n : close + 2;
            add(PieceKind::Comment, i, end, close >= 0);
            i = end;
        } else {
            ++i;
        }
    }
    if (codeStart < n)
        pieces.append({PieceKind::Code, codeStart, n - codeStart, true});
    return pieces;
}

namespace {

// The words of the code and the quoted names at parenthesis depth 0; "a.b" and
// "`a`.`b`" are one word, without their backquotes.
QStringList topLevelWords(QStringView text)
{
    QStringList words;
    QString word;
    bool joined = false; // the word ended with "." and goes on
    int depth = 0;
    const auto end = [&] {
        if (!word.isEmpty() && !joined) {
            words.append(word);
            word.clear();
        }
    };
    for (const Piece &piece : scan(text)) {
        const QStringView part = text.mid(piece.begin, piece.length);
        if (piece.kind == PieceKind::Comment)
            continue;
        if (piece.kind == PieceKind::String) {
            end();
            continue;
        }
        if (piece.kind == PieceKind::QuotedName) {
            if (depth == 0) {
                word += part.mid(1, part.size() - (piece.closed ? 2 : 1)).toString().replace(u"``"_s, u"`"_s);
                joined = false;
            }
            continue;
        }
        for (const QChar c : part) {
            if (c == u'(') {
                end();
                ++depth;
            } else if (c == u')') {
                end();
                depth = qMax(0, depth - 1);
            } else if (depth > 0) {
                continue;
            } else if (c.isLetterOrNumber() || c == u'_' || c == u'$') {
                word += c;
                joined = false;
            } else if (c == u'.' && !word.isEmpty()) {
                word += c;
                joined = true;
            } else {
                joined = false;
                end();
            }
        }
    }
    joined = false;
    end();
    return words;
}

} // namespace

Shape shapeOf(QStringView statement)
{
    const QStringList words = topLevelWords(statement);
    Shape shape;
    if (words.isEmpty())
        return shape;
    shape.kind = words.first().toUpper();
    // The word after which each kind names its table; words that may stand between.
    static const QHash<QString, QString> tableAfter{
        {u"SELECT"_s, u"FROM"_s},       {u"DELETE"_s, u"FROM"_s},   {u"INSERT"_s, u"INTO"_s},
        {u"REPLACE"_s, u"INTO"_s},      {u"UPDATE"_s, u"UPDATE"_s}, {u"LOCK"_s, u"TABLES"_s},
        {u"CREATE"_s, u"TABLE"_s},      {u"DROP"_s, u"TABLE"_s},    {u"ALTER"_s, u"TABLE"_s},
        {u"TRUNCATE"_s, u"TRUNCATE"_s}, {u"CALL"_s, u"CALL"_s},
    };
    static const QStringList modifiers{u"LOW_PRIORITY"_s, u"DELAYED"_s, u"HIGH_PRIORITY"_s, u"IGNORE"_s,
                                       u"QUICK"_s,        u"INTO"_s,    u"TABLE"_s,         u"IF"_s,
                                       u"NOT"_s,          u"EXISTS"_s,  u"TEMPORARY"_s};
    const auto key = tableAfter.constFind(shape.kind);
    if (key == tableAfter.constEnd())
        return shape;
    qsizetype i = 0;
    while (i < words.size() && words.at(i).compare(*key, Qt::CaseInsensitive) != 0)
        ++i;
    for (++i; i < words.size(); ++i) {
        if (!modifiers.contains(words.at(i).toUpper())) {
            shape.table = words.at(i);
            break;
        }
    }
    return shape;
}

} // namespace sql
