// A run's delivery rows stored through the real remote-database server: bound
// to one statement, or as multi-row insert text for a server that takes no
// bound rows. Both ways must store the same bytes.

#include "generation/deliveryrows.h"
#include "platform/sqlquote.h"
#include "platform/tremotedbdatabase.h"
#include "rdbproto/rdbproto.h"
#include "tests/support/fakehttpservice.h"
#include "tests/support/testdatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;
using generation::delivery::InsertBuffer;
using generation::delivery::L111Columns;
using generation::delivery::Values;

namespace {

// The code on every row baseRow makes. init() and the refused-row query spell the same code out in
// their SQL, so all three must change together.
const QString kCustomer = u"IB0001"_s;

// Every column in L111Columns gets an entry, null unless filled below, so a test that overrides
// one column still hands the buffer a full row.
Values baseRow(const QString &number)
{
    Values v;
    for (const QString &c : L111Columns)
        v[c] = QString();
    v[u"DUNCDE"_s] = number;
    v[u"CUSCDE"_s] = kCustomer;
    v[u"ADDDAT"_s] = u"20261230"_s;
    v[u"ORDNME"_s] = u"주문처"_s;
    v[u"ORDQTY"_s] = u"2"_s;
    return v;
}

// Every column of the stored row, told apart by NULL and by its bytes.
QHash<QString, QString> storedRow(const QString &number)
{
    // The names come from the server's schema and not from L111Columns, so a column the insert
    // leaves out is compared too.
    const QStringList columns =
        TestDatabase::scalar(
            u"SELECT GROUP_CONCAT(COLUMN_NAME ORDER BY ORDINAL_POSITION) FROM "
            "information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'L111'"_s)
            .split(u',');
    QStringList picks;
    // HEX yields only 0-9 and A-F, so the word NULL cannot be mistaken for a value: a stored text
    // "NULL" reads 4E554C4C, and an empty text reads as nothing.
    for (const QString &c : columns)
        picks << u"IF(%1 IS NULL, 'NULL', HEX(%1)) AS %1"_s.arg(c);
    return TestDatabase::row(u"SELECT "_s + picks.join(u", "_s) + u" FROM L111 WHERE DUNCDE = "_s +
                             sqlQuote(number));
}

// Gives back the refusal, or nullopt when the flush stored the rows. Each row is tagged with 10
// plus its index, so a refusal that reports the tag can be told from one that reports the list
// index.
std::optional<InsertBuffer::Refusal> store(TRemoteDBDatabase *db, bool bound, const QList<Values> &rows)
{
    db->setBoundRows(bound);
    InsertBuffer buffer(u"L111"_s, L111Columns);
    for (qsizetype i = 0; i < rows.size(); ++i)
        buffer.add(rows.at(i), int(10 + i));
    return buffer.flush(db);
}

} // namespace

// The cases share the table L111 of the test database and clear it only by customer code.
// olderServerGetsTheRowsAsText() is the exception: it talks to a fake HTTP service and checks the
// requests sent.
class tst_InsertBuffer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(TestDatabase::setUp(), qPrintable(TestDatabase::errorText())); }
    // Qt Test runs this before each data row as well, so every case can reuse the numbers IB-BOUND
    // and IB-TEXT.
    void init() { QVERIFY(TestDatabase::exec(u"DELETE FROM L111 WHERE CUSCDE = 'IB0001'"_s)); }

    void boundAndTextStoreTheSameBytes_data()
    {
        // readBack differs from value where the column's type converts it: 12.5 comes back as
        // 12.50, 1234.567 as 1234.57 and an empty text as 0.
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("readBack"); // as MariaDB gives it back
        QTest::newRow("quotes") << u"ORDNME"_s << u"O'Brien \"큰\" `x` ''"_s << u"O'Brien \"큰\" `x` ''"_s;
        QTest::newRow("backslashes") << u"ADMEMO"_s << u"C:\\temp\\ \\n \\"_s << u"C:\\temp\\ \\n \\"_s;
        QTest::newRow("line breaks") << u"OWNAD2"_s << u"1층\r\n2층\n\t끝"_s << u"1층\r\n2층\n\t끝"_s;
        // Joined from pieces because in a single literal \x1a followed by b would be read as the
        // one escape \x1ab.
        QTest::newRow("nul and ctrl-z") << u"ITMOP1"_s << QString(u"a"_s + QChar(0) + QChar(0x1a) + u"b"_s)
                                        << QString(u"a"_s + QChar(0) + QChar(0x1a) + u"b"_s);
        QTest::newRow("empty text") << u"MEMNME"_s << QString() << QString();
        QTest::newRow("empty number") << u"ORDAMT"_s << QString() << u"0"_s;
        QTest::newRow("korean") << u"ITMLST"_s << u"서울특별시 강남구 똠방각하 갉 뷁"_s
                                << u"서울특별시 강남구 똠방각하 갉 뷁"_s;
        // These characters are surrogate pairs in a QString and take four bytes each in UTF-8,
        // which MariaDB's three-byte utf8 cannot hold.
        QTest::newRow("four-byte utf-8") << u"ITMOPT"_s << u"😀 𠀀 🚚"_s << u"😀 𠀀 🚚"_s;
        QTest::newRow("fraction") << u"WEIGHT"_s << u"12.5"_s << u"12.50"_s;
        QTest::newRow("fraction rounded") << u"SGAROO"_s << u"1234.567"_s << u"1234.57"_s;
        QTest::newRow("negative") << u"ORDAMT"_s << u"-35000"_s << u"-35000"_s;
        // The leading quote and bracket would end the value list early if the text way did not
        // quote them.
        QTest::newRow("statement text")
            << u"REVMAN"_s << u"'); DELETE FROM L111; --"_s << u"'); DELETE FROM L111; --"_s;
    }

    void boundAndTextStoreTheSameBytes()
    {
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(QString, readBack);
        auto db = TestDatabase::newConnection(TestDatabase::dataUri(), u"insertbuffer"_s);
        QHash<QString, QHash<QString, QString>> stored;
        for (const bool bound : {true, false}) {
            const QString number = bound ? u"IB-BOUND"_s : u"IB-TEXT"_s;
            Values v = baseRow(number);
            v[column] = value;
            const std::optional<InsertBuffer::Refusal> refused = store(db.get(), bound, {v});
            QVERIFY2(!refused, qPrintable(refused ? refused->error : QString()));
            // A flush can switch the connection to text by itself, as the older-server case shows;
            // without this check the bound pass could store text and still match.
            QCOMPARE(db->boundRows(), bound);
            stored[number] = storedRow(number);
            // Comparing the two rows with each other would miss a value both ways changed alike,
            // so each is also held against readBack.
            QCOMPARE(TestDatabase::scalar(u"SELECT "_s + column + u" FROM L111 WHERE DUNCDE = "_s +
                                          sqlQuote(number)),
                     readBack);
        }
        QVERIFY(!stored[u"IB-BOUND"_s].isEmpty());
        // The number is the one column meant to differ; any other name listed here was stored
        // differently by the two ways.
        QCOMPARE(TestDatabase::changedColumns(stored[u"IB-BOUND"_s], stored[u"IB-TEXT"_s]),
                 QStringList{u"DUNCDE"_s});
    }

    void refusedRowIsFoundEitherWay_data()
    {
        QTest::addColumn<bool>("bound");
        QTest::newRow("bound") << true;
        QTest::newRow("text") << false;
    }

    void refusedRowIsFoundEitherWay()
    {
        QFETCH(bool, bound);
        auto db = TestDatabase::newConnection(TestDatabase::dataUri(), u"insertbuffer"_s);
        QList<Values> rows{baseRow(u"IB-1"_s), baseRow(u"IB-2"_s), baseRow(u"IB-3"_s)};
        // Text that is no number, in the middle row, so there is a good row on either side of the
        // refused one.
        rows[1][u"ORDQTY"_s] = u"두 개"_s;
        const std::optional<InsertBuffer::Refusal> refused = store(db.get(), bound, rows);
        QVERIFY(refused);
        // store() tags the three rows 10, 11 and 12; the refused one is rows[1].
        QCOMPARE(refused->row, 11);
        QVERIFY2(refused->error.contains(u"ORDQTY"_s), qPrintable(refused->error));
        // The rows before it went one by one; the refused chunk left nothing of its own.
        QCOMPARE(TestDatabase::scalar(u"SELECT GROUP_CONCAT(DUNCDE) FROM L111 WHERE CUSCDE = 'IB0001'"_s),
                 u"IB-1"_s);
    }

    // A server of the first version refuses the bound rows on their header,
    // before anything runs; the rows then go as text, and later ones too.
    void olderServerGetsTheRowsAsText()
    {
        FakeHttpService old;
        QVERIFY(old.isListening());
        old.on("POST", "/PARVEX/Server1", [](const FakeHttpService::Request &r) {
            // Only the protocol header decides: anything but "1" gets status 400, and every
            // version 1 request gets the same result, whatever its body.
            if (r.header("X-Parvex-Protocol") != "1")
                return FakeHttpService::Answer::text(rdbproto::kUnsupportedVersion, "text/plain", 400);
            const std::string done = rdbproto::encodeExecResult(1, 0, 0);
            // The length is passed because QByteArray would otherwise stop at the first zero byte
            // of the encoded result.
            FakeHttpService::Answer a = FakeHttpService::Answer::text(
                QByteArray(done.data(), qsizetype(done.size())), rdbproto::kContentType);
            a.headers.append(
                FakeHttpService::Header(rdbproto::kHeaderInstance, "0123456789abcdef0123456789abcdef"));
            return a;
        });
        // setBoundRows is not called here, so the first flush shows what a new connection tries by
        // itself.
        TRemoteDBDatabase db;
        db.setServerUri(old.url(u"/PARVEX/Server1"_s).toString());
        db.setUserName(u"u"_s);
        db.setPassword(u"p"_s);
        InsertBuffer buffer(u"L111"_s, L111Columns);
        Values v = baseRow(u"IB-OLD"_s);
        v[u"ORDNME"_s] = u"O'Brien"_s;
        buffer.add(v, 0);
        std::optional<InsertBuffer::Refusal> refused = buffer.flush(&db);
        QVERIFY2(!refused, qPrintable(refused ? refused->error : QString()));
        // The switch to text is kept on the connection, not in the buffer, which is why the second
        // flush makes no bound attempt.
        QVERIFY(!db.boundRows());
        buffer.add(baseRow(u"IB-OLD2"_s), 1);
        refused = buffer.flush(&db);
        QVERIFY2(!refused, qPrintable(refused ? refused->error : QString()));

        const QList<FakeHttpService::Request> requests = old.requests();
        QStringList seen;
        // Each request is reduced to its protocol header and the first byte of its body.
        for (const auto &r : requests)
            seen << QString::fromLatin1(r.header("X-Parvex-Protocol") + ' ' + r.body.left(1));
        // The first flush makes two requests, the refused bound one and its text retry; the second
        // flush makes one.
        QCOMPARE(seen, (QStringList{u"2 B"_s, u"1 E"_s, u"1 E"_s}));
        // The retry's SQL begins after five leading bytes, the first of them the E seen above.
        const QString text = QString::fromUtf8(requests.at(1).body.mid(5));
        QVERIFY2(text.startsWith(u"INSERT INTO L111 (CUSCDE, "_s), qPrintable(text));
        QVERIFY2(text.contains(sqlQuote(u"O'Brien"_s)) && text.contains(u"'IB-OLD'"_s), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(tst_InsertBuffer)
#include "tst_insertbuffer.moc"
