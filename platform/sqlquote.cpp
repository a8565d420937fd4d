#include "sqlquote.h"

#include "logging.h"
#include "sqlscanner.h"

using namespace Qt::StringLiterals;

namespace {

bool needsEscape(char16_t c)
{
    return c == 0x0000 || c == '\'' || c == '"' || c == '\\' || c == '\n' || c == '\r' || c == 0x001A;
}

// The escaped text appended to out.
void appendEscaped(QString &out, const QString &value)
{
    // Most values have nothing to escape: they go in whole.
    const char16_t *data = reinterpret_cast<const char16_t *>(value.constData());
    const qsizetype size = value.size();
    qsizetype first = 0;
    while (first < size && !needsEscape(data[first]))
        ++first;
    if (first == size) {
        out += value;
        return;
    }
    out += QStringView(data, first);
    for (qsizetype i = first; i < size; ++i) {
        switch (data[i]) {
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
            out += QChar(data[i]);
            break;
        }
    }
}

} // namespace

QString sqlEscape(const QString &value)
{
    QString out;
    out.reserve(value.size() + 8);
    appendEscaped(out, value);
    return out;
}

void appendSqlQuoted(QString &out, const QString &value)
{
    out += u'\'';
    appendEscaped(out, value);
    out += u'\'';
}

QString sqlQuote(const QString &value)
{
    QString out;
    out.reserve(value.size() + 10);
    appendSqlQuoted(out, value);
    return out;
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
    bool tooFew = false;
    for (const sql::Piece &piece : sql::scan(tmpl)) {
        const QStringView text = QStringView(tmpl).mid(piece.begin, piece.length);
        if (piece.kind != sql::PieceKind::Code) {
            out += text;
            continue;
        }
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            const QChar k = i + 1 < text.size() ? text.at(i + 1) : QChar();
            if (c == u'%' && k == u'%') {
                out += u'%';
                ++i;
            } else if (c == u'%' && (k == u's' || k == u'S')) {
                if (next < values.size())
                    out += sqlQuote(values.at(next));
                else
                    tooFew = true;
                ++next;
                ++i;
            } else {
                out += c;
            }
        }
    }
    if (tooFew || next != values.size()) {
        // A statement with a value missing or left over must not run at all.
        qCWarning(lcRdb).noquote() << "sqlFormat: template has" << next
                                   << "placeholders outside quotes and comments," << values.size()
                                   << "values given; statement refused:" << tmpl.left(200);
        return {};
    }
    return out;
}
