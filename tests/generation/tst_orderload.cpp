// The generation screen's "엑셀불러오기" on the test database: the load's stops
// with their texts, the credit-code service (a fake on loopback), the quota,
// the box-quantity mode, and order workbooks of a demo customer imported into
// the result grid with their row errors.

#include "addrcheck/adrilobinding.h"
#include "framework/session.h"
#include "generation/addressservices.h"
#include "generation/orderrules.h"
#include "generation/tflb5101.h"
#include "platform/installationconfig.h"
#include "platform/registrykeys.h"
#include "platform/sqlquote.h"
#include "platform/tregistry.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/workbookwriter.h"
#include "shell/tfkdm.h"
#include "tests/generation/demoaddressconfig.h"
#include "tests/generation/orderfileload.h"
#include "tests/support/fakehttpservice.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/workbookcorpus.h"
#include "tests/support/xlsxpackage.h"
#include "tools/datagen/orderworkbook.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// 검증상사 (TL001): courier 04, layout 1 of the demo catalogue C-031 over
// columns A to E with a title row; the rows every case starts from.
const QStringList kBaseline = {
    u"DELETE FROM L003 WHERE CUSCDE = 'TL001'"_s,
    u"DELETE FROM L004 WHERE CUSCDE = 'TL001'"_s,
    u"DELETE FROM X005 WHERE CUSCDE = 'TL001'"_s,
    u"DELETE FROM J104 WHERE JOBCDE = 'C-025' AND CDEKEY = 'T4'"_s,
    u"INSERT INTO L003 (CUSCDE, CUSNME, TAKCDE, CUSTEL, CJADDR, KGBOXT, GYEGBN, GEARAE) VALUES "
    u"('TL001', '검증상사', '04', '02-555-1234', 'CT001', 'Y', '', '')"_s,
    u"INSERT INTO L004 (CUSCDE, MUKGBN, SONPRN, EXLGBN, FRTOUT, OPNBAT) VALUES ('TL001', '', 0, '1', 'N', '')"_s,
};

// Gives an empty string both when the key cannot be opened and when it is missing, so a case
// comparing with a real path fails either way. init() deletes the key, so a value found here was
// written during the running case.
QString registryValue(const QString &name)
{
    TRegistry reg;
    return reg.openKey(NorlikLogisKey) ? reg.readString(name) : QString();
}

// QVERIFY leaves just this helper when it fails. The calling test is marked as failed but runs on.
void setRegistry(const QString &name, const QString &value)
{
    TRegistry reg;
    QVERIFY(reg.openKey(NorlikLogisKey));
    QVERIFY(reg.writeString(name, value));
}

// An order file of TL001's layout: a title row, then one row per order.
QString writeOrders(const QString &name, const QList<QStringList> &orders)
{
    // Orders start in row 2 under the title row: order 0 goes to row 2, order 1 to row 3. An order
    // with fewer than five values leaves its last columns unwritten, as in the three-value rows of
    // some cases. A failed save gives an empty path, which a caller can test.
    const QString path = scratchFolder() + u'/' + name;
    workbook::WorkbookWriter w(path);
    const int sheet = w.addSheet(u"주문"_s);
    w.writeRow(sheet, 1, {u"받는분"_s, u"우편번호"_s, u"주소"_s, u"수량"_s, u"송장번호"_s});
    for (int i = 0; i < orders.size(); ++i)
        w.writeRow(sheet, i + 2, orders.at(i));
    return w.save() ? path : QString();
}

// Reads one grid column top to bottom. Grid rows count from 0 and hold no title row, so index 0 is
// the first order.
QStringList column(TktGrid *grid, int col)
{
    QStringList out;
    for (int r = 0; r < grid->RecordCount(); ++r)
        out << grid->GetCellOfTextArray(col, r).toString();
    return out;
}

} // namespace

// One database and one pair of fake services serve the whole run. initTestCase() writes the layout
// of TL001 once, while init() puts back its customer rows, the globals and the registry key before
// each case. A case that writes to a table outside kBaseline has to clear it itself. Qt Test runs
// the slots in the order they are declared here.
class tst_OrderLoad : public QObject
{
    Q_OBJECT
    QTemporaryDir m_registry;
    // Declared after m_registry and therefore destroyed before it, so the settings folder still
    // exists while the fixture is torn down.
    ScreenFixture f;
    // Kept apart from m_addresses so that its request count covers credit-code requests alone.
    FakeHttpService m_credit;
    FakeHttpService m_addresses;

    // Opens the screen with the customer and the layout entered as a user would, and leaves the
    // file dialog and the load to the caller.
    TfLB5101 *openFor(const QString &customer, const QString &layout = u"1"_s);

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stops_data();
    void stops();
    void quotaWithWaybillsLeftWarnsAndGoesOn();
    void creditServiceOnlyWhenTheCourierHasACode();
    void cancelledDialogKeepsTheRows();
    void demoCustomerWorkbook();
    void importRefusals_data();
    void importRefusals();
    void legacyXlsOfTheSameOrders();
    void workbooksOfOtherWriters_data();
    void workbooksOfOtherWriters();
    void boxQuantityMode();
    void boxQuantityRefusals();
    void quotaAndWriteBack();
    void demoOrdersBecomeDeliveryRows();
};

void tst_OrderLoad::initTestCase()
{
    // Has to come before the fixture starts, so that standard paths asked for later point to Qt's
    // test locations and not to the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_registry.isValid());
    // setPath affects QSettings objects created afterwards and no existing ones, hence its place
    // ahead of f.setUp(). Both formats are redirected to the temporary folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_registry.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_registry.path());
    // The demo data is needed for customer PX00002, whose order files several cases load.
    QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText()));
    QVERIFY(m_credit.isListening());
    // The address services on the fake, through the address-check library: the postal service places
    // every address in a zip the courier serves.
    QString error;
    QVERIFY2(adrilo::Binding::bind(&error, QStringLiteral(ADRILO_FILE)), qPrintable(error));
    // The answers are registered before the configuration points to the fake, so no address
    // request can reach it unprepared.
    demoaddressconfig::serveEveryAddressServed(m_addresses);
    demoaddressconfig::pointAt(m_registry.filePath(u"adrilo.ini"_s), m_addresses, 10000);
    // The verdict by contract code: BLOCKED "1", FOREIGN "2", anything else "0".
    m_credit.on("GET", "/api/sweettracker/chk_credit_code.asp", [](const FakeHttpService::Request &r) {
        // A request without crdtcd yields an empty code and with it the verdict "0", the same as
        // the usual CT001.
        const QUrlQuery q(QString::fromLatin1(r.query));
        const QString code = q.queryItemValue(u"crdtcd"_s);
        const QByteArray verdict = code == u"BLOCKED"_s ? "1" : code == u"FOREIGN"_s ? "2" : "0";
        return FakeHttpService::Answer::text("{\"result\":\"" + verdict + "\",\"message\":\"ok\"}",
                                             "application/json");
    });
    // The setting belongs to a shared instance and holds for the following cases too. A case that
    // changes it must put it back.
    platform::InstallationConfig::instance().setValue(u"CreditCode/ServiceUrl"_s,
                                                      m_credit.url().toString(QUrl::StripTrailingSlash));
    // Layout 1 ties columns A to E to match codes; the quantity is column D under 10-27. Only
    // layout 1 gets such rows here, and boxQuantityRefusals() relies on this when it enters layout
    // 9. No column is matched to a sender name, which the sender refusal in importRefusals_data()
    // needs.
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO J118 (CUSCDE, CUSSLN, MATCDE, EXLCDE, EXLNME, DELCDE) VALUES "
        u"('TL001', 1, '01-1', 'A', '받는분', ''), ('TL001', 1, '02-1', 'B', '우편번호', ''), "
        u"('TL001', 1, '03-1', 'C', '주소', ''), ('TL001', 1, '10-27', 'D', '수량', ''), "
        u"('TL001', 1, '11-1', 'E', '송장번호', '')"_s));
    QVERIFY(TestDatabase::exec(u"INSERT INTO J117 (CUSCDE, CUSSLN, LAYNME, JOBTAB) VALUES "
                               u"('TL001', 1, '검증양식', 'C-031')"_s));
    // The titles run in the same order A to E as the matches above and as the title row that
    // writeOrders() writes. The three have to change together.
    QVERIFY(TestDatabase::exec(u"INSERT INTO J119 (CUSCDE, CUSSLN, EXLSER, EXLNME, EXLCDE) VALUES "
                               u"('TL001', 1, 1, '받는분', 'A'), ('TL001', 1, 2, '우편번호', 'B'), "
                               u"('TL001', 1, 3, '주소', 'C'), ('TL001', 1, 4, '수량', 'D'), "
                               u"('TL001', 1, 5, '송장번호', 'E')"_s));
}

void tst_OrderLoad::init()
{
    TRegistry reg;
    // Removes what an earlier case or load stored, such as dir_find1 and dir_find3. A folder
    // remembered from another case could otherwise stop the load before its dialog.
    reg.deleteKey(NorlikLogisKey);
    // Global session values outlive a screen, so they are set again for each case and the chosen
    // customer and courier are emptied.
    gUserClass = u"사원"_s;
    gCustomerSelect = u"N"_s;
    gDPTCDE = u"104"_s;
    gCUSCDE.clear();
    gTAKCDE.clear();
    // The deletes precede the inserts in kBaseline, so the rows of the last case cannot collide
    // with the new ones. Without an X005 row there is no quota, and without the J104 row T4
    // courier 04 has no credit code. L111 is not in the list, so waybills are cleared by the cases
    // that insert them.
    for (const QString &sql : kBaseline)
        QVERIFY2(TestDatabase::exec(sql), qPrintable(sql));
    // Lets a case compare requestCount() with absolute numbers.
    m_credit.clearRequests();
}

void tst_OrderLoad::cleanup()
{
    // Qt Test calls this after a failed case as well, so a screen left open by an early return
    // does not reach the next one.
    f.closeScreens();
}

TfLB5101 *tst_OrderLoad::openFor(const QString &customer, const QString &layout)
{
    auto *s = f.open<TfLB5101>();
    // The customer comes first; if it cannot be entered, the layout is not tried. qFail records
    // the failure without leaving the function, so the caller still receives a valid screen.
    if (!orderfileload::typeAndLeave(s->CUSCDE_SA, customer) ||
        !orderfileload::typeAndLeave(s->CUSSLN_SA, layout))
        QTest::qFail("the customer or the layout takes no focus", __FILE__, __LINE__);
    s->juso_chk2->setChecked(false);
    return s;
}

void tst_OrderLoad::stops_data()
{
    // A data row holds the SQL that spoils one condition of the baseline, the input on the screen,
    // and the one message that must follow. The texts are compared exactly, with their double and
    // trailing spaces.
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<bool>("boxMode");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("expected");
    // The setup comes after the customer was chosen: the field takes no ended or unknown customer.
    QTest::addColumn<bool>("afterChoice");

    // An SQL expression and not a value: the database server works out the day when the insert
    // runs, so its clock decides and not that of the test.
    const QString today = u"DATE_FORMAT(NOW(), '%Y%m%d')"_s;
    QTest::newRow("box mode without customs information")
        << QStringList{u"UPDATE L003 SET KGBOXT = '' WHERE CUSCDE = 'TL001'"_s} << true << u"1"_s
        << u"거래처 마스터에 세관정보설정이 되어있어야 합니다..  "_s << false;
    QTest::newRow("box mode with bundling")
        << QStringList{u"UPDATE L004 SET MUKGBN = 'Y' WHERE CUSCDE = 'TL001'"_s} << true << u"1"_s
        << u"기초정보 설정에 묶음 처리가 되어 있지 않아야 합니다...  "_s << false;
    // A quota of 1 and one waybill of today: 1 - 1 = 0 left, so the load stops. The same quota
    // without the waybill leaves 1 and only warns, as quotaWithWaybillsLeftWarnsAndGoesOn() shows.
    QTest::newRow("quota used up")
        << QStringList{u"INSERT INTO X005 (CJADDR, TAKCDE, YOOILL, CUSCDE, USECHK, OUTQTY) VALUES "
                       u"('CT001', '04', %1, 'TL001', 'Y', 1)"_s.arg(today),
                       u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, TAKCDE, PIKCHK) VALUES "
                       u"(%1, '390000000010', 'TL001', '04', '1')"_s.arg(today)}
        << false << u"1"_s << u"해당 택배사의   제한출고  수량이 초과되서 당일 작업이 불가합니다.  "_s
        << false;
    QTest::newRow("service ended")
        << QStringList{u"UPDATE L003 SET ENDDAT = '20260101' WHERE CUSCDE = 'TL001'"_s} << false << u"1"_s
        << u"서비스가 종료되었습니다 . 해당 택배 영업대리점 담당자에게 말씀해 주세요.  "_s << true;
    QTest::newRow("CJ customer without box type")
        << QStringList{u"UPDATE L003 SET TAKCDE = '03', CJBOXT = '' WHERE CUSCDE = 'TL001'"_s} << false
        << u"1"_s << u"박스타입 운임단가가 설정되어 있지 않습니다. 영업대리점에 문의해 주세요  "_s << false;
    // The setup list is empty because the condition is a registry value. stops() recognises this
    // row by its name, so renaming it here alone would drop the condition.
    QTest::newRow("upload folder removed")
        << QStringList{} << false << u"1"_s
        << u"업로드 파일 경로가 맞지 않습니다. \r기초정보등록에서 업로드 파일 "
           u"경로를 다시 설정해 주세요."_s
        << false;
    QTest::newRow("no telephone")
        << QStringList{u"UPDATE L003 SET CUSTEL = '' WHERE CUSCDE = 'TL001'"_s} << false << u"1"_s
        << u"전화번호가 등록되 있지 않습니다.  기초정보 등록에서 다시 등록해 주세요. "_s << false;
    // With the customer's row gone no telephone can be found, hence the same message as for an
    // empty telephone.
    QTest::newRow("unknown customer")
        << QStringList{u"DELETE FROM L003 WHERE CUSCDE = 'TL001'"_s} << false << u"1"_s
        << u"전화번호가 등록되 있지 않습니다.  기초정보 등록에서 다시 등록해 주세요. "_s << true;
    QTest::newRow("telephone of no form")
        << QStringList{u"UPDATE L003 SET CUSTEL = '02-55' WHERE CUSCDE = 'TL001'"_s} << false << u"1"_s
        << u"형식에 맞지않는 업체 전화번호가 등록되 있습니다.  기초정보 등록에서 다시 등록해 주세요. "_s
        << false;
    QTest::newRow("no layout") << QStringList{} << false << QString() << u"레이아웃 타입을 입력해 주세요."_s
                               << false;
    // REMAR3 holds the courier of TL001, and this row is what makes the screen ask the credit-code
    // service at all. Without it the two rows below would get past the check.
    const QString creditCode = u"INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, REMAR3, REMAR6) VALUES "
                               u"('C-025', 'T4', '검증택배', '04', 'hanjin')"_s;
    // CJADDR is sent as crdtcd, so this value makes the fake answer "1".
    QTest::newRow("contract code blocked")
        << QStringList{creditCode, u"UPDATE L003 SET CJADDR = 'BLOCKED' WHERE CUSCDE = 'TL001'"_s} << false
        << u"1"_s << u"계약코드의 사용권한이 막혀 있습니다. 택배대리점 영업담당자에게  말씀해 주세요.."_s
        << false;
    // Here the fake answers "2", which has a message of its own.
    QTest::newRow("contract code of another courier")
        << QStringList{creditCode, u"UPDATE L003 SET CJADDR = 'FOREIGN' WHERE CUSCDE = 'TL001'"_s} << false
        << u"1"_s << u"택배사 연계코드가 맞지 않습니다. 택배대리점 영업담당자에게  말씀해 주세요"_s << false;
}

void tst_OrderLoad::stops()
{
    QFETCH(QStringList, setup);
    QFETCH(bool, boxMode);
    QFETCH(QString, layout);
    QFETCH(QString, expected);
    QFETCH(bool, afterChoice);
    // A failing statement leaves the lambda, not stops(); the case is then marked as failed and
    // continues.
    const auto prepare = [&] {
        for (const QString &sql : setup)
            QVERIFY2(TestDatabase::exec(sql), qPrintable(sql));
    };
    if (!afterChoice)
        prepare();
    // Set before the screen opens. The folder is never created, so the stored path leads nowhere.
    if (QByteArray(QTest::currentDataTag()) == "upload folder removed")
        setRegistry(u"dir_find3"_s, scratchFolder() + u"/removed-folder"_s);

    // No answer is given to the spy, so a dialog opened by mistake would be cancelled and still
    // show up in the count below.
    FileDialogSpy dialogs;
    auto *s = openFor(u"TL001"_s, layout);
    if (afterChoice)
        prepare();
    s->boxdunchk->setChecked(boxMode);
    // Counted after the screen is open, so messages from opening it or entering the fields do not
    // mix with the one the click brings.
    const int before = f.messages().count();
    QVERIFY(clickCommand(s, Nick1B));
    QCOMPARE(f.messages().count(), before + 1);
    QCOMPARE(f.messages().last().text, expected);
    QCOMPARE(f.messages().last().caption, s->windowTitle());
    QCOMPARE(dialogs.count(), 0); // stopped before the file was chosen
    QCOMPARE(s->grdview->RecordCount(), 0);
    // Three stops are checked for sending the user back to the layout field: the missing layout
    // and both refusals of the credit service. For the others the focus is left unchecked.
    if (layout.isEmpty() || expected.startsWith(u"계약코드"_s) || expected.startsWith(u"택배사 연계"_s))
        QCOMPARE(QApplication::focusWidget(), s->CUSSLN_SA);
    // The "quota used up" row inserts a waybill that init() does not remove. Left in place, it
    // would use up the quota of 1 in the next test.
    TestDatabase::exec(u"DELETE FROM L111 WHERE CUSCDE = 'TL001'"_s);
}

void tst_OrderLoad::quotaWithWaybillsLeftWarnsAndGoesOn()
{
    // One waybill allowed today and none received: 1 - 0 = 1 left, the number the state and the
    // message text must show.
    QVERIFY(TestDatabase::exec(u"INSERT INTO X005 (CJADDR, TAKCDE, YOOILL, CUSCDE, USECHK, OUTQTY) VALUES "
                               u"('CT001', '04', DATE_FORMAT(NOW(), '%Y%m%d'), 'TL001', 'Y', 1)"_s));
    FileDialogSpy dialogs; // cancelled
    auto *s = openFor(u"TL001"_s);
    QVERIFY(clickCommand(s, Nick1B));
    QCOMPARE(s->state.gQuotaOn, u"Y"_s);
    QCOMPARE(s->state.gQuotaLeft, 1);
    QCOMPARE(
        f.messages().last().text,
        u"해당 택배사의 출고 제한 요청으로 인해 업로드된 주문서에서 1건의 송장만 생성 가능합니다.\r생성안된 "
        u"송장은 자동 업르도 복사본 파일을 통해서 \r송장번호가 등록 안된 데이터를  확인하시면 됩니다"_s);
    // The dialog did open, which tells this warning from a stop.
    QCOMPARE(dialogs.count(), 1);
    QCOMPARE(dialogs.last().caption, u"Open Excel File"_s);
}

void tst_OrderLoad::creditServiceOnlyWhenTheCourierHasACode()
{
    FileDialogSpy dialogs;
    auto *s = openFor(u"TL001"_s);
    QVERIFY(clickCommand(s, Nick1B));
    // The dialog count of 1 below shows that the load passed the check without a request, not that
    // it ended early.
    QCOMPARE(m_credit.requestCount(), 0); // courier 04 has no code in C-025
    QCOMPARE(dialogs.count(), 1);

    // Inserted while the screen is open: the second click must find the new code, so the lookup
    // cannot rest on what was read when the screen opened.
    QVERIFY(TestDatabase::exec(u"INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, REMAR3, REMAR6) VALUES "
                               u"('C-025', 'T4', '검증택배', '04', 'hanjin')"_s));
    QVERIFY(clickCommand(s, Nick1B));
    QCOMPARE(m_credit.requestCount(), 1);
    // Parsing the query keeps the check independent of the order of its parameters. The courier
    // goes out as REMAR6 of the J104 row, the contract code as CJADDR of the customer.
    const QUrlQuery q(QString::fromLatin1(m_credit.requests().first().query));
    QCOMPARE(q.queryItemValue(u"takcde"_s), u"hanjin"_s);
    QCOMPARE(q.queryItemValue(u"crdtcd"_s), u"CT001"_s);
    QCOMPARE(dialogs.count(), 2); // verdict "0": the load goes on

    // A service that is not there lets the load go on as well.
    platform::InstallationConfig &config = platform::InstallationConfig::instance();
    const QString url = config.value(u"CreditCode/ServiceUrl"_s);
    // A loopback port on which no service is expected to listen, so the connection fails without
    // leaving the machine.
    config.setValue(u"CreditCode/ServiceUrl"_s, u"http://127.0.0.1:1"_s);
    QVERIFY(clickCommand(s, Nick1B));
    // Put back ahead of the comparison, because a failed QCOMPARE would leave the test and later
    // cases share this setting.
    config.setValue(u"CreditCode/ServiceUrl"_s, url);
    QCOMPARE(dialogs.count(), 3);
}

void tst_OrderLoad::cancelledDialogKeepsTheRows()
{
    const QString path =
        writeOrders(u"keep.xlsx"_s, {{u"김민준"_s, u"06164"_s, u"서울 강남구 테헤란로 1"_s}});
    QVERIFY(!path.isEmpty());
    FileDialogSpy dialogs;
    // One answer serves one dialog. The first click loads this file, and the second finds no
    // answer left and counts as cancelled.
    dialogs.answer(path);
    auto *s = openFor(u"TL001"_s);
    QVERIFY(clickCommand(s, Nick1B));
    QCOMPARE(s->grdview->RecordCount(), 1);
    QCOMPARE(s->EdFilePath->text(), path);
    // The folder is stored with a closing slash, which absolutePath() does not give.
    QCOMPARE(registryValue(u"dir_find1"_s), QFileInfo(path).absolutePath() + u'/');
    TRegistry reg;
    QVERIFY(reg.openKey(NorlikLogisKey));
    // Deleted so that the last comparison proves something: the value can be there again only if
    // the cancelled load wrote it.
    QVERIFY(reg.deleteValue(u"dir_find1"_s));

    QVERIFY(clickCommand(s, Nick1B)); // cancelled
    QCOMPARE(dialogs.count(), 2);
    // The row of the first load is still in the grid, so the old rows are not cleared before a
    // file has been chosen.
    QCOMPARE(s->grdview->RecordCount(), 1);
    QCOMPARE(registryValue(u"dir_find1"_s), QFileInfo(path).absolutePath() + u'/');
}

void tst_OrderLoad::demoCustomerWorkbook()
{
    // 누리쇼핑몰's own order file: every fifth order repeats the waybill number before it.
    const QString path = scratchFolder() + u"/nuri.xlsx"_s;
    QString error;
    // The seed fixes the content: the rows() call below uses the same three options to get the
    // values to compare with. Change one and the other must follow.
    QVERIFY2(datagen::OrderWorkbook::write(path, {.rows = 12, .seed = 7, .repeatedWaybillEvery = 5}, &error),
             qPrintable(error));
    FileDialogSpy dialogs;
    dialogs.answer(path);
    auto *s = openFor(u"PX00002"_s);
    QVERIFY(clickCommand(s, Nick1B));
    QCOMPARE(s->state.gLoadFailed, false);
    QCOMPARE(s->state.gBookKind, u"XLSX"_s);
    QCOMPARE(s->state.gTitleRow, 1);
    QCOMPARE(s->grdview->RecordCount(), 12);
    // The title row is the difference between the rows read and the rows of the sheet.
    QCOMPARE(s->state.gRowsRead + 1, s->state.gSheetRows);

    const QList<QStringList> orders =
        datagen::OrderWorkbook::rows({.rows = 12, .seed = 7, .repeatedWaybillEvery = 5});
    const generation::OrderRows rows = s->rows();
    // Row numbers start at 1 and indexes at 0. The number is the sheet row less one: the first
    // order stands in sheet row 2 and gets 1. workbooksOfOtherWriters() shows the same with the
    // title in row 3.
    QCOMPARE(rows.rowNumber(0), 1);
    QCOMPARE(rows.rowNumber(11), 12);
    // The generator's values are counted from 0 by column: 1 is the name in B, 3 the address, 8
    // the quantity in I.
    QCOMPARE(rows.value(0, u"MEMNME"_s), orders.at(0).at(1));
    QCOMPARE(rows.value(3, u"OWNAD1"_s), orders.at(3).at(3));
    QCOMPARE(rows.value(11, u"ORDQTY"_s), orders.at(11).at(8));
    QCOMPARE(rows.value(4, u"DUNCDE"_s), rows.value(3, u"DUNCDE"_s));

    // Orders 4 and 5, 9 and 10 share their numbers.
    const int errors = generation::ResultGridLayout::ErrorColumn;
    // The message carries order numbers from 1, the grid call an index from 0, so index 3 is order
    // 4. Both rows of a pair get the same text, which names them both.
    QCOMPARE(s->grdview->GetCellOfTextArray(errors, 3).toString(), u"중복송장 에러(4,5)"_s);
    QCOMPARE(s->grdview->GetCellOfTextArray(errors, 4).toString(), u"중복송장 에러(4,5)"_s);
    QCOMPARE(s->grdview->GetCellOfTextArray(errors, 9).toString(), u"중복송장 에러(9,10)"_s);
    QCOMPARE(s->grdview->GetCellOfTextArray(errors, 0).toString(), QString());
    // The label gathers the error rows of both pairs in ascending order.
    QCOMPARE(s->LblErrLine->text(), u"4, 5, 9, 10"_s);
    QVERIFY(!s->Pln->isVisible());
    QCOMPARE(s->CA->GetCurAreaMode(), amDG);
}

void tst_OrderLoad::importRefusals_data()
{
    QTest::addColumn<QString>("setup");
    // Either a keyword or the file's content. "damaged", "huge" and "first row empty" make
    // importRefusals() build a workbook, an empty value stands for a valid order file, and other
    // bytes are written as they are.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    QTest::newRow("not a workbook")
        << QString() << QByteArray("받는분,우편번호\n김,06164\n")
        << u"엑셀 형식(XLSX, XLS) 로 저장된 파일이 아니거나 현재 파일이 열려 있지 않은지 "
           u"확인해 주세요\r 원본 파일을 열어서 엑셀형식으로 저장해 주세요."_s;
    // The reader's own messages: a damaged file and a sheet beyond what a workbook may hold.
    QTest::newRow("damaged workbook") << QString() << QByteArray("damaged") << QString();
    // The expected text stays empty here, because importRefusals() takes it from the reader.
    QTest::newRow("huge sheet") << QString() << QByteArray("huge") << QString();
    // The file itself is valid. The refusal comes from SONPRN = 1 while layout 1 matches no sender
    // name.
    QTest::newRow("sender from the order data")
        << u"UPDATE L004 SET SONPRN = 1 WHERE CUSCDE = 'TL001'"_s << QByteArray()
        << u" 엑셀정보로 송화주 출력 설정시 송화주명은 필수 입력사항입니다. ."_s;
    // The baseline has FRTOUT = 'N'. Emptying it makes the first sheet row count as data, and that
    // row is missing in the file.
    QTest::newRow("empty first row without title row")
        << u"UPDATE L004 SET FRTOUT = '' WHERE CUSCDE = 'TL001'"_s << QByteArray("first row empty")
        << u"첫행의 데이터는 반드시 존재해야 합니다."_s;
}

void tst_OrderLoad::importRefusals()
{
    QFETCH(QString, setup);
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    if (!setup.isEmpty())
        QVERIFY(TestDatabase::exec(setup));
    QString path;
    if (file == "first row empty") {
        path = scratchFolder() + u"/firstempty.xlsx"_s;
        workbook::WorkbookWriter w(path);
        const int sheet = w.addSheet(u"주문"_s);
        // Row 1 is never written, so the sheet begins with a gap and the order stands in row 2.
        w.writeRow(sheet, 2, {u"김민준"_s, u"06164"_s});
        QVERIFY(w.save());
    } else if (file == "damaged" || file == "huge") {
        XlsxPackage p;
        // Two cells are enough for a tiny file whose sheet reaches down to row 900000, in the
        // stated dimension as well as in the last cell.
        p.sheets = {{u"주문"_s,
                     XlsxPackage::worksheet("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>받는분</t></is>"
                                            "</c></row><row r=\"900000\"><c r=\"A900000\"><v>1</v></c></row>",
                                            "<dimension ref=\"A1:A900000\"/>")}};
        QByteArray bytes = p.build();
        // Cutting off the last third takes the ZIP directory with it, since that stands at the end
        // of the archive. A file of 900 bytes would keep 600.
        if (file == "damaged")
            bytes.chop(bytes.size() / 3);
        path = writeScratchFile(u"hostile.xlsx"_s, bytes);
        // Opened directly first, to make sure that the reader refuses the file for the intended
        // reason and to take its message as the text the screen must show unchanged.
        const workbook::ReadResult read = workbook::Workbook::open(path);
        QVERIFY(!read);
        QCOMPARE(read.error.kind,
                 file == "damaged" ? workbook::ReadErrorKind::Damaged : workbook::ReadErrorKind::TooLarge);
        expected = read.error.message;
    } else if (!file.isEmpty()) {
        // Plain text under an .xlsx name: the extension fits, the content does not.
        path = writeScratchFile(u"orders.xlsx"_s, file);
    } else {
        path = writeOrders(u"refused.xlsx"_s, {{u"김민준"_s, u"06164"_s, u"서울"_s}});
    }
    FileDialogSpy dialogs;
    dialogs.answer(path);
    auto *s = openFor(u"TL001"_s);
    const int before = f.messages().count();
    QVERIFY(clickCommand(s, Nick1B));
    // A refusal brings two messages. The reason comes first, at index before, followed by the
    // general advice to reopen the window.
    QCOMPARE(f.messages().count(), before + 2);
    QCOMPARE(f.messages().requests().at(before).text, expected);
    QCOMPARE(f.messages().last().text,
             u" 같은 에러가 반복되면 해당 프로그램창을 닫은 후에  다시 실행해  주세요"_s);
    QVERIFY(f.messages().last().plain);
    QCOMPARE(s->grdview->RecordCount(), 0);
    QVERIFY(!s->Pln->isVisible());
}

void tst_OrderLoad::legacyXlsOfTheSameOrders()
{
    // A legacy .xls of 누리쇼핑몰's orders: a title row, six orders, every third repeating the number before
    // it.
    const QString path = QStringLiteral(PARVEX_SOURCE_DIR "/tests/data/order_px00002.xls");
    FileDialogSpy dialogs;
    dialogs.answer(path);
    auto *s = openFor(u"PX00002"_s);
    QVERIFY(clickCommand(s, Nick1B));
    QCOMPARE(s->state.gBookKind, u"XLS"_s);
    QCOMPARE(s->grdview->RecordCount(), 6);
    QCOMPARE(s->state.gLoadFailed, false);
    // Every third order repeats the one before it: 3 repeats 2 and 6 repeats 5, and both sides of
    // a pair are listed.
    QCOMPARE(s->LblErrLine->text(), u"2, 3, 5, 6"_s);
    const workbook::ReadResult read = workbook::Workbook::open(path);
    QVERIFY(read);
    const workbook::Sheet &sheet = read.workbook->sheet(read.workbook->activeSheetIndex());
    const generation::OrderRows rows = s->rows();
    // sheet.text() takes the row, then the column, both from 1. Row 2 is the first order under the
    // title; column 2 is the name and column 1 the order number.
    QCOMPARE(rows.value(0, u"MEMNME"_s), sheet.text(2, 2).trimmed());
    QCOMPARE(rows.value(0, u"ORDCDE"_s), sheet.text(2, 1).trimmed());
}

void tst_OrderLoad::workbooksOfOtherWriters_data()
{
    QTest::addColumn<QString>("file");
    const QMap<QString, CorpusCells> corpus = corpusExpectations();
    // An empty corpus would add no data rows, and the test would have no file to try.
    QVERIFY(!corpus.isEmpty());
    for (auto it = corpus.cbegin(); it != corpus.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

void tst_OrderLoad::workbooksOfOtherWriters()
{
    // 누리쇼핑몰's orders as other programs write them: two rows above the title row in row 3, four
    // orders, then styled empty rows; the numbers and text of the layout's columns reach the grid.
    QFETCH(QString, file);
    // The expected cells are looked up by sheet name and then by address such as B4.
    const QMap<QString, QString> cells = corpusExpectations().value(file).value(u"주문서"_s);
    FileDialogSpy dialogs;
    dialogs.answer(corpusPath(file));
    auto *s = openFor(u"PX00002"_s);
    const qsizetype shown = f.messages().count();
    QVERIFY(clickCommand(s, Nick1B));
    // An .ods file belongs to the corpus but is no accepted format: it has to be refused with the
    // format message and leave the grid empty.
    if (file.endsWith(u".ods"_s)) {
        QCOMPARE(s->grdview->RecordCount(), 0);
        QVERIFY(f.messages().count() > shown);
        QVERIFY(f.messages().requests().at(shown).text.startsWith(u"엑셀 형식(XLSX, XLS)"_s));
        return;
    }
    QCOMPARE(f.messages().count(), shown);
    QCOMPARE(s->state.gLoadFailed, false);
    QCOMPARE(s->state.gTitleRow, 3);
    // Four rows and not more: the styled empty rows after the orders must not become records.
    QCOMPARE(s->grdview->RecordCount(), 4);
    QCOMPARE(s->LblErrLine->text(), QString());
    const generation::OrderRows rows = s->rows();
    // Field codes with the column letters they come from in this customer's layout.
    const QList<QPair<QString, QString>> fields = {{u"ORDCDE"_s, u"A"_s}, {u"MEMNME"_s, u"B"_s},
                                                   {u"ITMLST"_s, u"H"_s}, {u"ORDQTY"_s, u"I"_s},
                                                   {u"ADMEMO"_s, u"J"_s}, {u"DUNCDE"_s, u"K"_s}};
    for (int i = 0; i < rows.count(); ++i) {
        QCOMPARE(rows.rowNumber(i), 3 + i);
        QCOMPARE(rows.errors(i), QString());
        for (const auto &[code, letters] : fields) {
            // With the title in row 3, order i stands in sheet row 4 + i: for i = 0 the order
            // number is in A4 and the waybill number in K4.
            const QString written = cells.value(letters + QString::number(4 + i));
            // The expected text is trimmed and passed through CleanCellText as well, so a
            // difference that this cleaning removes does not count as an error.
            QCOMPARE(rows.value(i, code), generation::CleanCellText(u"0"_s, written.trimmed()));
        }
    }
}

void tst_OrderLoad::boxQuantityMode()
{
    // Quantities 3, 0 and a word: three copies, none, one; each with the quantity 1.
    const QString path =
        writeOrders(u"boxes.xlsx"_s, {{u"김민준"_s, u"06164"_s, u"서울 1"_s, u"3"_s, u""_s},
                                      {u"이서연"_s, u"06164"_s, u"서울 2"_s, u"0"_s, u""_s},
                                      {u"박지훈"_s, u"06164"_s, u"서울 3"_s, u"두개"_s, u""_s}});
    FileDialogSpy dialogs;
    dialogs.answer(path);
    auto *s = openFor(u"TL001"_s);
    s->boxdunchk->setChecked(true);
    // Set after the screen is open and before the click. The check at the end looks for the
    // temporary workbook in this same folder.
    s->state.gOrderDir = scratchFolder() + u'/';
    QVERIFY(clickCommand(s, Nick1B));
    QCOMPARE(dialogs.count(), 1);
    // 3 + 0 + 1 = 4 rows. The order with quantity 0 disappears, and the quantity that is not a
    // number counts as one.
    QCOMPARE(s->grdview->RecordCount(), 4);
    const int name = s->gridLayout.column(u"MEMNME"_s);
    QCOMPARE(column(s->grdview, name), (QStringList{u"김민준"_s, u"김민준"_s, u"김민준"_s, u"박지훈"_s}));
    QCOMPARE(column(s->grdview, s->gridLayout.column(u"BOXQTY"_s)),
             (QStringList{u"1"_s, u"1"_s, u"1"_s, u"1"_s}));
    // The temporary workbook is gone after the import.
    QCOMPARE(QDir(scratchFolder()).entryList({u"TempNorlik_*"_s}), QStringList());
}

void tst_OrderLoad::boxQuantityRefusals()
{
    const QString path =
        writeOrders(u"boxes2.xlsx"_s, {{u"김민준"_s, u"06164"_s, u"서울 1"_s, u"2"_s, u""_s}});
    const QString empty = scratchFolder() + u"/emptysheet.xlsx"_s;
    {
        // The block ends the writer's life before the screen opens the file. The sheet gets no row
        // at all, not even a title.
        workbook::WorkbookWriter w(empty);
        w.addSheet(u"주문"_s);
        QVERIFY(w.save());
    }
    FileDialogSpy dialogs;
    auto *s = openFor(u"TL001"_s, u"9"_s); // a layout without the box-quantity match
    s->boxdunchk->setChecked(true);
    s->state.gOrderDir = scratchFolder() + u'/';
    dialogs.answer(path);
    // The file is chosen before the missing match is noticed, which is why two dialogs are counted
    // at the end of this test.
    QVERIFY(clickCommand(s, Nick1B));
    QCOMPARE(f.messages().last().text, u"주문서 매칭마스터에 박스 수량이 매칭되 있어야 합니다."_s);
    QCOMPARE(s->grdview->RecordCount(), 0);

    // The same screen goes on with layout 1, which has the quantity match, so the load gets as far
    // as the empty sheet.
    s->CUSSLN_SA->setText(u"1"_s);
    dialogs.answer(empty);
    QVERIFY(clickCommand(s, Nick1B));
    QCOMPARE(f.messages().last().text, u"주문서를 먼저 불러와 주세요."_s);
    QCOMPARE(dialogs.count(), 2);
    QCOMPARE(s->grdview->RecordCount(), 0);
    // Both refusals have to leave the folder without a temporary workbook, just as a finished
    // import does.
    QCOMPARE(QDir(scratchFolder()).entryList({u"TempNorlik_*"_s}), QStringList());
}

void tst_OrderLoad::quotaAndWriteBack()
{
    // A quota of 100 with 100 waybills already received that day: none left.
    QVERIFY(TestDatabase::exec(u"INSERT INTO X005 (CJADDR, TAKCDE, YOOILL, CUSCDE, USECHK, OUTQTY) VALUES "
                               u"('CT001', '04', '20260105', 'TL001', 'Y', 100), "
                               u"('CT001', '04', '20260106', 'TL001', 'N', 100)"_s));
    QString values;
    // Builds one insert of 100 rows. The counter is padded to 11 digits behind a 3, giving
    // 300000000000 to 300000000099, so the numbers are distinct. The first row gets no comma
    // before it.
    for (int i = 0; i < 100; ++i)
        values += u"%1('20260105', '3%2', 'TL001', '04', '1')"_s.arg(i ? u", "_s : QString())
                      .arg(i, 11, 10, QChar(u'0'));
    QVERIFY(
        TestDatabase::exec(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, TAKCDE, PIKCHK) VALUES "_s + values));
    // Starts at -1, a value the call must replace, so the 0 below cannot be left over from the
    // initialisation.
    int left = -1;
    QString flag;
    // 100 allowed and 100 received leave 0, and the flag says that the quota applies.
    wf_outqty_chk(fKDM->db, u"CT001"_s, u"04"_s, u"20260105"_s, u"TL001"_s, left, flag);
    QCOMPARE(flag, u"Y"_s);
    QCOMPARE(left, 0);
    // USECHK is 'N' for this day, so the flag turns to N although a quantity of 100 is stored.
    wf_outqty_chk(fKDM->db, u"CT001"_s, u"04"_s, u"20260106"_s, u"TL001"_s, left, flag); // not in use
    QCOMPARE(flag, u"N"_s);
    QCOMPARE(left, 0);
    // init() does not clear L111, so the 100 waybills are removed here.
    QVERIFY(TestDatabase::exec(u"DELETE FROM L111 WHERE CUSCDE = 'TL001'"_s));

    // 65 order rows with keys and numbers; key K002 was uploaded already, K003 has a quote.
    QVERIFY(TestDatabase::exec(u"DELETE FROM L224 WHERE CUSCDE = 'TL001'"_s));
    // Keys K001 to K065. Number 2 alone gets UPLOAD = 'Y' and must stay untouched by the
    // write-back.
    QString keys;
    for (int i = 1; i <= 65; ++i)
        keys += u"%1('TL001', 'K%2', '%3')"_s.arg(i > 1 ? u", "_s : QString())
                    .arg(i, 3, 10, QChar(u'0'))
                    .arg(i == 2 ? u"Y"_s : u"N"_s);
    QVERIFY(TestDatabase::exec(u"INSERT INTO L224 (CUSCDE, INDEXK, UPLOAD) VALUES "_s + keys));
    // The quote is doubled for the SQL literal; the stored key is K'X. The write-back must quote
    // it as well to find this row.
    QVERIFY(TestDatabase::exec(u"INSERT INTO L224 (CUSCDE, INDEXK, UPLOAD) VALUES ('TL001', 'K''X', 'N')"_s));
    // The first list is the header row, at the index 0 that the call below receives. The columns
    // are found by these titles, as the two refusals at the end show.
    QList<QStringList> sheet = {{u"받는분"_s, u"업로드키"_s, u"운송장번호"_s}};
    for (int i = 1; i <= 65; ++i)
        sheet << QStringList{u"김"_s, u"K%1"_s.arg(i, 3, 10, QChar(u'0')),
                             u"39%1"_s.arg(i, 10, 10, QChar(u'0'))};
    // The last row has a number but no key. It must not make the call fail.
    sheet << QStringList{u"이"_s, u"K'X"_s, u"399999999999"_s}
          << QStringList{u"박"_s, u""_s, u"390000000000"_s};
    QString message;
    // The courier goes in as 44, while the rows written are expected to carry 04.
    QVERIFY2(wf_L224_dun_Update(fKDM->db, sheet, 0, u"TL001"_s, u"44"_s, message), qPrintable(message));
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT INDEXK, DUNCDE, TAKCDE FROM L224 WHERE CUSCDE = 'TL001' ORDER BY INDEXK"_s);
    QVERIFY(q.Open());
    QHash<QString, QString> written;
    for (q.First(); !q.Eof(); q.Next())
        written.insert(q.FieldByName(u"INDEXK"_s).AsString(),
                       q.FieldByName(u"DUNCDE"_s).AsString() + u'|' + q.FieldByName(u"TAKCDE"_s).AsString());
    // Number and courier joined by a bar, so "|" for K002 means that both are still empty. K001
    // and K065 are the two ends of the numbered keys.
    QCOMPARE(written.value(u"K001"_s), u"390000000001|04"_s);
    QCOMPARE(written.value(u"K002"_s), u"|"_s); // uploaded already
    QCOMPARE(written.value(u"K065"_s), u"390000000065|04"_s);
    QCOMPARE(written.value(u"K'X"_s), u"399999999999|04"_s);

    message.clear();
    // A sheet without the key title is refused with a message of its own, and so is one without
    // the waybill title. The second call has to replace the text of the first.
    QVERIFY(!wf_L224_dun_Update(fKDM->db, {{u"운송장번호"_s}, {u"1"_s}}, 0, u"TL001"_s, u"04"_s, message));
    QCOMPARE(message, u"주문서 수집db  매칭에 필요한 업로드 키 항목이 없습니다."_s);
    QVERIFY(!wf_L224_dun_Update(fKDM->db, {{u"업로드키"_s}, {u"1"_s}}, 0, u"TL001"_s, u"04"_s, message));
    QCOMPARE(message, u"주문서 수집db  매칭에 필요한 송장번호  항목이 없습니다."_s);
}

// Creates a QApplication, which the screens need, because Qt Widgets is in use. The class with
// Q_OBJECT is declared in this .cpp, so the generated .moc has to be included here, below the
// class.
QTEST_MAIN(tst_OrderLoad)
#include "tst_orderload.moc"

void tst_OrderLoad::demoOrdersBecomeDeliveryRows()
{
    const QString path = scratchFolder() + u"/nuri_generate.xlsx"_s;
    // Without repeatedWaybillEvery, unlike demoCustomerWorkbook(), since no row error is expected
    // before the generation.
    const datagen::OrderWorkbook::Options options{.rows = 12, .seed = 8};
    QVERIFY(datagen::OrderWorkbook::write(path, options));
    // kBaseline covers TL001 alone, so the rows of PX00002 are cleared here; the counts 12 and 1
    // below depend on it.
    QVERIFY(TestDatabase::exec(u"DELETE FROM L111 WHERE CUSCDE = 'PX00002'"_s));
    QVERIFY(TestDatabase::exec(u"DELETE FROM L133 WHERE CUSCDE = 'PX00002'"_s));
    auto *s = f.open<TfLB5101>();
    s->juso_chk2->setChecked(false);
    // Returns the step that failed, or an empty string when the load went through. It receives
    // customer and layout itself, which is why openFor() is not used.
    const QString step = orderfileload::load(s, u"PX00002"_s, u"1"_s, path, u"AA"_s);
    QVERIFY2(step.isEmpty(), qPrintable(step));
    QCOMPARE(s->grdview->RecordCount(), 12);
    QCOMPARE(s->LblErrLine->text(), QString());

    QVERIFY(clickCommand(s, Nick2B));
    QVERIFY2(!s->state.gGenFailed, qPrintable(f.messages().last().text));
    QCOMPARE(s->state.gGenCount, 12);
    QCOMPARE(s->lbladmchh->text(), s->state.gBatchNo + u"차 "_s);
    const QList<QStringList> orders = datagen::OrderWorkbook::rows(options);
    // The first order, one from the middle and the last stand for the twelve.
    for (int i : {0, 7, 11}) {
        const QStringList &o = orders.at(i);
        // The row is found by its waybill number, column 10 of the order. CONCAT_WS leaves out
        // NULL values, so a NULL in one of the columns shortens the text and the comparison fails.
        const QString stored = TestDatabase::scalar(
            u"SELECT CONCAT_WS('|', ORDCDE, MEMNME, OWNAD1, ORDQTY, TAKCDE, ADMCHH, WIPGBN) FROM L111 "
            u"WHERE CUSCDE = 'PX00002' AND DUNCDE = "_s +
            sqlQuote(o.at(10)));
        QCOMPARE(
            stored,
            QStringList({o.at(0), o.at(1), o.at(3), o.at(8), u"04"_s, s->state.gBatchNo, u"3"_s}).join(u'|'));
    }
    // Twelve delivery rows but one L133 row: it is written per generation and not per order.
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L133 WHERE CUSCDE = 'PX00002'"_s), u"1"_s);

    // The same file again: its numbers are taken, so every row is an error row and nothing more is written.
    QCOMPARE(s->CUSSLN_SA->text(), QString()); // the layout is not remembered
    FileDialogSpy dialogs;
    dialogs.answer(path);
    // The generation emptied the layout field, so it has to be entered again. The customer is
    // still set.
    QVERIFY(orderfileload::typeAndLeave(s->CUSSLN_SA, u"1"_s));
    QVERIFY(clickCommand(s, Nick1B));
    QVERIFY(s->rows().errors(0).contains(u"송장번호 중복 에러"_s));
    QVERIFY(!s->LblErrLine->text().isEmpty());
    QVERIFY(clickCommand(s, Nick2B));
    // Still 12 and 1: the second generation added neither delivery rows nor another L133 row.
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L111 WHERE CUSCDE = 'PX00002'"_s), u"12"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L133 WHERE CUSCDE = 'PX00002'"_s), u"1"_s);
}
