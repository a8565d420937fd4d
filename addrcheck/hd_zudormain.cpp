// The JSON services: the courier gateway's and the relay's address lists, the GTX refinement and
// the waybill relay. Requests are written from the services' templates with every value escaped as
// a JSON string, so quotes and backslashes in a value stay inside the value.

#include "adrilo.h"
#include "adrilosettings.h"
#include "httpclient.h"
#include "jsontext.h"
#include "narrowtext.h"
#include "networkcall.h"
#include "resultholder.h"
#include "resultrecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;
using namespace adrilo;

namespace {

// Shared by every export below, so they run one at a time. Each of them clears it right after
// taking the lock, which ends the life of the text returned by the call before.
ResultHolder g_holder;

// How one service's request goes out.
struct Endpoint
{
    // A key into the settings, not the address itself; post() looks the address up for each
    // request.
    QString urlKey;
    bool gateway = false; // CP949 body with the gateway's authorisation
};

// How one list service's answer is read into records.
struct ListFamily
{
    QString wholeMember; // whole-answer test: this member must equal wholeWord
    QString wholeWord;
    QString listMember;
    QString okWord;     // per-address test on member "result"
    // The order here is the order of the fields in the record.
    QStringList fields; // the member of each field
    QStringList kept;   // the members still read for a refused address; its other fields stay empty
};

// The two address-list services answer the same members but for the key and the last ones.
QStringList addressListFields(const QString &keyMember, const QStringList &last)
{
    // Fifteen shared fields with the key in thirteenth place, then the service's own last ones:
    // one for the gateway makes 16 fields, two for the relay make 17.
    return QStringList{u"result"_s, u"message"_s,   u"tml_cd"_s,  u"tml_nm"_s,   u"city_gun_gu"_s,
                       u"dong"_s,   u"brnshp_nm"_s, u"filt_cd"_s, u"air_fare"_s, u"ship_fare"_s,
                       u"zip_no"_s, u"area_no"_s,   keyMember,    u"emp_nm"_s,   u"bld_annm"_s} +
           last;
}

const ListFamily kGatewayList{u"status"_s,
                              u"success"_s,
                              u"address_list"_s,
                              u"success"_s,
                              addressListFields(u"ukey"_s, {u"dlv_msg"_s}),
                              {u"result"_s, u"message"_s, u"ukey"_s}};

const ListFamily kRelayList{u"result"_s,
                            u"success"_s,
                            u"address_list"_s,
                            u"success"_s,
                            addressListFields(u"user_key"_s, {u"dlv_able_yn"_s, u"dlv_prhb_rsn"_s}),
                            {u"result"_s, u"message"_s, u"user_key"_s}};

// A refused address keeps its zipcde here as well, unlike in the two families above.
const ListFamily kGtxList{u"status"_s,
                          u"ok"_s,
                          u"list"_s,
                          u"ok"_s,
                          {u"result"_s, u"message"_s, u"bunruu"_s, u"dlvcde"_s, u"kgtrcd"_s, u"arvcde"_s,
                           u"gudong"_s, u"zipcde"_s, u"newzip"_s, u"airamt"_s, u"dooamt"_s, u"ukey"_s},
                          {u"result"_s, u"message"_s, u"zipcde"_s, u"ukey"_s}};

// These 16 follow the code, key and message that waybillRecord() puts first, which makes 19
// fields; the batch form adds the sent address as the twentieth.
const QStringList kWaybillMembers{u"s_tml_nam"_s, u"s_tml_cod"_s, u"zip_cod"_s, u"tml_nam"_s,
                                  u"tml_cod"_s,   u"cen_nam"_s,   u"cen_cod"_s, u"pd_tim"_s,
                                  u"dom_rgn"_s,   u"hub_cod"_s,   u"dom_mid"_s, u"es_cod"_s,
                                  u"grp_rnk"_s,   u"es_nam"_s,    u"prt_add"_s, u"wbl_num"_s};

// Request templates; members in this order and spacing.
const QString kListHead = u"{\"id\":\"%s\", \"network\":\"%s\", \"list\":["_s;
const QString kGatewayElement = u"{\"ukey\":\"%s\", \"area_no\":\"\", \"zip_no\":\"\", \"address\":\"%s\"}"_s;
// The placeholders are filled by position, so relayElement() has to pass its values in exactly
// this order.
const QString kRelayElement =
    u"{\"user_key\":\"%s\", \"area_no\":\"\", \"zip_no\":\"\", \"address\":\"%s\",  "
    u"\"job_cust_cd\":\"%s\",\"inv_no\":\"%s\", \"pick_address\":\"%s\"}"_s;
const QString kGtxHead = u"{\"id\":\"%s\", \"key\":\"%s\", \"gbn\":\"%s\", \"addlist\":["_s;
const QString kGtxElement = u"{\"ukey\":\"%s\", \"address\":\"%s\"}"_s;
// The message key is fixed at "1" because one address needs no key to be told apart;
// waybillRecord() puts the same "1" into the record.
const QString kWaybillSingle =
    u"{\"client_id\":\"%s\", \"csr_num\":\"%s\", \"address\":\"%s\",\"snd_zip\":\"%s\","
    u"\"rcv_zip\":\"%s\", \"msg_key\":\"1\"}"_s;
const QString kWaybillHead = u"{\"client_id\":\"%s\", \"address_list\":["_s;
// Differs from the template for further elements only in the space before "address". The
// placeholders of both are in the same order, so one value list fills either.
const QString kWaybillFirst =
    u"{\"csr_num\":\"%s\",\"msg_key\":\"%s\", \"address\":\"%s\",\"snd_zip\":\"%s\","
    u"\"rcv_zip\":\"%s\"}"_s;
const QString kWaybillFurther =
    u"{\"csr_num\":\"%s\",\"msg_key\":\"%s\",\"address\":\"%s\",\"snd_zip\":\"%s\","
    u"\"rcv_zip\":\"%s\"}"_s;

// A list request: the filled head, the elements joined by ", ", and the tail.
QString listRequest(const QString &head, const QStringList &elements)
{
    // With no elements the request still closes properly, ending in an empty array.
    return head + elements.join(u", "_s) + u"]}"_s;
}

// Doubles as the failure signal between post() and its callers, so a service body that is exactly
// this word is treated like a failed request.
const QString kNoAnswer = u"ERROR"_s;
// The largest number of addresses in one request: 1200 addresses go to the relay list as 500, 500
// and 200.
constexpr int kRelayListChunk = 500;
constexpr int kWaybillChunk = 100;
constexpr unsigned long kRelayListPauseMs = 100;

// Sends one request; the answer text, or "ERROR" when no usable answer arrived.
QString post(HttpClient &http, const Settings &settings, const Endpoint &endpoint, const QString &request)
{
    HttpAnswer answer;
    if (endpoint.gateway) {
        // Carriage returns and line feeds are taken out because a header value has to stay on one
        // line; a break copied into the settings along with the token would end it early.
        const QByteArray authorization =
            (settings.value(u"Gateway/AuthScheme"_s) + u' ' + settings.value(u"Gateway/Token"_s))
                .toUtf8()
                .replace('\r', "")
                .replace('\n', "");
        answer = http.post(settings.url(endpoint.urlKey), "application/json;charset=euc-kr",
                           NarrowText::fromWide(request), {{"Authorization", authorization}});
    } else {
        answer = http.post(settings.url(endpoint.urlKey), "text/plain;charset=utf-8", request.toUtf8());
    }
    return answer.ok ? answer.text() : kNoAnswer;
}

// A member's value as text: a string gives its characters, any other value its JSON text.
std::optional<QString> memberText(const QJsonObject &object, const QString &name)
{
    const QJsonValue v = object.value(name);
    switch (v.type()) {
    case QJsonValue::Undefined:
        return std::nullopt;
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Null:
        // A JSON null becomes the word "null" and not an empty field; only a member that is absent
        // gives nothing.
        return u"null"_s;
    case QJsonValue::Bool:
        return v.toBool() ? u"true"_s : u"false"_s;
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Double: {
        // A QJsonDocument holds an object or an array but no bare number, so the number is wrapped
        // and the brackets are cut off again: [1500] becomes 1500.
        const QByteArray wrapped = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
    }
    }
    return std::nullopt;
}

// The waybill relay's members: missing reads as empty, anything but a string is unreadable.
std::optional<QString> relayText(const QJsonObject &object, const QString &name)
{
    const QJsonValue v = object.value(name);
    if (v.isUndefined())
        return QString();
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

std::optional<QJsonObject> parseObject(const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Valid JSON whose top level is an array is turned down as well, since the readers look
    // members up by name.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

// Records means the whole-answer test passed, even if the list was empty. Refused carries a
// finished DONOT record. Unreadable carries no text, and the callers put the local error record in
// its place.
enum class Outcome { Records, Refused, Unreadable };

struct Reading
{
    // This default is what lets readList() report an unreadable answer with a plain "return {}".
    Outcome outcome = Outcome::Unreadable;
    QString text; // the records, or the refusal's DONOT record
};

// Turns a list answer into records in two stages: first the member that judges the answer as a
// whole, then the "result" of each address. It is all or nothing: one element that cannot be read
// discards the records already built, so the caller does not get a list with a silent gap.
Reading readList(const QString &answerText, const ListFamily &family)
{
    const std::optional<QJsonObject> answer = parseObject(answerText);
    if (!answer)
        return {};
    const std::optional<QString> whole = memberText(*answer, family.wholeMember);
    if (!whole)
        return {};
    if (*whole != family.wholeWord) {
        // A refusal has to carry a message to be passed on; without one the answer counts as
        // unreadable.
        const std::optional<QString> message = memberText(*answer, u"message"_s);
        if (!message)
            return {};
        return {Outcome::Refused, ResultRecord::donot(*message)};
    }
    const QJsonValue list = answer->value(family.listMember);
    // An empty array is accepted and gives empty text, while a missing list or one of another type
    // is unreadable.
    if (!list.isArray())
        return {};
    QString records;
    const QJsonArray elements = list.toArray();
    for (const QJsonValue &value : elements) {
        if (!value.isObject())
            return {};
        const QJsonObject element = value.toObject();
        const std::optional<QString> result = memberText(element, u"result"_s);
        if (!result)
            return {};
        const bool passed = *result == family.okWord;
        QStringList fields;
        for (const QString &member : family.fields) {
            // The empty text holds the position. A refused gateway address thus still has 16
            // fields: the result, message and key are filled and the other 13 are empty. Members
            // skipped here may be missing from the answer.
            if (!passed && !family.kept.contains(member)) {
                fields.append(QString());
                continue;
            }
            const std::optional<QString> v = memberText(element, member);
            // For an address that passed, every listed member must be present; a kept member must
            // be present even for a refused one.
            if (!v)
                return {};
            fields.append(*v);
        }
        records += ResultRecord::record(fields);
    }
    return {Outcome::Records, records};
}

// One waybill record; msgKey is nothing for the single form (which answers "1" there), sentAddress
// is nothing for the single form (which has no field 19).
std::optional<QString> waybillRecord(const QJsonObject &element, bool batch, const QString &sentAddress)
{
    const std::optional<QString> code = relayText(element, u"result_code"_s);
    // The batch form reads the key from the answer, where a missing one counts as empty text; the
    // single form does not look at the answer for it.
    const std::optional<QString> key = batch ? relayText(element, u"msg_key"_s) : std::optional(u"1"_s);
    const std::optional<QString> message = relayText(element, u"result_message"_s);
    if (!code || !key || !message)
        return std::nullopt;
    QStringList fields{*code, *key, *message};
    const bool passed = *code == u"OK"_s;
    for (const QString &member : kWaybillMembers) {
        // Any code but exactly "OK" leaves the 16 members unread and their fields empty, so the
        // field count is the same for passed and refused addresses.
        if (!passed) {
            fields.append(QString());
            continue;
        }
        const std::optional<QString> v = relayText(element, member);
        if (!v)
            return std::nullopt;
        fields.append(*v);
    }
    // Taken from the caller's list and not from the answer, so the caller can match the record to
    // its address.
    if (batch)
        fields.append(sentAddress);
    return ResultRecord::record(fields);
}

// Separates the two kinds of failure: no usable answer gives the server error record, an answer
// that cannot be understood gives the local error record. Records and refusals pass through as
// they are.
QString finishSingleList(const QString &answer, const ListFamily &family)
{
    if (answer == kNoAnswer)
        return ResultRecord::serverError();
    const Reading reading = readList(answer, family);
    if (reading.outcome == Outcome::Unreadable)
        return ResultRecord::localError();
    return reading.text;
}

// The narrow scalars of one call, or nothing when one of them is not valid CP949.
std::optional<QStringList> scalars(std::initializer_list<const char *> values)
{
    // The texts come out in the order given, and the exports pick them by index afterwards, so a
    // change to an argument list must be carried into the at() numbers.
    QStringList out;
    for (const char *v : values) {
        const std::optional<QString> w = NarrowText::toWide(v);
        if (!w)
            return std::nullopt;
        out.append(*w);
    }
    return out;
}

QString at(const QStringList &list, qsizetype i)
{
    // An index past the end gives empty text, which is how a key, zip or waybill list shorter than
    // the address list is padded.
    return list.value(i);
}

QString relayElement(const QString &key, const QString &address, const QString &jobCustomer,
                     const QString &waybill, const QString &pickup)
{
    return JsonText::fill(kRelayElement, {key, address, jobCustomer, waybill, pickup});
}

QString gatewayList(const QString &id, const QString &network, const QStringList &keys,
                    const QStringList &addresses)
{
    QStringList elements;
    // The address count drives the loop: surplus keys are ignored, missing ones go out as empty
    // text.
    for (qsizetype i = 0; i < addresses.size(); ++i)
        elements.append(JsonText::fill(kGatewayElement, {at(keys, i), addresses.at(i)}));
    const QString request = listRequest(JsonText::fill(kListHead, {id, network}), elements);
    QString result;
    runWithClient([&](const Settings &settings, HttpClient &http) {
        // Set on the client before the post, and only for the gateway; the other services here get
        // no user and password.
        http.setCredentials(settings.value(u"Gateway/User"_s), settings.value(u"Gateway/Password"_s));
        result = finishSingleList(post(http, settings, {u"Gateway/Url"_s, true}, request), kGatewayList);
    });
    return result;
}

QString gtxList(const QString &urlKey, const QString &id, const QString &serviceKey, const QString &kind,
                const QStringList &keys, const QStringList &addresses)
{
    QStringList elements;
    for (qsizetype i = 0; i < addresses.size(); ++i)
        elements.append(JsonText::fill(kGtxElement, {at(keys, i), addresses.at(i)}));
    const QString request = listRequest(JsonText::fill(kGtxHead, {id, serviceKey, kind}), elements);
    QString result;
    runWithClient([&](const Settings &settings, HttpClient &http) {
        result = finishSingleList(post(http, settings, {urlKey, false}, request), kGtxList);
    });
    return result;
}

// Sends the addresses in chunks of 100 over one client and appends the records in order. The first
// failure, in whatever chunk, replaces everything gathered so far with one error record and stops
// the sending.
QString waybillBatch(const QString &urlKey, const QString &customer, const QString &senderZip,
                     const QStringList &receiverZips, const QStringList &messageKeys,
                     const QStringList &addresses)
{
    QString result;
    runWithClient([&](const Settings &settings, HttpClient &http) {
        const QString clientId = settings.value(u"Relay/ClientId"_s);
        qsizetype start = 0;
        // The test stands at the end, so an empty address list still sends one request with an
        // empty array. With 250 addresses the chunks cover 0 to 99, 100 to 199 and 200 to 249.
        do {
            const qsizetype end = qMin(start + kWaybillChunk, addresses.size());
            QStringList sent;
            for (qsizetype i = start; i < end; ++i) {
                sent.append(JsonText::fill(
                    i == start ? kWaybillFirst : kWaybillFurther,
                    {customer, at(messageKeys, i), addresses.at(i), senderZip, at(receiverZips, i)}));
            }
            const QString request = listRequest(JsonText::fill(kWaybillHead, {clientId}), sent);
            QString answer = post(http, settings, {urlKey, false}, request);
            // "|" separates the fields of a record, so it is taken out of the raw answer before
            // parsing. Neither character removed here is part of JSON's syntax, and the "ERROR"
            // word tested below contains neither.
            answer.remove(u'|');
            answer.remove(u'$');
            if (answer == kNoAnswer) {
                result = ResultRecord::serverError();
                return;
            }
            const std::optional<QJsonObject> object = parseObject(answer);
            // A default QJsonValue is null and not an array, so an answer that does not parse and
            // one without the list end in the same branch.
            const QJsonValue elements = object ? object->value(u"address_list"_s) : QJsonValue();
            if (!elements.isArray()) {
                result = ResultRecord::localError();
                return;
            }
            const QJsonArray array = elements.toArray();
            // Answer and request are paired by position within the chunk: element 3 of the second
            // chunk belongs to address 103. An answer with fewer elements than were sent simply
            // yields fewer records.
            for (qsizetype j = 0; j < array.size(); ++j) {
                // An answer element without an address sent at its position cannot be paired.
                const std::optional<QString> record =
                    start + j < end && array.at(j).isObject()
                        ? waybillRecord(array.at(j).toObject(), true, addresses.at(start + j))
                        : std::nullopt;
                if (!record) {
                    result = ResultRecord::localError();
                    return;
                }
                result += *record;
            }
            start = end;
        } while (start < addresses.size());
    });
    return result;
}

// The shared body of the two GTX list exports, which differ only in the settings key of the
// address. All texts are converted before anything is sent, so a bad entry anywhere in a list
// fails the call without a request.
const char *gtxListExport(const QString &urlKey, const char *id, const char *serviceKey, const char *kind,
                          const AdriloStringList *addressKeys, const AdriloStringList *addresses)
{
    auto lock = g_holder.lockCall();
    g_holder.clear();
    const std::optional<QStringList> in = scalars({id, serviceKey, kind});
    const std::optional<QStringList> keys = NarrowText::toWideList(addressKeys);
    const std::optional<QStringList> list = NarrowText::toWideList(addresses);
    if (!in || !keys || !list)
        return g_holder.store(ResultRecord::localError());
    return g_holder.store(gtxList(urlKey, in->at(0), in->at(1), in->at(2), *keys, *list));
}

const char *waybillBatchExport(const QString &urlKey, const char *customerNumber, const char *senderZip,
                               const AdriloStringList *receiverZips, const AdriloStringList *messageKeys,
                               const AdriloStringList *addresses)
{
    // Taken before the holder is touched and kept through all chunks, so a long batch holds back
    // the other exports of this group until it is done.
    auto lock = g_holder.lockCall();
    g_holder.clear();
    const std::optional<QStringList> in = scalars({customerNumber, senderZip});
    const std::optional<QStringList> zips = NarrowText::toWideList(receiverZips);
    const std::optional<QStringList> keys = NarrowText::toWideList(messageKeys);
    const std::optional<QStringList> list = NarrowText::toWideList(addresses);
    if (!in || !zips || !keys || !list)
        return g_holder.store(ResultRecord::localError());
    return g_holder.store(waybillBatch(urlKey, in->at(0), in->at(1), *zips, *keys, *list));
}

} // namespace

extern "C" {

ADRILO_API const char *Get_NewHDJUSOO(const char *id, const char *, const char *network, const char *address)
{
    auto lock = g_holder.lockCall();
    g_holder.clear();
    const std::optional<QStringList> in = scalars({id, network, address});
    if (!in)
        return g_holder.store(ResultRecord::localError());
    // The single form is a list of one address whose key is "1", so it shares the request and the
    // reading with the list form.
    return g_holder.store(gatewayList(in->at(0), in->at(1), {u"1"_s}, {in->at(2)}));
}

ADRILO_API const char *Get_NewHDJUSOOS(const char *id, const char *, const char *network,
                                       const AdriloStringList *addressKeys, const AdriloStringList *addresses)
{
    auto lock = g_holder.lockCall();
    g_holder.clear();
    const std::optional<QStringList> in = scalars({id, network});
    const std::optional<QStringList> keys = NarrowText::toWideList(addressKeys);
    const std::optional<QStringList> list = NarrowText::toWideList(addresses);
    if (!in || !keys || !list)
        return g_holder.store(ResultRecord::localError());
    return g_holder.store(gatewayList(in->at(0), in->at(1), *keys, *list));
}

ADRILO_API const char *Get_New2HDJUSOO(const char *id, const char *, const char *network, const char *address,
                                       const char *jobCustomerCode, const char *waybillNumber,
                                       const char *pickupAddress)
{
    auto lock = g_holder.lockCall();
    g_holder.clear();
    // Indexes 2 to 5 are the address, job customer, waybill and pickup address, the order in which
    // relayElement() takes them.
    const std::optional<QStringList> in =
        scalars({id, network, address, jobCustomerCode, waybillNumber, pickupAddress});
    if (!in)
        return g_holder.store(ResultRecord::localError());
    QString result;
    runWithClient([&](const Settings &settings, HttpClient &http) {
        const QString request =
            listRequest(JsonText::fill(kListHead, {in->at(0), in->at(1)}),
                        {relayElement(u"1"_s, in->at(2), in->at(3), in->at(4), in->at(5))});
        result =
            finishSingleList(post(http, settings, {u"Relay/AddressListUrl"_s, false}, request), kRelayList);
    });
    return g_holder.store(result);
}

ADRILO_API const char *Get_New2HDJUSOOS(const char *id, const char *, const char *network,
                                        const char *jobCustomerCode, const char *pickupAddress,
                                        const AdriloStringList *addressKeys,
                                        const AdriloStringList *addresses,
                                        const AdriloStringList *waybillNumbers)
{
    auto lock = g_holder.lockCall();
    g_holder.clear();
    const std::optional<QStringList> in = scalars({id, network, jobCustomerCode, pickupAddress});
    const std::optional<QStringList> keys = NarrowText::toWideList(addressKeys);
    const std::optional<QStringList> list = NarrowText::toWideList(addresses);
    const std::optional<QStringList> waybills = NarrowText::toWideList(waybillNumbers);
    if (!in || !keys || !list || !waybills)
        return g_holder.store(ResultRecord::localError());
    // Unlike the other list exports, an empty list of any of the three kinds ends here with the
    // server error record and no request. A list that is merely shorter than the addresses is
    // padded instead.
    if (keys->isEmpty() || list->isEmpty() || waybills->isEmpty())
        return g_holder.store(ResultRecord::serverError());

    QString result;
    runWithClient([&](const Settings &settings, HttpClient &http) {
        // 1200 addresses are sent as 0 to 499, 500 to 999 and 1000 to 1199, one request after the
        // other.
        for (qsizetype start = 0; start < list->size(); start += kRelayListChunk) {
            const qsizetype end = qMin(start + kRelayListChunk, list->size());
            QStringList elements;
            // Here index 2 is the job customer and index 3 the pickup address; both are the same
            // for every element, while key and waybill number go by position.
            for (qsizetype i = start; i < end; ++i)
                elements.append(
                    relayElement(at(*keys, i), list->at(i), in->at(2), at(*waybills, i), in->at(3)));
            const QString request = listRequest(JsonText::fill(kListHead, {in->at(0), in->at(1)}), elements);
            const QString answer = post(http, settings, {u"Relay/AddressListUrl"_s, false}, request);
            // A chunk without an answer discards the records of the chunks before it and ends the
            // call.
            if (answer == kNoAnswer) {
                result = ResultRecord::serverError();
                return;
            }
            // The pause follows every answered chunk, the last one included: three chunks add 300
            // ms to the call.
            QThread::msleep(kRelayListPauseMs);
            const Reading reading = readList(answer, kRelayList);
            switch (reading.outcome) {
            case Outcome::Unreadable:
                result = ResultRecord::localError();
                // Leaves the whole lambda, so no further chunk is sent; the breaks below leave
                // only the switch, and the loop goes on.
                return;
            // A refused chunk replaces what came before; later chunks append behind it.
            case Outcome::Refused:
                // If the second of three chunks is refused, the text is its DONOT record followed
                // by the records of the third; those of the first are gone.
                result = reading.text;
                break;
            case Outcome::Records:
                result += reading.text;
                break;
            }
        }
    });
    return g_holder.store(result);
}

ADRILO_API const char *Get_GTXJUSOO(const char *id, const char *serviceKey, const char *kind,
                                    const char *address)
{
    auto lock = g_holder.lockCall();
    g_holder.clear();
    const std::optional<QStringList> in = scalars({id, serviceKey, kind, address});
    if (!in)
        return g_holder.store(ResultRecord::localError());
    return g_holder.store(gtxList(u"Gtx/Url"_s, in->at(0), in->at(1), in->at(2), {u"1"_s}, {in->at(3)}));
}

ADRILO_API const char *Get_GTXJUSOOS(const char *id, const char *serviceKey, const char *kind,
                                     const AdriloStringList *addressKeys, const AdriloStringList *addresses)
{
    return gtxListExport(u"Gtx/Url"_s, id, serviceKey, kind, addressKeys, addresses);
}

ADRILO_API const char *Get_HJJUSOOS(const char *id, const char *serviceKey, const char *kind,
                                    const AdriloStringList *addressKeys, const AdriloStringList *addresses)
{
    // Sends the same request and reads the same answer form as Get_GTXJUSOOS, but to the address
    // under another settings key.
    return gtxListExport(u"Gtx/HanjinPostUrl"_s, id, serviceKey, kind, addressKeys, addresses);
}

ADRILO_API const char *Get_New_HJJUSOO(const char *customerNumber, const char *senderZip,
                                       const char *receiverZip, const char *address)
{
    auto lock = g_holder.lockCall();
    g_holder.clear();
    const std::optional<QStringList> in = scalars({customerNumber, senderZip, receiverZip, address});
    if (!in)
        return g_holder.store(ResultRecord::localError());
    QString result;
    runWithClient([&](const Settings &settings, HttpClient &http) {
        // The template wants the address before the two zips, hence the index order 0, 3, 1, 2.
        // The request is filled in here and not earlier because the client id comes from the
        // settings.
        const QString request = JsonText::fill(kWaybillSingle, {settings.value(u"Relay/ClientId"_s),
                                                                in->at(0), in->at(3), in->at(1), in->at(2)});
        const QString answer = post(http, settings, {u"Relay/WaybillUrl"_s, false}, request);
        if (answer == kNoAnswer) {
            result = ResultRecord::serverError();
            return;
        }
        const std::optional<QJsonObject> object = parseObject(answer);
        // The single form's answer is itself the record's object, with no list around it. An
        // answer that does not parse and one with an unreadable member both give the local error
        // record.
        const std::optional<QString> record = object ? waybillRecord(*object, false, {}) : std::nullopt;
        result = record ? *record : ResultRecord::localError();
    });
    return g_holder.store(result);
}

ADRILO_API const char *Get_New_HJJUSOOS(const char *customerNumber, const char *senderZip,
                                        const AdriloStringList *receiverZips,
                                        const AdriloStringList *messageKeys,
                                        const AdriloStringList *addresses)
{
    return waybillBatchExport(u"Relay/WaybillBatchUrl"_s, customerNumber, senderZip, receiverZips,
                              messageKeys, addresses);
}

ADRILO_API const char *Get_New_HJJUSOOS_TEST(const char *customerNumber, const char *senderZip,
                                             const AdriloStringList *receiverZips,
                                             const AdriloStringList *messageKeys,
                                             const AdriloStringList *addresses)
{
    // Takes the same path as Get_New_HJJUSOOS with only the settings key of the address changed,
    // so a change to the shared batch code affects both.
    return waybillBatchExport(u"Relay/WaybillTestUrl"_s, customerNumber, senderZip, receiverZips, messageKeys,
                              addresses);
}

} // extern "C"
