// The courier address service (SOAP 1.1): one shipment in, the refined receiver data out.

#include "adrilo.h"
#include "adrilosettings.h"
#include "httpclient.h"
#include "narrowtext.h"
#include "networkcall.h"
#include "resultholder.h"
#include "resultrecord.h"
#include "soapenvelope.h"

#include <QXmlStreamWriter>

#include <optional>

using namespace Qt::StringLiterals;
using namespace adrilo;

namespace {

// Holds the text behind the pointer that the export returns. The lock taken from it at the top of
// the call is kept until the call returns, so a second caller cannot replace the text in between.
ResultHolder g_holder;

// The order here is the field order of the record, and callers find a field by its position. A
// name added anywhere but at the end shifts the fields behind it.
const QStringList kRecordElements{u"rcvrZipnum"_s,
                                  u"rcvrOldAddr"_s,
                                  u"rcvrOldAddrDtl"_s,
                                  u"rcvrNewAddr"_s,
                                  u"rcvrNewAddrDtl"_s,
                                  u"rcvrShortAddr"_s,
                                  u"rcvrEtcAddr"_s,
                                  u"rcvrNewAddrYn"_s,
                                  u"dlvPreArrBranCd"_s,
                                  u"dlvPreArrBranNm"_s,
                                  u"dlvPreArrBranShortNm"_s,
                                  u"dlvPreArrEmpNum"_s,
                                  u"dlvPreArrEmpNm"_s,
                                  u"dlvPreArrEmpNickNm"_s,
                                  u"dlvClsfCd"_s,
                                  u"dlvSubClsfCd"_s,
                                  u"dlvClsfNm"_s,
                                  u"bscFare"_s,
                                  u"jejuFare"_s,
                                  u"dealFare"_s,
                                  u"ferryFare"_s,
                                  u"errorCd"_s,
                                  u"errorMsg"_s,
                                  u"rcvrClsfAddr"_s,
                                  u"p2pcd"_s};

// The service takes box types 1 to 7 only; anything else is not sent at all.
std::optional<int> boxTypeNumber(const QString &text)
{
    // Base 10 is fixed, so "0x5" fails. The number is sent and not the caller's text: "05" gives 5
    // and goes out as "5", while "8", "0" and empty text give nothing.
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    if (!ok || n < 1 || n > 7)
        return std::nullopt;
    return n;
}

} // namespace

extern "C" {

ADRILO_API const char *Get_CJJUSOO(const char *customerNumber, const char *senderAddress,
                                   const char *receiverAddress, const char *boxType)
{
    // Static, because the pointer outlives the call. The failure paths return this and leave
    // g_holder alone, which keeps the previous answer valid.
    static const char kEmpty[] = "";
    auto lock = g_holder.lockCall();
    const std::optional<QString> customer = NarrowText::toWide(customerNumber);
    const std::optional<QString> sender = NarrowText::toWide(senderAddress);
    const std::optional<QString> receiver = NarrowText::toWide(receiverAddress);
    const std::optional<QString> box = NarrowText::toWide(boxType);
    if (!customer || !sender || !receiver || !box)
        return kEmpty;
    const std::optional<int> boxNumber = boxTypeNumber(*box);
    if (!boxNumber)
        return kEmpty;

    // Stays without a value on every early return of the lambda below, so the single test after
    // the request covers a failed post, an unreadable envelope and a missing return element.
    std::optional<QString> result;
    runWithClient([&](const Settings &settings, HttpClient &http) {
        const QString ns = settings.value(u"CourierAddress/Namespace"_s);
        const QByteArray envelope = SoapEnvelope::build(
            SoapEnvelope::Version::Soap11, ns, u"getAreaByValue3"_s, [&](QXmlStreamWriter &w) {
                w.writeStartElement(u"arg0"_s);
                w.writeTextElement(u"boxTyp"_s, QString::number(*boxNumber));
                w.writeTextElement(u"clntMgmCustCd"_s, *customer);
                // The customer number goes out twice, under two element names.
                w.writeTextElement(u"clntNum"_s, *customer);
                // Written as an empty element rather than left out; fareDiv, orderNo and prngDivCd
                // below are the same constants in every request.
                w.writeTextElement(u"cntrLarcCd"_s, QString());
                w.writeTextElement(u"fareDiv"_s, u"03"_s);
                w.writeTextElement(u"orderNo"_s, u"12345678901"_s);
                w.writeTextElement(u"prngDivCd"_s, u"01"_s);
                w.writeTextElement(u"rcvrAddr"_s, *receiver);
                w.writeTextElement(u"sndprsnAddr"_s, *sender);
                w.writeEndElement();
            });
        const HttpAnswer answer = http.post(settings.url(u"CourierAddress/Url"_s), "text/xml;charset=UTF-8",
                                            envelope, {{"SOAPAction", "\"\""}});
        if (!answer.ok)
            return;
        const std::optional<XmlElement> response =
            SoapEnvelope::bodyElement(answer.text(), u"getAreaByValue3Response"_s);
        const XmlElement *ret = response ? response->child(u"return") : nullptr;
        if (!ret)
            return;
        QStringList fields;
        for (const QString &name : kRecordElements) {
            // An element missing from the answer becomes an empty field, so the record has 25
            // fields whatever the service leaves out.
            const XmlElement *e = ret->child(name);
            fields.append(e ? e->text : QString());
        }
        // False leaves off the end mark, as adrilo.h states for this export.
        result = ResultRecord::record(fields, false);
    });
    if (!result)
        return kEmpty;
    // The one place where the stored text is replaced, reached only with a complete record.
    return g_holder.store(*result);
}

} // extern "C"
