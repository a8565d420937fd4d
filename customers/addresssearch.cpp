/*
 * Turns a keyword into a request URL and the service's reply text into addresses, keeping no state
 * between calls. A search goes from addressSearchUrl through hasReplyForm, a rough look at the raw
 * text, to readAddressReply, which does the real parsing. bracketPart then works on a single road
 * address.
 */
#include "addresssearch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace customers {

namespace {

// The pieces of a text between the separators, trimmed, empty ones left out.
QStringList splitTrimmed(const QString &text, QChar separator)
{
    QStringList parts;
    for (const QString &piece : text.split(separator)) {
        const QString t = piece.trimmed();
        if (!t.isEmpty())
            parts << t;
    }
    return parts;
}

QString memberText(const QJsonObject &o, const QString &name)
{
    // Going through QVariant also turns a number into text, so a zip sent as 12345 reads as
    // "12345"; an absent member gives an empty string.
    return o.value(name).toVariant().toString().trimmed();
}

} // namespace

QUrl addressSearchUrl(const QString &prefix, const QString &keyword)
{
    QStringList words;
    // Encoding each word before joining keeps a typed plus apart from a blank: "a+b c" becomes
    // "a%2Bb+c".
    for (const QString &word : keyword.trimmed().split(u' '))
        words << QString::fromLatin1(QUrl::toPercentEncoding(word));
    return QUrl(prefix + words.join(u'+'), QUrl::TolerantMode);
}

bool hasReplyForm(const QString &reply)
{
    const qsizetype brace = reply.indexOf(u'{');
    const QString body = brace < 0 ? reply : reply.mid(brace + 1);
    const QStringList parts = splitTrimmed(body, u',');
    if (parts.isEmpty())
        return false;
    return parts.first().split(u':').size() >= 2;
}

AddressReply readAddressReply(const QString &reply)
{
    AddressReply answer;
    const QByteArray json = reply.trimmed().toUtf8();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        // A plain value parses inside an array; anything else is no JSON.
        const QJsonDocument wrapped = QJsonDocument::fromJson("[" + json + "]", &error);
        // "5" becomes "[5]" with one element and counts as a plain value. "1,2" gives two and
        // empty text none, so both stay Matches without addresses.
        if (error.error == QJsonParseError::NoError && wrapped.array().size() == 1)
            answer.kind = AddressReply::NotAnObject;
        return answer;
    }
    if (!doc.isObject()) {
        answer.kind = AddressReply::NotAnObject;
        return answer;
    }
    const QJsonArray result = doc.object().value(u"result"_s).toArray();
    for (const QJsonValue &v : result) {
        if (!v.isObject())
            break;
        const QJsonObject o = v.toObject();
        answer.addresses.append(
            {memberText(o, u"zipcde"_s), memberText(o, u"rAddr"_s), memberText(o, u"jAddr"_s)});
    }
    return answer;
}

QString bracketPart(const QString &roadAddress)
{
    if (roadAddress.count(u'(') + roadAddress.count(u'[') >= 2)
        return {};
    const qsizetype open = roadAddress.indexOf(u'(');
    const qsizetype close = roadAddress.indexOf(u')');
    if (open < 0 || close < 0 || open > close)
        return {};
    // For "A (B)" open is 2 and close is 4, so three characters from 2 give "(B)".
    return roadAddress.mid(open, close - open + 1);
}

} // namespace customers
