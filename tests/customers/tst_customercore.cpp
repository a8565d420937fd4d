// The layout-kind rule and the address-search requests and replies, without
// a database or widgets.

#include <QTest>

#include "customers/addresssearch.h"
#include "customers/layoutkind.h"

using namespace Qt::StringLiterals;
using customers::AddressReply;
using customers::FoundAddress;
using customers::LayoutKind;

// Tests the customer rules that need no screen: which layout kind and categories a customer gets,
// how an address search is put into a URL, how its reply is read and which bracketed part of an
// address counts. The _data slots fill a table and the slot of the same name runs once per row,
// comparing one call's result with the expected value. Nothing is sent over the network, as
// replies are literal texts and the URL is only built. The metatype declarations are for the types
// carried as test columns.
Q_DECLARE_METATYPE(LayoutKind)
Q_DECLARE_METATYPE(AddressReply::Kind)
Q_DECLARE_METATYPE(QList<FoundAddress>)

class tst_CustomerCore : public QObject
{
    Q_OBJECT
private slots:
    void kind_data();
    void kind();
    void categories_data();
    void categories();
    void searchUrl_data();
    void searchUrl();
    void replyForm_data();
    void replyForm();
    void reply_data();
    void reply();
    void bracket_data();
    void bracket();
};

void tst_CustomerCore::kind_data()
{
    QTest::addColumn<QString>("kgboxt");
    QTest::addColumn<QString>("tonbiz");
    QTest::addColumn<LayoutKind>("expected");
    const LayoutKind plain{u"C-031"_s, 1, u"sampleLogis.XLSX"_s};
    const LayoutKind first{u"B-031"_s, 2, u"sampleLogis2.XLSX"_s};
    const LayoutKind other{u"D-031"_s, 3, u"sampleLogis3.XLSX"_s};
    // kgboxt decides first: with N the tonbiz value 0 has no effect, although with Y the same 0
    // selects the first broker's layout.
    QTest::newRow("no customs information") << u"N"_s << u"0"_s << plain;
    QTest::newRow("no master row") << QString() << QString() << plain;
    QTest::newRow("lower-case y is no customs information") << u"y"_s << u"0"_s << plain;
    QTest::newRow("customs, first broker") << u"Y"_s << u"0"_s << first;
    QTest::newRow("customs, second broker") << u"Y"_s << u"1"_s << other;
    QTest::newRow("customs, no broker (-1)") << u"Y"_s << u"-1"_s << other;
    // An empty tonbiz is not read as 0. Like -1 it falls to the third kind, so only the exact text
    // 0 may lead to the second.
    QTest::newRow("customs, broker empty") << u"Y"_s << QString() << other;
}

void tst_CustomerCore::kind()
{
    QFETCH(QString, kgboxt);
    QFETCH(QString, tonbiz);
    QFETCH(LayoutKind, expected);
    QCOMPARE(customers::layoutKind(kgboxt, tonbiz), expected);
}

void tst_CustomerCore::categories_data()
{
    QTest::addColumn<bool>("hasOptions");
    QTest::addColumn<QString>("sonprn");
    QTest::addColumn<QString>("dunprn");
    QTest::addColumn<QStringList>("added");
    // hasOptions outranks both flags: sonprn 1 and dunprn Y would add H to M and X, but without an
    // options row nothing is added.
    QTest::newRow("no options row: the base list, even with flags")
        << false << u"1"_s << u"Y"_s << QStringList{};
    QTest::newRow("options row") << true << u"0"_s << u"N"_s << QStringList{u"O"_s, u"P"_s, u"AB"_s};
    QTest::newRow("sender from the order data")
        << true << u"1"_s << u"N"_s
        << QStringList{u"O"_s, u"P"_s, u"AB"_s, u"H"_s, u"I"_s, u"J"_s, u"K"_s, u"L"_s, u"M"_s};
    QTest::newRow("own waybill data")
        << true << u"0"_s << u"Y"_s << QStringList{u"O"_s, u"P"_s, u"AB"_s, u"X"_s};
}

void tst_CustomerCore::categories()
{
    QFETCH(bool, hasOptions);
    QFETCH(QString, sonprn);
    QFETCH(QString, dunprn);
    QFETCH(QStringList, added);
    // The lists are compared element by element, so the order counts too: the 22 base codes come
    // first and the additions follow. With sonprn 1 that makes 22 + 9 = 31.
    const QStringList base{u"A"_s, u"B"_s, u"C"_s, u"D"_s,  u"E"_s,  u"F"_s,  u"G"_s,  u"N"_s,
                           u"Q"_s, u"R"_s, u"S"_s, u"AA"_s, u"BA"_s, u"BB"_s, u"BC"_s, u"BD"_s,
                           u"T"_s, u"U"_s, u"Z"_s, u"V"_s,  u"AC"_s, u"W"_s};
    QCOMPARE(customers::offeredCategories(hasOptions, sonprn, dunprn), base + added);
}

void tst_CustomerCore::searchUrl_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QByteArray>("query");
    // The outer blanks are trimmed and only the inner one becomes +; the Korean letters are
    // percent-encoded as UTF-8, three bytes a syllable.
    QTest::newRow("blanks become +") << u" 반포대로 58 "_s
                                     << QByteArray("keyword=%EB%B0%98%ED%8F%AC%EB%8C%80%EB%A1%9C+58");
    QTest::newRow("two blanks, two +") << u"a  b"_s << QByteArray("keyword=a++b");
    // Left unencoded, & would start another parameter and # a fragment, and the search would see
    // only the a.
    QTest::newRow("& and # stay in the keyword") << u"a&b=1#c"_s << QByteArray("keyword=a%26b%3D1%23c");
    // As + stands for a blank in the query, a typed one has to go out as %2B.
    QTest::newRow("a typed + is no blank") << u"1+1"_s << QByteArray("keyword=1%2B1");
}

void tst_CustomerCore::searchUrl()
{
    QFETCH(QString, keyword);
    QFETCH(QByteArray, query);
    const QUrl url =
        customers::addressSearchUrl(u"http://127.0.0.1:9/apijuso/jusoApi.asp?keyword="_s, keyword);
    QVERIFY(url.isValid());
    QCOMPARE(url.path(), u"/apijuso/jusoApi.asp"_s);
    // The fully encoded form is compared because the default one decodes some escapes and could
    // hide a wrong encoding.
    QCOMPARE(url.query(QUrl::FullyEncoded).toLatin1(), query);
    QVERIFY(url.fragment().isEmpty());
}

void tst_CustomerCore::replyForm_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("form");
    QTest::newRow("object") << uR"j({"status":"정상","result":[]})j"_s << true;
    // The form check is looser than a JSON parser: leading text is accepted here although the
    // whole is no valid JSON.
    QTest::newRow("text before the object") << uR"j(ok {"status":"정상"})j"_s << true;
    QTest::newRow("no colon") << u"Service Unavailable"_s << false;
    QTest::newRow("empty") << QString() << false;
    // The colon after the comma does not help: the piece before the first comma is {"status",
    // which has none.
    QTest::newRow("first piece without colon") << uR"j({"status", "a":1})j"_s << false;
    QTest::newRow("array of numbers") << u"[1,2]"_s << false;
}

void tst_CustomerCore::replyForm()
{
    QFETCH(QString, reply);
    QFETCH(bool, form);
    QCOMPARE(customers::hasReplyForm(reply), form);
}

void tst_CustomerCore::reply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<AddressReply::Kind>("kind");
    QTest::addColumn<QList<FoundAddress>>("addresses");
    const FoundAddress a{u"06164"_s, u"서울특별시 강남구 테헤란로 521 (삼성동)"_s,
                         u"서울특별시 강남구 삼성동 159"_s};
    const FoundAddress b{u"04524"_s, u"서울특별시 중구 세종대로 110"_s, u"서울특별시 중구 태평로1가 31"_s};
    // Blanks around a value are dropped, so " 06164 " is expected as 06164 and the second road
    // address loses its trailing blank.
    QTest::newRow("two matches, trimmed")
        << uR"j({"status":"정상","result":[{"zipcde":" 06164 ","rAddr":"서울특별시 강남구 테헤란로 521 (삼성동)",)j"
           uR"j("jAddr":"서울특별시 강남구 삼성동 159"},{"zipcde":"04524","rAddr":"서울특별시 중구 세종대로 110 ",)j"
           uR"j("jAddr":"서울특별시 중구 태평로1가 31"}]})j"_s
        << AddressReply::Matches << QList<FoundAddress>{a, b};
    // A missing result member reads like an empty one: the kind is Matches with no addresses, not
    // an error.
    QTest::newRow("no result member")
        << uR"j({"status":"정상"})j"_s << AddressReply::Matches << QList<FoundAddress>{};
    QTest::newRow("empty result") << uR"j({"status":"정상","result":[]})j"_s << AddressReply::Matches
                                  << QList<FoundAddress>{};
    // Reading stops at "x", which is no object. The address before it is kept, and the element
    // after it is never added.
    QTest::newRow("a broken element ends the list")
        << uR"j({"status":"정상","result":[{"zipcde":"04524","rAddr":"서울특별시 중구 세종대로 110",)j"
           uR"j("jAddr":"서울특별시 중구 태평로1가 31"},"x",{"zipcde":"06164"}]})j"_s
        << AddressReply::Matches << QList<FoundAddress>{b};
    // The number is turned into text as it stands; 4524 is not padded to the five digits of 04524.
    QTest::newRow("a numeric zip code")
        << uR"j({"status":"정상","result":[{"zipcde":4524,"rAddr":"r","jAddr":"j"}]})j"_s
        << AddressReply::Matches << QList<FoundAddress>{{u"4524"_s, u"r"_s, u"j"_s}};
    // This array has a colon before its first comma, so a search for a colon alone cannot tell it
    // from an object; the parsed kind does.
    QTest::newRow("array") << uR"j(["a:b", 1])j"_s << AddressReply::NotAnObject << QList<FoundAddress>{};
    QTest::newRow("plain value") << uR"j("status:정상")j"_s << AddressReply::NotAnObject
                                 << QList<FoundAddress>{};
    // Text that cannot be parsed yields Matches with an empty list. NotAnObject is kept for valid
    // JSON of another type, so the kind alone does not reveal a broken reply.
    QTest::newRow("no JSON: no matches")
        << uR"j({"status":"정상", result: [})j"_s << AddressReply::Matches << QList<FoundAddress>{};
}

void tst_CustomerCore::reply()
{
    QFETCH(QString, reply);
    QFETCH(AddressReply::Kind, kind);
    QFETCH(QList<FoundAddress>, addresses);
    const AddressReply r = customers::readAddressReply(reply);
    QCOMPARE(r.kind, kind);
    QCOMPARE(r.addresses, addresses);
}

void tst_CustomerCore::bracket_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("part");
    // The part is returned with its brackets, and only when the address has exactly one pair in
    // the right order.
    QTest::newRow("one part in the middle") << u"세종대로 110 (태평로1가) 3층"_s << u"(태평로1가)"_s;
    QTest::newRow("two parts") << u"세종대로 110 (태평로1가) (별관)"_s << QString();
    // Square brackets count as well: the round pair alone would qualify, but the second pair makes
    // the result empty.
    QTest::newRow("a round and a square bracket") << u"세종대로 [본관] (태평로1가)"_s << QString();
    QTest::newRow("closing before opening") << u"세종대로 ) 110 ("_s << QString();
    QTest::newRow("none") << u"세종대로 110"_s << QString();
}

void tst_CustomerCore::bracket()
{
    QFETCH(QString, address);
    QFETCH(QString, part);
    QCOMPARE(customers::bracketPart(address), part);
}

QTEST_GUILESS_MAIN(tst_CustomerCore)
#include "tst_customercore.moc"
