/*
 * Decides from a number format whether a stored number is a date, a time or a plain number, and
 * builds the matching cell. A format id or a format code is first turned into a DateKind;
 * cellOfNumber() then uses that kind and the file's date system to make the cell. ISO date text
 * takes a path of its own and needs no format.
 */
#include "numberformat.h"

#include <QDate>
#include <QTime>

namespace workbook {

DateKind builtinFormatDateKind(int id)
{
    switch (id) {
    case 14:
    case 15:
    case 16:
    case 17: // d-mmm-yy ...
    case 27:
    case 28:
    case 29:
    case 30:
    case 31: // East Asian dates
    case 34:
    case 35:
    case 36:
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
    case 57:
    case 58:
        return {true, false};
    case 18:
    case 19:
    case 20:
    case 21: // h:mm AM/PM ...
    case 32:
    case 33:
    case 45:
    case 46:
    case 47:
    case 55:
    case 56:
        return {false, true};
    case 22: // m/d/yy h:mm
        return {true, true};
    default:
        return {};
    }
}

DateKind formatCodeDateKind(QStringView code)
{
    // Only the first section decides (the one for positive numbers).
    DateKind kind;
    // Separators leave it alone, so in "h:mm" the m still sees the h before the colon.
    QChar previous;            // the last date or time letter seen
    bool pendingMonth = false; // an 'm' run not yet known to be month or minute
    // Resolves a waiting m run, and does nothing when none waits. In "m/d/yy h:mm" the d makes the
    // first m a month, while in "mm:ss" the s makes it minutes.
    auto settleMonth = [&](bool minute) {
        if (!pendingMonth)
            return;
        (minute ? kind.time : kind.date) = true;
        pendingMonth = false;
    };
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u';')
            break;
        if (c == u'"') { // literal text
            // Stops on the closing quote, which the outer loop then steps over; an unclosed quote
            // runs to the end of the code.
            for (++i; i < code.size() && code[i] != u'"'; ++i) {
            }
            continue;
        }
        if (c == u'\\' || c == u'_' || c == u'*') { // the next character is literal or padding
            ++i;
            continue;
        }
        if (c == u'[') { // [h], [mm], [ss] are elapsed time; [$-412], [Red] are no date
            const qsizetype end = code.indexOf(u']', i);
            if (end < 0)
                break;
            const QStringView inner = code.mid(i + 1, end - i - 1);
            if (!inner.isEmpty()) {
                const QChar f = inner[0].toLower();
                // Up to three equal letters count, so "[hh]" is elapsed time and "[Red]" is not.
                if ((f == u'h' || f == u'm' || f == u's') && inner.size() <= 3) {
                    bool same = true;
                    for (const QChar ic : inner)
                        same = same && ic.toLower() == f;
                    if (same) {
                        kind.time = kind.elapsed = true;
                        previous = f; // "[h]:mm": minutes after the hours
                    }
                }
            }
            i = end;
            continue;
        }
        const QChar l = c.toLower();
        // Tested ahead of the m branch, which would otherwise take the M of "AM/PM" for a month.
        if (l == u'a' && (code.mid(i, 5).compare(u"am/pm", Qt::CaseInsensitive) == 0 ||
                          code.mid(i, 3).compare(u"a/p", Qt::CaseInsensitive) == 0)) {
            kind.time = true;
            i += code.mid(i, 5).compare(u"am/pm", Qt::CaseInsensitive) == 0 ? 4 : 2;
            continue;
        }
        if (l == u'g' && code.mid(i, 7).compare(u"general", Qt::CaseInsensitive) == 0) {
            i += 6;
            continue;
        }
        if (l == u'y' || l == u'd') {
            settleMonth(false);
            kind.date = true;
            previous = l;
        } else if (l == u'h') {
            settleMonth(false);
            kind.time = true;
            previous = l;
        } else if (l == u's') {
            settleMonth(true); // m before s is minutes
            kind.time = true;
            previous = l;
        } else if (l == u'm') {
            while (i + 1 < code.size() && code[i + 1].toLower() == u'm')
                ++i;
            if (previous == u'h')
                kind.time = true; // m after h is minutes
            else
                pendingMonth = true;
            previous = l;
        } else if (c == u'0' || c == u'#' || c == u'?') {
            // A digit placeholder ends the wait for an s, and the m counts as a month.
            settleMonth(false);
        }
    }
    // An m run still waiting at the end is a month, as in "yyyy-mm".
    settleMonth(false);
    return kind;
}

double normalizedSerial(double serial, bool date1904)
{
    // 1904-01-01 is serial 0 in the 1904 system and 1462 days after 1899-12-30.
    if (date1904)
        return serial + 1462;
    // Before March 1900 the 1900 system is one day ahead; its 29 February reads as 1 March.
    return serial >= 1 && serial < 61 ? serial + 1 : serial;
}

Cell cellOfNumber(double value, DateKind kind, bool date1904)
{
    if (!kind.any())
        return Cell::makeNumber(value);
    // A duration skips the shift of date systems: 1.5 stays 36 hours even in a 1904 file.
    if (kind.elapsed && !kind.date)
        return Cell::makeDateTime(value, false, true, true);
    return Cell::makeDateTime(normalizedSerial(value, date1904), kind.date, kind.time);
}

Cell isoDateTimeCell(QStringView iso)
{
    const QDate date = QDate::fromString(iso.left(10).toString(), Qt::ISODate);
    if (!date.isValid())
        return {};
    QTime time(0, 0);
    const qsizetype t = iso.indexOf(u'T');
    if (t >= 0)
        time = QTime::fromString(iso.mid(t + 1, 8).toString(), Qt::ISODate);
    if (!time.isValid())
        return {};
    // Midnight counts as no time, so "2024-03-05T00:00:00" gives the same cell as the bare date.
    return Cell::makeDateTime(serialFromDateTime(date, time), true, time != QTime(0, 0));
}

} // namespace workbook
