// The JSON services (courier gateway, relay address list, GTX refinement, waybill relay) against
// fakes on loopback.

#include "addrcheck/adrilo.h"
#include "adrilotestconfig.h"
#include "tests/support/fakehttpservice.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

#include <vector>

using namespace Qt::StringLiterals;
using Answer = FakeHttpService::Answer;
using Request = FakeHttpService::Request;

namespace {

// QJsonObject keeps its members sorted by name, so the answers do not follow the order written in
// the tests. The library therefore has to find members by name.
QByteArray json(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// toJson() produces UTF-8, which is what the charset here announces. An answer in another encoding
// has to be built by hand, as the EUC-KR row does.
Answer jsonAnswer(const QJsonObject &o)
{
    return Answer::text(json(o), "application/json;charset=utf-8");
}

// Decodes with the charset of the service and converts to UTF-8, because fromJson() accepts
// nothing else. The gateway requests need "windows-949". A body that is not a JSON object gives an
// empty object, so the comparisons that follow fail.
QJsonObject requestObject(const Request &r, const char *charset = "UTF-8")
{
    QStringDecoder decoder(charset);
    return QJsonDocument::fromJson(QString(decoder.decode(r.body)).toUtf8()).object();
}

// Holds narrow copies of texts for an AdriloStringList.
class NarrowList
{
public:
    // m_list points into m_pointers, and those point into m_bytes, so the object must outlive the
    // call that uses get(). A copy of it would still point into the object it was copied from.
    explicit NarrowList(const QStringList &items)
    {
        for (const QString &s : items)
            m_bytes.push_back(cp949(s));
        // A second loop, so the pointers are taken only once m_bytes has its final size.
        for (const QByteArray &b : m_bytes)
            m_pointers.push_back(b.constData());
        m_list = {int(m_pointers.size()), m_pointers.data()};
    }
    const AdriloStringList *get() const { return &m_list; }

private:
    std::vector<QByteArray> m_bytes;
    std::vector<const char *> m_pointers;
    AdriloStringList m_list{};
};

// Counts from 0: a prefix "k" with 1001 items ends at "k1000", so the number in a name is also its
// index.
QStringList numbered(const QString &prefix, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << prefix + QString::number(i);
    return out;
}

// In the order of fields 3 to 12 of a gateway record. gatewayRecord() spells out the same order in
// capitals, so the two must be changed together.
const QStringList kGatewayFull{u"tml_cd"_s,  u"tml_nm"_s,   u"city_gun_gu"_s, u"dong"_s,   u"brnshp_nm"_s,
                               u"filt_cd"_s, u"air_fare"_s, u"ship_fare"_s,   u"zip_no"_s, u"area_no"_s};

// Each of these members has its own name in capitals as its value, so a field in the wrong place
// shows at once which member it came from.
QJsonObject gatewayElement(const QString &ukey, const QString &result = u"success"_s)
{
    QJsonObject e{{u"result"_s, result}, {u"message"_s, u"정상"_s}, {u"ukey"_s, ukey}};
    for (const QString &m : kGatewayFull)
        e.insert(m, m.toUpper());
    e.insert(u"emp_nm"_s, u"홍길동"_s);
    e.insert(u"bld_annm"_s, u"BLD"_s);
    e.insert(u"dlv_msg"_s, u"MSG"_s);
    return e;
}

// The record that gatewayElement() must turn into: result and message, the ten members, the key,
// and three closing fields, which makes 16.
QString gatewayRecord(const QString &ukey)
{
    return u"success|정상|TML_CD|TML_NM|CITY_GUN_GU|DONG|BRNSHP_NM|FILT_CD|AIR_FARE|SHIP_FARE|ZIP_NO|AREA_NO|"_s +
           ukey + u"|홍길동|BLD|MSG$"_s;
}

// Like gatewayElement(), with capital names as values, so a mix-up between such similar members as
// s_tml_nam and tml_nam is visible.
QJsonObject waybillElement(const QString &msgKey, const QString &code = u"OK"_s)
{
    QJsonObject e{{u"result_code"_s, code}, {u"msg_key"_s, msgKey}, {u"result_message"_s, u"성공"_s}};
    for (const char *m :
         {"s_tml_nam", "s_tml_cod", "zip_cod", "tml_nam", "tml_cod", "cen_nam", "cen_cod", "pd_tim",
          "dom_rgn", "hub_cod", "dom_mid", "es_cod", "grp_rnk", "es_nam", "prt_add", "wbl_num"})
        e.insert(QString::fromLatin1(m), QString::fromLatin1(m).toUpper());
    return e;
}

// Sixteen fields that follow code, key and message, 19 in all for a single call. Tests cut it from
// the end by length: 7 characters remove WBL_NUM, 15 remove "PRT_ADD|WBL_NUM".
const QString kWaybillTail =
    u"S_TML_NAM|S_TML_COD|ZIP_COD|TML_NAM|TML_COD|CEN_NAM|CEN_COD|PD_TIM|DOM_RGN|HUB_COD|"
    u"DOM_MID|ES_COD|GRP_RNK|ES_NAM|PRT_ADD|WBL_NUM"_s;

} // namespace

// Each test sets answers on the fake, calls an export and compares the returned record text, the
// requests received, or both. Handlers written as lambdas build their answer from the request,
// which lets the batch tests check how keys, addresses and chunks are paired. The tests share no
// state, since each one makes its own fake and config.
class tst_HD_ZUDORMain : public QObject
{
    Q_OBJECT

private slots:
    void gatewaySingle_data();
    void gatewaySingle();
    void gatewayRequest();
    void requestBodiesFollowTheTemplates();
    void gatewayAnswersChallenge();
    void gatewayBatch();
    void relayList();
    void relayBatchChunks();
    void relayBatchFailures();
    void gtx_data();
    void gtx();
    void gtxPathsAndRequest();
    void waybillSingle_data();
    void waybillSingle();
    void waybillBatchChunks();
    void waybillBatchFailures();
};

// The failures fall into two groups. "Local error" means that an answer came but could not be read
// as expected. "Server error" means that there was no usable answer: the text ERROR, a 500 status,
// a broken connection or a time-out.
void tst_HD_ZUDORMain::gatewaySingle_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("expected");

    QTest::newRow("success") << jsonAnswer({{u"status"_s, u"success"_s},
                                            {u"address_list"_s, QJsonArray{gatewayElement(u"1"_s)}}})
                             << gatewayRecord(u"1"_s);
    {
        // The same answer as above in other bytes. The record can only come out right if the
        // charset in the header is followed.
        QStringEncoder euc("EUC-KR");
        QTest::newRow("euc-kr answer")
            << Answer::text(euc.encode(QString::fromUtf8(
                                json({{u"status"_s, u"success"_s},
                                      {u"address_list"_s, QJsonArray{gatewayElement(u"1"_s)}}}))),
                            "application/json;charset=euc-kr")
            << gatewayRecord(u"1"_s);
    }
    // A refused address may leave out the other members. The record still has its 16 fields:
    // result and message, ten empty ones, the key 1, and three empty ones.
    QTest::newRow("address refused") << jsonAnswer({{u"status"_s, u"success"_s},
                                                    {u"address_list"_s,
                                                     QJsonArray{QJsonObject{{u"result"_s, u"fail"_s},
                                                                            {u"message"_s, u"주소 없음"_s},
                                                                            {u"ukey"_s, u"1"_s}}}}})
                                     << u"fail|주소 없음|||||||||||1|||$"_s;
    {
        // Numbers, null and booleans read as their JSON text.
        QJsonObject e = gatewayElement(u"1"_s);
        e.insert(u"air_fare"_s, 1500);
        e.insert(u"ship_fare"_s, QJsonValue::Null);
        e.insert(u"zip_no"_s, true);
        QTest::newRow("non-text values")
            << jsonAnswer({{u"status"_s, u"success"_s}, {u"address_list"_s, QJsonArray{e}}})
            << gatewayRecord(u"1"_s).replace(u"AIR_FARE|SHIP_FARE|ZIP_NO"_s, u"1500|null|true"_s);
    }
    QTest::newRow("refused as a whole")
        << jsonAnswer({{u"status"_s, u"fail"_s}, {u"message"_s, u"인증 실패"_s}}) << u"DONOT|인증 실패|"_s;
    // Success without any elements is an empty text and not an error.
    QTest::newRow("empty list") << jsonAnswer(
                                       {{u"status"_s, u"success"_s}, {u"address_list"_s, QJsonArray{}}})
                                << QString();
    // For an address that succeeded a member may not be absent. One gap turns the whole result
    // into a local error, unlike the refused address above.
    QTest::newRow("missing dlv_msg") << jsonAnswer({{u"status"_s, u"success"_s},
                                                    {u"address_list"_s, QJsonArray{[] {
                                                         QJsonObject e = gatewayElement(u"1"_s);
                                                         e.remove(u"dlv_msg"_s);
                                                         return e;
                                                     }()}}})
                                     << u"DONOT|Local error|"_s;
    QTest::newRow("element not an object")
        << jsonAnswer({{u"status"_s, u"success"_s}, {u"address_list"_s, QJsonArray{u"x"_s}}})
        << u"DONOT|Local error|"_s;
    QTest::newRow("list not an array")
        << jsonAnswer({{u"status"_s, u"success"_s}, {u"address_list"_s, u"x"_s}}) << u"DONOT|Local error|"_s;
    QTest::newRow("refusal without message")
        << jsonAnswer({{u"status"_s, u"fail"_s}}) << u"DONOT|Local error|"_s;
    QTest::newRow("html page 200") << Answer::text("<html><body>Error</body></html>", "text/html")
                                   << u"DONOT|Local error|"_s;
    // Cuts the last three characters, so the body ends inside the string "success".
    QTest::newRow("truncated json") << Answer::text(json({{u"status"_s, u"success"_s}}).chopped(3))
                                    << u"DONOT|Local error|"_s;
    // This arrives with a normal status, yet counts as a server error, while the HTML page above,
    // which is no JSON either, counts as a local one.
    QTest::newRow("ERROR text") << Answer::text("ERROR") << u"DONOT|Server error|"_s;
    QTest::newRow("http 500") << Answer::text("{}", "application/json", 500) << u"DONOT|Server error|"_s;
    QTest::newRow("dropped") << Answer::dropped() << u"DONOT|Server error|"_s;
    QTest::newRow("time-out") << Answer::delayed(6000, "{}") << u"DONOT|Server error|"_s;
}

void tst_HD_ZUDORMain::gatewaySingle()
{
    QFETCH(Answer, answer);
    QFETCH(QString, expected);
    FakeHttpService fake;
    // The limit of 1500 lies well below the 6000 of the time-out row.
    AdriloTestConfig config(fake, 1500);
    fake.on("POST", AdriloTestConfig::gatewayPath, answer);
    QCOMPARE(fromCp949(Get_NewHDJUSOO("ID", "ignored", "NET", cp949(u"서울시"_s).constData())), expected);
    // Nothing is sent twice, not even after a broken connection.
    QCOMPARE(fake.requestCount(), 1);
}

void tst_HD_ZUDORMain::gatewayRequest()
{
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    fake.on("POST", AdriloTestConfig::gatewayPath,
            jsonAnswer({{u"status"_s, u"success"_s}, {u"address_list"_s, QJsonArray{}}}));
    // The bar is a separator in records but a plain character in requests, so it must arrive along
    // with the quotes and the backslash.
    const QString address = u"서울 \"큰\" 길 \\ 1 | 2 & 3"_s;
    Get_NewHDJUSOO("ID", nullptr, "NET", cp949(address).constData());

    QCOMPARE(fake.requestCount(), 1);
    const Request r = fake.requests().value(0);
    QCOMPARE(r.header("Content-Type"), "application/json;charset=euc-kr");
    const QByteArray authorization = r.header("Authorization");
    QCOMPARE(authorization, AdriloTestConfig::gatewayScheme + ' ' + AdriloTestConfig::gatewayToken);
    // The line above compares with constants and would follow a change in them. The length is
    // fixed here on its own.
    QCOMPARE(authorization.size(), 214);
    // The header says euc-kr, but the body is decoded as windows-949, which extends EUC-KR with
    // further Hangul syllables.
    const QJsonObject body = requestObject(r, "windows-949");
    QCOMPARE(body.value(u"id"_s).toString(), u"ID"_s);
    QCOMPARE(body.value(u"network"_s).toString(), u"NET"_s);
    const QJsonObject element = body.value(u"list"_s).toArray().at(0).toObject();
    QCOMPARE(element.value(u"ukey"_s).toString(), u"1"_s);
    QCOMPARE(element.value(u"address"_s).toString(), address);
    // toString() returns "unset" for a member that is absent or not a text, so this passes only
    // when area_no is there and empty. The same holds for zip_no.
    QCOMPARE(element.value(u"area_no"_s).toString(u"unset"_s), QString());
    QCOMPARE(element.value(u"zip_no"_s).toString(u"unset"_s), QString());
}

void tst_HD_ZUDORMain::requestBodiesFollowTheTemplates()
{
    // Members in the order and spacing of the services' request templates; values as JSON strings.
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    const Answer list = jsonAnswer({{u"status"_s, u"success"_s}, {u"address_list"_s, QJsonArray{}}});
    // The lists answered here are empty because this test looks at the requests and ignores what
    // the calls return.
    fake.on("POST", AdriloTestConfig::gatewayPath, list);
    fake.on("POST", AdriloTestConfig::relayListPath,
            jsonAnswer({{u"result"_s, u"success"_s}, {u"address_list"_s, QJsonArray{}}}));
    fake.on("POST", AdriloTestConfig::gtxPath,
            jsonAnswer({{u"status"_s, u"ok"_s}, {u"list"_s, QJsonArray{}}}));
    fake.on("POST", AdriloTestConfig::waybillPath, jsonAnswer(waybillElement(u"1"_s)));
    fake.on("POST", AdriloTestConfig::waybillBatchPath, jsonAnswer({{u"address_list"_s, QJsonArray{}}}));
    // Returns the last body sent to a path as text. Parsing it would hide the order and spacing
    // that are compared here. constLast() needs at least one request, so call it only after a call
    // to that path.
    const auto lastBody = [&](const QByteArray &path, const char *charset = "UTF-8") {
        QStringDecoder decoder(charset);
        return QString(decoder.decode(fake.requests(path).constLast().body));
    };
    const QString odd = u"큰 \"길\" \\ 1\t2\n"_s + QChar(1);
    const QString oddJson = u"큰 \\\"길\\\" \\\\ 1\\t2\\n\\u0001"_s;

    // The id contains a quote as well, so escaping is checked for a member other than the address.
    Get_NewHDJUSOO("I\"D", nullptr, "NET", cp949(odd).constData());
    QCOMPARE(lastBody(AdriloTestConfig::gatewayPath, "windows-949"),
             u"{\"id\":\"I\\\"D\", \"network\":\"NET\", \"list\":[{\"ukey\":\"1\", \"area_no\":\"\", "_s
             u"\"zip_no\":\"\", \"address\":\""_s +
                 oddJson + u"\"}]}"_s);

    const NarrowList keys({u"a"_s, u"b"_s});
    const NarrowList addresses({u"주소1"_s, u"주소2"_s});
    Get_NewHDJUSOOS("ID", nullptr, "NET", keys.get(), addresses.get());
    QCOMPARE(
        lastBody(AdriloTestConfig::gatewayPath, "windows-949"),
        u"{\"id\":\"ID\", \"network\":\"NET\", \"list\":[{\"ukey\":\"a\", \"area_no\":\"\", \"zip_no\":\"\", "_s
        u"\"address\":\"주소1\"}, {\"ukey\":\"b\", \"area_no\":\"\", \"zip_no\":\"\", \"address\":\"주소2\"}]}"_s);
    // Null lists count as empty ones, and the request still goes out with an empty list.
    Get_NewHDJUSOOS("ID", nullptr, "NET", nullptr, nullptr);
    QCOMPARE(lastBody(AdriloTestConfig::gatewayPath, "windows-949"),
             u"{\"id\":\"ID\", \"network\":\"NET\", \"list\":[]}"_s);

    Get_New2HDJUSOO("ID", nullptr, "NET", "A", "JOB", "W1", "P");
    // The uneven spacing belongs to the expected text: two spaces after the address and none
    // before inv_no.
    const QString relayOne = u"{\"user_key\":\"1\", \"area_no\":\"\", \"zip_no\":\"\", \"address\":\"A\",  "_s
                             u"\"job_cust_cd\":\"JOB\",\"inv_no\":\"W1\", \"pick_address\":\"P\"}"_s;
    QCOMPARE(lastBody(AdriloTestConfig::relayListPath),
             u"{\"id\":\"ID\", \"network\":\"NET\", \"list\":["_s + relayOne + u"]}"_s);
    const NarrowList one({u"1"_s});
    const NarrowList oneAddress({u"A"_s});
    const NarrowList oneWaybill({u"W1"_s});
    // A batch of one must produce the same element as the single call above, although the
    // arguments come in another order: here the job code and pick-up address stand before the
    // lists.
    Get_New2HDJUSOOS("ID", nullptr, "NET", "JOB", "P", one.get(), oneAddress.get(), oneWaybill.get());
    QCOMPARE(lastBody(AdriloTestConfig::relayListPath),
             u"{\"id\":\"ID\", \"network\":\"NET\", \"list\":["_s + relayOne + u"]}"_s);

    Get_GTXJUSOOS("ID", "KEY", "H", keys.get(), addresses.get());
    QCOMPARE(
        lastBody(AdriloTestConfig::gtxPath),
        u"{\"id\":\"ID\", \"key\":\"KEY\", \"gbn\":\"H\", \"addlist\":[{\"ukey\":\"a\", \"address\":\"주소1\"}, "_s
        u"{\"ukey\":\"b\", \"address\":\"주소2\"}]}"_s);

    Get_New_HJJUSOO("C1", "11111", "22222", cp949(odd).constData());
    QCOMPARE(lastBody(AdriloTestConfig::waybillPath),
             u"{\"client_id\":\"NORLIKA\", \"csr_num\":\"C1\", \"address\":\""_s + oddJson +
                 u"\",\"snd_zip\":\"11111\",\"rcv_zip\":\"22222\", \"msg_key\":\"1\"}"_s);

    const NarrowList zips({u"z1"_s, u"z2"_s});
    // The zips come before the keys and addresses here. Each address is paired with the zip, key
    // and text at the same index, while the customer number and sender zip repeat in each element.
    Get_New_HJJUSOOS("C1", "11111", zips.get(), keys.get(), addresses.get());
    // The two elements differ in one space: the comma after msg_key is followed by a space in the
    // first element but not in the second.
    QCOMPARE(
        lastBody(AdriloTestConfig::waybillBatchPath),
        u"{\"client_id\":\"NORLIKA\", \"address_list\":[{\"csr_num\":\"C1\",\"msg_key\":\"a\", "_s
        u"\"address\":\"주소1\",\"snd_zip\":\"11111\",\"rcv_zip\":\"z1\"}, {\"csr_num\":\"C1\",\"msg_key\":\"b\","_s
        u"\"address\":\"주소2\",\"snd_zip\":\"11111\",\"rcv_zip\":\"z2\"}]}"_s);
}

void tst_HD_ZUDORMain::gatewayAnswersChallenge()
{
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    // Anything but Basic credentials gets a 401 with a challenge, so the call succeeds only if the
    // library answers that challenge.
    fake.on("POST", AdriloTestConfig::gatewayPath, [](const Request &r) {
        if (!r.header("Authorization").startsWith("Basic ")) {
            Answer challenge = Answer::text("", "text/plain", 401);
            challenge.headers.append(FakeHttpService::Header("WWW-Authenticate", "Basic realm=\"gw\""));
            return challenge;
        }
        return jsonAnswer(
            {{u"status"_s, u"success"_s}, {u"address_list"_s, QJsonArray{gatewayElement(u"1"_s)}}});
    });
    QCOMPARE(fromCp949(Get_NewHDJUSOO("ID", "", "NET", "a")), gatewayRecord(u"1"_s));
    const QList<Request> sent = fake.requests();
    // The one case in these tests where a single-address call sends a second request. The first
    // still carries the configured scheme and token, and the second the user and password from the
    // settings in Base64.
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).header("Authorization"),
             AdriloTestConfig::gatewayScheme + ' ' + AdriloTestConfig::gatewayToken);
    QCOMPARE(sent.at(1).header("Authorization"),
             "Basic " + QByteArray("norlikware:plomerast_7093").toBase64());
    // The body must be sent again in full, not just the new header.
    QCOMPARE(sent.at(1).body, sent.at(0).body);
}

void tst_HD_ZUDORMain::gatewayBatch()
{
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    // Answers each address in the order sent; the second one refused.
    fake.on("POST", AdriloTestConfig::gatewayPath, [](const Request &r) {
        QJsonArray list;
        const QJsonArray sent = requestObject(r, "windows-949").value(u"list"_s).toArray();
        for (qsizetype i = 0; i < sent.size(); ++i) {
            // The key is taken from the request, so the records below also show that the keys were
            // sent in the right order.
            const QString key = sent.at(i).toObject().value(u"ukey"_s).toString();
            list.append(i == 1
                            ? QJsonObject{{u"result"_s, u"fail"_s}, {u"message"_s, u"m"_s}, {u"ukey"_s, key}}
                            : gatewayElement(key));
        }
        return jsonAnswer({{u"status"_s, u"success"_s}, {u"address_list"_s, list}});
    });
    const NarrowList keys({u"a"_s, u"b"_s, u"c"_s});
    const NarrowList addresses({u"주소1"_s, u"주소2"_s, u"주소3"_s});
    const QString got = fromCp949(Get_NewHDJUSOOS("ID", "", "NET", keys.get(), addresses.get()));
    // The refused address stays in its place between the other two, with its key in the thirteenth
    // field.
    QCOMPARE(got, gatewayRecord(u"a"_s) + u"fail|m|||||||||||b|||$"_s + gatewayRecord(u"c"_s));
    // Three end marks make four pieces, the last one empty.
    QCOMPARE(got.split(u'$').size(), 4);
    QCOMPARE(fake.requestCount(), 1);

    // An empty list still asks, with an empty list.
    QCOMPARE(QByteArray(Get_NewHDJUSOOS("ID", "", "NET", nullptr, nullptr)), QByteArray());
    QCOMPARE(fake.requestCount(), 2);
    QCOMPARE(requestObject(fake.requests().value(1), "windows-949").value(u"list"_s).toArray(), QJsonArray());
}

void tst_HD_ZUDORMain::relayList()
{
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    // Turns a gateway element into a relay one: user_key replaces ukey, and two members replace
    // dlv_msg, which makes the record 17 fields wide instead of 16.
    QJsonObject e = gatewayElement(QString());
    e.remove(u"ukey"_s);
    e.remove(u"dlv_msg"_s);
    e.insert(u"user_key"_s, u"1"_s);
    e.insert(u"dlv_able_yn"_s, u"Y"_s);
    e.insert(u"dlv_prhb_rsn"_s, u"R"_s);
    fake.on("POST", AdriloTestConfig::relayListPath,
            jsonAnswer({{u"result"_s, u"success"_s}, {u"address_list"_s, QJsonArray{e}}}));

    const QString got = fromCp949(Get_New2HDJUSOO("ID", "", "NET", cp949(u"주소"_s).constData(), "JOB", "W1",
                                                  cp949(u"집하지"_s).constData()));
    QCOMPARE(got, u"success|정상|TML_CD|TML_NM|CITY_GUN_GU|DONG|BRNSHP_NM|FILT_CD|AIR_FARE|SHIP_FARE|ZIP_NO|"
                  u"AREA_NO|1|홍길동|BLD|Y|R$"_s);
    const Request r = fake.requests().value(0);
    QCOMPARE(r.header("Content-Type"), "text/plain;charset=utf-8");
    // The token belongs to the gateway and must not go to this service.
    QVERIFY(!r.hasHeader("Authorization"));
    const QJsonObject sent = requestObject(r).value(u"list"_s).toArray().at(0).toObject();
    QCOMPARE(sent.value(u"user_key"_s).toString(), u"1"_s);
    QCOMPARE(sent.value(u"address"_s).toString(), u"주소"_s);
    QCOMPARE(sent.value(u"job_cust_cd"_s).toString(), u"JOB"_s);
    QCOMPARE(sent.value(u"inv_no"_s).toString(), u"W1"_s);
    QCOMPARE(sent.value(u"pick_address"_s).toString(), u"집하지"_s);

    // A refusal of the whole request is told by "result" here, where the gateway uses "status".
    fake.on("POST", AdriloTestConfig::relayListPath,
            jsonAnswer({{u"result"_s, u"fail"_s}, {u"message"_s, u"거부"_s}}));
    QCOMPARE(fromCp949(Get_New2HDJUSOO("ID", "", "NET", "a", "", "", "")), u"DONOT|거부|"_s);
}

void tst_HD_ZUDORMain::relayBatchChunks()
{
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    // Sends the waybill number back as the message, so each record shows which waybill was paired
    // with which key.
    fake.on("POST", AdriloTestConfig::relayListPath, [](const Request &r) {
        QJsonArray list;
        const QJsonArray sent = requestObject(r).value(u"list"_s).toArray();
        for (const QJsonValue &v : sent) {
            list.append(QJsonObject{{u"result"_s, u"fail"_s},
                                    {u"message"_s, v.toObject().value(u"inv_no"_s)},
                                    {u"user_key"_s, v.toObject().value(u"user_key"_s)}});
        }
        return jsonAnswer({{u"result"_s, u"success"_s}, {u"address_list"_s, list}});
    });
    // 1001 addresses make two full requests of 500 and one with a single address left over.
    const NarrowList keys(numbered(u"k"_s, 1001));
    const NarrowList addresses(numbered(u"a"_s, 1001));
    const NarrowList waybills(numbered(u"w"_s, 1001));
    QElapsedTimer clock;
    clock.start();
    const QString got = fromCp949(
        Get_New2HDJUSOOS("ID", "", "NET", "JOB", "PICK", keys.get(), addresses.get(), waybills.get()));
    // Three requests with at least 300 ms in total, so about 100 ms each. There is no upper limit,
    // so a slow machine does not fail here.
    QVERIFY(clock.elapsed() >= 300); // a pause after each request
    const QList<Request> sent = fake.requests();
    QCOMPARE(sent.size(), 3);
    QCOMPARE(requestObject(sent.at(0)).value(u"list"_s).toArray().size(), 500);
    QCOMPARE(requestObject(sent.at(1)).value(u"list"_s).toArray().size(), 500);
    QCOMPARE(requestObject(sent.at(2)).value(u"list"_s).toArray().size(), 1);
    // The second request must go on at index 500, with nothing skipped or repeated at the border.
    QCOMPARE(
        requestObject(sent.at(1)).value(u"list"_s).toArray().at(0).toObject().value(u"user_key"_s).toString(),
        u"k500"_s);
    const QStringList records = got.split(u'$');
    // One end mark for each of the 1001 records, plus the empty piece after the last.
    QCOMPARE(records.size(), 1002);
    QCOMPARE(records.at(1000), u"fail|w1000|||||||||||k1000||||"_s);
}

void tst_HD_ZUDORMain::relayBatchFailures()
{
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    const NarrowList one({u"x"_s});
    // One list without entries is enough to stop the call, even when the other two have an entry.
    const NarrowList none({});
    // A list left empty sends nothing.
    QCOMPARE(QByteArray(Get_New2HDJUSOOS("ID", "", "NET", "J", "P", one.get(), one.get(), none.get())),
             "DONOT|Server error|");
    QCOMPARE(fake.requestCount(), 0);

    // Chunk by chunk: a refused chunk replaces the records before it, later chunks append.
    int n = 0;
    // The counter gives each chunk its number, which comes back as the message and so shows which
    // chunks are left in the result.
    fake.on("POST", AdriloTestConfig::relayListPath, [&n](const Request &) {
        const int chunk = n++;
        if (chunk == 1)
            return jsonAnswer({{u"result"_s, u"fail"_s}, {u"message"_s, u"한도 초과"_s}});
        return jsonAnswer({{u"result"_s, u"success"_s},
                           {u"address_list"_s, QJsonArray{QJsonObject{{u"result"_s, u"no"_s},
                                                                      {u"message"_s, QString::number(chunk)},
                                                                      {u"user_key"_s, u"k"_s}}}}});
    });
    const NarrowList list(numbered(u"a"_s, 1001));
    // Chunk 0 gave "no|0", which is gone. The refusal of chunk 1 took its place, and the record of
    // chunk 2 follows directly, without an end mark between them.
    QCOMPARE(fromCp949(Get_New2HDJUSOOS("ID", "", "NET", "J", "P", list.get(), list.get(), list.get())),
             u"DONOT|한도 초과|no|2|||||||||||k||||$"_s);

    // No answer for one chunk ends the call.
    n = 0;
    fake.on("POST", AdriloTestConfig::relayListPath, [&n](const Request &) {
        // Unlike a refusal, an answer of ERROR stops the work: the counter ends at 2, so the third
        // chunk was never sent.
        return n++ == 1 ? Answer::text("ERROR")
                        : jsonAnswer({{u"result"_s, u"success"_s}, {u"address_list"_s, QJsonArray{}}});
    });
    QCOMPARE(QByteArray(Get_New2HDJUSOOS("ID", "", "NET", "J", "P", list.get(), list.get(), list.get())),
             "DONOT|Server error|");
    QCOMPARE(n, 2);
}

void tst_HD_ZUDORMain::gtx_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("expected");
    // The members are listed in record order, 12 in all. The message is empty but present, so the
    // record starts with "ok||".
    const QJsonObject ok{{u"result"_s, u"ok"_s},     {u"message"_s, u""_s},     {u"bunruu"_s, u"B"_s},
                         {u"dlvcde"_s, u"D"_s},      {u"kgtrcd"_s, u"K"_s},     {u"arvcde"_s, u"A"_s},
                         {u"gudong"_s, u"종로구"_s}, {u"zipcde"_s, u"03000"_s}, {u"newzip"_s, u"03001"_s},
                         {u"airamt"_s, u"0"_s},      {u"dooamt"_s, u"3000"_s},  {u"ukey"_s, u"1"_s}};
    QTest::newRow("ok") << jsonAnswer({{u"status"_s, u"ok"_s}, {u"list"_s, QJsonArray{ok}}})
                        << u"ok||B|D|K|A|종로구|03000|03001|0|3000|1$"_s;
    // Unlike the gateway, this service's refusal keeps the zip in the eighth field. The key is in
    // the twelfth, and the fields around them stay empty.
    QTest::newRow("address refused keeps zip and key")
        << jsonAnswer({{u"status"_s, u"ok"_s},
                       {u"list"_s, QJsonArray{QJsonObject{{u"result"_s, u"err"_s},
                                                          {u"message"_s, u"없음"_s},
                                                          {u"zipcde"_s, u"9"_s},
                                                          {u"ukey"_s, u"1"_s}}}}})
        << u"err|없음||||||9||||1$"_s;
    QTest::newRow("refused as a whole")
        << jsonAnswer({{u"status"_s, u"no"_s}, {u"message"_s, u"키 오류"_s}}) << u"DONOT|키 오류|"_s;
    {
        QJsonObject e = ok;
        // For an accepted address an absent member is a local error, although an empty value would
        // be fine.
        e.remove(u"newzip"_s);
        QTest::newRow("missing member")
            << jsonAnswer({{u"status"_s, u"ok"_s}, {u"list"_s, QJsonArray{e}}}) << u"DONOT|Local error|"_s;
    }
    // Valid JSON, but an array at the top instead of an object.
    QTest::newRow("not an object") << Answer::text("[1,2]") << u"DONOT|Local error|"_s;
    QTest::newRow("no answer") << Answer::text("", "text/plain", 503) << u"DONOT|Server error|"_s;
}

void tst_HD_ZUDORMain::gtx()
{
    QFETCH(Answer, answer);
    QFETCH(QString, expected);
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    fake.on("POST", AdriloTestConfig::gtxPath, answer);
    // The same answer on both paths, so a single call and a batch call of one address must produce
    // the same record.
    fake.on("POST", AdriloTestConfig::gtxHanjinPath, answer);
    QCOMPARE(fromCp949(Get_GTXJUSOO("ID", "KEY", "H", "a")), expected);
    // One list serves as keys and addresses, since the fake does not look at the request.
    const NarrowList keys({u"1"_s});
    QCOMPARE(fromCp949(Get_HJJUSOOS("ID", "KEY", "H", keys.get(), keys.get())), expected);
}

void tst_HD_ZUDORMain::gtxPathsAndRequest()
{
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    const Answer empty = jsonAnswer({{u"status"_s, u"ok"_s}, {u"list"_s, QJsonArray{}}});
    fake.on("POST", AdriloTestConfig::gtxPath, empty);
    fake.on("POST", AdriloTestConfig::gtxHanjinPath, empty);
    const NarrowList keys({u"k1"_s, u"k2"_s});
    const NarrowList addresses({u"주소 \"1\""_s, u"주소 2"_s});
    Get_GTXJUSOOS("ID", "KEY", "H", keys.get(), addresses.get());
    Get_HJJUSOOS("ID", "KEY", "H", keys.get(), addresses.get());
    // Each export must reach its own path exactly once. With the same answer on both paths, a
    // mix-up would not show in the results.
    QCOMPARE(fake.requests(AdriloTestConfig::gtxPath).size(), 1);
    const QList<Request> hanjin = fake.requests(AdriloTestConfig::gtxHanjinPath);
    QCOMPARE(hanjin.size(), 1);
    QCOMPARE(hanjin.at(0).header("Content-Type"), "text/plain;charset=utf-8");
    const QJsonObject body = requestObject(hanjin.at(0));
    QCOMPARE(body.value(u"id"_s).toString(), u"ID"_s);
    QCOMPARE(body.value(u"key"_s).toString(), u"KEY"_s);
    QCOMPARE(body.value(u"gbn"_s).toString(), u"H"_s);
    const QJsonArray list = body.value(u"addlist"_s).toArray();
    QCOMPARE(list.size(), 2);
    // Comparing whole objects also catches a member that should not be there.
    QCOMPARE(list.at(0).toObject(), (QJsonObject{{u"ukey"_s, u"k1"_s}, {u"address"_s, u"주소 \"1\""_s}}));
}

void tst_HD_ZUDORMain::waybillSingle_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("expected");
    // The service answers with the key 9, but the record shows 1: a single call reports the key it
    // sent itself.
    QTest::newRow("ok") << jsonAnswer(waybillElement(u"9"_s)) << u"OK|1|성공|"_s + kWaybillTail + u"$"_s;
    // A code other than OK blanks the 16 fields of the tail, even though the answer filled them,
    // and leaves code, key and message.
    QTest::newRow("refused") << jsonAnswer(waybillElement(u"9"_s, u"E01"_s))
                             << u"E01|1|성공||||||||||||||||$"_s;
    {
        QJsonObject e = waybillElement(u"9"_s);
        e.remove(u"wbl_num"_s);
        // An absent wbl_num is allowed and gives an empty last field: without its last 7
        // characters the tail ends in a bar.
        QTest::newRow("without wbl_num")
            << jsonAnswer(e) << u"OK|1|성공|"_s + kWaybillTail.chopped(7) + u"$"_s;
        // A number is refused here, whereas the gateway turns numbers into text. The rows go on
        // changing the same object, so their order matters.
        e.insert(u"wbl_num"_s, 123456);
        QTest::newRow("numeric wbl_num") << jsonAnswer(e) << u"DONOT|Local error|"_s;
        e.insert(u"wbl_num"_s, u"1"_s);
        e.insert(u"prt_add"_s, u"서울|종로$"_s);
        // Cuts "PRT_ADD|WBL_NUM" off the tail and puts the cleaned address and the new number in
        // its place: "서울|종로$" becomes "서울종로".
        QTest::newRow("separators in prt_add")
            << jsonAnswer(e) << u"OK|1|성공|"_s + kWaybillTail.chopped(15) + u"서울종로|1$"_s;
    }
    QTest::newRow("ERROR") << Answer::text("ERROR") << u"DONOT|Server error|"_s;
    QTest::newRow("html") << Answer::text("<html></html>", "text/html") << u"DONOT|Local error|"_s;
}

void tst_HD_ZUDORMain::waybillSingle()
{
    QFETCH(Answer, answer);
    QFETCH(QString, expected);
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    fake.on("POST", AdriloTestConfig::waybillPath, answer);
    QCOMPARE(fromCp949(Get_New_HJJUSOO("C1", "11111", "22222", cp949(u"받는 곳"_s).constData())), expected);
    const QJsonObject sent = requestObject(fake.requests().value(0));
    // The client id is no argument of the call and comes from the settings.
    QCOMPARE(sent, (QJsonObject{{u"client_id"_s, u"NORLIKA"_s},
                                {u"csr_num"_s, u"C1"_s},
                                {u"address"_s, u"받는 곳"_s},
                                {u"snd_zip"_s, u"11111"_s},
                                {u"rcv_zip"_s, u"22222"_s},
                                {u"msg_key"_s, u"1"_s}}));
}

void tst_HD_ZUDORMain::waybillBatchChunks()
{
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    // Answers each address with its own key, so a record can be traced to the address it belongs
    // to. The separators in prt_add must be gone from the record.
    const auto echo = [](const Request &r) {
        QJsonArray list;
        const QJsonArray sent = requestObject(r).value(u"address_list"_s).toArray();
        for (const QJsonValue &v : sent) {
            QJsonObject e = waybillElement(v.toObject().value(u"msg_key"_s).toString());
            e.insert(u"prt_add"_s, u"A|B$C"_s);
            list.append(e);
        }
        return jsonAnswer({{u"address_list"_s, list}});
    };
    fake.on("POST", AdriloTestConfig::waybillBatchPath, echo);
    fake.on("POST", AdriloTestConfig::waybillTestPath, echo);

    // 250 addresses go out as 100, 100 and 50. The three requests, the 50 in the last one and its
    // first key m200 together fix that size.
    const NarrowList zips(numbered(u"z"_s, 250));
    const NarrowList keys(numbered(u"m"_s, 250));
    const NarrowList addresses(numbered(u"주소"_s, 250));
    const QString got = fromCp949(Get_New_HJJUSOOS("C1", "11111", zips.get(), keys.get(), addresses.get()));
    const QList<Request> sent = fake.requests(AdriloTestConfig::waybillBatchPath);
    QCOMPARE(sent.size(), 3);
    QCOMPARE(requestObject(sent.at(2)).value(u"address_list"_s).toArray().size(), 50);
    QCOMPARE(requestObject(sent.at(0)).value(u"client_id"_s).toString(), u"NORLIKA"_s);
    QCOMPARE(requestObject(sent.at(2)).value(u"address_list"_s).toArray().at(0).toObject(),
             (QJsonObject{{u"csr_num"_s, u"C1"_s},
                          {u"msg_key"_s, u"m200"_s},
                          {u"address"_s, u"주소200"_s},
                          {u"snd_zip"_s, u"11111"_s},
                          {u"rcv_zip"_s, u"z200"_s}}));
    const QStringList records = got.split(u'$');
    QCOMPARE(records.size(), 251);
    QCOMPARE(records.at(249).split(u'|').size(), 20);
    // Code, key and message take indexes 0 to 2 and the tail 3 to 18, so index 17 is prt_add.
    // Index 19, checked next, is the address as it was sent, which the answer does not contain.
    QCOMPARE(records.at(249).split(u'|').at(17), u"ABC"_s);
    QCOMPARE(records.at(249).split(u'|').at(19), u"주소249"_s);
    // The first record of the third request: the results of the chunks are joined in the order
    // sent.
    QCOMPARE(records.at(200).split(u'|').at(1), u"m200"_s);

    // The test path answers the same way; an empty list still sends one request.
    QCOMPARE(QByteArray(Get_New_HJJUSOOS_TEST("C1", "11111", nullptr, nullptr, nullptr)), QByteArray());
    QCOMPARE(fake.requests(AdriloTestConfig::waybillTestPath).size(), 1);
}

void tst_HD_ZUDORMain::waybillBatchFailures()
{
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    // 150 addresses need two requests, so the second one can fail after the first has succeeded.
    const NarrowList list(numbered(u"a"_s, 150));
    int n = 0;
    fake.on("POST", AdriloTestConfig::waybillBatchPath, [&n](const Request &) {
        return n++ == 0 ? jsonAnswer({{u"address_list"_s, QJsonArray{waybillElement(u"1"_s)}}})
                        : Answer::text("ERROR");
    });
    // The record from the first chunk is not kept: the result is the error alone.
    QCOMPARE(QByteArray(Get_New_HJJUSOOS("C", "1", list.get(), list.get(), list.get())),
             "DONOT|Server error|");

    n = 0;
    fake.on("POST", AdriloTestConfig::waybillBatchPath, [&n](const Request &) {
        QJsonObject e = waybillElement(u"1"_s);
        // Gives the second chunk a msg_key that is a number instead of a text, which makes the
        // whole result a local error.
        if (n++ == 1)
            e.insert(u"msg_key"_s, 7);
        return jsonAnswer({{u"address_list"_s, QJsonArray{e}}});
    });
    QCOMPARE(QByteArray(Get_New_HJJUSOOS("C", "1", list.get(), list.get(), list.get())),
             "DONOT|Local error|");

    // More answers than addresses sent cannot be paired.
    fake.on("POST", AdriloTestConfig::waybillBatchPath,
            jsonAnswer({{u"address_list"_s, QJsonArray{waybillElement(u"1"_s), waybillElement(u"2"_s)}}}));
    // One address against the two answers set above. The opposite case, fewer answers than
    // addresses, is accepted.
    const NarrowList one({u"a"_s});
    QCOMPARE(QByteArray(Get_New_HJJUSOOS("C", "1", one.get(), one.get(), one.get())), "DONOT|Local error|");
}

QTEST_GUILESS_MAIN(tst_HD_ZUDORMain)
#include "tst_hd_zudormain.moc"
