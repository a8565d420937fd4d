#include "textlists.h"

#include "framework/lib_general.h"

QStringList wf_Rtn_StringList(const QString &text, const QString &separator)
{
    if (separator.isEmpty())
        return {text};
    // One character is found by the character search, much faster than the text search.
    if (separator.size() == 1)
        return text.split(separator.front(), Qt::KeepEmptyParts);
    return text.split(separator, Qt::KeepEmptyParts);
}

QStringList wf_Rtn_StringList2(const QString &str, const QString &aguumsk)
{
    return gf_SplitList(str, aguumsk);
}

namespace generation {

QVarLengthArray<QStringView, 16> wordsOf(QStringView text)
{
    QVarLengthArray<QStringView, 16> words;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u' ') {
            words.append(text.sliced(from, i - from));
            from = i + 1;
        }
    }
    words.append(text.sliced(from));
    return words;
}

namespace {

// Whether every part is one character: then one pass over the text does them all.
bool singleCharacters(std::initializer_list<QStringView> parts)
{
    for (QStringView p : parts) {
        if (p.size() != 1)
            return false;
    }
    return true;
}

bool isOneOf(QChar c, std::initializer_list<QStringView> parts)
{
    for (QStringView p : parts) {
        if (p.front() == c)
            return true;
    }
    return false;
}

} // namespace

// Most cells hold none of the parts: only a part that is there is replaced.
QString removeAll(QString text, std::initializer_list<QStringView> parts)
{
    if (singleCharacters(parts)) {
        qsizetype kept = 0;
        const qsizetype size = text.size();
        for (qsizetype i = 0; i < size; ++i) {
            const QChar c = text.at(i);
            if (isOneOf(c, parts))
                continue;
            if (kept != i)
                text[kept] = c;
            ++kept;
        }
        if (kept != size)
            text.truncate(kept);
        return text;
    }
    for (QStringView p : parts) {
        if (text.contains(p))
            text.remove(p.toString());
    }
    return text;
}

QString blankAll(QString text, std::initializer_list<QStringView> parts)
{
    if (singleCharacters(parts)) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (isOneOf(text.at(i), parts))
                text[i] = u' ';
        }
        return text;
    }
    for (QStringView p : parts) {
        if (text.contains(p))
            text.replace(p.toString(), QStringLiteral(" "));
    }
    return text;
}

} // namespace generation
