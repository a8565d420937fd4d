#include "sqlscanner.h"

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

} // namespace sql
