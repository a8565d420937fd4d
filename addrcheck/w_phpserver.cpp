// Postal delivery-area lookups and the courier EDI area code.

#include "adrilo.h"
#include "adrilosettings.h"
#include "httpclient.h"
#include "narrowtext.h"
#include "networkcall.h"
#include "resultholder.h"
#include "resultrecord.h"
#include "soapenvelope.h"
#include "xmldocument.h"

#include <QXmlStreamWriter>

#include <optional>

using namespace Qt::StringLiterals;
using namespace adrilo;

namespace {

ResultHolder g_holder;

const QString kEdiOperation = u"W_PHP_NTx_Get_RcvDivCd_FixCust"_s;

QString postalStructureError()
{
    return ResultRecord::record({u"error"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, u"0"_s});
}

QString postalBatchFailure(const QString &key)
{
    return ResultRecord::record({u"error"_s, {}, {}, {}, {}, {}, {}, key});
}

QString ediSystemError()
{
    return ResultRecord::record({u"error"_s, u"system error"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
}

enum class PostalOutcome { Record, NoRecord, CallFailed };

struct PostalReading
{
    PostalOutcome outcome = PostalOutcome::NoRecord;
    QString record;
};

// Spaces and control characters off both ends.
QString trimmedAnswer(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

// batchKey: nothing for the single form, the caller's key for the batch form.
PostalReading readPostalAnswer(const QString &answer, const std::optional<QString> &batchKey)
{
    const bool single = !batchKey.has_value();
    const std::optional<XmlDocument> doc = XmlDocument::parse(trimmedAnswer(answer));
    if (!doc)
        return {PostalOutcome::CallFailed, {}};
    if (doc->topLevelNodes().size() != 2 || doc->topLevelNodes().first() != u"xml"_s)
        return {PostalOutcome::Record, single ? postalStructureError() : postalBatchFailure(*batchKey)};

    const XmlElement *root = doc->elementAt(1);
    if (root && root->qualifiedName == u"result"_s) {
        static const QStringList singleNames{u"arrCnpoNm"_s,   u"delivPoNm"_s, u"delivAreaCd"_s,
                                             u"printAreaCd"_s, u"refineZip"_s, u"courseNo"_s,
                                             u"refineAddr"_s};
        const qsizetype wanted = single ? singleNames.size() : singleNames.size() - 1;
        QStringList values;
        for (qsizetype i = 0; i < wanted; ++i) {
            const std::optional<QString> v = root->childText(singleNames.at(i));
            if (!v) {
                if (single)
                    return {
                        PostalOutcome::Record,
                        ResultRecord::record(
                            {u"error"_s, u"address error"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}, u"0"_s})};
                return {
                    PostalOutcome::Record,
                    ResultRecord::record({u"error"_s, u"address error"_s, {}, {}, {}, {}, {}, *batchKey})};
            }
            values.append(*v);
        }
        QStringList fields{u"ok"_s};
        fields += values;
        if (single)
            fields += QStringList{{}, {}, {}, u"0"_s};
        else
            fields.append(*batchKey);
        return {PostalOutcome::Record, ResultRecord::record(fields)};
    }
    if (root && root->qualifiedName == u"error"_s) {
        const std::optional<QString> message = root->childText(u"message");
        if (!message)
            return {PostalOutcome::CallFailed, {}};
        if (single)
            return {PostalOutcome::Record,
                    ResultRecord::record({u"error"_s, *message, {}, {}, {}, {}, {}, {}, {}, {}, {}, u"0"_s})};
        return {PostalOutcome::Record,
                ResultRecord::record({u"error"_s, *message, {}, {}, {}, {}, {}, *batchKey})};
    }
    return {single ? PostalOutcome::Record : PostalOutcome::NoRecord, {}};
}

// The form values go out percent-encoded in CP949, so "&", "=" or "%" inside them stay values.
QByteArray formValue(const QString &value)
{
    return NarrowText::fromWide(value).toPercentEncoding();
}

const QByteArray kPostalContentType = "application/x-www-form-urlencoded;charset=euc-kr";

QByteArray postalForm(const QString &key, const QByteArray &zip, const QString &address)
{
    return "regkey=" + formValue(key) + "&target=delivArea&zip=" + zip + "&addr=" + formValue(address) +
           "&mdiv=1&option=007";
}

} // namespace

extern "C" {

ADRILO_API const char *Get_POSTJUSOO(const char *apiKey, const char *zipCode, const char *address)
{
    auto lock = g_holder.lockCall();
    g_holder.clear();
    const std::optional<QString> key = NarrowText::toWide(apiKey);
    const std::optional<QString> zip = NarrowText::toWide(zipCode);
    const std::optional<QString> addr = NarrowText::toWide(address);
    if (!key || !zip || !addr)
        return g_holder.store(postalStructureError());

    PostalReading reading;
    runWithClient([&](const Settings &settings, HttpClient &http) {
        const HttpAnswer answer = http.post(settings.url(u"Postal/Url"_s), kPostalContentType,
                                            postalForm(*key, formValue(*zip), *addr));
        reading = readPostalAnswer(answer.ok ? answer.text() : QString(), std::nullopt);
    });
    if (reading.outcome == PostalOutcome::CallFailed)
        return nullptr;
    return g_holder.store(reading.record);
}

ADRILO_API const char *Get_POSTJUSOOS(const char *apiKey, const AdriloStringList *keys,
                                      const AdriloStringList *addresses)
{
    auto lock = g_holder.lockCall();
    g_holder.clear();
    const std::optional<QString> key = NarrowText::toWide(apiKey);
    const int count = NarrowText::listCount(addresses);

    QString result;
    bool failed = false;
    runWithClient([&](const Settings &settings, HttpClient &http) {
        const QUrl url = settings.url(u"Postal/Url"_s);
        for (int i = 0; i < count; ++i) {
            const std::optional<QString> itemKey = NarrowText::listItem(keys, i);
            const std::optional<QString> addr = NarrowText::listItem(addresses, i);
            if (!key || !itemKey || !addr) {
                result += postalBatchFailure(itemKey.value_or(QString()));
                continue;
            }
            const HttpAnswer answer = http.post(url, kPostalContentType, postalForm(*key, "00000", *addr));
            if (!answer.ok) {
                result += postalBatchFailure(*itemKey);
                continue;
            }
            const PostalReading reading = readPostalAnswer(answer.text(), *itemKey);
            if (reading.outcome == PostalOutcome::CallFailed) {
                failed = true;
                return;
            }
            result += reading.record;
        }
    });
    if (failed)
        return nullptr;
    return g_holder.store(result);
}

ADRILO_API const char *Get_DLJUSOO(const char *userId, const char *password, const char *address)
{
    auto lock = g_holder.lockCall();
    g_holder.clear();
    const std::optional<QString> user = NarrowText::toWide(userId);
    const std::optional<QString> pass = NarrowText::toWide(password);
    const std::optional<QString> addr = NarrowText::toWide(address);
    if (!user || !pass || !addr)
        return g_holder.store(ediSystemError());

    QString result = ediSystemError();
    runWithClient([&](const Settings &settings, HttpClient &http) {
        const QString ns = settings.value(u"Edi/Namespace"_s);
        const QString fixCust = settings.value(u"Edi/FixCustCd"_s);
        const QByteArray envelope =
            SoapEnvelope::build(SoapEnvelope::Version::Soap12, ns, kEdiOperation, [&](QXmlStreamWriter &w) {
                w.writeTextElement(ns, u"userID"_s, *user);
                w.writeTextElement(ns, u"passWord"_s, *pass);
                w.writeTextElement(ns, u"strAddr"_s, *addr);
                w.writeTextElement(ns, u"fixcustcd"_s, fixCust);
            });
        QByteArray action = (ns + kEdiOperation).toUtf8();
        action.replace('"', "%22");
        const HttpAnswer answer =
            http.post(settings.url(u"Edi/Url"_s),
                      "application/soap+xml;charset=utf-8;action=\"" + action + '"', envelope);
        if (!answer.ok)
            return;
        const std::optional<XmlElement> response =
            SoapEnvelope::bodyElement(answer.text(), kEdiOperation + u"Response"_s);
        if (!response)
            return;
        const XmlElement *resultElement = response->child(QString(kEdiOperation + u"Result"_s));
        const QString text = resultElement ? resultElement->text : QString();

        if (text.startsWith(u"FALSE-"_s)) {
            result =
                ResultRecord::record({u"error"_s, u"주소오류"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
            return;
        }
        const QStringList parts = text.split(QChar(u'Ξ'));
        if (parts.size() < 5)
            return;
        const QString air = parts.value(5) == u"Y"_s ? u"1500"_s : u"0"_s;
        QString ferry = u"0"_s;
        if (parts.value(6) == u"Y"_s) {
            if (parts.size() < 10)
                return;
            ferry = parts.at(9);
        }
        result = ResultRecord::record({u"ok"_s,
                                       {},
                                       {},
                                       u"G"_s,
                                       parts.at(3),
                                       parts.at(0),
                                       parts.at(2),
                                       parts.at(4),
                                       {},
                                       air,
                                       ferry,
                                       {}});
    });
    return g_holder.store(result);
}

} // extern "C"
