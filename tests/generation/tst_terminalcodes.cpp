// The courier relay's terminal coding, against a local fake of the relay.

#include "generation/terminalcodes.h"
#include "platform/installationconfig.h"
#include "tests/support/fakehttpservice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Answers every element: "OK" with its terminal values, "NG" for an address holding "없는".
FakeHttpService::Answer relayAnswer(const FakeHttpService::Request &r)
{
    const QJsonArray sent = QJsonDocument::fromJson(r.body).object().value(u"address_list"_s).toArray();
    QJsonArray list;
    for (const QJsonValue &v : sent) {
        const QJsonObject e = v.toObject();
        const bool ok = !e.value(u"address"_s).toString().contains(u"없는"_s);
        // The message and the print address contain the separators | and $, so the caller has to
        // take them out. The waybill number goes out on both paths; where a record lacks it, the
        // caller has left it out.
        QJsonObject a{{u"result_code"_s, ok ? u"OK"_s : u"NG"_s},
                      {u"msg_key"_s, e.value(u"msg_key"_s)},
                      {u"result_message"_s, ok ? u"정상|처리"_s : u"주소 오류"_s},
                      {u"tml_nam"_s, u"대전HUB"_s},
                      {u"prt_add"_s, u"출력$주소"_s},
                      {u"wbl_num"_s, u"512345678901"_s},
                      {u"wj_yesno"_s, u"Y"_s}};
        list.append(a);
    }
    return FakeHttpService::Answer::text(QJsonDocument(QJsonObject{{u"address_list"_s, list}}).toJson(),
                                         "application/json");
}

// Counts from 1, so index 100 holds number 101.
QStringList numbered(const QString &prefix, int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << prefix + QString::number(i);
    return out;
}

} // namespace

// The fake relay keeps its handlers from one test to the next. init() clears the recorded
// requests, which makes every request count in a test its own.
class tst_TerminalCodes : public QObject
{
    Q_OBJECT
    FakeHttpService m_relay;
private slots:
    void initTestCase();
    void init() { m_relay.clearRequests(); }
    void chunksOfHundred();
    void refusedAndWaybillRecords();
    void serverDown();
};

void tst_TerminalCodes::initTestCase()
{
    QVERIFY(m_relay.isListening());
    m_relay.on("POST", "/HanjinAPI/PrintWBLsSC.jsp", &relayAnswer);
    m_relay.on("POST", "/HanjinAPI/PrintWBLsSC_norlik.jsp", &relayAnswer);
    auto &config = platform::InstallationConfig::instance();
    config.setValue(u"Relay/ServiceUrl"_s, m_relay.url().toString(QUrl::StripTrailingSlash));
    config.setValue(u"Relay/ClientId"_s, u"QRQHLK"_s);
    config.setValue(u"Relay/TimeoutSec"_s, u"5"_s);
}

// 230 addresses go out as requests of 100, 100 and 30, and their answers come back as one text in
// the order sent.
void tst_TerminalCodes::chunksOfHundred()
{
    const QStringList addresses = numbered(u"서울 \"강남\" "_s, 230);
    const QString answer = generation::RequestTerminalCodes(u"C100"_s, u"34300"_s, numbered(u"z"_s, 230),
                                                            numbered(u"k"_s, 230), addresses);
    const auto requests = m_relay.requests();
    QCOMPARE(requests.size(), 3);
    QList<int> sizes;
    for (const auto &r : requests) {
        const QJsonObject body = QJsonDocument::fromJson(r.body).object();
        QCOMPARE(body.value(u"client_id"_s).toString(), u"QRQHLK"_s);
        sizes << int(body.value(u"address_list"_s).toArray().size());
    }
    QCOMPARE(sizes, (QList<int>{100, 100, 30}));
    // The quotes of an address stay inside its value.
    const QJsonObject first = QJsonDocument::fromJson(requests.at(1).body)
                                  .object()
                                  .value(u"address_list"_s)
                                  .toArray()
                                  .at(0)
                                  .toObject();
    // Element 0 of the second request is address 101. Zip and key come from lists of the same
    // length and have to stay in step with the address.
    QCOMPARE(first.value(u"address"_s).toString(), u"서울 \"강남\" 101"_s);
    QCOMPARE(first.value(u"rcv_zip"_s).toString(), u"z101"_s);
    QCOMPARE(first.value(u"csr_num"_s).toString(), u"C100"_s);

    const QStringList records = answer.split(u'$');
    // Each record ends in $, so splitting 230 records leaves an empty 231st part.
    QCOMPARE(records.size(), 231);
    // Index 100 is the first record of the second request, which shows that the answers are joined
    // without a gap. The address sent is the last of the 24 fields.
    const QStringList f = records.at(100).split(u'|');
    QCOMPARE(f.size(), 24);
    QCOMPARE(f.at(23), u"서울 \"강남\" 101"_s);
    QCOMPARE(f.at(1), u"k101"_s);
    QCOMPARE(f.at(2), u"정상처리"_s); // the separators are taken out of the answer
    QCOMPARE(f.at(6), u"대전HUB"_s);
    QCOMPARE(f.at(17), u"출력주소"_s);
    QCOMPARE(f.at(18), QString()); // no waybill number at this path
    QCOMPARE(f.at(22), u"Y"_s);
}

void tst_TerminalCodes::refusedAndWaybillRecords()
{
    const QString answer = generation::RequestTerminalCodesWaybill(
        u"C100"_s, u"34300"_s, {u"06236"_s, u"00000"_s}, {u"1"_s, u"2"_s}, {u"서울 1"_s, u"없는 주소"_s});
    QCOMPARE(m_relay.requests().size(), 1);
    QCOMPARE(m_relay.requests().at(0).path, QByteArray("/HanjinAPI/PrintWBLsSC_norlik.jsp"));
    const QStringList records = answer.split(u'$');
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(0).split(u'|').at(18), u"512345678901"_s);
    const QStringList refused = records.at(1).split(u'|');
    // A refused address keeps its place in the answer: code, key and message, then 20 empty
    // fields, then the address at 23. That makes the same 24 positions as for an accepted one.
    QCOMPARE(refused.mid(0, 3), (QStringList{u"NG"_s, u"2"_s, u"주소 오류"_s}));
    QCOMPARE(refused.mid(3, 20), QStringList(20));
    QCOMPARE(refused.at(23), u"없는 주소"_s);
}

void tst_TerminalCodes::serverDown()
{
    m_relay.on("POST", "/HanjinAPI/PrintWBLsSC.jsp",
               FakeHttpService::Answer::text("busy", "text/plain", 500));
    // 150 addresses would need two requests, but the first failure ends the call. With the
    // empty-list call below, the relay therefore sees two requests in all.
    QCOMPARE(generation::RequestTerminalCodes(u"C"_s, u"1"_s, {}, {}, numbered(u"a"_s, 150)),
             u"DONOT|Server error|"_s);
    QCOMPARE(generation::terminalCodingFailure(), u"HTTP 500 응답"_s);
    m_relay.on("POST", "/HanjinAPI/PrintWBLsSC.jsp", FakeHttpService::Answer::text("not json"));
    // An unreadable body gives Local error where an HTTP error gave Server error, and the reason
    // kept from the call before has to be gone.
    QCOMPARE(generation::RequestTerminalCodes(u"C"_s, u"1"_s, {}, {}, {}), u"DONOT|Local error|"_s);
    // An answer that cannot be read came from a service that was reached.
    QCOMPARE(generation::terminalCodingFailure(), QString());
    QCOMPARE(m_relay.requests().size(), 2); // an empty list still asks once
    // initTestCase() registers the normal answer once only, so it is put back here for whatever
    // runs later.
    m_relay.on("POST", "/HanjinAPI/PrintWBLsSC.jsp", &relayAnswer);
}

QTEST_GUILESS_MAIN(tst_TerminalCodes)
#include "tst_terminalcodes.moc"
