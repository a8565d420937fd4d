// Postal delivery-area lookups and the courier EDI area code against fakes on loopback.

#include "addrcheck/adrilo.h"
#include "adrilotestconfig.h"
#include "tests/support/fakehttpservice.h"

#include <QStringEncoder>
#include <QTest>
#include <QXmlStreamReader>

#include <optional>

using namespace Qt::StringLiterals;
using Answer = FakeHttpService::Answer;

namespace {

const QByteArray kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

QByteArray postalOk(const QByteArray &printAreaCd = "P1")
{
    return kXmlHead +
           "<result><arrCnpoNm>서울중앙</arrCnpoNm><delivPoNm>종로</delivPoNm>"
           "<delivAreaCd>A1</delivAreaCd><printAreaCd>" +
           printAreaCd +
           "</printAreaCd><refineZip>03000</refineZip><courseNo>12</courseNo>"
           "<refineAddr>서울 종로구 1</refineAddr></result>";
}

// The texts of the elements of that local name in a request body.
QStringList elementTexts(const QByteArray &xml, const QString &name)
{
    QStringList out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == name)
            out << r.readElementText();
    }
    return out;
}

std::optional<QString> result(const char *text)
{
    if (!text)
        return std::nullopt;
    return fromCp949(text);
}

} // namespace

class tst_W_PHPServer : public QObject
{
    Q_OBJECT

private slots:
    void postalSingle_data();
    void postalSingle();
    void postalSingleSendsEncodedForm();
    void postalBatch();
    void postalBatchFailsWholeOnUnreadableAnswer();
    void postalBatchEmptySendsNothing();
    void edi_data();
    void edi();
    void ediRequest();
    void holderLifetimes();
};

void tst_W_PHPServer::postalSingle_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("isNull");
    QTest::addColumn<QString>("expected");

    const QString structureError = u"error|||||||||||0$"_s;
    const QString addressError = u"error|address error||||||||||0$"_s;
    QTest::newRow("ok") << Answer::text(postalOk(), "text/xml") << false
                        << u"ok|서울중앙|종로|A1|P1|03000|12|서울 종로구 1||||0$"_s;
    {
        QStringEncoder euc("EUC-KR");
        QByteArray body = euc.encode(QString::fromUtf8(postalOk()).replace(u"UTF-8"_s, u"euc-kr"_s));
        QTest::newRow("euc-kr answer") << Answer::text("\r\n  " + body + "\r\n", "text/xml") << false
                                       << u"ok|서울중앙|종로|A1|P1|03000|12|서울 종로구 1||||0$"_s;
    }
    {
        QStringEncoder euc("EUC-KR");
        const QByteArray body =
            euc.encode(QString::fromUtf8(postalOk()).replace(u" encoding=\"UTF-8\""_s, QString()));
        QTest::newRow("charset from the header") << Answer::text(body, "text/xml; charset=euc-kr") << false
                                                 << u"ok|서울중앙|종로|A1|P1|03000|12|서울 종로구 1||||0$"_s;
    }
    {
        // Korean servers label the extended code page "euc-kr".
        QStringEncoder cp949("windows-949");
        const QByteArray body = cp949.encode(
            QString::fromUtf8(postalOk()).replace(u"UTF-8"_s, u"euc-kr"_s).replace(u"종로구"_s, u"똠방구"_s));
        QTest::newRow("extended syllable under euc-kr")
            << Answer::text(body, "text/xml; charset=euc-kr") << false
            << u"ok|서울중앙|종로|A1|P1|03000|12|서울 똠방구 1||||0$"_s;
    }
    QTest::newRow("empty printAreaCd") << Answer::text(postalOk("")) << false << addressError;
    QTest::newRow("child holding an element") << Answer::text(postalOk("<b>P1</b>")) << false << addressError;
    QTest::newRow("missing child") << Answer::text(kXmlHead + "<result><arrCnpoNm>x</arrCnpoNm></result>")
                                   << false << addressError;
    QTest::newRow("separators in a value") << Answer::text(postalOk("P|1$")) << false
                                           << u"ok|서울중앙|종로|A1|P1|03000|12|서울 종로구 1||||0$"_s;
    QTest::newRow("service error") << Answer::text(kXmlHead + "<error><message>인증키 오류</message></error>")
                                   << false << u"error|인증키 오류||||||||||0$"_s;
    QTest::newRow("root without declaration")
        << Answer::text(postalOk().mid(kXmlHead.size())) << false << structureError;
    QTest::newRow("comment after root") << Answer::text(postalOk() + "<!-- x -->") << false << structureError;
    QTest::newRow("other root") << Answer::text(kXmlHead + "<answer/>") << false << QString();
    QTest::newRow("http 500") << Answer::text(postalOk(), "text/xml", 500) << false << structureError;
    QTest::newRow("connection dropped") << Answer::dropped() << false << structureError;
    QTest::newRow("time-out") << Answer::delayed(6000, postalOk()) << false << structureError;
    QTest::newRow("html page") << Answer::text("<html><body><p>Error<br></body></html>", "text/html") << true
                               << QString();
    QTest::newRow("not xml") << Answer::text("Service Unavailable") << true << QString();
    QTest::newRow("error without message")
        << Answer::text(kXmlHead + "<error><code>9</code></error>") << true << QString();
}

void tst_W_PHPServer::postalSingle()
{
    QFETCH(Answer, answer);
    QFETCH(bool, isNull);
    QFETCH(QString, expected);
    FakeHttpService fake;
    AdriloTestConfig config(fake, 1500);
    fake.on("POST", AdriloTestConfig::postalPath, answer);

    const std::optional<QString> got =
        result(Get_POSTJUSOO("KEY", "03000", cp949(u"서울 종로구 1"_s).constData()));
    QCOMPARE(!got.has_value(), isNull);
    if (got)
        QCOMPARE(*got, expected);
    QCOMPARE(fake.requestCount(), 1);
}

void tst_W_PHPServer::postalSingleSendsEncodedForm()
{
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    fake.on("POST", AdriloTestConfig::postalPath, Answer::text(postalOk()));

    const QString address = u"서울 A&B=C|D%"_s;
    QVERIFY(Get_POSTJUSOO("K&1", nullptr, cp949(address).constData()));
    const FakeHttpService::Request r = fake.requests().value(0);
    QCOMPARE(r.method, "POST");
    QCOMPARE(r.header("Content-Type"), "application/x-www-form-urlencoded;charset=euc-kr");
    QCOMPARE(r.body, "regkey=K%261&target=delivArea&zip=&addr=" + cp949(address).toPercentEncoding() +
                         "&mdiv=1&option=007");
}

void tst_W_PHPServer::postalBatch()
{
    FakeHttpService fake;
    AdriloTestConfig config(fake, 1500);
    // Answers by address; a dropped connection is not sent again.
    fake.on("POST", AdriloTestConfig::postalPath, [](const FakeHttpService::Request &r) {
        if (r.body.contains("addr=b&"))
            return Answer::dropped();
        if (r.body.contains("addr=c&"))
            return Answer::text(kXmlHead + "<other/>");
        if (r.body.contains("addr=d&"))
            return Answer::text(kXmlHead + "<error><message>없는 주소</message></error>");
        if (r.body.contains("addr=e&"))
            return Answer::text(postalOk(""));
        return Answer::text(postalOk());
    });
    const QByteArray a0 = cp949(u"주소 하나"_s);
    const char *addresses[] = {a0.constData(), "b", "c", "d", "e"};
    const char *keys[] = {"k0", "k1", "k2", "k3"}; // one short: the last key reads as empty
    const AdriloStringList keyList{4, keys};
    const AdriloStringList addressList{5, addresses};

    const std::optional<QString> got = result(Get_POSTJUSOOS("KEY", &keyList, &addressList));
    QVERIFY(got);
    QCOMPARE(*got, u"ok|서울중앙|종로|A1|P1|03000|12|k0$"
                   u"error|||||||k1$"
                   u"error|없는 주소||||||k3$"
                   u"error|address error||||||$"_s);
    const QList<FakeHttpService::Request> sent = fake.requests();
    QCOMPARE(sent.size(), 5);
    QCOMPARE(sent.at(0).body,
             "regkey=KEY&target=delivArea&zip=00000&addr=" + a0.toPercentEncoding() + "&mdiv=1&option=007");
    QCOMPARE(got->split(u'$').size(), 5);
}

void tst_W_PHPServer::postalBatchFailsWholeOnUnreadableAnswer()
{
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    int n = 0;
    fake.on("POST", AdriloTestConfig::postalPath, [&n](const FakeHttpService::Request &) {
        return n++ == 0 ? Answer::text(postalOk()) : Answer::text("<html><body>500</body>", "text/html");
    });
    const char *items[] = {"a", "b", "c"};
    const AdriloStringList list{3, items};
    QVERIFY(!Get_POSTJUSOOS("KEY", &list, &list));
    QCOMPARE(fake.requestCount(), 2);
}

void tst_W_PHPServer::postalBatchEmptySendsNothing()
{
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    fake.on("POST", AdriloTestConfig::postalPath, Answer::text(postalOk()));
    QCOMPARE(result(Get_POSTJUSOOS("KEY", nullptr, nullptr)), std::optional(QString()));
    const AdriloStringList empty{0, nullptr};
    QCOMPARE(result(Get_POSTJUSOOS("KEY", &empty, &empty)), std::optional(QString()));
    QCOMPARE(fake.requestCount(), 0);
}

void tst_W_PHPServer::edi_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("expected");

    const QString systemError = u"error|system error||||||||||$"_s;
    const auto ok = [](const QString &text) { return Answer::text(ediAnswer(text), "application/soap+xml"); };
    QTest::newRow("ten parts, surcharges")
        << ok(u"P0ΞP1ΞP2ΞP3ΞP4ΞYΞYΞP7ΞP8Ξ3000"_s) << u"ok|||G|P3|P0|P2|P4||1500|3000|$"_s;
    QTest::newRow("five parts") << ok(u"P0ΞP1ΞP2ΞP3ΞP4"_s) << u"ok|||G|P3|P0|P2|P4||0|0|$"_s;
    QTest::newRow("lower-case y") << ok(u"P0ΞP1ΞP2ΞP3ΞP4ΞyΞNΞP7"_s) << u"ok|||G|P3|P0|P2|P4||0|0|$"_s;
    QTest::newRow("ferry without its part") << ok(u"P0ΞP1ΞP2ΞP3ΞP4ΞNΞY"_s) << systemError;
    QTest::newRow("four parts") << ok(u"P0ΞP1ΞP2ΞP3"_s) << systemError;
    QTest::newRow("FALSE-") << ok(u"FALSE-주소를 찾을 수 없음"_s) << u"error|주소오류||||||||||$"_s;
    QTest::newRow("false- lower case") << ok(u"false-aΞbΞcΞdΞe"_s) << u"ok|||G|d|false-a|c|e||0|0|$"_s;
    QTest::newRow("empty answer") << ok(QString()) << systemError;
    QTest::newRow("no result element")
        << Answer::text("<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                        "<W_PHP_NTx_Get_RcvDivCd_FixCustResponse/></soap:Body></soap:Envelope>")
        << systemError;
    QTest::newRow("fault") << Answer::text(
                                  "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\">"
                                  "<soap:Body><soap:Fault/></soap:Body></soap:Envelope>",
                                  "application/soap+xml", 500)
                           << systemError;
    QTest::newRow("malformed xml") << Answer::text("<soap:Envelope><soap:Body>") << systemError;
    QTest::newRow("html page") << Answer::text("<html><body>error</body></html>", "text/html") << systemError;
    QTest::newRow("time-out") << Answer::delayed(6000, ediAnswer(u"P0ΞP1ΞP2ΞP3ΞP4"_s)) << systemError;
}

void tst_W_PHPServer::edi()
{
    QFETCH(Answer, answer);
    QFETCH(QString, expected);
    FakeHttpService fake;
    AdriloTestConfig config(fake, 1500);
    fake.on("POST", AdriloTestConfig::ediPath, answer);
    QCOMPARE(fromCp949(Get_DLJUSOO("user", "", "addr")), expected);
}

void tst_W_PHPServer::ediRequest()
{
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    fake.on("POST", AdriloTestConfig::ediPath, Answer::text(ediAnswer(u"aΞbΞcΞdΞe"_s)));
    const QString address = u"서울 \"A\" & <B> | C"_s;
    Get_DLJUSOO("EDIUSER", nullptr, cp949(address).constData());

    const FakeHttpService::Request r = fake.requests().value(0);
    QCOMPARE(r.header("Content-Type"), "application/soap+xml;charset=utf-8;action=\"http://edi.test/"
                                       "KGLS.EDI.WebService/W_PHP_NTx_Get_RcvDivCd_FixCust\"");
    QCOMPARE(elementTexts(r.body, u"userID"_s), QStringList{u"EDIUSER"_s});
    QCOMPARE(elementTexts(r.body, u"passWord"_s), QStringList{QString()});
    QCOMPARE(elementTexts(r.body, u"strAddr"_s), QStringList{address});
    QCOMPARE(elementTexts(r.body, u"fixcustcd"_s), QStringList{u"21465420"_s});
    QVERIFY(r.body.contains("http://www.w3.org/2003/05/soap-envelope"));
}

void tst_W_PHPServer::holderLifetimes()
{
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    fake.on("POST", AdriloTestConfig::postalPath, Answer::text(postalOk()));
    fake.on("POST", AdriloTestConfig::courierPath, Answer::text("not soap", "text/plain", 500));

    const char *postal = Get_POSTJUSOO("KEY", "03000", "a");
    QVERIFY(postal);
    const QByteArray copy(postal);
    // Another group's call leaves the text valid, even when it answers with empty text.
    QCOMPARE(QByteArray(Get_CJJUSOO("1", "a", "b", "1")), QByteArray());
    QCOMPARE(QByteArray(postal), copy);
    // Null parameters are empty texts.
    QVERIFY(Get_POSTJUSOO(nullptr, nullptr, nullptr));
    QCOMPARE(fake.requests(AdriloTestConfig::postalPath).value(1).body,
             "regkey=&target=delivArea&zip=&addr=&mdiv=1&option=007");
}

QTEST_GUILESS_MAIN(tst_W_PHPServer)
#include "tst_w_phpserver.moc"
