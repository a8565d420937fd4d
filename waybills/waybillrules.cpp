/*
 * Pure checks and text helpers for waybill entry, keeping no state between calls. Most are
 * independent, but zipLengthOk expects text that has already been through cleanZip, and
 * addressMatchesZip uses removeFirst to consume each piece of the address it has matched.
 */
#include "waybillrules.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace waybills {

bool checkDigitOk(const QString &number)
{
    if (number.size() < 12)
        return false;
    // Eleven digits overflow 32 bits, hence the 64-bit type.
    qint64 value = 0;
    for (int i = 0; i < 11; ++i) {
        const QChar c = number.at(i);
        // isDigit also accepts digits of other scripts, which the subtraction below would misread.
        if (!c.isDigit() || c.unicode() > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    // The remainder is 0 to 6, so one character suffices: 12345678901 leaves 3, and 123456789013
    // passes.
    return number.at(11) == QString::number(value % 7).at(0);
}

FeeFault feeFault(double fee)
{
    if (fee == 0)
        return FeeFault::Zero;
    // Compared unrounded, so 2999.6 fails here although it rounds to 3000; negative fees land here
    // too.
    if (fee < 3000)
        return FeeFault::Below3000;
    if (std::llround(fee) % 100 != 0)
        return FeeFault::NotHundreds;
    return FeeFault::None;
}

QString cleanZip(const QString &zip)
{
    QString z = zip;
    for (const QChar c : {u'/', u'.', u',', u'-'})
        z.remove(c);
    return z;
}

bool zipLengthOk(const QString &cleanedZip)
{
    return cleanedZip.size() == 5 || cleanedZip.size() == 6;
}

} // namespace waybills

namespace waybills {

QString removeBracket(const QString &text)
{
    for (const auto &[open, close] : {std::pair{u'(', u')'}, std::pair{u'[', u']'}}) {
        const qsizetype from = text.indexOf(open);
        const qsizetype to = text.indexOf(close);
        // A closing bracket ahead of the opening one skips this pair: "a) (b)" comes back
        // unchanged.
        if (from >= 0 && to >= 0 && from < to)
            return QString(text).remove(text.mid(from, to - from + 1));
    }
    return text;
}

QString removeFirst(const QString &text, const QString &part)
{
    const qsizetype at = part.isEmpty() ? -1 : text.indexOf(part);
    return at < 0 ? text : QString(text).remove(at, part.size());
}

bool addressMatchesZip(const QString &address, const QStringList &candidates)
{
    for (const QString &candidate : candidates) {
        const QStringList words = candidate.split(u' ');
        QString rest = address;
        int found = 0;
        for (const QString &word : words) {
            const QString prefix = word.left(2);
            if (!prefix.isEmpty() && rest.contains(prefix)) {
                // Without the removal, two words sharing a prefix could both count on a single
                // occurrence.
                rest = removeFirst(rest, prefix);
                ++found;
            }
        }
        // A candidate with fewer words than needed can never match.
        const int needed = words.value(0).contains(u"세종"_s) ? 2 : 3;
        if (found >= needed)
            return true;
    }
    return false;
}

bool telephoneOk(const QString &telephone)
{
    if (telephone.isEmpty())
        return true;
    const QString digits = QString(telephone).remove(u'-');
    if (digits.isEmpty() || digits.size() > 12)
        return false;
    return std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString entryStamp(const QDateTime &when)
{
    return when.toString(u"yyyyMMdd HH:mm:ss"_s);
}

bool rangeBoundOk(const QString &bound)
{
    bool ok = false;
    const qint64 value = bound.trimmed().toLongLong(&ok);
    if (!ok || value <= 0)
        return false;
    // Counted on the parsed value, so leading zeros drop out: "001234567890" has 10 digits and
    // fails.
    const int digits = int(QString::number(value).size());
    return digits == 11 || digits == 12;
}

} // namespace waybills
