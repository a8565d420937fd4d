// The courier's waybill registration: batches of 50 addresses, keys by row or
// by bundle, the addresses as sent, and the answers turned into entries.

#include "generation/ordertable.h"
#include "generation/waybillregistration.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace generation;

namespace {

// One relay record: result code, key, message, terminal code at 7, number at 18, address at 23.
QString record(const QString &code, const QString &key, const QString &message, const QString &terminal,
               const QString &number, const QString &address)
{
    // Builds 24 empty fields and fills those the tests look at, so the positions keep their place
    // in the joined record. The dollar sign ends a record, which lets several be appended to one
    // answer.
    QStringList f(24);
    f[0] = code;
    f[1] = key;
    f[2] = message;
    f[3] = u"서울HUB"_s;
    f[7] = terminal;
    f[17] = u"출력 "_s + address;
    f[18] = number;
    f[23] = address;
    return f.join(u'|') + u'$';
}

// Runs a registration against a relay held in memory and keeps what was sent. Layout, table and
// rows must stay declared in this order, because members are initialised in declaration order and
// rows is built from the other two. The relay captures this, so a fixture must not be copied or
// moved.
struct Fixture
{
    explicit Fixture(const QStringList &keywords = {})
        : layout(ResultGridLayout::build({{.caption = u"a"_s, .code = u"OWNAD1"_s},
                                          {.caption = u"d"_s, .code = u"OWNAD2"_s},
                                          {.caption = u"z"_s, .code = u"OWNZIP"_s}},
                                         u"04"_s)),
          table(layout.columnCount()), rows(layout, table)
    {
        settings.contract = u"C1"_s;
        settings.senderZip = u"06164"_s;
        // No pause between batches, so the runs with several batches do not wait.
        settings.pauseMs = 0;
        // Records each call before answering it, so a batch that is answered with a failure is
        // still counted. The batch sizes and headers get one item per call, while keys, zips and
        // addresses of all calls run on in one flat list.
        settings.relay = [this](const QString &contract, const QString &senderZip, const QStringList &zips,
                                const QStringList &keys, const QStringList &addresses) -> QString {
            headers << contract + u'/' + senderZip;
            batches << addresses.size();
            sentKeys << keys;
            sentZips << zips;
            sentAddresses << addresses;
            // A test that sets answer replaces the default reply below, which accepts each key and
            // derives its number from it: key 7 gives 50007.
            if (answer)
                return answer(keys, addresses);
            QString out;
            for (int i = 0; i < keys.size(); ++i)
                out += record(u"OK"_s, keys.at(i), {}, u"T1"_s, u"5000%1"_s.arg(keys.at(i)), addresses.at(i));
            return out;
        };
        rows.reset(int(keywords.size()));
        for (int r = 0; r < keywords.size(); ++r) {
            rows.setValue(r, u"OWNAD1"_s, u"서울 강남구 테헤란로 %1"_s.arg(r));
            // Written with a dash and a trailing blank on purpose; it has to reach the relay as
            // 06164.
            rows.setValue(r, u"OWNZIP"_s, u"06-164 "_s);
            // The keyword is what groups rows in bundle mode; without bundling it has no effect on
            // the keys.
            rows.setKeyword(r, keywords.at(r));
        }
    }
    bool run(bool bundle = false)
    {
        settings.bundle = bundle;
        return WaybillRegistration(settings).run(rows, entries);
    }
    ResultGridLayout layout;
    OrderTable table;
    OrderRows rows;
    RegistrationSettings settings;
    std::function<QString(const QStringList &, const QStringList &)> answer;
    QList<int> batches;
    QStringList headers, sentKeys, sentZips, sentAddresses;
    QList<RegistrationEntry> entries;
};

// All rows get the same keyword, so one list serves both as separate rows and as a single bundle.
QStringList repeat(int n, const QString &text = u"A"_s)
{
    return QStringList(n, text);
}

} // namespace

class tst_WaybillRegistration : public QObject
{
    Q_OBJECT
private slots:
    void batchesAndKeys_data();
    void batchesAndKeys();
    void addressesAsSent();
    void answerRecords_data();
    void answerRecords();
    void failedBatchKeepsEarlierRecords();
    void helpers();
};

void tst_WaybillRegistration::batchesAndKeys_data()
{
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<bool>("bundle");
    QTest::addColumn<QList<int>>("batches");
    QTest::addColumn<QStringList>("firstKeys");
    QTest::addColumn<int>("entries");

    QTest::newRow("empty grid") << QStringList() << false << QList<int>() << QStringList() << 0;
    // 120 rows fill two batches of 50 and leave 20 for the third, with one entry for each row.
    QTest::newRow("120 single rows") << repeat(120) << false << QList<int>{50, 50, 20}
                                     << QStringList{u"0"_s, u"1"_s} << 120;
    // Bundle keys count the bundles, not the rows: the bundles start at rows 0, 2 and 4 but are
    // sent as 0, 1 and 2.
    QTest::newRow("bundles A A B B C") << QStringList{u"A"_s, u"A"_s, u"B"_s, u"B"_s, u"C"_s} << true
                                       << QList<int>{3} << QStringList{u"0"_s, u"1"_s, u"2"_s} << 3;
    // The limit of 50 applies to addresses after bundling, so 60 rows of one bundle still make a
    // single batch of one.
    QTest::newRow("one bundle of 60 rows") << repeat(60) << true << QList<int>{1} << QStringList{u"0"_s} << 1;
}

void tst_WaybillRegistration::batchesAndKeys()
{
    QFETCH(QStringList, keywords);
    QFETCH(bool, bundle);
    QFETCH(QList<int>, batches);
    QFETCH(QStringList, firstKeys);
    QFETCH(int, entries);
    Fixture fx(keywords);
    QVERIFY(fx.run(bundle));
    QCOMPARE(fx.batches, batches);
    QCOMPARE(fx.headers, QStringList(batches.size(), u"C1/06164"_s));
    QCOMPARE(fx.sentKeys.mid(0, firstKeys.size()), firstKeys);
    QCOMPARE(fx.entries.size(), entries);
    // Keys run on across batches instead of starting again at 0: the last of 120 rows is sent as
    // 119.
    if (!keywords.isEmpty() && !bundle)
        QCOMPARE(fx.sentKeys.last(), QString::number(keywords.size() - 1));
    if (bundle && keywords.size() == 5) {
        // The first row of each bundle gives the address.
        QCOMPARE(fx.sentAddresses, (QStringList{u"서울 강남구 테헤란로 0"_s, u"서울 강남구 테헤란로 2"_s,
                                                u"서울 강남구 테헤란로 4"_s}));
        // The ordinal kept in an entry is the bundle number too. With row numbers 0, 2 and 4 the
        // search for 2 would have given index 1.
        QCOMPARE(wf_list6_index(fx.entries, 2), 2);
    }
}

void tst_WaybillRegistration::addressesAsSent()
{
    Fixture fx({u"A"_s, u"B"_s});
    // The first row has neither address nor zip, and each is sent as xxx rather than as an empty
    // text.
    fx.rows.setValue(0, u"OWNAD1"_s, QString());
    fx.rows.setValue(0, u"OWNZIP"_s, QString());
    // Quotes, line breaks and the backslash are dropped without a blank in their place, so 중구 and
    // 세종대로 close up. The question mark becomes a blank, 샾 becomes 샵, and the second address part
    // follows after a blank.
    fx.rows.setValue(1, u"OWNAD1"_s, u"서울 '중구'\r\n세종대로?110"_s);
    fx.rows.setValue(1, u"OWNAD2"_s, u"샾빌딩 \"3\"층\\"_s);
    QVERIFY(fx.run());
    QCOMPARE(fx.sentAddresses, (QStringList{u"xxx"_s, u"서울 중구세종대로 110 샵빌딩 3층"_s}));
    QCOMPARE(fx.sentZips, (QStringList{u"xxx"_s, u"06164"_s}));
    QCOMPARE(fx.entries.at(1).sentAddress, u"서울 중구세종대로 110 샵빌딩 3층"_s);
}

void tst_WaybillRegistration::answerRecords_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("terminal");
    QTest::addColumn<QString>("number");

    // The result code is accepted in either case.
    QTest::newRow("ok") << u"ok"_s << u"T1"_s << u"500012345678"_s;
    // An accepted record without a terminal code is still an error: the number is replaced by an
    // error text, and the message of the record is not used. A refused record puts its own message
    // in the parentheses.
    QTest::newRow("ok without terminal") << u"OK"_s << QString() << u"오류내역(터미널정보미등록)"_s;
    QTest::newRow("refused") << u"NG"_s << u"T1"_s << u"오류내역(주소 오류)"_s;
}

void tst_WaybillRegistration::answerRecords()
{
    QFETCH(QString, code);
    QFETCH(QString, terminal);
    QFETCH(QString, number);
    Fixture fx({u"A"_s});
    fx.answer = [&](const QStringList &keys, const QStringList &addresses) {
        return record(code, keys.at(0), u"주소 오류"_s, terminal, u"500012345678"_s, addresses.at(0));
    };
    QVERIFY(fx.run());
    QCOMPARE(fx.entries.size(), 1);
    const RegistrationEntry &e = fx.entries.at(0);
    QCOMPARE(e.number, number);
    QCOMPARE(e.rowOrdinal, 0);
    // The terminal fields are the 14 from position 3 to 16 of the record, so the code at position
    // 7 is item 4 here, and the printed address follows at 17.
    QCOMPARE(e.terminal.size(), 14);
    QCOMPARE(e.terminal.at(0), u"서울HUB"_s);
    QCOMPARE(e.terminal.at(4), terminal);
    QCOMPARE(e.printedAddress, u"출력 서울 강남구 테헤란로 0"_s);
}

void tst_WaybillRegistration::failedBatchKeepsEarlierRecords()
{
    // The second batch is answered with one record too few, the third would be a relay failure.
    for (const QString &failure : {u"short"_s, u"DONOT|Server error|"_s}) {
        // 54 rows make a full batch of 50 and a second one of 4, the smallest setup needed being a
        // good batch before a failing one.
        Fixture fx(repeat(54));
        int call = 0;
        fx.answer = [&](const QStringList &keys, const QStringList &addresses) {
            QString out;
            if (++call == 2 && failure != u"short"_s)
                return failure;
            // The short answer leaves out the last key of the second call, giving 3 records for 4
            // keys.
            for (int i = 0; i < keys.size() - (call == 2 ? 1 : 0); ++i)
                out += record(u"OK"_s, keys.at(i), {}, u"T"_s, u"1"_s, addresses.at(i));
            return out;
        };
        QVERIFY(!fx.run());
        QCOMPARE(fx.batches, (QList<int>{50, 4}));
        // The three good records of the short batch are not kept either: a batch adds all of its
        // entries or none.
        QCOMPARE(fx.entries.size(), 50);
    }
}

void tst_WaybillRegistration::helpers()
{
    QCOMPARE(wf_only_numeric(u"06-164 "_s), u"06164"_s);
    QCOMPARE(wf_only_numeric(u"abc"_s), QString());
    QCOMPARE(wf_list6_index({}, 0), -1);
    RegistrationEntry e;
    e.rowOrdinal = 7;
    // With two entries of the same ordinal the first one is found; an ordinal that is absent gives
    // -1.
    QCOMPARE(wf_list6_index({e, e}, 7), 0);
    QCOMPARE(wf_list6_index({e}, 3), -1);
}

QTEST_GUILESS_MAIN(tst_WaybillRegistration)
#include "tst_waybillregistration.moc"
