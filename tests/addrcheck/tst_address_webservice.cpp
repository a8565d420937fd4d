// The courier address service (SOAP 1.1) against a fake on loopback.

#include "addrcheck/adrilo.h"
#include "adrilotestconfig.h"
#include "tests/support/fakehttpservice.h"

#include <QTest>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;
using Answer = FakeHttpService::Answer;

namespace {

// Builds the record in the order given by courierRecordFields(), so a field moved in that list
// moves here too. A field without an override reads as its name plus "-값". The test is contains(),
// not emptiness, so an override of "" puts an empty field in the record instead of the default.
QString expectedRecord(const QHash<QString, QString> &overrides = {})
{
    QStringList fields;
    for (const QString &name : courierRecordFields())
        fields << (overrides.contains(name) ? overrides.value(name) : name + u"-값"_s);
    return fields.join(u'|');
}

// Children of the request's arg0 element: name and text, in order.
QList<std::pair<QString, QString>> requestArguments(const QByteArray &body, QString *argNamespace)
{
    QList<std::pair<QString, QString>> out;
    QXmlStreamReader r(body);
    // Stops at the first arg0. When the body has none, the list comes back empty and *argNamespace
    // keeps what the caller put there.
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"arg0"_s) {
            *argNamespace = r.namespaceUri().toString();
            // readElementText() consumes the child up to its end tag, so the next round starts at
            // the next sibling, and the loop ends at the end tag of arg0. The braces evaluate left
            // to right, which takes the name before the reader moves on.
            while (r.readNextStartElement())
                out.append({r.name().toString(), r.readElementText()});
            break;
        }
    }
    return out;
}

} // namespace

// Each test puts up its own fake and config, calls Get_CJJUSOO, and then judges either the
// returned text or the request that the fake recorded. The slots ending in _data supply the rows
// for the slot of the same name.
class tst_AddressWebservice : public QObject
{
    Q_OBJECT

private slots:
    void record_data();
    void record();
    void request();
    void boxType_data();
    void boxType();
    void failureKeepsPreviousText_data();
    void failureKeepsPreviousText();
};

void tst_AddressWebservice::record_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("expected");
    QTest::newRow("full") << courierAnswer() << expectedRecord();
    // The null QString goes into the answer, and the record must show an empty field in that place
    // rather than close up.
    QTest::newRow("without jejuFare")
        << courierAnswer({{u"jejuFare"_s, QString()}}) << expectedRecord({{u"jejuFare"_s, u""_s}});
    // The record has no end mark, so "$" is a plain character of it; "|" would shift the fields.
    QTest::newRow("separator in a value") << courierAnswer({{u"rcvrNewAddr"_s, u"서울|1$"_s}})
                                          << expectedRecord({{u"rcvrNewAddr"_s, u"서울1$"_s}});
}

void tst_AddressWebservice::record()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, expected);
    // The fake must come first because the config is built from it. At the end of the scope they
    // go in the reverse order.
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    fake.on("POST", AdriloTestConfig::courierPath, Answer::text(answer, "text/xml;charset=UTF-8"));
    // The byte arrays made by cp949() are temporaries that live until the end of this full
    // expression, so their constData() pointers hold for the length of the call.
    const QString got = fromCp949(
        Get_CJJUSOO("30001", cp949(u"보내는 곳"_s).constData(), cp949(u"받는 곳"_s).constData(), "1"));
    QCOMPARE(got, expected);
    // Pins the width independently, since the expected text takes its field count from
    // courierRecordFields(). There is no end mark, so 24 bars give exactly 25 pieces.
    QCOMPARE(got.split(u'|').size(), 25);
}

void tst_AddressWebservice::request()
{
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    fake.on("POST", AdriloTestConfig::courierPath, Answer::text(courierAnswer()));
    // Quotes, an ampersand and angle brackets must reach the service as text. The parsed
    // comparison below fails if they are not escaped in the XML.
    const QString receiver = u"서울 \"A\" & <B>"_s;
    QVERIFY(*Get_CJJUSOO("30001", cp949(u"보내는 곳"_s).constData(), cp949(receiver).constData(), "007"));

    // value(0) yields an empty Request when nothing arrived, so the checks below fail instead of
    // reading past the list.
    const FakeHttpService::Request r = fake.requests().value(0);
    QCOMPARE(r.header("Content-Type"), "text/xml;charset=UTF-8");
    QCOMPARE(r.header("SOAPAction"), "\"\"");
    QVERIFY(r.body.contains("http://schemas.xmlsoap.org/soap/envelope/"));
    // A seed that is not empty, so isEmpty() at the end shows both that arg0 was found and that it
    // has no namespace.
    QString argNamespace = u"unset"_s;
    // The list comparison covers order as well as content. The customer number goes out twice,
    // cntrLarcCd is sent although it is empty, and the box type "007" arrives as 7.
    const QList<std::pair<QString, QString>> expected{
        {u"boxTyp"_s, u"7"_s},     {u"clntMgmCustCd"_s, u"30001"_s}, {u"clntNum"_s, u"30001"_s},
        {u"cntrLarcCd"_s, u""_s},  {u"fareDiv"_s, u"03"_s},          {u"orderNo"_s, u"12345678901"_s},
        {u"prngDivCd"_s, u"01"_s}, {u"rcvrAddr"_s, receiver},        {u"sndprsnAddr"_s, u"보내는 곳"_s}};
    QCOMPARE(requestArguments(r.body, &argNamespace), expected);
    QVERIFY(argNamespace.isEmpty());
}

void tst_AddressWebservice::boxType_data()
{
    // An empty "sent" column marks a box type that must be refused. 1 and 7 pass, with leading
    // zeros dropped ("01" goes out as 1), while 0, 8, a letter and an empty text do not.
    QTest::addColumn<QByteArray>("boxType");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("0") << QByteArray("0") << QByteArray();
    QTest::newRow("8") << QByteArray("8") << QByteArray();
    QTest::newRow("A") << QByteArray("A") << QByteArray();
    QTest::newRow("empty") << QByteArray("") << QByteArray();
    QTest::newRow("01") << QByteArray("01") << QByteArray("<boxTyp>1</boxTyp>");
    QTest::newRow("7") << QByteArray("7") << QByteArray("<boxTyp>7</boxTyp>");
}

void tst_AddressWebservice::boxType()
{
    QFETCH(QByteArray, boxType);
    QFETCH(QByteArray, sent);
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    fake.on("POST", AdriloTestConfig::courierPath, Answer::text(courierAnswer()));
    const QByteArray got(Get_CJJUSOO("1", "a", "b", boxType.constData()));
    if (sent.isEmpty()) {
        QCOMPARE(got, QByteArray());
        // The refusal must come before the network, not from the service.
        QCOMPARE(fake.requestCount(), 0);
    } else {
        QVERIFY(!got.isEmpty());
        QVERIFY(fake.requests().value(0).body.contains(sent));
    }
}

// The failures arrive at different levels: an HTTP status, a fault under status 200, a body that
// is not the expected XML, and no answer in time. Each must give an empty result.
void tst_AddressWebservice::failureKeepsPreviousText_data()
{
    QTest::addColumn<Answer>("failure");
    QTest::newRow("fault") << Answer::text(
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<soap:Body><soap:Fault><faultstring>x</faultstring></soap:Fault>"
        "</soap:Body></soap:Envelope>",
        "text/xml", 500);
    QTest::newRow("fault with 200") << Answer::text(
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<soap:Body><soap:Fault><faultstring>x</faultstring></soap:Fault></soap:Body></soap:Envelope>");
    QTest::newRow("html page") << Answer::text("<html><body>Bad Gateway</body></html>", "text/html");
    // The first 200 bytes of a good answer, so the XML starts well and then breaks off.
    QTest::newRow("malformed") << Answer::text(courierAnswer().left(200));
    QTest::newRow("no return element")
        << Answer::text("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                        "<getAreaByValue3Response/></s:Body></s:Envelope>");
    QTest::newRow("dropped") << Answer::dropped();
    QTest::newRow("time-out") << Answer::delayed(6000, courierAnswer());
}

void tst_AddressWebservice::failureKeepsPreviousText()
{
    QFETCH(Answer, failure);
    FakeHttpService fake;
    // 1500 is far below the 6000 of the "time-out" row, so that row fails by waiting and not by
    // its content, which is a good answer.
    AdriloTestConfig config(fake, 1500);
    fake.on("POST", AdriloTestConfig::courierPath, Answer::text(courierAnswer()));
    const char *first = Get_CJJUSOO("1", "a", "b", "1");
    // A deep copy of the text, while "first" stays the raw pointer from the library. The test
    // needs both for the last comparison.
    const QByteArray copy(first);
    QVERIFY(!copy.isEmpty());

    fake.on("POST", AdriloTestConfig::courierPath, failure);
    QCOMPARE(QByteArray(Get_CJJUSOO("1", "a", "b", "1")), QByteArray());
    // Reads the old pointer again after the failed call: a failure may neither overwrite nor
    // release the text returned before it.
    QCOMPARE(QByteArray(first), copy);
}

QTEST_GUILESS_MAIN(tst_AddressWebservice)
#include "tst_address_webservice.moc"
