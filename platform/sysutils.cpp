#include "sysutils.h"

using namespace Qt::StringLiterals;

static QString pad2(int v)
{
    return QString::number(v).rightJustified(2, u'0');
}

QString FormatDateTime(const QString &format, const QDateTime &value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    out.reserve(format.size() + 4);
    QChar lastLetter; // nearest date/time letter before the current run
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = format.at(i);
        if (c == u'"' || c == u'\'') {
            const qsizetype end = format.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? n : end;
            out += QStringView(format).mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        const QChar u = c.toUpper();
        if (u != u'Y' && u != u'M' && u != u'D' && u != u'H' && u != u'N' && u != u'S') {
            if (c == u':')
                out += FormatSettings::TimeSeparator;
            else if (c == u'/')
                out += FormatSettings::DateSeparator;
            else
                out += c;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && format.at(i + run).toUpper() == u)
            ++run;
        switch (u.unicode()) {
        case 'Y':
            out += run <= 2 ? pad2(d.year() % 100) : QString::number(d.year()).rightJustified(4, u'0');
            break;
        case 'M':
            if (lastLetter == u'H') {
                out += run >= 2 ? pad2(t.minute()) : QString::number(t.minute());
            } else {
                out += run >= 2 ? pad2(d.month()) : QString::number(d.month());
            }
            break;
        case 'D':
            out += run >= 2 ? pad2(d.day()) : QString::number(d.day());
            break;
        case 'H':
            out += run >= 2 ? pad2(t.hour()) : QString::number(t.hour());
            break;
        case 'N':
            out += run >= 2 ? pad2(t.minute()) : QString::number(t.minute());
            break;
        case 'S':
            out += run >= 2 ? pad2(t.second()) : QString::number(t.second());
            break;
        }
        lastLetter = u;
        i += run;
    }
    return out;
}

bool TryStrToDate(const QString &text, QDate &out)
{
    // Order of the fields from the short format; the separator from the settings.
    const QString fmt = FormatSettings::ShortDateFormat.toLower();
    QList<QChar> order;
    for (const QChar c : fmt)
        if ((c == u'y' || c == u'm' || c == u'd') && !order.contains(c))
            order.append(c);
    if (order.size() != 3)
        return false;
    const QStringList parts = text.trimmed().split(FormatSettings::DateSeparator);
    if (parts.size() != 3)
        return false;
    int y = 0, m = 0, d = 0;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const QString p = parts[i].trimmed();
        if (p.isEmpty() || p.size() > 4)
            return false;
        const int v = p.toInt(&ok);
        if (!ok)
            return false;
        if (order[i] == u'y')
            y = p.size() <= 2 ? 2000 + v : v;
        else if (order[i] == u'm')
            m = v;
        else
            d = v;
    }
    const QDate date(y, m, d);
    if (!date.isValid())
        return false;
    out = date;
    return true;
}

QString DateToStr(const QDate &date)
{
    return FormatDateTime(FormatSettings::ShortDateFormat, QDateTime(date, QTime(0, 0)));
}
