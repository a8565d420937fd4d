// Users and program rights against the demo data: the user list, users
// added with their password stored as its hash, a changed id taking the
// grants along, the tree's marks and its grant and lock commands, rights
// templates, the super user's batch commands, the password encoder, and the
// main menu of a granted user.

#include "framework/inputbox.h"
#include "framework/session.h"
#include "shell/tfge100w.h"
#include "shell/tfkdm.h"
#include "shell/tflm0002.h"
#include "shell/tfte5001.h"
#include "tests/support/commands.h"
#include "tests/support/gridtyping.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QString scalar(const QString &sql)
{
    return TestDatabase::scalar(sql);
}

// GROUP_CONCAT over no rows gives NULL; IFNULL turns it into an empty string, which compares equal
// to QString(). The numbers come sorted, so two lists can be compared as text.
QString grants(const QString &user)
{
    return scalar(u"SELECT IFNULL(GROUP_CONCAT(PRDLVL ORDER BY PRDLVL), '') FROM J131 WHERE USERID = '"_s +
                  user + u"'"_s);
}

// The numbers the tree marks as granted, in order.
QString marked(TfTE5001 *s)
{
    QStringList numbers;
    for (QTreeWidgetItemIterator it(s->TV); *it; ++it) {
        // Image 0 is the granted mark. The iterator walks all levels, collapsed branches included,
        // and the text sort afterwards puts "90" before "9010" as the SQL in grants() does, so
        // both strings can be compared.
        if (TfTE5001::nodeImage(*it) == 0)
            numbers << TfTE5001::nodeCode(*it);
    }
    numbers.sort();
    return numbers.join(u',');
}

} // namespace

// The tests work the screen through its grid, tree and menus, then compare the rows in J131 with
// the tree's marks. Users a test needs are inserted before open(), so that the list holds them
// once the screen is up. Their ids begin with "new": cleanup deletes by that prefix, and a user
// named otherwise would stay behind for the next test. The signed-in user and class are globals,
// set back before each test.
class tst_Users : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Null means the window or the screen did not get the focus. Callers check this first, because
    // the simulated keys depend on where the focus is.
    TfTE5001 *open()
    {
        // In the main window the user works in (a menu closed before may have left none active).
        f.mainForm()->activateWindow();
        auto *s = f.open<TfTE5001>();
        s->grd->setFocus(Qt::OtherFocusReason);
        return QTest::qWaitForWindowActive(f.mainForm()) && waitForScreenFocus(s) ? s : nullptr;
    }
    int col(TfTE5001 *s, const QString &field) { return s->grd->FindCi(field); }
    // Rows count from 1; a user who is not listed gives -1.
    int rowOf(TfTE5001 *s, const QString &user) { return s->grd->GetFindRow(col(s, u"USERID"_s), user); }
    QString text(TfTE5001 *s, const QString &field, int row)
    {
        // The text array counts rows from 0, while rowOf counts them from 1.
        return s->grd->GetCellOfTextArray(col(s, field), row - 1).toString();
    }
    // The user's row current and the tree marked for it.
    void select(TfTE5001 *s, const QString &user)
    {
        const int row = rowOf(s, user);
        QVERIFY2(row > 0, qPrintable(user));
        focusCell(s->grd, col(s, u"USERNM"_s), row);
        // Calls the timer's handler directly, so the tree is marked now and the test need not wait
        // for the delay after a row change.
        s->Timer1Timer();
    }
    void selectNode(TfTE5001 *s, const QString &number) { s->TV->setCurrentItem(s->wf_Find_TVNode(number)); }
    // A right click on the tree's current node: its menu opens.
    bool openNodeMenu(TfTE5001 *s) { return openContextMenu(s->TV, s->TV->currentIndex(), s->PopupMenu1); }
    // The item of the node's menu clicked; false when the menu does not offer it.
    bool chooseFromNodeMenu(TfTE5001 *s, QAction *item)
    {
        return chooseFromContextMenu(s->TV, s->TV->currentIndex(), s->PopupMenu1, item);
    }

private slots:
    void initTestCase() { QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText())); }
    void init()
    {
        // Tests that need a super user or another id overwrite these globals, so an ordinary
        // employee is put back before each one.
        gUserClass = u"사원"_s;
        gUSERID = u"staff"_s;
    }
    void cleanup()
    {
        f.closeScreens();
        // The answerer set by batchCommandsForSuperUsers refers to that test's local variables, so
        // it must be gone before another input box can open.
        framework::setInputBoxAnswerer({});
        QVERIFY(TestDatabase::exec(u"DELETE FROM L001 WHERE USERID LIKE 'new%'"_s));
        QVERIFY(TestDatabase::exec(u"DELETE FROM J131 WHERE USERID LIKE 'new%'"_s));
    }

    void listsUsers();
    void addsAUserWithThePasswordsHash();
    void changedIdTakesTheGrants();
    void treeMarksTheCurrentUser();
    void grantsAndLocksBranches();
    void branchForEveryListedUser();
    void templateReplacesTheGrants();
    void batchCommandsForSuperUsers();
    void deletesTheUserWithTheGrants();
    void passwordEncoder();
    void mainMenuShowsTheGrantedPrograms();
    void opensByProgramId_data();
    void opensByProgramId();
    void screenshot();
};

void tst_Users::listsUsers()
{
    TfTE5001 *s = open();
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), u"사용자등록-[TE5001]"_s);
    QVERIFY(rowOf(s, u"staff"_s) > 0);
    QCOMPARE(rowOf(s, u"admin"_s), -1); // super users are never listed
    QCOMPARE(s->grd->RecordCount(),
             scalar(u"SELECT COUNT(*) FROM L001 WHERE USERCK IS NULL OR USERCK = ''"_s).toInt());
    const int staff = rowOf(s, u"staff"_s);
    QCOMPARE(text(s, u"KORNME"_s, staff), u"이수진"_s);
    QCOMPARE(text(s, u"DPTNME2"_s, staff), u"전산팀"_s);
    QCOMPARE(text(s, u"CUSNME"_s, rowOf(s, u"customer"_s)), u"한빛상사"_s);
    QVERIFY(!s->Button1->isVisibleTo(s)); // the batch commands are the super user's

    // A name is searched by its start; the employee's department narrows it.
    s->USERNM_SA->setText(u"이"_s);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->grd->RecordCount(), 1);
    QCOMPARE(text(s, u"USERID"_s, 1), u"staff"_s);
    s->USERNM_SA->clear();
    s->DPTCDE_SA->setText(u"40101"_s);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->grd->RecordCount(), 1);
    QCOMPARE(text(s, u"USERID"_s, 1), u"terminal"_s);
    // Customers only: the department is emptied and ignored.
    s->cb2->setChecked(true);
    QVERIFY(pressCommand(s, FindB));
    // The code 40101 was still in the field from the search before, so the box both clears and
    // overrides it.
    QVERIFY(s->DPTCDE_SA->text().isEmpty());
    QCOMPARE(s->grd->RecordCount(), 3);
    // No hit keeps the list.
    s->cb2->setChecked(false);
    // Nobody has this name: the three customers of the search before remain, and no message is
    // raised.
    s->USERNM_SA->setText(u"없는이름"_s);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->grd->RecordCount(), 3);
    QCOMPARE(f.messages().count(), 0);
}

void tst_Users::addsAUserWithThePasswordsHash()
{
    TfTE5001 *s = open();
    QVERIFY(s);
    const int records = s->grd->RecordCount();
    // F3 opens an empty row behind the last one, so its number is the record count plus one.
    pressKey(Qt::Key_F3);
    const int row = records + 1;
    QCOMPARE(s->grd->CurrentDataRow(), row);
    focusCell(s->grd, col(s, u"USERID"_s), row);
    typeInCell(s->grd, u"newuser"_s);
    pressKey(Qt::Key_Tab);
    typeInCell(s->grd, u"신규사용자"_s);
    focusCell(s->grd, col(s, u"NEWPASS"_s), row);
    typeInCell(s->grd, u"secret12!"_s);
    // While a cell is being typed in, the focus is in its editor, which is how the echo mode can
    // be read.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->echoMode(), QLineEdit::Password); // what is typed stays hidden
    pressKey(Qt::Key_Tab);
    const QModelIndex shown = s->grd->model()->index(row - 1, col(s, u"NEWPASS"_s));
    // One dot for each of the nine characters of "secret12!", so the text stays hidden after the
    // editor is left.
    QCOMPARE(shown.data().toString(), QString(9, u'●'));
    typeInCell(s->grd, u"010-9999-0001"_s);
    pressKey(Qt::Key_F4);
    QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
    const QString hash = TfKDM::gm_sha256(u"secret12!"_s);
    QCOMPARE(scalar(u"SELECT CONCAT(USERNM, '/', NEWPASS, '/', MODTEL) FROM L001 WHERE USERID = 'newuser'"_s),
             u"신규사용자/"_s + hash + u"/010-9999-0001"_s);
    // The same cell read after the save shows the stored hash in place of the dots.
    QCOMPARE(shown.data().toString(), hash);

    // A hash given as it is stays as it is; an id on file is refused.
    focusCell(s->grd, col(s, u"USERID"_s), row + 1);
    typeInCell(s->grd, u"staff"_s);
    pressKey(Qt::Key_Tab);
    typeInCell(s->grd, u"중복"_s);
    pressKey(Qt::Key_F4);
    QCOMPARE(f.messages().count(), 1);
    QCOMPARE(f.messages().last().text, u"이미 사용하는 ID 입니다."_s);
    QCOMPARE(f.messages().last().kind, dkInformation);
    // CurrentDataCol counts from 1 and FindCi from 0, hence the + 1: the cursor is back on the
    // refused id, ready to be typed over.
    QCOMPARE(s->grd->CurrentDataCol(), col(s, u"USERID"_s) + 1);
    QCOMPARE(scalar(u"SELECT USERNM FROM L001 WHERE USERID = 'staff'"_s), u"이수진"_s);
    typeInCell(s->grd, u"newhash"_s);
    focusCell(s->grd, col(s, u"NEWPASS"_s), row + 1);
    // The 64 hex digits are stored as given; hashed a second time they would no longer match the
    // password.
    typeInCell(s->grd, hash);
    pressKey(Qt::Key_F4);
    QCOMPARE(scalar(u"SELECT NEWPASS FROM L001 WHERE USERID = 'newhash'"_s), hash);
    pressKey(Qt::Key_Escape);
}

void tst_Users::changedIdTakesTheGrants()
{
    QVERIFY(TestDatabase::exec(u"INSERT INTO L001 (USERID, USERNM, STRDAT, SABGBN) VALUES "
                               u"('newold', '바뀔사람', '20260301', '05')"_s));
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO J131 (USERID, PRDLVL, PRDNME) VALUES ('newold', '30', '배송조회')"_s));
    TfTE5001 *s = open();
    QVERIFY(s);
    const int row = rowOf(s, u"newold"_s);
    focusCell(s->grd, col(s, u"USERID"_s), row);
    // To an id on file: nothing changes, the row stays in edit.
    typeInCell(s->grd, u"staff"_s);
    // Leaving the row downwards is what tries to save it.
    pressKey(Qt::Key_Down);
    QCOMPARE(f.messages().last().text, u"이미 사용하는 ID 입니다."_s);
    QCOMPARE(s->grd->CurrentDataRow(), row);
    QCOMPARE(s->CA->GetCurStateMode(), smEdit);
    QCOMPARE(grants(u"newold"_s), u"30"_s);

    typeInCell(s->grd, u"newid"_s);
    pressKey(Qt::Key_Down);
    // Still one message, the refusal from before: the second move saved without one.
    QCOMPARE(f.messages().count(), 1);
    // One row for both ids together means the login was renamed and not copied.
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM L001 WHERE USERID IN ('newold', 'newid')"_s), u"1"_s);
    QCOMPARE(grants(u"newold"_s), QString());
    QCOMPARE(grants(u"newid"_s), u"30"_s);
    // What the grid does not show stays with the user.
    QCOMPARE(scalar(u"SELECT CONCAT(USERNM, '/', STRDAT, '/', SABGBN) FROM L001 WHERE USERID = 'newid'"_s),
             u"바뀔사람/20260301/05"_s);
}

void tst_Users::treeMarksTheCurrentUser()
{
    TfTE5001 *s = open();
    QVERIFY(s);
    QTreeWidgetItem *first = s->TV->topLevelItem(0);
    QVERIFY(first);
    QCOMPARE(TfTE5001::nodeCode(first), u"10"_s);
    QCOMPARE(s->TV->currentItem(), first);
    QVERIFY(first->isExpanded());
    QVERIFY(s->wf_Find_TVNode(u"9010"_s));
    QCOMPARE(s->wf_Find_TVNode(u"9010"_s)->parent(), s->wf_Find_TVNode(u"90"_s));
    select(s, u"terminal"_s);
    QCOMPARE(marked(s), grants(u"terminal"_s));
    select(s, u"customer"_s);
    QCOMPARE(marked(s), grants(u"customer"_s));
    // The row's change marks the tree by itself, half a second later.
    const int row = rowOf(s, u"terminal"_s);
    focusCell(s->grd, col(s, u"USERNM"_s), row);
    // Moving the focus only starts the timer; QTRY_COMPARE then keeps looking until the marks
    // match.
    QVERIFY(s->Timer1->isActive());
    QTRY_COMPARE(marked(s), grants(u"terminal"_s));
}

void tst_Users::grantsAndLocksBranches()
{
    QVERIFY(TestDatabase::exec(u"INSERT INTO L001 (USERID, USERNM) VALUES ('newrights', '권한')"_s));
    TfTE5001 *s = open();
    QVERIFY(s);
    select(s, u"newrights"_s);
    QCOMPARE(marked(s), QString());
    selectNode(s, u"9010"_s);
    QVERIFY(openNodeMenu(s));
    QVERIFY(s->N2->isEnabled()); // locked: it can be granted
    QVERIFY(!s->N1->isEnabled());
    QVERIFY(chooseFromNodeMenu(s, s->N2));
    // Granting 9010 brings its parent 90 along, though only the child was chosen.
    QCOMPARE(grants(u"newrights"_s), u"90,9010"_s);
    QCOMPARE(marked(s), u"90,9010"_s);
    QVERIFY(openNodeMenu(s));
    QVERIFY(s->N1->isEnabled());
    QVERIFY(!s->N2->isEnabled());
    QVERIFY(chooseFromNodeMenu(s, s->N1));
    // Locking the only granted child takes the parent away again, so no empty 90 remains.
    QCOMPARE(grants(u"newrights"_s), QString());
    QCOMPARE(marked(s), QString());

    // Not while a new user is being entered.
    pressKey(Qt::Key_F3);
    typeInCell(s->grd, u"newx"_s);
    // The menu still opens, but the command ends in a message: the user being typed has no saved
    // row yet that grants could belong to.
    QVERIFY(chooseFromNodeMenu(s, s->N2));
    QCOMPARE(f.messages().last().text, u"사용자등록을 완료하신후 작업하여 주세요..."_s);
    QCOMPARE(grants(u"newx"_s), QString());
    pressKey(Qt::Key_Escape);
}

void tst_Users::branchForEveryListedUser()
{
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO L001 (USERID, USERNM) VALUES ('newa', '모두가'), ('newb', '모두나')"_s));
    TfTE5001 *s = open();
    QVERIFY(s);
    s->USERNM_SA->setText(u"모두"_s);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->grd->RecordCount(), 2);
    // With cb1 checked the command covers the users in the list, not only the current one; the
    // search above has narrowed the list to newa and newb.
    s->cb1->setChecked(true);
    selectNode(s, u"90"_s);
    QVERIFY(chooseFromNodeMenu(s, s->N2));
    QCOMPARE(grants(u"newa"_s), grants(u"newb"_s));
    QVERIFY(grants(u"newa"_s).startsWith(u"90,9010"_s));
    QCOMPARE(grants(u"staff"_s),
             scalar(u"SELECT GROUP_CONCAT(PRONUM ORDER BY PRONUM) FROM J130"_s)); // unlisted
    QVERIFY(chooseFromNodeMenu(s, s->N1));
    QCOMPARE(grants(u"newa"_s), QString());
    QCOMPARE(grants(u"newb"_s), QString());
}

void tst_Users::templateReplacesTheGrants()
{
    QVERIFY(TestDatabase::exec(u"INSERT INTO L001 (USERID, USERNM) VALUES ('newcs', '상담원')"_s));
    // 70 is granted beforehand so that a declined question can be told from a template that ran.
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO J131 (USERID, PRDLVL, PRDNME) VALUES ('newcs', '70', '정산관리')"_s));
    TfTE5001 *s = open();
    QVERIFY(s);
    select(s, u"newcs"_s);
    f.messages().answer(dlgNo);
    s->MenuItem2->trigger();
    QCOMPARE(f.messages().last().text, u"메뉴를 새롭게 갱신하겠습니까까..?"_s);
    QCOMPARE(f.messages().last().caption, u"갱신"_s);
    QCOMPARE(grants(u"newcs"_s), u"70"_s);
    f.messages().answer(dlgYes);
    s->MenuItem2->trigger();
    QCOMPARE(f.messages().last().text, u"등록되었습니다."_s);
    // The grants afterwards are exactly the template's rows in J104; the earlier 70 stays only if
    // the template lists it.
    QCOMPARE(grants(u"newcs"_s),
             scalar(u"SELECT GROUP_CONCAT(CDEKEY ORDER BY CDEKEY) FROM J104 WHERE JOBCDE = 'G-001'"_s));
    // Two empty lists would be equal as well, so the template must be shown to hold something.
    QVERIFY(!grants(u"newcs"_s).isEmpty());
    QCOMPARE(marked(s), grants(u"newcs"_s));
    f.messages().answer(dlgYes);
    s->N3->trigger();
    // The second template replaces the first: equal lists leave no room for grants kept from
    // G-001.
    QCOMPARE(grants(u"newcs"_s),
             scalar(u"SELECT GROUP_CONCAT(CDEKEY ORDER BY CDEKEY) FROM J104 WHERE JOBCDE = 'G-002'"_s));
}

void tst_Users::batchCommandsForSuperUsers()
{
    // Set before open(), because the class of the signed-in user decides whether the screen shows
    // these commands.
    gUserClass = u"슈퍼"_s;
    // The two customer codes differ in their first character: scope 2 takes codes beginning with
    // 3, so 3001 is in and PX9 is out.
    QVERIFY(TestDatabase::exec(u"INSERT INTO L001 (USERID, USERNM, CUSCDE) VALUES ('newc1', '일괄', '3001'), "
                               u"('newc2', '일괄', 'PX9')"_s));
    TfTE5001 *s = open();
    QVERIFY(s);
    QVERIFY(s->Button1->isVisibleTo(s));
    QVERIFY(s->Button2->isVisibleTo(s));
    QVERIFY(s->cb1->isVisibleTo(s));
    s->USERNM_SA->setText(u"일괄"_s);
    QVERIFY(pressCommand(s, FindB));
    QStringList answers{u"9010"_s, u"2"_s}; // the level, then the scope: customer codes beginning with 3
    QList<framework::InputBoxRequest> asked;
    // Each box is recorded and gets the next prepared answer. When the answers run out the box's
    // own value goes back, so an extra box shows up in the size of asked and takeFirst is not
    // called on an empty list.
    framework::setInputBoxAnswerer([&](const framework::InputBoxRequest &r) {
        asked << r;
        return answers.isEmpty() ? r.value : answers.takeFirst();
    });
    QVERIFY(clickButton(s->Button1));
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[0].caption, u"일괄등록"_s);
    QCOMPARE(asked[0].prompt, u"레벨코드"_s);
    QCOMPARE(asked[1].caption, u"1 거래처 2지점 3사원"_s);
    QCOMPARE(asked[1].prompt, u"범위"_s);
    QCOMPARE(grants(u"newc1"_s), u"90,9010"_s);
    QCOMPARE(grants(u"newc2"_s), QString());

    answers = {u"9010"_s, u"3"_s}; // every listed user
    QVERIFY(clickButton(s->Button2));
    QCOMPARE(grants(u"newc1"_s), QString());
    // An empty level code ends the command at once.
    answers = {QString()};
    // Emptied so that the count below covers the last command alone: one box for the level and no
    // question about the scope.
    asked.clear();
    QVERIFY(clickButton(s->Button1));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(f.messages().count(), 0);
}

void tst_Users::deletesTheUserWithTheGrants()
{
    QVERIFY(TestDatabase::exec(u"INSERT INTO L001 (USERID, USERNM) VALUES ('newdel', '삭제될')"_s));
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO J131 (USERID, PRDLVL, PRDNME) VALUES ('newdel', '30', '배송조회')"_s));
    TfTE5001 *s = open();
    QVERIFY(s);
    select(s, u"newdel"_s);
    // The answer has to be ready before F5, which asks before it deletes.
    f.messages().answer(dlgYes);
    pressKey(Qt::Key_F5);
    QCOMPARE(f.messages().last().text, u"자료를 삭제 하시겠습니까..?"_s);
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM L001 WHERE USERID = 'newdel'"_s), u"0"_s);
    QCOMPARE(grants(u"newdel"_s), QString());
    QCOMPARE(rowOf(s, u"newdel"_s), -1);
}

void tst_Users::passwordEncoder()
{
    TfTE5001 *s = open();
    QVERIFY(s);
    QString title, empty, typed, hidden;
    bool masked = false;
    // The timer is set before the click, because the comparisons after the click need what its
    // function collects. That function runs while the encoder window is open, finds it among the
    // top-level windows, copies what it shows into the variables outside and closes it.
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *e = qobject_cast<TfGE100W *>(w);
            if (!e || !e->isVisible())
                continue;
            title = e->windowTitle();
            QVERIFY(clickButton(e->cxButton1));
            empty = e->edit2->text();
            typeText(e->edit1, u"demo1234!"_s);
            masked = e->edit1->echoMode() == QLineEdit::Password;
            QVERIFY(clickButton(e->cxButton1));
            typed = e->edit2->text();
            hidden = e->edit3->text();
            e->close();
        }
    });
    QVERIFY(clickButton(s->cxButton1));
    QCOMPARE(title, u"암호엔코더-[GE100W]"_s);
    // FIPS 180-4: the hash of no bytes.
    QCOMPARE(empty, u"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"_s);
    QCOMPARE(typed,
             u"84ba3f18dee9df85e158328f14b7b69003a0f979ae63002a282be60d585edb8d"_s); // the demo's NEWPASS
    QCOMPARE(hidden, TfKDM::gm_sha256(u"demo1234!"_s));
    QVERIFY(masked);
}

void tst_Users::mainMenuShowsTheGrantedPrograms()
{
    QVERIFY(TestDatabase::exec(u"INSERT INTO L001 (USERID, USERNM) VALUES ('newmenu', '메뉴')"_s));
    TfTE5001 *s = open();
    QVERIFY(s);
    select(s, u"newmenu"_s);
    selectNode(s, u"9010"_s);
    QVERIFY(chooseFromNodeMenu(s, s->N2));
    selectNode(s, u"30"_s);
    QVERIFY(chooseFromNodeMenu(s, s->N2));
    // Read back instead of written out, since granting 30 may bring a whole branch along.
    const QString granted = grants(u"newmenu"_s);
    QVERIFY(granted.contains(u"9010"_s));

    // The main form builds its tree for the user named in these globals, so they change before
    // wf_Make_TreeView is called.
    gUserClass = u"사원"_s;
    gUSERID = u"newmenu"_s;
    TfLM0002 *main = f.mainForm();
    QVERIFY(main->wf_Make_TreeView());
    // Every node of the catalogue's part of the tree (the own menu, first, aside).
    QStringList shown;
    // A std::function, since a lambda held in auto could not call itself by name. Nodes without
    // data are passed over, but their children are still visited.
    std::function<void(QTreeWidgetItem *)> collect = [&](QTreeWidgetItem *node) {
        if (const TNodeData *d = TfLM0002::nodeData(node))
            shown << d->NODCDE;
        for (int i = 0; i < node->childCount(); ++i)
            collect(node->child(i));
    };
    for (int i = 0; i < main->TV->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = main->TV->topLevelItem(i);
        if (top != main->myMenuNode())
            collect(top);
    }
    // The nodes were collected in tree order; sorting them as text makes the list comparable with
    // grants().
    shown.sort();
    QCOMPARE(shown.join(u','), granted);
}

void tst_Users::opensByProgramId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::newRow("users") << u"TE5001"_s << u"사용자등록-[TE5001]"_s;
    QTest::newRow("encoder") << u"GE100W"_s << u"암호엔코더-[GE100W]"_s;
    QTest::newRow("departments") << u"LE5022"_s << u"부서마스터입력-[LE5022]"_s;
    QTest::newRow("employees") << u"LE5010"_s << u"사원 등록-[LE5010]"_s;
    QTest::newRow("calendar") << u"LB1070"_s << u"달력 생성-[LB1070]"_s;
    QTest::newRow("holidays") << u"LE1070"_s << u"휴일 등록-[LE1070]"_s;
}

void tst_Users::opensByProgramId()
{
    QFETCH(QString, id);
    QFETCH(QString, title);
    // As the menu opens them: the catalogue's id, the class found by name.
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM J130 WHERE PROIDD = '"_s + id + u"' AND USEGBN = 'Y'"_s), u"1"_s);
    // Opened by its id as text, not by type, so an id that leads to no screen is caught here.
    TSuperForm *s = f.open(id);
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), title);
    QCOMPARE(f.messages().count(), 0);
}

void tst_Users::screenshot()
{
    TfTE5001 *s = open();
    QVERIFY(s);
    select(s, u"terminal"_s);
    // The marks are read from the nodes themselves, so opening the branches must not alter them.
    s->TV->expandAll();
    QCOMPARE(marked(s), grants(u"terminal"_s)); // the tree marks what the user's row holds
}

QTEST_MAIN(tst_Users)
#include "tst_users.moc"
