// The checks of order rows on import and after an edit, on the test database
// with the address-check library asking fake address services on loopback:
// the error texts written into a row and the cells the checks rewrite.

#include "addrcheck/adrilobinding.h"
#include "generation/addresstables.h"
#include "generation/orderfields.h"
#include "generation/ordertable.h"
#include "generation/resultgridlayout.h"
#include "generation/rowcheck.h"
#include "shell/tfkdm.h"
#include "tests/addrcheck/adrilotestconfig.h"
#include "tests/support/fakehttpservice.h"
#include "tests/support/kdmfixtures.h"
#include "tests/support/testdatabase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using generation::LayoutField;
using generation::OrderRows;
using generation::ResultGridLayout;
using Answer = FakeHttpService::Answer;

namespace {

// Just the zip varies. The refined address is the same whatever was asked, so a case can tell by
// the zip that the service's answer was used.
QByteArray postalAnswer(const QString &zip)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><result><arrCnpoNm>서울</arrCnpoNm><delivPoNm>강남"
           "</delivPoNm><delivAreaCd>A1</delivAreaCd><printAreaCd>P1</printAreaCd><refineZip>" +
           zip.toUtf8() +
           "</refineZip><courseNo>12</courseNo><refineAddr>서울 강남구 테헤란로 1</refineAddr></result>";
}

// The courier address service's answer: zip, Jeju fare, ferry fare, error code.
QByteArray courierAnswerOf(const QStringList &values)
{
    // value() gives an empty string for an index past the end, so a list that is too short yields
    // empty members instead of an assertion.
    return courierAnswer({{u"rcvrZipnum"_s, values.value(0)},
                          {u"jejuFare"_s, values.value(1)},
                          {u"ferryFare"_s, values.value(2)},
                          {u"errorCd"_s, values.value(3)}});
}

// The courier EDI service's answer: zip, Jeju "Y"/"N", ferry "Y"/"N", ferry fee.
QByteArray ediAnswerOf(const QStringList &values)
{
    // The answer is positional: the zip stands at index 4, the Jeju flag at 5, the ferry flag at 6
    // and the ferry fee at 9, counted from 0. The P fields merely hold the other places, and
    // dropping one would shift the rest.
    return ediAnswer(u"P0ΞP1ΞP2ΞP3Ξ%1Ξ%2Ξ%3ΞP7ΞP8Ξ%4"_s.arg(values.value(0), values.value(1), values.value(2),
                                                            values.value(3)));
}

// The gateway's address list answering one element with these members, in the list's order.
QByteArray gatewayAnswer(const QStringList &values)
{
    // A value is matched to its name by position, so this order is part of each test row. A
    // shorter list builds an element with the leading members alone; more than 16 values would run
    // past the end of the names.
    static const QStringList members{u"result"_s,      u"message"_s,   u"tml_cd"_s,    u"tml_nm"_s,
                                     u"city_gun_gu"_s, u"dong"_s,      u"brnshp_nm"_s, u"filt_cd"_s,
                                     u"air_fare"_s,    u"ship_fare"_s, u"zip_no"_s,    u"area_no"_s,
                                     u"ukey"_s,        u"emp_nm"_s,    u"bld_annm"_s,  u"dlv_msg"_s};
    QJsonObject element;
    for (int i = 0; i < values.size(); ++i)
        element.insert(members.at(i), values.at(i));
    const QJsonObject answer{{u"status"_s, u"success"_s}, {u"address_list"_s, QJsonArray{element}}};
    // toJson() produces UTF-8. The bytes are converted so that they match the Korean charset
    // announced in kGatewayType.
    return cp949(QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
}
constexpr char kGatewayType[] = "application/json; charset=euc-kr";

// The ways a service can be out of order: nothing listens on the port, the connection is closed
// without an answer, the answer comes too late, or it is an HTTP 500.
enum class Fault { Refused, Dropped, Stalled, ServerError };
// The expected outage text names this limit as 1 second, so the two change together. A stalled
// answer is delayed by three times as much.
constexpr int kTimeoutMs = 1000;

// Splits at the first equals sign, so later ones stay in the value, and "KEY=" gives an empty
// value. Text without the sign becomes key and value at once, because indexOf() gives -1. A
// repeated key keeps its last value.
QHash<QString, QString> pairs(const QStringList &list)
{
    QHash<QString, QString> out;
    for (const QString &p : list) {
        const qsizetype at = p.indexOf(u'=');
        out.insert(p.left(at), p.mid(at + 1));
    }
    return out;
}

// The code doubles as the caption; the Excel column, title and characters to delete stay empty.
QList<LayoutField> fieldsOf(const QStringList &codes)
{
    QList<LayoutField> fields;
    for (const QString &code : codes)
        fields.append(
            {.excelColumn = {}, .excelTitle = {}, .deleteChars = {}, .caption = code, .code = code});
    return fields;
}

// Order rows of a layout of these fields, in a table of their own.
struct TestRows
{
    // Members are initialised in the order of their declaration: the table needs the layout's
    // column count, and the rows need both. Row numbers start at 1, so row 0 appears as "1" in the
    // refinement queues and the waybill list.
    TestRows(const QStringList &codes, const QString &courier, int count)
        : layout(ResultGridLayout::build(fieldsOf(codes), courier)), table(layout.columnCount()),
          rows(layout, table)
    {
        rows.reset(count);
        for (int r = 0; r < count; ++r)
            rows.setRowNumber(r, r + 1);
    }
    ResultGridLayout layout;
    generation::OrderTable table;
    OrderRows rows;
};

} // namespace
// Lets Fault be a column type of a test table. The macro has to stand outside any namespace and
// after the enum.
Q_DECLARE_METATYPE(Fault)

class tst_RowCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void importRow_data();
    void importRow();
    void recheckRow_data();
    void recheckRow();
    void limits_data();
    void limits();
    void queuesAndWaybillList();
    void failingRefinementEndsOnlyTheRow();
    void gatewayListOnRecheck_data();
    void gatewayListOnRecheck();
    void serviceOutage_data();
    void serviceOutage();
    void roadNameRecognition_data();
    void roadNameRecognition();
    void zipAndAreaChecks();
    void zoneCheckAndPostalRoad();
    void quotesPassEveryQuery();
    void orderFields();
    void waybillCounts();

private:
    void addCase(const char *name, const QString &courier, const QStringList &customer,
                 const QStringList &cells, const QStringList &services, const QString &errors,
                 const QStringList &rewritten);
    void run(bool recheck);
    // Scripted answers, one per service: "postal=ZIP" ("postal=" an error),
    // "courier=zip,jeju,ferry,code", "edi=zip,jeju,ferry,fee" ("edi=" an error).
    void answer(const QStringList &services);

    TfKDM *m_kdm = nullptr;
    // The configuration is built on this service, so the service is declared first and is
    // destroyed after it.
    std::unique_ptr<FakeHttpService> m_fake;
    std::unique_ptr<AdriloTestConfig> m_config;
};

void tst_RowCheck::initTestCase()
{
    QVERIFY2(TestDatabase::setUp(), qPrintable(TestDatabase::errorText()));
    m_kdm = new TfKDM;
    TestDatabase::configure(m_kdm);
    QString message;
    // ADRILO_FILE is the library path supplied by the build. A failed binding ends the whole test
    // here with the library's message.
    QVERIFY2(adrilo::Binding::bind(&message, QStringLiteral(ADRILO_FILE)), qPrintable(message));
    m_fake = std::make_unique<FakeHttpService>();
    m_config = std::make_unique<AdriloTestConfig>(*m_fake);
    // The cases of courier 04 rest on this list: 06236 and 13487 pass, while 99999 and 31000 are
    // missing from it and are reported as outside the delivery area.
    QVERIFY(fixtureSql(u"INSERT INTO J711 (ZIPCDE) VALUES ('06236'), ('13487'), ('63100')"_s));
    QVERIFY(
        fixtureSql(u"INSERT INTO J707 (ZIPCDE, BUNRUU, SABUNN, YESNO2) VALUES ('06236', 'A', 'AG1', 'Y')"_s));
    // quotesPassEveryQuery() counts these five rows, so another row here changes its expected
    // value. 135080 and 06236 share one area on purpose: the search from an address is expected to
    // give 135080.
    QVERIFY(fixtureSql(u"INSERT INTO J701 (ZIPCDE, ZIPADD, DOONME, GUNNME, DONGNM, ADDRTL) VALUES "
                       u"('135080', '서울 강남구 역삼동', '서울특별시', '강남구', '역삼동', ''), "
                       u"('06236', '서울 강남구 역삼동', '서울특별시', '강남구', '역삼동', ''), "
                       u"('13487', '경기 성남시 분당구 정자동', '경기도', '성남시 분당구', '정자동', ''), "
                       u"('31000', '충남 천안시 동남구 목천읍', '충청남도', '천안시 동남구', '목천읍', ''), "
                       u"('30100', '세종 조치원읍', '세종특별자치시', '', '조치원읍', '')"_s));
    // Keyed by the first three digits of a zip: 06236 belongs to 062, 13487 to 134 and 63100 to
    // 631.
    QVERIFY(fixtureSql(u"INSERT INTO J803 (ZIPCDE, ZIPADD) VALUES ('062', '서울 강남구 역삼동'), "
                       u"('134', '경기 성남시 분당구'), ('631', '제주 제주시 연동')"_s));
    // Supplies the province for an address that begins with the city, so "성남시 분당구 정자동" can become
    // "경기 성남시 분당구 정자동".
    QVERIFY(fixtureSql(u"INSERT INTO J804 (CITYNM, DOONME) VALUES ('성남시', '경기')"_s));
    // The doubled quotes store O'Neil with a single one, which the quote test looks up again. 세종
    // has an empty GUNNME because the town follows the province directly.
    QVERIFY(fixtureSql(u"INSERT INTO J832 (DOONME, GUNNME, DONGNM, DORNME) VALUES "
                       u"('서울', '강남구', '', '테헤란로'), ('경기', '화성시', '봉담읍', '봉담로'), "
                       u"('세종', '', '조치원읍', '새내로'), ('경기', '성남시 분당구', '', '판교로'), "
                       u"('서울', 'O''Neil구', '', 'O''Neil로')"_s));
    // Ties the road to 06236 alone, so the road check must accept that zip and refuse 13487 for
    // the same address.
    QVERIFY(fixtureSql(u"INSERT INTO J834 (ZIPCDE, DORNME) VALUES ('06236', '테헤란로')"_s));
    // The stored number contains a blank. Typed as "dup1 23" it must be found as a duplicate,
    // while an unknown number with a blank is a format error.
    QVERIFY(fixtureSql(u"INSERT INTO L111 (ADDDAT, DUNCDE) VALUES ('20260101', 'DUP1 23')"_s));
}

void tst_RowCheck::cleanupTestCase()
{
    // The configuration was made from the fake service, so it goes first.
    m_config.reset();
    m_fake.reset();
    delete m_kdm;
}

// Sets all three services at each call, so no answer is left over from an earlier case. A service
// that is not named fails: with {"edi="} alone the postal service refuses as well.
void tst_RowCheck::answer(const QStringList &services)
{
    const QHash<QString, QString> s = pairs(services);
    const QByteArray failure = "no";
    // The services refuse the address themselves; a service that cannot be reached is no refusal.
    m_fake->on(
        "POST", AdriloTestConfig::postalPath,
        s.value(u"postal"_s).isEmpty()
            ? Answer::text("<?xml version=\"1.0\" encoding=\"UTF-8\"?><error><message>주소 없음</message>"
                           "</error>",
                           "text/xml")
            : Answer::text(postalAnswer(s.value(u"postal"_s)), "text/xml"));
    // Courier 03 has no refusal here but an HTTP 500, which counts as an outage and makes
    // importRow() return false. An import case of 03 therefore has to name "courier=", or run()
    // stops at its QVERIFY.
    m_fake->on(
        "POST", AdriloTestConfig::courierPath,
        s.value(u"courier"_s).isEmpty()
            ? Answer::text(failure, "text/plain", 500)
            : Answer::text(courierAnswerOf(s.value(u"courier"_s).split(u',')), "text/xml;charset=UTF-8"));
    m_fake->on("POST", AdriloTestConfig::ediPath,
               s.value(u"edi"_s).isEmpty()
                   ? Answer::text(ediAnswer(u"FALSE-주소 없음"_s), "application/soap+xml")
                   : Answer::text(ediAnswerOf(s.value(u"edi"_s).split(u',')), "application/soap+xml"));
}

// The streamed values must follow the order of columns(), since QTest matches them by position and
// type.
void tst_RowCheck::addCase(const char *name, const QString &courier, const QStringList &customer,
                           const QStringList &cells, const QStringList &services, const QString &errors,
                           const QStringList &rewritten)
{
    QTest::newRow(name) << courier << customer << cells << services << errors << rewritten;
}

// Every case: the courier, customer values ("MUKFIL=0", "KGBOXT=Y", ...),
// the row's mapped cells ("OWNAD1=..."; a field not named is not mapped), the
// services' answers, the expected error column and cells after the check.
static void columns()
{
    QTest::addColumn<QString>("courier");
    QTest::addColumn<QStringList>("customer");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("services");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<QStringList>("rewritten");
}

// A domestic row of courier 09 (postal refinement) that passes every check.
static QStringList good(const QStringList &overrides = {})
{
    QHash<QString, QString> cells{{u"OWNZIP"_s, u"06236"_s},      {u"OWNAD1"_s, u"서울 강남구 테헤란로 1"_s},
                                  {u"OWNAD2"_s, u"2층"_s},        {u"MEMNME"_s, u"김수취"_s},
                                  {u"OWNTEL"_s, u"0212345678"_s}, {u"SNDNME"_s, u"보내는이"_s},
                                  {u"ORDQTY"_s, u"1"_s}};
    const QHash<QString, QString> o = pairs(overrides);
    for (auto it = o.cbegin(); it != o.cend(); ++it) {
        if (it.value() == u"<none>")
            cells.remove(it.key());
        else
            cells.insert(it.key(), it.value());
    }
    QStringList out;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        out << it.key() + u'=' + it.value();
    return out;
}

// The expected error text is compared as a whole, so its blanks, commas and spelling count. The
// last list names just the cells a case cares about; other rewritten cells go unchecked.
void tst_RowCheck::importRow_data()
{
    columns();
    const QStringList ok{u"postal=06236"_s};
    const QStringList none;
    addCase("clean row", u"09"_s, none, good(), ok, u""_s, {u"OWNZIP=06236"_s, u"OWNAD2=2층"_s});
    // The zip left in the row is the one of the service, so 06236 is expected and not 01234.
    addCase("four-digit zip padded", u"09"_s, none, good({u"OWNZIP=1234"_s}), {u"postal=06236"_s}, u""_s,
            {u"OWNZIP=06236"_s});
    addCase("empty sender and consignee names", u"09"_s, none, good({u"SNDNME="_s, u"MEMNME="_s}), ok,
            u"송화인명 에러, 수화인 에러"_s, {});
    addCase("consignee address columns missing", u"09"_s, none,
            good({u"OWNAD1=<none>"_s, u"OWNTEL=<none>"_s}), ok,
            u"수화인주소1 항목이 누락 되었습니다., 수화인전화번호 항목이 누락 되었습니다."_s, {});
    addCase("address starting with a digit", u"09"_s, none, good({u"OWNAD1=1 서울 강남구"_s}), ok,
            u"수화인주소 형식오류(주소의 첫글자는 한글만 등록 가능)"_s, {});
    // The bracketed zip is cut from the address before its first letter is tested; otherwise the
    // row would get the same format error as the case above.
    addCase("bracketed zip at the start", u"09"_s, none,
            good({u"OWNAD1=(12345)서울 강남구 테헤란로 1"_s, u"OWNZIP="_s}), ok, u""_s,
            {u"OWNAD1=서울 강남구 테헤란로 1"_s});
    // 1 + 79 characters in the first part and 41 in the second make 121, and a blank between them
    // 122. Either sum is above the limit of 120.
    addCase("address of 122 characters", u"09"_s, none,
            good({u"OWNAD1=서"_s + QString(79, u'가'), u"OWNAD2="_s + QString(41, u'나')}), ok,
            u"주소 길이 초과오류(120글자 이하요망)"_s, {});
    addCase("box type of courier 03 in words", u"03"_s, {u"CJBOXT=01"_s}, good({u"DAAJNG=중"_s}),
            {u"courier=06236,0,0,0"_s}, u""_s, {u"DAAJNG=03"_s, u"OWNZIP=06236"_s});
    addCase("box type 8 of courier 03", u"03"_s, {u"CJBOXT=01"_s}, good({u"DAAJNG=8"_s}),
            {u"courier=06236,0,0,0"_s}, u"규격코드 오류"_s, {});
    addCase("empty order number of a bundling customer", u"09"_s, {u"MUKFIL=0"_s}, good({u"ORDCDE="_s}), ok,
            u"주문번호 합포공백에러"_s, {});
    // Three outcomes in one row: an empty length becomes 0 without an error, a width of 10000.5 is
    // out of range, and "1.5cm" is not a number.
    addCase("sizes", u"09"_s, none, good({u"SGAROO="_s, u"SSEROO=10000.5"_s, u"HEIGHT=1.5cm"_s}), ok,
            u" width 범위 오류 , 높이 형식 오류  "_s, {u"SGAROO=0"_s});
    addCase("linked waybill of 14 characters", u"09"_s, none, good({u"CHNCDE=12345678901234"_s}), ok,
            u"연결송장 길이 오류"_s, {});
    addCase("waybill number known with a blank", u"09"_s, none, good({u"DUNCDE=dup1 23"_s}), ok,
            u"송장번호 중복 에러"_s, {u"DUNCDE=DUP1 23"_s});
    addCase("waybill number with a blank", u"09"_s, none, good({u"DUNCDE=AB 12"_s}), ok,
            u"송장번호 형식에러"_s, {});
    addCase("waybill number rule of 04", u"04"_s, none, good({u"DUNCDE=123456789012"_s}), ok,
            u"송장번호 체번규칙 오류"_s, {});
    addCase("empty quantity", u"09"_s, none, good({u"ORDQTY="_s}), ok,
            u", 픔목 수량이 숫자 형식이 아닙니다."_s, {});
    // The comma and the bracketed unit are removed before the number is read, so 1,500(개) is
    // stored as 1500.
    addCase("quantity with a unit and a comma", u"09"_s, none, good({u"ORDQTY=1,500(개)"_s}), ok, u""_s,
            {u"ORDQTY=1500"_s});
    // Twenty nines exceed a 64-bit integer. The text must still be reported as out of range and
    // not as something that isn't a number.
    addCase("quantity beyond any integer", u"09"_s, none, good({u"ORDQTY=99999999999999999999"_s}), ok,
            u" 픔목 수량 범위초과."_s, {});
    addCase("sender phone with a letter", u"09"_s, none, good({u"SNDNME="_s, u"SNDTEL=02-12a-4567"_s}), ok,
            u"송화인 전화번호 에러"_s, {});
    addCase("consignee phone in brackets", u"09"_s, none, good({u"OWNTEL=(02) 123 4567"_s}), ok, u""_s,
            {u"OWNTEL=021234567"_s});
    // Phone and mobile stand in for each other on import: a valid one, stripped of its dashes,
    // replaces an invalid one without an error. The next case goes the other way round.
    addCase("short phone, good mobile", u"09"_s, none, good({u"OWNTEL=12345"_s, u"MODTEL=010-1234-5678"_s}),
            ok, u""_s, {u"OWNTEL=01012345678"_s, u"MODTEL=01012345678"_s});
    addCase("bad mobile takes the phone", u"09"_s, none, good({u"MODTEL=010"_s}), ok, u""_s,
            {u"MODTEL=0212345678"_s});
    addCase("empty fare class", u"09"_s, none, good({u"WIPGBN="_s}), ok, u""_s, {u"WIPGBN=신용"_s});
    addCase("postal service refuses", u"09"_s, none, good(), {u"postal="_s}, u"수취인주소오류"_s, {});
    // The expression comes out as "postal=x", so the service answers successfully with the zip
    // "x". No error is expected and no cell is compared.
    addCase("postal answer without a zip", u"09"_s, none, good(),
            {u"postal="_s.append(u' ').trimmed() + u"x"_s}, u""_s, {});
    addCase("zip not served by 04", u"04"_s, none, good({u"OWNZIP=99999"_s}), {u"postal=99999"_s},
            u"배송불가 우편번호권역 "_s, {u"OWNZIP=99999"_s});
    // "closed" is no customer field: run() turns it into the closed zips of the options. 06236 is
    // in the table of 04, so the error comes from that list.
    addCase("zip of 04 in a closed area", u"04"_s, {u"closed=06236"_s}, good(), ok, u"배송불가권역"_s, {});
    // "nextday=Y" switches these errors on in the options. 63100 is reported although run() lists
    // only 23008 in nextDayOffZips.
    addCase("next-day zone of 02", u"02"_s, {u"nextday=Y"_s}, good({u"OWNZIP=63100"_s}), {u"postal=63100"_s},
            u"익일배송불가예정"_s, {});
    addCase("sender zip refined", u"09"_s, none, good({u"SNDZIP=123-45"_s, u"SNDAD1=서울 중구 세종대로 1"_s}),
            ok, u""_s, {u"SNDZIP=06236"_s});
    // The service does answer with a zip here; the code in the fourth place is what makes the
    // address undeliverable.
    addCase("courier 03 not deliverable", u"03"_s, {u"CJBOXT=01"_s}, good(), {u"courier=06236,0,0,-20009"_s},
            u"주소오류(배송불가)"_s, {});
    addCase("courier 03 address of two words", u"03"_s, {u"CJBOXT=01"_s},
            good({u"OWNAD1=서울 강남구"_s, u"OWNAD2="_s}), {u"courier=06236,0,0,0"_s}, u"주소오류"_s, {});
    // A ferry fare above 0 rules out collect payment. The fare is still written to its cell, so
    // the row shows why it was refused.
    addCase("courier 03 ferry area refuses collect", u"03"_s, {u"CJBOXT=01"_s},
            good({u"WIPGBN=착불"_s, u"SNDNME="_s}), {u"courier=23008,0,3000,0"_s},
            u"해당 지역은 착불 불가 지역입니다.  신용으로 변경해 주세요."_s, {u"도선료=3000"_s});
    // The EDI answer says just "Y" for Jeju and gives no amount, so the customer's own 3000 is
    // used. In the next case that fare is 0 and 1500 is written instead.
    addCase("courier 07 Jeju fare of the customer", u"07"_s, {u"AIRAMT=3000"_s}, good(),
            {u"edi=63100,Y,N,0"_s}, u""_s, {u"OWNZIP=63100"_s, u"제주운임=3000"_s, u"도선료=0"_s});
    addCase("courier 07 collect in Jeju", u"07"_s, {u"AIRAMT=0"_s}, good({u"WIPGBN=2"_s, u"SNDNME="_s}),
            {u"edi=63100,Y,N,0"_s}, u"해당 지역은 착불 불가 지역입니다.  신용으로 변경해 주세요."_s,
            {u"제주운임=1500"_s});
    addCase("courier 07 refuses", u"07"_s, none, good(), {u"edi="_s}, u"주소오류"_s, {});
    // Import fills customs gaps on its own: an empty seller type becomes Z, an empty receiver
    // class 1, the trade type a capital A, and the amount loses its comma. The errors are reported
    // in addition to these changes.
    addCase("customs seller type empty", u"09"_s, {u"KGBOXT=Y"_s, u"TONBIZ="_s},
            good({u"PANGBN="_s, u"PANREG="_s, u"PANNME="_s, u"AGTREG="_s, u"AGTNME="_s, u"MIDREG="_s,
                  u"MIDNME=상호"_s, u"TRDGBN=a"_s, u"BYRGBN="_s, u"ITMLST=책"_s, u"ORDAMT=1,200"_s,
                  u"ITMCNT=1"_s, u"HSCODE=4901"_s, u"WEIGHT=2.5"_s, u"DOMAIN=shop.example"_s}),
            ok, u"판매자유형 형식오류.,받는이구분 길이 및 유형 오류., 실중량 범위 오류  "_s,
            {u"PANGBN=Z"_s, u"TRDGBN=A"_s, u"BYRGBN=1"_s, u"ORDAMT=1200"_s});
    // KGBOXT "Y" makes the customs columns compulsory. None is mapped here, so each missing one
    // adds its own text to the error column.
    addCase("customs layout without seller columns", u"09"_s, {u"KGBOXT=Y"_s}, good(), ok,
            u"판매자유형 항목이 누락, 판매자등록부호 항목 누락, 판매자상호 항목 누락, "
            u"구매/배송대행자등록부호 누락, "
            u"구매/배송대행자상호 항목 누락, 판매중개자부 누락, 판매중개자상호 누락, 화물거래유형 항목이 "
            u"매칭누락 "
            u"되었습니다., 받는이구분 항목이 매칭누락 되었습니다., 상품명 항목이 매칭누락 되었습니다., "
            u"내품단가 항목이 "
            u"누락 되었습니다., 박수수량은  항목이 누락 되었습니다., HS코드 항목이 매칭누락 되었습니다., "
            u"중량 항목이 "
            u"매칭누락 되었습니다., 사이트 주소 매칭누락"_s,
            {});
    // The flag is compared in its exact case: "y" does not switch the customs checks on, and the
    // row passes without those columns.
    addCase("customs flag in lower case", u"09"_s, {u"KGBOXT=y"_s}, good(), ok, u""_s, {});
    // With broker 1 the English fields are checked too. The quote and slash in O'NEIL/CO and the
    // Korean text in OWNENG fail, while the hyphen in KIM-SU JIN and the digit in "1 MAIN ST"
    // pass. A weight of 2 is accepted, where 2.5 was out of range above.
    addCase(
        "broker 1 English names", u"09"_s, {u"KGBOXT=Y"_s, u"TONBIZ=1"_s},
        good({u"PANGBN=Z"_s,          u"PANREG="_s,
              u"PANNME=Shop"_s,       u"AGTREG="_s,
              u"AGTNME="_s,           u"MIDREG="_s,
              u"MIDNME="_s,           u"TRDGBN=D"_s,
              u"BYRGBN=2"_s,          u"ITMLST=책"_s,
              u"ORDAMT=100"_s,        u"ITMCNT=1"_s,
              u"HSCODE=4901"_s,       u"WEIGHT=2"_s,
              u"DOMAIN="_s,           u"GTBUHO=P123"_s,
              u"BALGUK=US"_s,         u"SNDENG=O'NEIL/CO"_s,
              u"SADENG=1 MAIN ST"_s,  u"CTYCDE=NYC"_s,
              u"MEMENG=KIM-SU JIN"_s, u"OWNENG=한글주소"_s + QString(30, u'가'),
              u"GUKGAA=KR"_s,         u"MTYCDE=SEL"_s,
              u"ITMSIN=BOOK"_s,       u"TONGAA="_s,
              u"TTYCDE=SEL"_s,        u"HWUNBU=F1"_s}),
        ok,
        u"판매중개자상호 필수 입력 , 송화인영문명 데이터 오류., 수취인주소영문명 데이터 오류., 통지처국가항목 누락"_s,
        {});
}

void tst_RowCheck::importRow()
{
    run(false);
}

// The columns are those of importRow_data(), but a re-check follows rules of its own: several
// values that import repairs are reported and left as typed.
void tst_RowCheck::recheckRow_data()
{
    columns();
    const QStringList ok{u"postal=06236"_s};
    const QStringList none;
    addCase("clean row of 02", u"02"_s, none, good(), ok, u""_s, {});
    // The answer of the service replaces whatever is left of "12-34a", so the service's zip is
    // what the row must hold.
    addCase("zip with dashes kept, with a letter emptied", u"02"_s, none, good({u"OWNZIP=12-34a"_s}),
            {u"postal=06236"_s}, u""_s, {u"OWNZIP=06236"_s});
    // One empty cell gives three errors: the missing item, the wrong first letter, and the
    // mismatch of address and zip.
    addCase("empty consignee address", u"09"_s, none, good({u"OWNAD1="_s}), ok,
            u"수화인 주소 항목이 누락 되었습니다., 수화인주소 형식오류(주소의 첫글자는 한글만 등록 가능), "
            u"수취인주소 및 우편번호에러"_s,
            {});
    addCase("empty consignee name", u"02"_s, none, good({u"MEMNME="_s}), ok,
            u"수화인명 항목이 누락 되었습니다."_s, {});
    // The text starts without the comma that the import puts before the same message.
    addCase("empty quantity", u"02"_s, none, good({u"ORDQTY="_s}), ok,
            u" 픔목 수량이 숫자 형식이 아닙니다."_s, {});
    // Import strips the comma from an amount; the re-check reports it and must leave the cell as
    // it is.
    addCase("amount with a comma", u"02"_s, none, good({u"ORDAMT=1,200"_s}), ok,
            u" 금액이 숫자 형식이 아닙니다."_s, {u"ORDAMT=1,200"_s});
    // Unlike on import, the valid telephone does not replace the bad mobile.
    addCase("bad mobile reported", u"02"_s, none, good({u"MODTEL=010"_s}), ok, u"수화인핸드폰번호 에러"_s,
            {u"MODTEL=010"_s});
    addCase("sender zips", u"02"_s, none, good({u"SNDZIP=1234"_s}), ok, u"송화인 우편번호 오류 "_s, {});
    addCase("empty sender zip", u"02"_s, none, good({u"SNDZIP="_s}), ok, u"송화인 우편번호 검색 못함 "_s, {});
    // No service is named, so the postal service would refuse the address. The row passes all the
    // same, because 062 and 역삼동 agree in the zone table.
    addCase("zone zip and area agree", u"09"_s, none, good({u"OWNAD1=서울 강남구 역삼동 1"_s}), none, u""_s,
            {u"OWNZIP=06236"_s});
    // The address belongs to zone 134 while the zip 06236 belongs to 062, so the comparison fails.
    addCase("zone zip and area disagree", u"09"_s, none, good({u"OWNAD1=경기 성남시 분당구 판교로 1"_s}),
            none, u"수취인주소 및 우편번호에러"_s, {});
    // A six-digit zip is looked up again from the address. 135080 stands for 역삼동 but the address
    // names 정자동, so the zip of that row, 13487, takes its place.
    addCase("old zip found again from the address", u"04"_s, none,
            good({u"OWNZIP=135080"_s, u"OWNAD1=경기 성남시 분당구 정자동 1"_s, u"OWNAD2="_s}), none, u""_s,
            {u"OWNZIP=13487"_s});
    // The search replaces the zip first and the delivery area is checked afterwards: 31000 is
    // found from the address, then reported because 04 does not serve it.
    addCase("zip refined again, not served by 04", u"04"_s, none,
            good({u"OWNZIP=135080"_s, u"OWNAD1=충청남도 천안시 동남구 목천읍 1"_s, u"OWNAD2="_s}), none,
            u"배송불가 우편번호권역 "_s, {u"OWNZIP=31000"_s});
    // With neither the old zip nor the address matching an area, the zip is emptied so that a
    // wrong one can't stay in the row.
    addCase("old zip matching nothing", u"04"_s, none,
            good({u"OWNZIP=135080"_s, u"OWNAD1=부산 해운대구 1"_s, u"OWNAD2="_s, u"SNDNME="_s}), none,
            u"우편번호 및 주소오류 "_s, {u"OWNZIP="_s});
    // 999999 is not in the zip table, but the address alone is enough to find 13487. The next case
    // has an address without a match as well and ends with an error and an empty zip.
    addCase("old zip unknown", u"09"_s, none,
            good({u"OWNZIP=999999"_s, u"OWNAD1=경기 성남시 분당구 정자동 1"_s, u"OWNAD2="_s}), none, u""_s,
            {u"OWNZIP=13487"_s});
    addCase("old zip unknown, address unknown", u"09"_s, none,
            good({u"OWNZIP=999999"_s, u"OWNAD1=부산 해운대구 1"_s, u"OWNAD2="_s}), none,
            u"우편번호 잘못 입력"_s, {u"OWNZIP="_s});
    addCase("courier 07 four-digit zip emptied", u"07"_s, none, good(), {u"edi=1234,N,N,0"_s}, u""_s,
            {u"OWNZIP="_s});
    // The fare class turns into credit before the ferry fare is judged, so the ferry area raises
    // no collect error.
    addCase("empty fare class becomes credit", u"03"_s, {u"CJBOXT=01"_s}, good({u"WIPGBN="_s}),
            {u"courier=23008,0,3000,0"_s}, u""_s, {u"WIPGBN=신용"_s});
    // The re-check fills in no customs defaults: the empty seller type and receiver class stay
    // empty. -5 fails twice, as a number and as a required price, the HS code has 11 digits, and
    // "kg" is wrong both in format and in range.
    addCase(
        "customs defaults left as they are", u"02"_s, {u"KGBOXT=Y"_s, u"TONBIZ=0"_s},
        good({u"PANGBN="_s, u"PANREG="_s, u"PANNME="_s, u"AGTREG="_s, u"AGTNME="_s, u"MIDREG="_s,
              u"MIDNME=상호"_s, u"TRDGBN=AB"_s, u"CRCGBN=01"_s, u"BYRGBN="_s, u"ORDCDE=A1"_s, u"ITMLST=책"_s,
              u"ORDAMT=-5"_s, u"ITMCNT=1"_s, u"HSCODE=49011234567"_s, u"WEIGHT=kg"_s, u"DOMAIN="_s}),
        ok,
        u" 금액이 숫자 형식이 아닙니다., 판매자유형 형식오류., 화물거래유형 길이및 유형 오류.,수입통관구분 "
        u"길이 및 "
        u"유형오류., 내품단가는 필수 입력사항입니다., HS코드 길이 오류.., 실중량 형식 오류  , 실중량 범위 오류  "_s,
        {u"PANGBN="_s, u"BYRGBN="_s});
}

void tst_RowCheck::recheckRow()
{
    run(true);
}

// These rows pin the accepted ranges: a telephone of 7 to 12 digits, a quantity up to 9999999, and
// a length, width or height up to and including 10000.
void tst_RowCheck::limits_data()
{
    columns();
    const QStringList ok{u"postal=06236"_s};
    const QStringList none;
    const QString phone = u"수화인전화번호 에러"_s;
    // Each limit below, at and above it.
    addCase("consignee phone of 6 digits", u"09"_s, none, good({u"OWNTEL=021234"_s}), ok, phone, {});
    addCase("consignee phone of 7 digits", u"09"_s, none, good({u"OWNTEL=0212345"_s}), ok, u""_s, {});
    addCase("consignee phone of 8 digits", u"09"_s, none, good({u"OWNTEL=02123456"_s}), ok, u""_s, {});
    addCase("consignee phone of 11 digits", u"09"_s, none, good({u"OWNTEL=01012345678"_s}), ok, u""_s, {});
    addCase("consignee phone of 12 digits", u"09"_s, none, good({u"OWNTEL=050412345678"_s}), ok, u""_s, {});
    addCase("consignee phone of 13 digits", u"09"_s, none, good({u"OWNTEL=0504123456789"_s}), ok, phone, {});
    addCase("quantity below its limit", u"09"_s, none, good({u"ORDQTY=9999998"_s}), ok, u""_s, {});
    addCase("quantity at its limit", u"09"_s, none, good({u"ORDQTY=9999999"_s}), ok, u""_s, {});
    addCase("quantity above its limit", u"09"_s, none, good({u"ORDQTY=10000000"_s}), ok,
            u" 픔목 수량 범위초과."_s, {});
    addCase("length below its limit", u"09"_s, none, good({u"SGAROO=9999.99"_s}), ok, u""_s, {});
    addCase("length at its limit", u"09"_s, none, good({u"SGAROO=10000"_s}), ok, u""_s, {});
    addCase("length above its limit", u"09"_s, none, good({u"SGAROO=10000.01"_s}), ok,
            u" length 범위 오류 "_s, {});
    addCase("width and height at their limit", u"09"_s, none, good({u"SSEROO=10000"_s, u"HEIGHT=10000"_s}),
            ok, u""_s, {});
    addCase("height above its limit", u"09"_s, none, good({u"HEIGHT=10001"_s}), ok, u" 높이 범위 오류 "_s,
            {});
}

void tst_RowCheck::limits()
{
    run(false);
}

// Shared by the data-driven import, limit and re-check tests, which differ in the entry point
// alone. It builds one row from the case, sets the fake answers, runs the check, then compares the
// errors and the named cells.
void tst_RowCheck::run(bool recheck)
{
    QFETCH(QString, courier);
    QFETCH(QStringList, customer);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, services);
    QFETCH(QString, errors);
    QFETCH(QStringList, rewritten);

    const QHash<QString, QString> c = pairs(customer);
    const QHash<QString, QString> given = pairs(cells);
    // The layout is built from the keys of the case, so a field that is not named has no column at
    // all.
    TestRows t(given.keys(), courier, 1);
    OrderRows &rows = t.rows;
    const ResultGridLayout &layout = t.layout;
    for (auto it = given.cbegin(); it != given.cend(); ++it)
        rows.setValue(0, it.key(), it.value());
    // Some couriers' layouts have no fare columns. Where they exist, both start at "0", so an
    // expected 0 there means that the check left or wrote no fare.
    if (layout.ferryColumn() > 0) {
        rows.setCell(0, layout.ferryColumn(), u"0"_s);
        rows.setCell(0, layout.jejuColumn(), u"0"_s);
    }
    answer(services);

    // Fields the case does not name stay empty, except the Jeju fare, which falls back to "0".
    generation::RowCheckCustomer customerValues{.courier = courier,
                                                .cjContract = u"30001"_s,
                                                .cjBox = c.value(u"CJBOXT"_s),
                                                .ownAddress = u"대전 대덕구 대화로 100"_s,
                                                .ownAddress2 = {},
                                                .jejuFare = c.value(u"AIRAMT"_s, u"0"_s),
                                                .customs = c.value(u"KGBOXT"_s),
                                                .broker = c.value(u"TONBIZ"_s),
                                                .bundling = c.value(u"MUKFIL"_s),
                                                .senderBatch = c.value(u"GAATEL"_s),
                                                .hdNetwork = u"00"_s,
                                                .waybillRanges = {}};
    generation::RowCheckOptions options{.zipRefine = false,
                                        .nextDayErrors = c.value(u"nextday"_s) == u"Y",
                                        .nextDayOffZips = {u"23008"_s},
                                        .closedZips = c.value(u"closed"_s).split(u',', Qt::SkipEmptyParts),
                                        .postalKey = u"5b90c3e8d4a7f16e0c2b9d85fa3c71"_s};
    generation::OrderRowCheck check(m_kdm, customerValues, options, generation::addressServices());
    QList<TReck> waybills;
    generation::RefineQueue senders;
    generation::RefineQueue owners;
    if (recheck) {
        // An old error is planted first. Since the whole text is compared afterwards, the re-check
        // has to replace earlier errors and not add to them.
        rows.setErrors(0, u"이전 에러"_s);
        check.recheckRow(rows, 0, waybills);
    } else {
        // True means the import may go on, even when the row has errors. False is kept for a
        // service outage, as serviceOutage() shows.
        QVERIFY(check.importRow(rows, 0, waybills, senders, owners));
    }
    QVERIFY2(rows.errors(0) == errors, qPrintable(u"got: ["_s + rows.errors(0) + u']'));
    const QHash<QString, QString> expected = pairs(rewritten);
    // The two Korean keys are no layout codes: they name the ferry and Jeju fare columns, which
    // are read by their column index.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QString got;
        if (it.key() == u"도선료")
            got = rows.cell(0, layout.ferryColumn());
        else if (it.key() == u"제주운임")
            got = rows.cell(0, layout.jejuColumn());
        else
            got = rows.value(0, it.key());
        QVERIFY2(got == it.value(), qPrintable(it.key() + u": "_s + got));
    }
}

void tst_RowCheck::queuesAndWaybillList()
{
    // Courier 06: the consignee waits for the batch; GAATEL "Y" queues the sender too.
    TestRows t(QStringList{u"OWNZIP"_s, u"OWNAD1"_s, u"SNDAD1"_s, u"SNDZIP"_s, u"DUNCDE"_s, u"MEMNME"_s,
                           u"OWNTEL"_s},
               u"06"_s, 2);
    OrderRows &rows = t.rows;
    for (int r = 0; r < 2; ++r) {
        rows.setValue(r, u"OWNZIP"_s, u"06236"_s);
        // The quotation marks must be gone from the queued address: "A"동 is expected as A동.
        rows.setValue(r, u"OWNAD1"_s, u"서울 강남구 테헤란로 1 \"A\"동"_s);
        // A sender address may start with a number here; the leading "12 " is dropped before the
        // address is queued.
        rows.setValue(r, u"SNDAD1"_s, u"12 서울 중구 세종대로 1"_s);
        rows.setValue(r, u"SNDZIP"_s, u"04524"_s);
        // Both rows carry the same number, so the waybill list has a duplicate to collect.
        rows.setValue(r, u"DUNCDE"_s, u"AB123"_s);
        rows.setValue(r, u"MEMNME"_s, u"김"_s);
        rows.setValue(r, u"OWNTEL"_s, u"0212345678"_s);
    }
    generation::OrderRowCheck check(m_kdm, {.courier = u"06"_s, .senderBatch = u"Y"_s}, {},
                                    generation::addressServices());
    QList<TReck> waybills;
    generation::RefineQueue senders;
    generation::RefineQueue owners;
    QVERIFY(check.importRow(rows, 0, waybills, senders, owners));
    QVERIFY(check.importRow(rows, 1, waybills, senders, owners));
    QCOMPARE(owners.addresses, QStringList(2, u"서울 강남구 테헤란로 1 A동"_s));
    // Row numbers, not row indexes, link the queued addresses to their rows: rows 0 and 1 are
    // queued as "1" and "2".
    QCOMPARE(owners.rowKeys, (QStringList{u"1"_s, u"2"_s}));
    QCOMPARE(senders.addresses.value(0), u"서울 중구 세종대로 1"_s);
    QCOMPARE(senders.zips.value(1), u"04524"_s);
    // Equal numbers share one entry that lists the row numbers in SUNSER. Import merely records
    // this, which is why the errors of row 0 are still empty below.
    QCOMPARE(waybills.size(), 1);
    QCOMPARE(waybills.at(0).SUNSER, u"1,2"_s);
    QCOMPARE(waybills.at(0).JUNCNT, 1);
    QCOMPARE(rows.errors(0), QString());

    // The re-check marks the duplicate at once, in both rows.
    check.recheckRow(rows, 1, waybills);
    QVERIFY2(rows.errors(1).contains(u"중복송장 에러"_s), qPrintable(rows.errors(1)));
    QVERIFY(rows.errors(0).contains(u"중복송장 에러"_s));
}

void tst_RowCheck::failingRefinementEndsOnlyTheRow()
{
    // A postal record without its zip field ends the row with "엑셀 업로드 에러" alone.
    TestRows t(QStringList{u"OWNZIP"_s, u"OWNAD1"_s, u"MEMNME"_s, u"OWNTEL"_s, u"ORDQTY"_s}, u"09"_s, 1);
    OrderRows &rows = t.rows;
    rows.setValue(0, u"OWNZIP"_s, u"06236"_s);
    rows.setValue(0, u"OWNAD1"_s, u"서울 강남구 테헤란로 1"_s);
    // A quantity that would raise an error of its own, had the checks after the refinement run.
    rows.setValue(0, u"ORDQTY"_s, u"x"_s);
    generation::AddressServices services;
    // Takes the place of the fake service: the answer claims success but breaks off after the
    // third field, before the zip.
    services.postalArea = [](const QString &, const QString &, const QString &) { return u"ok|a|b$"_s; };
    generation::OrderRowCheck check(m_kdm, {.courier = u"09"_s}, {}, services);
    QList<TReck> waybills;
    generation::RefineQueue senders;
    generation::RefineQueue owners;
    // The broken record ends this row only, so the import is still told to go on.
    QVERIFY(check.importRow(rows, 0, waybills, senders, owners));
    QCOMPARE(rows.errors(0), u"엑셀 업로드 에러"_s);
    QCOMPARE(rows.value(0, u"ORDQTY"_s), u"x"_s); // the later checks did not run
}

void tst_RowCheck::gatewayListOnRecheck_data()
{
    QTest::addColumn<QStringList>("answer"); // the members of the answer's one element, in order
    QTest::addColumn<QString>("errors");
    QTest::addColumn<QStringList>("cells"); // OWNZIP, 제주운임, 도선료
    // The zip member holds a blank, so the area number 63100 is taken instead. The empty air fare
    // counts as 0 and the ship fare goes to the ferry column.
    QTest::newRow("zip of the area number")
        << QStringList{u"success"_s, u"1"_s,    u"2"_s, u"3"_s,     u"4"_s, u"5"_s, u"6"_s, u"7"_s,
                       u""_s,        u"3000"_s, u" "_s, u"63100"_s, u"x"_s, u"x"_s, u"x"_s, u"[정상]"_s}
        << u""_s << QStringList{u"63100"_s, u"0"_s, u"3000"_s};
    // The delivery message makes the address undeliverable. The gateway's air fare of 1500 only
    // signals a surcharge: the Jeju cell gets the customer's own 2500.
    QTest::newRow("not deliverable") << QStringList{u"success"_s, u"1"_s, u"2"_s,     u"3"_s,
                                                    u"4"_s,       u"5"_s, u"6"_s,     u"7"_s,
                                                    u"1500"_s,    u"0"_s, u"06236"_s, u""_s,
                                                    u"x"_s,       u"x"_s, u"x"_s,     u"[배송불가]"_s}
                                     << u"배송불가권역"_s << QStringList{u"06236"_s, u"2500"_s, u"0"_s};
    // Two members are enough for a refusal. The zip and both fares must stay as they were before
    // the call.
    QTest::newRow("refused") << QStringList{u"FAIL"_s, u"주소"_s} << u"정제주소오류"_s
                             << QStringList{u"06236"_s, u"0"_s, u"0"_s};
}

void tst_RowCheck::gatewayListOnRecheck()
{
    QFETCH(QStringList, answer);
    QFETCH(QString, errors);
    QFETCH(QStringList, cells);
    TestRows t({u"OWNZIP"_s, u"OWNAD1"_s, u"MEMNME"_s, u"OWNTEL"_s}, u"06"_s, 1);
    OrderRows &rows = t.rows;
    rows.setValue(0, u"OWNZIP"_s, u"06236"_s);
    // Contains quotation marks, a bar and a dollar sign. The request checked below must carry the
    // address without them.
    rows.setValue(0, u"OWNAD1"_s, u"서울 강남구 \"테헤란로\" 1|$"_s);
    rows.setValue(0, u"MEMNME"_s, u"김"_s);
    rows.setValue(0, u"OWNTEL"_s, u"0212345678"_s);
    rows.setCell(0, t.layout.ferryColumn(), u"0"_s);
    rows.setCell(0, t.layout.jejuColumn(), u"0"_s);
    m_fake->on("POST", AdriloTestConfig::gatewayPath, Answer::text(gatewayAnswer(answer), kGatewayType));
    // Requests of earlier tests are dropped, so the count of 1 proves that this re-check asked the
    // gateway exactly once.
    m_fake->clearRequests();
    generation::OrderRowCheck check(
        m_kdm, {.courier = u"06"_s, .cjContract = u"HD01"_s, .jejuFare = u"2500"_s, .hdNetwork = u"04"_s}, {},
        generation::addressServices());
    QList<TReck> waybills;
    check.recheckRow(rows, 0, waybills);
    const auto requests = m_fake->requests(AdriloTestConfig::gatewayPath);
    QCOMPARE(requests.size(), 1);
    // The body is sent in CP949, but QJsonDocument reads UTF-8, so it is converted before parsing.
    const QJsonObject sent =
        QJsonDocument::fromJson(fromCp949(requests.first().body.constData()).toUtf8()).object();
    QCOMPARE(sent.value(u"id"_s).toString(), u"HD01"_s);
    QCOMPARE(sent.value(u"network"_s).toString(), u"04"_s);
    QCOMPARE(sent.value(u"list"_s).toArray().at(0).toObject().value(u"address"_s).toString(),
             u"서울 강남구 테헤란로 1"_s);
    QVERIFY2(rows.errors(0) == errors, qPrintable(rows.errors(0)));
    QCOMPARE(rows.value(0, u"OWNZIP"_s), cells.at(0));
    QCOMPARE(rows.cell(0, t.layout.jejuColumn()), cells.at(1));
    QCOMPARE(rows.cell(0, t.layout.ferryColumn()), cells.at(2));
}

// The expected text depends on the entry point: the import adds the request to load the orders
// again, and for courier 03 a prefix as well, while a re-checked row gets the bare reason.
void tst_RowCheck::serviceOutage_data()
{
    QTest::addColumn<QString>("courier");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("recheck");
    QTest::addColumn<QString>("said"); // the import's message, or the re-checked row's error
    const QString again = u".\r잠시 후 주문서를 다시 불러와 주세요."_s;
    const QString refused = u"에 연결할 수 없습니다(연결 거부)"_s;
    const QString dropped = u"에 연결할 수 없습니다(응답 없이 연결이 끊김)"_s;
    const QString stalled = u"에 연결할 수 없습니다(1초 안에 응답 없음)"_s;
    const QString busy = u"에 연결할 수 없습니다(HTTP 500 응답)"_s;
    const QByteArray postal = AdriloTestConfig::postalPath, courier = AdriloTestConfig::courierPath,
                     edi = AdriloTestConfig::ediPath, gateway = AdriloTestConfig::gatewayPath;
    QTest::newRow("postal refused") << u"09"_s << postal << Fault::Refused << false
                                    << u"우체국 주소 서비스"_s + refused + again;
    QTest::newRow("postal stalled") << u"09"_s << postal << Fault::Stalled << false
                                    << u"우체국 주소 서비스"_s + stalled + again;
    QTest::newRow("postal dropped, re-checked")
        << u"02"_s << postal << Fault::Dropped << true << u"우체국 주소 서비스"_s + dropped;
    QTest::newRow("courier address busy") << u"03"_s << courier << Fault::ServerError << false
                                          << u"정제시스템오류: 택배사 주소 서비스"_s + busy + again;
    QTest::newRow("courier address stalled, re-checked")
        << u"03"_s << courier << Fault::Stalled << true << u"택배사 주소 서비스"_s + stalled;
    QTest::newRow("EDI dropped") << u"07"_s << edi << Fault::Dropped << false
                                 << u"택배사 EDI 주소 서비스"_s + dropped + again;
    QTest::newRow("EDI refused, re-checked")
        << u"07"_s << edi << Fault::Refused << true << u"택배사 EDI 주소 서비스"_s + refused;
    QTest::newRow("gateway busy, re-checked")
        << u"06"_s << gateway << Fault::ServerError << true << u"택배사 주소 게이트웨이"_s + busy;
}

// A service that cannot be reached, drops the connection, does not answer in time or answers with
// an HTTP error is no address error: the import stops saying which service and why, a re-checked
// row says it as its error, and no address error is written.
void tst_RowCheck::serviceOutage()
{
    QFETCH(QString, courier);
    QFETCH(QByteArray, path);
    QFETCH(Fault, fault);
    QFETCH(bool, recheck);
    QFETCH(QString, said);
    // All services answer well at first, so the fault set below is the one cause of a failure.
    answer({u"postal=06236"_s, u"courier=06236,0,0,0"_s, u"edi=06236,N,N,0"_s});
    // The library reads its settings at every call: a short timeout, or a port where nothing listens.
    m_config.reset();
    // A second fake service that exists just long enough to lend its port. Once it is destroyed,
    // nothing listens there and the connection is refused.
    std::optional<FakeHttpService> gone;
    if (fault == Fault::Refused)
        gone.emplace();
    m_config = std::make_unique<AdriloTestConfig>(gone ? *gone : *m_fake, kTimeoutMs);
    gone.reset();
    // Also runs when a QVERIFY returns early, so the tests that follow find the working service
    // and its normal timeout again.
    const auto restore = qScopeGuard([this] {
        // The old configuration goes first: assigning straight away would build the new one while
        // the old one still exists.
        m_config.reset();
        m_config = std::make_unique<AdriloTestConfig>(*m_fake);
    });
    // Comes after answer(), so the faulty answer replaces the good one on this path. Refused needs
    // no entry, since the configuration already points to the closed port.
    if (fault == Fault::Dropped)
        m_fake->on("POST", path, Answer::dropped());
    else if (fault == Fault::Stalled)
        m_fake->on("POST", path, Answer::delayed(kTimeoutMs * 3));
    else if (fault == Fault::ServerError)
        m_fake->on("POST", path, Answer::text("busy", "text/plain", 500));

    const QStringList fields{u"OWNZIP"_s, u"OWNAD1"_s, u"MEMNME"_s, u"OWNTEL"_s, u"SNDNME"_s, u"ORDQTY"_s};
    TestRows t(fields, courier, 1);
    const QHash<QString, QString> cells = pairs(good());
    for (const QString &field : fields)
        t.rows.setValue(0, field, cells.value(field));
    if (t.layout.ferryColumn() > 0) {
        t.rows.setCell(0, t.layout.ferryColumn(), u"0"_s);
        t.rows.setCell(0, t.layout.jejuColumn(), u"0"_s);
    }
    generation::OrderRowCheck check(m_kdm, {.courier = courier, .cjContract = u"HD01"_s, .cjBox = u"01"_s},
                                    {.postalKey = u"5b90c3e8d4a7f16e0c2b9d85fa3c71"_s},
                                    generation::addressServices());
    QList<TReck> waybills;
    generation::RefineQueue senders;
    generation::RefineQueue owners;
    if (recheck) {
        check.recheckRow(t.rows, 0, waybills);
        QVERIFY2(t.rows.errors(0) == said, qPrintable(u"got: ["_s + t.rows.errors(0) + u']'));
    } else {
        // The outage is told through the return value and serviceFailure(). The row itself stays
        // free of errors, since its address was never judged.
        QVERIFY(!check.importRow(t.rows, 0, waybills, senders, owners));
        QCOMPARE(check.serviceFailure(), said);
        QCOMPARE(t.rows.errors(0), QString());
    }
    QVERIFY(!t.rows.errors(0).contains(u"주소오류"_s));
}

void tst_RowCheck::roadNameRecognition_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected");
    // 역삼동 is dropped because the road after the district, 테헤란로, is known in J832 for 서울 강남구.
    QTest::newRow("parcel area word dropped")
        << u"서울 강남구 역삼동 테헤란로 123"_s << u"서울 강남구 테헤란로 123"_s;
    QTest::newRow("village word dropped")
        << u"경기 화성시 봉담읍 수기리 봉담로 12"_s << u"경기 화성시 봉담읍 봉담로 12"_s;
    QTest::newRow("sejong town") << u"세종특별자치시 조치원읍 새내로 10"_s
                                 << u"세종특별자치시 조치원읍 새내로 10"_s;
    QTest::newRow("city with districts")
        << u"경기 성남시 분당구 판교로 100"_s << u"경기 성남시 분당구 판교로 100"_s;
    // A bracket in the area word keeps it from being taken for a plain one, so the address must
    // come back unchanged.
    QTest::newRow("bracketed area word stays")
        << u"서울 강남구 (역삼)역삼동 테헤란로 1"_s << u"서울 강남구 (역삼)역삼동 테헤란로 1"_s;
    // 없는로 is not among the stored roads. Dropping the area word here would lose the one part of
    // the address that can be located.
    QTest::newRow("unknown road unchanged")
        << u"서울 강남구 역삼동 없는로 1"_s << u"서울 강남구 역삼동 없는로 1"_s;
}

void tst_RowCheck::roadNameRecognition()
{
    QFETCH(QString, address);
    QFETCH(QString, expected);
    bool ok = false;
    QCOMPARE(generation::wf_gibunjuremove(m_kdm->db, address, &ok), expected);
    // Tells a query that ran from one that failed; an unchanged address alone would not show the
    // difference.
    QVERIFY(ok);
    // The same road name is accepted in 남구 and refused in 울주군, so the answer depends on the
    // district and not on the name alone. These checks don't use the data row and repeat with
    // each.
    QVERIFY(generation::wf_Sin_Addres_ok(m_kdm->db, u"울산 남구 문화의거리 12 zz"_s));
    QVERIFY(!generation::wf_Sin_Addres_ok(m_kdm->db, u"울산 울주군 문화의거리 12 zz"_s));
    QVERIFY(!generation::wf_Sin_Addres_ok(m_kdm->db, u"서울 종로구 세종로 1 zz"_s));
    QCOMPARE(generation::wf_si_yakua(u"경상북도"_s), u"경북"_s);
    // A name without a short form comes back as it is.
    QCOMPARE(generation::wf_si_yakua(u"뉴욕"_s), u"뉴욕"_s);
}

void tst_RowCheck::zipAndAreaChecks()
{
    using generation::wf_zip_chk;
    // The second argument lists candidate areas. The short 서울 matches 서울특별시, and the address must
    // also name the 동, which the next line lacks.
    QVERIFY(wf_zip_chk(u"서울 강남구 역삼동 12"_s, {u"서울특별시 강남구 역삼동"_s}));
    QVERIFY(!wf_zip_chk(u"서울 강남구 12"_s, {u"서울특별시 강남구 역삼동"_s}));
    // 제주시 may be missing from a Jeju address as long as the 동 agrees.
    QVERIFY(wf_zip_chk(u"제주 연동 1"_s, {u"제주특별자치도 제주시 연동"_s}));
    // The area names 강남구 twice and the address once, which must not count as a match.
    QVERIFY(!wf_zip_chk(u"서울 강남구 1"_s, {u"서울 강남구 강남구"_s}));
    // A word for several 동 is resolved by the address it is compared with: 상계3.4동 becomes 상계3동. A
    // word of one character comes back unchanged.
    QCOMPARE(generation::wf_find_jumjuusoo(u"상계3.4동"_s, u"서울 노원구 상계3동"_s), u"상계3동"_s);
    QCOMPARE(generation::wf_find_jumjuusoo(u"동"_s, u"동"_s), u"동"_s);
    // Removes the first occurrence only, so the second "ab" and the blank before it remain.
    QCOMPARE(generation::wm_rtn_Remove_char(u"ab ab"_s, u"ab"_s), u" ab"_s);
    QCOMPARE(generation::wf_find_zipcde(m_kdm->db, u"서울 강남구 역삼동 123"_s), u"135080"_s);
    QCOMPARE(generation::wf_find_zipcde(m_kdm->db, u"경기 성남시 분당구 정자동 1"_s), u"13487"_s);
    // The address gives the province in full while ZIPADD has the short 충남, so the search has to
    // bridge both spellings.
    QCOMPARE(generation::wf_find_zipcde(m_kdm->db, u"충청남도 천안시 동남구 목천읍 1"_s), u"31000"_s);
    QCOMPARE(generation::wf_find_zipcde(m_kdm->db, u"세종특별자치시 조치원읍 새내로 10"_s), u"30100"_s);
    // Without a complete district and 동 there is nothing to look up, and the result is empty.
    QCOMPARE(generation::wf_find_zipcde(m_kdm->db, u"서울 강남"_s), QString());
}

void tst_RowCheck::zoneCheckAndPostalRoad()
{
    using generation::wf_zone_addres_chk;
    TRemoteDBDatabase *db = m_kdm->db;
    QVERIFY(wf_zone_addres_chk(db, u"06236"_s, u"서울 강남구 역삼동 1"_s));
    QVERIFY(
        wf_zone_addres_chk(db, u"13487"_s, u"성남시 분당 정자동"_s)); // city first, area by two characters
    // No zone is stored for 999, and a zip without a zone counts as a mismatch.
    QVERIFY(!wf_zone_addres_chk(db, u"99999"_s, u"서울 강남구 역삼동 1"_s));
    // 아무데 is no stored 동, but for Jeju the province and the city are enough.
    QVERIFY(wf_zone_addres_chk(db, u"63100"_s, u"제주 제주시 아무데"_s));
    QCOMPARE(generation::wf_city_doonme(db, u"성남시 분당구 정자동"_s), u"경기 성남시 분당구 정자동"_s);
    // 서울로 ends like a road name too, yet as the first word it must be passed over. In the next
    // line the number written onto the road stays part of it.
    QCOMPARE(generation::wf_find_doro(u"서울로 강남구 테헤란로 1"_s), u"테헤란로"_s);
    QCOMPARE(generation::wf_find_doro(u"서울 강촌문배길1"_s), u"강촌문배길1"_s);

    answer({u"postal=06236"_s});
    const generation::PostalLookup postal = generation::addressServices().postalArea;
    const QString key = u"5b90c3e8d4a7f16e0c2b9d85fa3c71"_s;
    // The postal answer is 06236 in both calls. The check passes where the given zip agrees with
    // it and the road, and fails for 13487.
    QVERIFY(generation::wf_post_doro_chk(db, postal, key, u"06236"_s, u"서울 강남구 테헤란로 1"_s));
    QVERIFY(!generation::wf_post_doro_chk(db, postal, key, u"13487"_s, u"서울 강남구 테헤란로 1"_s));
    // A refusal by the service means the road can't be confirmed, so even the matching zip gives
    // false.
    answer({u"postal="_s});
    QVERIFY(!generation::wf_post_doro_chk(db, postal, key, u"06236"_s, u"서울 강남구 테헤란로 1"_s));
}

void tst_RowCheck::quotesPassEveryQuery()
{
    // A quote in an address is a character of the value in every statement.
    TRemoteDBDatabase *db = m_kdm->db;
    bool ok = false;
    QCOMPARE(generation::wf_gibunjuremove(db, u"서울 O'Neil구 역삼동 O'Neil로 1"_s, &ok),
             u"서울 O'Neil구 O'Neil로 1"_s);
    // An unescaped quote would end the SQL string early and make the statement fail, so a true
    // flag matters here as much as the result.
    QVERIFY(ok);
    QCOMPARE(generation::wf_find_zipcde(db, u"서울 O'Neil 빌딩동 1"_s), QString());
    // False with a true flag means "no such zone". Without the flag a broken statement would look
    // the same.
    QVERIFY(!generation::wf_zone_addres_chk(db, u"06'236"_s, u"O'Neil 빌딩"_s, &ok));
    QVERIFY(ok);
    QCOMPARE(generation::wf_city_doonme(db, u"O'Neil 빌딩"_s), u"O'Neil 빌딩"_s);
    answer({u"postal=06236"_s});
    QVERIFY(!generation::wf_post_doro_chk(db, generation::addressServices().postalArea, u"k"_s, u"06'236"_s,
                                          u"O'Neil 빌딩"_s));

    // Through the row checks: the waybill number, the zip table and the zone tables.
    TestRows t(QStringList{u"OWNZIP"_s, u"OWNAD1"_s, u"OWNAD2"_s, u"DUNCDE"_s, u"MEMNME"_s, u"OWNTEL"_s},
               u"09"_s, 1);
    OrderRows &rows = t.rows;
    // An old six-digit zip, so that the re-check also searches for the area by an address with
    // quotes in it.
    rows.setValue(0, u"OWNZIP"_s, u"135080"_s);
    rows.setValue(0, u"OWNAD1"_s, u"서울 O'Neil 빌딩동 1"_s);
    rows.setValue(0, u"OWNAD2"_s, u"O'Neil 빌딩"_s);
    rows.setValue(0, u"DUNCDE"_s, u"O'NEIL1"_s);
    rows.setValue(0, u"MEMNME"_s, u"O'Neil"_s);
    rows.setValue(0, u"OWNTEL"_s, u"0212345678"_s);
    generation::OrderRowCheck check(m_kdm, {.courier = u"09"_s}, {}, generation::addressServices());
    QList<TReck> waybills;
    check.recheckRow(rows, 0, waybills);
    // This exact text is the normal result for an address without a match; a failed statement in
    // any of the checks would give another one.
    QCOMPARE(rows.errors(0), u"우편번호 및 주소오류 "_s);
    // Still the five rows of initTestCase(), so the quoted values changed nothing in the zip
    // table.
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM J701"_s), u"5"_s);
}

void tst_RowCheck::orderFields()
{
    QVERIFY(wf_daajng_code_chk(u"3"_s));
    QVERIFY(!wf_daajng_code_chk(u"8"_s));
    // Not judged by its number alone: 007 has one character too many.
    QVERIFY(!wf_daajng_code_chk(u"007"_s));
    // A word followed by a blank is not translated and comes back with the blank, while 대2 gives
    // 07.
    QCOMPARE(wf_daajng_code(u"대 "_s), u"대 "_s);
    QCOMPARE(wf_daajng_code(u"대2"_s), u"07"_s);
    QVERIFY(wf_chk_decimal(u"12.5"_s));
    // Tests the characters and not the number: two points pass, and so does a blank at the end. A
    // comma or a leading blank fails, so true does not promise that the text converts to a number.
    QVERIFY(wf_chk_decimal(u"1.2.3"_s));
    QVERIFY(wf_chk_decimal(u"12 "_s));
    QVERIFY(!wf_chk_decimal(u"12,5"_s));
    QVERIFY(!wf_chk_decimal(u" 12"_s));
    // The accepted range runs from A to z without a gap, so the ASCII characters between Z and a,
    // such as [, _ and the backtick, count as English. Digits lie outside it.
    QVERIFY(wm_chk_English(u"AZ[_`z"_s));
    QVERIFY(!wm_chk_English(u"A1"_s));
    QString box = u"소"_s;
    // Rewrites its argument in place, and the return value says whether the size was recognised.
    // The code depends on the courier: 소 is 1 for 06, and 04 takes letters in upper case.
    QVERIFY(convertBoxSize(u"06"_s, box));
    QCOMPARE(box, u"1"_s);
    box = u"a"_s;
    QVERIFY(convertBoxSize(u"04"_s, box));
    QCOMPARE(box, u"A"_s);
}

void tst_RowCheck::waybillCounts()
{
    const QList<LayoutField> fields{
        {.excelColumn = {}, .excelTitle = {}, .deleteChars = {}, .caption = {}, .code = u"WIPGBN"_s}};
    const ResultGridLayout layout = ResultGridLayout::build(fields, u"04"_s);
    generation::OrderTable table(layout.columnCount());
    OrderRows rows(layout, table);
    // Before reset() there are no rows, and the counts must be "0,0" and not an empty text.
    QCOMPARE(wf_dun_count(rows, u"1"_s, collectTexts(u""_s)), u"0,0"_s);
    rows.reset(4);
    const QStringList fares{u"2"_s, u"3"_s, u"2"_s, u"02"_s};
    const QStringList keys{u"K1"_s, u"K1"_s, u"K2"_s, u"K3"_s};
    for (int r = 0; r < 4; ++r) {
        rows.setValue(r, u"WIPGBN"_s, fares.at(r));
        rows.setKeyword(r, keys.at(r));
    }
    // Counted by rows: 2, 2 and 02 are collect and 3 is credit, which gives 3,1.
    QCOMPARE(wf_dun_count(rows, u"1"_s, collectTexts(u""_s)), u"3,1"_s);
    // Mode "2" counts keywords instead of rows: K1 covers two rows, so the two counts add up to 3
    // and not 4.
    QCOMPARE(wf_dun_count(rows, u"2"_s, collectTexts(u""_s)), u"2,1"_s);
    // "착불" among the customer's texts: no extra "02", so "02" counts as credit.
    QCOMPARE(wf_dun_count(rows, u"1"_s, collectTexts(u"착불"_s)), u"2,2"_s);
    rows.setValue(3, u"WIPGBN"_s, u"선불"_s);
    // This count separates prepaid from everything else: row 3 is the only prepaid one, and the
    // credit row is counted with the two collect rows, hence 3,1.
    QCOMPARE(wf_dun_count_ban(rows), u"3,1"_s);
}

QTEST_GUILESS_MAIN(tst_RowCheck)
#include "tst_rowcheck.moc"
