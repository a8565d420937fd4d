// The generation screen's "택배정보생성" on the demo database: a file of each
// courier path generated end to end (own numbers, the courier's registration
// through a fake relay, the system's number blocks), the upload copy with the
// numbers, the command's stops, and a second click while a generation runs.

#include "addrcheck/adrilobinding.h"
#include "framework/keeppainted.h"
#include "framework/session.h"
#include "generation/addressservices.h"
#include "generation/tflb5101.h"
#include "platform/installationconfig.h"
#include "platform/registrykeys.h"
#include "platform/sqlquote.h"
#include "platform/tregistry.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/workbookwriter.h"
#include "tests/generation/demoaddressconfig.h"
#include "tests/generation/orderfileload.h"
#include "tests/support/fakehttpservice.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tools/datagen/orderworkbook.h"

#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The relay registers every address with a number made of its key.
FakeHttpService::Answer relayAnswer(const FakeHttpService::Request &r)
{
    // The body is a JSON object whose address_list has one entry per waybill; the answer returns a
    // list of the same length, in the same order.
    const QJsonArray sent = QJsonDocument::fromJson(r.body).object().value(u"address_list"_s).toArray();
    QJsonArray list;
    for (const QJsonValue &v : sent) {
        const QJsonObject e = v.toObject();
        const QString key = e.value(u"msg_key"_s).toString();
        // A 6 and the key plus one, filled up to 11 digits: key 0 gives 600000000001 and key 59
        // gives 600000000060, the first and last numbers courierPaths() expects.
        const QString number = u"6"_s + QString::number(key.toInt() + 1).rightJustified(11, u'0');
        list.append(QJsonObject{{u"result_code"_s, u"OK"_s},
                                {u"msg_key"_s, key},
                                {u"result_message"_s, u""_s},
                                {u"tml_cod"_s, u"T21"_s},
                                {u"tml_nam"_s, u"서울HUB"_s},
                                {u"prt_add"_s, e.value(u"address"_s)},
                                {u"wbl_num"_s, number}});
    }
    return FakeHttpService::Answer::text(QJsonDocument(QJsonObject{{u"address_list"_s, list}}).toJson(),
                                         "application/json");
}

// Cells count from 1 in the sheet and from 0 in the result, so column K of the first row is
// at(0).at(10). The first sheet is the one read.
QList<QStringList> readBook(const QString &path)
{
    QList<QStringList> out;
    const auto book = workbook::Workbook::open(path);
    // A book that does not open gives an empty list, which the callers' size checks then report.
    if (!book)
        return out;
    const workbook::Sheet &sheet = book.workbook->sheet(0);
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        QStringList row;
        // Rows are read up to the sheet's last column, so short rows are filled with empty texts
        // and an index valid for one row is valid for the others.
        for (int c = 1; c <= sheet.lastColumn(); ++c)
            row << sheet.text(r, c);
        out << row;
    }
    return out;
}

// 누리쇼핑몰's orders under two rows of its own and a title row in row 3, with a
// fare-class column L; waybillTitle is the title of column K.
QString ordersBelowTitle(const QString &name, const QString &waybillTitle, const QString &fareClass,
                         int count)
{
    const QString path = scratchFolder() + u'/' + name;
    workbook::WorkbookWriter w(path);
    const int sheet = w.addSheet(u"주문"_s);
    w.writeRow(sheet, 1, {u"누리쇼핑몰 발주서"_s});
    w.writeRow(sheet, 2, {u"발주일"_s, u"2026-12-01"_s});
    QStringList titles = datagen::OrderWorkbook::titles();
    // Index 10 is column K. The fare class title appended below becomes index 11, column L, the
    // column that layout 2 maps.
    titles[10] = waybillTitle;
    w.writeRow(sheet, 3, titles << u"정산구분"_s);
    // The seed must stay 9: uploadCopyOfATitleRowBelow() makes the same orders again from it to
    // compare them with the copy.
    const QList<QStringList> orders = datagen::OrderWorkbook::rows({.rows = count, .seed = 9});
    // The first order goes into sheet row 4, so a file of 5 orders ends in row 8.
    for (int i = 0; i < orders.size(); ++i)
        w.writeRow(sheet, 4 + i, QStringList(orders.at(i)) << fareClass);
    return w.save() ? path : QString();
}

} // namespace

// Runs the real screen against the demo database, with two local HTTP servers in place of the
// outside services. initTestCase() prepares the layouts, settings and services once, and init()
// removes what an earlier test stored, so a test can count rows from zero. Most tests write an
// order file from a fixed seed, load it, click the generate command and compare the tables and the
// upload copy with the orders made again from that seed.
class tst_GenerationCommand : public QObject
{
    Q_OBJECT
    QTemporaryDir m_registry;
    ScreenFixture f;
    FakeHttpService m_relay;
    // Kept apart from the relay, so that address look-ups do not count in the number of relay
    // requests the tests check.
    FakeHttpService m_addresses;
    TfLB5101 *load(const QString &customer, const QString &layout, const QString &file);

private slots:
    void initTestCase();
    void init();
    void cleanup() { f.closeScreens(); }
    void courierPaths_data();
    void courierPaths();
    void secondClickWhileGeneratingDoesNothing();
    void bundledFile();
    void returnFile();
    void uploadCopyOfATitleRowBelow_data();
    void uploadCopyOfATitleRowBelow();
    void refusedRowLeavesNoUploadCopy();
    void largeFileShowsProgress();
    void prepaidRows_data();
    void prepaidRows();
    void stops_data();
    void stops();
};

// Settings paths come first, then the demo database, then its extra layouts and the services. The
// layout statements delete before they insert, so they can run again on a database that already
// has these layouts.
void tst_GenerationCommand::initTestCase()
{
    // Layout 2 of 누리쇼핑몰: layout 1 with the fare class in column L and no waybill column
    // of its own for the upload copy (TYPE01 empty).
    const QStringList layout2 = {
        u"DELETE FROM J117 WHERE CUSCDE = 'PX00002' AND CUSSLN = 2"_s,
        u"DELETE FROM J118 WHERE CUSCDE = 'PX00002' AND CUSSLN = 2"_s,
        u"DELETE FROM J119 WHERE CUSCDE = 'PX00002' AND CUSSLN = 2"_s,
        u"INSERT INTO J117 (CUSCDE, CUSSLN, LAYNME, JOBTAB, TYPE01) VALUES ('PX00002', 2, '발주서', 'C-031', '')"_s,
        u"INSERT INTO J118 (CUSCDE, CUSSLN, MATCDE, EXLCDE, EXLNME, DELCDE) SELECT CUSCDE, 2, MATCDE, "
        u"EXLCDE, "
        u"EXLNME, DELCDE FROM J118 WHERE CUSCDE = 'PX00002' AND CUSSLN = 1"_s,
        u"INSERT INTO J118 (CUSCDE, CUSSLN, MATCDE, EXLCDE, EXLNME, DELCDE) VALUES "
        u"('PX00002', 2, '08-1', 'L', '정산구분', '')"_s,
        u"INSERT INTO J119 (CUSCDE, CUSSLN, EXLSER, EXLNME, EXLCDE) SELECT CUSCDE, 2, EXLSER, EXLNME, EXLCDE "
        u"FROM J119 WHERE CUSCDE = 'PX00002' AND CUSSLN = 1"_s,
        u"INSERT INTO J119 (CUSCDE, CUSSLN, EXLSER, EXLNME, EXLCDE) VALUES ('PX00002', 2, 12, '정산구분', 'L')"_s,
        // A layout of collected order files.
        u"DELETE FROM J117 WHERE CUSCDE = 'PX00002' AND CUSSLN = 900"_s,
        u"INSERT INTO J117 (CUSCDE, CUSSLN, LAYNME, JOBTAB) VALUES ('PX00002', 900, '수집주문서', 'C-031')"_s,
    };
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_registry.isValid());
    // Set before the screen fixture starts, because QSettings objects that already exist keep
    // their old path. The settings then land in the temporary folder and not in the user's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_registry.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_registry.path());
    QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText()));
    // In list order: layout 2 is copied from layout 1 by the INSERT ... SELECT statements, and the
    // copies need the deletes before them.
    for (const QString &sql : layout2)
        QVERIFY2(TestDatabase::exec(sql), qPrintable(sql));
    QVERIFY(m_relay.isListening());
    // The address services on the fake, through the address-check library: the postal service places
    // every address in a zip the courier serves.
    QString error;
    QVERIFY2(adrilo::Binding::bind(&error, QStringLiteral(ADRILO_FILE)), qPrintable(error));
    demoaddressconfig::serveEveryAddressServed(m_addresses);
    demoaddressconfig::pointAt(m_registry.filePath(u"adrilo.ini"_s), m_addresses, 10000);
    m_relay.on("POST", "/HanjinAPI/PrintWBLsSC_norlik.jsp", relayAnswer);
    m_relay.on("GET", "/api/sweettracker/chk_credit_code.asp", [](const FakeHttpService::Request &) {
        return FakeHttpService::Answer::text("{\"result\":\"0\",\"message\":\"ok\"}", "application/json");
    });
    auto &config = platform::InstallationConfig::instance();
    // The fake server's address is known only at run time, so it is written into the configuration
    // here. The trailing slash goes, and both services share this one base address.
    const QString url = m_relay.url().toString(QUrl::StripTrailingSlash);
    config.setValue(u"Relay/ServiceUrl"_s, url);
    config.setValue(u"Relay/PauseMs"_s, u"0"_s);
    config.setValue(u"CreditCode/ServiceUrl"_s, url);
}

void tst_GenerationCommand::init()
{
    // Drops what an earlier test left under the program's registry key, so that a screen does not
    // start with remembered choices.
    TRegistry reg;
    reg.deleteKey(NorlikLogisKey);
    // These are globals of the session, shared by all the tests here, so they are set again before
    // each one.
    gUserClass = u"사원"_s;
    gCustomerSelect = u"N"_s;
    gDPTCDE = u"104"_s;
    gCUSCDE.clear();
    gTAKCDE.clear();
    // courierPaths() and the second-click test compare the number of relay requests, which must
    // start from zero.
    m_relay.clearRequests();
    // The item lines, job rows and J722 rows are found through the waybill numbers in L111, so
    // they go before L111 is emptied in the loop below. The other way round they would no longer
    // be found.
    QVERIFY(TestDatabase::exec(u"DELETE FROM L109 WHERE DUNCDE IN (SELECT DUNCDE FROM L111 WHERE CUSCDE = "
                               u"'PX00013')"_s));
    QVERIFY(TestDatabase::exec(u"DELETE FROM L111_JOBS WHERE DUNCDE IN (SELECT DUNCDE FROM L111 WHERE CUSCDE "
                               u"= 'PX00013')"_s));
    QVERIFY(TestDatabase::exec(u"DELETE FROM J722 WHERE DUNCDE IN (SELECT DUNCDE FROM L111 WHERE CUSCDE IN "
                               u"('PX00002', 'PX00008', 'PX00013'))"_s));
    for (const char *table : {"L111", "L133", "J720"})
        QVERIFY(TestDatabase::exec(u"DELETE FROM %1 WHERE CUSCDE IN ('PX00002', 'PX00008', 'PX00013')"_s.arg(
            QLatin1StringView(table))));
}

// Opens a new screen on each call and loads the file into it. PX00002 needs the sender title AA
// chosen; the other customers get no sender.
TfLB5101 *tst_GenerationCommand::load(const QString &customer, const QString &layout, const QString &file)
{
    auto *s = f.open<TfLB5101>();
    s->juso_chk2->setChecked(false);
    // 누리쇼핑몰 prints only its sender titles.
    const QString step =
        orderfileload::load(s, customer, layout, file, customer == u"PX00002"_s ? u"AA"_s : QString());
    // qFail marks the test as failed but does not leave it, and the screen is returned all the
    // same. The callers go on to check the record count themselves.
    if (!step.isEmpty())
        QTest::qFail(qPrintable(step), __FILE__, __LINE__);
    return s;
}

void tst_GenerationCommand::courierPaths_data()
{
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("relayCalls");
    QTest::addColumn<bool>("uploadCopy");

    // The relay is not called, since the numbers come with the file in column K.
    QTest::newRow("own numbers of the file (04)") << u"PX00002"_s << u"1"_s << 0 << true;
    // 60 orders take two relay requests, while the 30 orders of the second-click test take one.
    QTest::newRow("courier registration (01)") << u"PX00008"_s << u"1"_s << 2 << true;
    QTest::newRow("number blocks (10)") << u"PX00013"_s << u"1"_s << 0 << false;
}

void tst_GenerationCommand::courierPaths()
{
    QFETCH(QString, customer);
    QFETCH(QString, layout);
    QFETCH(int, relayCalls);
    QFETCH(bool, uploadCopy);
    const QString path = scratchFolder() + u"/orders_%1_%2.xlsx"_s.arg(customer, layout);
    // The same options write the file and later make the expected orders, so the two agree.
    const datagen::OrderWorkbook::Options options{.rows = 60, .seed = 5};
    QVERIFY(datagen::OrderWorkbook::write(path, options));
    // The system's block has handed out numbers before (the demo's is part used): a run goes on
    // after the last one.
    const bool blocks = customer == u"PX00013"_s;
    const QString block = u"SELECT CURNUM FROM J110 WHERE TAKCDE = '10' AND TAKCD1 = '' AND USECHK = 'Y'"_s;
    // Read before the run, since the generation moves CURNUM. The check that it is above 1 makes
    // sure the test really continues a block and does not start one.
    const int used = blocks ? TestDatabase::scalar(block).toInt() : 0;
    if (blocks)
        QVERIFY(used > 1);
    TfLB5101 *s = load(customer, layout, path);
    QCOMPARE(s->grdview->RecordCount(), 60);
    QCOMPARE(s->LblErrLine->text(), QString());

    // A successful run counts 60 waybills and leaves the screen empty, both the grid and the file
    // path.
    QVERIFY(clickCommand(s, Nick2B));
    QVERIFY2(!s->state.gGenFailed, qPrintable(f.messages().last().text));
    QCOMPARE(s->state.gGenCount, 60);
    QCOMPARE(s->grdview->RecordCount(), 0);
    QCOMPARE(s->EdFilePath->text(), QString());
    QCOMPARE(m_relay.requests().size(), relayCalls);

    const QList<QStringList> orders = datagen::OrderWorkbook::rows(options);
    // Kept in file order, so stored.at(i) is the number given to orders.at(i). An empty entry
    // would be an order without a waybill.
    QStringList stored;
    for (const QStringList &o : orders)
        stored << TestDatabase::scalar(u"SELECT DUNCDE FROM L111 WHERE CUSCDE = "_s + sqlQuote(customer) +
                                       u" AND ORDCDE = "_s + sqlQuote(o.at(0)));
    QVERIFY(!stored.contains(QString()));
    if (blocks) {
        // The block moves on by exactly one number per order. With 100 used before, the numbers
        // would be 00101 to 00160 and CURNUM 160.
        QCOMPARE(TestDatabase::scalar(block).toInt(), used + 60);
        QStringList expected;
        for (int i = used + 1; i <= used + 60; ++i)
            expected << QString::number(i).rightJustified(5, u'0');
        // Sorted, because only the set of numbers is checked and not which order got which.
        // Numbers filled up to five digits sort as text in numeric order.
        QStringList numbers = stored;
        numbers.sort();
        QCOMPARE(numbers, expected);
    }
    if (layout == u"1"_s && customer == u"PX00002"_s)
        QCOMPARE(stored.first(), orders.first().at(10));
    if (relayCalls > 0) {
        // First and last order of the file get the relay's numbers for keys 0 and 59, so the keys
        // count from 0 in file order across both requests.
        QCOMPARE(stored.first(), u"600000000001"_s);
        QCOMPARE(stored.last(), u"600000000060"_s);
        QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM J722 WHERE DUNCDE IN (SELECT DUNCDE FROM L111 "
                                      u"WHERE CUSCDE = "_s +
                                      sqlQuote(customer) + u")"_s),
                 u"60"_s);
    }

    // The path stays empty for the customer without an upload copy, so an unwanted copy fails here
    // too.
    QCOMPARE(!s->uploadCopy.isEmpty(), uploadCopy);
    if (uploadCopy) {
        QVERIFY(QFileInfo(s->uploadCopy).fileName().startsWith(u"NorlikLogis_"_s));
        QVERIFY(s->uploadCopy.endsWith(u"_"_s + s->state.gBatchNo + u"차.xlsx"_s));
        const QList<QStringList> copy = readBook(s->uploadCopy);
        // One title row and 60 orders.
        QCOMPARE(copy.size(), 61);
        QCOMPARE(copy.at(0).at(10), u"송장번호"_s);
        QCOMPARE(copy.at(0).at(11), u"0"_s); // the row-number column
        // First, middle and last order: the order number is unchanged, the waybill number equals
        // the stored one, and the row number counts on from the title's 0.
        for (int i : {0, 29, 59}) {
            QCOMPARE(copy.at(i + 1).at(0), orders.at(i).at(0));
            QCOMPARE(copy.at(i + 1).at(10), stored.at(i));
            QCOMPARE(copy.at(i + 1).at(11), QString::number(i + 1));
        }
        QCOMPARE(s->grd2view->RecordCount(), 0);
        QCOMPARE(f.messages().last().text, u"업로드 파일 생성을 완료하였습니다.."_s);
        QFile::remove(s->uploadCopy);
    }
}

// The relay customer is used because its registration processes events while it waits, which gives
// the second click a chance to arrive.
void tst_GenerationCommand::secondClickWhileGeneratingDoesNothing()
{
    const QString path = scratchFolder() + u"/orders_twice.xlsx"_s;
    QVERIFY(datagen::OrderWorkbook::write(path, {.rows = 30, .seed = 9}));
    TfLB5101 *s = load(u"PX00008"_s, u"1"_s, path);
    QCOMPARE(s->grdview->RecordCount(), 30);
    // The click comes while the registration lets events through.
    bool clicked = false;
    // A zero timer fires the next time events are processed, which here is inside the generation;
    // the first check in the lambda proves it.
    QTimer::singleShot(0, s, [&] {
        QVERIFY(s->state.gGenerating);
        const int before = f.messages().count();
        // The click itself is carried out, but it shows no message and does not end the running
        // generation.
        QVERIFY(clickCommand(s, Nick2B));
        QCOMPARE(f.messages().count(), before);
        QVERIFY(s->state.gGenerating);
        // A failed QVERIFY in the lambda leaves only the lambda. The flag is set last, so the
        // check after the run tells whether the lambda was reached and got to its end.
        clicked = true;
    });
    QVERIFY(clickCommand(s, Nick2B));
    QVERIFY(clicked);
    QVERIFY(!s->state.gGenerating);
    // One request, one batch row and 30 waybills: a second run would have doubled at least one of
    // these.
    QCOMPARE(m_relay.requests().size(), 1);
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L133 WHERE CUSCDE = 'PX00008'"_s), u"1"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = 'PX00008'"_s), u"30"_s);
}

void tst_GenerationCommand::bundledFile()
{
    // Bundled by order number: the first three orders share one.
    QVERIFY(TestDatabase::exec(u"UPDATE L004 SET MUKGBN = 'Y', MUKFIL = '0' WHERE CUSCDE = 'PX00013'"_s));
    // The guard also runs when a check returns early, so the customer is not left with bundling on
    // for later tests.
    const auto restore = qScopeGuard(
        [] { TestDatabase::exec(u"UPDATE L004 SET MUKGBN = '', MUKFIL = '' WHERE CUSCDE = 'PX00013'"_s); });
    const QString path = scratchFolder() + u"/orders_bundled.xlsx"_s;
    QVERIFY(datagen::OrderWorkbook::write(path, {.rows = 8, .seed = 3}));
    TfLB5101 *s = load(u"PX00013"_s, u"1"_s, path);
    QCOMPARE(s->grdview->RecordCount(), 8);
    // Works on the rows the screen holds, so the order numbers set below are the ones the
    // generation reads.
    generation::OrderRows rows = s->rows();
    const QString shared = rows.value(0, u"ORDCDE"_s);
    rows.setValue(2, u"ORDCDE"_s, shared);
    // The added space must not keep the row out of the bundle: rows 0, 2 and 5 count as one order
    // number.
    rows.setValue(5, u"ORDCDE"_s, shared + u" "_s);

    QVERIFY(clickCommand(s, Nick2B));
    QVERIFY2(!s->state.gGenFailed, qPrintable(f.messages().last().text));
    // 8 orders, three of them bundled into one waybill: 1 + 5 = 6.
    QCOMPARE(s->state.gGenCount, 6);
    const QString waybills = u"(SELECT DUNCDE FROM L111 WHERE CUSCDE = 'PX00013')"_s;
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = 'PX00013'"_s), u"6"_s);
    // The item lines are not merged: 8 lines on 6 waybills, and one L111_JOBS row per waybill.
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L109 WHERE DUNCDE IN "_s + waybills), u"8"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L111_JOBS WHERE DUNCDE IN "_s + waybills), u"6"_s);
    // The bundled waybill numbers its item lines from 1 without a gap.
    QCOMPARE(TestDatabase::scalar(u"SELECT GROUP_CONCAT(ADMSLN ORDER BY ADMSLN) FROM L109 WHERE DUNCDE = "
                                  u"(SELECT DUNCDE FROM L111 WHERE CUSCDE = 'PX00013' AND ORDCDE = "_s +
                                  sqlQuote(shared) + u")"_s),
             u"1,2,3"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT MUKGBN FROM L133 WHERE CUSCDE = 'PX00013'"_s), u"Y"_s);
    QCOMPARE(s->grdview->RecordCount(), 0);
}

// A return takes another way through the command: it asks first, stores under the fixed batch
// number 996 and writes no batch row to L133.
void tst_GenerationCommand::returnFile()
{
    const QString path = scratchFolder() + u"/orders_returned.xlsx"_s;
    QVERIFY(datagen::OrderWorkbook::write(path, {.rows = 5, .seed = 4}));
    TfLB5101 *s = load(u"PX00013"_s, u"1"_s, path);
    QCOMPARE(s->grdview->RecordCount(), 5);
    s->pikgbnReturn->setChecked(true);
    // The answer must be waiting before the click, since the question comes up while the command
    // runs.
    f.messages().answer(dlgYes);
    QVERIFY(clickCommand(s, Nick2B));
    QCOMPARE(f.messages().last().text, u" 접수되었습니다."_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = 'PX00013' AND ADMCHH = 996 AND "
                                  u"PIKCHK = '2' AND ITMAMT = 0"_s),
             u"5"_s);
    // The customer receives its returns; the order's consignee sends them.
    const QList<QStringList> orders = datagen::OrderWorkbook::rows({.rows = 5, .seed = 4});
    // Sender and consignee change places: the name in the order's column B becomes SNDNME, and the
    // customer's own name becomes MEMNME.
    QCOMPARE(TestDatabase::scalar(u"SELECT CONCAT(SNDNME, '|', MEMNME) FROM L111 WHERE CUSCDE = 'PX00013' "
                                  u"AND ORDCDE = "_s +
                                  sqlQuote(orders.first().at(0))),
             orders.first().at(1) + u"|동네배송"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L133 WHERE CUSCDE = 'PX00013'"_s), u"0"_s);
    QCOMPARE(s->grdview->RecordCount(), 0);
}

// The file has 12 columns, 0 to 11. With a waybill title the numbers go into column 10 and the row
// numbers follow at 12. Without one the numbers take 12 and the row numbers move to 13.
void tst_GenerationCommand::uploadCopyOfATitleRowBelow_data()
{
    QTest::addColumn<QString>("waybillTitle");
    QTest::addColumn<int>("numbersColumn"); // of the copy, from 0
    QTest::addColumn<int>("rowNumberColumn");

    // The title row in row 3 names the waybill column: the numbers go there, the title stays.
    QTest::newRow("title 운송장번호") << u"운송장번호"_s << 10 << 12;
    // No waybill column: the copy gets one before the row numbers; the customer's columns stay.
    QTest::newRow("no waybill title") << u"배송번호"_s << 12 << 13;
}

// Layout 2 names no waybill column of its own, so the copy has to find one by the title in row 3.
void tst_GenerationCommand::uploadCopyOfATitleRowBelow()
{
    QFETCH(QString, waybillTitle);
    QFETCH(int, numbersColumn);
    QFETCH(int, rowNumberColumn);
    const QString path = ordersBelowTitle(u"orders_title3.xlsx"_s, waybillTitle, u"3"_s, 5);
    QVERIFY(!path.isEmpty());
    TfLB5101 *s = load(u"PX00002"_s, u"2"_s, path);
    QCOMPARE(s->grdview->RecordCount(), 5);
    // The load found the titles in sheet row 3, below the customer's two rows.
    QCOMPARE(s->state.gTitleRow, 3);
    QCOMPARE(s->LblErrLine->text(), QString());
    QVERIFY(clickCommand(s, Nick2B));
    QVERIFY2(!s->state.gGenFailed, qPrintable(f.messages().last().text));
    QVERIFY(!s->uploadCopy.isEmpty());
    const QList<QStringList> copy = readBook(s->uploadCopy);
    // Removed before the checks, so that a failing one leaves no copy behind; the content is
    // already in memory.
    QFile::remove(s->uploadCopy);

    const QList<QStringList> orders = datagen::OrderWorkbook::rows({.rows = 5, .seed = 9});
    // Two rows of the customer, the title row and 5 orders. The checks below show that the first
    // three come through unchanged.
    QCOMPARE(copy.size(), 8);
    QCOMPARE(copy.at(0).at(0), u"누리쇼핑몰 발주서"_s);
    QCOMPARE(copy.at(1).at(1), u"2026-12-01"_s);
    QCOMPARE(copy.at(2).at(0), u"주문번호"_s);
    // Column K keeps its title in both cases, also when it is not the one that takes the numbers.
    QCOMPARE(copy.at(2).at(10), waybillTitle);
    QCOMPARE(copy.at(2).at(numbersColumn), numbersColumn == 10 ? waybillTitle : u"송장번호"_s);
    for (int i = 0; i < 5; ++i) {
        const QStringList &row = copy.at(3 + i);
        QCOMPARE(row.at(0), orders.at(i).at(0));
        QCOMPARE(row.at(numbersColumn),
                 TestDatabase::scalar(u"SELECT DUNCDE FROM L111 WHERE CUSCDE = 'PX00002' AND ORDCDE = "_s +
                                      sqlQuote(orders.at(i).at(0))));
        // The row number is the sheet row less one: the first order, in sheet row 4, gets 3.
        QCOMPARE(row.at(rowNumberColumn), QString::number(3 + i));
    }
}

void tst_GenerationCommand::refusedRowLeavesNoUploadCopy()
{
    // The copy is written while the rows are stored: a row the database refuses leaves
    // neither the copy nor its temporary file, and the file loaded again gives a whole copy.
    const QString path = scratchFolder() + u"/orders_refused.xlsx"_s;
    const datagen::OrderWorkbook::Options options{.rows = 40, .seed = 6};
    QVERIFY(datagen::OrderWorkbook::write(path, options));
    const QList<QStringList> orders = datagen::OrderWorkbook::rows(options);
    // Hidden files are listed too and the pattern allows a prefix, so a temporary file with the
    // copy's name inside its own is found as well.
    const auto copies = [] {
        return QDir(scratchFolder())
            .entryList({u"*NorlikLogis_*"_s}, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    // Compared with this list and not with an empty one, since the scratch folder may hold copies
    // of other tests.
    const QStringList before = copies();
    TfLB5101 *s = load(u"PX00002"_s, u"1"_s, path);
    QCOMPARE(s->grdview->RecordCount(), 40);
    // Another customer's waybill of the same day takes row 30's number after the load checked it.
    const QString taken = orders.at(29).at(10);
    // Inserted after the load, because the load would already have reported the number as taken.
    // The date is read from the screen, as the number has to clash on the same day.
    QVERIFY(TestDatabase::exec(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE) VALUES ("_s +
                               sqlQuote(s->ADDDAT_SA->valueText().trimmed()) + u", "_s + sqlQuote(taken) +
                               u", 'PX00008')"_s));
    QVERIFY(clickCommand(s, Nick2B));
    QVERIFY(s->state.gGenFailed);
    QVERIFY2(f.messages().last().text.contains(u"작업중 에러가 발생하였습니다"_s),
             qPrintable(f.messages().last().text));
    QCOMPARE(s->uploadCopy, QString());
    QCOMPARE(copies(), before);
    // None of the 40 orders is stored, not even those that come before the refused row 30.
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = 'PX00002'"_s), u"0"_s);

    // Frees the number again; otherwise the second run would be refused at the same row.
    QVERIFY(
        TestDatabase::exec(u"DELETE FROM L111 WHERE CUSCDE = 'PX00008' AND DUNCDE = "_s + sqlQuote(taken)));
    f.closeScreens();
    s = load(u"PX00002"_s, u"1"_s, path);
    QVERIFY(clickCommand(s, Nick2B));
    QVERIFY2(!s->state.gGenFailed, qPrintable(f.messages().last().text));
    const QList<QStringList> copy = readBook(s->uploadCopy);
    QFile::remove(s->uploadCopy);
    // Once the copy itself is removed the folder is as before, so the successful run left no
    // temporary file either.
    QCOMPARE(copies(), before);
    QCOMPARE(copy.size(), 41);
    for (int i = 0; i < 40; ++i)
        QCOMPARE(copy.at(i + 1).at(10), orders.at(i).at(10));
}

void tst_GenerationCommand::largeFileShowsProgress()
{
    // While 20,000 orders load and generate, the window repaints (its timers run) and the
    // progress panel says what runs and how many rows are done. The work repaints at every step
    // here and the watch samples at every repaint, so what is seen does not hang on the speed.
    constexpr int kRows = 20'000;
    // The postal lookup answers in-process here: the test is about the progress shown, and 20,000
    // loopback calls would take most of a minute. Every other test goes through the services.
    generation::addressServices().postalArea = [](const QString &, const QString &, const QString &) {
        return u"ok|서울|강남|A1|P1|06164|12|서울 강남구 테헤란로 521||||0$"_s;
    };
    // The look-up is shared by the whole program, so it is put back even when a check returns
    // early.
    const auto services = qScopeGuard([] { generation::resetAddressServices(); });
    const QString path = scratchFolder() + u"/orders_20000.xlsx"_s;
    QVERIFY(datagen::OrderWorkbook::write(path, {.rows = kRows, .seed = 8}));
    struct Seen
    {
        QString label, gauge;
    };
    QList<Seen> seen;
    TfLB5101 *s = nullptr;
    // Returns the old interval, which the guard below restores for the other tests.
    const int interval = framework::setKeepPaintedInterval(0);
    const auto keepInterval = qScopeGuard([interval] { framework::setKeepPaintedInterval(interval); });
    QTimer watch;
    // An interval of 0 fires on every pass of event processing, so a sample is taken whenever the
    // work lets events through.
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // The watch starts before the screen exists, so s can still be null. Samples count only
        // while the progress panel is shown.
        if (!s || !s->Pln->isVisible())
            return;
        seen.append({s->Label10->text(), s->Gauge1->text()});
    });
    watch.start();
    FileDialogSpy dialogs;
    dialogs.answer(path);
    // The steps are done here and not through load(), because the watch reads s through a
    // reference: load() returns only after the file is in, and the whole loading phase would pass
    // with s still null.
    s = f.open<TfLB5101>();
    QVERIFY(orderfileload::typeAndLeave(s->CUSCDE_SA, u"PX00013"_s));
    QVERIFY(orderfileload::typeAndLeave(s->CUSSLN_SA, u"1"_s));
    QVERIFY(clickCommand(s, Nick1B));
    QCOMPARE(s->grdview->RecordCount(), kRows);
    QVERIFY(clickCommand(s, Nick2B));
    QVERIFY2(!s->state.gGenFailed, qPrintable(f.messages().last().text));
    watch.stop();
    QCOMPARE(s->state.gGenCount, kRows);

    const auto during = [&](const QString &label) {
        QStringList gauges;
        for (const Seen &e : std::as_const(seen))
            if (e.label == label)
                gauges << e.gauge;
        return gauges;
    };
    // Loading and generating are checked in the same way: at least two samples, a gauge that ends
    // with the full count, and a first text that differs from the last, so it moved in between.
    for (const QString &label : {u"오픈마켓엑셀파일 업로드중"_s, u"배송정보 생성중."_s}) {
        const QStringList gauges = during(label);
        QVERIFY2(gauges.size() >= 2, qPrintable(label));
        QVERIFY2(gauges.last().endsWith(u" / 20000"_s), qPrintable(gauges.last()));
        QVERIFY2(gauges.first() != gauges.last(), qPrintable(label));
    }
    // The panel is gone after the run, so it does not cover the screen.
    QVERIFY(!s->Pln->isVisible());
}

// The file carries fare class 1 in both rows; the customer's SUNUSE decides whether it is stored
// as 1 or as 3.
void tst_GenerationCommand::prepaidRows_data()
{
    QTest::addColumn<QString>("sunuse");
    QTest::addColumn<QString>("stored");
    QTest::newRow("customer keeps prepaid rows") << u"Y"_s << u"1"_s;
    QTest::newRow("prepaid rows as credit") << QString() << u"3"_s;
}

void tst_GenerationCommand::prepaidRows()
{
    QFETCH(QString, sunuse);
    QFETCH(QString, stored);
    QVERIFY(TestDatabase::exec(u"UPDATE L003 SET SUNUSE = "_s + sqlQuote(sunuse) +
                               u" WHERE CUSCDE = 'PX00002'"_s));
    // SUNUSE is set back to empty even after a failed check, since other tests use the same
    // customer.
    const auto restore =
        qScopeGuard([] { TestDatabase::exec(u"UPDATE L003 SET SUNUSE = '' WHERE CUSCDE = 'PX00002'"_s); });
    // Goes through layout 2, the one that maps the fare class in column L.
    const QString path = ordersBelowTitle(u"orders_prepaid.xlsx"_s, u"운송장번호"_s, u"1"_s, 3);
    TfLB5101 *s = load(u"PX00002"_s, u"2"_s, path);
    QCOMPARE(s->grdview->RecordCount(), 3);
    QVERIFY(clickCommand(s, Nick2B));
    QVERIFY2(!s->state.gGenFailed, qPrintable(f.messages().last().text));
    QFile::remove(s->uploadCopy);
    // DISTINCT over the three waybills gives a single value when they agree; a mix would read like
    // "1,3" and fail.
    QCOMPARE(
        TestDatabase::scalar(u"SELECT GROUP_CONCAT(DISTINCT WIPGBN) FROM L111 WHERE CUSCDE = 'PX00002'"_s),
        stored);
}

// These runs end before anything is stored. The 900 rows differ in the J720 entry of the file:
// none, marked Y, or listed without a mark.
void tst_GenerationCommand::stops_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("listed"); // DUNCHK of the file's J720 row; "-" for no row
    QTest::addColumn<QString>("expected");

    QTest::newRow("no load") << u"1"_s << u"-"_s
                             << u"엑셀을 온전하게 로드하지 못했습니다.  다시 불러와 주세요."_s;
    QTest::newRow("900 file not collected") << u"900"_s << u"-"_s
                                            << u" 헤당 주문서 타입에 해당되는 주문서가  수집파일목록에 "
                                               u"없습니다.\r 900 타입은 주문서 수집을 통해서 "
                                               u"자동으로 만들어진 파일만 적용 가능합니다."_s;
    // The question is the last message, so answering No ends the run without another text.
    QTest::newRow("900 file marked, answered No")
        << u"900"_s << u"Y"_s
        << u" 헤당 주문서 파일로 등록된 송장번호가 이미 존재 합니다..\r  신규 송장번호로 강제로 업데이트 "
           u"하시겠습니까?."_s;
    // An empty mark passes the collected-file check without a question, so the run stops at the
    // next obstacle, the missing load.
    QTest::newRow("900 file listed, no load")
        << u"900"_s << u""_s << u"엑셀을 온전하게 로드하지 못했습니다.  다시 불러와 주세요."_s;
}

void tst_GenerationCommand::stops()
{
    QFETCH(QString, layout);
    QFETCH(QString, listed);
    QFETCH(QString, expected);
    auto *s = f.open<TfLB5101>();
    QVERIFY(orderfileload::typeAndLeave(s->CUSCDE_SA, u"PX00002"_s));
    QVERIFY(orderfileload::typeAndLeave(s->CUSSLN_SA, layout));
    // Set directly, as no file is loaded in this test. The apostrophes in the name check that the
    // look-up in J720 quotes it properly.
    s->state.gLoadFile = u"C:/주문/수집 '1'.xlsx"_s;
    if (listed != u"-"_s)
        QVERIFY(TestDatabase::exec(u"INSERT INTO J720 (CUSCDE, FLDNME, DUNCHK) VALUES ('PX00002', "_s +
                                   sqlQuote(s->state.gLoadFile) + u", "_s + sqlQuote(listed) + u")"_s));
    // An answer is prepared only for the row that asks a question.
    if (listed == u"Y"_s)
        f.messages().answer(dlgNo);
    QVERIFY(clickCommand(s, Nick2B));
    QCOMPARE(f.messages().last().text, expected);
    // The flag must be down again after a stop, or the next click would be taken for one during a
    // run and do nothing.
    QVERIFY(!s->state.gGenerating);
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L133 WHERE CUSCDE = 'PX00002'"_s), u"0"_s);
    // A stopped run leaves the mark of the file as it was, so Y stays Y and empty stays empty.
    if (listed != u"-"_s)
        QCOMPARE(TestDatabase::scalar(u"SELECT DUNCHK FROM J720 WHERE CUSCDE = 'PX00002'"_s), listed);
}

QTEST_MAIN(tst_GenerationCommand)
#include "tst_generationcommand.moc"
