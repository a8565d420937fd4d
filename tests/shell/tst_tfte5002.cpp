// The user master on the demo organisation: the password rule, the id check,
// new head-office and agency logins with their employee rows and default
// grants, edits, deletes and the program tree of the selected user.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/popups/tfpopdefault_xe.h"
#include "shell/tfkdm.h"
#include "shell/tfte5002.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

QString scalar(const QString &sql)
{
    return TestDatabase::scalar(sql);
}

// CONCAT_WS joins the columns with '|' and skips NULLs but keeps empty strings, so a nullable
// column has to be wrapped in IFNULL to hold its place. The tests read an empty result as no such
// login.
QString user(const QString &userid, const QString &columns)
{
    return scalar(u"SELECT CONCAT_WS('|', "_s + columns + u") FROM L001 WHERE USERID = '"_s + userid +
                  u"'"_s);
}

// The employee number this year's first head-office login gets: the year's
// 1st, 3rd and 4th digits and a serial.
QString yearPrefix()
{
    // mid(2, 2) leaves out the year's second digit: 2026 gives "2" and "26", so the prefix is
    // "226".
    const QString year = QString::number(QDate::currentDate().year());
    return year.left(1) + year.mid(2, 2);
}

} // namespace

// The tests share one database and run in the order they are declared, and some build on others:
// newHeadOfficeUser makes the login kimdev, editKeepsOrChangesThePassword renames it,
// treeShowsTheGrants reads its grants and deleteTakesTheGrantsNotTheEmployee removes it. Moving
// one of these, or running it alone, changes what it finds. Database rows carry over from test to
// test; screens do not.
class tst_TfTE5002 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // A new login typed as a user types it, up to the department.
    TfTE5002 *typeNewUser(const QString &id, const QString &name, const QString &password)
    {
        auto *s = f.open<TfTE5002>();
        if (!pressCommand(s, NewB))
            return nullptr; // the bar does not offer 신규
        typeText(s->USERID_MR, id);
        QTest::mouseClick(s->cxButton1, Qt::LeftButton);
        typeText(s->USERNM_MR, name);
        typeText(s->PASSWD_MR, password);
        typeText(s->MODTEL_MR, u"010-5555-0001"_s);
        typeText(s->EEMAIL_MR, id + u"@example.com"_s);
        return s;
    }

    // The department chosen in its popup, whose close sets up the employee field.
    void chooseDepartment(TfTE5002 *s, const QString &code)
    {
        s->DPTCDE_MR->setFocus();
        typeText(s->DPTCDE_MR, code);
        // The handler is registered before F1 is pressed, so that it is waiting when the popup
        // opens. It looks for the code in column 1, makes that row current and takes it with
        // Return.
        f.popups().next([code](QWidget *w) {
            auto *p = qobject_cast<TfPopDefault_xe *>(w);
            QVERIFY(p);
            QVERIFY(p->grd->gotoRow(p->grd->GetFindRow(1, code)));
            QTest::keyClick(p->grd, Qt::Key_Return);
        });
        QTest::keyClick(s->DPTCDE_MR, Qt::Key_F1);
        // A failed check in this helper returns from the helper only: the failure is recorded, but
        // the calling test goes on.
        QCOMPARE(s->DPTCDE_MR->text(), code);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText()));
        // Department 10101 gets one parent number, 90, and two below it; newHeadOfficeUser expects
        // exactly these three as the new login's grants. Department 10102 is given none here,
        // which the second login of that test relies on.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L00A (DPTCDE, PRDLVL) VALUES ('10101', '90'), ('10101', '9010'), ('10101', '9099')"_s));
        // 9099 is a catalogue entry that carries this screen's own id, and 7710 is one whose
        // parent number is not in the tree; treeShowsTheGrants looks for both.
        QVERIFY(TestDatabase::exec(u"INSERT INTO J130 (PRONUM, PRONME, PROIDD, USEGBN, DISSER) VALUES "
                                   u"('9099', '사용자마스터등록', 'TE5002', 'Y', 90990000), "
                                   u"('7710', '부모없는 프로그램', 'LX0001', 'Y', 77100000)"_s));
    }
    // Runs after each test, failed ones too, so the trigger of failedEmployeeRowLeavesNoLogin
    // cannot outlive it and block the employee rows of later tests. IF EXISTS lets the statement
    // pass after tests that made no trigger.
    void cleanup()
    {
        f.closeScreens();
        QVERIFY(TestDatabase::exec(u"DROP TRIGGER IF EXISTS L101_FAIL"_s));
    }

    // The accepted length is 8 to 20, and the first four rows sit on either side of both bounds.
    // Within them a password needs at least one letter and one digit.
    void passwordRule_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("valid");
        QTest::newRow("7 letters and digits") << u"abc1234"_s << false;
        QTest::newRow("8 letters and digits") << u"abcd1234"_s << true;
        QTest::newRow("20 characters") << u"abcdefghij1234567890"_s << true;
        QTest::newRow("21 characters") << u"abcdefghij12345678901"_s << false;
        QTest::newRow("letters only") << u"abcdefgh"_s << false;
        QTest::newRow("digits only") << u"12345678"_s << false;
        // Seven digits and no real letter: it passes only because the underscore is taken for one.
        QTest::newRow("the underscore counts as a letter") << u"_1234567"_s << true;
        QTest::newRow("a blank") << u"abcd 1234"_s << false;
        QTest::newRow("Hangul") << u"abcd가1234"_s << false;
        // The rule and the field differ: '+' passes here, while idAndPasswordTakeLatinOnly shows
        // the password field dropping a typed '+'.
        QTest::newRow("& # + pass the rule") << u"ab&#+1234"_s << true;
        QTest::newRow("a brace does not") << u"ab{}1234"_s << false;
    }
    void passwordRule()
    {
        QFETCH(QString, password);
        QFETCH(bool, valid);
        QCOMPARE(TfTE5002::gm_passwordchk(password), valid);
    }

    void idAndPasswordTakeLatinOnly()
    {
        auto *s = f.open<TfTE5002>();
        QVERIFY(pressCommand(s, NewB));
        // Of the eight characters typed, '&', '#', the Hangul syllable and '{' are dropped, which
        // leaves "abc1".
        typeText(s->USERID_MR, u"ab&c#가1{"_s);
        QCOMPARE(s->USERID_MR->text(), u"abc1"_s);
        typeText(s->PASSWD_MR, u"x_y!`+"_s);
        QCOMPARE(s->PASSWD_MR->text(), u"x_y!`"_s);
        QCOMPARE(s->PASSWD_MR->echoMode(), QLineEdit::Normal);
    }

    // An empty message stands for no message expected. "abc" is one character short of the minimum
    // of four, and "staff" is a login the demo data already holds.
    void idCheck_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("taken") << u"staff"_s << u"중복아이디가 존재합니다. 다시 등록해 주세요"_s << false;
        QTest::newRow("3 characters") << u"abc"_s << u"아이디는 4글자 이상이어야 합니다"_s << false;
        QTest::newRow("free") << u"newbie"_s << QString() << true;
    }
    void idCheck()
    {
        QFETCH(QString, id);
        QFETCH(QString, message);
        QFETCH(bool, confirmed);
        auto *s = f.open<TfTE5002>();
        QVERIFY(pressCommand(s, NewB));
        typeText(s->USERID_MR, id);
        QTest::mouseClick(s->cxButton1, Qt::LeftButton);
        QCOMPARE(s->idConfirmed(), confirmed);
        QCOMPARE(f.messages().count(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(f.messages().last().text, message);
        // A new entry asks for the check again, even for the same id.
        QVERIFY(!commandOffered(s, NewB)); // not while one is entered
        QVERIFY(pressCommand(s, CancelB));
        QVERIFY(pressCommand(s, NewB));
        QVERIFY(!s->idConfirmed());
    }

    void newHeadOfficeUser()
    {
        // With the prefix 226 the test expects serial 11, after the numbers on file; in another
        // year it expects the first serial, so 2027 gives 22700001.
        const QString number = yearPrefix() == u"226"_s ? u"22600011"_s : yearPrefix() + u"00001"_s;
        TfTE5002 *s = typeNewUser(u"kimdev"_s, u"김개발"_s, u"dev2026pass"_s);
        QVERIFY(s);
        chooseDepartment(s, u"10101"_s);
        QVERIFY(!s->SABUNN_MR->isEnabled()); // numbered at save
        typeText(s->SABGBN_MR, u"05"_s);
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(f.messages().count(), 0);
        // PASSWD must be an empty string, not NULL: only then does CONCAT_WS leave two bars before
        // the dash. USERCK is expected to be NULL, which IFNULL turns into that dash. The password
        // itself is kept only as its SHA-256 hash in NEWPASS.
        QCOMPARE(user(u"kimdev"_s,
                      u"USERNM, NEWPASS, SABUNN, SABGBN, MODTEL, EEMAIL, PASSWD, IFNULL(USERCK, '-')"_s),
                 u"김개발|"_s + TfKDM::gm_sha256(u"dev2026pass"_s) + u'|' + number +
                     u"|05|010-5555-0001|kimdev@example.com||-"_s);
        // The name goes into both KORNME and KORNM1, and the start date is compared with the
        // database server's own NOW(), not with this machine's date.
        QCOMPARE(
            scalar(
                u"SELECT CONCAT_WS('|', KORNME, KORNM1, SABGBN, DPTCDE, STRDAT) FROM L101 WHERE SABUNN = '"_s +
                number + u"'"_s),
            u"김개발|김개발|05|10101|"_s + scalar(u"SELECT DATE_FORMAT(NOW(), '%Y%m%d')"_s));
        // The department's default programs are its grants.
        QCOMPARE(
            scalar(
                u"SELECT GROUP_CONCAT(CONCAT(PRDLVL, ':', PRDNME) ORDER BY PRDLVL) FROM J131 WHERE USERID = 'kimdev'"_s),
            u"90:시스템관리,9010:공지사항,9099:사용자마스터등록"_s);
        QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
        QVERIFY(!s->USERID_MR->isEnabled());
        QVERIFY(!s->DPTCDE_MR->isEnabled());
        const int row = s->grd->GetFindRow(1, u"kimdev"_s);
        QVERIFY(row > 0);
        QCOMPARE(s->grd->Cell(10, row), number);

        // The next one of the year gets the next number.
        f.closeScreens();
        s = typeNewUser(u"leeops"_s, u"이운영"_s, u"ops2026pass"_s);
        QVERIFY(s);
        chooseDepartment(s, u"10102"_s);
        QVERIFY(pressCommand(s, SaveB));
        // The prefix does not begin with a zero, so the number survives the trip through an
        // integer: 22600011 becomes 22600012.
        QCOMPARE(user(u"leeops"_s, u"SABUNN"_s), QString::number(number.toLongLong() + 1));
        // A department without default programs gives no grants.
        QCOMPARE(scalar(u"SELECT COUNT(*) FROM J131 WHERE USERID = 'leeops'"_s), u"0"_s);
    }

    void newAgencyUserLinksItsEmployee()
    {
        const QString employees = scalar(u"SELECT COUNT(*) FROM L101"_s);
        TfTE5002 *s = typeNewUser(u"gangnam2"_s, u"강남둘"_s, u"agency2026"_s);
        QVERIFY(s);
        chooseDepartment(s, u"601"_s);
        QVERIFY(s->SABUNN_MR->isEnabled());
        // For an agency the employee is picked, not numbered, and the field's lookup is narrowed
        // to the chosen department.
        QVERIFY(s->SABUNN_MR->GetAttribute()->Query.contains(u"DPTCDE= '601'"_s));
        typeText(s->SABUNN_MR, u"22600007"_s);
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(f.messages().count(), 0);
        QCOMPARE(user(u"gangnam2"_s, u"SABUNN"_s), u"22600007"_s);
        QCOMPARE(scalar(u"SELECT COUNT(*) FROM L101"_s), employees); // no employee row made
    }

    void refusedSaves_data()
    {
        QTest::addColumn<bool>("check");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        // The password in this row is valid, so the message has to come from the missing id check.
        QTest::newRow("id not checked")
            << false << u"good2026pw"_s << u"아이디 확인 버튼을 다시 클릭해주세요."_s;
        QTest::newRow("password of 7")
            << true << u"abc1234"_s << u"패스워드는 영문자 숫자 포함또는 7자 이상이어야  합니다."_s;
    }
    void refusedSaves()
    {
        QFETCH(bool, check);
        QFETCH(QString, password);
        QFETCH(QString, message);
        auto *s = f.open<TfTE5002>();
        QVERIFY(pressCommand(s, NewB));
        typeText(s->USERID_MR, u"refused1"_s);
        if (check)
            QTest::mouseClick(s->cxButton1, Qt::LeftButton);
        typeText(s->USERNM_MR, u"거절"_s);
        typeText(s->PASSWD_MR, password);
        s->DPTCDE_MR->setFocus();
        f.messages().clear();
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(f.messages().last().text, message);
        QCOMPARE(user(u"refused1"_s, u"USERID"_s), QString());
        QVERIFY(s->USERID_MR->isEnabled()); // an early stop leaves the id open
    }

    void failedEmployeeRowLeavesNoLogin()
    {
        // SQLSTATE 45000 is the general code for an error raised by the user. Each insert into
        // L101 now fails, and with it a save that has to write the login as well.
        QVERIFY(TestDatabase::exec(u"CREATE TRIGGER L101_FAIL BEFORE INSERT ON L101 FOR EACH ROW "
                                   u"SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'"_s));
        TfTE5002 *s = typeNewUser(u"halfway"_s, u"반쪽"_s, u"half2026pw"_s);
        QVERIFY(s);
        chooseDepartment(s, u"104"_s);
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(f.messages().last().text,
                 u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s);
        // Login, employee row and grants stand or fall together. The screen stays in insert mode,
        // so the entry is still open after the failure.
        QCOMPARE(user(u"halfway"_s, u"USERID"_s), QString());
        QCOMPARE(scalar(u"SELECT COUNT(*) FROM J131 WHERE USERID = 'halfway'"_s), u"0"_s);
        QCOMPARE(s->CA->GetCurStateMode(), smInsert);
    }

    void editKeepsOrChangesThePassword()
    {
        auto *s = f.open<TfTE5002>();
        s->USERID_SA->setFocus();
        typeText(s->USERID_SA, u"kimdev"_s);
        QVERIFY(pressCommand(s, FindB));
        QCOMPARE(s->grd->RecordCount(), 1);
        QCOMPARE(s->USERID_MR->text(), u"kimdev"_s);
        QVERIFY(s->PASSWD_MR->text().isEmpty()); // never shown
        // Read before the save as the value to compare with: saving with the password field empty
        // must leave the hash alone.
        const QString hash = user(u"kimdev"_s, u"NEWPASS"_s);
        s->USERNM_MR->setFocus();
        s->USERNM_MR->selectAll();
        typeText(s->USERNM_MR, u"김개발자"_s);
        QCOMPARE(s->CA->GetCurStateMode(), smEdit);
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(f.messages().count(), 0);
        QCOMPARE(user(u"kimdev"_s, u"USERNM, NEWPASS"_s), u"김개발자|"_s + hash);
        QCOMPARE(scalar(u"SELECT KORNME FROM L101 WHERE SABUNN = '"_s + s->SABUNN_MR->text() + u"'"_s),
                 u"김개발자"_s);
        QCOMPARE(s->grd->Cell(3, 1), u"김개발자"_s);

        s->PASSWD_MR->setFocus();
        typeText(s->PASSWD_MR, u"new2026pass"_s);
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(user(u"kimdev"_s, u"NEWPASS"_s), TfKDM::gm_sha256(u"new2026pass"_s));
    }

    void treeShowsTheGrants()
    {
        auto *s = f.open<TfTE5002>();
        QTreeWidgetItem *system = s->node(u"90"_s);
        QVERIFY(system);
        QCOMPARE(system->text(0), u"시스템관리"_s);
        QCOMPARE(s->node(u"9010"_s)->parent(), system);
        QCOMPARE(s->node(u"7710"_s)->parent(), nullptr); // its parent is missing: at the root
        QCOMPARE(TfTE5002::nodeData(s->node(u"9099"_s))->PROIDD, u"TE5002"_s);
        // Called directly, this marks the tree at once. Image 0 is a granted node and image 1 one
        // that is not: kimdev holds 9010 but not 10.
        s->wf_Mark_UserPrograms(u"kimdev"_s);
        QCOMPARE(TfTE5002::nodeImage(s->node(u"9010"_s)), 0);
        QCOMPARE(TfTE5002::nodeImage(s->node(u"10"_s)), 1);
        // Moving through the list marks the user's programs after a moment.
        s->grd->setFocus();
        const int row = s->grd->GetFindRow(1, u"kimdev"_s);
        // The cursor has to come from another row, or going to the user's row would be no change.
        // With the user in row 1 it steps to 2 first, otherwise to 1.
        s->grd->gotoRow(row == 1 ? 2 : 1);
        s->grd->gotoRow(row);
        QTRY_COMPARE(TfTE5002::nodeImage(s->node(u"9099"_s)), 0);
    }

    void deleteTakesTheGrantsNotTheEmployee()
    {
        auto *s = f.open<TfTE5002>();
        s->USERID_SA->setFocus();
        typeText(s->USERID_SA, u"kimdev"_s);
        QVERIFY(pressCommand(s, FindB));
        const QString employee = s->SABUNN_MR->text();
        s->USERNM_MR->setFocus();
        // The answer is laid ready before the command, which asks while it runs. The question is
        // then the first request and the success notice the last message.
        f.messages().answer(dlgYes);
        QVERIFY(pressCommand(s, DeleteB));
        QCOMPARE(f.messages().requests().at(0).text, u"자료를 삭제 하시겠습니까..?"_s);
        QCOMPARE(f.messages().last().text, u"삭제 되었습니다."_s);
        QCOMPARE(user(u"kimdev"_s, u"USERID"_s), QString());
        QCOMPARE(scalar(u"SELECT COUNT(*) FROM J131 WHERE USERID = 'kimdev'"_s), u"0"_s);
        QCOMPARE(scalar(u"SELECT COUNT(*) FROM L101 WHERE SABUNN = '"_s + employee + u"'"_s), u"1"_s);
        QCOMPARE(s->grd->RecordCount(), 0);
    }

    void searchesTheList()
    {
        auto *s = f.open<TfTE5002>();
        QCOMPARE(s->grd->RecordCount(), scalar(u"SELECT COUNT(*) FROM L001 WHERE USERCK IS NULL"_s).toInt());
        s->USERNM_SA->setFocus();
        typeText(s->USERNM_SA, u"대리점"_s);
        QVERIFY(pressCommand(s, FindB));
        QCOMPARE(s->grd->RecordCount(), 1);
        QCOMPARE(s->USERID_MR->text(), u"agency"_s);
        QCOMPARE(s->DPTNME_MR->text(), u"대리점"_s);
        s->USERNM_SA->clear();
        s->USERID_SA->setFocus();
        typeText(s->USERID_SA, u"' OR '1'='1"_s); // a value, not SQL: nothing matches, a new user starts
        QVERIFY(pressCommand(s, FindB));
        QCOMPARE(s->grd->RecordCount(), 0);
        QCOMPARE(s->CA->GetCurStateMode(), smInsert);
        QVERIFY(s->USERID_MR->isEnabled());
    }
};

QTEST_MAIN(tst_TfTE5002)
#include "tst_tfte5002.moc"
