// Two users on the same rows of the administration screens: two windows of a
// screen list one row, each changes a field and saves. Different fields are
// both kept; the same field refuses the later save with the conflict text and
// nothing of it is written. A row of a second table that another screen
// changed first is guarded the same way, and saving again after a refused
// save writes every table.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "shell/tfge5010.h"
#include "shell/tfge5021.h"
#include "shell/tfle1070.h"
#include "shell/tfle5010.h"
#include "shell/tfle5013.h"
#include "shell/tfle5022.h"
#include "shell/tfle9003.h"
#include "shell/tflm0002.h"
#include "shell/tfte5001.h"
#include "shell/tfte5002.h"
#include "tests/support/commands.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// checkSave compares this text with the whole of the message shown, so a change of wording or of
// the final full stop in the screens has to be made here too.
const QString kConflict = u"다른 사용자가 먼저 수정한 자료입니다. 다시 조회한 후 저장해 주세요."_s;

// Every column of the rows a screen writes, as "TABLE.COLUMN".
using Picture = QHash<QString, QString>;

// Each SELECT is expected to pick one row. The results of all pairs are merged into one hash, so a
// single comparison covers every table a screen may write, also those a save should have left
// alone.
Picture picture(const QList<QPair<QString, QString>> &rows) // the table and the SELECT of its row
{
    Picture all;
    for (const auto &[table, select] : rows) {
        // The table goes in front of the column name because tables share names: SABUNN is in both
        // L001 and L101, and without the prefix the second would overwrite the first.
        const QHash<QString, QString> row = TestDatabase::row(select);
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            all.insert(table + u'.' + it.key(), it.value());
    }
    return all;
}

// The columns that differ between two pictures, the stamps of a save aside.
QStringList changed(const Picture &before, const Picture &after, const QStringList &stamps = {})
{
    // The result is later compared as a list, so its order counts. The expected lists in the data
    // functions run in ascending order, KORNM1 before KORNME, and a new one has to follow that.
    QStringList columns = TestDatabase::changedColumns(before, after);
    // A stamp that is not in the list is simply not found, so a caller may pass one for a table
    // its picture does not hold.
    for (const QString &stamp : stamps)
        columns.removeAll(stamp);
    return columns;
}

// The login conc1 of the user master and its employee row.
Picture userRows()
{
    // The two rows belong together: init() gives conc1 the employee number 22699901. The user
    // master writes a new name to both, so both are in the picture.
    return picture({{u"L001"_s, u"SELECT * FROM L001 WHERE USERID = 'conc1'"_s},
                    {u"L101"_s, u"SELECT * FROM L101 WHERE SABUNN = '22699901'"_s}});
}

// The business data of agency 22699906 and its staff-master row.
Picture agencyRows()
{
    // The agency's phone is held twice, as G102.CUSTEL and as L101.SABTEL, and the agency data
    // screen writes both.
    return picture({{u"G102"_s, u"SELECT * FROM G102 WHERE SABUNN = '22699906'"_s},
                    {u"L101"_s, u"SELECT * FROM L101 WHERE SABUNN = '22699906'"_s}});
}

// "EDIT_MR=text": the edit's object name and what is typed over its text.
QLineEdit *editOf(QWidget *screen, const QString &change)
{
    // The part before the first equals sign is the object name. The search goes through all
    // descendants of the window and gives null when no line edit has that name, so a caller has to
    // check it or have used the same change before.
    return screen->findChild<QLineEdit *>(change.section(u'=', 0, 0));
}
QString textOf(const QString &change)
{
    // Everything after the first equals sign is taken, so the text may hold one itself: "A=B=C"
    // gives "B=C".
    return change.section(u'=', 1);
}

// A click into the field of its window, and the new text typed over the old.
bool retypeInto(QWidget *screen, const QString &change)
{
    // False means the field was not found or the click into it failed; nothing has been typed
    // then.
    QLineEdit *edit = editOf(screen, change);
    if (!edit || !clickInto(edit))
        return false;
    retypeText(edit, textOf(change));
    return true;
}

// A click into the cell of a field (its FindCi name), and the text typed into it.
void typeIntoCell(TktGrid *g, const QString &field, int row, const QString &text)
{
    // clickCell takes the column as FindCi gives it, whereas Cell() in numberBlocksInTwoWindows
    // needs that number plus one. The click has to come first, since it picks the cell that gets
    // the text.
    clickCell(g, g->FindCi(field), row);
    typeInCell(g, text);
}

} // namespace

// Qt Test runs init() before and cleanup() after every data row, so each row starts from the same
// stored values with new windows. The fixture f lives for the whole run and collects the messages
// of all windows in one list, which is why the tests clear it before the save they check.
class tst_ShellConcurrent : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // The two saves' columns: only these may change, the second's none when it is refused.
    void twoColumnSets()
    {
        // The values of a data row are streamed in the order the columns were added. A test with a
        // column of its own in front, such as employeesInTwoWindows, has to add it before calling
        // this.
        QTest::addColumn<QString>("first");  // the change window A saves first
        QTest::addColumn<QString>("second"); // the change of window B, which listed the row before
        QTest::addColumn<QStringList>("firstWrites");
        QTest::addColumn<QStringList>("secondWrites"); // empty: refused
    }
    // What a save left: its columns written and savedText said (empty: nothing
    // said), or, without columns, refused with the conflict text and nothing written.
    void checkSave(const Picture &before, const Picture &now, const QStringList &writes,
                   const QString &savedText = {}, const QStringList &stamps = {})
    {
        // An empty list stands for a refusal, not for an accepted save that changed nothing, so
        // that last case cannot be expressed here.
        if (writes.isEmpty()) {
            // The count is checked before last() is read, and a failed QCOMPARE leaves the
            // function, so last() is not called on an empty list. One message exactly also rules
            // out a second one from another table.
            QCOMPARE(f.messages().count(), 1);
            QCOMPARE(f.messages().last().text, kConflict);
            // The stamps are not set aside here: a refused save must not touch even the time stamp
            // of the row.
            QCOMPARE(TestDatabase::changedColumns(before, now), QStringList());
            return;
        }
        // Screens that save silently pass no savedText, and any message at all then fails the
        // check, a conflict text included.
        QCOMPARE(f.messages().count(), savedText.isEmpty() ? 0 : 1);
        if (!savedText.isEmpty())
            QCOMPARE(f.messages().last().text, savedText);
        // The whole list has to match, so a column written beyond the expected ones fails as much
        // as a missing one.
        QCOMPARE(changed(before, now, stamps), writes);
    }
    // Window A saves the data's first change, then window B, which listed the
    // row before A's save, its second; every column of the row's tables is
    // compared after each save.
    template <class Screen>
    void twoSaves(Screen *a, Screen *b, const std::function<Picture()> &shot,
                  const std::function<void(Screen *, const QString &)> &change,
                  const std::function<void(Screen *)> &save, const QString &savedText = {},
                  const QStringList &stamps = {})
    {
        // The four values come from the current data row, so the data function of a test that
        // calls this has to go through twoColumnSets().
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, firstWrites);
        QFETCH(QStringList, secondWrites);
        // Both windows were opened by the caller, as arguments or before, so both hold the row as
        // it was before the first save. That is what makes the second one stale. The helpers
        // return null when the row could not be listed, and a != b makes sure there really are two
        // windows.
        QVERIFY(a && b && a != b);
        const Picture before = shot();
        f.messages().clear();
        change(a, first);
        save(a);
        // This picture ends the first comparison and starts the second, so the second sees only
        // what window B wrote. If B saved MODTEL and also wrote its old KORNME back over A's, the
        // difference would be KORNME and MODTEL instead of MODTEL alone, and the check would fail.
        const Picture afterFirst = shot();
        checkSave(before, afterFirst, firstWrites, savedText, stamps);
        // checkSave counts messages, so what the first save said must not be counted with the
        // second.
        f.messages().clear();
        change(b, second);
        save(b);
        checkSave(afterFirst, shot(), secondWrites, savedText, stamps);
    }
    // The change typed into a field of the window's area, saved by its key.
    static void typeIntoArea(QWidget *screen, const QString &change) { QVERIFY(retypeInto(screen, change)); }
    // A failed QVERIFY in these static helpers marks the test as failed but returns only from the
    // helper; twoSaves goes on after it.
    static void saveArea(TSuperForm *screen) { QVERIFY(pressCommand(screen, SaveB)); }
    // The change typed into the cell of the row, saved by F4.
    template <class Screen> static auto typeIntoRow(const std::function<int(Screen *)> &rowOf)
    {
        // The row is looked up when the text is typed, separately in each window, and not when the
        // window was opened. With "TOONUM=250" the column is TOONUM and the text 250. Callers
        // declare rowOf as a std::function because Screen could not be deduced from a bare lambda.
        return [rowOf](Screen *s, const QString &change) {
            typeIntoCell(s->grd, change.section(u'=', 0, 0), rowOf(s), textOf(change));
        };
    }
    // The window is not used: the key goes without a target, so this has to follow typeIntoRow on
    // the same window, whose click and typing put the input there.
    static void saveRow(QWidget *) { pressKey(Qt::Key_F4); }

    // Opens a new window on each call, searches the agency and clicks the staff row. Null means
    // the search or the selection failed, and the caller's QVERIFY reports it.
    TfGE5010 *ge5010Listing(const QString &agency, const QString &id)
    {
        auto *s = f.open<TfGE5010>();
        s->GIISAA_SA->setFocus();
        typeText(s->GIISAA_SA, agency);
        if (!pressCommand(s, FindB))
            return nullptr;
        // wf_find_SABUN1_row counts one lower than the grid rows clickCell expects, hence the
        // added one.
        clickCell(s->grd, s->grd->FindCi(u"KORNME"_s), s->wf_find_SABUN1_row(id) + 1);
        // The field of the area is read back because the click alone does not prove that the right
        // row was loaded into it.
        return s->SABUN1_MR->text() == id ? s : nullptr;
    }
    // For screens that have their rows in the grid as soon as they are open; no search is started.
    // The click selects the row whose fields the test then edits.
    template <class Screen> Screen *listing(const QString &keyField, const QString &key)
    {
        auto *s = f.open<Screen>();
        // Data rows count from 1, so a result below that means the key is not listed.
        const int row = s->grd->GetFindRow(s->grd->FindCi(keyField), key);
        if (row < 1)
            return nullptr;
        clickCell(s->grd, s->grd->FindCi(keyField), row);
        return s;
    }
    // This screen is reached by its code and not through a grid row: the code is typed and leaving
    // the field does the loading.
    TfLE5022 *le5022Listing(const QString &code)
    {
        auto *s = f.open<TfLE5022>();
        if (!retypeInto(s, u"DPTCDE_MR="_s + code))
            return nullptr;
        pressKey(Qt::Key_Tab); // a listed code loads its department
        // Focus in the name field is taken as the sign that the code was accepted and its
        // department loaded.
        return s->DPTNME_MR->hasFocus() ? s : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText()));
        // The signed-on user is put straight into the globals the screens share, so no login
        // dialog is needed. This happens once and holds for all tests.
        gUserClass = u"사원"_s;
        gSABUNN = u"22600002"_s;
        gUSERID = u"staff"_s;
        gLoginOK = u"Y"_s;
    }
    // The values put in here are the "before" of every test. A text typed by a data row has to
    // differ from them, or the column would not show up as changed: TOONUM starts at 199 and is
    // typed as 250.
    void init()
    {
        // 22699901 is the employee behind the login conc1, 22699906 the agency. KORNME and KORNM1
        // start out equal, and a rename in the user master is expected to change both.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L101 (SABUNN, KORNME, KORNM1, DPTCDE, SABGBN, SABADD, SABTEL, MODTEL, STRDAT) "
            u"VALUES "
            u"('22699901', '동시편집', '동시편집', '104', '05', '서울', '02-000-0901', '010-9999-0901', "
            u"'20260102'), "
            u"('22699906', '동시대리점', '동시대리점', '601', '06', '서울', '02-000-0906', '010-9999-0906', "
            u"'20260201')"_s));
        // In the first row SABUN1 equals SABUNN: it is the agency's own staff row, which follows a
        // rename in the employee master. The second is a member of staff of 22600006 and is the
        // row agencyStaffInTwoWindows edits and moves.
        QVERIFY(
            TestDatabase::exec(u"INSERT INTO G101 (SABUNN, SABUN1, KORNME, SABTEL, MODTEL, SABJUU, SABADD, "
                               u"SMUSES, STRDAT) VALUES ('22699906', '22699906', '동시대리점', '1', '', '', "
                               u"'', 'N', '20260201'), ('22600006', '32699902', '동시직원', '010-2222-0902', "
                               u"'010-2222-0902', 'c123456', '역삼동', 'Y', '20260210')"_s));
        // CUSTEL starts with the same number as the agency's SABTEL in L101, so the two agree
        // until a test changes one of them.
        QVERIFY(TestDatabase::exec(u"INSERT INTO G102 (SABUNN, CUSNME, OWNNME, CUSTEL) VALUES "
                                   u"('22699906', '동시택배', '홍길동', '02-000-0906')"_s));
        // conc9 has neither an employee number nor a mail address; memberContactsChangedMeanwhile
        // fills in the mail.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L001 (USERID, USERNM, NEWPASS, SABUNN, SABGBN, STRDAT, EEMAIL, MODTEL) VALUES "
            u"('conc1', '동시편집', '84ba3f18dee9df85e158328f14b7b69003a0f979ae63002a282be60d585edb8d', "
            u"'22699901', '05', '20260102', 'conc1@example.com', '010-9999-0901'), "
            u"('conc9', '동시가입', 'x', '', '', '', '', '010-0000-0009')"_s));
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO J110 (TAKCDE, TAKCD1, FIXNUM, USECHK, FRMNUM, TOONUM, CURNUM, "
            u"NXTNUM, NXTFRM, NXTTOO) VALUES ('07', '', 91, 'Y', 100, 199, 100, 92, 200, 299)"_s));
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO I102 (DPTCDE, DPTNME, REMARK) VALUES ('980', '동시부서', '')"_s));
    }
    // Runs after a failed test as well. A failed QVERIFY in here skips the deletes below it, so
    // rows could then remain for the next init().
    void cleanup()
    {
        f.closeScreens();
        // The trigger is normally dropped by the test that creates it. When that test fails in
        // between it would stay and refuse the L101 updates of the tests that follow.
        QVERIFY(TestDatabase::exec(u"DROP TRIGGER IF EXISTS L101_REFUSE"_s));
        QVERIFY(TestDatabase::exec(u"DELETE FROM L101 WHERE SABUNN LIKE '226999%'"_s));
        // Deleted by SABUN1 because some tests move the staff row to another agency: after a move
        // to 22600007 a delete by the old SABUNN would miss it.
        QVERIFY(TestDatabase::exec(u"DELETE FROM G101 WHERE SABUN1 IN ('22699906', '32699902')"_s));
        QVERIFY(TestDatabase::exec(u"DELETE FROM G102 WHERE SABUNN LIKE '226999%'"_s));
        QVERIFY(TestDatabase::exec(u"DELETE FROM L001 WHERE USERID IN ('conc1', 'conc9')"_s));
        QVERIFY(TestDatabase::exec(u"DELETE FROM J110 WHERE TAKCDE = '07'"_s));
        QVERIFY(TestDatabase::exec(u"DELETE FROM I102 WHERE DPTCDE = '980'"_s));
        // init() does not insert this day; it is already in the calendar. It is therefore set back
        // to an empty name and a count of 0 instead of being deleted.
        QVERIFY(TestDatabase::exec(
            u"UPDATE J107 SET SUMTYP = '1', SUMNME = '', SUMNUM = 0 WHERE CALDAT = '20260716'"_s));
    }

    // Qt Test pairs the slots by name: the one ending in _data fills the table, and the other runs
    // once for each of its rows.
    void agencyStaffInTwoWindows_data();
    void agencyStaffInTwoWindows();
    void usersInTwoWindows_data();
    void usersInTwoWindows();
    void userEmployeeRowChangedFirst_data();
    void userEmployeeRowChangedFirst();
    void agencyDataInTwoWindows_data();
    void agencyDataInTwoWindows();
    void agencyPhoneChangedFirst_data();
    void agencyPhoneChangedFirst();
    void oneWindowSavesTwice_data();
    void oneWindowSavesTwice();
    void retryAfterARefusedSecondTable_data();
    void retryAfterARefusedSecondTable();
    void numberBlocksInTwoWindows_data();
    void numberBlocksInTwoWindows();
    void employeesInTwoWindows_data();
    void employeesInTwoWindows();
    void loginUsersInTwoWindows_data();
    void loginUsersInTwoWindows();
    void holidaysInTwoWindows_data();
    void holidaysInTwoWindows();
    void departmentsInTwoWindows_data();
    void departmentsInTwoWindows();
    void memberContactsChangedMeanwhile_data();
    void memberContactsChangedMeanwhile();
};

void tst_ShellConcurrent::agencyStaffInTwoWindows_data()
{
    twoColumnSets();
    QTest::newRow("the name and the mobile: both kept")
        << u"KORNME_MR=동시직원A"_s << u"MODTEL_MR=010-9999-0902"_s << QStringList{u"G101.KORNME"_s}
        << QStringList{u"G101.MODTEL"_s};
    QTest::newRow("the name twice: the second refused")
        << u"KORNME_MR=동시직원A"_s << u"KORNME_MR=동시직원B"_s << QStringList{u"G101.KORNME"_s}
        << QStringList();
    // The two windows change different columns here and the second is refused all the same. Window
    // B still has the member of staff under 22600006, while the row is under 22600007 by now.
    QTest::newRow("moved, then the name where it was: refused")
        << u"SABUNN_MR=22600007"_s << u"KORNME_MR=동시직원B"_s << QStringList{u"G101.SABUNN"_s}
        << QStringList();
    // Both windows type the same agency, so the stored value would look the same whether B wrote
    // it or not. The conflict message is what tells the refusal from a save.
    QTest::newRow("moved twice: the second refused") << u"SABUNN_MR=22600007"_s << u"SABUNN_MR=22600007"_s
                                                     << QStringList{u"G101.SABUNN"_s} << QStringList();
}

void tst_ShellConcurrent::agencyStaffInTwoWindows()
{
    twoSaves<TfGE5010>(ge5010Listing(u"22600006"_s, u"32699902"_s),
                       ge5010Listing(u"22600006"_s, u"32699902"_s),
                       [] {
                           // The row is selected by SABUN1, which stays the same; by SABUNN it
                           // would be lost once the first window has moved it.
                           return picture({{u"G101"_s, u"SELECT * FROM G101 WHERE SABUN1 = '32699902'"_s}});
                       },
                       typeIntoArea, saveArea, u"저장 되었습니다. "_s, {u"G101.ENTTME"_s});
}

void tst_ShellConcurrent::usersInTwoWindows_data()
{
    twoColumnSets();
    QTest::newRow("the mail and the phone: both kept")
        << u"EEMAIL_MR=a@example.com"_s << u"MODTEL_MR=010-9999-0002"_s << QStringList{u"L001.EEMAIL"_s}
        << QStringList{u"L001.MODTEL"_s};
    // The first save also changes the employee row that window B had listed. B saves only the
    // mail, which does not touch that row, so its old copy of the name must neither block the save
    // nor be written back.
    QTest::newRow("the name, with the employee row, and the mail: both kept")
        << u"USERNM_MR=동시편집가"_s << u"EEMAIL_MR=b@example.com"_s
        << QStringList{u"L001.USERNM"_s, u"L101.KORNM1"_s, u"L101.KORNME"_s} << QStringList{u"L001.EEMAIL"_s};
    // The name goes to two tables, and a refusal has to leave both with the name window A saved.
    QTest::newRow("the name twice: the second refused, its employee row too")
        << u"USERNM_MR=동시편집가"_s << u"USERNM_MR=동시편집나"_s
        << QStringList{u"L001.USERNM"_s, u"L101.KORNM1"_s, u"L101.KORNME"_s} << QStringList();
}

void tst_ShellConcurrent::usersInTwoWindows()
{
    // Kept in a variable because the refused window is used again after the two saves.
    auto *b = listing<TfTE5002>(u"USERID"_s, u"conc1"_s);
    twoSaves<TfTE5002>(listing<TfTE5002>(u"USERID"_s, u"conc1"_s), b, userRows, typeIntoArea, saveArea);
    QFETCH(QStringList, secondWrites);
    // Only refused rows go on from here. A failure inside twoSaves returns from that function
    // alone, so it is asked for separately; this also stops the test before b is used when it is
    // null.
    if (!secondWrites.isEmpty() || QTest::currentTestFailed())
        return;
    // A new search shows the stored row.
    QFETCH(QString, first);
    // The refused text is given up first, so that the field compared below is filled by the new
    // search and not left over from typing.
    QVERIFY(pressCommand(b, CancelB));
    QVERIFY(clickInto(b->USERID_SA));
    QVERIFY(pressCommand(b, FindB));
    const int id = b->grd->FindCi(u"USERID"_s);
    clickCell(b->grd, id, b->grd->GetFindRow(id, u"conc1"_s));
    // Window B has to show what A stored, 동시편집가, and not its own refused 동시편집나.
    QCOMPARE(editOf(b, first)->text(), textOf(first));
}

void tst_ShellConcurrent::userEmployeeRowChangedFirst_data()
{
    QTest::addColumn<QString>("elsewhere"); // the employee master's change of the login's employee row
    QTest::addColumn<bool>("refused");
    QTest::newRow("its name there, the name here: refused") << u"KORNME = '다른이름'"_s << true;
    QTest::newRow("its second name there, the name here: refused") << u"KORNM1 = '다른이름'"_s << true;
    // The employee row has changed here too, but in a column the rename does not write. The guard
    // goes by column and not by row, so the save goes through.
    QTest::newRow("its phone there, the name here: both kept") << u"SABTEL = '02-000-0999'"_s << false;
}

void tst_ShellConcurrent::userEmployeeRowChangedFirst()
{
    QFETCH(QString, elsewhere);
    QFETCH(bool, refused);
    auto *s = listing<TfTE5002>(u"USERID"_s, u"conc1"_s);
    QVERIFY(s);
    // Done after the window has listed the row, so the window still holds the old values. The data
    // row supplies the SET part as ready SQL.
    QVERIFY(TestDatabase::exec(u"UPDATE L101 SET "_s + elsewhere + u" WHERE SABUNN = '22699901'"_s));
    // Taken after the change from elsewhere, which would otherwise count as a column written by
    // the save.
    const Picture before = userRows();
    f.messages().clear();
    QVERIFY(retypeInto(s, u"USERNM_MR=동시편집가"_s));
    QVERIFY(pressCommand(s, SaveB));
    // In the refused rows the login row itself has not been changed by anyone; the conflict is in
    // L101 alone. L001.USERNM must still stay as it was.
    checkSave(before, userRows(),
              refused ? QStringList() : QStringList{u"L001.USERNM"_s, u"L101.KORNM1"_s, u"L101.KORNME"_s});
}

void tst_ShellConcurrent::agencyDataInTwoWindows_data()
{
    twoColumnSets();
    QTest::newRow("the name and the owner: both kept")
        << u"CUSNME_MR=동시택배A"_s << u"OWNNME_MR=김동시"_s << QStringList{u"G102.CUSNME"_s}
        << QStringList{u"G102.OWNNME"_s};
    // CUSTEL is written to both tables. Window B then saves the name with the old phone still in
    // its field, and neither phone column may go back to 02-000-0906.
    QTest::newRow("the phone, with the agency's, and the name: both kept")
        << u"CUSTEL_MR=02-000-0907"_s << u"CUSNME_MR=동시택배B"_s
        << QStringList{u"G102.CUSTEL"_s, u"L101.SABTEL"_s} << QStringList{u"G102.CUSNME"_s};
    QTest::newRow("the phone twice: the second refused")
        << u"CUSTEL_MR=02-000-0907"_s << u"CUSTEL_MR=02-000-0908"_s
        << QStringList{u"G102.CUSTEL"_s, u"L101.SABTEL"_s} << QStringList();
}

void tst_ShellConcurrent::agencyDataInTwoWindows()
{
    twoSaves<TfGE5021>(listing<TfGE5021>(u"SABUNN"_s, u"22699906"_s),
                       listing<TfGE5021>(u"SABUNN"_s, u"22699906"_s), agencyRows, typeIntoArea, saveArea);
}

void tst_ShellConcurrent::agencyPhoneChangedFirst_data()
{
    QTest::addColumn<QString>("change"); // typed here after the employee master changed the agency's phone
    QTest::addColumn<QStringList>("writes");
    // G102.CUSTEL still has the value the window listed. The refusal comes only from the agency's
    // SABTEL in L101, which the same save would overwrite.
    QTest::newRow("the phone here: refused") << u"CUSTEL_MR=02-000-0907"_s << QStringList();
    // The phone from elsewhere, 02-000-0999, is already in the picture taken before the save, so
    // writing the old number back would show as L101.SABTEL and fail.
    QTest::newRow("the name here: kept, and the phone there")
        << u"CUSNME_MR=동시택배A"_s << QStringList{u"G102.CUSNME"_s};
}

void tst_ShellConcurrent::agencyPhoneChangedFirst()
{
    QFETCH(QString, change);
    QFETCH(QStringList, writes);
    auto *s = listing<TfGE5021>(u"SABUNN"_s, u"22699906"_s);
    QVERIFY(s);
    QVERIFY(TestDatabase::exec(u"UPDATE L101 SET SABTEL = '02-000-0999' WHERE SABUNN = '22699906'"_s));
    const Picture before = agencyRows();
    f.messages().clear();
    QVERIFY(retypeInto(s, change));
    QVERIFY(pressCommand(s, SaveB));
    checkSave(before, agencyRows(), writes);
}

void tst_ShellConcurrent::oneWindowSavesTwice_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("writes"); // of the second save, guarded by what the first stored
    // After the first save the window has to compare with 동시편집가. If it still compared with the
    // 동시편집 it listed at first, it would take its own save for another user's and refuse the
    // second.
    QTest::newRow("the user master: the name, then again")
        << u"TE5002"_s << u"USERNM_MR=동시편집가"_s << u"USERNM_MR=동시편집나"_s
        << QStringList{u"L001.USERNM"_s, u"L101.KORNM1"_s, u"L101.KORNME"_s};
    QTest::newRow("the agency data: the phone, then again")
        << u"GE5021"_s << u"CUSTEL_MR=02-000-0907"_s << u"CUSTEL_MR=02-000-0908"_s
        << QStringList{u"G102.CUSTEL"_s, u"L101.SABTEL"_s};
    // The window has to follow the row to 22600007; the same pair of changes from two windows is
    // refused in agencyStaffInTwoWindows.
    QTest::newRow("the agency staff: moved, then the name")
        << u"GE5010"_s << u"SABUNN_MR=22600007"_s << u"KORNME_MR=동시직원B"_s
        << QStringList{u"G101.KORNME"_s};
}

void tst_ShellConcurrent::oneWindowSavesTwice()
{
    QFETCH(QString, screen);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, writes);
    TSuperForm *s = nullptr;
    // The defaults suit the user master; the other branches replace the picture and, for the
    // agency staff, the message expected after a save.
    std::function<Picture()> shot = userRows;
    QString savedText;
    if (screen == u"TE5002"_s) {
        s = listing<TfTE5002>(u"USERID"_s, u"conc1"_s);
    } else if (screen == u"GE5021"_s) {
        s = listing<TfGE5021>(u"SABUNN"_s, u"22699906"_s);
        shot = agencyRows;
    } else {
        s = ge5010Listing(u"22600006"_s, u"32699902"_s);
        shot = [] { return picture({{u"G101"_s, u"SELECT * FROM G101 WHERE SABUN1 = '32699902'"_s}}); };
        savedText = u"저장 되었습니다. "_s;
    }
    QVERIFY(s);
    QVERIFY(retypeInto(s, first));
    QVERIFY(pressCommand(s, SaveB));
    const Picture afterFirst = shot();
    f.messages().clear();
    QVERIFY(retypeInto(s, second));
    QVERIFY(pressCommand(s, SaveB));
    // The stamp is passed for all three screens. Only the picture of the agency staff holds a G101
    // column, so it has no effect on the other two.
    checkSave(afterFirst, shot(), writes, savedText, {u"G101.ENTTME"_s});
}

void tst_ShellConcurrent::retryAfterARefusedSecondTable_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("writes");
    QTest::newRow("the user master: the login and its employee row")
        << u"TE5002"_s << u"USERNM_MR=동시편집가"_s
        << QStringList{u"L001.USERNM"_s, u"L101.KORNM1"_s, u"L101.KORNME"_s};
    QTest::newRow("the agency business data: the data and the agency's phone")
        << u"GE5021"_s << u"CUSTEL_MR=02-000-0907"_s << QStringList{u"G102.CUSTEL"_s, u"L101.SABTEL"_s};
}

void tst_ShellConcurrent::retryAfterARefusedSecondTable()
{
    QFETCH(QString, screen);
    QFETCH(QString, change);
    QFETCH(QStringList, writes);
    // The flag picks the screen and the picture together, so the rows compared are those the
    // opened screen writes.
    const bool users = screen == u"TE5002"_s;
    const auto shot = users ? userRows : agencyRows;
    // The two listings return pointers to different classes. One is cast to the base class so that
    // the conditional has a common type.
    TSuperForm *s = users ? static_cast<TSuperForm *>(listing<TfTE5002>(u"USERID"_s, u"conc1"_s))
                          : listing<TfGE5021>(u"SABUNN"_s, u"22699906"_s);
    QVERIFY(s);
    // Serves both checks: nothing may differ from it after the failed save, and exactly the
    // expected columns after the repeated one.
    const Picture before = shot();
    // The second table refuses the first save.
    QVERIFY(TestDatabase::exec(u"CREATE TRIGGER L101_REFUSE BEFORE UPDATE ON L101 FOR EACH ROW "
                               u"SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'"_s));
    f.messages().clear();
    QVERIFY(retypeInto(s, change));
    QVERIFY(pressCommand(s, SaveB));
    // The trigger makes the database raise an error on the L101 update. The screen has to answer
    // with its general failure text and not with the conflict text, since no other user changed
    // the row.
    QCOMPARE(f.messages().count(), 1);
    QCOMPARE(f.messages().last().text, u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s);
    // The first table is compared too: the new value in L001 or G102 must not remain when the
    // update of L101 fails.
    QCOMPARE(TestDatabase::changedColumns(before, shot()), QStringList());
    // Saved again: every table.
    QVERIFY(TestDatabase::exec(u"DROP TRIGGER L101_REFUSE"_s));
    f.messages().clear();
    // The text is not typed again, since the refused save has to leave it in the field. A window
    // that took the first table for saved would now write only L101, and L001.USERNM or
    // G102.CUSTEL would be missing from the list.
    QVERIFY(clickInto(editOf(s, change)));
    QVERIFY(pressCommand(s, SaveB));
    checkSave(before, shot(), writes);
}

void tst_ShellConcurrent::numberBlocksInTwoWindows_data()
{
    twoColumnSets();
    QTest::newRow("the end and the next end: both kept")
        << u"TOONUM=250"_s << u"NXTTOO=399"_s << QStringList{u"J110.TOONUM"_s}
        << QStringList{u"J110.NXTTOO"_s};
    QTest::newRow("the end twice: the second refused")
        << u"TOONUM=250"_s << u"TOONUM=260"_s << QStringList{u"J110.TOONUM"_s} << QStringList();
}

void tst_ShellConcurrent::numberBlocksInTwoWindows()
{
    // Gives the first grid row with code 07, or -1 when there is none. init() inserts a single row
    // with that code.
    const std::function<int(TfLE5013 *)> rowOf = [](TfLE5013 *s) {
        for (int r = 1; r <= s->grd->RecordCount(); ++r) {
            if (s->grd->Cell(s->grd->FindCi(u"TAKCDE"_s) + 1, r) == u"07"_s)
                return r;
        }
        return -1;
    };
    twoSaves<TfLE5013>(
        f.open<TfLE5013>(), f.open<TfLE5013>(),
        [] {
            return picture({{u"J110"_s, u"SELECT * FROM J110 WHERE TAKCDE = '07' AND FIXNUM = 91"_s}});
        },
        typeIntoRow(rowOf), saveRow);
}

void tst_ShellConcurrent::employeesInTwoWindows_data()
{
    // Added ahead of the shared columns, so the employee number is the first value of each row
    // below.
    QTest::addColumn<QString>("employee");
    twoColumnSets();
    QTest::newRow("the name and the address: both kept")
        << u"22699901"_s << u"KORNME=동시편집A"_s << u"SABADD=부산"_s << QStringList{u"L101.KORNME"_s}
        << QStringList{u"L101.SABADD"_s};
    QTest::newRow("the name twice: the second refused")
        << u"22699901"_s << u"KORNME=동시편집A"_s << u"KORNME=동시편집B"_s << QStringList{u"L101.KORNME"_s}
        << QStringList();
    // Renaming an agency also renames its own row in G101. The address goes to L101 only, although
    // G101 has a SABADD column as well.
    QTest::newRow("an agency's name, its staff row's too, and its address: both kept")
        << u"22699906"_s << u"KORNME=동시대리점A"_s << u"SABADD=부산"_s
        << QStringList{u"G101.KORNME"_s, u"L101.KORNME"_s} << QStringList{u"L101.SABADD"_s};
}

void tst_ShellConcurrent::employeesInTwoWindows()
{
    QFETCH(QString, employee);
    const std::function<int(TfLE5010 *)> rowOf = [employee](TfLE5010 *s) {
        return s->grd->GetFindRow(s->grd->FindCi(u"SABUNN"_s), employee);
    };
    // This screen has to be searched before its grid holds the employee, so the plain listing()
    // helper does not fit. Null is returned if the search fails or the number is not found.
    const auto open = [this, rowOf]() -> TfLE5010 * {
        auto *s = f.open<TfLE5010>();
        return pressCommand(s, FindB) && rowOf(s) > 0 ? s : nullptr;
    };
    twoSaves<TfLE5010>(
        open(), open(),
        [employee] {
            // SABUN1 = SABUNN keeps to the agency's own staff row. init() inserts no such row for
            // employee 22699901, whose expected columns are in L101 alone.
            return picture({{u"L101"_s, u"SELECT * FROM L101 WHERE SABUNN = '"_s + employee + u"'"_s},
                            {u"G101"_s, u"SELECT * FROM G101 WHERE SABUNN = '"_s + employee +
                                            u"' AND SABUN1 = SABUNN"_s}});
        },
        typeIntoRow(rowOf), saveRow);
}

void tst_ShellConcurrent::loginUsersInTwoWindows_data()
{
    twoColumnSets();
    // Unlike the user master in usersInTwoWindows, a rename in this grid is expected to write L001
    // only; the employee row is not part of the picture.
    QTest::newRow("the name and the mail: both kept")
        << u"USERNM=동시편집A"_s << u"EEMAIL=a@example.com"_s << QStringList{u"L001.USERNM"_s}
        << QStringList{u"L001.EEMAIL"_s};
    QTest::newRow("the name twice: the second refused")
        << u"USERNM=동시편집A"_s << u"USERNM=동시편집B"_s << QStringList{u"L001.USERNM"_s} << QStringList();
}

void tst_ShellConcurrent::loginUsersInTwoWindows()
{
    const std::function<int(TfTE5001 *)> rowOf = [](TfTE5001 *s) {
        return s->grd->GetFindRow(s->grd->FindCi(u"USERID"_s), u"conc1"_s);
    };
    // Activation is only a request to the window system, so the test waits until the main window
    // really is active before it opens the screens and sends them clicks and keys.
    f.mainForm()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.mainForm()));
    twoSaves<TfTE5001>(
        f.open<TfTE5001>(), f.open<TfTE5001>(),
        [] {
            return picture({{u"L001"_s, u"SELECT * FROM L001 WHERE USERID = 'conc1'"_s}});
        },
        typeIntoRow(rowOf), saveRow);
}

void tst_ShellConcurrent::holidaysInTwoWindows_data()
{
    twoColumnSets();
    // The day starts with an empty name and a count of 0, so both typed values show as changes.
    QTest::newRow("the day's name and its count: both kept")
        << u"SUMNME=초복"_s << u"SUMNUM=2"_s << QStringList{u"J107.SUMNME"_s}
        << QStringList{u"J107.SUMNUM"_s};
    QTest::newRow("the name twice: the second refused")
        << u"SUMNME=초복"_s << u"SUMNME=중복"_s << QStringList{u"J107.SUMNME"_s} << QStringList();
}

void tst_ShellConcurrent::holidaysInTwoWindows()
{
    const std::function<int(TfLE1070 *)> rowOf = [](TfLE1070 *s) {
        return s->grd->GetFindRow(s->grd->FindCi(u"CALDAT"_s), u"20260716"_s);
    };
    // Brings a new window to the year that holds the day: the search field is clicked, the year
    // typed, and the grid clicked to list it.
    const auto open = [this, rowOf]() -> TfLE1070 * {
        auto *s = f.open<TfLE1070>();
        if (!clickInto(s->CALDAT_SA))
            return nullptr;
        QTest::keyClick(s->CALDAT_SA, Qt::Key_Home); // the year's mask from its start
        typeText(s->CALDAT_SA, u"2026"_s);
        // A click into the empty grid lists the year.
        QTest::mouseClick(s->grd->viewport(), Qt::LeftButton);
        // A row found for the day proves that the click did list the year; otherwise twoSaves gets
        // null and reports it.
        return rowOf(s) > 0 ? s : nullptr;
    };
    twoSaves<TfLE1070>(
        open(), open(),
        [] {
            return picture({{u"J107"_s, u"SELECT * FROM J107 WHERE CALDAT = '20260716'"_s}});
        },
        typeIntoRow(rowOf), saveRow);
}

void tst_ShellConcurrent::departmentsInTwoWindows_data()
{
    twoColumnSets();
    QTest::newRow("the name and the remark: both kept")
        << u"DPTNME_MR=동시부서A"_s << u"REMARK_MR=비고"_s << QStringList{u"I102.DPTNME"_s}
        << QStringList{u"I102.REMARK"_s};
    QTest::newRow("the name twice: the second refused")
        << u"DPTNME_MR=동시부서A"_s << u"DPTNME_MR=동시부서B"_s << QStringList{u"I102.DPTNME"_s}
        << QStringList();
}

void tst_ShellConcurrent::departmentsInTwoWindows()
{
    // Both windows load department 980 before the first save, just as the grid screens list their
    // row; the edits and the save then go through the area.
    twoSaves<TfLE5022>(
        le5022Listing(u"980"_s), le5022Listing(u"980"_s),
        [] {
            return picture({{u"I102"_s, u"SELECT * FROM I102 WHERE DPTCDE = '980'"_s}});
        },
        typeIntoArea, saveArea);
}

void tst_ShellConcurrent::memberContactsChangedMeanwhile_data()
{
    QTest::addColumn<QString>("meanwhile"); // another program's change of the login's row
    QTest::addColumn<QStringList>("writes");
    QTest::newRow("the phone there, the mail here: both kept")
        << u"MODTEL = '010-1111-9999'"_s << QStringList{u"L001.EEMAIL"_s};
    QTest::newRow("the mail there and here: refused") << u"EEMAIL = 'other@example.com'"_s << QStringList();
}

void tst_ShellConcurrent::memberContactsChangedMeanwhile()
{
    QFETCH(QString, meanwhile);
    QFETCH(QStringList, writes);
    const auto shot = [] { return picture({{u"L001"_s, u"SELECT * FROM L001 WHERE USERID = 'conc9'"_s}}); };
    // As the login opens it for a user without a mail address.
    TfLE9003 member(f.mainForm());
    // The dialog is given its values by the caller. They match what init() stored for conc9, so
    // the dialog starts out current and becomes stale only through the update below.
    member.load(u"conc9"_s, u"010-0000-0009"_s, QString());
    member.show();
    QVERIFY(QTest::qWaitForWindowActive(&member));
    QVERIFY(TestDatabase::exec(u"UPDATE L001 SET "_s + meanwhile + u" WHERE USERID = 'conc9'"_s));
    // Holds the other program's change already. In the first row a phone written back as
    // 010-0000-0009 would therefore appear next to L001.EEMAIL and fail the check.
    const Picture before = shot();
    f.messages().clear();
    QVERIFY(clickInto(member.EEMAIL_MR));
    typeText(member.EEMAIL_MR, u"conc9@example.com"_s);
    QTest::mouseClick(member.cxButton5, Qt::LeftButton);
    // The completion text is expected only where a column is listed; in the refused row checkSave
    // ignores it and asks for the conflict text.
    checkSave(before, shot(), writes, u"완료 되었습니다. "_s);
}

// The class with Q_OBJECT is defined in this source and not in a header, so the generated moc code
// has to be included after it.
QTEST_MAIN(tst_ShellConcurrent)
#include "tst_shell_concurrent.moc"
