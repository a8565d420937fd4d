/*
 * Formats numbers by a display pattern, reads such text back and decides what one typed character
 * does to a numeric edit. filterNumKey builds the text as it would stand after the key, rejects it
 * by its form, then reads it with readNumber; a value past a limit is replaced by that limit,
 * written with formatNumber. Nothing is kept between calls, so the caller has to apply the
 * returned action, text and selection.
 */
#include "numformat.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace framework::areas {

QString numPatternForStyle(int style)
{
    static const QStringList patterns{u"#,##0.####"_s, u"#,##0.###"_s,  u"#,##0.##"_s,  u"#,##0.#"_s,
                                      u"#,##0"_s,      u"#,##0.0000"_s, u"#,##0.000"_s, u"#,##0.00"_s,
                                      u"#,##0.0"_s,    u"#,###"_s};
    return style >= 0 && style < patterns.size() ? patterns.at(style) : QString();
}

int numDigitsForStyle(int style)
{
    // Entry n is the number of decimals in pattern n of numPatternForStyle, so the two tables must
    // change together.
    static constexpr int digits[] = {4, 3, 2, 1, 0, 4, 3, 2, 1, 0};
    return style >= 0 && style < 10 ? digits[style] : 0;
}

QString formatNumber(double value, const QString &pattern, QChar decimalSeparator)
{
    if (pattern.isEmpty())
        return QString::number(value, 'g', 15).replace(u'.', decimalSeparator);
    const qsizetype point = pattern.indexOf(u'.');
    const QString intPart = point < 0 ? pattern : pattern.left(point);
    const QString decPart = point < 0 ? QString() : pattern.mid(point + 1);
    const bool thousands = intPart.contains(u',');
    const int minInt = int(intPart.count(u'0'));
    const int minDec = int(decPart.count(u'0'));
    const int maxDec = minDec + int(decPart.count(u'#'));

    // Rounding happens here, on the value without its sign. With "#,##0.##", 1234.5 becomes
    // "1234.50", loses the optional zero below and ends as "1,234.5".
    const QString fixed = QString::number(std::fabs(value), 'f', maxDec);
    const qsizetype dot = fixed.indexOf(u'.');
    QString digits = dot < 0 ? fixed : fixed.left(dot);
    QString decimals = dot < 0 ? QString() : fixed.mid(dot + 1);
    while (decimals.size() > minDec && decimals.endsWith(u'0'))
        decimals.chop(1);
    // All leading zeros go before the required ones are put back, so 0 shows as "0" under "#,##0"
    // but as empty text under "#,###".
    while (digits.size() > 0 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    while (digits.size() < minInt)
        digits.prepend(u'0');
    if (thousands) {
        // Working from the right keeps the positions still to come valid: "1234567" becomes
        // "1234,567", then "1,234,567".
        for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
            digits.insert(i, u',');
    }
    // Tests the rounded text, not the value, so -0.004 under "#,##0.00" shows "0.00" without a
    // minus sign.
    const bool zero =
        std::all_of(fixed.cbegin(), fixed.cend(), [](QChar d) { return d == u'0' || d == u'.'; });
    QString out = (value < 0 && !zero) ? u"-"_s : QString();
    out += digits;
    if (!decimals.isEmpty())
        out += decimalSeparator + decimals;
    return out;
}

double readNumber(const QString &text, QChar decimalSeparator)
{
    if (text.isEmpty() || text == u"-"_s || text == QString(decimalSeparator))
        return 0;
    QString kept;
    for (const QChar c : text) {
        if (c.isDigit() && c.unicode() < 0x80)
            kept += c;
        else if (c == u'-')
            kept += c;
        else if (c == decimalSeparator)
            kept += u'.';
        else if (c == u',' || c == u' ')
            continue;
        else
            return 0;
    }
    bool ok = false;
    const double v = kept.toDouble(&ok);
    return ok ? v : 0;
}

NumKeyResult filterNumKey(const NumKeyInput &in)
{
    const QChar c = in.key;
    const QChar dec = in.decimalSeparator;
    // The key replaces the selection, so the checks look at what remains: a "-" typed over a
    // selected leading "-" is not a second one.
    const QString rest = QString(in.text).remove(in.selStart, in.selLength);
    const QString next = QString(rest).insert(in.selStart, c);
    NumKeyResult r;

    const bool isDigit = c.unicode() >= '0' && c.unicode() <= '9';
    if (!isDigit && c != dec && c != u'-')
        return {.action = NumKeyResult::Discard};
    if (c == dec && (rest.contains(dec) || in.digits == 0))
        return {.action = NumKeyResult::Discard};
    if (c == u'-' && (rest.contains(u'-') || in.min >= 0 || !next.startsWith(u'-')))
        return {.action = NumKeyResult::Discard};
    // With digits at 2, "1.23" passes and "1.234" is discarded.
    if (const qsizetype at = next.indexOf(dec); at >= 0 && next.size() - at - 1 > in.digits)
        return {.action = NumKeyResult::Discard};

    // The added 0 is selected so that the next digit overwrites it: "-", then 5, gives "-5". A
    // lone separator likewise becomes "0.0" with its last 0 selected.
    if (next == u"-"_s)
        return {.action = NumKeyResult::Replace, .text = u"-0"_s, .selStart = 1, .selLength = 1};
    if (next == QString(dec))
        return {.action = NumKeyResult::Replace,
                .text = u'0' + QString(dec) + u'0',
                .selStart = 2,
                .selLength = 1};

    const double v = readNumber(next, dec);
    // The whole limit is selected, so the next key starts a new number.
    auto clampTo = [&](double limit) {
        r.action = NumKeyResult::Replace;
        r.text = formatNumber(limit, in.pattern, dec);
        r.selStart = 0;
        r.selLength = int(r.text.size());
        r.showError = true;
        return r;
    };
    if (v < in.min)
        return clampTo(in.min);
    if (v > in.max)
        return clampTo(in.max);
    return r;
}

} // namespace framework::areas
