// The scan registration screens on the demo data: the checks in their order,
// the collection dialogs filling the list (typed, workbook, scanner file),
// one P400 row per waybill with the kind's codes, the connection renewed
// every 300 rows, failed rows kept in the list, the trunk screen's customer
// and time rules and the day's unassigned arrivals with their export.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkclabel.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/inputbox.h"
#include "framework/session.h"
#include "platform/installationconfig.h"
#include "platform/tremotedbdatabase.h"
#include "platform/workbook/workbookwriter.h"
#include "shell/tfkdm.h"
#include "shell/tflm0002.h"
#include "tests/support/commands.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/gridtyping.h"
#include "tests/support/modaldriver.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/waybills/scannerline.h"
#include "waybills/scanupload.h"
#include "waybills/tfge5114.h"
#include "waybills/tfle5113.h"
#include "waybills/tfle5113w.h"
#include "waybills/tfle5114.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStringDecoder>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kFound = u"612000000011"_s;      // 한빛상사, changed number 612000000099
// Typing this number finds the same waybill as kFound, but the list treats it as a number of its
// own. Both can therefore be listed and queued side by side.
const QString kChanged = u"612000000099"_s;    // the changed number of kFound
const QString kUnassigned = u"612000000022"_s; // customer '미등록'
const QString kOther = u"612000000033"_s;      // 누리쇼핑몰, prepaid

QString p400()
{
    return TestDatabase::pdaSchema() + u".P400"_s;
}

// The queued rows in insert order, "DUNCDE UPPGBN/DEFGB1/DEFGB2 SABUNN".
QStringList queued()
{
    // ORDER BY sorts by waybill number, so expected lists are written ascending: 011, 033, 099.
    // CONCAT gives NULL as soon as one column is NULL and GROUP_CONCAT skips it, so a row with a
    // NULL code would be missing here, while an empty SABUNN shows as a trailing blank.
    const QString rows = TestDatabase::scalar(
        u"SELECT GROUP_CONCAT(CONCAT(DUNCDE, ' ', UPPGBN, '/', DEFGB1, '/', DEFGB2, ' ', SABUNN) ORDER BY "
        u"DUNCDE SEPARATOR '|') FROM "_s +
        p400());
    // Splitting an empty text would give a list with one empty string, which would not equal the
    // empty QStringList the tests compare with.
    return rows.isEmpty() ? QStringList() : rows.split(u'|');
}

// Reads from the top row down. Empty cells keep their place, so ",선불,신용" means three rows of which
// the first has no value.
QString listColumn(waybills::ScanForm *s, const QString &field)
{
    QStringList values;
    for (int r = 0; r < s->listCount(); ++r)
        values << s->listText(field, r);
    return values.join(u',');
}

// Calls the dialog's add step directly instead of pressing Enter. A refused number may stay in the
// edit, but the next one overwrites it, so only the last number's fate can be read from kcEdit1
// afterwards.
void typeNumbers(waybills::WaybillCollectDialog *d, const QStringList &numbers)
{
    for (const QString &n : numbers) {
        d->kcEdit1->setText(n);
        d->wf_addBarCode();
    }
}

// The text must match an entry exactly, including the blank inside names such as 집 하. findText
// gives -1 for an unknown text, and setting that index leaves the box with no kind chosen.
void chooseKind(QComboBox *box, const QString &kind)
{
    box->setCurrentIndex(box->findText(kind));
}

// Makes the server refuse one waybill: the trigger raises an error before the insert of that
// number and lets the others through, so the screens meet a real database failure in the middle of
// a list. A failed QVERIFY in here returns to the caller only, and the test goes on with its next
// statement.
void failInsertOf(const QString &number)
{
    QVERIFY(TestDatabase::exec(u"CREATE TRIGGER "_s + TestDatabase::pdaSchema() +
                               u".P400_FAIL BEFORE INSERT ON "_s + p400() +
                               u" FOR EACH ROW IF NEW.DUNCDE = '"_s + number +
                               u"' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no'; END IF"_s));
}

// IF EXISTS lets this run after tests that never made the trigger, and a second time after
// failedRowStays has dropped it itself.
void dropFailure()
{
    TestDatabase::exec(u"DROP TRIGGER IF EXISTS "_s + TestDatabase::pdaSchema() + u".P400_FAIL"_s);
}

// The names are fixed, so a file from an earlier run can still be there; a test that appends to
// its file has to remove it first.
QString scratch(const QString &name)
{
    const QString dir = qEnvironmentVariable("PARVEX_TEST_TMP", QDir::tempPath());
    QDir().mkpath(dir);
    return dir + u'/' + name;
}

} // namespace

// Each test starts as the staff user with an empty P400 and ends with its screens closed. The
// waybills inserted in initTestCase are shared by all tests and are expected to stay unchanged.
class tst_ScanRegistration : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // The session is held in globals. Tests that need another user overwrite them before opening
    // the screen, and init puts this user back for the next one.
    void staffUser()
    {
        gUserClass = u"사원"_s;
        gAgencyEmployee.clear();
        gSABUNN = u"22600002"_s;
        gDPTCDE = u"104"_s;
    }

    // The scan information screen with the numbers typed into its list.
    TfGE5114 *withList(const QStringList &numbers)
    {
        // The dialog lives only until this method returns; the rows it added belong to the screen.
        // OwnForm is what ties the two together, so it is set before the first number is typed.
        auto *s = f.open<TfGE5114>();
        TfLE5113 d(s);
        d.OwnForm = s;
        typeNumbers(&d, numbers);
        return s;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(true), qPrintable(f.errorText()));
        // WIPGBN 3 is shown as 신용 and 1 as 선불 in the trunk list. The second waybill carries the
        // customer 미등록, the mark by which the trunk screen tells an unassigned waybill.
        QVERIFY(TestDatabase::exec(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, MEMNME, OWNADD, SNDNME, "
                                   u"CHNCDE, WIPGBN, ADMCHH, ADMSER) "
                                   u"VALUES ('20261201', '612000000011', 'PX00001', '김수령', '서울특별시 "
                                   u"중구 세종대로 1', '한빛상사', "
                                   u"'612000000099', '3', 1, 7), "
                                   u"('20261201', '612000000022', '미등록', '', '', '', '', '', 999, 1), "
                                   u"('20261202', '612000000033', 'PX00002', '이받음', '부산광역시 해운대구 "
                                   u"우동 1', '누리쇼핑몰', '', "
                                   u"'1', 1, 3)"_s));
    }
    void init()
    {
        staffUser();
        // queued() and the counts read the whole table, so rows left by the test before would be
        // taken for this one's.
        TestDatabase::exec(u"DELETE FROM "_s + p400());
    }
    void cleanup()
    {
        // Qt Test calls cleanup after a failed test too. A trigger left behind would make later
        // inserts of the same number fail, and a remaining unlock code would upset the check in
        // workDate that no code means no unlock.
        dropFailure();
        f.closeScreens();
        platform::InstallationConfig::instance().setValue(u"ScanRegistration/WorkDateUnlockCode"_s,
                                                          QString());
    }

    void openFromTheMenu()
    {
        auto *scan = f.open<TfGE5114>(u"GE5114"_s);
        QVERIFY(scan);
        QCOMPARE(scan->windowTitle(), u"스캔정보 등록-[GE5114]"_s);
        auto *trunk = f.open<TfLE5114>(u"LE5114"_s);
        QVERIFY(trunk);
        QCOMPARE(trunk->windowTitle(), u"간선 상하차  등록-[LE5114]"_s);
        // Opening by program code leaves one J130 row per screen. The count spans the whole table,
        // so it also fails if a screen was logged twice or by an earlier test.
        QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM J130 WHERE PROIDD IN ('GE5114', 'LE5114')"_s),
                 u"2"_s);
    }

    // The twelve checks of "등록확정" in their order: the first that fails speaks.
    void registerChecks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QString>("revman");
        QTest::addColumn<QString>("miigbn");
        QTest::addColumn<QString>("residual");
        QTest::addColumn<bool>("noDate");
        QTest::addColumn<QString>("userClass");
        QTest::addColumn<QString>("message");
        const QString none;
        const QString staff = u"사원"_s;
        // Several rows lack more than one input on purpose, and the expected message shows which
        // check comes first. Here both kind and date are missing and the kind is reported.
        QTest::newRow("no kind, no date")
            << none << none << none << none << none << true << staff << u"작업구분을 선택하여 주세요... "_s;
        QTest::newRow("no date") << u"간선상차"_s << none << none << none << none << true << staff
                                 << u"작업일자를 선택하여 주세요... "_s;
        // Two blanks count as no worker, the same as an empty field in the next row.
        QTest::newRow("pickup, blank worker")
            << u"집 하"_s << u"  "_s << none << none << none << false << staff << u"작업자 오류 입니다... "_s;
        QTest::newRow("collected, no worker")
            << u"회수완료"_s << none << none << none << none << false << staff << u"작업자 오류 입니다... "_s;
        QTest::newRow("ready, no employee") << u"배송준비"_s << none << none << none << none << false << staff
                                            << u"배송사원을 입력하여 주세요... "_s;
        // The receiver is missing as well, but the employee is asked for first. Only the row
        // further down that has an employee reaches the receiver message.
        QTest::newRow("delivered, no employee, no receiver")
            << u"배송완료"_s << none << none << none << none << false << staff
            << u"배송사원을 입력하여 주세요... "_s;
        // The messages for 배송완료 and 반 송 differ in one particle (을 and 를). The comparison is exact,
        // so they cannot share one text.
        QTest::newRow("send-back, no employee") << u"반 송"_s << none << none << none << none << false
                                                << staff << u"배송사원를 입력하여 주세요... "_s;
        QTest::newRow("delivered, no receiver") << u"배송완료"_s << u"32600001"_s << none << none << none
                                                << false << staff << u"수령인을 입력하여 주세요... "_s;
        QTest::newRow("send-back, no reason") << u"반 송"_s << u"32600001"_s << none << none << none << false
                                              << staff << u"반송 사유를 입력하여 주세요... "_s;
        QTest::newRow("not delivered, no employee, no reason")
            << u"미배송"_s << none << none << none << none << false << staff
            << u"출고사원을 입력하여 주세요... "_s;
        QTest::newRow("not delivered, no reason") << u"미배송"_s << u"32600001"_s << none << none << none
                                                  << false << staff << u"미배송 사유를 입력하여 주세요... "_s;
        // An agency without a worker would fail the next check too, so this row shows that the
        // residual class is tested before the worker.
        QTest::newRow("residual, no class") << u"잔 류"_s << none << none << none << none << false
                                            << u"대리점"_s << u"잔류 구분을 입력하여 주세요... "_s;
        QTest::newRow("residual, agency without worker")
            << u"잔 류"_s << none << none << none << u"파손"_s << false << u"대리점"_s
            << u"작업사원을 등록해주세요... "_s;
        // Same input as the agency row above except for the user's class: staff may register a
        // residual without a worker.
        QTest::newRow("residual, staff without worker") << u"잔 류"_s << none << none << none << u"파손"_s
                                                        << false << staff << u"작업을 완료 하였습니다...."_s;
        // This row passes each check with an empty list. The success message therefore appears
        // although nothing is queued, which is why the shared check for an empty P400 holds here
        // too.
        QTest::newRow("delivered, complete") << u"배송완료"_s << u"32600001"_s << u"01"_s << none << none
                                             << false << staff << u"작업을 완료 하였습니다...."_s;
    }
    void registerChecks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, employee);
        QFETCH(QString, revman);
        QFETCH(QString, miigbn);
        QFETCH(QString, residual);
        QFETCH(bool, noDate);
        QFETCH(QString, userClass);
        QFETCH(QString, message);
        // Set before the screen opens, so that the screen already sees the user's class when it is
        // built.
        gUserClass = userClass;
        auto *s = f.open<TfGE5114>();
        if (!kind.isEmpty())
            chooseKind(s->ComboBox1, kind);
        // The fields are filled after the kind is chosen because the choice itself can clear or
        // disable them.
        s->SABUNN_SA->setText(employee);
        s->REVMAN_SA->setText(revman);
        s->MIIGBN_SA->setText(miigbn);
        if (!residual.isEmpty())
            s->cb2->setCurrentIndex(s->cb2->findText(residual));
        if (noDate)
            s->ADDDAT_SA->clear();
        // Messages from opening the screen or choosing the kind are dropped, so the count of one
        // belongs to the click alone: the first failing check must also end the registration.
        f.messages().clear();
        s->BitBtn4->click();
        QCOMPARE(f.messages().count(), 1);
        QCOMPARE(f.messages().last().text, message);
        QCOMPARE(queued(), QStringList());
    }

    // Inputs that do not apply to the kind are disabled and their labels struck out.
    void kindChoice()
    {
        auto *s = withList({kFound, kOther});
        chooseKind(s->ComboBox1, u"배송완료"_s);
        QVERIFY(s->SABUNN_SA->isEnabled());
        QVERIFY(s->REVMAN_SA->isEnabled());
        QVERIFY(!s->MIIGBN_SA->isEnabled());
        QVERIFY(!s->cb2->isEnabled());
        // Most inputs reach their label through GetAttribute, while the combo box cb2 has a label
        // member of its own.
        QVERIFY(s->MIIGBN_SA->GetAttribute()->LabelControl->font().strikeOut());
        QVERIFY(s->cb2Label->font().strikeOut());
        QVERIFY(!s->REVMAN_SA->GetAttribute()->LabelControl->font().strikeOut());
        s->SABUNN_SA->setText(u"32600001"_s);
        s->KORNME_SA->setText(u"오준호"_s);
        s->REVMAN_SA->setText(u"01"_s);
        s->REVMANDSC_SA->setText(u"본인"_s);
        // Trunk loading changes nothing; a pickup clears the worker.
        chooseKind(s->ComboBox1, u"간선상차"_s);
        // The kinds build on each other's state: after 배송완료, trunk loading keeps the worker and
        // leaves the receiver enabled. What a user sees therefore depends on the kind chosen
        // before, and the order of the choices in this test matters.
        QCOMPARE(s->SABUNN_SA->text(), u"32600001"_s);
        QVERIFY(s->REVMAN_SA->isEnabled());
        chooseKind(s->ComboBox1, u"집 하"_s);
        QCOMPARE(s->SABUNN_SA->text(), QString());
        QVERIFY(!s->REVMAN_SA->isEnabled());
        // Non-delivery lists every reason in use from then on, send-backs too.
        chooseKind(s->ComboBox1, u"미배송"_s);
        chooseKind(s->ComboBox1, u"반 송"_s);
        QVERIFY(s->MIIGBN_SA->GetAttribute()->Query.contains(u"NOUSES = 'N'"_s));
    }

    void employeePopupByUser_data()
    {
        QTest::addColumn<QString>("userClass");
        QTest::addColumn<QString>("agencyEmployee");
        QTest::addColumn<QString>("sabunn");
        QTest::addColumn<QString>("staff");
        // The expected numbers are in ascending order. An agency user appears in the own list
        // together with the agency's staff, whereas the pickup point gets no rows at all, not even
        // its own number.
        QTest::newRow("agency employee: the agency's staff")
            << u"대리점"_s << u"대리점사원"_s << u"22600006"_s << u"22600006,32600001,32600002"_s;
        QTest::newRow("agency") << u"대리점"_s << QString() << u"22600007"_s << u"22600007,32600003"_s;
        QTest::newRow("pickup point, no staff") << u"집하점"_s << QString() << u"22600004"_s << QString();
    }
    void employeePopupByUser()
    {
        QFETCH(QString, userClass);
        QFETCH(QString, agencyEmployee);
        QFETCH(QString, sabunn);
        QFETCH(QString, staff);
        // employeeQuery is called without a screen and builds its text for the session user, so
        // the three globals must be set before it.
        gUserClass = userClass;
        gAgencyEmployee = agencyEmployee;
        gSABUNN = sabunn;
        QString sql = TfGE5114::employeeQuery();
        // The popup's two search placeholders are emptied, which leaves the query without a search
        // term.
        sql.replace(u"[사번]"_s, QString()).replace(u"[사원명]"_s, QString());
        // The query is wrapped as a derived table, which needs the alias X. GROUP_CONCAT over no
        // rows gives NULL, and IFNULL turns that into the empty text of the pickup point row.
        QCOMPARE(TestDatabase::scalar(u"SELECT IFNULL(GROUP_CONCAT(SABUN1 ORDER BY SABUN1), '') FROM ("_s +
                                      sql + u") X"_s),
                 staff);
    }

    // The work date: closed months refuse the collection; the date unlocks only with the installation's code.
    void workDate()
    {
        auto *s = f.open<TfGE5114>();
        QVERIFY(!s->ADDDAT_SA->isEnabled());
        // Answers each input box with ZZ, so the steps below differ only in the configured code
        // and the Ctrl key.
        framework::setInputBoxAnswerer([](const framework::InputBoxRequest &) { return u"ZZ"_s; });
        s->lbl2MouseUp(Qt::ControlModifier);
        QVERIFY(!s->ADDDAT_SA->isEnabled()); // no code set: no unlock
        platform::InstallationConfig::instance().setValue(u"ScanRegistration/WorkDateUnlockCode"_s, u"ZZ"_s);
        // The code is now set and the answer would match, but without Ctrl the click does nothing.
        s->lbl2MouseUp(Qt::NoModifier);
        QVERIFY(!s->ADDDAT_SA->isEnabled());
        // A real mouse event goes to the label instead of a direct call, so this also proves that
        // the label passes its release, modifier included, on to lbl2MouseUp.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton,
                            Qt::NoButton, Qt::ControlModifier);
        QApplication::sendEvent(s->lbl2, &release);
        // Taken away before the next check, because a failure there would end the test and leave
        // the answer in place for later ones.
        framework::setInputBoxAnswerer({});
        QVERIFY(s->ADDDAT_SA->isEnabled());

        // The last day of October is refused and the first of November, set below, is accepted, so
        // the two dates sit on either side of the closing.
        s->ADDDAT_SA->setText(u"20261031"_s);
        f.messages().clear();
        s->BitBtn1->click();
        QCOMPARE(f.messages().last().text, u"마감일자 이전으로는 작업하실 수 없습니다.."_s);
        s->ADDDAT_SA->setText(u"20261101"_s);
        // The dialog as the button opens it: Enter confirms a typed number and keeps the focus there.
        bool opened = false;
        // Registered before the click, because the modal dialog keeps click() from returning until
        // it is closed. The lambda drives the dialog and ends it with Exit_SA, and the flag proves
        // that it ran at all.
        whenShown<TfLE5113>([&](TfLE5113 *d) {
            opened = true;
            QVERIFY(!d->Panel1->isVisible());
            d->kcEdit1->setFocus();
            QTest::keyClicks(d->kcEdit1, kFound);
            QTest::keyClick(d->kcEdit1, Qt::Key_Return);
            QCOMPARE(d->kcEdit1->text(), QString());
            QVERIFY(d->kcEdit1->hasFocus());
            QCOMPARE(d->Label3->text(), u"1"_s);
            d->Exit_SA->click();
        });
        s->BitBtn1->click();
        QVERIFY(opened);
        QCOMPARE(listColumn(s, u"DUNCDE"_s), kFound);
        chooseKind(s->ComboBox1, u"집 하"_s);
        // The date is still open, so the refusal comes from the kind: 집 하 needs an employee before
        // the collection, and choosing it has just cleared that field.
        s->BitBtn1->click();
        QCOMPARE(f.messages().last().text, u"사원코드를 입력하여 주세요."_s);
    }

    // Typed numbers: found by number or changed number, kept as typed, newest first, never twice.
    void typedEntry()
    {
        auto *s = f.open<TfGE5114>();
        TfLE5113 d(s);
        d.OwnForm = s;
        // Of the four numbers two are kept. The second kFound is a duplicate, 699999999999 belongs
        // to no waybill, and kChanged differs as a number although it leads to the same waybill.
        typeNumbers(&d, {kFound, kFound, u"699999999999"_s, kChanged});
        QCOMPARE(s->listCount(), 2);
        QCOMPARE(d.Label3->text(), u"2"_s);
        QCOMPARE(listColumn(s, u"DUNCDE"_s), kChanged + u',' + kFound);
        // The number in COLCNT is the order of entry, so with the newest row on top it counts
        // down.
        QCOMPARE(listColumn(s, u"COLCNT"_s), u"2,1"_s);
        // Both rows were read from the one L111 row, so both show the same changed number, even
        // the one that was typed by it.
        QCOMPARE(listColumn(s, u"CHNCDE"_s), kChanged + u',' + kChanged);
        QCOMPARE(s->listText(u"CUSNME"_s, 1), u"한빛상사"_s);
        QCOMPARE(d.kcEdit1->text(), QString());
        // "삭제" of the current (first) row numbers the rest again.
        s->BitBtn2->click();
        QCOMPARE(listColumn(s, u"DUNCDE"_s), kFound);
        QCOMPARE(listColumn(s, u"COLCNT"_s), u"1"_s);
    }

    // A workbook's first column appended after the rows there, each number once.
    void workbookBatch()
    {
        const QString path = scratch(u"waybills.xlsx"_s);
        {
            workbook::WorkbookWriter w(path);
            const int sheet = w.addSheet(u"Sheet1"_s);
            // Covers the cases in one column: a heading, a repeated number, one that is already
            // listed, an empty cell, one with blanks around it that no waybill has, and a plain
            // hit.
            const QStringList column = {u"송장번호"_s, kUnassigned,         kFound, kUnassigned,
                                        QString(),     u" 699999999999 "_s, kOther};
            for (int r = 0; r < column.size(); ++r)
                w.writeText(sheet, r + 1, 1, column[r]);
            QVERIFY(w.save());
        }
        auto *s = withList({kFound, kChanged, u"612000000044"_s});
        // The third number is unknown and is dropped on typing, which leaves two rows before the
        // workbook is read.
        QCOMPARE(s->listCount(), 2);
        TfLE5113 d(s);
        d.OwnForm = s;
        QVERIFY(d.wf_AddBarcode1(path));
        // Of seven cells four become rows. The heading is taken like any other text, the blanks
        // around 699999999999 are cut, and the number stays although no waybill has it, unlike in
        // typed entry.
        QCOMPARE(listColumn(s, u"DUNCDE"_s),
                 kChanged + u',' + kFound + u",송장번호,"_s + kUnassigned + u",699999999999,"_s + kOther);
        // The rows already there keep 2 and 1, and the appended ones go on from 3, so the column
        // is not in order after a mixed entry.
        QCOMPARE(listColumn(s, u"COLCNT"_s), u"2,1,3,4,5,6"_s);
        // Counts what the workbook added, not the six rows of the list.
        QCOMPARE(d.count(), 4);
        // Index 3 is kUnassigned, whose customer comes from L111. Index 4 is the unknown number,
        // so its customer is empty.
        QCOMPARE(s->listText(u"CUSCDE"_s, 3), u"미등록"_s);
        QCOMPARE(s->listText(u"CUSCDE"_s, 4), QString());
        // A file that is no workbook says so and adds nothing.
        QFile junk(scratch(u"junk.xlsx"_s));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a workbook");
        junk.close();
        f.messages().clear();
        QVERIFY(!d.wf_AddBarcode1(junk.fileName()));
        QCOMPARE(f.messages().count(), 1);
        QCOMPARE(s->listCount(), 6);
    }

    // One row per waybill, the kind's codes, the work employee and one server time.
    void registers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("userClass");
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QString>("code"); // receiver, reason or residual class
        QTest::addColumn<QString>("row");  // "UPPGBN/DEFGB1/DEFGB2 SABUNN"
        // The row ends in a blank because SABUNN is stored as an empty string. A NULL would make
        // the whole row vanish from queued().
        QTest::newRow("trunk loading, super user")
            << u"간선상차"_s << u"슈퍼"_s << QString() << QString() << u"6/4/1 "_s;
        QTest::newRow("trunk loading, staff")
            << u"간선상차"_s << u"사원"_s << QString() << QString() << u"6/4/1 22600002"_s;
        // The same typed employee is used in this row and the next: the agency's row is queued
        // under it, the staff user's under 22600002.
        QTest::newRow("pickup, agency")
            << u"집 하"_s << u"대리점"_s << u"32600001"_s << QString() << u"4/1/1 32600001"_s;
        QTest::newRow("pickup, staff")
            << u"집 하"_s << u"사원"_s << u"32600001"_s << QString() << u"4/1/1 22600002"_s;
        QTest::newRow("delivered 48")
            << u"배송완료"_s << u"사원"_s << u"32600001"_s << u"48"_s << u"2/1/14 32600001"_s;
        QTest::newRow("not delivered 65")
            << u"미배송"_s << u"사원"_s << u"32600001"_s << u"65"_s << u"5/2/9 22600002"_s;
        QTest::newRow("residual other")
            << u"잔 류"_s << u"사원"_s << u"32600001"_s << u"기타"_s << u"6/1/1 32600001"_s;
        // The reason 01 is entered, yet DEFGB2 is 14 and not the 1 that a non-delivery would get
        // for it.
        QTest::newRow("send-back") << u"반 송"_s << u"사원"_s << u"32600001"_s << u"01"_s
                                   << u"2/1/14 32600001"_s;
    }
    void registers()
    {
        QFETCH(QString, kind);
        QFETCH(QString, userClass);
        QFETCH(QString, employee);
        QFETCH(QString, code);
        QFETCH(QString, row);
        gUserClass = userClass;
        auto *s = withList({kChanged, kOther});
        // The kind comes before the employee because choosing 집 하 clears the worker; the other way
        // round, the pickup rows would lose their number.
        chooseKind(s->ComboBox1, kind);
        s->SABUNN_SA->setText(employee);
        if (kind == u"배송완료"_s)
            s->REVMAN_SA->setText(code);
        else if (kind == u"잔 류"_s)
            s->cb2->setCurrentIndex(s->cb2->findText(code));
        else
            s->MIIGBN_SA->setText(code);
        // The day is taken from the server, which is also what the rows are stamped with; the
        // local clock may be on another day.
        const QString today = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
        f.messages().clear();
        s->BitBtn4->click();
        QCOMPARE(f.messages().last().text, u"작업을 완료 하였습니다...."_s);
        // The waybill is queued under kChanged, as it was typed, and not under the number it was
        // found by in L111. kOther comes first only because of the sorting.
        QCOMPARE(queued(), (QStringList{kOther + u' ' + row, kChanged + u' ' + row}));
        QCOMPARE(s->listCount(), 0);
        // One server time for all, the processing time the same, the origin mark.
        QCOMPARE(TestDatabase::scalar(
                     u"SELECT COUNT(DISTINCT CONCAT(SCNDAT, SCNTIM)) FROM "_s + p400() +
                     u" WHERE SCNDAT = JNGDAT AND SCNTIM = JNGTIM AND COINFO = 'P' AND SCNDAT = '"_s + today +
                     u"' AND LENGTH(SCNTIM) = 4"_s),
                 u"1"_s);
    }

    // A double click on 등록확정 queues each listed waybill once: the second
    // click comes while the first one's progress processes events.
    void doubleClickRegistersOnce_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("GE5114") << u"GE5114"_s;
        QTest::newRow("LE5114") << u"LE5114"_s;
    }
    void doubleClickRegistersOnce()
    {
        QFETCH(QString, screen);
        const QStringList numbers{kFound, kOther, kChanged};
        // Both screens are handled through their common base for the check; only the way the list
        // is filled differs.
        waybills::ScanForm *s = nullptr;
        if (screen == u"GE5114"_s) {
            auto *scan = withList(numbers);
            chooseKind(scan->ComboBox1, u"간선하차"_s);
            s = scan;
        } else {
            // The trunk screen needs more before it registers: a terminal user, a work time, and a
            // terminal in the dialog, without which typed numbers are refused.
            gUserClass = u"터미널"_s;
            gSABUNN = u"22600003"_s;
            auto *trunk = f.open<TfLE5114>();
            chooseKind(trunk->ComboBox1, u"간선하차"_s);
            trunk->SCNTIM_SA->setText(u"0900"_s);
            TfLE5113W d(trunk);
            d.OwnForm = trunk;
            d.gTLRCDE = u"22600003"_s;
            typeNumbers(&d, numbers);
            s = trunk;
        }
        QCOMPARE(s->listCount(), 3);
        f.messages().clear();
        doubleClick(s->BitBtn4);
        QCOMPARE(queued().size(), 3);
        // Together with the row count this rules out a waybill queued twice in place of another
        // one.
        QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(DISTINCT DUNCDE) FROM "_s + p400()), u"3"_s);
        // One message means that the second click was ignored silently and did not start a run on
        // the emptied list.
        QCOMPARE(f.messages().count(), 1);
        QCOMPARE(f.messages().last().text, u"작업을 완료 하였습니다...."_s);
        QCOMPARE(s->listCount(), 0);
    }

    // A row whose insert fails is reported and stays; the others are queued once.
    void failedRowStays()
    {
        auto *s = withList({kFound, kOther, kChanged});
        chooseKind(s->ComboBox1, u"간선하차"_s);
        // The list runs newest first, kChanged, kOther, kFound, so the failing row is in the
        // middle and kFound shows that the run goes on after it.
        failInsertOf(kOther);
        f.messages().clear();
        s->BitBtn4->click();
        QCOMPARE(
            f.messages().last().text,
            u"3건 중 1건을 등록하지 못했습니다.\r등록하지 못한 송장은 목록에 남아 있습니다. 확인 후 다시 "
            u"등록하여 주세요."_s);
        // Trunk unloading takes the typed employee on this screen and none was typed, so SABUNN is
        // empty and each row ends in a blank.
        QCOMPARE(queued(), (QStringList{kFound + u" 6/5/1 "_s, kChanged + u" 6/5/1 "_s}));
        QCOMPARE(listColumn(s, u"DUNCDE"_s), kOther);
        // The remaining row is renumbered from 2 to 1.
        QCOMPARE(listColumn(s, u"COLCNT"_s), u"1"_s);
        dropFailure();
        s->BitBtn4->click();
        QCOMPARE(f.messages().last().text, u"작업을 완료 하였습니다...."_s);
        // Three and not five: the second click queues only the row that was left, because the two
        // written before are no longer listed.
        QCOMPARE(queued().size(), 3);
    }

    // The connection is renewed before rows 0, 300 and 600 of a long list.
    void renewals()
    {
        QList<waybills::ScanUploadRow> rows;
        // 601 is the smallest count that reaches row 600. The index is padded to seven digits, so
        // row 5 becomes 613000000005 and each number is unique.
        for (int i = 0; i < 601; ++i)
            rows.append({u"61300%1"_s.arg(i, 7, 10, QChar(u'0')), {}, {}});
        waybills::ScanUpload upload(fKDM);
        QStringList instances;
        const QString before = fKDM->db->instanceId();
        // Called once per row and after a renewal for that row, so it notes which connection
        // writes it. The id is read through fKDM on each call, because that is where the renewed
        // connection shows.
        upload.progress = [&](int, int) { instances << fKDM->db->instanceId(); };
        const auto result = upload.run(rows, waybills::scan::codesFor(u"간선상차"_s), u"22600002"_s,
                                       u"20261228"_s, u"1015"_s, waybills::ScanUpload::OnFailure::GoOn);
        QCOMPARE(result.written.size(), 601);
        QCOMPARE(instances.size(), 601);
        QList<int> renewedBefore;
        for (int i = 0; i < instances.size(); ++i)
            if (instances[i] != (i == 0 ? before : instances[i - 1]))
                renewedBefore << i;
        QCOMPARE(renewedBefore, (QList<int>{0, 300, 600}));
        // Renewing must not leave the program marked as offline.
        QCOMPARE(gOnline, quint8(1));
        QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM "_s + p400() + u" WHERE SCNDAT = '20261228'"_s),
                 u"601"_s);
    }

    // ---- The trunk screen ----

    void trunkCollection()
    {
        // The terminal user has to be set before the screen opens: the screen takes JUMSOO_SA from
        // gSABUNN then and locks it.
        gUserClass = u"터미널"_s;
        gSABUNN = u"22600003"_s;
        gDPTCDE = u"40101"_s;
        auto *s = f.open<TfLE5114>();
        QCOMPARE(s->JUMSOO_SA->text(), u"22600003"_s);
        QVERIFY(!s->JUMSOO_SA->isEnabled());
        chooseKind(s->ComboBox1, u"간선상차"_s);
        // Trunk loading is queued under the user's own number, so the worker field does not apply.
        QVERIFY(s->SABUNN_SA->GetAttribute()->LabelControl->font().strikeOut());
        TfLE5113W d(s);
        d.OwnForm = s;
        // No terminal: refused for anyone but a super user.
        typeNumbers(&d, {kFound});
        QCOMPARE(f.messages().last().text, u" 터미널을 등록해 주세요 ."_s);
        d.gTLRCDE = u"22600003"_s;
        typeNumbers(&d, {kUnassigned}); // customer 미등록: not added, the number stays
        QCOMPARE(s->listCount(), 0);
        QCOMPARE(d.kcEdit1->text(), kUnassigned);
        // One row comes of three numbers: the repeat and the unknown number are dropped, as on the
        // other screen.
        typeNumbers(&d, {kFound, kFound, u"699999999999"_s});
        QCOMPARE(listColumn(s, u"DUNCDE"_s), kFound);
        QCOMPARE(s->listText(u"WIPNME"_s, 0), u"신용"_s);

        // A scanner file: lines of 44 and 45 characters, each with its own scan time.
        const auto line = scannerLine;
        QFile file(scratch(u"scanner.txt"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The third line repeats kOther with a later time. The first scan wins, so the list below
        // keeps 20261227 for it.
        file.write((line(44, 2, kOther, u"20261227"_s, u"2210"_s) + u"\r\n"_s +
                    line(45, 3, kUnassigned, u"20261228"_s, u"0605"_s) + u"\r\n"_s +
                    line(45, 3, kOther, u"20261228"_s, u"0606"_s) + u"\r\n"_s)
                       .toLatin1());
        file.close();
        // Switches the dialog from workbook to scanner file; the same wf_AddBarcode1 then cuts the
        // lines by column.
        d.rb2->setChecked(true);
        QVERIFY(d.wf_AddBarcode1(file.fileName()));
        // Scanner rows go on top of the list one by one, unlike workbook rows, which are appended.
        // The unassigned waybill gets in here although typing refused it.
        QCOMPARE(listColumn(s, u"DUNCDE"_s), kUnassigned + u',' + kOther + u',' + kFound);
        // The typed kFound has no scan date of its own; it gets the screen's date and time when it
        // is registered.
        QCOMPARE(listColumn(s, u"SCNDAT"_s), u"20261228,20261227,"_s);
        QCOMPARE(listColumn(s, u"WIPNME"_s), u",선불,신용"_s);

        // A customer not registered blocks the list until the row goes.
        s->SCNTIM_SA->setText(u"1430"_s);
        f.messages().clear();
        s->BitBtn4->click();
        QCOMPARE(f.messages().last().text, u"미등록 거래처 코드를 등록하셔야 가능합니다.. "_s);
        // Grid row 1 is the first data row, index 0 for listText. The delete button acts on the
        // current cell's row, so the cell is placed there first.
        s->grd->goCell(s->grd->DisplayFirstCol(), 1);
        s->BitBtn2->click();
        QCOMPARE(listColumn(s, u"DUNCDE"_s), kOther + u',' + kFound);

        // The work time is a time of day.
        for (const QString &bad : {u"2360"_s, u"030 "_s, u"930"_s}) {
            s->SCNTIM_SA->setText(bad);
            s->BitBtn4->click();
            QCOMPARE(f.messages().last().text, u"시간형식이 맞지 않습니다. "_s);
        }
        s->SCNTIM_SA->setText(u"1430"_s);
        s->ADDDAT_SA->setText(u"20261228"_s);
        d.PageControl1->setCurrentIndex(0);
        d.CUSCDE_SA->setText(u"PX00001"_s);
        d.CUSNME_SA->setText(u"한빛상사"_s);
        s->BitBtn4->click();
        QCOMPARE(f.messages().last().text, u"작업을 완료 하였습니다...."_s);
        // kFound, which was typed, carries the screen's 20261228 and 1430, while kOther keeps
        // 20261227 and 2210 from the scanner line. Both go under the terminal user's number.
        QCOMPARE(
            TestDatabase::scalar(u"SELECT GROUP_CONCAT(CONCAT(DUNCDE, ' ', SCNDAT, SCNTIM, ' ', SABUNN, ' ', "
                                 u"UPPGBN, DEFGB1, DEFGB2) ORDER BY DUNCDE) FROM "_s +
                                 p400()),
            kFound + u" 202612281430 22600003 641,"_s + kOther + u" 202612272210 22600003 641"_s);
        QCOMPARE(s->listCount(), 0);
    }

    // A failed row stops the registration; the rows queued before it leave the list.
    void trunkFailedRowStops()
    {
        gUserClass = u"터미널"_s;
        gSABUNN = u"22600003"_s;
        auto *s = f.open<TfLE5114>();
        chooseKind(s->ComboBox1, u"간선하차"_s);
        TfLE5113W d(s);
        d.OwnForm = s;
        d.gTLRCDE = u"22600003"_s;
        // The insert of the middle row will fail. kChanged is then already queued and kFound must
        // not be tried, whereas the scan information screen would go on to it.
        typeNumbers(&d, {kFound, kOther, kChanged});
        // Newest first: kChanged, kOther, kFound.
        failInsertOf(kOther);
        s->SCNTIM_SA->setText(u"0900"_s);
        f.messages().clear();
        s->BitBtn4->click();
        QCOMPARE(f.messages().last().text, u"작업 도중 에러가 났습니다.  다시 등록해 주세요 ."_s);
        QCOMPARE(queued(), QStringList{kChanged + u" 6/5/1 22600003"_s});
        // The failed row and the one behind it stay listed, so registering again cannot queue
        // kChanged a second time.
        QCOMPARE(listColumn(s, u"DUNCDE"_s), kOther + u',' + kFound);
        // A collection waits until the list is registered.
        s->BitBtn1->click();
        QCOMPARE(f.messages().last().text, u"현재 등록 되 있는 데이터를 등록확정 해 주세요.."_s);
    }

    // A customer typed into the list's cell lets an unassigned waybill through; nothing is written back.
    void typedCustomerUnblocks()
    {
        gUserClass = u"터미널"_s;
        gSABUNN = u"22600003"_s;
        auto *s = f.open<TfLE5114>();
        chooseKind(s->ComboBox1, u"간선하차"_s);
        TfLE5113W d(s);
        d.OwnForm = s;
        QFile file(scratch(u"unassigned.txt"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The waybill comes from a file because the dialog refuses a typed number whose customer
        // is 미등록.
        file.write(scannerLine(44, 2, kUnassigned, u"20261228"_s, u"0700"_s).toLatin1());
        file.close();
        d.rb2->setChecked(true);
        QVERIFY(d.wf_AddBarcode1(file.fileName()));
        QCOMPARE(s->listText(u"CUSCDE"_s, 0), u"미등록"_s);
        // Row 1 of the grid is index 0 of the list. Only the list's cell is changed, and that is
        // enough for the check in 등록확정.
        typeInField(s->grd, u"CUSCDE"_s, 1, u"PX00002"_s);
        QCOMPARE(s->listText(u"CUSCDE"_s, 0), u"PX00002"_s);
        s->SCNTIM_SA->setText(u"0800"_s);
        f.messages().clear();
        s->BitBtn4->click();
        QCOMPARE(f.messages().last().text, u"작업을 완료 하였습니다...."_s);
        QCOMPARE(queued(), QStringList{kUnassigned + u" 6/5/1 22600003"_s});
        QCOMPARE(TestDatabase::scalar(u"SELECT CUSCDE FROM L111 WHERE DUNCDE = '"_s + kUnassigned + u"'"_s),
                 u"미등록"_s);
    }

    // The day's unassigned arrivals of the terminal, and the export of all of them.
    void unregisteredArrivals()
    {
        gUserClass = u"터미널"_s;
        gSABUNN = u"22600003"_s;
        auto *s = f.open<TfLE5114>();
        const QString today = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
        // A receiver whose name holds quotes and a line break: still one line of ten values.
        QVERIFY(TestDatabase::exec(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, MEMNME, OWNADD) VALUES ('"_s +
                                   today +
                                   u"', '610000000051', 'PX00001', '김\"수\"\r\n취인', '서울\t강남')"_s));
        // With a customer set, this arrival counts for the export but not for the list of
        // unassigned ones, so the two counts below differ.
        QVERIFY(TestDatabase::exec(u"INSERT INTO M008 (INPDAT, TLRCDE, DUNCDE, CUSCDE, WIPGBN) VALUES ('"_s +
                                   today + u"', '22600003', '610000000051', 'PX00001', '3')"_s));
        const QString where = u" FROM M008 WHERE INPDAT = '"_s + today + u"' AND TLRCDE = '22600003'"_s;
        // An arrival is unassigned when its customer is 미등록 or NULL; a plain comparison with the
        // text alone would miss the NULL ones.
        const int unassigned = TestDatabase::scalar(u"SELECT COUNT(*)"_s + where +
                                                    u" AND (CUSCDE = '미등록' OR CUSCDE IS NULL)"_s)
                                   .toInt();
        const int all = TestDatabase::scalar(u"SELECT COUNT(*)"_s + where).toInt();
        // Guards the comparison that follows: with no unassigned arrivals, an empty list would
        // pass it unnoticed.
        QVERIFY(unassigned >= 3);
        QVERIFY(pressCommand(s, Nick1B));
        QCOMPARE(s->listCount(), unassigned);
        QVERIFY(listColumn(s, u"DUNCDE"_s).contains(u"610000000025"_s));
        // This arrival has the customer PX00001, so it is absent here but present in the export
        // further down.
        QVERIFY(!listColumn(s, u"DUNCDE"_s).contains(u"610000000036"_s));
        QCOMPARE(s->listText(u"COLCNT"_s, unassigned - 1), QString::number(unassigned));
        // Arrivals are shown for information and cannot be registered. Clearing the list with
        // BitBtn3 gives the button back.
        QVERIFY(!s->BitBtn4->isEnabled());
        s->BitBtn3->click();
        QVERIFY(s->BitBtn4->isEnabled());
        QCOMPARE(s->listCount(), 0);

        const QString path = scratch(u"arrivals.XLS"_s);
        // The export appends to an existing file, so one left by an earlier run would spoil the
        // line count. The dialog answers below carry no extension; the screen adds .XLS.
        QFile::remove(path);
        FileDialogSpy files;
        // Saved twice into one file: the second export is appended.
        files.answer(scratch(u"arrivals"_s));
        files.answer(scratch(u"arrivals"_s));
        f.messages().clear();
        QVERIFY(pressCommand(s, Nick2B));
        QVERIFY(pressCommand(s, Nick2B));
        QCOMPARE(f.messages().count(), 2);
        QCOMPARE(f.messages().last().text, u"엑셀파일 생성완료."_s);
        QCOMPARE(files.last().caption, u"Save Excel File"_s);
        // Proposed: the screen's name and the day, in an existing folder.
        QCOMPARE(files.last().fileName,
                 u"간선 상하차  등록_"_s + QDate::currentDate().toString(u"yyyyMMdd"_s));
        QVERIFY2(QFileInfo(files.last().directory).isDir(), qPrintable(files.last().directory));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is written in the Korean Windows code page, so reading it as UTF-8 would garble
        // the names.
        QStringDecoder decoder("windows-949");
        const QString text = decoder.decode(file.readAll());
        const QStringList lines = text.split(u"\r\n"_s, Qt::SkipEmptyParts);
        const QString header =
            u"행번\t거래처명\t거래처코드\t정산구분\t송장번호\t인수자성명\t주소\t송화인성명\t변경송장\t집하사원"_s;
        // Each export writes a header and one line per arrival. With five arrivals that makes 12
        // lines, with headers at 0 and 6.
        QCOMPARE(lines.size(), 2 * (all + 1));
        QCOMPARE(lines.at(0), header);
        QCOMPARE(lines.at(all + 1), header);
        QVERIFY(lines.at(1).startsWith(u"1\t"_s));
        QVERIFY(lines.at(all).startsWith(QString::number(all) + u'\t'));
        QCOMPARE(lines.at(1).count(u'\t'), 9);
        QVERIFY(text.contains(u"\t한빛상사\tPX00001\t신용\t610000000036\t"_s));
        // Nine tabs make ten values, checked line by line because a tab or line break left in a
        // value would shift the columns.
        for (const QString &line : lines)
            QVERIFY2(line.count(u'\t') == 9, qPrintable(line));
        // Quotes are kept as they are, while the line break and the tab are removed without a
        // blank in their place.
        QVERIFY(text.contains(u"\t610000000051\t김\"수\"취인\t서울강남\t"_s));

        // Another day without arrivals: nothing written.
        s->ADDDAT_SA->setText(u"20200101"_s);
        QVERIFY(pressCommand(s, Nick1B));
        QCOMPARE(s->listCount(), 0);
        // An empty result does not lock the button as a filled list of arrivals does.
        QVERIFY(s->BitBtn4->isEnabled());
        // An answer is ready in case the save dialog appears, so the missing file shows that
        // nothing was exported and not that no name was given.
        files.answer(scratch(u"none"_s));
        QVERIFY(pressCommand(s, Nick2B));
        QCOMPARE(f.messages().last().text, u"해당 자료가 없습니다. "_s);
        QVERIFY(!QFile::exists(scratch(u"none.XLS"_s)));
    }
};

// The screens are widgets, so this main creates a full application. The moc include after it is
// needed because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(tst_ScanRegistration)
#include "tst_scanregistration.moc"
