/*
 * Pure text rules without state: typed numbers and times are brought into the form the screens
 * use, and stored codes and lists into what they show.
 */
#include "trackingtext.h"

#include "framework/lib_general.h"

using namespace Qt::StringLiterals;

QString rm_format_Telephone(const QString &text)
{
    if (text.contains(u'-') || !gf_IsNumber(text))
        return text;
    const QString digits = text.trimmed();
    const bool zero = digits.startsWith(u'0');
    QString mask;
    switch (digits.size()) {
    case 8:
        mask = u"0000-0000"_s;
        break;
    case 9:
        mask = u"00-000-0000"_s;
        break;
    case 10:
        // "0212345678" becomes "02-1234-5678", while "0311234567" becomes "031-123-4567".
        mask = digits.startsWith(u"02"_s) ? u"00-0000-0000"_s : u"000-000-0000"_s;
        break;
    case 11:
        mask = zero ? u"000-0000-0000"_s : u"00-00-000-0000"_s;
        break;
    case 12:
        mask = zero ? u"0000-0000-0000"_s : u"00-00-0000-0000"_s;
        break;
    default:
        return text;
    }
    // Every mask has a place for each digit: they go in from the left.
    QString out;
    // Counts the digits used; it moves on only at a '0' of the mask, so dashes consume none.
    qsizetype d = 0;
    for (const QChar m : mask)
        out += m == u'0' ? digits.at(d++) : m;
    return out;
}

namespace tracking {

QString waybillNumber(const QString &typed)
{
    return gf_DelString(typed, u"-"_s).trimmed();
}

QStringList listEntries(const QString &text)
{
    if (!text.contains(u'$'))
        return {text};
    QStringList entries;
    // Trimming serves the test only, and pieces keep their own spaces. "A$$B" gives "A" and "B";
    // "$" alone gives an empty list.
    for (const QString &piece : text.split(u'$')) {
        if (!piece.trimmed().isEmpty())
            entries << piece;
    }
    return entries;
}

QString csTime(const QString &typed)
{
    // Seconds fall away: "09:30:15" becomes "093015" and then "09:30".
    const QString digits = gf_DelString(typed, u":"_s);
    return digits.left(2) + u':' + digits.mid(2, 2);
}

bool isClaimType(const QString &cssCde)
{
    return cssCde == u"12"_s || cssCde == u"13"_s || cssCde == u"20"_s;
}

bool isClaimConfirmed(const QString &endDat, const QString &cliEnd)
{
    return !endDat.isEmpty() || cliEnd.toUpper() == u"Y"_s;
}

// Goes by HANCDE alone, whereas waybillKindSql() also reads PIKCHK and can tell '반품' apart.
QString waybillKindText(const QString &hancde)
{
    if (hancde.isEmpty())
        return u"일반"_s;
    if (hancde == u"1"_s)
        return u"반송"_s;
    if (hancde == u"2"_s)
        return u"착지변경"_s;
    return hancde;
}

} // namespace tracking
