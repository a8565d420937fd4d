#include "addressrules.h"

#include "framework/lib_general.h"
#include "textlists.h"

#include <set>

using namespace Qt::StringLiterals;

namespace {

constexpr QChar kBlank = u' ';

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Only U+0020 counts as a blank here; the import has already turned tabs and
// line breaks into blanks.
QString trimBlanks(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from) == kBlank)
        ++from;
    while (to > from && text.at(to - 1) == kBlank)
        --to;
    return text.mid(from, to - from);
}

// The rest of the word from position from (0-based), without its dashes, is a number.
bool restIsNumber(QStringView word, qsizetype from)
{
    return gf_IsNumber(gf_DelString(word.mid(from).toString(), u"-"_s));
}

bool endsWithToken(QStringView word, QStringView token)
{
    return word.endsWith(token);
}

// The first bracketed part of the text by "(" ")", else by "[" "]"; empty when
// neither pair is closed in order.
QString firstBracketPart(const QString &text)
{
    for (const auto &[open, close] : {std::pair{u'(', u')'}, std::pair{u'[', u']'}}) {
        const qsizetype from = text.indexOf(open);
        const qsizetype to = text.indexOf(close);
        if (from >= 0 && to >= 0 && from < to)
            return text.mid(from, to - from + 1);
    }
    return {};
}

} // namespace

QString wf_space_add_chk2(const QString &aAddress)
{
    const QString text = trimBlanks(aAddress);
    const qsizetype first = text.indexOf(u"  ");
    if (first < 0)
        return text; // most addresses: nothing to collapse, nothing copied
    QString out;
    out.reserve(text.size());
    out.append(QStringView(text).left(first));
    for (qsizetype i = first; i < text.size(); ++i) {
        if (text.at(i) == kBlank && i + 1 < text.size() && text.at(i + 1) == kBlank)
            continue;
        out += text.at(i);
    }
    return out;
}

int wf_space_add_count(const QString &aAddress)
{
    return int(trimBlanks(aAddress).count(kBlank));
}

int wf_doro_num_pos(QStringView word)
{
    if (word.size() < 4)
        return 0;
    // Road names that end in none of the road tokens, with their lengths.
    struct Special
    {
        QStringView name;
        int length;
    };
    for (const Special &s :
         {Special{u"강촌문배길1", 6}, Special{u"대전당진고속국도", 8}, Special{u"계변고개", 4}}) {
        if (word.contains(s.name) && restIsNumber(word, s.length))
            return s.length;
    }
    for (QStringView token : {QStringView(u"로"), QStringView(u"길")}) {
        const qsizetype at = word.indexOf(token);
        if (at >= 0 && restIsNumber(word, at + 1))
            return int(at + 1);
    }
    const qsizetype at = word.indexOf(u"거리");
    if (at >= 0 && restIsNumber(word, at + 2))
        return int(at + 2);
    return 0;
}

QString wf_space_Sin_chk(const QString &aAddress)
{
    // Most addresses have no road number joined to its road: nothing is copied for them.
    const auto words = generation::wordsOf(aAddress);
    qsizetype at = -1;
    int p = 0;
    for (qsizetype i = 0; i < words.size() && p == 0; ++i) {
        p = wf_doro_num_pos(words.at(i));
        at = i;
    }
    if (p == 0)
        return aAddress;
    QString joined;
    joined.reserve(aAddress.size() + 2);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QStringView word = words.at(i);
        if (word.isEmpty())
            continue;
        if (i == at)
            joined.append(word.left(p)).append(kBlank).append(word.mid(p));
        else
            joined.append(word);
        joined.append(kBlank);
    }
    return joined.trimmed();
}

QString wf_doro_spacechk(const QString &mjuso)
{
    if (!mjuso.contains(u'길'))
        return mjuso; // no side street to join
    const auto words = generation::wordsOf(mjuso);
    int n = 0; // last word ending in "로"
    int a = 0; // last number word
    int stop = -1;
    for (int i = 0; i < words.size(); ++i) {
        const QStringView w = words.at(i);
        if (endsWithToken(w, u"로")) {
            n = i;
            continue;
        }
        if (gf_IsNumber(w)) {
            a = i;
            continue;
        }
        if (!endsWithToken(w, u"길"))
            continue;
        if (w == u"길" || w == u"번길" || (w.size() == 2 && wf_ganada_chk(w.at(0)))) {
            stop = i;
            break;
        }
    }
    if (stop < 0 || stop != a + 1 || a != n + 1)
        return mjuso;
    QString out = words.at(0).toString();
    for (int j = 1; j < words.size(); ++j) {
        if (j < n + 1 || j > stop)
            out += kBlank;
        out += words.at(j);
    }
    return out;
}

int wf_find_ro_num(const QString &text)
{
    for (qsizetype q = 0; q + 3 < text.size(); ++q) {
        if (text.at(q) == u'로' && text.at(q + 1) == kBlank && isDigit(text.at(q + 2)))
            return int(q + 1);
    }
    return 0;
}

QString wf_space_add_chk(const QString &aAddress)
{
    const QString t = wf_space_add_chk2(aAddress);
    std::set<qsizetype, std::greater<>> drop; // 0-based blanks to remove, from the right

    // '을지로 2가', '신림동 1리': the blank between the name and its section number.
    for (qsizetype p = 0; p + 3 < t.size(); ++p) {
        const QChar c = t.at(p);
        const QChar section = t.at(p + 3);
        if ((c == u'동' || c == u'로') && t.at(p + 1) == kBlank && isDigit(t.at(p + 2)) &&
            (section == u'가' || section == u'리')) {
            drop.insert(p + 1);
            break;
        }
    }

    // '테헤란로 12길', '해운대로 570번길', '…로 2가길': the blank before a numbered side street.
    if (const int p2 = wf_find_ro_num(t); p2 > 0) {
        const QString rest = t.mid(p2 + 1); // from the digit on
        bool sideStreet = rest.contains(u"번길");
        for (qsizetype at = rest.indexOf(u'길', 1); !sideStreet && at > 0; at = rest.indexOf(u'길', at + 1))
            sideStreet = isDigit(rest.at(at - 1)) || wf_ganada_chk(rest.at(at - 1));
        if (sideStreet)
            drop.insert(p2);
    }

    QString out = t;
    for (qsizetype at : drop)
        out.remove(at, 1);
    return out;
}

int wf_garo_count(const QString &text)
{
    return int(text.count(u'(') + text.count(u'['));
}

void wf_juso_garoFind(QString &address)
{
    address = wf_garo_count(address) >= 2 ? QString() : firstBracketPart(address);
}

QString wf_remove_garoCharacter(const QString &aAddress)
{
    const QString part = firstBracketPart(aAddress);
    if (part.isEmpty())
        return aAddress;
    return QString(aAddress).remove(part);
}

bool wf_all_digit(const QString &text)
{
    for (const QChar c : text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

bool wf_find_ziphead(const QString &address, QString &part, QString &zip)
{
    const qsizetype o = address.indexOf(u'(');
    const qsizetype c = address.indexOf(u')');
    if (o < 0 || c < 0 || o > c)
        return false;
    // Positions from 1: the bracket opens the text, or closes within its first ten characters.
    if (o + 1 > 1 && c + 1 > 10)
        return false;
    const QString found = address.mid(o, c - o + 1);
    QString digits = found;
    digits.remove(u'-').remove(u'(').remove(u')');
    if (!wf_all_digit(digits) || (digits.size() != 5 && digits.size() != 6))
        return false;
    part = found;
    zip = digits;
    return true;
}

bool wf_chk_addres(const QString &rString)
{
    if (rString.isEmpty())
        return false;
    const char16_t c = rString.at(0).unicode();
    return c >= 0xAC00 && c <= 0xD7A3;
}

bool wf_ganada_chk(QChar c)
{
    return GanadaChars.contains(c);
}
