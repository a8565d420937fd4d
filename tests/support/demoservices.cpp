/*
 * Stands in for several address and courier services with one fixed address book. serve() ties
 * each path to a handler; most handlers read the address text in their route's own request format,
 * look it up with find() and build the reply from the Address found, with area and branch codes
 * cut from its zip. search() matches keywords instead, and the credit-code route has one constant
 * reply. An unknown address leads to that route's refusal. The waybill serial is the one value
 * that changes between requests; the book itself is constant.
 */
#include "demoservices.h"

#include <QAtomicInteger>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QUrl>
#include <QUrlQuery>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;
using Answer = FakeHttpService::Answer;
using Request = FakeHttpService::Request;

namespace demoservices {

namespace {

const QString kSoap11 = u"http://schemas.xmlsoap.org/soap/envelope/"_s;
const QString kSoap12 = u"http://www.w3.org/2003/05/soap-envelope"_s;

// Takes its text by value, so the caller's string keeps its blanks. Just U+0020 goes; a tab or a
// no-break space still counts as a character.
QString squeezed(QString text)
{
    text.remove(u' ');
    return text;
}

Answer json(const QJsonObject &o, const QByteArray &type = "application/json; charset=utf-8")
{
    // QJsonDocument writes UTF-8, and a QJsonObject keeps its keys sorted, so members leave in key
    // order whatever order the handler lists them in.
    return Answer::text(QJsonDocument(o).toJson(QJsonDocument::Compact), type);
}

// The first element of that local name anywhere in an XML body.
QString xmlElement(const QByteArray &body, const QString &name)
{
    QXmlStreamReader r(body);
    // Malformed XML ends the loop as well: atEnd() turns true on a parse error. name() is the name
    // without its prefix, so the SOAP prefixes a client picks do not matter.
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == name)
            return r.readElementText();
    }
    // A missing element reads as an empty string, which find() turns into null and so into the
    // route's refusal.
    return {};
}

QString fromCp949(const QByteArray &bytes)
{
    // Asked for by name because QStringConverter has no enum value for this code page; the lookup
    // rests on the further codecs Qt gets from elsewhere, such as ICU.
    QStringDecoder decoder("windows-949");
    return decoder.decode(bytes);
}

// The address search of the zip-code search: every address holding every word of the keyword.
Answer search(const Request &r)
{
    // The keyword's blanks came as "+", everything else percent-encoded.
    QByteArray raw = r.query.mid(r.query.indexOf("keyword=") + 8);
    // The value ends at the next "&", if there is one. "+" becomes a blank before the percent
    // decoding, so that an encoded plus survives: "a+b%2Bc&n=1" gives "a b%2Bc" here and the words
    // "a" and "b+c" below.
    raw = raw.left(raw.indexOf('&') < 0 ? raw.size() : raw.indexOf('&')).replace('+', ' ');
    const QStringList words = QUrl::fromPercentEncoding(raw).split(u' ', Qt::SkipEmptyParts);
    // Kept as a bare array and joined to the status by hand below: a QJsonObject would sort
    // "result" in front of "status".
    QJsonArray result;
    for (const Address &a : addresses()) {
        // Starts false for a blank keyword, which would otherwise match the whole book. Each word
        // may be found in either form of the address: "세종대로 31" finds the first entry, with 세종대로
        // in its road address and 31 in its parcel address.
        bool all = !words.isEmpty();
        for (const QString &w : words)
            all = all && (a.road.contains(w) || a.parcel.contains(w));
        if (all)
            result.append(QJsonObject{{u"zipcde"_s, a.zip}, {u"rAddr"_s, a.road}, {u"jAddr"_s, a.parcel}});
    }
    // The status first, as the service writes it.
    return Answer::text(
        "{\"status\":\"정상\",\"result\":" + QJsonDocument(result).toJson(QJsonDocument::Compact) + "}",
        "application/json; charset=utf-8");
}

// The postal delivery-area API: a form in the Korean code page, an XML answer.
Answer postal(const Request &r)
{
    QString address;
    // Split before decoding, so that an encoded "&" inside the address does not cut it. If addr
    // comes twice the last one counts; without it the address stays empty and the answer is the
    // refusal.
    for (const QByteArray &pair : r.body.split('&')) {
        if (pair.startsWith("addr="))
            address = fromCp949(QByteArray::fromPercentEncoding(pair.mid(5)));
    }
    return Answer::text(postalAnswer(find(address)), "text/xml; charset=utf-8");
}

// The courier EDI area code: parts joined by "Ξ", the zip in part 4, or "FALSE-".
Answer edi(const Request &r)
{
    const Address *a = find(xmlElement(r.body, u"strAddr"_s));
    // Parts count from zero, and the two empty ones keep the ferry fare at part 9. For zip 63100
    // the result is "E63100ΞDLΞ파벡스ΞA631Ξ63100ΞYΞNΞΞΞ0": the Jeju fare shows as Y alone, the ferry
    // fare as Y or N and as an amount.
    const QString result = !a ? u"FALSE-주소를 찾을 수 없습니다"_s
                              : QStringList{u"E"_s + a->zip,
                                            u"DL"_s,
                                            u"파벡스"_s,
                                            u"A"_s + a->zip.left(3),
                                            a->zip,
                                            a->jejuFare ? u"Y"_s : u"N"_s,
                                            a->ferryFare ? u"Y"_s : u"N"_s,
                                            QString(),
                                            QString(),
                                            QString::number(a->ferryFare)}
                                    .join(QChar(u'Ξ'));
    return Answer::text(ediAnswer(result, u"http://courier-edi.invalid/KGLS.EDI.WebService/"_s),
                        "application/soap+xml; charset=utf-8");
}

// The courier address service: the refined receiver with branch, classification and fares.
Answer courier(const Request &r)
{
    const Address *a = find(xmlElement(r.body, u"rcvrAddr"_s));
    // A list of pairs, since courierAnswer() writes the elements in this order. A refusal has the
    // same elements, so errorCd tells the two apart: the address fields are empty and the Jeju and
    // ferry fares 0, while bscFare stays 2500. Zip 48058 gives branch B480 and classification 48.
    QList<std::pair<QString, QString>> e{{u"boxTyp"_s, xmlElement(r.body, u"boxTyp"_s)},
                                         {u"rcvrZipnum"_s, a ? a->zip : QString()},
                                         {u"rcvrOldAddr"_s, a ? a->parcel : QString()},
                                         {u"rcvrNewAddr"_s, a ? a->road : QString()},
                                         {u"rcvrNewAddrYn"_s, u"Y"_s},
                                         {u"dlvPreArrBranCd"_s, a ? u"B"_s + a->zip.left(3) : QString()},
                                         {u"dlvPreArrBranNm"_s, u"파벡스지점"_s},
                                         {u"dlvClsfCd"_s, a ? a->zip.left(2) : QString()},
                                         {u"bscFare"_s, u"2500"_s},
                                         {u"jejuFare"_s, QString::number(a ? a->jejuFare : 0)},
                                         {u"dealFare"_s, u"0"_s},
                                         {u"ferryFare"_s, QString::number(a ? a->ferryFare : 0)},
                                         {u"errorCd"_s, a ? u"0"_s : u"-20002"_s},
                                         {u"errorMsg"_s, a ? QString() : u"주소 정제 실패"_s},
                                         {u"p2pcd"_s, u"N"_s}};
    return Answer::text(courierAnswer(e, u"http://courier-address-ns.invalid/"_s), "text/xml; charset=utf-8");
}

// The courier gateway's address list: a JSON request in the Korean code page.
Answer gateway(const Request &r)
{
    // The body is turned into UTF-8 first because QJsonDocument parses nothing else. A body that
    // does not parse gives an empty list, and so a success answer with no entries.
    const QJsonArray list =
        QJsonDocument::fromJson(fromCp949(r.body).toUtf8()).object().value(u"list"_s).toArray();
    QJsonArray out;
    // One answer per item, in the order sent. The ukey goes back on success and failure alike, so
    // that the caller can match the answers; a ukey that is not a JSON string comes back empty.
    for (const QJsonValue &v : list) {
        const QJsonObject item = v.toObject();
        const Address *a = find(item.value(u"address"_s).toString());
        const QString key = item.value(u"ukey"_s).toString();
        if (!a) {
            out.append(
                QJsonObject{{u"result"_s, u"fail"_s}, {u"message"_s, u"주소불명"_s}, {u"ukey"_s, key}});
            continue;
        }
        // The area names are cut from the address by word. Zip 23008 gives tml_cd T23, city_gun_gu
        // "인천광역시 옹진군" and ship_fare 5000; dong is the third word of the parcel address, here 북도면.
        out.append(QJsonObject{{u"result"_s, u"success"_s},
                               {u"message"_s, u""_s},
                               {u"tml_cd"_s, QString(u"T"_s + a->zip.left(2))},
                               {u"tml_nm"_s, u"파벡스터미널"_s},
                               {u"city_gun_gu"_s, a->road.section(u' ', 0, 1)},
                               {u"dong"_s, a->parcel.section(u' ', 2, 2)},
                               {u"brnshp_nm"_s, u"파벡스대리점"_s},
                               {u"filt_cd"_s, a->zip.left(3)},
                               {u"air_fare"_s, QString::number(a->jejuFare)},
                               {u"ship_fare"_s, QString::number(a->ferryFare)},
                               {u"zip_no"_s, a->zip},
                               {u"area_no"_s, a->zip.left(3)},
                               {u"ukey"_s, key},
                               {u"emp_nm"_s, u"배송사원"_s},
                               {u"bld_annm"_s, u""_s},
                               {u"dlv_msg"_s, u""_s}});
    }
    // This status covers the request as a whole; an address that was not found shows in its own
    // item's result.
    return json(QJsonObject{{u"status"_s, u"success"_s}, {u"address_list"_s, out}},
                "application/json; charset=euc-kr");
}

// The GTX refinement: an address that the book holds is refined to its zip; the rest is refused.
Answer gtx(const Request &r)
{
    // Parsed as it comes, so this route expects UTF-8, unlike gateway().
    const QJsonArray list = QJsonDocument::fromJson(r.body).object().value(u"addlist"_s).toArray();
    QJsonArray result;
    for (const QJsonValue &item : list) {
        const Address *a = find(item.toObject().value(u"address"_s).toString());
        const QString zip = a ? a->zip : QString();
        // Found or not, an item has the same keys; result and message tell the two apart. zipcde
        // and newzip carry the same zip, empty on a refusal.
        result.append(QJsonObject{{u"result"_s, a ? u"ok"_s : u"err"_s},
                                  {u"message"_s, a ? QString() : u"주소불명"_s},
                                  {u"bunruu"_s, u""_s},
                                  {u"dlvcde"_s, u""_s},
                                  {u"kgtrcd"_s, u""_s},
                                  {u"arvcde"_s, u""_s},
                                  {u"gudong"_s, u""_s},
                                  {u"zipcde"_s, zip},
                                  {u"newzip"_s, zip},
                                  {u"airamt"_s, QString::number(a ? a->jejuFare : 0)},
                                  {u"dooamt"_s, QString::number(a ? a->ferryFare : 0)},
                                  {u"ukey"_s, item.toObject().value(u"ukey"_s).toString()}});
    }
    return json(QJsonObject{{u"status"_s, u"ok"_s}, {u"list"_s, result}});
}

// Twelve digits from "64" with the check digit: the number mod 7 of the first eleven.
QString nextWaybillNumber()
{
    // Counts over the whole process and starts again with each run, so numbers are unique within
    // one run of the service, not between runs.
    static QAtomicInteger<qint64> serial(0);
    // The first call gives 64000000001, which is divisible by 7, so the number is 640000000010;
    // the second gives 64000000002, remainder 1, so 640000000021. The "64" in front holds as long
    // as the serial stays below 1,000,000,000.
    const qint64 first = 6'400'000'000LL * 10 + (++serial);
    return QString::number(first) + QString::number(first % 7);
}

// The relay's terminal coding; with waybill numbers at the registration path.
Answer relay(const Request &r, bool waybills)
{
    const QJsonArray sent = QJsonDocument::fromJson(r.body).object().value(u"address_list"_s).toArray();
    QJsonArray list;
    for (const QJsonValue &v : sent) {
        const QJsonObject e = v.toObject();
        const Address *a = find(e.value(u"address"_s).toString());
        const QString key = e.value(u"msg_key"_s).toString();
        // Refused before a waybill number is drawn, so an unknown address uses up no serial.
        if (!a) {
            list.append(QJsonObject{
                {u"result_code"_s, u"NG"_s}, {u"msg_key"_s, key}, {u"result_message"_s, u"주소불명"_s}});
            continue;
        }
        // The codes are pieces of the zip: 06164 gives tml_cod 061, cen_cod 06 and es_cod E64.
        // wbl_num is present on both paths but empty where no number is issued.
        list.append(QJsonObject{{u"result_code"_s, u"OK"_s},
                                {u"msg_key"_s, key},
                                {u"result_message"_s, u""_s},
                                {u"s_tml_nam"_s, u"군포HUB"_s},
                                {u"s_tml_cod"_s, u"101"_s},
                                {u"zip_cod"_s, a->zip},
                                {u"tml_nam"_s, u"파벡스터미널"_s},
                                {u"tml_cod"_s, a->zip.left(3)},
                                {u"cen_nam"_s, u"파벡스센터"_s},
                                {u"cen_cod"_s, a->zip.left(2)},
                                {u"pd_tim"_s, u"1"_s},
                                {u"dom_rgn"_s, u"D"_s},
                                {u"hub_cod"_s, u"H1"_s},
                                {u"dom_mid"_s, u"M1"_s},
                                {u"es_cod"_s, QString(u"E"_s + a->zip.right(2))},
                                {u"grp_rnk"_s, u"1"_s},
                                {u"es_nam"_s, u"배송사원"_s},
                                {u"prt_add"_s, a->road},
                                {u"wbl_num"_s, waybills ? nextWaybillNumber() : QString()},
                                {u"wj_trcod"_s, u""_s},
                                {u"wj_brcod"_s, u""_s},
                                {u"wj_brnme"_s, u""_s},
                                {u"wj_yesno"_s, u"Y"_s}});
    }
    return json(QJsonObject{{u"address_list"_s, list}});
}

} // namespace

// Built on the first call and never changed afterwards, so the pointers find() returns stay valid
// until the program ends.
const QList<Address> &addresses()
{
    // The fares default to 0; the last two entries set one each, 3000 for Jeju and 5000 for the
    // ferry, so that both surcharges can be met. A bracket part must follow " (", where find()
    // cuts it off.
    static const QList<Address> list = {
        {u"04524"_s, u"서울특별시 중구 세종대로 110 (태평로1가)"_s, u"서울특별시 중구 태평로1가 31"_s},
        {u"06164"_s, u"서울특별시 강남구 테헤란로 521 (삼성동)"_s, u"서울특별시 강남구 삼성동 159"_s},
        {u"06236"_s, u"서울특별시 강남구 테헤란로 152 (역삼동, 강남파이낸스센터)"_s,
         u"서울특별시 강남구 역삼동 737"_s},
        {u"03154"_s, u"서울특별시 종로구 종로 1 (종로1가)"_s, u"서울특별시 종로구 종로1가 1"_s},
        {u"07327"_s, u"서울특별시 영등포구 여의대로 108 (여의도동)"_s, u"서울특별시 영등포구 여의도동 22"_s},
        {u"04157"_s, u"서울특별시 마포구 마포대로 45 (도화동)"_s, u"서울특별시 마포구 도화동 173"_s},
        {u"06035"_s, u"서울특별시 강남구 압구정로 306 (신사동)"_s, u"서울특별시 강남구 신사동 663"_s},
        {u"13487"_s, u"경기도 성남시 분당구 판교역로 166 (백현동)"_s, u"경기도 성남시 분당구 백현동 532"_s},
        {u"15850"_s, u"경기도 군포시 엘에스로 45 (당정동)"_s, u"경기도 군포시 당정동 1026"_s},
        {u"21554"_s, u"인천광역시 남동구 예술로 150 (구월동)"_s, u"인천광역시 남동구 구월동 1138"_s},
        {u"48058"_s, u"부산광역시 해운대구 센텀중앙로 79 (우동)"_s, u"부산광역시 해운대구 우동 1495"_s},
        {u"48939"_s, u"부산광역시 중구 중앙대로 100 (중앙동4가)"_s, u"부산광역시 중구 중앙동4가 17"_s},
        {u"58217"_s, u"전라남도 나주시 빛가람로 760 (빛가람동)"_s, u"전라남도 나주시 빛가람동 358"_s},
        {u"63100"_s, u"제주특별자치도 제주시 연북로 2 (연동)"_s, u"제주특별자치도 제주시 연동 312"_s, 3000,
         0},
        {u"23008"_s, u"인천광역시 옹진군 북도면 신도로 12"_s, u"인천광역시 옹진군 북도면 신도리 200"_s, 0,
         5000},
    };
    return list;
}

const Address *find(const QString &text)
{
    const QString t = squeezed(text);
    if (t.isEmpty())
        return nullptr;
    // The book's address must begin the text, not the other way round, so floor and room details
    // may follow: "서울특별시 중구 세종대로 110 3층" finds the first entry. A road address without a bracket
    // part is compared whole. The first match in book order wins.
    for (const Address &a : addresses()) {
        if (t.startsWith(squeezed(a.road.section(u" ("_s, 0, 0))) || t.startsWith(squeezed(a.parcel)))
            return &a;
    }
    return nullptr;
}

void serve(FakeHttpService &service)
{
    service.on("GET", path::addressSearch, search);
    service.on("POST", path::postal, postal);
    service.on("POST", path::edi, edi);
    service.on("POST", path::courier, courier);
    service.on("POST", path::gateway, gateway);
    service.on("POST", path::gtx, gtx);
    service.on("POST", path::gtxHanjin, gtx);
    // Both relay paths share one handler; the flag decides whether numbers are issued.
    service.on("POST", path::terminalCodes, [](const Request &r) { return relay(r, false); });
    service.on("POST", path::waybillRegistration, [](const Request &r) { return relay(r, true); });
    // Every contract code may ship with every courier.
    service.on("GET", path::creditCode, json(QJsonObject{{u"result"_s, u"0"_s}, {u"message"_s, u"ok"_s}}));
}

QByteArray postalAnswer(const Address *a)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    // The root element tells the outcome: error with a message, or result with the area. Zip 15850
    // gives delivAreaCd D15850, printAreaCd 158 and courseNo 050.
    if (!a) {
        w.writeStartElement(u"error"_s);
        w.writeTextElement(u"message"_s, u"배달구역을 찾을 수 없는 주소입니다."_s);
    } else {
        w.writeStartElement(u"result"_s);
        w.writeTextElement(u"arrCnpoNm"_s, u"파벡스우편집중국"_s);
        w.writeTextElement(u"delivPoNm"_s, u"파벡스우체국"_s);
        w.writeTextElement(u"delivAreaCd"_s, u"D"_s + a->zip);
        w.writeTextElement(u"printAreaCd"_s, a->zip.left(3));
        w.writeTextElement(u"refineZip"_s, a->zip);
        w.writeTextElement(u"courseNo"_s, u"0"_s + a->zip.right(2));
        w.writeTextElement(u"refineAddr"_s, a->road);
    }
    // Closes the open elements too, which is why no end elements are written in these builders.
    w.writeEndDocument();
    return out;
}

QByteArray ediAnswer(const QString &result, const QString &targetNamespace)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    // The namespaces are not declared by hand: QXmlStreamWriter makes up a prefix and declares it
    // for each new one.
    w.writeStartElement(kSoap12, u"Envelope"_s);
    w.writeStartElement(kSoap12, u"Body"_s);
    w.writeStartElement(targetNamespace, u"W_PHP_NTx_Get_RcvDivCd_FixCustResponse"_s);
    w.writeTextElement(targetNamespace, u"W_PHP_NTx_Get_RcvDivCd_FixCustResult"_s, result);
    w.writeEndDocument();
    return out;
}

QByteArray courierAnswer(const QList<std::pair<QString, QString>> &elements, const QString &targetNamespace)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeStartElement(kSoap11, u"Envelope"_s);
    w.writeStartElement(kSoap11, u"Body"_s);
    w.writeStartElement(targetNamespace, u"getAreaByValue3Response"_s);
    // Written without a namespace, as are its children. The elements around it use prefixes, so no
    // default namespace reaches these names.
    w.writeStartElement(u"return"_s);
    // An empty value still writes its element, so a reader finds every name of the list.
    for (const auto &[name, value] : elements)
        w.writeTextElement(name, value);
    w.writeEndDocument();
    return out;
}

} // namespace demoservices
