/*
 * Turns plain texts into answers or new texts for callers: dates, character classes, deletions,
 * tokens, fills, telephone numbers and computed columns. The date routines that take a day text
 * read it through toDate, so a dashed and an undashed date mean the same there. The character
 * tests share a few small ASCII and Hangul helpers, and the longer deletions are built from
 * gf_SplitList and gf_DelString. Nothing is remembered between calls; the texts and lists at file
 * level are constants. Bad input shows in the result, as false, an empty text or an empty
 * optional.
 */
#include "lib_general.h"

#include "logging.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

// Shared by gf_IsSpecialChar and both gf_KeepValidChars routines: a character added here passes in
// all three.
const QString kSpecials = u"@~%^*$()-_\\[];:?.<> ,"_s;
// Built from kSpecials, so it has to stay below it: constants in one file are initialised in the
// order they are written.
const QString kSpecials2 = kSpecials + u'|';
// gf_GetToken and gf_TokenCount must cut at the same characters, or a count would not match the
// token numbers.
const QString kTokenSeparators = u"+,-.:;"_s;

bool isDigit(QChar c)
{
    // ASCII digits only; QChar::isDigit would also accept the digits of other scripts.
    return c >= u'0' && c <= u'9';
}

bool isHangulSyllable(QChar c)
{
    // The block of complete syllables. A single consonant or vowel such as U+3131 lies outside it
    // and does not count as Hangul.
    return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3;
}

bool isLatin(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool allDigits(QStringView s)
{
    // An empty text runs through without a failure and gives true, so callers that need digits
    // must check the length themselves.
    for (const QChar c : s) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

// Length of the text without leading and trailing control characters and blanks.
qsizetype trimmedLength(QStringView text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from).unicode() <= 0x20)
        ++from;
    while (to > from && text.at(to - 1).unicode() <= 0x20)
        --to;
    return to - from;
}

// YYYYMMDD or YYYY-MM-DD as a date; an invalid date when it is neither.
QDate toDate(const QString &text)
{
    const QString digits = QString(text).remove(u'-');
    if (digits.size() != 8 || !allDigits(digits))
        return {};
    // Eight digits are not enough: 20230230 passes the test above, but fromString gives an invalid
    // date for it.
    return QDate::fromString(digits, u"yyyyMMdd"_s);
}

} // namespace

bool gf_IsDate(const QString &text)
{
    return toDate(text).isValid();
}

bool gf_IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

QString gf_LastDay(const QString &yyyymm)
{
    bool yearOk = false;
    bool monthOk = false;
    // Only the first six characters are read, so a full YYYYMMDD works as well: "20240215" gives
    // year 2024, month 2 and the answer "29".
    const int year = yyyymm.left(4).toInt(&yearOk);
    const int month = yyyymm.mid(4, 2).toInt(&monthOk);
    // The month test also keeps the index into days within 0 to 11.
    if (!yearOk || !monthOk || month < 1 || month > 12)
        return {};
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int n = (month == 2 && gf_IsLeapYear(year)) ? 29 : days[month - 1];
    return QString::number(n);
}

std::optional<double> gf_DaysBetween(const QString &a, const QString &b)
{
    const QDate da = toDate(a);
    const QDate db = toDate(b);
    if (!da.isValid() || !db.isValid())
        return std::nullopt;
    // daysTo counts from its object to its argument, hence the swapped order: a = 20240301 and b =
    // 20240228 give 2, and swapping a and b gives -2.
    return double(db.daysTo(da));
}

std::optional<QString> gf_AddDaysChecked(const QString &yyyymmdd, int n)
{
    const QDate d = toDate(yyyymmdd);
    if (!d.isValid())
        return std::nullopt;
    // The result never has dashes, even when the input had them. A negative n goes back in time.
    return d.addDays(n).toString(u"yyyyMMdd"_s);
}

QString gf_AddDays(const QString &yyyymmdd, int n)
{
    if (std::optional<QString> date = gf_AddDaysChecked(yyyymmdd, n))
        return *date;
    qCWarning(lcFramework).noquote() << "gf_AddDays: no date:" << yyyymmdd;
    return {};
}

bool gf_IsWithinDays(const QString &date, const QString &base, int n)
{
    const std::optional<QString> from = gf_AddDaysChecked(base, -n);
    // Compared as texts. That equals date order only because year, month and day stand in this
    // order at fixed width, so date must come as YYYYMMDD without dashes.
    return from && *from <= date;
}

bool gf_IsNumber(QStringView text)
{
    const qsizetype n = trimmedLength(text);
    return n > 0 && allDigits(text.left(n));
}

bool gf_HasNumChar(const QString &text)
{
    const qsizetype n = trimmedLength(text);
    for (qsizetype i = 0; i < n; ++i) {
        if (isDigit(text.at(i)) || text.at(i) == u'.')
            return true;
    }
    return false;
}

bool gf_IsHangul(const QString &text)
{
    // The first character alone decides; what follows is not looked at.
    return !text.isEmpty() && isHangulSyllable(text.at(0));
}

bool gf_IsAlpha(const QString &text)
{
    return !text.isEmpty() && isLatin(text.at(0));
}

bool gf_IsSpecialChar(const QString &text)
{
    return text.size() == 1 && kSpecials.contains(text.at(0));
}

QString gf_KeepValidChars(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (isHangulSyllable(c) || kSpecials.contains(c) || isDigit(c) || isLatin(c))
            out += c;
    }
    return out;
}

QString gf_KeepValidChars2(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (isHangulSyllable(c) || kSpecials2.contains(c) || isDigit(c) || c == u'.' || isLatin(c))
            out += c;
    }
    return out;
}

QString gf_FromFirstHangul(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isHangulSyllable(text.at(i)))
            return text.mid(i);
    }
    // Without any Hangul syllable the last character is the answer, and an empty text stays empty.
    return text.right(1);
}

QString gf_DelSpace(const QString &text)
{
    return QString(text).remove(u' ');
}

QString gf_DelString(const QString &text, const QString &sub)
{
    // indexOf finds an empty text at position 0 each time, so the loop below would never end.
    if (sub.isEmpty())
        return text;
    QString out = text;
    // Deleting one occurrence can join a new one; each pass starts from the front.
    for (qsizetype at = out.indexOf(sub); at >= 0; at = out.indexOf(sub))
        out.remove(at, sub.size());
    return out;
}

QString gf_DelStrings(const QString &text, const QString &list)
{
    if (list.isEmpty())
        return text;
    QString out = text;
    // Entries are deleted in list order, each from the result of the one before, so the order can
    // change the outcome. Blank entries between "$" signs are dropped by gf_SplitList.
    for (const QString &entry : gf_SplitList(list, u"$"_s))
        out = gf_DelString(out, entry);
    return out;
}

QString gf_DelBracket(const QString &text)
{
    // Round brackets are tried first, and the first kind that matches ends the work: "a(b)c[d]"
    // becomes "a c[d]".
    for (const auto &[open, close] : {std::pair{u'(', u')'}, std::pair{u'[', u']'}}) {
        const qsizetype from = text.indexOf(open);
        const qsizetype to = text.indexOf(close);
        // replace works on the bracketed text found, not on its position, so identical copies go
        // too: "a(b)c(b)" becomes "a c ".
        if (from >= 0 && to >= 0 && from < to)
            return QString(text).replace(text.mid(from, to - from + 1), u" "_s);
    }
    return text;
}

QString gf_ReplaceAll(const QString &text, const QString &pattern, const QString &replacement)
{
    if (pattern.isEmpty())
        return text;
    QString out = text;
    // A replacement holding the pattern would loop for ever: one pass then.
    if (replacement.contains(pattern))
        return out.replace(pattern, replacement);
    // Searching again from the front also catches patterns formed by a replacement: "aaaa" with
    // "aa" to "a" shrinks to "aaa", "aa" and then "a", where a single pass would stop at "aa".
    for (qsizetype at = out.indexOf(pattern); at >= 0; at = out.indexOf(pattern))
        out.replace(at, pattern.size(), replacement);
    return out;
}

QStringList gf_SplitList(const QString &text, const QString &separator)
{
    // A text without the separator comes back as the only entry, even when it is blank; the blank
    // test below applies to split texts only.
    if (separator.isEmpty() || !text.contains(separator))
        return {text};
    QStringList out;
    QString rest = text;
    for (qsizetype at = rest.indexOf(separator); at >= 0; at = rest.indexOf(separator)) {
        const QString part = rest.left(at);
        // trim serves the test only. Kept parts hold their blanks: " a,,b " split at "," gives "
        // a" and "b ".
        if (!part.trimmed().isEmpty())
            out << part;
        rest = rest.mid(at + separator.size());
    }
    if (!rest.trimmed().isEmpty())
        out << rest;
    return out;
}

QString gf_GetToken(const QString &text, int n)
{
    if (n < 0 || text.isEmpty())
        return {};
    QString token;
    int ended = 0;
    for (const QChar c : text) {
        if (!kTokenSeparators.contains(c)) {
            token += c;
            continue;
        }
        // ended is the number of the token just completed, counted from 0: in "a-b-c" with n = 1
        // the second "-" returns "b".
        if (ended == n)
            return token;
        ++ended;
        token.clear();
    }
    return token;
}

int gf_TokenCount(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // Empty tokens count, as they do in gf_GetToken: "a,,b" has 3, while gf_SplitList would give 2
    // entries.
    int n = 1;
    for (const QChar c : text) {
        if (kTokenSeparators.contains(c))
            ++n;
    }
    return n;
}

QString gf_LPadZero(const QString &text, int width)
{
    return text.size() >= width ? text : text.rightJustified(width, u'0');
}

QString gf_MaskResidentNumber(const QString &number)
{
    // Six digits, the dash if present, and one more digit: "123456-7890123" has 14 characters,
    // keeps 8 and ends in 6 stars.
    const qsizetype keep = number.size() > 6 && number.at(6) == u'-' ? 8 : 7;
    if (number.size() <= keep)
        return number;
    return number.left(keep) + QString(number.size() - keep, u'*');
}

QString gf_RPadHigh(const QString &text, int width)
{
    return text.size() >= width ? text : text.leftJustified(width, QChar(HighFillChar));
}

std::optional<QString> gf_TelFormat(const QString &text)
{
    // Blank input is a success with an empty text, distinct from nullopt for a text that cannot be
    // formatted.
    if (text.trimmed().isEmpty())
        return QString();
    if (text.contains(u'-'))
        return text;
    QString digits = text;
    // Numbers without an area code get "02". Seven digits become nine here, so the next test
    // cannot add it a second time.
    if (digits.size() == 7)
        digits.prepend(u"02"_s);
    if (digits.size() == 8)
        digits.prepend(u"02"_s);
    if (!allDigits(digits))
        return std::nullopt;

    // The masks for 10, 11 and 12 digits have exactly that many places. Every other length shares
    // the nine-place mask, so filling up and overflow happen only there.
    QString mask;
    const auto len = digits.size();
    const bool leadingZero = digits.startsWith(u'0');
    if (len == 10)
        mask = digits.startsWith(u"02"_s) ? u"00-0000-0000"_s : u"000-000-0000"_s;
    else if (len == 11)
        mask = leadingZero ? u"000-0000-0000"_s : u"00-00-000-0000"_s;
    else if (len == 12)
        mask = leadingZero ? u"0000-0000-0000"_s : u"00-00-0000-0000"_s;
    else
        mask = u"00-000-0000"_s;

    // The mask is filled from the right; missing leading digits become "0" and
    // digits beyond the mask stay in front of the first group.
    const qsizetype places = mask.count(u'0');
    // Read as a number: leading zeros stand only where the mask has places for them.
    qsizetype lead = 0;
    while (lead < digits.size() - places && digits.at(lead) == u'0')
        ++lead;
    digits.remove(0, lead);
    // "12345" is filled to "000012345" and comes out as "00-001-2345".
    if (digits.size() < places)
        digits = digits.rightJustified(places, u'0');
    QString out;
    qsizetype d = digits.size() - 1;
    for (qsizetype m = mask.size() - 1; m >= 0; --m) {
        if (mask.at(m) == u'0')
            out.prepend(digits.at(d--));
        else
            out.prepend(mask.at(m));
    }
    // d is -1 when the mask took every digit, and nothing is put in front. With 1212345678 left
    // for nine places, the first "1" remains and gives "121-234-5678".
    return digits.left(d + 1) + out;
}

bool gf_IsTelNo(const QString &text)
{
    const QString d = QString(text).remove(u'-');
    if (!allDigits(d))
        return false;
    switch (d.size()) {
    case 8:
        return d.startsWith(u'1');
    case 9:
        return d.startsWith(u"02"_s) && d.at(2) != u'0';
    case 10:
    case 11: {
        if (d.startsWith(u"02"_s))
            return d.at(2) != u'0';
        // Stored without the leading 0, which is tested separately: for a number starting with
        // 031, mid(1, 2) reads "31".
        static const QStringList areas = {u"10"_s, u"11"_s, u"16"_s, u"17"_s, u"18"_s, u"19"_s, u"31"_s,
                                          u"32"_s, u"33"_s, u"41"_s, u"42"_s, u"43"_s, u"44"_s, u"50"_s,
                                          u"51"_s, u"52"_s, u"53"_s, u"54"_s, u"55"_s, u"61"_s, u"62"_s,
                                          u"63"_s, u"64"_s, u"70"_s, u"80"_s};
        if (!d.startsWith(u'0') || !areas.contains(d.mid(1, 2)))
            return false;
        // The digit after the three-digit prefix must not be 0, except behind 080.
        return d.at(3) != u'0' || d.startsWith(u"080"_s);
    }
    case 12:
        return d.startsWith(u"05"_s);
    default:
        return false;
    }
}

std::optional<double> calcColumnFormula(const QString &formula, const std::function<QString(int)> &cellText,
                                        int currentColumn)
{
    enum class Reading { Outside, Column, Constant };
    Reading state = Reading::Outside;
    QChar pending;
    QString collected;
    double result = 0;

    const auto apply = [&](const QString &operandText) {
        bool numberOk = false;
        const double v = operandText.trimmed().toDouble(&numberOk);
        if (!numberOk)
            return false;
        // No operator yet: the first operand becomes the result. A leading sign works on the
        // initial 0, so "-<5>" gives -5.
        if (pending.isNull()) {
            result = v;
        } else if (pending == u'+') {
            result += v;
        } else if (pending == u'-') {
            result -= v;
        } else if (pending == u'*') {
            result *= v;
        } else {
            if (v == 0)
                return false;
            result /= v;
        }
        return true;
    };

    for (const QChar c : formula) {
        // Inside brackets everything up to the closing sign is operand text, so the "-" in "<-2>"
        // is a sign and not an operator. This test must come before the operator branch.
        if (state == Reading::Column && c != u']') {
            collected += c;
        } else if (state == Reading::Constant && c != u'>') {
            collected += c;
        } else if (state == Reading::Column) {
            bool isIndex = false;
            const int k = collected.toInt(&isIndex);
            state = Reading::Outside;
            if (!apply(cellText(isIndex ? k : currentColumn)))
                return std::nullopt;
        } else if (state == Reading::Constant) {
            state = Reading::Outside;
            if (!apply(collected))
                return std::nullopt;
        } else if (c == u'[') {
            state = Reading::Column;
            collected.clear();
        } else if (c == u'<') {
            state = Reading::Constant;
            collected.clear();
        } else if (c == u'+' || c == u'-' || c == u'*' || c == u'/') {
            // Applied when the next operand closes. With 10 in column 3 and 5 in column 4,
            // "[3]+<2>*[4]" gives 12 and then 60.
            pending = c;
        }
    }
    return result;
}
