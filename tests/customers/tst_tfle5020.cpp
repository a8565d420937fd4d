// The customer master TfLE5020 on the demo data: new codes, saving and its
// refusals, the courier, the login with its mailed temporary password and
// rights, deleting with the dependent rows, and the box-type amounts dialog.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include "customers/customercode.h"
#include "customers/tfle5020.h"
#include "customers/tfli5022.h"
#include "customers/tfue4010w.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "platform/installationconfig.h"
#include "platform/sqlquote.h"
#include "shell/passwordpolicy.h"
#include "shell/tfkdm.h"
#include "tests/customers/customersession.h"
#include "tests/support/commands.h"
#include "tests/support/fakehttpservice.h"
#include "tests/support/fakesmtpserver.h"
#include "tests/support/gridtyping.h"
#include "tests/support/modaldriver.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/secondprogram.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"
#include "tests/support/writesweep.h"
#include "tests/support/zipsearchdriver.h"

using namespace Qt::StringLiterals;
using writesweep::comeForward;

namespace {

// The customer master's tables and every other one keyed by customer code, restored after each test.
const QStringList kTables = [] {
    // The two tables added here are keyed by user id and not by customer code, so the shared list
    // does not bring them. A test that writes to a further table needs it in this list, or its
    // rows leak into the next test.
    QStringList tables = customers::customerCodeTables();
    tables << u"L002"_s << u"J131"_s;
    return tables;
}();

QString q1(const QString &sql)
{
    return TestDatabase::scalar(sql);
}

QString decodedBody(const QByteArray &message)
{
    // The body starts after the first blank line, hence the 4 characters of CR LF CR LF. Base64
    // text is wrapped in mails, so the line ends are taken out before decoding. This holds for a
    // message whose whole body is base64 of UTF-8 text.
    QByteArray b64 = message.mid(message.indexOf("\r\n\r\n") + 4);
    b64.replace("\r\n", "");
    return QString::fromUtf8(QByteArray::fromBase64(b64));
}

// The second program's part: the customer searched, one field retyped, saved;
// 0 when the screen said it saved.
int changeCustomer()
{
    // This runs in a process of its own, with its own fixture and session, against the data the
    // calling test uses. Each stage that can fail has its own return value from 10 to 13, so the
    // caller's output tells how far it got.
    ScreenFixture f;
    if (!f.setUp())
        return 10;
    auto *s = f.open<TfLE5020>();
    s->CUSCDE_SA->setText(qEnvironmentVariable("CUSCDE"));
    if (!pressCommand(s, FindB))
        return 11;
    // Any FIELD other than CUSNME means the telephone.
    QLineEdit *field = qEnvironmentVariable("FIELD") == u"CUSNME"_s ? s->CUSNME_MR : s->CUSTEL_MR;
    if (!clickInto(field))
        return 12;
    // Selecting everything makes the typed value replace the old one instead of joining it.
    field->selectAll();
    typeText(field, qEnvironmentVariable("VALUE"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    // Exactly one message is accepted, so a warning shown before the success text also counts as a
    // failure.
    return f.messages().count() == 1 && f.messages().last().text == u"저장 되었습니다."_s ? 0 : 13;
}

} // namespace

// The tests share one database and one set of session globals. initTestCase() copies every table
// in kTables, and cleanup() restores them after each test and data row, so a test may delete or
// change customers freely.
class tst_TfLE5020 : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    FakeHttpService fake;

    TfLE5020 *openAndFind(const QString &code)
    {
        // The code is set in the search box without typing, and a part of a code works too, as
        // looks() shows. Callers check for null before they use the screen.
        auto *s = f.open<TfLE5020>();
        s->CUSCDE_SA->setText(code);
        return pressCommand(s, FindB) ? s : nullptr; // null when the bar does not offer it
    }
    void useFakeMail(const FakeSmtpServer &smtp)
    {
        // The configuration is one object for the whole program, and the port and certificate file
        // belong to one server instance, so each test that may send mail calls this with its own
        // server. Whether the login succeeds depends on what the test gave to setLogin().
        platform::InstallationConfig &cfg = platform::InstallationConfig::instance();
        cfg.setValue(u"Mail/Host"_s, u"127.0.0.1"_s);
        cfg.setValue(u"Mail/Port"_s, QString::number(smtp.port()));
        cfg.setValue(u"Mail/Sender"_s, u"noreply@parvex.test"_s);
        cfg.setValue(u"Mail/Password"_s, u"Tq7vLm2xRb5K"_s);
        cfg.setValue(u"Mail/CaFile"_s, smtp.caFile());
        cfg.setValue(u"Mail/TimeoutSec"_s, u"10"_s);
    }
    // New (F3), the proposed code, the required fields typed, Save (F4).
    void saveNewCustomer(TfLE5020 *s, const QString &code, const QString &boxType, int collect)
    {
        // A failed check returns only from this helper, and the calling test goes on, so the first
        // failure reported is the one to read. The code is compared before saving to show that the
        // screen proposed it by itself.
        QVERIFY(pressCommand(s, NewB));
        QCOMPARE(s->CUSCDE_MR->text(), code);
        typeText(s->CUSNME_MR, u"새거래처"_s);
        typeText(s->CUSTEL_MR, u"02-123-4567"_s);
        typeText(s->WUNTYP_MR, boxType);
        typeText(s->PIKAMT_MR, QString::number(collect));
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(f.messages().last().text, u"저장 되었습니다."_s);
    }
    // The courier picked by typing its code into the focused list, after the
    // pause that starts a new search.
    static void chooseCourier(TfLE5020 *s, const QString &code)
    {
        // A list box collects quickly typed characters into one search text. Without a pause
        // longer than the input interval, a code typed soon after another would be appended to it
        // and find nothing.
        s->Combo->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), s->Combo);
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(QApplication::focusWidget(), code);
        // The entries start with the code and a colon, so this check tells a real match from a
        // selection that did not move.
        QVERIFY2(s->Combo->currentText().startsWith(code + u':'), qPrintable(s->Combo->currentText()));
    }
    // A customer without a login, with what the login needs.
    TfLE5020 *loginReady(const QString &id)
    {
        // PX00004 has no login in the demo data and gets its mail address in initTestCase().
        // Courier and id are only set on the screen here; nothing is stored until the caller
        // presses the login button.
        TfLE5020 *s = openAndFind(u"PX00004"_s);
        if (!s)
            return nullptr;
        s->Combo->setCurrentIndex(s->wf_finnd_combo(u"03"_s));
        s->IDENME_MG->setText(id);
        return s;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(true), qPrintable(f.errorText()));
        // The copies are made for all tables first; the changes to L003 below are then carried
        // into its copy separately.
        for (const QString &t : kTables)
            QVERIFY(TestDatabase::exec(u"CREATE TABLE SAVED_"_s + t + u" AS SELECT * FROM "_s + t));
        // What a login needs: the contract code (none in the demo) and an address for PX00004.
        QVERIFY(TestDatabase::exec(u"UPDATE L003 SET CJADDR = CONCAT('C', RIGHT(CUSCDE, 2))"_s));
        // The login's temporary password is mailed to the customer, so PX00004 needs an address
        // before loginCreatesAndMails() can run.
        QVERIFY(TestDatabase::exec(u"UPDATE L003 SET CUSMAL = 'px4@example.com' WHERE CUSCDE = 'PX00004'"_s));
        QVERIFY(TestDatabase::exec(u"UPDATE L003 SET CHLDAT = '20260601' WHERE CUSCDE = 'PX00011'"_s));
        // SAVED_L003 was taken before the updates above. Without this refill the first cleanup()
        // would undo them, and the later login tests would find neither contract code nor address.
        QVERIFY(TestDatabase::exec(u"DELETE FROM SAVED_L003"_s));
        QVERIFY(TestDatabase::exec(u"INSERT INTO SAVED_L003 SELECT * FROM L003"_s));
    }
    void cleanup()
    {
        f.closeScreens();
        resetCustomerSession();
        // Tests that delete customers set the department, and the right to delete depends on it,
        // so it must not carry over.
        gDPTCDE.clear();
        for (const QString &t : kTables) {
            QVERIFY(TestDatabase::exec(u"DELETE FROM "_s + t));
            QVERIFY(TestDatabase::exec(u"INSERT INTO "_s + t + u" SELECT * FROM SAVED_"_s + t));
        }
    }

    void newCode_data();
    void newCode();
    void savesANewCustomer();
    void saveRefusals_data();
    void saveRefusals();
    void editSaveKeepsOptions();
    void courierSave();
    void retryAfterARefusedOptionsWriteWritesEveryTable();
    void twoProgramsOnOneCustomer_data();
    void twoProgramsOnOneCustomer();
    void twoWindowsOnTheCourier_data();
    void twoWindowsOnTheCourier();
    void courierWaitsForTheCustomer();
    void newCustomerInheritsNothing();
    void loginCreatesAndMails();
    void loginRightsOnlyWhenAsked();
    void loginRenamesAndDuplicates();
    void twoWindowsRenameTheLogin();
    void loginMailFailureLeavesNoLogin();
    void deleteByCustomerKey();
    void deleteNeedsItsDepartment();
    void boxTypeAmounts();
    void listAndZipSearch();
    void looks();
};

// The proposed code is the highest "PX" plus five digits found in any table keyed by customer
// code, plus one. The demo data ends at PX00014, so PX00015 is the answer wherever a setup adds
// nothing that counts.
void tst_TfLE5020::newCode_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("expected");
    QTest::newRow("demo") << QString() << u"PX00015"_s;
    QTest::newRow("no PX code anywhere") << u"DELETE"_s << u"PX00001"_s;
    QTest::newRow("after PX00041") << u"INSERT INTO L003 (CUSCDE, CUSNME) VALUES ('PX00041', 'x')"_s
                                   << u"PX00042"_s;
    // Renamed to PXSYS, the system row starts with PX but has no digits, so it must neither count
    // nor disturb the search for the highest number.
    QTest::newRow("SYS0001 never counts")
        << u"UPDATE L003 SET CUSCDE = 'PXSYS' WHERE CUSCDE = 'SYS0001'"_s << u"PX00015"_s;
    // PX9 has too few digits and PX0009A ends in a letter.
    QTest::newRow("a code of other digits does not count")
        << u"INSERT INTO L003 (CUSCDE, CUSNME) VALUES ('PX9', 'x'), ('PX0009A', 'y')"_s << u"PX00015"_s;
    // What a deleted customer left behind keeps its code.
    QTest::newRow("only in the master's other rows")
        << u"DELETE FROM L003 WHERE CUSCDE LIKE 'PX%'"_s << u"PX00015"_s;
    // From here on the code exists in a table other than the master alone, and it still blocks its
    // number.
    QTest::newRow("box-type amounts")
        << u"INSERT INTO HJCHKAMT (CUSCDE, HJBOXT, SINDAN) VALUES ('PX00050', 'A', 1)"_s << u"PX00051"_s;
    QTest::newRow("sender titles")
        << u"INSERT INTO L008 (CUSCDE, SNDCDE, SNDNME) VALUES ('PX00060', 'AA', 'x')"_s << u"PX00061"_s;
    QTest::newRow("waybills")
        << u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE) VALUES ('20260101', '555000000770', 'PX00070')"_s
        << u"PX00071"_s;
    QTest::newRow("settlement costs")
        << u"INSERT INTO L501 (BALDAT, BALSLN, CUSCDE) VALUES ('20260101', 9001, 'PX00080')"_s
        << u"PX00081"_s;
}

void tst_TfLE5020::newCode()
{
    QFETCH(QString, setup);
    QFETCH(QString, expected);
    // This word is a marker and not a statement to run. The codes have to go from every table,
    // because a row left in any of them would keep the number above PX00001.
    if (setup == u"DELETE"_s) {
        for (const QString &t : customers::customerCodeTables())
            QVERIFY(TestDatabase::exec(u"DELETE FROM "_s + t + u" WHERE CUSCDE LIKE 'PX%'"_s));
    } else if (!setup.isEmpty()) {
        QVERIFY(TestDatabase::exec(setup));
    }
    auto *s = f.open<TfLE5020>();
    QVERIFY(pressCommand(s, NewB));
    QCOMPARE(s->CUSCDE_MR->text(), expected);
    // The code is proposed and not typed, so its box is read-only. The login button stays off
    // while the customer is not stored, since a login refers to an existing row.
    QVERIFY(s->CUSCDE_MR->isReadOnly());
    QCOMPARE(s->CA->GetCurStateMode(), smInsert);
    QVERIFY(!s->btn3->isEnabled());
    QCOMPARE(s->OPNDAT_MR->valueText().size(), 8);
}

void tst_TfLE5020::savesANewCustomer()
{
    auto *s = f.open<TfLE5020>();
    QVERIFY(pressCommand(s, NewB));
    typeText(s->CUSNME_MR, u"새거래처"_s);
    s->CUSTEL_MR->setText(u"02-123-4567"_s);
    s->WUNTYP_MR->setText(u"B"_s);
    s->PIKAMT_MR->setValue(3500);
    // The dash checks the clean-up on saving: "04-524" has to arrive as 04524.
    s->CUSZIP_MR->setText(u"04-524"_s);
    // An API customer needs a first shipping date, or the save is refused as in saveRefusals(), so
    // the date is filled right after.
    s->APICHK_chk->setChecked(true);
    s->CHLDAT_MR->setText(u"20261201"_s);
    // Rates with fractions: a whole percent would lose money on every parcel.
    retypeText(s->GIPSUR_MR, u"2.5"_s);
    retypeText(s->BIZSUR_MR, u"0.75"_s);
    QVERIFY(pressCommand(s, SaveB));
    QCOMPARE(f.messages().last().text, u"저장 되었습니다."_s);
    // Both decimals must survive the way from the edit box to the column: 2.5 comes back as 2.50
    // and 0.75 unchanged.
    QCOMPARE(q1(u"SELECT CONCAT_WS('|', GIPSUR, BIZSUR) FROM L003 WHERE CUSCDE = 'PX00015'"_s),
             u"2.50|0.75"_s);
    // Fields left alone get their defaults: KGBOXT is stored as N and TONBIZ, where nothing was
    // chosen, as -1.
    QCOMPARE(
        q1(u"SELECT CONCAT_WS('|', CUSNME, CUSTEL, WUNTYP, PIKAMT, CUSZIP, APICHK, KGBOXT, TONBIZ, CHLDAT) "
           u"FROM L003 WHERE CUSCDE = 'PX00015'"_s),
        u"새거래처|02-123-4567|B|3500|04524|Y|N|-1|20261201"_s);
    // The options row is written by the same save, and the API choice puts the separator "$" in
    // it. The brackets make an empty or blank value visible in the comparison.
    QCOMPARE(q1(u"SELECT CONCAT('[', GUUMSK, ']') FROM L004 WHERE CUSCDE = 'PX00015'"_s), u"[$]"_s);
    // The new customer is in the list, current, and its login may be made.
    QCOMPARE(s->grd->GetCellOfTextArray(s->grd->FindCi(u"CUSCDE"_s), s->grd->CurrentDataRow() - 1).toString(),
             u"PX00015"_s);
    QVERIFY(s->btn3->isEnabled());
    QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
}

void tst_TfLE5020::saveRefusals_data()
{
    QTest::addColumn<int>("pikamt");
    QTest::addColumn<bool>("customs");
    QTest::addColumn<bool>("api");
    QTest::addColumn<QString>("message");
    QTest::newRow("customs without broker")
        << 3000 << true << false << u"세관정보 등록 업체는 통관사를 지정해 주세요"_s;
    QTest::newRow("API without first shipping date")
        << 3000 << false << true << u"API 출고 업체는첫 출고일을 지정해 주세요 "_s;
    // An empty message stands for a text that is checked by a fragment only, here the name of the
    // collect amount.
    QTest::newRow("collect amount 0") << 0 << false << false << QString();
}

void tst_TfLE5020::saveRefusals()
{
    QFETCH(int, pikamt);
    QFETCH(bool, customs);
    QFETCH(bool, api);
    QFETCH(QString, message);
    auto *s = f.open<TfLE5020>();
    QVERIFY(pressCommand(s, NewB));
    s->CUSNME_MR->setText(u"거절"_s);
    s->CUSTEL_MR->setText(u"02-1"_s);
    s->WUNTYP_MR->setText(u"A"_s);
    s->PIKAMT_MR->setValue(pikamt);
    // Each data row breaks one rule and keeps the others, so the message shown can only come from
    // the rule under test.
    s->KGBOXT_chk->setChecked(customs);
    s->APICHK_chk->setChecked(api);
    QVERIFY(pressCommand(s, SaveB));
    QVERIFY(f.messages().count() > 0);
    if (!message.isEmpty())
        QCOMPARE(f.messages().last().text, message);
    else
        QVERIFY(f.messages().last().text.contains(u"착불금액"_s));
    QCOMPARE(q1(u"SELECT COUNT(*) FROM L003 WHERE CUSCDE = 'PX00015'"_s), u"0"_s);
    // After a refusal the screen stays in insert state, so the user can correct the entry instead
    // of typing it again.
    QCOMPARE(s->CA->GetCurStateMode(), smInsert);
}

void tst_TfLE5020::editSaveKeepsOptions()
{
    TfLE5020 *s = openAndFind(u"PX00011"_s);
    QVERIFY(s);
    // The values loaded on screen are checked before the edit. Otherwise a save that wrote
    // defaults could not be told from one that kept what was there.
    QVERIFY(s->KGBOXT_chk->isChecked());
    QCOMPARE(s->TONBIZ_com->currentIndex(), 0);
    s->CUSNME_MR->setFocus();
    typeText(s->CUSNME_MR, u"2"_s);
    QCOMPARE(s->CA->GetCurStateMode(), smEdit);
    QVERIFY(pressCommand(s, SaveB));
    QCOMPARE(f.messages().last().text, u"저장 되었습니다."_s);
    // Only the name was edited. Had the save written the defaults of a new customer, this would
    // read N and -1 instead of Y and 0.
    QCOMPARE(
        q1(u"SELECT CONCAT_WS('|', KGBOXT, TONBIZ, RIGHT(CUSNME, 1)) FROM L003 WHERE CUSCDE = 'PX00011'"_s),
        u"Y|0|2"_s);
}

void tst_TfLE5020::courierSave()
{
    TfLE5020 *s = openAndFind(u"PX00004"_s);
    QVERIFY(s);
    // The courier row goes after the search, so the first successful save below has to insert and
    // the second to update.
    QVERIFY(TestDatabase::exec(u"DELETE FROM L005 WHERE CUSCDE = 'PX00004'"_s));
    // Courier 04 needs the box type.
    s->WUNTYP_MR->setText(QString());
    s->Combo->setCurrentIndex(s->wf_finnd_combo(u"04"_s));
    // The confirmation is queued although the box type is missing; the check that no row exists
    // shows that the refusal holds even when the user would say yes.
    f.messages().answer(dlgYes);
    QVERIFY(clickButton(s->btn2));
    QCOMPARE(f.messages().last().text, u" 한진운임타입은 필수 입력 사항입니다. "_s);
    QCOMPARE(q1(u"SELECT COUNT(*) FROM L005 WHERE CUSCDE = 'PX00004'"_s), u"0"_s);
    // Another courier inserts the row, the next save updates it.
    for (const QString &courier : {u"06"_s, u"07"_s}) {
        s->Combo->setCurrentIndex(s->wf_finnd_combo(courier));
        f.messages().answer(dlgYes);
        QVERIFY(clickButton(s->btn2));
        // BANTAK follows the chosen courier, and the code is also kept in the customer master.
        // Both places are compared, because they must not drift apart.
        QCOMPARE(
            q1(u"SELECT CONCAT_WS('|', TAKCDE, FIXBAR, SNJUSE, BANTAK) FROM L005 WHERE CUSCDE = 'PX00004'"_s),
            courier + u"|Y|Y|"_s + courier);
        QCOMPARE(q1(u"SELECT TAKCDE FROM L003 WHERE CUSCDE = 'PX00004'"_s), courier);
    }
    QVERIFY(f.messages().problems().isEmpty());
}

void tst_TfLE5020::retryAfterARefusedOptionsWriteWritesEveryTable()
{
    // The options row refuses the API separator once; the save is told, nothing
    // of it stays, and the save pressed again writes both tables.
    QVERIFY(
        TestDatabase::exec(u"UPDATE L003 SET APICHK = 'N', CHLDAT = '20260601' WHERE CUSCDE = 'PX00004'"_s));
    // The trigger below fires on UPDATE only, so an options row has to exist; otherwise the save
    // would insert one and never meet it.
    QVERIFY(TestDatabase::exec(u"INSERT IGNORE INTO L004 (CUSCDE) VALUES ('PX00004')"_s));
    QVERIFY(TestDatabase::exec(u"UPDATE L004 SET GUUMSK = '' WHERE CUSCDE = 'PX00004'"_s));
    // SIGNAL makes the statement fail, but only when "$" is being written. That happens because
    // the test ticks the API box, so the failure hits the options table while the master's own
    // changes are valid.
    QVERIFY(TestDatabase::exec(u"CREATE TRIGGER L004_REFUSE BEFORE UPDATE ON L004 FOR EACH ROW "
                               u"IF NEW.GUUMSK = '$' THEN SIGNAL SQLSTATE '45000'; END IF"_s));
    // A failed check leaves the test early, and the trigger would then go on refusing updates in
    // the tests that follow. The guard drops it on every way out.
    auto dropTrigger =
        qScopeGuard([] { QVERIFY(TestDatabase::exec(u"DROP TRIGGER IF EXISTS L004_REFUSE"_s)); });
    const auto customer = [] { return TestDatabase::row(u"SELECT * FROM L003 WHERE CUSCDE = 'PX00004'"_s); };
    const auto separator = [] {
        return q1(u"SELECT CONCAT('[', GUUMSK, ']') FROM L004 WHERE CUSCDE = 'PX00004'"_s);
    };
    // Taken after the preparation, so the comparisons further down show only what the screen
    // itself wrote.
    const QHash<QString, QString> stored = customer();

    TfLE5020 *s = openAndFind(u"PX00004"_s);
    QVERIFY(s);
    QVERIFY(clickInto(s->CUSTEL_MR));
    s->CUSTEL_MR->selectAll();
    typeText(s->CUSTEL_MR, u"02-777-0004"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(clickButton(s->APICHK_chk));
    QVERIFY(s->APICHK_chk->isChecked());
    QVERIFY(clickInto(s->CUSNME_MR));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QCOMPARE(f.messages().count(), 1);
    QCOMPARE(f.messages().last().text, u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s);
    // The telephone and the API flag belong to the master, whose write was not the one refused.
    // That they are unchanged shows both tables are saved together or not at all.
    QCOMPARE(TestDatabase::changedColumns(stored, customer()), QStringList());
    QCOMPARE(separator(), u"[]"_s);

    // The trigger is dropped by hand here, since the retry needs it gone before the test ends, so
    // the guard has nothing left to do.
    dropTrigger.dismiss();
    QVERIFY(TestDatabase::exec(u"DROP TRIGGER L004_REFUSE"_s));
    f.messages().clear();
    // Nothing is typed again: the screen must still regard its earlier edits as unsaved. If the
    // refused save had marked them as stored, the retry would leave the master untouched.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QCOMPARE(f.messages().last().text, u"저장 되었습니다."_s);
    const QHash<QString, QString> saved = customer();
    QCOMPARE(saved.value(u"CUSTEL"_s), u"02-777-0004"_s);
    QCOMPARE(saved.value(u"APICHK"_s), u"Y"_s);
    QCOMPARE(separator(), u"[$]"_s);
    // Comparing whole rows shows that the save touched these two columns and no others. Sorting
    // makes the comparison independent of the order in which the columns are reported.
    QStringList changed = TestDatabase::changedColumns(stored, saved);
    changed.sort();
    QCOMPARE(changed, (QStringList{u"APICHK"_s, u"CUSTEL"_s}));
}

// A conflict is judged by field and not by row: changes to different fields are merged, and the
// same field changed twice refuses the later save.
void tst_TfLE5020::twoProgramsOnOneCustomer_data()
{
    QTest::addColumn<QString>("otherField"); // what the other program saves meanwhile
    QTest::addColumn<bool>("refused");
    QTest::newRow("the name there, the telephone here: both kept") << u"CUSNME"_s << false;
    QTest::newRow("the telephone in both: this one refused") << u"CUSTEL"_s << true;
}

void tst_TfLE5020::twoProgramsOnOneCustomer()
{
    QFETCH(QString, otherField);
    QFETCH(bool, refused);
    const auto customer = [] { return TestDatabase::row(u"SELECT * FROM L003 WHERE CUSCDE = 'PX00009'"_s); };
    const QHash<QString, QString> stored = customer();
    // Without this check a missing customer would give two empty rows, which compare as equal.
    QVERIFY(!stored.isEmpty());
    const QString otherValue =
        otherField == u"CUSNME"_s ? stored.value(u"CUSNME"_s) + u"상회"_s : u"02-555-0909"_s;
    // This program lists the customer and types a telephone; the other one saves its change first.
    TfLE5020 *s = openAndFind(u"PX00009"_s);
    QVERIFY(s);
    QVERIFY(clickInto(s->CUSTEL_MR));
    s->CUSTEL_MR->selectAll();
    typeText(s->CUSTEL_MR, u"02-777-0909"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The name has to match the one registered at the end of the file. The other program runs
    // between this window's search and its save, so this window holds outdated values when F4 is
    // pressed.
    SecondProgram other(u"changeCustomer"_s,
                        {{u"CUSCDE"_s, u"PX00009"_s}, {u"FIELD"_s, otherField}, {u"VALUE"_s, otherValue}});
    QVERIFY2(other.run(), qPrintable(other.output()));
    f.messages().clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    const QHash<QString, QString> after = customer();
    QStringList changed = TestDatabase::changedColumns(stored, after);
    changed.sort();
    // In both cases the program that saved first keeps its value.
    QCOMPARE(after.value(otherField), otherValue);
    if (refused) {
        QCOMPARE(f.messages().last().text,
                 u"다른 사용자가 먼저 수정한 자료입니다. 다시 조회한 후 저장해 주세요."_s);
        // The telephone differs from the stored row only because the other program changed it; the
        // refused save added nothing.
        QCOMPARE(changed, QStringList{u"CUSTEL"_s});
    } else {
        QCOMPARE(f.messages().last().text, u"저장 되었습니다."_s);
        QCOMPARE(after.value(u"CUSTEL"_s), u"02-777-0909"_s);
        QCOMPARE(changed, (QStringList{u"CUSNME"_s, u"CUSTEL"_s}));
    }
    // The customer as the demo has it, for the tests after this one.
    QVERIFY(
        TestDatabase::exec(sqlFormat(u"UPDATE L003 SET CUSNME = %s, CUSTEL = %s WHERE CUSCDE = 'PX00009'"_s,
                                     {stored.value(u"CUSNME"_s), stored.value(u"CUSTEL"_s)})));
}

void tst_TfLE5020::twoWindowsOnTheCourier_data()
{
    QTest::addColumn<bool>("sameField");
    QTest::newRow("the courier and the telephone: both kept") << false;
    QTest::newRow("the courier in both: the second refused") << true;
}

void tst_TfLE5020::twoWindowsOnTheCourier()
{
    // Both windows list the customer with courier 03; the first saves courier 06.
    QFETCH(bool, sameField);
    // The courier is set in both L005 and L003 before the windows open, since what they read now
    // is what a later save is checked against.
    QVERIFY(TestDatabase::exec(u"REPLACE INTO L005 (CUSCDE, TAKCDE, FIXBAR, SNJUSE, BANTAK) "
                               u"VALUES ('PX00004', '03', 'Y', 'Y', '03')"_s));
    QVERIFY(TestDatabase::exec(u"UPDATE L003 SET TAKCDE = '03' WHERE CUSCDE = 'PX00004'"_s));
    // Reads both places of the courier plus the telephone in one string, so a half-finished save
    // shows up: after the first window it has to be 06|06|06 and the old number.
    const auto courier = [] {
        return q1(u"SELECT CONCAT_WS('|', A.TAKCDE, A.BANTAK, B.TAKCDE, B.CUSTEL) FROM L005 A "
                  u"JOIN L003 B ON (A.CUSCDE = B.CUSCDE) WHERE A.CUSCDE = 'PX00004'"_s);
    };
    const QString telephone = q1(u"SELECT CUSTEL FROM L003 WHERE CUSCDE = 'PX00004'"_s);
    TfLE5020 *a = openAndFind(u"PX00004"_s);
    TfLE5020 *b = openAndFind(u"PX00004"_s);
    // Two separate windows are needed here, each with its own copy of the values it read.
    QVERIFY(a && b && a != b);
    QCOMPARE(b->Combo->currentIndex(), b->wf_finnd_combo(u"03"_s));

    comeForward(f, a);
    chooseCourier(a, u"06"_s);
    f.messages().answer(dlgYes);
    QTest::mouseClick(a->btn2, Qt::LeftButton);
    QCOMPARE(courier(), u"06|06|06|"_s + telephone);
    QVERIFY(f.messages().problems().isEmpty());

    f.messages().clear();
    comeForward(f, b);
    if (sameField) {
        // This window still believes the stored courier is 03, so its change to 07 rests on an
        // outdated value.
        chooseCourier(b, u"07"_s);
        f.messages().answer(dlgYes);
        QTest::mouseClick(b->btn2, Qt::LeftButton);
        QCOMPARE(f.messages().last().text,
                 u"다른 사용자가 먼저 수정한 자료입니다. 다시 조회한 후 저장해 주세요."_s);
        QCOMPARE(courier(), u"06|06|06|"_s + telephone);
        // Searched again, the window shows the stored courier.
        QVERIFY(pressCommand(b, FindB));
        // A refusal changes nothing in the window's data; it takes a new search to bring in the
        // courier 06, after which the user could choose again.
        QCOMPARE(b->Combo->currentIndex(), b->wf_finnd_combo(u"06"_s));
    } else {
        QVERIFY(clickInto(b->CUSTEL_MR));
        b->CUSTEL_MR->selectAll();
        typeText(b->CUSTEL_MR, u"02-777-0005"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QCOMPARE(f.messages().last().text, u"저장 되었습니다."_s);
        // The first window also changed the master row, but in another column. The second save
        // writes its telephone and must not put its old courier 03 back.
        QCOMPARE(courier(), u"06|06|06|02-777-0005"_s);
    }
}

void tst_TfLE5020::courierWaitsForTheCustomer()
{
    auto *s = f.open<TfLE5020>();
    QVERIFY(pressCommand(s, NewB));
    QCOMPARE(s->CUSCDE_MR->text(), u"PX00015"_s);
    // A courier is chosen while the customer exists only on screen, which is the state the courier
    // button has to refuse.
    chooseCourier(s, u"03"_s);
    // Whatever the user would answer, nothing is asked: the code is only proposed.
    f.messages().answer(dlgYes);
    QTest::mouseClick(s->btn2, Qt::LeftButton);
    QCOMPARE(f.messages().count(), 1);
    QCOMPARE(f.messages().last().text, u"마스터 등록이후 사용해 주세요. "_s);
    f.messages().clear();
    QVERIFY(pressCommand(s, CancelB));
    // Neither the refused courier nor the cancelled entry may leave a row behind. It would keep
    // PX00015 occupied, and the same code is expected again just below.
    QCOMPARE(q1(u"SELECT COUNT(*) FROM L005 WHERE CUSCDE = 'PX00015'"_s), u"0"_s);
    QCOMPARE(q1(u"SELECT COUNT(*) FROM L003 WHERE CUSCDE = 'PX00015'"_s), u"0"_s);

    // Saved, the customer has no courier until one is saved for it.
    saveNewCustomer(s, u"PX00015"_s, u"B"_s, 3500);
    // The courier picked before the cancel must not reappear for the stored customer.
    QCOMPARE(s->Combo->currentIndex(), -1);
    QCOMPARE(q1(u"SELECT COUNT(*) FROM L005 WHERE CUSCDE = 'PX00015'"_s), u"0"_s);
    chooseCourier(s, u"03"_s);
    f.messages().answer(dlgYes);
    QTest::mouseClick(s->btn2, Qt::LeftButton);
    QVERIFY(f.messages().problems().isEmpty());
    // The joined result "0303" shows the courier in both L005 and the master; a missing row in
    // either would give no result.
    QCOMPARE(q1(u"SELECT CONCAT(A.TAKCDE, B.TAKCDE) FROM L005 A JOIN L003 B ON B.CUSCDE = A.CUSCDE "
                u"WHERE A.CUSCDE = 'PX00015'"_s),
             u"0303"_s);
}

void tst_TfLE5020::newCustomerInheritsNothing()
{
    // The customer with the highest code has box-type amounts and a sender title, which its delete keeps.
    gDPTCDE = u"103"_s;
    // These amounts belong to the highest code, PX00014. If that code were given out again after
    // the delete, the next customer would take them over.
    QVERIFY(TestDatabase::exec(u"INSERT INTO HJCHKAMT (CUSCDE, HJBOXT, SINDAN, CHKAMT, BANDAN) VALUES "
                               u"('PX00014', 'B', 2222, 3333, 1111)"_s));
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO L008 (CUSCDE, SNDCDE, SNDNME) VALUES ('PX00014', 'AA', '옛 송화인')"_s));
    auto *s = f.open<TfLE5020>();
    QVERIFY(focusByTab(s->CUSCDE_SA));
    typeText(s->CUSCDE_SA, u"PX00014"_s);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->CUSCDE_MR->text(), u"PX00014"_s);
    f.messages().answer(dlgYes);
    QVERIFY(pressCommand(s, DeleteB));
    QCOMPARE(q1(u"SELECT COUNT(*) FROM L003 WHERE CUSCDE = 'PX00014'"_s), u"0"_s);
    // The leftover row is what keeps PX00014 in use, so the new customer below gets PX00015.
    QCOMPARE(q1(u"SELECT COUNT(*) FROM HJCHKAMT WHERE CUSCDE = 'PX00014'"_s), u"1"_s);

    saveNewCustomer(s, u"PX00015"_s, u"A"_s, 3000);
    QCOMPARE(q1(u"SELECT COUNT(*) FROM HJCHKAMT WHERE CUSCDE = 'PX00015'"_s), u"0"_s);
    QCOMPARE(q1(u"SELECT COUNT(*) FROM L008 WHERE CUSCDE = 'PX00015'"_s), u"0"_s);

    // The fare inquiry shows the new customer's own type alone.
    auto *fares = f.open<TfLI5022>();
    QVERIFY(focusByTab(fares->CUSCDE_SA));
    typeText(fares->CUSCDE_SA, u"PX00015"_s);
    QVERIFY(pressCommand(fares, FindB));
    QCOMPARE(fares->results().size(), 1);
    const TfLI5022::TReca &line = fares->results().first();
    QCOMPARE(line.CUSCDE, u"PX00015"_s);
    // Of the 15 amounts only one may be set: the collect amount 3000 of type A, found at [1][2].
    // Any other value would have come from another customer.
    for (int type = 0; type < 5; ++type)
        for (int kind = 0; kind < 3; ++kind)
            QCOMPARE(line.amounts[type][kind], type == 1 && kind == 2 ? 3000 : 0);
}

void tst_TfLE5020::loginCreatesAndMails()
{
    FakeSmtpServer smtp;
    smtp.setLogin("noreply@parvex.test", "Tq7vLm2xRb5K");
    useFakeMail(smtp);
    TfLE5020 *s = loginReady(u"baro01"_s);
    QVERIFY(s);
    // Replies are used in the order the screen asks, so these three lines follow the sequence of
    // the login button: confirm, mail report, rights. A step added or moved there needs a change
    // here.
    f.messages().answer(dlgYes); // make the login
    f.messages().answer(dlgOK);  // the mail went out
    f.messages().answer(dlgYes); // the rights
    QVERIFY(clickButton(s->btn3));
    QVERIFY2(f.messages().problems().isEmpty(), qPrintable(f.messages().problems().join(u'\n')));
    // Index 1 is the second dialog, the report on the mail, which came after the first
    // confirmation.
    QCOMPARE(f.messages().requests().at(1).text, u"OK - 비번및 아이디를  메일로  발송하였습니다. !!"_s);

    QCOMPARE(smtp.sessions().size(), 1);
    const FakeSmtpServer::Session session = smtp.sessions().first();
    QCOMPARE(session.rcptTo, QList<QByteArray>{"<px4@example.com>"});
    const QString body = decodedBody(session.messages.first());
    QVERIFY(body.contains(u"baro01"_s));
    // The password is generated at run time, so the test can learn it only from the mail, where it
    // stands between the blue colour tag and the next tag.
    const QRegularExpressionMatch m = QRegularExpression(u"color=\"blue\">([^<]*)<"_s).match(body);
    QVERIFY(m.hasMatch());
    const QString password = m.captured(1);
    // Four digits are followed by four small letters; the next check makes sure that this form
    // also passes the program's own password rules.
    QVERIFY(QRegularExpression(u"^\\d{4}[a-z]{4}$"_s).match(password).hasMatch());
    QVERIFY(CheckPasswordPolicy(password));
    // Only the hash is stored.
    QCOMPARE(
        q1(u"SELECT CONCAT_WS('|', USERNM, NEWPASS, CUSCDE, EEMAIL, MODTEL) FROM L001 WHERE USERID = 'baro01'"_s),
        u"baro01|"_s + TfKDM::gm_sha256(password) + u"|PX00004|px4@example.com|"_s +
            q1(u"SELECT CUSTEL FROM L003 WHERE CUSCDE = 'PX00004'"_s));
    // Neither password column may hold the plain text.
    QCOMPARE(q1(u"SELECT COUNT(*) FROM L001 WHERE NEWPASS = '"_s + password + u"' OR PASSWD = '"_s +
                password + u"'"_s),
             u"0"_s);
    // A new login gets as many rights as the template user has.
    QCOMPARE(q1(u"SELECT COUNT(*) FROM J131 WHERE USERID = 'baro01'"_s),
             q1(u"SELECT COUNT(*) FROM J131 WHERE USERID = '시스템코드'"_s));
    QCOMPARE(q1(u"SELECT COUNT(*) FROM L004 WHERE CUSCDE = 'PX00004'"_s), u"1"_s);
    // Creating the login also stores the courier chosen on screen and sets CTCBAE to G. The
    // customer had courier 02 before, as loginMailFailureLeavesNoLogin() shows.
    QCOMPARE(q1(u"SELECT CONCAT(TAKCDE, CTCBAE) FROM L003 WHERE CUSCDE = 'PX00004'"_s), u"03G"_s);
}

void tst_TfLE5020::loginRightsOnlyWhenAsked()
{
    // The customer 한빛상사 has its login 'customer'; the id box names another user.
    TfLE5020 *s = openAndFind(u"PX00001"_s);
    QVERIFY(s);
    QCOMPARE(s->IDENME_MG->text(), u"customer"_s);
    const QString staffRights = q1(u"SELECT COUNT(*) FROM J131 WHERE USERID = 'staff'"_s);
    const QString template_ = q1(u"SELECT COUNT(*) FROM J131 WHERE USERID = '시스템코드'"_s);
    // This extra right serves as a marker: as long as it is there, the rights of the login have
    // not been rebuilt.
    QVERIFY(
        TestDatabase::exec(u"INSERT INTO J131 (USERID, PRDLVL, PRDNME) VALUES ('customer', '9090', 'x')"_s));
    s->IDENME_MG->setText(u"staff"_s);
    s->Combo->setCurrentIndex(s->wf_finnd_combo(u"03"_s));
    // The two questions are independent: refusing the change of id does not skip the question
    // about the rights.
    f.messages().answer(dlgNo); // no id change
    f.messages().answer(dlgNo); // no rights
    QVERIFY(clickButton(s->btn3));
    QCOMPARE(q1(u"SELECT COUNT(*) FROM J131 WHERE USERID = 'customer' AND PRDLVL = '9090'"_s), u"1"_s);
    QCOMPARE(q1(u"SELECT COUNT(*) FROM J131 WHERE USERID = 'staff'"_s), staffRights);
    // Yes grants the customer's own login, twice gives the template once.
    for (int i = 0; i < 2; ++i) {
        s->IDENME_MG->setText(u"staff"_s);
        f.messages().answer(dlgNo);
        f.messages().answer(dlgYes);
        QVERIFY(clickButton(s->btn3));
    }
    // The count equals the template's, so the marker is gone and the second round added no
    // duplicates: granting replaces the old rights instead of adding to them.
    QCOMPARE(q1(u"SELECT COUNT(*) FROM J131 WHERE USERID = 'customer'"_s), template_);
    QCOMPARE(q1(u"SELECT COUNT(*) FROM J131 WHERE USERID = 'staff'"_s), staffRights);
    // After the refused change the box shows the stored login again and not the name typed into
    // it.
    QCOMPARE(s->IDENME_MG->text(), u"customer"_s);
    QCOMPARE(q1(u"SELECT CONCAT(TAKCDE, CTCBAE) FROM L003 WHERE CUSCDE = 'PX00001'"_s), u"03G"_s);
    QVERIFY(f.messages().problems().isEmpty());
}

void tst_TfLE5020::loginRenamesAndDuplicates()
{
    FakeSmtpServer smtp;
    useFakeMail(smtp);
    TfLE5020 *s = openAndFind(u"PX00001"_s);
    QVERIFY(s);
    // The stored hash is kept for comparison, because a rename must not create a new password.
    const QString hash = q1(u"SELECT NEWPASS FROM L001 WHERE USERID = 'customer'"_s);
    s->Combo->setCurrentIndex(0);
    // Another user's id: refused, nothing changes.
    s->IDENME_MG->setText(u"staff"_s);
    f.messages().answer(dlgYes);
    QVERIFY(clickButton(s->btn3));
    // The id "staff" belongs to another user, so even a confirmed change is stopped before
    // anything is written.
    QCOMPARE(f.messages().last().text, u"중복된 아이디가 있습니다.  중복입력하지 않았는지 확인해 주세요."_s);
    QCOMPARE(q1(u"SELECT COUNT(*) FROM L001 WHERE USERID = 'customer'"_s), u"1"_s);
    // A free id renames the login; password and mail stay, no mail goes out.
    s->IDENME_MG->setText(u"hanbit"_s);
    f.messages().answer(dlgYes);
    f.messages().answer(dlgNo);
    QVERIFY(clickButton(s->btn3));
    QCOMPARE(q1(u"SELECT CONCAT_WS('|', NEWPASS, EEMAIL) FROM L001 WHERE CUSCDE = 'PX00001'"_s),
             hash + u"|customer@example.com"_s);
    QVERIFY(f.messages().problems().isEmpty());
    QCOMPARE(q1(u"SELECT USERID FROM L001 WHERE CUSCDE = 'PX00001'"_s), u"hanbit"_s);
    // The server is there only to show that nobody connects: a rename sends no password, so no
    // mail is due.
    QCOMPARE(smtp.sessions().size(), 0);
}

void tst_TfLE5020::twoWindowsRenameTheLogin()
{
    // Both windows list the customer with its login "customer"; the first renames it.
    TfLE5020 *a = openAndFind(u"PX00001"_s);
    TfLE5020 *b = openAndFind(u"PX00001"_s);
    QVERIFY(a && b && a != b);
    QCOMPARE(b->IDENME_MG->text(), u"customer"_s);
    // The old id is selected before typing, so the new one replaces it. The checks inside return
    // only from this lambda and not from the test.
    const auto rename = [&](TfLE5020 *s, const QString &id) {
        comeForward(f, s);
        QVERIFY(clickInto(s->IDENME_MG));
        s->IDENME_MG->selectAll();
        typeText(s->IDENME_MG, id);
        f.messages().answer(dlgYes);
        f.messages().answer(dlgNo); // no rights
        QVERIFY(clickButton(s->btn3));
    };
    rename(a, u"hanbit"_s);
    QCOMPARE(q1(u"SELECT GROUP_CONCAT(USERID) FROM L001 WHERE CUSCDE = 'PX00001'"_s), u"hanbit"_s);
    QVERIFY(f.messages().problems().isEmpty());
    // Taken after the first rename, which writes these master columns too, so that the refused
    // second one can be compared with it.
    const QString renamed = q1(u"SELECT CONCAT_WS('|', TAKCDE, CTCBAE) FROM L003 WHERE CUSCDE = 'PX00001'"_s);

    // The second read the old id: refused, nothing written.
    f.messages().clear();
    rename(b, u"nuri"_s);
    QCOMPARE(f.messages().last().text,
             u"다른 사용자가 먼저 수정한 자료입니다. 다시 조회한 후 저장해 주세요."_s);
    // One id in the list shows both that the first rename stands and that the second did not add a
    // login beside it.
    QCOMPARE(q1(u"SELECT GROUP_CONCAT(USERID) FROM L001 WHERE CUSCDE = 'PX00001'"_s), u"hanbit"_s);
    QCOMPARE(q1(u"SELECT CONCAT_WS('|', TAKCDE, CTCBAE) FROM L003 WHERE CUSCDE = 'PX00001'"_s), renamed);
}

void tst_TfLE5020::loginMailFailureLeavesNoLogin()
{
    FakeSmtpServer smtp;
    // The server expects another password than useFakeMail() configures, so sending fails at the
    // mail login.
    smtp.setLogin("noreply@parvex.test", "other");
    useFakeMail(smtp);
    TfLE5020 *s = loginReady(u"baro02"_s);
    QVERIFY(s);
    // One reply is enough: the failure comes after the confirmation, and the question about the
    // rights must not be reached.
    f.messages().answer(dlgYes);
    QVERIFY(clickButton(s->btn3));
    QCOMPARE(f.messages().last().text, u"메일 전송도중 에러가 발생하였습니다. 관리자에게 문의해 주세요 "_s);
    // The password is known to nobody if the mail does not go out, so a login left behind could
    // not be used and would still occupy its id.
    QCOMPARE(q1(u"SELECT COUNT(*) FROM L001 WHERE CUSCDE = 'PX00004'"_s), u"0"_s);
    // Nothing further ran.
    QCOMPARE(q1(u"SELECT COUNT(*) FROM L004 WHERE CUSCDE = 'PX00004'"_s), u"0"_s);
    // The courier 03 chosen on screen was not stored either.
    QCOMPARE(q1(u"SELECT TAKCDE FROM L003 WHERE CUSCDE = 'PX00004'"_s), u"02"_s);
}

void tst_TfLE5020::deleteByCustomerKey()
{
    // Deleting is allowed for this department; deleteNeedsItsDepartment() covers one that is
    // refused.
    gDPTCDE = u"103"_s;
    // Each table gets a row that has to go and, for L002 and L010, one of somebody else that has
    // to stay, so a delete without its condition would be noticed.
    for (const QString &sql :
         {u"INSERT INTO L002 (USERID) VALUES ('customer'), ('staff')"_s,
          u"INSERT INTO L009 (CUSCDE) VALUES ('PX00001')"_s,
          u"INSERT INTO L010 (JUKDAT, CUSCDE) VALUES ('202601', 'PX00001'), ('202601', 'PX00002')"_s})
        QVERIFY(TestDatabase::exec(sql));
    const QString keptRights = q1(u"SELECT COUNT(*) FROM J131 WHERE USERID = 'customer'"_s);
    TfLE5020 *s = openAndFind(u"PX00001"_s);
    QVERIFY(s);
    // An id typed into the box is not what goes.
    s->IDENME_MG->setText(u"staff"_s);
    f.messages().answer(dlgYes);
    QVERIFY(pressCommand(s, DeleteB));
    for (const QString &t :
         {u"L003"_s, u"L004"_s, u"L005"_s, u"L009"_s, u"L010"_s, u"J117"_s, u"J118"_s, u"J119"_s, u"L001"_s})
        QCOMPARE(q1(u"SELECT COUNT(*) FROM "_s + t + u" WHERE CUSCDE = 'PX00001'"_s), u"0"_s);
    // L002 is keyed by user id. The id deleted there is the customer's stored login, although the
    // box on screen names staff.
    QCOMPARE(q1(u"SELECT GROUP_CONCAT(USERID) FROM L002"_s), u"staff"_s);
    QCOMPARE(q1(u"SELECT COUNT(*) FROM L001 WHERE USERID = 'staff'"_s), u"1"_s);
    QCOMPARE(q1(u"SELECT COUNT(*) FROM L010"_s), u"1"_s);
    // Box-type amounts and rights stay.
    QVERIFY(q1(u"SELECT COUNT(*) FROM HJCHKAMT WHERE CUSCDE = 'PX00001'"_s).toInt() > 0);
    // The rights are compared with the count from before the delete, so the check holds whatever
    // number the demo data has.
    QCOMPARE(q1(u"SELECT COUNT(*) FROM J131 WHERE USERID = 'customer'"_s), keptRights);
    // A row found has a number above 0, so this shows that the list was refreshed too and not only
    // the database.
    QCOMPARE(s->grd->GetFindRow(s->grd->FindCi(u"CUSCDE"_s), u"PX00001"_s) > 0, false);
}

void tst_TfLE5020::deleteNeedsItsDepartment()
{
    gDPTCDE = u"104"_s;
    TfLE5020 *s = openAndFind(u"PX00002"_s);
    QVERIFY(s);
    f.messages().answer(dlgYes);
    // The reply Yes is queued, so it is the department and not the answer to a question that keeps
    // the customer.
    QVERIFY(pressCommand(s, DeleteB));
    QCOMPARE(f.messages().last().text, u"데이터 삭제는 전산팀에게 문의해 주세요."_s);
    QCOMPARE(q1(u"SELECT COUNT(*) FROM L003 WHERE CUSCDE = 'PX00002'"_s), u"1"_s);
}

void tst_TfLE5020::boxTypeAmounts()
{
    TfLE5020 *s = openAndFind(u"PX00002"_s);
    QVERIFY(s);
    // Cleared so that the dialog opens on an empty list, the case in which it starts on its entry
    // row.
    QVERIFY(TestDatabase::exec(u"DELETE FROM HJCHKAMT WHERE CUSCDE = 'PX00002'"_s));
    bool ran = false;
    // The work has to be registered before the button is clicked, because that click does not
    // return until the dialog is closed.
    whenShown<TfUE4010W>([&](TfUE4010W *d) {
        // A failed check only leaves this lambda. Without the guard the dialog would stay open and
        // the test would hang instead of failing.
        const auto closing = qScopeGuard([d] { d->close(); });
        ran = true;
        QCOMPARE(d->gCUSCDE, u"PX00002"_s);
        QCOMPARE(d->grd->RecordCount(), 0);
        QVERIFY(waitForScreenFocus(d));
        QCOMPARE(d->CA->GetCurStateMode(), smInsert); // an empty list waits on its entry row
        focusCell(d->grd, d->grd->FindCi(u"HJBOXT"_s), d->grd->CurrentDataRow());
        typeInCell(d->grd, u"C"_s);
        focusCell(d->grd, d->grd->FindCi(u"SINDAN"_s), d->grd->CurrentDataRow());
        typeInCell(d->grd, u"2100"_s);
        QVERIFY(pressCommand(d, SaveB));
        // Only one of the three amounts was typed; the other two are stored as 0 and not as NULL,
        // which CONCAT_WS would have left out.
        QCOMPARE(
            q1(u"SELECT CONCAT_WS('|', SINDAN, CHKAMT, BANDAN) FROM HJCHKAMT WHERE CUSCDE = 'PX00002' AND "
               u"HJBOXT = 'C'"_s),
            u"2100|0|0"_s);
        // A second row of the same type is refused and written nowhere. The save moved on to
        // the entry row, ready for it: 신규 is not offered there.
        QVERIFY(!commandOffered(d, NewB));
        QCOMPARE(d->CA->GetCurStateMode(), smInsert);
        focusCell(d->grd, d->grd->FindCi(u"HJBOXT"_s), d->grd->CurrentDataRow());
        typeInCell(d->grd, u"C"_s);
        QVERIFY(pressCommand(d, SaveB));
        QCOMPARE(q1(u"SELECT COUNT(*) FROM HJCHKAMT WHERE CUSCDE = 'PX00002'"_s), u"1"_s);
        // The refused row is still being entered, so it is cancelled before the guard closes the
        // dialog.
        QVERIFY(pressCommand(d, CancelB));
    });
    QVERIFY(clickButton(s->cxButton3));
    // If the dialog never opened, none of the checks above would have run and the test would pass
    // without testing anything.
    QVERIFY(ran);
}

void tst_TfLE5020::listAndZipSearch()
{
    auto *s = f.open<TfLE5020>();
    QVERIFY(pressCommand(s, FindB));
    QVERIFY(s->grd->GetFindRow(s->grd->FindCi(u"CUSCDE"_s), u"PX00003"_s) > 0); // service ended, still listed
    // The same search is run twice with only this box changed, so the customer whose service has
    // ended can have disappeared for no other reason.
    s->CUSEND->setChecked(true);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->grd->GetFindRow(s->grd->FindCi(u"CUSCDE"_s), u"PX00003"_s) > 0, false);

    fake.on(
        "GET", "/apijuso/jusoApi.asp",
        FakeHttpService::Answer::text(
            R"j({"status":"정상","result":[{"zipcde":"03154","rAddr":"서울특별시 종로구 종로 1 (종로1가)","jAddr":"서울특별시 종로구 종로1가 1"}]})j",
            "application/json"));
    // The address ends with the parameter name, so the search text can follow directly. It has to
    // be set before the dialog asks for addresses.
    gFIXIP2 = fake.url(u"/apijuso/jusoApi.asp"_s).toString() + u"?keyword="_s;
    bool ran = false;
    answerZipSearch(u"종로 1"_s, 0, u"5층"_s, &ran);
    s->CUSZIP_MRPopBtnclick();
    QVERIFY(ran);
    QCOMPARE(s->CUSZIP_MR->text(), u"03154"_s);
    // Trimmed, because the bracketed part of the road address is replaced by a blank and leaves
    // spaces at the end.
    QCOMPARE(s->CUSADD_MR->text().trimmed(), u"서울특별시 종로구 종로 1"_s);
    QCOMPARE(s->CUSAD1_MR->text(), u"5층"_s);
}

void tst_TfLE5020::looks()
{
    TfLE5020 *s = openAndFind(u"PX0000"_s);
    QVERIFY(s);
    // A partial code finds all customers that start with it: PX0000 covers PX00001 to PX00009,
    // which makes at least nine rows.
    QVERIFY(s->grd->RecordCount() >= 9);
    QCOMPARE(s->CUSNME_MR->text(), u"한빛상사"_s);
    // Opening the screen by its code brings back the window that is already open instead of
    // creating a second one.
    QCOMPARE(f.open(u"LE5020"_s), static_cast<QWidget *>(s));
}

// The same executable serves as test and as second program: started under a registered name, it
// runs that function instead of the tests. The name here and the one given to SecondProgram must
// stay the same.
PARVEX_TEST_MAIN_WITH_SECOND_PROGRAMS(tst_TfLE5020, {{u"changeCustomer"_s, changeCustomer}})
#include "tst_tfle5020.moc"
