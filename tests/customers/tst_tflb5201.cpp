// Customer options TfLB5201 on the demo data: what Find shows, what the save
// writes (and keeps), its refusals, the sender-field matches it drops, the
// user kinds and the upload folder.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "customers/tflb5201.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/session.h"
#include "platform/registrykeys.h"
#include "platform/registrysetting.h"
#include "tests/customers/customersession.h"
#include "tests/support/commands.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"

using namespace Qt::StringLiterals;

namespace {

// The screen's 31 columns of an options row, as stored.
const QString kColumns =
    u"CUSCDE, LAYTYP, MUKGBN, MUKAMT, SONPRN, ORDPRN, AMTPRN, GAEPRN, MUKFIL, GUUMSK, EXLGBN, "
    u"MULTII, MUKSRT, MUKOPT, DUNPRN, OPNBAT, BTOPON, CODBAR, GAATEL, FRTOUT, OPTSRT, SINMII, "
    u"MUNGUU, LABOOL, ITMRMK, LADBYN, YUNCHK, BANGBN, BARFNT, BOXSHW, FNTTY2"_s;

// Reads the whole options row as one string, so a single comparison covers the 31 screen columns
// and CHKBUL behind them. CONCAT_WS keeps an empty column as an empty field but leaves a NULL
// column out together with its separator, so a NULL shows as a shorter string.
QString optionsRow(const QString &cuscde)
{
    return TestDatabase::scalar(u"SELECT CONCAT_WS('|', "_s + kColumns +
                                u", CHKBUL) FROM L004 WHERE CUSCDE = '"_s + cuscde + u"'"_s);
}

// Counts over all layouts of the customer, since the query has no CUSSLN condition. The six codes
// are the sender fields whose matches a save may drop; senderMatches() adds rows in two layouts to
// prove that both are reached.
QString senderFieldMatches(const QString &cuscde)
{
    return TestDatabase::scalar(u"SELECT COUNT(*) FROM J118 WHERE CUSCDE = '"_s + cuscde +
                                u"' AND MATCDE IN ('16-1', '17-1', '18-1', '18-2', '20-1', '21-1')"_s);
}

// CUSTEL lives in the customer master L003 and not in the options row L004, so one save touches
// two tables and the refusals have to check both.
QString telephone(const QString &cuscde)
{
    return TestDatabase::scalar(u"SELECT CUSTEL FROM L003 WHERE CUSCDE = '"_s + cuscde + u"'"_s);
}

// What the controls show, as "name=value" pairs.
QString shown(TfLB5201 *s)
{
    QStringList out;
    // An index of -1 is written as "-", which keeps "nothing selected" apart from a selected entry
    // with an empty text. MUKFIL shows "-" this way while bundling is off.
    const auto combo = [&](const char *name, QComboBox *c) {
        out << QString::fromLatin1(name) + u'=' + (c->currentIndex() < 0 ? u"-"_s : c->currentText());
    };
    out << u"LAYTYP="_s + s->LAYTYP_SA->text() + u'/' + s->LAYTYPDSC_SA->text();
    out << u"MUKGBN="_s + (s->MUKGBN_SA->isChecked() ? u"on"_s : u"off"_s);
    combo("MUKFIL", s->ComboMUKFIL);
    out << u"MUKAMT="_s + QString::number(s->MUKAMT_SA->Value());
    combo("SONPRN", s->ComboSonprn);
    combo("ORDPRN", s->ComboOrdprn);
    combo("MULTII", s->ComboMultii);
    combo("MUKSRT", s->Combomuksrt);
    combo("MUKOPT", s->ComboMukopt);
    combo("DUNPRN", s->comdunyes);
    combo("OPNBAT", s->comopnbat);
    combo("BTOPON", s->BTOPON);
    combo("GAATEL", s->Combogatel);
    combo("FRTOUT", s->Combofrt);
    combo("LABOOL", s->comlayyes);
    combo("LADBYN", s->comladbyn);
    combo("YUNCHK", s->comyunchk);
    combo("BOXSHW", s->comboboxshow);
    combo("BARFNT", s->combarfnt);
    // keyEnabled is "yes" when the bundling key and the amount are both enabled. One of them left
    // disabled gives "no", the same as both.
    out << u"BANGBN="_s + s->BANGBN_SA->text() << u"ITMRMK="_s + s->ITMRMK_MR->text()
        << u"FNTTY2="_s + (s->chk_viewBatch->isChecked() ? u"on"_s : u"off"_s)
        << u"CUSTEL="_s + s->CUSTEL_SA->text()
        << u"keyEnabled="_s + (s->ComboMUKFIL->isEnabled() && s->MUKAMT_SA->isEnabled() ? u"yes"_s : u"no"_s);
    return out.join(u';');
}

} // namespace

// Each case opens the screen on a demo customer, acts through keys, clicks or control values, and
// compares the tables before and after. The first function copies the tables the cases change and
// cleanup() restores them, so the cases may run in any order and each one starts from the demo
// rows.
class tst_TfLB5201 : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    // Holds the settings the screen writes, such as the upload folder, and is removed with its
    // content when the test object is destroyed.
    QTemporaryDir m_settings;

private slots:
    void initTestCase()
    {
        // The per-user settings of this test's own, never the real user's.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_settings.isValid());
        // setPath() has no effect on QSettings objects that exist already, so both formats are
        // redirected before the fixture is set up and before a screen can read a setting.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
        QVERIFY2(f.setUp(true), qPrintable(f.errorText()));
        // The rows the cases change, put back after each.
        QVERIFY(TestDatabase::exec(u"CREATE TABLE SAVED_L004 AS SELECT * FROM L004"_s));
        // CREATE TABLE ... AS SELECT copies the rows but not the indexes, which is enough for
        // tables that are read back whole. The copies are taken before the first case runs.
        QVERIFY(TestDatabase::exec(u"CREATE TABLE SAVED_J118 AS SELECT * FROM J118"_s));
        QVERIFY(TestDatabase::exec(u"CREATE TABLE SAVED_L003 AS SELECT CUSCDE, CUSTEL FROM L003"_s));
    }
    // Runs after every data row, also after one that failed. The screens are closed before the
    // session is reset and the tables are refilled, so no open screen works on rows that are being
    // replaced.
    void cleanup()
    {
        f.closeScreens();
        resetCustomerSession();
        // Deleting first also removes rows a case has added, such as the first options row of
        // PX00004. An update from the copy would leave them in place.
        QVERIFY(TestDatabase::exec(u"DELETE FROM L004"_s));
        QVERIFY(TestDatabase::exec(u"INSERT INTO L004 SELECT * FROM SAVED_L004"_s));
        QVERIFY(TestDatabase::exec(u"DELETE FROM J118"_s));
        QVERIFY(TestDatabase::exec(u"INSERT INTO J118 SELECT * FROM SAVED_J118"_s));
        // The telephone is the one L003 column the cases change, so it is copied back by customer
        // code and the master rows themselves stay.
        QVERIFY(TestDatabase::exec(
            u"UPDATE L003 A JOIN SAVED_L003 B ON (B.CUSCDE = A.CUSCDE) SET A.CUSTEL = B.CUSTEL"_s));
    }

    void opensFromTheMenu();
    void find_data();
    void find();
    void saveKeepsWhatItLoaded_data();
    void saveKeepsWhatItLoaded();
    void firstSaveAndBundling();
    void refusals_data();
    void refusals();
    void senderMatches_data();
    void senderMatches();
    void telephoneWithDashes();
    void userKinds();
    void uploadFolder();

private:
    // Types the code as a user would and searches with F2, so the lookup and the loading are part
    // of each case. An empty code leaves the screen as it opens, which the "no customer" refusal
    // needs.
    TfLB5201 *openOn(const QString &cuscde)
    {
        auto *s = f.open<TfLB5201>();
        if (!cuscde.isEmpty()) {
            s->CUSCDE_SA->setFocus();
            QTest::keyClicks(s->CUSCDE_SA, cuscde);
            QTest::keyClick(s->CUSCDE_SA, Qt::Key_F2);
        }
        return s;
    }
};

void tst_TfLB5201::opensFromTheMenu()
{
    // The customer screens are in the demo menu, granted to the customer logins too.
    QCOMPARE(
        TestDatabase::scalar(u"SELECT GROUP_CONCAT(CONCAT(PRONUM, '=', PROIDD) ORDER BY PRONUM) FROM J130 "
                             u"WHERE PRONUM LIKE '10%'"_s),
        u"10=GRP,1010=LB5201,1020=LE1120,1030=LE5020,1040=LI5022,1050=LI6136,1060=LE1117,1070=LE1118"_s);
    QCOMPARE(TestDatabase::scalar(
                 u"SELECT GROUP_CONCAT(PRDLVL ORDER BY PRDLVL) FROM J131 WHERE USERID = 'customer2' "
                 u"AND PRDLVL LIKE '10%'"_s),
             u"10,1010,1020"_s);
    // Opened by its program number, the screen carries that number in its title. openOn() passes
    // none, so this is the place where the title is checked.
    auto *options = f.open<TfLB5201>(u"LB5201"_s);
    QVERIFY(options);
    QCOMPARE(options->windowTitle(), u"기초정보관리-[LB5201]"_s);
    // Opened by number alone, the result is a plain QWidget pointer, so the class is proved
    // through the meta object's name.
    QWidget *titles = f.open(u"LE1120"_s);
    QVERIFY(titles);
    QCOMPARE(titles->metaObject()->className(), "TfLE1120");
    QCOMPARE(titles->windowTitle(), u"송화인타이틀변경등록-[LE1120]"_s);
}

void tst_TfLB5201::find_data()
{
    QTest::addColumn<QString>("cuscde");
    QTest::addColumn<QString>("expected");
    QTest::newRow("options row")
        << u"PX00001"_s
        << u"LAYTYP=01/표준송장;MUKGBN=on;MUKFIL=수취인이름+수취인주소;MUKAMT=50000;SONPRN=택배정보데이타로 "
           u"출력;"
           u"ORDPRN=출력함;MULTII=사용함;MUKSRT=정렬함;MUKOPT=모두적용;DUNPRN=N;OPNBAT=N;BTOPON=없음;GAATEL="
           u"사용안함;"
           u"FRTOUT=N;LABOOL=Y;LADBYN=N;YUNCHK=Y;BOXSHW=사용안함;BARFNT=N;BANGBN=N;ITMRMK=파손주의;FNTTY2=on;"
           u"CUSTEL=02-3142-0001;keyEnabled=yes"_s;
    // With bundling off the key shows nothing, the amount is 0 and both controls are disabled, in
    // contrast to the row above with its key, 50000 and keyEnabled=yes.
    QTest::newRow("another row")
        << u"PX00002"_s
        << u"LAYTYP=02/소형송장;MUKGBN=off;MUKFIL=-;MUKAMT=0;SONPRN=기본마스터정보로 출력;ORDPRN=출력안함;"
           u"MULTII=사용함;MUKSRT=정렬함;MUKOPT=모두적용;DUNPRN=N;OPNBAT=Y;BTOPON=비탑투티니;GAATEL=사용안함;"
           u"FRTOUT=N;LABOOL=N;LADBYN=N;YUNCHK=Y;BOXSHW=사용안함;BARFNT=N;BANGBN=N;ITMRMK=;FNTTY2=off;"
           u"CUSTEL=02-555-0002;keyEnabled=no"_s;
    // A customer without an L004 row gets the screen's defaults. They are not all "off": YUNCHK
    // starts as Y. The telephone still appears because it comes from the master row.
    QTest::newRow("no options row")
        << u"PX00004"_s
        << u"LAYTYP=/;MUKGBN=off;MUKFIL=-;MUKAMT=0;SONPRN=기본마스터정보로 "
           u"출력;ORDPRN=출력안함;MULTII=사용안함;"
           u"MUKSRT=정렬함;MUKOPT=모두적용;DUNPRN=N;OPNBAT=N;BTOPON=없음;GAATEL=사용안함;FRTOUT=N;LABOOL=N;"
           u"LADBYN=N;YUNCHK=Y;BOXSHW=사용안함;BARFNT=N;BANGBN=N;ITMRMK=;FNTTY2=off;CUSTEL=061-330-0004;"
           u"keyEnabled=no"_s;
}

void tst_TfLB5201::find()
{
    QFETCH(QString, cuscde);
    QFETCH(QString, expected);
    TfLB5201 *s = openOn(cuscde);
    // No message may appear, also for the customer without an options row: a missing row counts as
    // defaults and not as a failed search.
    QCOMPARE(f.messages().count(), 0);
    QCOMPARE(shown(s), expected);
}

void tst_TfLB5201::saveKeepsWhatItLoaded_data()
{
    QTest::addColumn<QString>("cuscde");
    QTest::newRow("bundling, sender from the order data") << u"PX00001"_s;
    QTest::newRow("upload copy, a solution") << u"PX00002"_s;
    QTest::newRow("item separator") << u"PX00011"_s;
}

void tst_TfLB5201::saveKeepsWhatItLoaded()
{
    QFETCH(QString, cuscde);
    const QString before = optionsRow(cuscde);
    // The row has to end in CHKBUL = 'Y', otherwise a save that blanked this hidden column could
    // go unnoticed. PX00011 is exempt from this precondition.
    QVERIFY(before.endsWith(u"|Y"_s) || cuscde == u"PX00011"_s);
    TfLB5201 *s = openOn(cuscde);
    QTest::keyClick(s->CUSCDE_SA, Qt::Key_F6);
    QCOMPARE(f.messages().last().text, u"완료 되었습니다.."_s);
    // Every column as it was, CHKBUL (which the screen does not show) too.
    QCOMPARE(optionsRow(cuscde), before);
}

// PX00004 has no options row, so the first save has to insert one and the second has to update it.
// Between the two, bundling is switched on and off again to show which columns follow the check
// box.
void tst_TfLB5201::firstSaveAndBundling()
{
    TfLB5201 *s = openOn(u"PX00004"_s);
    QVERIFY(clickButton(s->MUKGBN_SA));
    QVERIFY(s->ComboMUKFIL->isEnabled() && s->MUKAMT_SA->isEnabled() && s->Combomuksrt->isEnabled());
    s->ComboMUKFIL->setCurrentIndex(5);
    s->MUKAMT_SA->setValue(30000);
    s->ComboMukopt->setCurrentIndex(1);
    QVERIFY(pressCommand(s, Nick1B));
    QCOMPARE(f.messages().last().text, u"완료 되었습니다.."_s);
    // Read against kColumns: MUKGBN Y, MUKAMT 30000, MUKFIL 5 and MUKOPT 1 come from the steps
    // above, the rest are the values of untouched controls. The empty last field is CHKBUL.
    QCOMPARE(optionsRow(u"PX00004"_s),
             u"PX00004||Y|30000|0|0|0|0|5||1|0|0|1|N|N|0|N|N|N|N|N|N|N||N|Y|N|N|N|1|"_s);

    // Switched off: key, amount and option rule go back.
    QVERIFY(clickButton(s->MUKGBN_SA));
    QCOMPARE(s->ComboMUKFIL->currentIndex(), -1);
    QCOMPARE(s->ComboMukopt->currentIndex(), 0);
    QVERIFY(!s->ComboMUKFIL->isEnabled() && !s->Combomuksrt->isEnabled() && !s->ComboMukopt->isEnabled());
    QVERIFY(pressCommand(s, Nick1B));
    // Compared with the first save, MUKGBN and MUKFIL are empty again and MUKAMT and MUKOPT are 0.
    // The other columns are the same, so switching bundling off clears no more than its own
    // settings.
    QCOMPARE(optionsRow(u"PX00004"_s), u"PX00004|||0|0|0|0|0|||1|0|0|0|N|N|0|N|N|N|N|N|N|N||N|Y|N|N|N|1|"_s);
}

// "change" names what refusals() does to the loaded screen before saving; a "tel:" prefix carries
// the telephone to enter. An empty change saves the screen as it was opened or searched.
void tst_TfLB5201::refusals_data()
{
    QTest::addColumn<QString>("cuscde");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");
    QTest::newRow("no customer") << QString() << QString() << u"거래처코드를 입력하여 주세요.."_s;
    // The code is typed and searched, yet the save answers as if none had been entered, so a
    // customer the user may not choose does not stay selected.
    QTest::newRow("a customer the user may not choose (ended)")
        << u"PX00003"_s << QString() << u"거래처코드를 입력하여 주세요.."_s;
    QTest::newRow("bundling without its key")
        << u"PX00001"_s << u"nokey"_s << u"묶음 처리 항목을 지정해 주세요."_s;
    QTest::newRow("sender addition blocked")
        << u"PX00005"_s << u"multii"_s
        << u"송화주 추가 기능 권한이 막혀 있습니다..\r송화주 변경 출력은 영업대리점에  문의해 주시길 바랍니다.  "_s;
    QTest::newRow("sender print blocked")
        << u"PX00005"_s << u"sonprn"_s
        << u"송화주 택배정보 설정  권한이 막혀 있습니다..\r송화주 변경 출력은 영업대리점에  문의해 주시길 바랍니다.  "_s;
    QTest::newRow("telephone without dash")
        << u"PX00001"_s << u"tel:0231420001"_s << u"전화번호 형식이 아닙니다. 가운데에  - 를 넣어 주세요.."_s;
    // The last character is a small letter l in place of the digit 1. The number has its dashes,
    // so it passes the dash rule and is stopped by the digit rule.
    QTest::newRow("telephone with a letter")
        << u"PX00001"_s << u"tel:02-3142-000l"_s << u"해당 문자열이 숫자가 아닌 글자가 있습니다."_s;
    // A dash alone also satisfies the dash rule, so the message is the one about characters that
    // are not digits.
    QTest::newRow("a dash alone") << u"PX00001"_s << u"tel:-"_s
                                  << u"해당 문자열이 숫자가 아닌 글자가 있습니다."_s;
}

void tst_TfLB5201::refusals()
{
    QFETCH(QString, cuscde);
    QFETCH(QString, change);
    QFETCH(QString, message);
    const QString rowBefore = optionsRow(cuscde);
    const QString matchesBefore = senderFieldMatches(cuscde);
    TfLB5201 *s = openOn(cuscde);
    if (change == u"nokey"_s) {
        s->ComboMUKFIL->setCurrentIndex(-1);
    } else if (change == u"multii"_s) {
        s->ComboMultii->setCurrentIndex(1);
    } else if (change == u"sonprn"_s) {
        s->ComboSonprn->setCurrentIndex(1);
    } else if (change.startsWith(u"tel:"_s)) {
        // Nothing is written for a refused telephone: not the options, not the matches.
        s->ComboSonprn->setCurrentIndex(0);
        // The changed remark and the sender choice 0 would both leave a trace if the save wrote
        // before checking the telephone: the first in L004, the second as dropped matches in J118.
        s->ITMRMK_MR->setText(u"바뀐 문구"_s);
        s->CUSTEL_SA->setText(change.mid(4));
    }
    QVERIFY(pressCommand(s, Nick1B));
    QCOMPARE(f.messages().last().text, message);
    QCOMPARE(f.messages().last().kind, dkInformation);
    // Without a customer there are no rows to compare, so the message and its kind are the whole
    // result for that case.
    if (!cuscde.isEmpty()) {
        QCOMPARE(optionsRow(cuscde), rowBefore);
        QCOMPARE(senderFieldMatches(cuscde), matchesBefore);
        QCOMPARE(telephone(cuscde),
                 TestDatabase::scalar(u"SELECT CUSTEL FROM SAVED_L003 WHERE CUSCDE = '"_s + cuscde + u"'"_s));
    }
}

// "left" counts the sender matches after the save. For PX00001 with choice 1 it is 5: the three it
// has in layout 1 plus the 20-1 and 16-1 rows that senderMatches() adds. For PX00011 it is just
// the two added rows.
void tst_TfLB5201::senderMatches_data()
{
    QTest::addColumn<QString>("cuscde");
    QTest::addColumn<int>("sonprn");
    QTest::addColumn<QString>("left");
    QTest::newRow("master data, no customs: dropped in every layout") << u"PX00001"_s << 0 << u"0"_s;
    // With the three of its layout 1 (zip, address and telephone).
    QTest::newRow("sender from the order data: kept") << u"PX00001"_s << 1 << u"5"_s;
    QTest::newRow("customs information: kept") << u"PX00011"_s << 0 << u"2"_s;
}

void tst_TfLB5201::senderMatches()
{
    QFETCH(QString, cuscde);
    QFETCH(int, sonprn);
    QFETCH(QString, left);
    // Sender matches in a second layout, and a match of another field that always stays.
    QVERIFY(TestDatabase::exec(u"REPLACE INTO J118 (CUSCDE, CUSSLN, MATCDE, EXLCDE, EXLNME) VALUES ('"_s +
                               cuscde + u"', 2, '20-1', 'C', '보내는분전화'), ('"_s + cuscde +
                               u"', 1, '16-1', 'B', '보내는분'), ('"_s + cuscde +
                               u"', 2, '01-1', 'A', '수취인')"_s));
    // The screen is opened after the extra rows are in place. REPLACE is used for them because a
    // demo customer may already hold a match under the same key.
    TfLB5201 *s = openOn(cuscde);
    s->ComboSonprn->setCurrentIndex(sonprn);
    QVERIFY(pressCommand(s, Nick1B));
    QCOMPARE(f.messages().last().text, u"완료 되었습니다.."_s);
    QCOMPARE(senderFieldMatches(cuscde), left);
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM J118 WHERE CUSCDE = '"_s + cuscde +
                                  u"' AND CUSSLN = 2 AND MATCDE = '01-1'"_s),
             u"1"_s);
}

// Complements the refusals: a number with two dashes passes the check and is stored in L003 with
// its dashes.
void tst_TfLB5201::telephoneWithDashes()
{
    TfLB5201 *s = openOn(u"PX00001"_s);
    s->CUSTEL_SA->setText(u"031-123-4567"_s);
    QVERIFY(pressCommand(s, Nick1B));
    QCOMPARE(f.messages().last().text, u"완료 되었습니다.."_s);
    QCOMPARE(telephone(u"PX00001"_s), u"031-123-4567"_s);
}

void tst_TfLB5201::userKinds()
{
    // Staff see neither the bulk upload nor the batch-screen box.
    TfLB5201 *s = f.open<TfLB5201>();
    // isVisibleTo() asks whether the control itself is hidden within the screen, so the answer
    // does not depend on the window being shown at that moment.
    QVERIFY(!s->comladbyn->isVisibleTo(s) && !s->lblLadbyn->isVisibleTo(s) &&
            !s->chk_viewBatch->isVisibleTo(s));
    QVERIFY(s->pln1->isVisibleTo(s));
    QCOMPARE(QApplication::focusWidget(), s->CUSCDE_SA);
    f.closeScreens();

    // The user kind is a global, and the screen is opened again after each change of it so that it
    // arranges its controls for the new kind. resetCustomerSession() in cleanup() puts the session
    // back, also when a check fails halfway.
    gUserClass = u"슈퍼"_s;
    s = f.open<TfLB5201>();
    QVERIFY(s->comladbyn->isVisibleTo(s) && s->lblLadbyn->isVisibleTo(s) && s->chk_viewBatch->isVisibleTo(s));
    f.closeScreens();

    // A customer user gets its own options at once, without the customer row;
    // BARFNT reads "Y" unless stored 'N'.
    QVERIFY(TestDatabase::exec(u"UPDATE L004 SET BARFNT = '' WHERE CUSCDE = 'PX00001'"_s));
    gUserClass = u"거래처"_s;
    gCUSCDE = u"PX00001"_s;
    gCUSNME = u"한빛상사"_s;
    gCustomerSelect = u"N"_s;
    s = f.open<TfLB5201>();
    QVERIFY(!s->pln1->isVisibleTo(s));
    QCOMPARE(s->CUSCDE_SA->text(), u"PX00001"_s);
    QCOMPARE(s->CUSTEL_SA->text(), u"02-3142-0001"_s);
    QVERIFY(s->MUKGBN_SA->isChecked());
    QCOMPARE(s->combarfnt->currentText(), u"Y"_s);
    // The same row with an empty BARFNT reads "Y" when the screen opens for a customer user and
    // "N" after a search, so the two ways of loading differ on purpose in this expectation. The
    // key goes to the telephone field because the customer row is hidden.
    QTest::keyClick(s->CUSTEL_SA, Qt::Key_F2);
    QCOMPARE(s->combarfnt->currentText(), u"N"_s);
}

void tst_TfLB5201::uploadFolder()
{
    const platform::RegistrySetting folder{NorlikLogisKey, u"dir_find3"_s};
    // Written before the screen is opened, because the screen fills its folder field from the
    // setting on opening.
    QVERIFY(folder.write(u"/srv/old"_s));
    FileDialogSpy dialogs;
    TfLB5201 *s = f.open<TfLB5201>();
    QCOMPARE(s->upload_sa->text(), u"/srv/old"_s);
    dialogs.answer(u"/srv/upload"_s);
    // Choosing a folder stores it at once, without the save command. The next click has no answer
    // prepared, which the dialog spy treats as a cancel.
    QVERIFY(clickButton(s->cxButton1));
    QVERIFY(dialogs.last().folder);
    QCOMPARE(s->upload_sa->text(), u"/srv/upload"_s);
    QCOMPARE(folder.read(), u"/srv/upload"_s);
    // Cancelled: nothing changes.
    QVERIFY(clickButton(s->cxButton1));
    QCOMPARE(folder.read(), u"/srv/upload"_s);
    // The second button empties the field and the stored setting together.
    QVERIFY(clickButton(s->cxButton2));
    QCOMPARE(s->upload_sa->text(), QString());
    QCOMPARE(folder.read(), QString());
}

QTEST_MAIN(tst_TfLB5201)
#include "tst_tflb5201.moc"
