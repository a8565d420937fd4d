// The delivery tracking screen on the demo database with the generated
// waybills: which waybill a number shows to which user, the panel's
// completions, the two ways of opening it, its C/S records and the receiver
// address change.

#include "customers/tfas1000x.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcscrollbox.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "platform/installationconfig.h"
#include "platform/registrykeys.h"
#include "platform/sqlquote.h"
#include "platform/tregistry.h"
#include "shell/tfkdm.h"
#include "shell/tflm0002.h"
#include "tests/support/commands.h"
#include "tests/support/fakehttpservice.h"
#include "tests/support/gridtyping.h"
#include "tests/support/modaldriver.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"
#include "tests/support/writesweep.h"
#include "tools/datagen/datagenerator.h"
#include "tracking/csrecordgrid.h"
#include "tracking/tfli5126.h"
#include "tracking/tfli5126w.h"
#include "tracking/tfli5126x.h"
#include "tracking/tfli5128.h"
#include "tracking/tfpocxgrid.h"
#include "tracking/trackingpage.h"
#include "tracking/trackingtext.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace Qt::StringLiterals;
using writesweep::comeForward;

namespace {

// The screen gives this same answer for a number that does not exist and for one outside the
// user's scope, so a user cannot tell the two apart.
const QString kNotFound = u"조회된 결과가 없습니다..."_s;

// The parts of a login that decide which waybills may be seen. A member left empty sets no
// restriction of its own, except the employee, for whom loginAs puts in a default.
struct User
{
    QString userClass;
    QString customer;
    QString level;
    QString employee;
};

// Sets the session globals the tracking screen reads. The name 이수진 returns in the note of an
// address change, and the default employee 22600001 is the one the C/S tests treat as the record's
// own author. Clearing gAgencyEmployee keeps staff logins from being taken for agency staff.
void loginAs(const User &u)
{
    gUserClass = u.userClass;
    gCUSCDE = u.customer;
    gLVLCDE = u.level;
    gSABUNN = u.employee.isEmpty() ? u"22600001"_s : u.employee;
    gKORNME = u"이수진"_s;
    gAgencyEmployee.clear();
    gDPTCDE = u"104"_s;
}

// Reads one value straight from the database, so the tests compare the screen with what is really
// stored. The values go in through sqlFormat, which handles their quoting.
QString stored(const QString &sql, const QStringList &values = {})
{
    return TestDatabase::scalar(sqlFormat(sql, values));
}

// Shared by the fake server's route and by the address put into gFIXIP2. Both have to agree, or
// the address search gets no answer.
constexpr char kZipPath[] = "/apijuso/jusoApi.asp";

// In the zip-code search: searches "세종대로", takes the first address and confirms it with the detail.
void chooseAddress(TfAS1000X *d, const QString &detail)
{
    // The search field opens filled with the waybill's old address, so it is emptied before
    // typing.
    d->JUUSOO_SA->clear();
    typeText(d->JUUSOO_SA, u"세종대로"_s);
    QTest::keyClick(d->JUUSOO_SA, Qt::Key_Return);
    TktGrid *list = d->cxGrid2TableView1;
    // The addresses arrive over HTTP while the event loop runs, so the list is waited for and not
    // read at once.
    QTRY_VERIFY(list->RecordCount() > 0);
    doubleClickRow(list, 0);
    // The detail may be empty. Enter then still confirms the chosen address.
    typeText(d->CUSTA2_MR, detail);
    QTest::keyClick(d->CUSTA2_MR, Qt::Key_Return);
}

} // namespace

class tst_TfLI5126 : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    // Stands in for both the tracking page and the zip-code service, so the tests need no network.
    FakeHttpService fake;
    // Receives the day's history of tracked numbers. The folder is new for each run and is removed
    // with the object, so the history starts out empty.
    QTemporaryDir home;

    // Opens a new window at each call, even for a number already on show, and calls wf_Display
    // directly without any key press. The number may contain dashes. Each number shown this way
    // also enters the day's history, on which waybillHistory relies.
    TfLI5126 *track(const QString &number)
    {
        auto *s = f.open<TfLI5126>();
        s->DUNCDE_SA->setText(number);
        s->wf_Display();
        return s;
    }

    // Types the number over the field's text; Enter shows it.
    static void typeNumber(TfLI5126 *s, const QString &number, bool enter)
    {
        // QVERIFY returns from the function it stands in, so a failure here ends this helper and
        // marks the test failed, but the calling test goes on.
        QVERIFY(focusByTab(s->DUNCDE_SA));
        // The typed text replaces the selection; without it the digits would be added to the old
        // number.
        s->DUNCDE_SA->selectAll();
        typeText(s->DUNCDE_SA, number);
        if (enter)
            pressKey(Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        // Has to come first: the date, the generator and the screens all use the database this
        // sets up.
        QVERIFY2(f.setUp(true), qPrintable(f.errorText()));
        // The day's history file of the tracked numbers.
        TRegistry reg;
        reg.openKey(SettingsKey);
        // Done before the first waybill is tracked, so that the history goes to the temporary
        // folder and not to the user's own.
        reg.writeString(u"HomeDir"_s, home.path());
        datagen::GeneratorOptions o = datagen::GeneratorOptions::demo();
        // The generator is given the database's date, not the computer's. Rules that compare a
        // record with the current day would otherwise disagree around midnight or between
        // differing clocks.
        o.today = f.kdm()->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
        datagen::DataGenerator generator(f.kdm()->db);
        QVERIFY2(generator.run(o), qPrintable(generator.errorText()));
        QVERIFY(fake.isListening());
        // Sends the page part of the screen to the fake server, whose fixed text completesThePanel
        // then looks for.
        platform::InstallationConfig::instance().setValue(u"Tracking/FallbackPageUrl"_s,
                                                          fake.url().toString());
        fake.on("GET", "/tracking/trackingOld.asp",
                FakeHttpService::Answer::text("<html><body><p>배송조회 페이지</p></body></html>",
                                              "text/html; charset=utf-8"));
        // The answer is the same whatever is searched. Its road address ends in two bracketed
        // parts, which the address change has to strip.
        fake.on(
            "GET", kZipPath,
            FakeHttpService::Answer::text(
                R"j({"status":"정상","result":[{"zipcde":"04524","rAddr":"서울특별시 중구 세종대로 110 (태평로1가) (서울시청)","jAddr":"서울특별시 중구 태평로1가 31"}]})j",
                "application/json; charset=utf-8"));
    }
    void init()
    {
        loginAs({u"사원"_s, {}, {}, {}});
        // The search text is appended to this address, so it has to end with the parameter name
        // and the equals sign.
        gFIXIP2 = fake.url(QString::fromLatin1(kZipPath)).toString() + u"?keyword="_s;
    }
    void cleanup() { f.closeScreens(); }

    // QTest runs these in the order declared, on one database that is not reset in between. The
    // order matters: waybillHistory expects numbers tracked by the tests before it, and tests that
    // change rows first put them into the state they need.
    void scopeByUserKind_data();
    void scopeByUserKind();
    void linkedNumbers();
    void completesThePanel();
    void keepsTheDisplayWhenNotFound();
    void opensOneWindowPerNumber();
    void emptyCsGridShowsNoRow_data();
    void emptyCsGridShowsNoRow();
    void csRecordRules_data();
    void csRecordRules();
    void csRecordCases_data();
    void csRecordCases();
    void addsCsRecords();
    void csProgressShowsEachWaybillsLatestState();
    void findsTheCsTypeByName_data();
    void findsTheCsTypeByName();
    void itemList_data();
    void itemList();
    void waybillHistory();
    void changesTheReceiverAddress_data();
    void changesTheReceiverAddress();
    void addressChangeFailureLeavesNothing();
    void twoWindowsChangeTheAddress();
    void opensMaximizedWithItsPages();
};

void tst_TfLI5126::scopeByUserKind_data()
{
    // A number, or a customer whose first waybill is tracked; the user; shown or not.
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("userClass");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("employee");
    QTest::addColumn<bool>("shown");
    QTest::newRow("staff: any") << u"9000-0000-0012"_s << u"사원"_s << QString() << QString() << QString()
                                << true;
    // PX00001 owns 900000000012. The next row asks for the same waybill as PX00002, so the
    // customer alone decides the difference.
    QTest::newRow("customer: own") << u"900000000012"_s << u"거래처"_s << u"PX00001"_s << QString()
                                   << QString() << true;
    QTest::newRow("customer: another's")
        << u"900000000012"_s << u"거래처"_s << u"PX00002"_s << QString() << QString() << false;
    QTest::newRow("agency: below its level")
        << u"900000000093"_s << u"대리점"_s << QString() << u"OWN"_s << QString() << true;
    QTest::newRow("agency: another level")
        << u"900000000093"_s << u"대리점"_s << QString() << u"9999"_s << QString() << false;
    // An agency user without a level is not restricted, unlike the one with level 9999 in the row
    // before.
    QTest::newRow("agency: no level sees all")
        << u"900000000012"_s << u"대리점"_s << QString() << QString() << QString() << true;
    QTest::newRow("branch: its customers")
        << u"BIZ"_s << u"영업점"_s << QString() << QString() << u"OWN"_s << true;
    QTest::newRow("branch: another's")
        << u"BIZ"_s << u"영업점"_s << QString() << QString() << u"22600005"_s << false;
}

void tst_TfLI5126::scopeByUserKind()
{
    QFETCH(QString, number);
    QFETCH(QString, userClass);
    QFETCH(QString, customer);
    QFETCH(QString, level);
    QFETCH(QString, employee);
    QFETCH(bool, shown);
    // "BIZ": a waybill of a customer with a sales agency; "OWN": the level
    // (its agency's, the first four characters) or the sales agency of the waybill's customer.
    if (number == u"BIZ"_s)
        number = stored(u"SELECT MIN(A.DUNCDE) FROM L111 A JOIN L003 H ON H.CUSCDE = A.CUSCDE "
                        u"WHERE H.BIZSAB NOT IN ('', '22600005')"_s);
    // Customers of 22600005 are left out of the choice, so the row that logs in as that branch is
    // certain to meet another's customer. The check also stops the test if the demo data holds no
    // such waybill.
    QVERIFY(!number.isEmpty());
    const QString customerOf = u" FROM L111 A JOIN L003 H ON H.CUSCDE = A.CUSCDE WHERE A.DUNCDE = %s"_s;
    // Four characters are the agency's own level, while the customer's may be longer. The row thus
    // tests that customers below the level are included, not just those with an equal code.
    if (level == u"OWN"_s)
        level = stored(u"SELECT LEFT(H.LVLCDE, 4)"_s + customerOf, {tracking::waybillNumber(number)});
    // The placeholder is resolved after BIZ has become a real number, since the sales agency is
    // looked up through that waybill.
    if (employee == u"OWN"_s)
        employee = stored(u"SELECT H.BIZSAB"_s + customerOf, {number});
    loginAs({userClass, customer, level, employee});
    auto *s = track(number);
    if (shown) {
        // Covers the dashes too: 9000-0000-0012 is shown as 900000000012.
        QCOMPARE(s->DUNCDE_MR->text(), tracking::waybillNumber(number));
        // Other messages are allowed; only the not-found text would contradict a shown waybill.
        // The size is tested first because last() needs at least one message.
        QVERIFY(!f.messages().requests().size() || f.messages().last().text != kNotFound);
    } else {
        QCOMPARE(f.messages().last().text, kNotFound);
        QVERIFY(s->DUNCDE_MR->text().isEmpty());
    }
}

void tst_TfLI5126::linkedNumbers()
{
    // A number known only from scans shows the waybill that names it, with that waybill's C/S records.
    auto *s = track(u"800000000041"_s);
    // The panel shows the waybill found, while the input field keeps the number that was asked
    // for.
    QCOMPARE(s->DUNCDE_MR->text(), u"900000000045"_s);
    QCOMPARE(s->DUNCDE_SA->text(), u"800000000041"_s);
    QCOMPARE(QString::number(s->grd1->RecordCount()),
             stored(u"SELECT COUNT(*) FROM L114 WHERE DUNCDE = '900000000045'"_s));

    // A number that is only some waybill's linked number: the second statement, without box type.
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, CHNCDE, DAAJNG, MEMNME) "
        u"VALUES ('20261201', '555000000017', 'PX00001', '555000000028', 'B', '연결수화인')"_s));
    // This number exists only in CHNCDE of the waybill just written, so the lookup by own number
    // finds nothing and the one by linked number has to answer.
    s->DUNCDE_SA->setText(u"555000000028"_s);
    s->wf_Display();
    QCOMPARE(s->DUNCDE_MR->text(), u"555000000017"_s);
    QCOMPARE(s->MEMNME_MR->text(), u"연결수화인"_s);
    QVERIFY(s->boxnme_mr->text().isEmpty());
    QCOMPARE(s->CHNCDE1_MR->text(), u"555000000028"_s);
    // The same waybill by its own number shows its box type.
    s->DUNCDE_SA->setText(u"555000000017"_s);
    s->wf_Display();
    // The box type comes from DAAJNG, which is B in both cases. It appears only when the waybill
    // is found by its own number.
    QCOMPARE(s->boxnme_mr->text(), u"소"_s);
    // Removed again so that later tests see the generated data alone.
    QVERIFY(TestDatabase::exec(u"DELETE FROM L111 WHERE DUNCDE = '555000000017'"_s));
}

void tst_TfLI5126::completesThePanel()
{
    // No sender on the waybill: the customer stands in.
    auto *s = track(u"900000000082"_s);
    // The name, address and telephone are each compared with the customer's row, so a partial
    // fallback would show up.
    QCOMPARE(s->SNDNME_MR->text(), stored(u"SELECT CUSNME FROM L003 WHERE CUSCDE = 'PX00002'"_s));
    QCOMPARE(s->SNDAD1_MR->text(), stored(u"SELECT CUSADD FROM L003 WHERE CUSCDE = 'PX00002'"_s));
    QCOMPARE(s->SNDTEL_MR->text(), stored(u"SELECT CUSTEL FROM L003 WHERE CUSCDE = 'PX00002'"_s));
    const QString raw = stored(u"SELECT OWNTEL FROM L111 WHERE DUNCDE = '900000000082'"_s);
    QCOMPARE(s->OWNTEL_MR->text(), rm_format_Telephone(raw));
    // The comparison before it would also hold if formatting left the digits unchanged. The dash
    // proves that it did something.
    QVERIFY2(s->OWNTEL_MR->text().contains(u'-'), qPrintable(s->OWNTEL_MR->text()));
    QVERIFY(!s->ITMLST_1_MR->text().isEmpty());
    // The waybill's linked partner numbers, and its return follow-up.
    QVERIFY(TestDatabase::exec(u"INSERT INTO L107 (DUNCDE, YUNCDE) VALUES ('900000000034', 'KG-0001'), "
                               u"('900000000034', 'KG-0002')"_s));
    s->DUNCDE_SA->setText(u"900000000034"_s);
    s->wf_Display();
    // Both partner numbers written to L107 are offered in the list, not just the first.
    QCOMPARE(s->cb1->count(), 2);
    QCOMPARE(s->CHNCDE1_MR->text(), u"700000000033"_s);
    // A return follow-up has no kind of its own.
    QCOMPARE(s->kcEdit3->text(), QString());
    // The button tracks the linked number in the same window. The follow-up it shows names the
    // waybill it came from in WONCDE_MR, so the link can be followed both ways.
    s->btnCHNCDE->click();
    QCOMPARE(s->DUNCDE_MR->text(), u"700000000033"_s);
    QCOMPARE(s->WONCDE_MR->text(), u"900000000034"_s);
    s->DUNCDE_SA->setText(u"900000000045"_s);
    s->wf_Display();
    QCOMPARE(s->CHNCDE1_MR->text(), u"800000000041"_s);
    // In contrast to the return follow-up above, an ordinary link does show its kind.
    QCOMPARE(s->kcEdit3->text(), u"일반"_s);
    // The page of the number, in the fallback page.
    QTRY_VERIFY(s->TabSheet4->WebBrowser1->toPlainText().contains(u"배송조회 페이지"_s));
    // The page is asked for with the number of the waybill on show, 900000000045.
    QVERIFY(s->TabSheet4->url().toString().endsWith(u"invoice=900000000045"_s));
}

void tst_TfLI5126::keepsTheDisplayWhenNotFound()
{
    // A failed search must leave the panel and its C/S list as they were, which means the field
    // and the panel can then hold different numbers. csRecordCases tests what that means for
    // saving.
    auto *s = track(u"900000000012"_s);
    QVERIFY(s->grd1->RecordCount() >= 1);
    s->DUNCDE_SA->setText(u"999999999999"_s);
    s->wf_Display();
    QCOMPARE(f.messages().last().text, kNotFound);
    QCOMPARE(s->DUNCDE_MR->text(), u"900000000012"_s);
    QVERIFY(s->grd1->RecordCount() >= 1);
    // A 13-character number typed over it shows at once; while the previous value is empty it does not.
    QVERIFY(TestDatabase::exec(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE) VALUES ('20261201', "
                               u"'5550000000392', 'PX00001')"_s));
    // No wf_Display follows: setting the text is enough here, because the value it replaces,
    // 999999999999, is not empty.
    s->DUNCDE_SA->setText(u"5550000000392"_s);
    QCOMPARE(s->DUNCDE_MR->text(), u"5550000000392"_s);
    auto *fresh = f.open<TfLI5126>();
    // In a new window the field was empty before, so the same text shows nothing until it is
    // entered.
    fresh->DUNCDE_SA->setText(u"5550000000392"_s);
    QVERIFY(fresh->DUNCDE_MR->text().isEmpty());
    QVERIFY(TestDatabase::exec(u"DELETE FROM L111 WHERE DUNCDE = '5550000000392'"_s));
}

void tst_TfLI5126::opensOneWindowPerNumber()
{
    framework::MainForm *main = framework::mainForm();
    // Without an owner the window is found again by its number. The dashes do not matter, as the
    // later call without them returns the same window.
    QWidget *first = main->openTracking(u"9000-0000-0012"_s, nullptr);
    QVERIFY(first);
    auto *s = qobject_cast<TfLI5126 *>(first);
    QVERIFY(s);
    QCOMPARE(s->DUNCDE_MR->text(), u"900000000012"_s);
    QWidget *other = main->openTracking(u"900000000023"_s, nullptr);
    QVERIFY(other && other != first);
    QCOMPARE(main->openTracking(u"900000000012"_s, nullptr), first);
    // The existing window is also brought to the front. Activation passes through the event loop,
    // so it is waited for.
    QTRY_COMPARE(f.mainForm()->findChild<QMdiArea *>()->activeSubWindow()->widget(), first);
    // From a list: a new window each time, owned by the list.
    QWidget *a = main->openTracking(u"900000000012"_s, other);
    QWidget *b = main->openTracking(u"900000000012"_s, other);
    QVERIFY(a && b && a != b && a != first);
}

void tst_TfLI5126::emptyCsGridShowsNoRow_data()
{
    // Typed into the number field and entered (none: the screen as it opens); the
    // first cell of the one row: the entry row's number once a waybill is shown.
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("first");
    QTest::newRow("as it opens") << QString() << QString();
    QTest::newRow("a number not found") << u"999999999999"_s << QString();
    QTest::newRow("a waybill without C/S records") << u"900000000071"_s << u"1"_s;
}

void tst_TfLI5126::emptyCsGridShowsNoRow()
{
    // The C/S grid without records shows no zeros in its shown columns.
    QFETCH(QString, number);
    QFETCH(QString, first);
    // The generated data may hold records for this waybill, and the last row needs it to have
    // none.
    QVERIFY(TestDatabase::exec(u"DELETE FROM L114 WHERE DUNCDE = '900000000071'"_s));
    auto *s = f.open<TfLI5126>(u"LI5126"_s);
    QVERIFY(s);
    if (!number.isEmpty()) {
        QVERIFY(focusByTab(s->DUNCDE_SA));
        typeText(s->DUNCDE_SA, number);
        QTest::keyClick(s->DUNCDE_SA, Qt::Key_Return);
    }
    QCOMPARE(s->grd1->RecordCount(), 0);
    const QAbstractItemModel *shown = s->grd1->model();
    // The grid keeps one row on display although RecordCount is 0, and that row is what the user
    // sees.
    QCOMPARE(shown->rowCount(), 1);
    // Hidden columns may hold values and are passed over. Among the shown ones the first may carry
    // the entry row's number 1, and the rest have to be blank rather than 0.
    for (int col = 0; col < shown->columnCount(); ++col) {
        if (!s->grd1->isColumnHidden(col))
            QCOMPARE(shown->index(0, col).data().toString(), col == 0 ? first : QString());
    }
}

void tst_TfLI5126::csRecordRules_data()
{
    // A record of the waybill as stored; what the user changes in it; refused with.
    QTest::addColumn<QString>("author");
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("claimEnd");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("refusal");
    const QString me = u"22600001"_s;
    const QString other = u"22630001"_s;
    // Each row stores one record and changes one field, so the refusal can be traced to a single
    // rule. An empty refusal means that the change must be saved.
    QTest::newRow("own record, text")
        << me << 0 << u"01"_s << QString() << u"GIITAR"_s << u"메모"_s << QString();
    // The state may be changed by anybody, whereas the remark in the next row is reserved for the
    // employee who wrote the record.
    QTest::newRow("another's, state only")
        << other << 0 << u"01"_s << QString() << u"CSSGBN"_s << u"2"_s << QString();
    QTest::newRow("another's, remark")
        << other << 0 << u"01"_s << QString() << u"GIITAR"_s << u"메모"_s << u"입력사원만 수정 가능합니다."_s;
    // Even the author cannot change a record once its day has passed.
    QTest::newRow("yesterday's, own") << me << 1 << u"01"_s << QString() << u"GIITAR"_s << u"메모"_s
                                      << u"현재일자 이전으로는  수정할 수 없습니다."_s;
    // The lower-case y counts as confirmed just as Y does.
    QTest::newRow("claim confirmed") << me << 0 << u"12"_s << u"y"_s << u"GIITAR"_s << u"메모"_s
                                     << u"클레임 확정이 되어 있는 데이터는 수정이 불가능 합니다."_s;
    // The confirmation locks claim records only. A record of type 01 on the same waybill stays
    // open to changes.
    QTest::newRow("other type of a confirmed claim")
        << me << 0 << u"01"_s << u"Y"_s << u"GIITAR"_s << u"메모"_s << QString();
    // State 2 is completed, and a record cannot be completed while its type is empty.
    QTest::newRow("completed without type")
        << me << 0 << QString() << QString() << u"CSSGBN"_s << u"2"_s << u"상담유형을 입력하여 주세요..."_s;
}

void tst_TfLI5126::csRecordRules()
{
    QFETCH(QString, author);
    QFETCH(int, daysAgo);
    QFETCH(QString, type);
    QFETCH(QString, claimEnd);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, refusal);
    const QString number = u"900000000071"_s;
    // Counted back from the database's date, which is also the date of the records written below.
    const QString day = QDate::fromString(f.kdm()->gm_Rtn_SysDateTime(u"YYYYMMDD"_s), u"yyyyMMdd"_s)
                            .addDays(-daysAgo)
                            .toString(u"yyyyMMdd"_s);
    // Records and claim marks are cleared first, because each data row works on the same waybill
    // and would otherwise inherit the previous one's lock.
    QVERIFY(TestDatabase::exec(u"DELETE FROM L114 WHERE DUNCDE = '900000000071'"_s));
    QVERIFY(TestDatabase::exec(u"DELETE FROM L118 WHERE DUNCDE = '900000000071'"_s));
    QVERIFY(TestDatabase::exec(
        sqlFormat(u"INSERT INTO L114 (DUNCDE, SLINEE, SABUNN, CSSDAT, CSSTIM, CSSGBN, CSSCDE) "
                  u"VALUES (%s, 1, %s, %s, '09:00', '1', %s)"_s,
                  {number, author, day, type})));
    if (!claimEnd.isEmpty())
        QVERIFY(TestDatabase::exec(
            sqlFormat(u"INSERT INTO L118 (DUNCDE, CLIEND) VALUES (%s, %s)"_s, {number, claimEnd})));
    auto *s = track(number);
    TktGrid *g = s->grd1;
    QCOMPARE(g->RecordCount(), 1);
    focusCell(g, g->FindCi(field), 1);
    typeInCell(g, value);
    // Enter ends the editing, so the typed value is in the grid before it is saved.
    pressKey(Qt::Key_Return);
    // Counted just before the save, so messages from loading the waybill do not take part in the
    // check.
    const int before = f.messages().count();
    QVERIFY(clickCommand(s->CA1, SaveB));
    // Reads the remark and the state together, so an unwanted change of the other field is noticed
    // too. The record starts as "|1"; a saved remark gives "메모|1", a saved state "|2", and a
    // refusal leaves "|1".
    const QString giitar =
        stored(u"SELECT CONCAT(GIITAR, '|', CSSGBN) FROM L114 WHERE DUNCDE = %s"_s, {number});
    if (refusal.isEmpty()) {
        QVERIFY2(f.messages().count() == before, qPrintable(f.messages().last().text));
        QCOMPARE(giitar, field == u"GIITAR"_s ? value + u"|1"_s : u"|"_s + value);
    } else {
        QVERIFY(f.messages().count() > before);
        QCOMPARE(f.messages().last().text, refusal);
        QCOMPARE(giitar, u"|1"_s);
    }
    // A confirmation left behind would lock this waybill's claim records for later tests.
    QVERIFY(TestDatabase::exec(u"DELETE FROM L118 WHERE DUNCDE = '900000000071'"_s));
}

void tst_TfLI5126::csRecordCases_data()
{
    // The number shown (Enter) and one typed over it afterwards ("enter:" with
    // Enter: not found, the display stays); the user; the
    // waybill's record (author: its own employee or another's, its type, its
    // claim confirmed); what the user does with the C/S bar (add a record,
    // edit the remarks or the type of record 1, delete it); refused with;
    // the waybill under which an added record is stored and listed.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typedAfter");
    QTest::addColumn<QString>("userClass");
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("claim");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("storedUnder");
    const QString staff = u"사원"_s;
    const QString w = u"900000000071"_s;
    const QString unknown = u"999999999999"_s;
    const QString noWaybill = u"조회된 운송장이 없습니다. 운송장을 조회한 후 입력해 주세요."_s;
    const QString noDelete = u"클레임 확정이 되어 있는 데이터는 삭제가 불가능 합니다."_s;
    const QString noChange = u"클레임 확정이 되어 있는 데이터는 수정이 불가능 합니다."_s;
    const QString n;
    // With no waybill on show there is nothing to attach a record to, so adding is refused and
    // nothing is stored.
    QTest::newRow("unknown number: add")
        << unknown << n << staff << n << n << false << u"add"_s << noWaybill << n;
    // The record belongs to the waybill on show. The number typed afterwards does not count until
    // it has been found, and the next row says the same for one that was entered and not found.
    QTest::newRow("number changed after display: add")
        << w << unknown << staff << n << n << false << u"add"_s << n << w;
    QTest::newRow("unknown number tracked after display: add")
        << w << u"enter:"_s + unknown << staff << n << n << false << u"add"_s << n << w;
    // Here the number typed since is a real waybill without a confirmed claim. The deletion has to
    // be judged by the waybill on show and is therefore refused.
    QTest::newRow("number changed after display: delete a confirmed claim's record")
        << w << u"900000000012"_s << staff << u"me"_s << u"12"_s << true << u"delete"_s << noDelete << n;
    QTest::newRow("number changed after display: edit a confirmed claim's record")
        << w << unknown << staff << u"me"_s << u"13"_s << true << u"edit"_s << noChange << n;
    // The number entered is known from scans alone, so the record goes to the waybill that names
    // it.
    QTest::newRow("scan-only number: add")
        << u"800000000041"_s << n << staff << n << n << false << u"add"_s << n << u"900000000045"_s;
    // The lock looks at the stored type 12, not at the new type 01. Otherwise changing the type
    // would be a way round the confirmation.
    QTest::newRow("confirmed claim: its type changed away")
        << w << n << staff << u"me"_s << u"12"_s << true << u"retype"_s << noChange << n;
    QTest::newRow("confirmed claim: delete")
        << w << n << staff << u"me"_s << u"20"_s << true << u"delete"_s << noDelete << n;
    QTest::newRow("confirmed claim: a record of another type is deleted")
        << w << n << staff << u"me"_s << u"01"_s << true << u"delete"_s << n << n;
    QTest::newRow("another employee's record: delete") << w << n << staff << u"other"_s << u"01"_s << false
                                                       << u"delete"_s << u"입력사원만 삭제가능합니다."_s << n;
    QTest::newRow("another employee's record: edit") << w << n << staff << u"other"_s << u"01"_s << false
                                                     << u"edit"_s << u"입력사원만 수정 가능합니다."_s << n;
    // No refusal text is expected, because a customer is not offered the means to add a record in
    // the first place.
    QTest::newRow("read-only user: add") << w << n << u"거래처"_s << n << n << false << u"add"_s << n << n;
}

void tst_TfLI5126::csRecordCases()
{
    QFETCH(QString, shown);
    QFETCH(QString, typedAfter);
    QFETCH(QString, userClass);
    QFETCH(QString, author);
    QFETCH(QString, type);
    QFETCH(bool, claim);
    QFETCH(QString, action);
    QFETCH(QString, refusal);
    QFETCH(QString, storedUnder);
    const QString w = u"900000000071"_s;
    // The quotes check that the text is stored as typed. The same text later identifies the added
    // record in the table.
    const QString text = u"배송 문의 '급함'"_s;
    // Rows with an empty number or with this text are removed too, because the final checks search
    // for exactly those.
    QVERIFY(TestDatabase::exec(
        sqlFormat(u"DELETE FROM L114 WHERE DUNCDE IN (%s, '900000000045', '') OR CUSRMK = %s"_s, {w, text})));
    QVERIFY(TestDatabase::exec(u"DELETE FROM L118 WHERE DUNCDE IN ('900000000071', '900000000012')"_s));
    const QString today = f.kdm()->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
    if (!author.isEmpty())
        QVERIFY(TestDatabase::exec(
            sqlFormat(u"INSERT INTO L114 (DUNCDE, SLINEE, SABUNN, CSSDAT, CSSTIM, CSSGBN, CSSCDE) VALUES "
                      u"(%s, 1, %s, %s, '09:00', '1', %s)"_s,
                      {w, author == u"me"_s ? u"22600001"_s : u"22630001"_s, today, type})));
    if (claim)
        QVERIFY(TestDatabase::exec(sqlFormat(u"INSERT INTO L118 (DUNCDE, CLIEND) VALUES (%s, 'Y')"_s, {w})));
    const bool customer = userClass == u"거래처"_s;
    // The customer user gets the code of the waybill's own customer. With another one the waybill
    // would not be shown, and the missing bar would prove nothing.
    loginAs({userClass,
             customer ? stored(u"SELECT CUSCDE FROM L111 WHERE DUNCDE = %s"_s, {w}) : QString(),
             {},
             {}});

    auto *s = f.open<TfLI5126>();
    typeNumber(s, shown, true);
    if (!typedAfter.isEmpty()) {
        const bool enter = typedAfter.startsWith(u"enter:"_s);
        // Six is the length of the mark "enter:", which is cut off to leave the number.
        typeNumber(s, enter ? typedAfter.mid(6) : typedAfter, enter);
        if (enter)
            QCOMPARE(f.messages().last().text, u"조회된 결과가 없습니다..."_s);
    }
    TktGrid *g = s->grd1;
    const int before = f.messages().count();
    if (customer) {
        // Neither the records' bar nor an editor of the list is offered.
        QVERIFY(!s->MG->isVisible());
        // clickCommand reports false when the button cannot be clicked, so here the failure is the
        // expected result.
        QVERIFY(!clickCommand(s->CA1, SaveB));
        g->setFocus();
        // Typing into an editable cell would open a line editor inside the grid. The focus
        // afterwards shows that none was opened.
        QTest::keyClicks(g, u"abc"_s);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(!(qobject_cast<QLineEdit *>(focus) && g->isAncestorOf(focus)));
    } else if (action == u"add"_s) {
        // The entry row follows the last record. Typing there adds a record instead of changing
        // one.
        const int row = g->RecordCount() + 1;
        typeInField(g, u"CUSRMK"_s, row, text);
        typeInField(g, u"CSSGBN"_s, row, u"1"_s);
        QVERIFY(clickCommand(s->CA1, SaveB));
    } else if (action == u"edit"_s || action == u"retype"_s) {
        // The two actions differ only in the cell and its new value: the remark, or the type set
        // to 01.
        typeInField(g, action == u"edit"_s ? u"GIITAR"_s : u"CSSCDE"_s, 1,
                    action == u"edit"_s ? u"메모"_s : u"01"_s);
        QVERIFY(clickCommand(s->CA1, SaveB));
    } else {
        focusCell(g, g->FindCi(u"CUSRMK"_s), 1);
        // The question is answered only where the deletion is allowed. A refusal comes before the
        // question, and an unused answer would be left over.
        if (refusal.isEmpty())
            f.messages().answer(dlgYes);
        QVERIFY(clickCommand(s->CA1, DeleteB));
    }
    QVERIFY2(f.messages().problems().isEmpty(), qPrintable(f.messages().problems().join(u'\n')));
    if (refusal.isEmpty()) {
        // A delete asks first; nothing else is said.
        QCOMPARE(f.messages().count(), before + (action == u"delete"_s ? 1 : 0));
    } else {
        QCOMPARE(f.messages().last().text, refusal);
    }

    // Where the typed record went, and that the waybill's list shows it.
    QCOMPARE(stored(u"SELECT IFNULL(GROUP_CONCAT(DUNCDE), '') FROM L114 WHERE CUSRMK = %s"_s, {text}),
             storedUnder);
    // Saving without a valid waybill would show up as a record with an empty number.
    QCOMPARE(stored(u"SELECT COUNT(*) FROM L114 WHERE DUNCDE = ''"_s), u"0"_s);
    if (!storedUnder.isEmpty()) {
        // The original number is entered again, so the list is read back from the database. For
        // the scan-only number 800000000041 the panel shows 900000000045, where the new record is
        // the last one.
        typeNumber(s, shown, true);
        QCOMPARE(s->DUNCDE_MR->text(), storedUnder);
        QCOMPARE(g->GetCellOfTextArray(g->FindCi(u"CUSRMK"_s), g->RecordCount() - 1).toString(), text);
    }
    if (action == u"edit"_s)
        QCOMPARE(stored(u"SELECT GIITAR FROM L114 WHERE DUNCDE = %s"_s, {w}),
                 refusal.isEmpty() ? u"메모"_s : QString());
    // The only such case is refused, so the type must still be the one first stored.
    if (action == u"retype"_s)
        QCOMPARE(stored(u"SELECT CSSCDE FROM L114 WHERE DUNCDE = %s"_s, {w}), type);
    if (action == u"delete"_s)
        QCOMPARE(stored(u"SELECT COUNT(*) FROM L114 WHERE DUNCDE = %s"_s, {w}),
                 refusal.isEmpty() ? u"0"_s : u"1"_s);
    QVERIFY(TestDatabase::exec(u"DELETE FROM L118 WHERE DUNCDE = '900000000071'"_s));
}

void tst_TfLI5126::addsCsRecords()
{
    const QString number = u"900000000071"_s;
    QVERIFY(TestDatabase::exec(u"DELETE FROM L114 WHERE DUNCDE = '900000000071'"_s));
    // The empty date is the condition for the first record to fill it in, which is checked below.
    QVERIFY(TestDatabase::exec(u"UPDATE L111 SET CSSDAT = '' WHERE DUNCDE = '900000000071'"_s));
    auto *s = track(number);
    TktGrid *g = s->grd1;
    QCOMPARE(g->RecordCount(), 0);
    // The first record: serial 1, the waybill's first-C/S date; the time as typed without its colon.
    typeInField(g, u"CUSRMK"_s, 1, u"배송 언제 되나요"_s);
    // The four digits 0930 are stored as 09:30.
    typeInField(g, u"CSSTIM"_s, 1, u"0930"_s);
    typeInField(g, u"CSSGBN"_s, 1, u"1"_s);
    QVERIFY(clickCommand(s->CA1, SaveB));
    const QString today = f.kdm()->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
    // The serial, the author and the date were not typed: saving fills them in from the session
    // and the database's date.
    QCOMPARE(
        stored(u"SELECT CONCAT_WS('|', SLINEE, SABUNN, CSSDAT, CSSTIM, CUSRMK) FROM L114 WHERE DUNCDE = %s"_s,
               {number}),
        u"1|22600001|"_s + today + u"|09:30|배송 언제 되나요"_s);
    QCOMPARE(stored(u"SELECT CSSDAT FROM L111 WHERE DUNCDE = %s"_s, {number}), today);

    // The second: serial 2, a type found by the beginning of its name; the first date stays.
    QVERIFY(TestDatabase::exec(u"UPDATE L111 SET CSSDAT = '20200101' WHERE DUNCDE = '900000000071'"_s));
    // The display is renewed after the date was changed behind the screen's back, and shows the
    // stored record before the second is typed.
    s->wf_Display();
    QCOMPARE(g->RecordCount(), 1);
    typeInField(g, u"CUSRMK"_s, 2, u"주소 바꿔주세요"_s);
    typeInField(g, u"CSSGBN"_s, 2, u"2"_s);
    // Only the beginning of the type's name is typed. It matches a single type, so the code is
    // filled in without a popup.
    typeInField(g, u"CSSCDE"_s, 2, u"주소"_s);
    // Row 1 here is the second record, because the cells are read from 0 while typeInField counts
    // from 1.
    QCOMPARE(g->GetCellOfTextArray(g->FindCi(u"CSSCDE"_s), 1).toString(), u"02"_s);
    QVERIFY(clickCommand(s->CA1, SaveB));
    QCOMPARE(
        stored(u"SELECT CONCAT_WS('|', SLINEE, CSSGBN, CSSCDE) FROM L114 WHERE DUNCDE = %s AND SLINEE = 2"_s,
               {number}),
        u"2|2|02"_s);
    // A later record must leave the waybill's first C/S date alone. The date from 2020 makes an
    // overwrite visible.
    QCOMPARE(stored(u"SELECT CSSDAT FROM L111 WHERE DUNCDE = %s"_s, {number}), u"20200101"_s);
}

void tst_TfLI5126::csProgressShowsEachWaybillsLatestState()
{
    // The C/S progress inquiry over every date of the demo's records, in either state.
    auto *s = f.open<TfLI5128>();
    // Both dates are emptied, which lifts the period, so the generated records are included
    // whatever their dates.
    for (TkcCalEdit *edit : {s->FRMDAT_SA, s->TOODAT_SA}) {
        QVERIFY(focusByTab(edit));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
    }
    s->RB3->setFocus();
    QTest::keyClick(s->RB3, Qt::Key_Space);
    QVERIFY(s->RB3->isChecked());
    QVERIFY(pressCommand(s, FindB));
    // One row per waybill, however many records it has, hence the DISTINCT.
    QCOMPARE(QString::number(s->grd->RecordCount()),
             stored(u"SELECT COUNT(DISTINCT DUNCDE) FROM L114 WHERE CSSGBN IN ('1', '2')"_s));
    // Guards against a comparison that passes because hardly anything was listed.
    QVERIFY(s->grd->RecordCount() > 40);
    // Mismatches are collected and reported together, so one run shows whether a single waybill or
    // the whole rule is wrong.
    QStringList wrong;
    for (int r = 0; r < s->grd->RecordCount(); ++r) {
        const QString duncde = s->grd->GetCellOfTextArray(s->grd->FindCi(u"DUNCDE"_s), r).toString();
        const QString shown = s->grd->GetCellOfTextArray(s->grd->FindCi(u"CSSGBNDSC"_s), r).toString() +
                              u'|' + s->grd->GetCellOfTextArray(s->grd->FindCi(u"REMAR1"_s), r).toString();
        // The latest record is decided by date, then time, then serial, so two records of the same
        // minute still have a definite order.
        const QString latest = stored(
            u"SELECT CONCAT(IF(CSSGBN = '1', '진행', '완료'), '|', CUSRMK) FROM L114 WHERE DUNCDE = %s "
            u"ORDER BY CSSDAT DESC, CSSTIM DESC, SLINEE DESC LIMIT 1"_s,
            {duncde});
        if (shown != latest)
            wrong << duncde + u": "_s + shown + u" / "_s + latest;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

void tst_TfLI5126::findsTheCsTypeByName_data()
{
    // Typed into 처리유형; the popup's row chosen (-1: no popup expected); the cell after.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("choose");
    QTest::addColumn<QString>("code");
    // Values from 0 on are the popup row to take, -2 closes the popup without a choice, and then
    // the typed text stays in the cell.
    QTest::newRow("one match") << u"분실클"_s << -1 << u"13"_s;
    // Two types match 파손. Row 1, counted from 0, is the second one, with code 12.
    QTest::newRow("several: the second") << u"파손"_s << 1 << u"12"_s;
    QTest::newRow("several: closed") << u"파손"_s << -2 << u"파손"_s;
    QTest::newRow("none") << u"없는유형"_s << -1 << u"없는유형"_s;
    // Not searched: the grid's own code check empties an unknown code.
    QTest::newRow("one syllable") << u"파"_s << -1 << QString();
}

void tst_TfLI5126::findsTheCsTypeByName()
{
    QFETCH(QString, typed);
    QFETCH(int, choose);
    QFETCH(QString, code);
    QVERIFY(TestDatabase::exec(u"DELETE FROM L114 WHERE DUNCDE = '900000000071'"_s));
    auto *s = track(u"900000000071"_s);
    TktGrid *g = s->grd1;
    typeInField(g, u"CUSRMK"_s, 1, u"문의"_s);
    bool popup = false;
    // The handler is set up before the typing, because the popup opens while the text is being
    // entered and has to be dealt with from inside.
    if (choose != -1) {
        whenShown<Tfpocxgrid>([&](Tfpocxgrid *p) {
            popup = true;
            QCOMPARE(p->grd->RecordCount(), 2);
            if (choose < 0) {
                p->close();
                return;
            }
            doubleClickRow(p->grd, choose);
        });
    }
    typeInField(g, u"CSSCDE"_s, 1, typed);
    // Also catches a popup that opens without being expected, or one that never appears.
    QCOMPARE(popup, choose != -1);
    QCOMPARE(g->GetCellOfTextArray(g->FindCi(u"CSSCDE"_s), 0).toString(), code);
    // The half-filled record is dropped, so nothing is saved for this waybill.
    QVERIFY(clickCommand(s->CA1, CancelB));
}

void tst_TfLI5126::itemList_data()
{
    // Items and options of the waybill, its item lines; the popup's rows (item|option).
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("rows");
    // The empty option between the two dollar signs is dropped and does not hold its place: y
    // moves up to B, and C is left without an option.
    QTest::newRow("items and options")
        << u"A$B$C"_s << u"x$$y"_s << QStringList() << QStringList{u"A|x"_s, u"B|y"_s, u"C|"_s};
    QTest::newRow("one item") << u"사과"_s << u"1kg"_s << QStringList() << QStringList{u"사과|1kg"_s};
    QTest::newRow("empty item") << QString() << u"1kg"_s << QStringList() << QStringList{u"|1kg"_s};
    // Without options the lines of L109 take that column. The first stands beside the item and the
    // further ones have an empty item.
    QTest::newRow("no options: item lines")
        << u"선물세트"_s << QString() << QStringList{u"배 2입"_s, u"사과 4입"_s}
        << QStringList{u"선물세트|배 2입"_s, u"|사과 4입"_s};
}

void tst_TfLI5126::itemList()
{
    QFETCH(QString, items);
    QFETCH(QString, options);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, rows);
    QVERIFY(TestDatabase::exec(u"DELETE FROM L109 WHERE DUNCDE = '555000000041'"_s));
    QVERIFY(TestDatabase::exec(u"DELETE FROM L111 WHERE DUNCDE = '555000000041'"_s));
    QVERIFY(TestDatabase::exec(sqlFormat(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, ITMLST, ITMOPT) "
                                         u"VALUES ('20261201', '555000000041', 'PX00001', %s, %s)"_s,
                                         {items, options})));
    // The line serials start at 1 and set the order in which the lines are expected.
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY(TestDatabase::exec(sqlFormat(u"INSERT INTO L109 (DUNCDE, ADMSLN, ITMLST) VALUES "
                                             u"('555000000041', %s, %s)"_s,
                                             {QString::number(i + 1), lines.at(i)})));
    // The dashed form leads to the waybill 555000000041 written above.
    auto *s = track(u"5550-0000-0041"_s);
    // A number typed since does not change what the popup shows.
    s->DUNCDE_SA->setText(u"900000000056"_s);
    QStringList shown;
    // Set up before the double-click, which opens the popup. The rows are copied while it is open,
    // as it closes at the end of the handler.
    whenShown<TfLI5126X>([&](TfLI5126X *p) {
        for (int r = 0; r < p->grd->RecordCount(); ++r)
            shown << p->grd->GetCellOfTextArray(0, r).toString() + u'|' +
                         p->grd->GetCellOfTextArray(1, r).toString();
        p->close();
    });
    QTest::mouseDClick(s->ITMLST_1_MR, Qt::LeftButton);
    QCOMPARE(shown, rows);
}

void tst_TfLI5126::waybillHistory()
{
    // The numbers tracked today, in the order tracked; the chosen one goes into the field.
    auto *s = track(u"9000-0000-0060"_s);
    QStringList listed;
    whenShown<TfLI5126W>([&](TfLI5126W *p) {
        for (int r = 0; r < p->grd->RecordCount(); ++r)
            listed << p->grd->GetCellOfTextArray(0, r).toString();
        doubleClickRow(p->grd, int(listed.indexOf(u"900000000023"_s)));
    });
    QTest::mouseDClick(s->DUNCDE_SA, Qt::LeftButton);
    // The first number this test tracked first, the last one last; each once.
    QCOMPARE(listed.value(0), u"900000000012"_s);
    QCOMPARE(listed.value(listed.size() - 1), u"900000000060"_s);
    // Several tests have tracked this number by now, yet it keeps its one place in the list.
    QCOMPARE(listed.count(u"900000000012"_s), 1);
    // Choosing an entry fills the input field.
    QCOMPARE(s->DUNCDE_SA->text(), u"900000000023"_s);
}

void tst_TfLI5126::changesTheReceiverAddress_data()
{
    // The waybill's courier, class and marks; the user; refused with.
    QTest::addColumn<QString>("takcde");
    QTest::addColumn<QString>("bunruu");
    QTest::addColumn<QString>("marks"); // PIKPRN, CHLEN1
    QTest::addColumn<QString>("userClass");
    QTest::addColumn<QString>("refusal");
    const QString sent = u"해당 택배사로 전송된 데이터는 수정이 불가 합니다."_s;
    const QString printed = u"해당 택배사로 전송이 됬거나 출력된 데이터는 수정이 불가 합니다."_s;
    // For staff the sent mark locks the address only when courier and class fit: 04 or 44 together
    // with H. The rows with class C or courier 03 carry the same mark and still go through.
    QTest::newRow("staff, 04 H sent") << u"04"_s << u"H"_s << u"NY"_s << u"사원"_s << sent;
    QTest::newRow("staff, 44 H sent") << u"44"_s << u"H"_s << u"NY"_s << u"사원"_s << sent;
    QTest::newRow("staff, 04 C sent") << u"04"_s << u"C"_s << u"NY"_s << u"사원"_s << QString();
    QTest::newRow("staff, 03 H sent") << u"03"_s << u"H"_s << u"NY"_s << u"사원"_s << QString();
    // A customer is refused on the printed mark alone, although courier 03 and class C would not
    // stop staff.
    QTest::newRow("customer, printed") << u"03"_s << u"C"_s << u"YN"_s << u"거래처"_s << printed;
    QTest::newRow("customer, nothing") << u"04"_s << u"H"_s << u"NN"_s << u"거래처"_s << QString();
}

void tst_TfLI5126::changesTheReceiverAddress()
{
    QFETCH(QString, takcde);
    QFETCH(QString, bunruu);
    QFETCH(QString, marks);
    QFETCH(QString, userClass);
    QFETCH(QString, refusal);
    const QString number = u"900000000012"_s;
    // Gives the waybill a known old address along with the marks, because the previous data row
    // may have changed it.
    QVERIFY(TestDatabase::exec(
        sqlFormat(u"UPDATE L111 SET TAKCDE = %s, BUNRUU = %s, PIKPRN = %s, CHLEN1 = %s, "
                  u"OWNZIP = '06000', OWNAD1 = '서울특별시 강남구 옛길 1', OWNAD2 = '101호' "
                  u"WHERE DUNCDE = %s"_s,
                  {takcde, bunruu, marks.left(1), marks.mid(1, 1), number})));
    // Keeps the first two records, so the note of the change gets serial 3.
    QVERIFY(TestDatabase::exec(u"DELETE FROM L114 WHERE DUNCDE = '900000000012' AND SLINEE > 2"_s));
    loginAs({userClass, userClass == u"거래처"_s ? u"PX00001"_s : QString(), {}, {}});
    auto *s = track(u"9000-0000-0012"_s);
    QCOMPARE(s->DUNCDE_MR->text(), number);
    bool asked = false;
    // The address search is prepared for only where it should open. A refusal has to come before
    // it.
    if (refusal.isEmpty()) {
        whenShown<TfAS1000X>([&](TfAS1000X *d) {
            asked = true;
            // The search starts from the old address, with its two parts joined by a blank.
            QCOMPARE(d->JUUSOO_SA->text(), u"서울특별시 강남구 옛길 1 101호"_s);
            chooseAddress(d, u"3층"_s);
        });
    }
    s->cxButton1->click();
    const QString address = stored(
        u"SELECT CONCAT_WS('|', OWNZIP, OWNAD1, OWNAD2, OWNADD) FROM L111 WHERE DUNCDE = %s"_s, {number});
    const QString note =
        stored(u"SELECT CONCAT_WS('|', SLINEE, CSSGBN, CUSRMK, RESRMK) FROM L114 WHERE DUNCDE = %s "
               u"AND SLINEE > 2"_s,
               {number});
    if (!refusal.isEmpty()) {
        QCOMPARE(f.messages().last().text, refusal);
        // After a refusal neither the address nor the records may have changed, so the message
        // alone is not enough.
        QVERIFY(address.startsWith(u"06000|"_s));
        QVERIFY(note.isEmpty());
        return;
    }
    QVERIFY(asked);
    // Both bracketed parts of the chosen address are left out.
    const QString road = s->OWNAD1_MR->text();
    QVERIFY2(road.startsWith(u"서울특별시 중구 세종대로 110"_s) && !road.contains(u'('), qPrintable(road));
    // OWNADD holds the road address and the detail joined by a blank, so all three address columns
    // have to change together.
    QCOMPARE(address, u"04524|"_s + road + u"|3층|"_s + road + u" 3층"_s);
    QCOMPARE(s->OWNZIP_MR->text(), u"04524"_s);
    // The change leaves a completed record with the user's name and the old address, from which
    // the previous state can be looked up.
    QCOMPARE(note, u"3|2|이수진: 주소수정|원주소:서울특별시 강남구 옛길 1 101호"_s);
}

void tst_TfLI5126::addressChangeFailureLeavesNothing()
{
    // The note cannot be written (an inquiry text too long for its column):
    // the address stays as it was too.
    const QString number = u"900000000012"_s;
    // The address is set to a known state, and courier 03 keeps the sent rule from refusing the
    // change before it is tried.
    QVERIFY(TestDatabase::exec(
        u"UPDATE L111 SET TAKCDE = '03', OWNZIP = '06000', OWNAD1 = '서울특별시 강남구 옛길 1', "
        u"OWNAD2 = '101호', OWNADD = '서울특별시 강남구 옛길 1 101호' WHERE DUNCDE = '900000000012'"_s));
    const QString notes = stored(u"SELECT COUNT(*) FROM L114 WHERE DUNCDE = %s"_s, {number});
    auto *s = track(number);
    // The note begins with the user's name, so 600 characters make it too long to store. The next
    // init sets the name back.
    gKORNME = QString(600, u'가');
    whenShown<TfAS1000X>([&](TfAS1000X *d) { chooseAddress(d, {}); });
    s->cxButton1->click();
    QCOMPARE(f.messages().last().text, u"운송장번호를 입력해 주세요."_s);
    // The address and its note are written together or not at all: the failed note must take the
    // new address back with it.
    QCOMPARE(stored(u"SELECT CONCAT_WS('|', OWNZIP, OWNADD) FROM L111 WHERE DUNCDE = %s"_s, {number}),
             u"06000|서울특별시 강남구 옛길 1 101호"_s);
    QCOMPARE(stored(u"SELECT COUNT(*) FROM L114 WHERE DUNCDE = %s"_s, {number}), notes);
    // The panel must not run ahead of the database either.
    QCOMPARE(s->OWNZIP_MR->text(), u"06000"_s);
}

void tst_TfLI5126::twoWindowsChangeTheAddress()
{
    // Both windows show the waybill at its old address; the first changes it.
    const QString number = u"900000000012"_s;
    QVERIFY(TestDatabase::exec(
        u"UPDATE L111 SET TAKCDE = '03', BUNRUU = 'C', PIKPRN = 'N', CHLEN1 = 'N', OWNZIP = '06000', "
        u"OWNAD1 = '서울특별시 강남구 옛길 1', OWNAD2 = '101호', OWNADD = '서울특별시 강남구 옛길 1 101호' "
        u"WHERE DUNCDE = '900000000012'"_s));
    QVERIFY(TestDatabase::exec(u"DELETE FROM L114 WHERE DUNCDE = '900000000012' AND SLINEE > 2"_s));
    // Read afresh at each call, since the test compares the stored address after each of the
    // changes.
    const auto address = [&] {
        return stored(u"SELECT CONCAT_WS('|', OWNZIP, OWNAD2) FROM L111 WHERE DUNCDE = %s"_s, {number});
    };
    const auto notes = [&] {
        return stored(
            u"SELECT GROUP_CONCAT(RESRMK ORDER BY SLINEE SEPARATOR '/') FROM L114 WHERE DUNCDE = %s "
            u"AND SLINEE > 2"_s,
            {number});
    };
    // Both windows have to load the waybill before either changes it, so that the second one holds
    // an outdated address.
    TfLI5126 *a = track(number);
    TfLI5126 *b = track(number);
    QVERIFY(a && b && a != b);
    const auto change = [&](TfLI5126 *s, const QString &detail) {
        // The other window may cover this one, and the mouse click needs the button in front.
        comeForward(f, s);
        whenShown<TfAS1000X>([&](TfAS1000X *d) { chooseAddress(d, detail); });
        QTest::mouseClick(s->cxButton1, Qt::LeftButton);
    };
    change(a, u"3층"_s);
    QCOMPARE(address(), u"04524|3층"_s);
    QCOMPARE(notes(), u"원주소:서울특별시 강남구 옛길 1 101호"_s);

    // The second read the old address: its change is refused, nothing written.
    f.messages().clear();
    change(b, u"5층"_s);
    QCOMPARE(f.messages().count(), 1);
    QCOMPARE(f.messages().last().text,
             u"다른 사용자가 먼저 수정한 자료입니다. 다시 조회한 후 저장해 주세요."_s);
    // The 3층 stored by the first window survives, and no note is written for the refused attempt.
    QCOMPARE(address(), u"04524|3층"_s);
    QCOMPARE(notes(), u"원주소:서울특별시 강남구 옛길 1 101호"_s);
    // The second window goes on showing what it read. The user has to track the number again to
    // get the current address.
    QCOMPARE(b->OWNAD2_MR->text(), u"101호"_s);

    // Tracked again, it shows the stored address, and its change is stored.
    comeForward(f, b);
    typeNumber(b, number, true);
    QCOMPARE(b->OWNAD2_MR->text(), u"3층"_s);
    change(b, u"5층"_s);
    QCOMPARE(address(), u"04524|5층"_s);
    // The new note records 3층, the address just replaced, and not the one the window was first
    // opened with.
    QVERIFY2(notes().endsWith(u" 3층"_s), qPrintable(notes()));
}

void tst_TfLI5126::opensMaximizedWithItsPages()
{
    auto *s = track(u"900000000056"_s);
    QTRY_VERIFY(!s->TabSheet4->WebBrowser1->toPlainText().isEmpty());
    // The window state and the splitter widths settle in the event loop after opening, so both are
    // waited for.
    QTRY_VERIFY(s->parentWidget()->isMaximized());
    // The detail panel at its width, wider where its four field columns need it.
    QTRY_VERIFY(s->Splitter1->sizes().value(0) >= qMax(668, s->MR->minimumSizeHint().width()));
}

QTEST_MAIN(tst_TfLI5126)
#include "tst_tfli5126.moc"
