#include "sqlquote.h"

using namespace Qt::StringLiterals;

QString sqlEscape(const QString &value)
{
    QString out;
    out.reserve(value.size() + 8);
    for (const QChar c : value) {
        switch (c.unicode()) {
        case 0x0000:
            out += u"\\0"_s;
            break;
        case '\'':
            out += u"\\'"_s;
            break;
        case '"':
            out += u"\\\""_s;
            break;
        case '\\':
            out += u"\\\\"_s;
            break;
        case '\n':
            out += u"\\n"_s;
            break;
        case '\r':
            out += u"\\r"_s;
            break;
        case 0x001A:
            out += u"\\Z"_s;
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}

QString sqlQuote(const QString &value)
{
    return u'\'' + sqlEscape(value) + u'\'';
}

QString sqlQuote(qint64 value)
{
    return u'\'' + QString::number(value) + u'\'';
}

QString sqlFormat(const QString &tmpl, const QStringList &values)
{
    QString out;
    out.reserve(tmpl.size() + 16 * values.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < tmpl.size(); ++i) {
        const QChar c = tmpl.at(i);
        if (c != u'%' || i + 1 >= tmpl.size()) {
            out += c;
            continue;
        }
        const QChar k = tmpl.at(i + 1);
        if (k == u'%') {
            out += u'%';
            ++i;
        } else if (k == u's' || k == u'S') {
            Q_ASSERT_X(next < values.size(), "sqlFormat", "fewer values than placeholders");
            out += sqlQuote(next < values.size() ? values.at(next) : QString());
            ++next;
            ++i;
        } else {
            out += c;
        }
    }
    Q_ASSERT_X(next == values.size(), "sqlFormat", "more values than placeholders");
    return out;
}
