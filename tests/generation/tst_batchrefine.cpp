// The batch refinement of queued addresses: answers of the gateway's list and
// of the GTX service written back into the order rows.

#include "generation/addressservices.h"
#include "generation/batchrefine.h"
#include "generation/ordertable.h"
#include "platform/installationconfig.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace generation;

namespace {

// A gateway record (16 fields) for row key: result, jeju fare, ferry fee, zip, area, message.
QString gatewayRecord(const QString &result, const QString &key, const QString &zip, const QString &jeju = {},
                      const QString &ferry = {}, const QString &message = {}, const QString &area = {})
{
    // Sixteen empty fields, of which a test fills those it needs. Fields are told apart by
    // position, so an empty one must still be there with its separator; the closing $ ends the
    // record and lets two be put in a row.
    QStringList f(16);
    f[0] = result;
    f[8] = jeju;
    f[9] = ferry;
    f[10] = zip;
    f[11] = area;
    f[12] = key;
    f[15] = message;
    return f.join(u'|') + u'$';
}

// A GTX record (12 fields): result, zipcde, newzip, ukey.
QString gtxRecord(const QString &result, const QString &key, const QString &zipcde, const QString &newzip)
{
    QStringList f(12);
    f[0] = result;
    f[7] = zipcde;
    f[8] = newzip;
    f[11] = key;
    return f.join(u'|') + u'$';
}

// Two rows with the same addresses and zips, of which only the first is queued: the second shows
// whether an answer spills over to a row it was not meant for.
struct Fixture
{
    explicit Fixture(const QString &courier)
        : layout(ResultGridLayout::build({{.caption = u"a"_s, .code = u"OWNAD1"_s},
                                          {.caption = u"z"_s, .code = u"OWNZIP"_s},
                                          {.caption = u"b"_s, .code = u"SNDAD1"_s},
                                          {.caption = u"y"_s, .code = u"SNDZIP"_s}},
                                         courier)),
          table(layout.columnCount()), rows(layout, table)
    {
        settings.courier = courier;
        settings.jejuFare = u"0"_s;
        rows.reset(2);
        for (int r = 0; r < 2; ++r) {
            // Row index 0 gets number 2 and index 1 gets 3. Answers are matched by this number,
            // not by the index, which is why the queue entry below carries the key 2.
            rows.setRowNumber(r, r + 2);
            rows.setValue(r, u"OWNAD1"_s, u"주소"_s);
            rows.setValue(r, u"OWNZIP"_s, u"11111"_s);
            rows.setValue(r, u"SNDAD1"_s, u"보내는곳"_s);
        }
        queue.append(u"주소"_s, u"11111"_s, u"2"_s);
    }
    // Runs the refinement with both services answering the same text; the courier decides which
    // one is called. The queue goes to one side and an empty queue to the other, so a single batch
    // is sent and the answer serves one side only.
    BatchRefineResult refine(const QString &answer, bool sender = false)
    {
        AddressServices services;
        services.gatewayBatch = [&](const QString &, const QString &, const QString &, const QStringList &,
                                    const QStringList &addresses) {
            sent = addresses;
            return answer;
        };
        services.gtxBatch = [&](const QString &, const QString &, const QString &kind, const QStringList &,
                                const QStringList &addresses) {
            sent = addresses;
            kinds << kind;
            return answer;
        };
        return refineBatches(rows, sender ? queue : RefineQueue{}, sender ? RefineQueue{} : queue, settings,
                             services);
    }
    // Members are initialized in this order: table takes its column count from layout, and rows is
    // built on both, so the three must not be reordered.
    ResultGridLayout layout;
    OrderTable table;
    OrderRows rows;
    RefineQueue queue;
    BatchRefineSettings settings;
    QStringList sent, kinds;
};

} // namespace

class tst_BatchRefine : public QObject
{
    Q_OBJECT
private slots:
    void consigneeAnswers_data();
    void consigneeAnswers();
    void senderAnswers_data();
    void senderAnswers();
    void stops_data();
    void stops();
    void jejuFare_data();
    void jejuFare();
    void emptyQueuesSendNothing();
    void accountsComeFromTheInstallation_data();
    void accountsComeFromTheInstallation();
};

// The queued row starts with zip 11111, so the expected zip tells the outcomes apart: a new value
// was stored, 11111 was kept, or an empty one shows that it was cleared.
void tst_BatchRefine::consigneeAnswers_data()
{
    QTest::addColumn<QString>("courier");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<QString>("kind");

    QTest::newRow("06 success") << u"06"_s << gatewayRecord(u"SUCCESS"_s, u"2"_s, u"06236"_s) << u"06236"_s
                                << QString() << QString();
    // A zip of blanks counts as none and the area code takes its place. The result word is
    // accepted in small letters too.
    QTest::newRow("06 area when no zip")
        << u"06"_s << gatewayRecord(u"success"_s, u"2"_s, u" "_s, {}, {}, {}, u"A77"_s) << u"A77"_s
        << QString() << QString();
    QTest::newRow("06 no delivery in brackets")
        << u"06"_s << gatewayRecord(u"SUCCESS"_s, u"2"_s, u"06236"_s, {}, {}, u"[배송불가]"_s) << u"06236"_s
        << u"배송불가권역"_s << QString();
    QTest::newRow("06 refused") << u"06"_s << gatewayRecord(u"FAIL"_s, u"2"_s, u"99999"_s) << u"11111"_s
                                << u"정제주소오류"_s << QString();
    QTest::newRow("H newzip") << u"04"_s << gtxRecord(u"OK"_s, u"2"_s, u"135080"_s, u"06236"_s) << u"06236"_s
                              << QString() << u"H"_s;
    // A six-digit zipcde with no newzip is an address error for courier 01, and the zip is
    // cleared; the next row gives the same kind of record to courier 04, which takes 135080.
    QTest::newRow("H six-digit zipcde for 01")
        << u"01"_s << gtxRecord(u"ok"_s, u"2"_s, u"135080"_s, QString()) << QString() << u"주소오류"_s
        << u"H"_s;
    QTest::newRow("H six-digit zipcde for 04")
        << u"04"_s << gtxRecord(u"OK"_s, u"2"_s, u"135080"_s, QString()) << u"135080"_s << QString()
        << u"H"_s;
    // Refusal is handled by kind: H leaves 11111 in the row, while P in the next row clears it.
    // Both write the same error.
    QTest::newRow("H refused keeps the zip")
        << u"04"_s << gtxRecord(u"NO"_s, u"2"_s, {}, {}) << u"11111"_s << u"정제주소오류"_s << u"H"_s;
    QTest::newRow("P refused empties the zip")
        << u"02"_s << gtxRecord(u"NO"_s, u"2"_s, {}, {}) << QString() << u"정제주소오류"_s << u"P"_s;
    QTest::newRow("P six-digit zipcde for 02")
        << u"02"_s << gtxRecord(u"OK"_s, u"2"_s, u"135080"_s, QString()) << QString() << u"주소오류"_s
        << u"P"_s;
    QTest::newRow("P closed area") << u"02"_s << gtxRecord(u"OK"_s, u"2"_s, {}, u"99999"_s) << u"99999"_s
                                   << u"배송불가권역"_s << u"P"_s;
    QTest::newRow("12 not served") << u"12"_s << gtxRecord(u"OK"_s, u"2"_s, {}, u"88888"_s) << u"88888"_s
                                   << u"배송불가 우편번호권역 "_s << u"H"_s;
}

void tst_BatchRefine::consigneeAnswers()
{
    QFETCH(QString, courier);
    QFETCH(QString, answer);
    QFETCH(QString, zip);
    QFETCH(QString, errors);
    QFETCH(QString, kind);
    Fixture f(courier);
    f.settings.closedZips = {u"99999"_s};
    // Both limits are set for every row of the table, yet the gateway's refused 99999 brings
    // 정제주소오류 alone: its zip is not stored, and no closed-area error joins it.
    f.settings.courierServes = [](const QString &, const QString &z) { return z != u"88888"_s; };
    const BatchRefineResult result = f.refine(answer);
    QVERIFY(!result.stopped());
    // A refused address is an error of its row, not a failure of the batch, so accepted is true
    // for those cases too.
    QVERIFY(result.accepted);
    QCOMPARE(f.sent, QStringList{u"주소"_s});
    QCOMPARE(f.kinds.value(0), kind);
    QCOMPARE(f.rows.value(0, u"OWNZIP"_s), zip);
    QCOMPARE(f.rows.errors(0), errors);
    QCOMPARE(f.rows.errors(1), QString());
}

// The sender side has error texts of its own, and GTX is asked with kind P for courier 04 too. A
// refusal there clears the zip, where the consignee's H batch for 04 keeps it.
void tst_BatchRefine::senderAnswers_data()
{
    QTest::addColumn<QString>("courier");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("errors");

    QTest::newRow("06 success any case")
        << u"06"_s << gatewayRecord(u"Success"_s, u"2"_s, u"34300"_s) << u"34300"_s << QString();
    QTest::newRow("06 refused keeps the zip")
        << u"06"_s << gatewayRecord(u"FAIL"_s, u"2"_s, u"34300"_s) << u"77777"_s << u"송화인정제주소오류"_s;
    QTest::newRow("GTX six-digit for 02")
        << u"02"_s << gtxRecord(u"OK"_s, u"2"_s, u"305340"_s, {}) << QString() << u"송화인주소오류"_s;
    QTest::newRow("GTX refused empties the zip")
        << u"04"_s << gtxRecord(u"ERR"_s, u"2"_s, {}, {}) << QString() << u"송화인정제주소오류"_s;
}

void tst_BatchRefine::senderAnswers()
{
    QFETCH(QString, courier);
    QFETCH(QString, answer);
    QFETCH(QString, zip);
    QFETCH(QString, errors);
    Fixture f(courier);
    // The fixture gives the sender no zip; with 77777 set beforehand a kept zip can be told from a
    // cleared one.
    f.rows.setValue(0, u"SNDZIP"_s, u"77777"_s);
    const BatchRefineResult result = f.refine(answer, true);
    QVERIFY(!result.stopped());
    QCOMPARE(f.rows.value(0, u"SNDZIP"_s), zip);
    QCOMPARE(f.rows.errors(0), errors);
    if (courier != u"06"_s)
        QCOMPARE(f.kinds, QStringList{u"P"_s});
}

// DONOT in capitals or small letters, or no answer at all, is a system failure; an answer whose
// records do not fit the queue asks for the order file to be loaded again. The blanks and the
// final point belong to the messages, which are compared whole.
void tst_BatchRefine::stops_data()
{
    QTest::addColumn<QString>("courier");
    QTest::addColumn<bool>("sender");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");

    QTest::newRow("06 sender down") << u"06"_s << true << u"DONOT|Server error|"_s
                                    << u" 송화인 정제시스템 오류 입니다. ."_s;
    QTest::newRow("GTX sender down") << u"04"_s << true << u"donot|Local error|"_s
                                     << u" 송화인정제시스템 오류 입니다. ."_s;
    QTest::newRow("consignee no answer") << u"02"_s << false << QString() << u" 정제시스템 오류 입니다. ."_s;
    // One address was queued and two records come back. The first has the right key, but the count
    // is wrong, so the batch stops.
    QTest::newRow("06 sender too many records")
        << u"06"_s << true
        << gatewayRecord(u"SUCCESS"_s, u"2"_s, u"1"_s) + gatewayRecord(u"SUCCESS"_s, u"3"_s, u"1"_s)
        << u" 송화인 정제시스템 오류 입니다. 주문서를 다시 불러와 주세요. ."_s;
    QTest::newRow("GTX sender too few records")
        << u"04"_s << true << u"x"_s << u" 정제시스템 오류 입니다. 주문서를 다시 불러와 주세요. ."_s;
    // The count is right here, but the rows are numbered 2 and 3, so key 9 belongs to neither.
    QTest::newRow("unknown row key") << u"04"_s << false << gtxRecord(u"OK"_s, u"9"_s, {}, u"12345"_s)
                                     << u" 정제시스템 오류 입니다. 주문서를 다시 불러와 주세요. ."_s;
}

void tst_BatchRefine::stops()
{
    QFETCH(QString, courier);
    QFETCH(bool, sender);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    Fixture f(courier);
    const BatchRefineResult result = f.refine(answer, sender);
    QCOMPARE(result.stopMessage, message);
    QVERIFY(!result.accepted);
    QCOMPARE(f.rows.value(0, u"OWNZIP"_s), u"11111"_s);
    QCOMPARE(f.rows.errors(0), QString());
}

// The customer's fare replaces a fare the service reports, it does not add one: 5000 wins over
// 3000, a customer fare of 0 lets 3000 through, and without a service fare 0 is stored although
// the customer has 5000.
void tst_BatchRefine::jejuFare_data()
{
    QTest::addColumn<QString>("customerFare");
    QTest::addColumn<QString>("serviceFare");
    QTest::addColumn<QString>("stored");

    QTest::newRow("customer's fare wins") << u"5000"_s << u"3000"_s << u"5000"_s;
    QTest::newRow("no customer fare") << u"0"_s << u"3000"_s << u"3000"_s;
    QTest::newRow("none from the service") << u"5000"_s << QString() << u"0"_s;
}

void tst_BatchRefine::jejuFare()
{
    QFETCH(QString, customerFare);
    QFETCH(QString, serviceFare);
    QFETCH(QString, stored);
    Fixture f(u"06"_s);
    f.settings.jejuFare = customerFare;
    QVERIFY(!f.refine(gatewayRecord(u"SUCCESS"_s, u"2"_s, u"63000"_s, serviceFare, u"4000"_s)).stopped());
    QCOMPARE(f.rows.cell(0, f.layout.jejuColumn()), stored);
    QCOMPARE(f.rows.cell(0, f.layout.ferryColumn()), u"4000"_s);
}

void tst_BatchRefine::emptyQueuesSendNothing()
{
    Fixture f(u"04"_s);
    AddressServices services;
    int calls = 0;
    services.gtxBatch = [&](const QString &, const QString &, const QString &, const QStringList &,
                            const QStringList &) {
        ++calls;
        return gtxRecord(u"OK"_s, u"2"_s, {}, u"06236"_s);
    };
    // A sender answer taken and an empty consignee queue: the flag stays as the sender batch left it.
    const BatchRefineResult result = refineBatches(f.rows, f.queue, {}, f.settings, services);
    QCOMPARE(calls, 1);
    QVERIFY(result.accepted);
    // With both queues empty no batch runs to set the flag, so it is false and the count stays at
    // 1.
    QVERIFY(!refineBatches(f.rows, {}, {}, f.settings, services).accepted);
    QCOMPARE(calls, 1);
}

// The second file sets another section only: it loads, the batch is still sent, and id and key go
// out empty, leaving just the | that joins them.
void tst_BatchRefine::accountsComeFromTheInstallation_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("account"); // id|key the refinement sends
    QTest::addColumn<QString>("postalKey");
    QTest::newRow("the installation's") << u"[BatchRefinement]\nServiceId=acct-7\nServiceKey=k7%x\n"
                                           u"[Postal]\nServiceKey=p0stal\n"_s
                                        << u"acct-7|k7%x"_s << u"p0stal"_s;
    // Nothing of them is built into the program.
    QTest::newRow("none set") << u"[Tracking]\nFallbackPageUrl=http://127.0.0.1:9\n"_s << u"|"_s << QString();
}

void tst_BatchRefine::accountsComeFromTheInstallation()
{
    QFETCH(QString, ini);
    QFETCH(QString, account);
    QFETCH(QString, postalKey);
    QTemporaryDir dir;
    QFile file(dir.filePath(u"parvex.ini"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini.toUtf8());
    // Closing writes the buffered bytes out; load opens the file by name and could otherwise find
    // it incomplete.
    file.close();
    // This loads into the shared instance, not into the fixture's settings, so the values outlast
    // the fixture. The test is the last slot of the class, and Qt Test runs slots in the order
    // they are declared.
    QVERIFY(platform::InstallationConfig::instance().load(file.fileName()));
    Fixture f(u"04"_s);
    AddressServices services;
    QString sent;
    services.gtxBatch = [&](const QString &id, const QString &key, const QString &, const QStringList &,
                            const QStringList &) {
        sent = id + u'|' + key;
        return gtxRecord(u"OK"_s, u"2"_s, {}, u"06236"_s);
    };
    refineBatches(f.rows, {}, f.queue, f.settings, services);
    QCOMPARE(sent, account);
    QCOMPARE(postalServiceKey(), postalKey);
}

QTEST_GUILESS_MAIN(tst_BatchRefine)
#include "tst_batchrefine.moc"
