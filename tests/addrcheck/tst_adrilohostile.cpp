// Hostile answers and hostile inputs for every export: each call must end with a record of its
// family's shape (or the failure its family allows), never a crash. Also built with
// AddressSanitizer and UBSan against the sanitized copy of the library.

#include "addrcheck/adrilo.h"
#include "adrilotestconfig.h"
#include "tests/support/fakehttpservice.h"

#include <QTest>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using Answer = FakeHttpService::Answer;

namespace {

// One export with the shape its results must have. "call" hides the differing signatures behind
// one text and one list, so the tests can run the same loop over the whole table.
struct ExportCase
{
    const char *name;
    QByteArray path;
    int width;      // fields per record
    bool endMark;   // records end with "$"
    bool mayBeNull; // the postal calls may fail as a whole
    bool json;      // DONOT records allowed
    std::function<const char *(const char *value, const AdriloStringList *list)> call;
};

std::vector<ExportCase> exportCases()
{
    using C = AdriloTestConfig;
    using L = const AdriloStringList *;
    // Each adapter puts the one value into its text parameters. Get_CJJUSOO gets a fixed box type
    // "1", because a value such as "a" would be refused before sending and the answer would never
    // be read. The batch waybill calls are one field wider than the single one, since their
    // records end with the address sent.
    return {
        {"Get_POSTJUSOO", C::postalPath, 12, true, true, false,
         [](const char *v, L) { return Get_POSTJUSOO(v, v, v); }},
        {"Get_POSTJUSOOS", C::postalPath, 8, true, true, false,
         [](const char *v, L l) { return Get_POSTJUSOOS(v, l, l); }},
        {"Get_DLJUSOO", C::ediPath, 12, true, false, false,
         [](const char *v, L) { return Get_DLJUSOO(v, v, v); }},
        {"Get_CJJUSOO", C::courierPath, 25, false, false, false,
         [](const char *v, L) { return Get_CJJUSOO(v, v, v, "1"); }},
        {"Get_NewHDJUSOO", C::gatewayPath, 16, true, false, true,
         [](const char *v, L) { return Get_NewHDJUSOO(v, v, v, v); }},
        {"Get_NewHDJUSOOS", C::gatewayPath, 16, true, false, true,
         [](const char *v, L l) { return Get_NewHDJUSOOS(v, v, v, l, l); }},
        {"Get_New2HDJUSOO", C::relayListPath, 17, true, false, true,
         [](const char *v, L) { return Get_New2HDJUSOO(v, v, v, v, v, v, v); }},
        {"Get_New2HDJUSOOS", C::relayListPath, 17, true, false, true,
         [](const char *v, L l) { return Get_New2HDJUSOOS(v, v, v, v, v, l, l, l); }},
        {"Get_GTXJUSOO", C::gtxPath, 12, true, false, true,
         [](const char *v, L) { return Get_GTXJUSOO(v, v, v, v); }},
        {"Get_GTXJUSOOS", C::gtxPath, 12, true, false, true,
         [](const char *v, L l) { return Get_GTXJUSOOS(v, v, v, l, l); }},
        {"Get_HJJUSOOS", C::gtxHanjinPath, 12, true, false, true,
         [](const char *v, L l) { return Get_HJJUSOOS(v, v, v, l, l); }},
        {"Get_New_HJJUSOO", C::waybillPath, 19, true, false, true,
         [](const char *v, L) { return Get_New_HJJUSOO(v, v, v, v); }},
        {"Get_New_HJJUSOOS", C::waybillBatchPath, 20, true, false, true,
         [](const char *v, L l) { return Get_New_HJJUSOOS(v, v, l, l, l); }},
        {"Get_New_HJJUSOOS_TEST", C::waybillTestPath, 20, true, false, true,
         [](const char *v, L l) { return Get_New_HJJUSOOS_TEST(v, v, l, l, l); }},
    };
}

// Returns an empty string when the result has an allowed shape, else a short description cut to
// 200 characters. The order of the checks matters: null and empty results come first, then DONOT,
// which has no end mark and would fail the record checks below.
QString shapeError(const char *result, const ExportCase &c)
{
    if (!result)
        return c.mayBeNull ? QString() : u"null result"_s;
    const QString s = fromCp949(result);
    // An empty text is accepted for each export, for example after an empty address list.
    if (s.isEmpty())
        return {};
    // Exactly "DONOT|message|": two bars, the second at the end, and no "$". "DONOT|key|" passes.
    // A DONOT followed by records of later chunks would be reported, but the lists used here fit
    // into one request.
    if (c.json && s.startsWith(u"DONOT|"_s))
        return s.endsWith(u'|') && s.count(u'|') == 2 && !s.contains(u'$') ? QString()
                                                                           : u"bad DONOT: "_s + s.left(200);
    // The courier record is a single one without an end mark, so its width is taken from the whole
    // text.
    if (!c.endMark)
        return s.split(u'|').size() == c.width ? QString() : u"width: "_s + s.left(200);
    if (!s.endsWith(u'$'))
        return u"no end mark: "_s + s.left(200);
    QStringList records = s.split(u'$');
    // The text ends in "$", so the last piece after the split is empty: "r1$r2$" gives r1, r2 and
    // "". Dropping it leaves the records.
    records.removeLast();
    for (const QString &r : std::as_const(records)) {
        // A separator left inside a value shows up here: a stray "|" makes a record too wide, and
        // a stray "$" cuts it into pieces that are too narrow.
        if (r.split(u'|').size() != c.width)
            return u"width: "_s + r.left(200);
    }
    return {};
}

// Contains both separators with plain text around them, so a cleaned value still has something
// left in it.
const QByteArray kSep = "v|$w";

// Well-formed answers whose every value carries the record separators.
void serveSeparatorAnswers(FakeHttpService &fake)
{
    using C = AdriloTestConfig;
    const QByteArray xml = "<?xml version=\"1.0\"?>";
    fake.on("POST", C::postalPath,
            Answer::text(xml + "<result><arrCnpoNm>" + kSep + "</arrCnpoNm><delivPoNm>" + kSep +
                         "</delivPoNm><delivAreaCd>" + kSep + "</delivAreaCd><printAreaCd>" + kSep +
                         "</printAreaCd><refineZip>" + kSep + "</refineZip><courseNo>" + kSep +
                         "</courseNo><refineAddr>" + kSep + "</refineAddr></result>"));
    // The result text has Ξ between its parts, with bars and dollar signs placed in several of
    // them.
    fake.on("POST", C::ediPath,
            Answer::text("<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body>"
                         "<W_PHP_NTx_Get_RcvDivCd_FixCustResponse><W_PHP_NTx_Get_RcvDivCd_FixCustResult>" +
                         kSep + "Ξ|Ξ$Ξ|$ΞxΞYΞYΞ7Ξ8Ξ9|" +
                         "</W_PHP_NTx_Get_RcvDivCd_FixCustResult></W_PHP_NTx_Get_RcvDivCd_FixCustResponse>"
                         "</s:Body></s:Envelope>"));
    fake.on("POST", C::courierPath,
            Answer::text("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                         "<getAreaByValue3Response><return><rcvrZipnum>" +
                         kSep + "</rcvrZipnum><errorMsg>" + kSep +
                         "</errorMsg></return></getAreaByValue3Response></s:Body></s:Envelope>"));
    // The members that the gateway and relay list answers share. The two differ in the rest: ukey
    // and dlv_msg on one side, user_key, dlv_able_yn and dlv_prhb_rsn on the other, and in whether
    // the outer object says status or result.
    const QByteArray listMembers =
        "\"message\":\"v|$\",\"tml_cd\":\"v|$\",\"tml_nm\":\"\",\"city_gun_gu\":\"\","
        "\"dong\":\"\",\"brnshp_nm\":\"\",\"filt_cd\":\"\",\"air_fare\":\"\","
        "\"ship_fare\":\"\",\"zip_no\":\"\",\"area_no\":\"\",\"emp_nm\":\"\","
        "\"bld_annm\":\"|\"";
    fake.on("POST", C::gatewayPath,
            Answer::text("{\"status\":\"success\",\"address_list\":[{\"result\":\"success\",\"ukey\":\"|\","
                         "\"dlv_msg\":\"$\"," +
                         listMembers + "}]}"));
    fake.on(
        "POST", C::relayListPath,
        Answer::text("{\"result\":\"success\",\"address_list\":[{\"result\":\"success\",\"user_key\":\"|\","
                     "\"dlv_able_yn\":\"$\",\"dlv_prhb_rsn\":\"|\"," +
                     listMembers + "}]}"));
    const QByteArray gtx =
        "{\"status\":\"ok\",\"list\":[{\"result\":\"ok\",\"message\":\"|\",\"bunruu\":\"$\","
        "\"dlvcde\":\"\",\"kgtrcd\":\"\",\"arvcde\":\"\",\"gudong\":\"v|$\",\"zipcde\":\"\","
        "\"newzip\":\"\",\"airamt\":\"\",\"dooamt\":\"\",\"ukey\":\"|$\"}]}";
    fake.on("POST", C::gtxPath, Answer::text(gtx));
    fake.on("POST", C::gtxHanjinPath, Answer::text(gtx));
    const QByteArray waybill = "{\"result_code\":\"OK\",\"msg_key\":\"|\",\"result_message\":\"$\","
                               "\"prt_add\":\"v|$w\",\"wbl_num\":\"1|2\"}";
    fake.on("POST", C::waybillPath, Answer::text(waybill));
    // The lists in the tests have two entries, so this path answers fewer addresses than were sent
    // and the next one answers both. Neither may be taken as unreadable.
    fake.on("POST", C::waybillBatchPath, Answer::text("{\"address_list\":[" + waybill + "]}"));
    fake.on("POST", C::waybillTestPath, Answer::text("{\"address_list\":[" + waybill + "," + waybill + "]}"));
}

} // namespace

// Runs the table from exportCases() against fakes and lets shapeError() judge each result. The
// first test varies the answers, the second the texts passed in, and the third passes null
// pointers and odd list counts.
class tst_AdriloHostile : public QObject
{
    Q_OBJECT

private slots:
    void hostileAnswers_data();
    void hostileAnswers();
    void hostileInputs_data();
    void hostileInputs();
    void nullEntriesAndCounts();
};

void tst_AdriloHostile::hostileAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    // The elements are never closed here. The next row closes its 20000 levels, so there the depth
    // itself is tested and not a document that breaks off.
    QTest::newRow("deep xml") << QByteArray("<?xml version=\"1.0\"?>") + QByteArray("<a>").repeated(100000);
    QTest::newRow("deep closed xml") << QByteArray("<?xml version=\"1.0\"?>") +
                                            QByteArray("<a>").repeated(20000) +
                                            QByteArray("</a>").repeated(20000);
    // Each entity repeats the one before it ten times: 10 characters for a, 100 for b, 1000 for c,
    // 10000 for d and 100000 for e. The eight references in the element would make 800000
    // characters from a few hundred bytes.
    QTest::newRow("entity expansion") << QByteArray(
        "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;"
        "&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;"
        "&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
        "<result><arrCnpoNm>&e;&e;&e;&e;&e;&e;&e;&e;</arrCnpoNm></result>");
    QTest::newRow("deep json") << QByteArray("{\"status\":").repeated(50000);
    QTest::newRow("deep json array") << QByteArray("[").repeated(100000) + QByteArray("]").repeated(100000);
    QTest::newRow("invalid utf-8") << QByteArray(
        "\xff\xfe\xc3{\"status\":\"success\",\"address_list\":[\xc0\x80]}");
    // The length is given because the constructor would otherwise stop at the first NUL. 21 + 1 +
    // 8 + 1 + 9 bytes make 40.
    QTest::newRow("nul bytes") << QByteArray("<?xml version=\"1.0\"?>\0<result>\0</result>", 40);
    // Four mebibytes of bars in one value: a single one left in the record breaks its width.
    QTest::newRow("huge value")
        << "{\"status\":\"success\",\"address_list\":[{\"result\":\"x\",\"message\":\"" +
               QByteArray(4 * 1024 * 1024, '|') + "\",\"ukey\":\"1\"}]}";
    // 1e999 lies beyond the range of a double and 1e-999 below its smallest value.
    QTest::newRow("huge numbers") << QByteArray("{\"status\":1e999,\"result\":-1e999,\"message\":1e-999,"
                                                "\"address_list\":[]}");
    QTest::newRow("binary") << QByteArray::fromHex("00ff10fe7f80c0c1f5f8fcfd3c3f786d6c");
    QTest::newRow("empty") << QByteArray();
}

void tst_AdriloHostile::hostileAnswers()
{
    QFETCH(QByteArray, body);
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    // The same body goes to each path, so the XML readers get the JSON bodies and the JSON readers
    // the XML ones.
    for (const ExportCase &c : exportCases())
        fake.on("POST", c.path, Answer::text(body, "text/plain;charset=utf-8"));
    const char *items[] = {"a", "b"};
    const AdriloStringList list{2, items};
    for (const ExportCase &c : exportCases()) {
        const QString error = shapeError(c.call("x", &list), c);
        // One row covers the whole table, so the message has to name the export. The first bad one
        // ends the row.
        QVERIFY2(error.isEmpty(), qPrintable(QString::fromLatin1(c.name) + u": "_s + error));
    }
}

void tst_AdriloHostile::hostileInputs_data()
{
    QTest::addColumn<QByteArray>("value");
    // "sends" tells whether the value can be turned into a request at all. When it is false, no
    // request may go out.
    QTest::addColumn<bool>("sends");
    QTest::newRow("plain") << QByteArray("a") << true;
    QTest::newRow("separators and quotes") << QByteArray("a|b$c\"d\\e&f=g<h>'i%") << true;
    // One mebibyte of single-byte characters followed by a two-byte one, so the far end of a long
    // value must be converted too.
    QTest::newRow("very long") << QByteArray(1024 * 1024, 'x') + cp949(u"가"_s) << true;
    QTest::newRow("invalid cp949") << QByteArray("\xff\xfe\x80\xc8") << false;
    // 0xb0 opens a two-byte character in CP949, and its second byte is absent.
    QTest::newRow("truncated lead byte") << QByteArray("a\xb0") << false;
    QTest::newRow("control characters") << QByteArray("\x01\x02\r\n\t\x1b") << true;
}

void tst_AdriloHostile::hostileInputs()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, sends);
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    serveSeparatorAnswers(fake);
    // Both entries point into the buffer of "value", which must stay unchanged through the loop.
    const char *items[] = {value.constData(), value.constData()};
    const AdriloStringList list{2, items};
    for (const ExportCase &c : exportCases()) {
        // The fake is shared by the whole table, so the count is compared with its state just
        // before this call.
        const int before = fake.requestCount();
        const char *result = c.call(value.constData(), &list);
        const QString error = shapeError(result, c);
        QVERIFY2(error.isEmpty(), qPrintable(QString::fromLatin1(c.name) + u": "_s + error));
        // The answers are well formed, so a DONOT|Local record would mean that the library could
        // not read them. For the postal calls this also rules out the null that shapeError() lets
        // pass.
        if (sends && QByteArray(c.name) != "Get_CJJUSOO")
            QVERIFY2(result && !fromCp949(result).startsWith(u"DONOT|Local"_s), c.name);
        // Text that is not valid CP949 must be turned down before anything is sent.
        if (!sends)
            QVERIFY2(fake.requestCount() == before, c.name);
    }
}

void tst_AdriloHostile::nullEntriesAndCounts()
{
    FakeHttpService fake;
    AdriloTestConfig config(fake);
    serveSeparatorAnswers(fake);
    // Four kinds of list follow: one with a null entry, one with a negative count, one whose count
    // is 3 without any items, and no list at all. The text arguments are null as well.
    const char *items[] = {nullptr, "a"};
    const AdriloStringList nulls{2, items};
    const AdriloStringList negative{-5, items};
    // Going by the count alone would read through a null pointer here.
    const AdriloStringList noItems{3, nullptr};
    for (const ExportCase &c : exportCases()) {
        for (const AdriloStringList *l :
             {&nulls, &negative, &noItems, static_cast<const AdriloStringList *>(nullptr)}) {
            const QString error = shapeError(c.call(nullptr, l), c);
            QVERIFY2(error.isEmpty(), qPrintable(QString::fromLatin1(c.name) + u": "_s + error));
        }
    }
}

QTEST_GUILESS_MAIN(tst_AdriloHostile)
#include "tst_adrilohostile.moc"
