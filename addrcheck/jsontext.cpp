#include "jsontext.h"

#include "platform/check.h"

using namespace Qt::StringLiterals;

namespace adrilo::JsonText {

QString escaped(const QString &value)
{
    QString out;
    out.reserve(value.size() + 8);
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '"':
            out += u"\\\""_s;
            break;
        case '\\':
            out += u"\\\\"_s;
            break;
        case '\b':
            out += u"\\b"_s;
            break;
        case '\f':
            out += u"\\f"_s;
            break;
        case '\n':
            out += u"\\n"_s;
            break;
        case '\r':
            out += u"\\r"_s;
            break;
        case '\t':
            out += u"\\t"_s;
            break;
        default:
            if (c.unicode() < 0x20)
                out += u"\\u%1"_s.arg(int(c.unicode()), 4, 16, QChar(u'0'));
            else
                out += c;
        }
    }
    return out;
}

QString fill(const QString &tmpl, const QStringList &values)
{
    QString out;
    out.reserve(tmpl.size() + 16 * values.size());
    qsizetype next = 0;
    qsizetype from = 0;
    for (qsizetype at = tmpl.indexOf(u"%s"); at >= 0; at = tmpl.indexOf(u"%s", from)) {
        out += QStringView(tmpl).mid(from, at - from);
        PARVEX_CHECK(next < values.size(), return {});
        out += escaped(values.value(next++));
        from = at + 2;
    }
    PARVEX_CHECK(next == values.size(), return {});
    out += QStringView(tmpl).mid(from);
    return out;
}

} // namespace adrilo::JsonText
