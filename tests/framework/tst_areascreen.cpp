// An entry screen declared with data areas, end to end on the test database:
// the departments screen (code, name, courier code on J104, remark) and a
// master/detail pair.

#include "framework/areas/tkclabel.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/session.h"
#include "platform/kdmtransaction.h"
#include "platform/sqlquote.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "tests/framework/tfts9010.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/support/secondprogram.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"

#include "framework/tcappenv.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A key as the user presses it: the screen sees it first.
void press(Qt::Key key)
{
    // The key goes to whatever widget has the focus, as it would from a keyboard. A failed QVERIFY
    // in here records the failure but returns from this helper alone, so the calling test goes on.
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, key);
}

QString department(const QString &column, const QString &code)
{
    // The column is pasted in as it stands, so it may be an expression such as CONCAT_WS(...). The
    // code goes through sqlFormat, because some tests use codes with quotes and backslashes.
    return TestDatabase::scalar(sqlFormat(u"SELECT "_s + column + u" FROM I102 WHERE DPTCDE = %s"_s, {code}));
}

int departments(const QString &code)
{
    // Counting rows tells a missing department from one whose column is empty, which the string
    // from department() cannot do.
    return TestDatabase::scalar(sqlFormat(u"SELECT COUNT(*) FROM I102 WHERE DPTCDE = %s"_s, {code})).toInt();
}

} // namespace

// A master (TS_MST) with its details (TS_DTL) in two areas.
class TfTS9011 : public TSuperForm
{
    Q_OBJECT
public:
    TfTS9011() : TSuperForm(u"TS9011"_s, u"마스터 상세"_s)
    {
        CA = addNavigator(framework::EntryButtons);
        // The data source is set before the areas are declared, and both areas reach it through
        // this one navigator.
        CA->setDataSource(fKDM->db);
        MR = new TkcPanel(this);
        MR->setObjectName(u"MR"_s);
        MR->init({.AreaMode = amMR, .Navigator = CA, .TableName = u"TS_MST"_s});
        MSTCDE_MR = MR->addEdit(
            {.FieldName = u"MSTCDE"_s, .Title = u"마스터코드"_s, .FieldType = ftPrimaryKey, .Length = 10});
        MR->addEdit({.FieldName = u"MSTNME"_s, .Title = u"마스터명"_s, .Length = 30});
        DR = new TkcPanel(this);
        DR->setObjectName(u"DR"_s);
        // MR has to be initialised by now, since it is handed over as the master of this area.
        DR->init({.AreaMode = amDR, .Navigator = CA, .MasterArea = MR, .TableName = u"TS_DTL"_s});
        // The master's key is part of the detail's key. NewRecord fills it from MR, so the user
        // does not type it.
        DR->addEdit({.FieldName = u"MSTCDE"_s,
                     .Title = u"마스터코드"_s,
                     .FieldType = ftMasterForeignKey,
                     .Length = 10});
        DTLSEQ_DR = DR->addNumEdit({.FieldName = u"DTLSEQ"_s, .Title = u"순번"_s, .FieldType = ftPrimaryKey});
        DR->addEdit({.FieldName = u"DTLNME"_s, .Title = u"상세명"_s, .Length = 30});
        body()->addWidget(MR);
        body()->addWidget(DR, 1);
    }

    // The master and its details, the last detail shown.
    void load(const QString &code)
    {
        MR->SelectFromDB(sqlFormat(u"SELECT * FROM TS_MST WHERE MSTCDE = %s"_s, {code}));
        // The area shows the last row it loads, so the ORDER BY decides which detail DeleteRecord
        // removes: for M1 with details 1 and 2, it is 2.
        DR->SelectFromDB(sqlFormat(u"SELECT * FROM TS_DTL WHERE MSTCDE = %s ORDER BY DTLSEQ"_s, {code}));
    }

    TkcNavigator *CA = nullptr;
    TkcPanel *MR = nullptr;
    TkcEdit *MSTCDE_MR = nullptr;
    TkcPanel *DR = nullptr;
    TkcNumEdit *DTLSEQ_DR = nullptr;
};

// The fixture and its database serve the whole run; cleanup closes the screens but leaves the
// rows. Each test therefore works with codes of its own and removes its rows before or after use.
// Departments 104 and 105 are expected to be in the database from the start.
class tst_AreaScreen : public QObject
{
    Q_OBJECT
    ScreenFixture f;

private slots:
    void initTestCase();
    // Runs after each test function and each data row, even a failed one, so an open screen does
    // not reach the next test.
    void cleanup() { f.closeScreens(); }
    void insertsWithTheCodesName();
    void checksBeforeSaving_data();
    void checksBeforeSaving();
    void updatesMovesCancelsAndDeletes();
    void keyChangeOntoATakenKeyKeepsTheRow();
    void keyChangeKeepsWhatTheAreaDoesNotShow_data();
    void keyChangeKeepsWhatTheAreaDoesNotShow();
    void storesValuesAsTyped_data();
    void storesValuesAsTyped();
    void masterGoesWithItsLastDetail();
    void loadingNothingLeavesTheEdits();
    void twoWindowsOnOneRow_data();
    void twoWindowsOnOneRow();
    void twoProgramsOnOneRow_data();
    void twoProgramsOnOneRow();
    void retryAfterARolledBackSaveWritesAgain();
    void screenshot();

private:
    TfTS9010 *openDepartments();
};

void tst_AreaScreen::initTestCase()
{
    QVERIFY2(f.setUp(true), qPrintable(f.errorText()));
    // InnoDB is named because the tests depend on foreign keys and on rollback.
    QVERIFY(TestDatabase::exec(
        u"CREATE TABLE TS_MST (MSTCDE VARCHAR(10) NOT NULL PRIMARY KEY, "
        u"MSTNME VARCHAR(30) NOT NULL DEFAULT '') ENGINE=InnoDB DEFAULT CHARSET=utf8mb4"_s));
    // The key has two columns, so detail numbers start again under each master: M1 and M2 can both
    // have a detail 1.
    QVERIFY(TestDatabase::exec(u"CREATE TABLE TS_DTL (MSTCDE VARCHAR(10) NOT NULL, DTLSEQ INT NOT NULL, "
                               u"DTLNME VARCHAR(30) NOT NULL DEFAULT '', PRIMARY KEY (MSTCDE, DTLSEQ)) "
                               u"ENGINE=InnoDB DEFAULT CHARSET=utf8mb4"_s));
    // A master that something else still refers to cannot go.
    QVERIFY(TestDatabase::exec(u"CREATE TABLE TS_REF (MSTCDE VARCHAR(10) NOT NULL, FOREIGN KEY (MSTCDE) "
                               u"REFERENCES TS_MST (MSTCDE)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4"_s));
}

// Returns the screen with the focus in the search code, or null if opening it or moving the focus
// failed. Callers check for null before using it.
TfTS9010 *tst_AreaScreen::openDepartments()
{
    auto *s = f.open<TfTS9010>();
    return s && focusByTab(s->DPTCDE_SA) ? s : nullptr;
}

// Inserts a department with the keyboard alone: F3 starts the record, Tab walks the fields, F4
// saves. It then enters an unknown courier code and takes it back with Escape.
void tst_AreaScreen::insertsWithTheCodesName()
{
    TfTS9010 *s = openDepartments();
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), u"부서 등록-[TS9010]"_s);
    press(Qt::Key_F3);
    QCOMPARE(s->CA->GetCurStateMode(), smInsert);
    QVERIFY(s->DPTCDE_MR->hasFocus());
    // F3 has already put the focus into the key field, so typing can start at once.
    typeText(s->DPTCDE_MR, u"900"_s);
    press(Qt::Key_Tab);
    typeText(s->DPTNME_MR, u"개발부"_s);
    QVERIFY(s->MR->Dirty());
    QVERIFY(focusByTab(s->TAKCDE_MR));
    typeText(s->TAKCDE_MR, u"04"_s);
    // Leaving the code starts the lookup: 04 is searched among the couriers of J104 and its name
    // is put beside it.
    press(Qt::Key_Tab);
    QCOMPARE(s->TAKNME_MR->text(), u"한진택배"_s); // looked up on leaving
    QVERIFY(s->REMARK_MR->hasFocus());
    typeText(s->REMARK_MR, u"신규"_s);
    press(Qt::Key_F4);
    QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
    QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
    QVERIFY(!s->MR->Dirty());
    QCOMPARE(department(u"DPTNME"_s, u"900"_s), u"개발부"_s);
    QCOMPARE(department(u"TAKCDE"_s, u"900"_s), u"04"_s);
    QCOMPARE(department(u"REMARK"_s, u"900"_s), u"신규"_s);

    // An unknown code is emptied on leaving, and the focus stays.
    QVERIFY(focusByTab(s->TAKCDE_MR));
    s->TAKCDE_MR->selectAll();
    // The old 04 is selected, so 99 replaces it and does not become 0499.
    typeText(s->TAKCDE_MR, u"99"_s);
    press(Qt::Key_Tab);
    QVERIFY(s->TAKCDE_MR->hasFocus());
    QVERIFY(s->TAKCDE_MR->text().isEmpty());
    QVERIFY(s->TAKNME_MR->text().isEmpty());
    QCOMPARE(s->CA->GetCurStateMode(), smEdit);
    // Escape puts back the saved 04, not the empty text that the failed lookup left.
    press(Qt::Key_Escape);
    QCOMPARE(s->TAKCDE_MR->text(), u"04"_s);
    QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
    // Removes the department again, so that later tests do not find it.
    QVERIFY(TestDatabase::exec(u"DELETE FROM I102 WHERE DPTCDE = '900'"_s));
}

void tst_AreaScreen::checksBeforeSaving_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("courier");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("focused");
    QTest::newRow("required key") << QString() << u"개발부"_s << QString()
                                  << u"부서코드 은(는) 필수 입력항목입니다.\r재입력 하십시요"_s
                                  << u"필수입력에러"_s << u"DPTCDE_MR"_s;
    QTest::newRow("required name") << u"901"_s << QString() << QString()
                                   << u"부서명 은(는) 필수 입력항목입니다.\r재입력 하십시요"_s
                                   << u"필수입력에러"_s << u"DPTNME_MR"_s;
    QTest::newRow("unknown courier") << u"901"_s << u"개발부"_s << u"99"_s
                                     << u"택배사 이(가) 유효하지 않습니다.\r재입력 하십시요"_s
                                     << u"유효성에러"_s << u"TAKCDE_MR"_s;
    // The message names no single field to go back to, so the empty last column tells the test not
    // to check the focus.
    QTest::newRow("taken code") << u"104"_s << u"개발부"_s << QString()
                                << u"이미 입력된 데이타가 존재합니다..."_s << u"중복체크"_s << QString();
}

void tst_AreaScreen::checksBeforeSaving()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, courier);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(QString, focused);
    TfTS9010 *s = openDepartments();
    QVERIFY(s);
    // Read before the attempt, to show at the end that a save under the taken code 104 did not
    // overwrite that department.
    const QString before = department(u"DPTNME"_s, u"104"_s);
    QVERIFY(pressCommand(s, NewB));
    typeText(s->DPTCDE_MR, code);
    QVERIFY(focusByTab(s->DPTNME_MR));
    typeText(s->DPTNME_MR, name);
    // setText does not move the focus, so the lookup on leaving has not run. The save has to find
    // the unknown code by itself.
    s->TAKCDE_MR->setText(courier); // typed, not yet left
    QVERIFY(pressCommand(s, SaveB));
    // Exactly one message: the first check that fails ends the save.
    QCOMPARE(f.messages().count(), 1);
    QCOMPARE(f.messages().last().text, text);
    QCOMPARE(f.messages().last().caption, caption);
    QCOMPARE(f.messages().last().kind, dkWarning);
    QCOMPARE(f.messages().last().buttons, TDlgButtons{dlgOK});
    if (!focused.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    // The bar stays in insert, so the user can correct the record and save again. No row for 901
    // may have been written.
    QCOMPARE(s->CA->GetCurStateMode(), smInsert);
    QCOMPARE(departments(u"901"_s), 0);
    QCOMPARE(department(u"DPTNME"_s, u"104"_s), before);
}

void tst_AreaScreen::updatesMovesCancelsAndDeletes()
{
    // The courier code is left empty on purpose. The search must still return this row, although
    // nothing in J104 matches it.
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO I102 (DPTCDE, DPTNME, REMARK, TAKCDE) VALUES ('910', '물류팀', '', '')"_s));
    TfTS9010 *s = openDepartments();
    QVERIFY(s);
    typeText(s->DPTCDE_SA, u"910"_s);
    press(Qt::Key_F2);
    QCOMPARE(s->DPTNME_MR->text(), u"물류팀"_s); // found although it has no courier
    QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
    QCOMPARE(s->MR->RecordCount(), 1);

    // Typing puts the bar into edit: only save and cancel.
    typeText(s->DPTNME_MR, u"2"_s);
    QCOMPARE(s->CA->GetCurStateMode(), smEdit);
    // The intersection limits the comparison to the buttons this screen offers, so other members
    // of the enable set do not matter.
    QCOMPARE(s->CA->GetEnableSet() & framework::EntryButtons, (TButtonSet{SaveB, CancelB}));
    press(Qt::Key_F4);
    QCOMPARE(department(u"DPTNME"_s, u"910"_s), u"물류팀2"_s);
    QCOMPARE(s->CA->GetCurStateMode(), smBrowse);

    // A new code moves the row.
    QVERIFY(focusByTab(s->DPTCDE_MR));
    s->DPTCDE_MR->selectAll();
    typeText(s->DPTCDE_MR, u"911"_s);
    QCOMPARE(s->CA->GetCurStateMode(), smEdit);
    press(Qt::Key_F4);
    // The row was moved and not copied: nothing is left under 910, and 911 carries the name saved
    // before.
    QCOMPARE(departments(u"910"_s), 0);
    QCOMPARE(department(u"DPTNME"_s, u"911"_s), u"물류팀2"_s);

    // Cancel puts the loaded values back.
    QVERIFY(focusByTab(s->REMARK_MR));
    typeText(s->REMARK_MR, u"임시"_s);
    press(Qt::Key_Escape);
    // The remark was empty when loaded, so cancelling empties it again, and the database never saw
    // the typed text.
    QVERIFY(s->REMARK_MR->text().isEmpty());
    QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
    QCOMPARE(department(u"REMARK"_s, u"911"_s), QString());

    // Delete after the question; No keeps the row.
    press(Qt::Key_F5);
    QCOMPARE(f.messages().last().text, u"자료를 삭제 하시겠습니까..?"_s);
    // The question was not answered with yes, so the row is still there.
    QCOMPARE(departments(u"911"_s), 1);
    // The answer must be set before the key is pressed, because the question is asked and answered
    // within that key press.
    f.messages().answer(dlgYes);
    press(Qt::Key_F5);
    QCOMPARE(departments(u"911"_s), 0);
    QVERIFY(s->DPTCDE_MR->text().isEmpty());
    // The delete question was shown twice, yet it does not count as a problem.
    QVERIFY(f.messages().problems().isEmpty());
}

void tst_AreaScreen::keyChangeOntoATakenKeyKeepsTheRow()
{
    QVERIFY(TestDatabase::exec(u"INSERT INTO I102 (DPTCDE, DPTNME) VALUES ('920', '보관팀')"_s));
    TfTS9010 *s = openDepartments();
    QVERIFY(s);
    typeText(s->DPTCDE_SA, u"920"_s);
    QVERIFY(pressCommand(s, FindB));
    QVERIFY(focusByTab(s->DPTCDE_MR));
    // The selection makes 104 replace 920, which turns the save into a change of key.
    s->DPTCDE_MR->selectAll();
    typeText(s->DPTCDE_MR, u"104"_s); // taken: the move to it fails
    QVERIFY(pressCommand(s, SaveB));
    QCOMPARE(f.messages().last().caption, s->windowTitle());
    // An update onto a taken key ends in the general failure message, whereas a new record with a
    // taken key gets the duplicate message seen in checksBeforeSaving.
    QCOMPARE(f.messages().last().text, u"데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"_s);
    // Neither row may have changed: 920 keeps its name, and 104 was not overwritten.
    QCOMPARE(department(u"DPTNME"_s, u"920"_s), u"보관팀"_s);
    QCOMPARE(department(u"DPTNME"_s, u"104"_s), u"전산팀"_s);
    QCOMPARE(s->CA->GetCurStateMode(), smEdit); // still to be saved or cancelled
    QVERIFY(TestDatabase::exec(u"DELETE FROM I102 WHERE DPTCDE = '920'"_s));
}

void tst_AreaScreen::keyChangeKeepsWhatTheAreaDoesNotShow_data()
{
    QTest::addColumn<QString>("name");    // typed over the name, or empty
    QTest::addColumn<bool>("goneBefore"); // another user removed the row meanwhile
    QTest::addColumn<QString>("stored");  // DPTNME:REMARK:TAKCDE:BUNRUU:SHTCDE:ENDDAT under 931
    // The last three values sit in columns the area does not show. They survive only if the stored
    // row itself gets the new key; a row rebuilt from the edits would lose them, as the third case
    // shows.
    QTest::newRow("new code") << QString() << false << u"보관팀:창고:04:H:S1:20260101"_s;
    QTest::newRow("new code and name") << u"물류창고"_s << false << u"물류창고:창고:04:H:S1:20260101"_s;
    // Nothing to move: the row is written anew, with what the area holds.
    QTest::newRow("row gone meanwhile") << QString() << true << u"보관팀:창고:04:::"_s;
}

void tst_AreaScreen::keyChangeKeepsWhatTheAreaDoesNotShow()
{
    QFETCH(QString, name);
    QFETCH(bool, goneBefore);
    QFETCH(QString, stored);
    // The previous data row leaves 931 behind, so both codes are cleared before each run.
    QVERIFY(TestDatabase::exec(u"DELETE FROM I102 WHERE DPTCDE IN ('930', '931')"_s));
    QVERIFY(TestDatabase::exec(u"INSERT INTO I102 (DPTCDE, DPTNME, REMARK, TAKCDE, BUNRUU, SHTCDE, ENDDAT) "
                               u"VALUES ('930', '보관팀', '창고', '04', 'H', 'S1', '20260101')"_s));
    TfTS9010 *s = openDepartments();
    QVERIFY(s);
    typeText(s->DPTCDE_SA, u"930"_s);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->DPTNME_MR->text(), u"보관팀"_s);
    // Deleted after the search, so the area still holds the values of a row that no longer exists.
    if (goneBefore)
        QVERIFY(TestDatabase::exec(u"DELETE FROM I102 WHERE DPTCDE = '930'"_s));
    QVERIFY(focusByTab(s->DPTCDE_MR));
    s->DPTCDE_MR->selectAll();
    typeText(s->DPTCDE_MR, u"931"_s);
    // An empty name in the data means the name is left as loaded, so the key is the one change.
    if (!name.isEmpty()) {
        QVERIFY(focusByTab(s->DPTNME_MR));
        s->DPTNME_MR->selectAll();
        typeText(s->DPTNME_MR, name);
    }
    QVERIFY(pressCommand(s, SaveB));
    QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
    QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
    QCOMPARE(departments(u"930"_s), 0);
    // CONCAT_WS skips nulls, so the three trailing colons in the third case show that the hidden
    // columns hold empty strings.
    QCOMPARE(department(u"CONCAT_WS(':', DPTNME, REMARK, TAKCDE, BUNRUU, SHTCDE, ENDDAT)"_s, u"931"_s),
             stored);
}

void tst_AreaScreen::storesValuesAsTyped_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<bool>("typed");
    // A quote ends an SQL string unless it is escaped, so this row fails if a statement takes the
    // key or the remark as it stands.
    QTest::newRow("quotes") << u"Q1'"_s << u"O'Brien's ''x''"_s << true;
    // The doubled backslashes are C++ escapes: the key is Q2 and one backslash. MySQL treats a
    // backslash in a string as an escape by default, so an unescaped one would swallow the closing
    // quote.
    QTest::newRow("backslashes") << u"Q2\\"_s << u"C:\\temp\\ \\' \\\\"_s << true;
    // This has to be stored as plain text. If it were run as a statement, the row count checked
    // after the save would give it away.
    QTest::newRow("statement in a value") << u"Q3"_s << u"'); DELETE FROM I102; --"_s << true;
    // The key is used because a plain field turns a typed double quote into its full-width form,
    // while a key keeps it.
    QTest::newRow("double quote in the key") << u"Q4\""_s << u"x"_s << true;
    QTest::newRow("line break") << u"Q5"_s << u"첫 줄\r\n둘째 줄\n'셋째' \\"_s << false;
}

void tst_AreaScreen::storesValuesAsTyped()
{
    QFETCH(QString, code);
    QFETCH(QString, remark);
    QFETCH(bool, typed);
    // The total is compared after the insert and again after the delete, so a statement that
    // touches other rows is noticed.
    const int before = TestDatabase::scalar(u"SELECT COUNT(*) FROM I102"_s).toInt();
    TfTS9010 *s = openDepartments();
    QVERIFY(s);
    QVERIFY(pressCommand(s, NewB));
    typeText(s->DPTCDE_MR, code);
    QVERIFY(focusByTab(s->DPTNME_MR));
    typeText(s->DPTNME_MR, u"시험"_s);
    QVERIFY(focusByTab(s->REMARK_MR));
    if (typed)
        typeText(s->REMARK_MR, remark);
    else
        s->REMARK_MR->loadValue(remark, false); // pasted text may hold what keys cannot
    QVERIFY(pressCommand(s, SaveB));
    QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
    QCOMPARE(department(u"REMARK"_s, code), remark);
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM I102"_s).toInt(), before + 1);

    // Loaded, changed and deleted by the same values.
    s->DPTCDE_SA->setText(code);
    // Finding, saving and deleting each have to locate the row by this code, so each statement is
    // tried with the special characters.
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->REMARK_MR->text(), remark);
    QVERIFY(focusByTab(s->DPTNME_MR));
    typeText(s->DPTNME_MR, u"2"_s);
    QVERIFY(pressCommand(s, SaveB));
    QCOMPARE(department(u"DPTNME"_s, code), u"시험2"_s);
    QCOMPARE(department(u"REMARK"_s, code), remark);
    f.messages().answer(dlgYes);
    QVERIFY(pressCommand(s, DeleteB));
    QCOMPARE(departments(code), 0);
    // Back to the first count: the delete took this one row and no other.
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM I102"_s).toInt(), before);
}

void tst_AreaScreen::masterGoesWithItsLastDetail()
{
    // M1 gets two details, to show the step from two to one and from one to none. M2 gets one
    // detail and, below, a reference in TS_REF that keeps it from being deleted.
    QVERIFY(TestDatabase::exec(u"INSERT INTO TS_MST VALUES ('M1', '첫째'), ('M2', '둘째')"_s));
    QVERIFY(
        TestDatabase::exec(u"INSERT INTO TS_DTL VALUES ('M1', 1, 'a'), ('M1', 2, 'b'), ('M2', 1, 'c')"_s));
    QVERIFY(TestDatabase::exec(u"INSERT INTO TS_REF VALUES ('M2')"_s));
    auto *s = f.open<TfTS9011>();
    QVERIFY(s);

    // Two details: the shown one goes, the master stays.
    s->load(u"M1"_s);
    QCOMPARE(s->DR->RecordCount(), 2);
    // The area shows the last of its two rows, detail 2, and that is the one deleted next.
    QCOMPARE(s->DTLSEQ_DR->Value(), 2.0);
    QVERIFY(s->DR->DeleteRecord());
    QCOMPARE(TestDatabase::scalar(u"SELECT GROUP_CONCAT(DTLSEQ) FROM TS_DTL WHERE MSTCDE = 'M1'"_s), u"1"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM TS_MST WHERE MSTCDE = 'M1'"_s), u"1"_s);
    // One detail is left, so the master area keeps its record on display as well.
    QCOMPARE(s->MR->GetPrimaryObjectList().first()->text(), u"M1"_s);

    // The last detail takes its master along; the master area is emptied and gets the focus.
    s->load(u"M1"_s);
    QCOMPARE(s->DR->RecordCount(), 1);
    s->CA->SetCurAreaMode(amDR);
    QVERIFY(s->DR->DeleteRecord());
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM TS_DTL WHERE MSTCDE = 'M1'"_s), u"0"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM TS_MST WHERE MSTCDE = 'M1'"_s), u"0"_s);
    QVERIFY(s->MSTCDE_MR->text().isEmpty());
    // The focus may arrive a little later than the call returns, hence the repeated check.
    QTRY_VERIFY(s->MSTCDE_MR->hasFocus());
    QCOMPARE(s->CA->GetCurStateMode(), smBrowse);

    // A master that cannot go keeps its last detail too.
    s->load(u"M2"_s);
    QVERIFY(!s->DR->DeleteRecord());
    // The foreign key in TS_REF refuses to let M2 go. Deleting the detail and deleting its master
    // stand or fall together, so the detail is still stored and still counted in the area.
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM TS_DTL WHERE MSTCDE = 'M2'"_s), u"1"_s);
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM TS_MST WHERE MSTCDE = 'M2'"_s), u"1"_s);
    QCOMPARE(s->DR->RecordCount(), 1);

    // A new detail record takes its master's key.
    s->load(u"M2"_s);
    s->DR->NewRecord();
    QCOMPARE(s->DR->FindChildByFieldName(u"MSTCDE"_s)->text(), u"M2"_s);
    QCOMPARE(s->CA->GetCurStateMode(), smInsert);
}

// Covers two loads that bring no row: an empty result and a statement that fails. Both return 0,
// leave the edits as they were and put the bar to browse. They differ in the record count, which
// becomes 0 after an empty result and keeps its old value after a failure, and lastError reports
// the failure.
void tst_AreaScreen::loadingNothingLeavesTheEdits()
{
    TfTS9010 *s = openDepartments();
    QVERIFY(s);
    s->DPTCDE_SA->setText(u"104"_s);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->DPTNME_MR->text(), u"전산팀"_s);
    QCOMPARE(s->TAKNME_MR->text(), u"CJ택배"_s); // the name through the code's join

    // Put to edit by hand, so that the change to browse must come from the load.
    s->CA->SetCurStateMode(smEdit);
    QCOMPARE(s->MR->SelectFromDB(u"SELECT * FROM I102 WHERE DPTCDE = 'none'"_s), 0);
    QCOMPARE(s->MR->RecordCount(), 0);
    QCOMPARE(s->DPTNME_MR->text(), u"전산팀"_s);
    QCOMPARE(s->CA->GetCurStateMode(), smBrowse);

    s->DPTCDE_SA->setText(u"104"_s);
    QVERIFY(pressCommand(s, FindB));
    s->CA->SetCurStateMode(smEdit);
    // The column does not exist, so the statement itself fails. The count of 1 still belongs to
    // the search before it.
    QCOMPARE(s->MR->SelectFromDB(u"SELECT NOSUCH FROM I102"_s), 0);
    QCOMPARE(s->MR->RecordCount(), 1);
    QCOMPARE(s->DPTNME_MR->text(), u"전산팀"_s);
    QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
    QVERIFY(!s->MR->lastError().isEmpty());
}

void tst_AreaScreen::twoWindowsOnOneRow_data()
{
    QTest::addColumn<QString>("firstField");
    QTest::addColumn<QString>("secondField");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("remark");
    // The window that saves second changes the remark (read empty) or the name.
    QTest::newRow("different fields: both kept")
        << u"DPTNME"_s << u"REMARK"_s << false << u"배송팀A"_s << u"B"_s;
    // The refused window's B must not appear, so the stored name is the one from the first save,
    // 배송팀A.
    QTest::newRow("same field: the second refused")
        << u"DPTNME"_s << u"DPTNME"_s << true << u"배송팀A"_s << u""_s;
    QTest::newRow("same empty field") << u"REMARK"_s << u"REMARK"_s << true << u"배송팀"_s << u"A"_s;
}

void tst_AreaScreen::twoWindowsOnOneRow()
{
    QFETCH(QString, firstField);
    QFETCH(QString, secondField);
    QFETCH(bool, refused);
    QFETCH(QString, name);
    QFETCH(QString, remark);
    // The run for the previous data row leaves 930 changed, so the row is made anew each time.
    QVERIFY(TestDatabase::exec(u"DELETE FROM I102 WHERE DPTCDE = '930'"_s));
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO I102 (DPTCDE, DPTNME, REMARK, TAKCDE) VALUES ('930', '배송팀', '', '04')"_s));
    const QString before =
        TestDatabase::scalar(u"SELECT CONCAT_WS('|', DPTCDE, DPTNME, IFNULL(REMARK, '-'), TAKCDE) "
                             u"FROM I102 WHERE DPTCDE = '930'"_s);
    // The two bars side by side show that the remark is an empty string; a null would appear as a
    // dash.
    QCOMPARE(before, u"930|배송팀||04"_s);
    // Both windows list the row.
    TfTS9010 *a = openDepartments();
    QVERIFY(a);
    typeText(a->DPTCDE_SA, u"930"_s);
    press(Qt::Key_F2);
    TfTS9010 *b = openDepartments();
    // Opening the screen again must give a second window with its own copy of the row.
    QVERIFY(b && b != a);
    typeText(b->DPTCDE_SA, u"930"_s);
    press(Qt::Key_F2);
    QCOMPARE(b->DPTNME_MR->text(), u"배송팀"_s);

    // Lets the data rows name a field by its column; anything other than DPTNME means the remark.
    const auto field = [](TfTS9010 *s, const QString &name) {
        return name == u"DPTNME"_s ? static_cast<QLineEdit *>(s->DPTNME_MR) : s->REMARK_MR;
    };
    // A saves its change first.
    QVERIFY(clickInto(field(a, firstField)));
    typeText(field(a, firstField), u"A"_s);
    press(Qt::Key_F4);
    QCOMPARE(a->CA->GetCurStateMode(), smBrowse);
    // Then B, which read the row before A's save.
    QVERIFY(clickInto(field(b, secondField)));
    typeText(field(b, secondField), u"B"_s);
    press(Qt::Key_F4);
    // A refused save leaves B in edit with its typed text, and nothing of it is stored.
    if (refused) {
        QCOMPARE(f.messages().last().text,
                 u"다른 사용자가 먼저 수정한 자료입니다. 다시 조회한 후 저장해 주세요."_s);
        QCOMPARE(b->CA->GetCurStateMode(), smEdit); // kept for the user to search again
    } else {
        QCOMPARE(b->CA->GetCurStateMode(), smBrowse);
    }
    // With different fields, B's save must not write back the name it read before A changed it.
    // That holds because both changes are found here: 배송팀A and the remark B.
    QCOMPARE(department(u"DPTNME"_s, u"930"_s), name);
    QCOMPARE(department(u"IFNULL(REMARK, '')"_s, u"930"_s), remark);
    QCOMPARE(department(u"TAKCDE"_s, u"930"_s), u"04"_s);
    if (refused) {
        // A new search shows the stored row; saved from there, B's change is kept.
        f.messages().clear();
        QVERIFY(clickInto(b->DPTCDE_SA));
        // Find is not available while the bar is in edit, so Escape gives up the refused change
        // before F2 searches again.
        press(Qt::Key_Escape);
        press(Qt::Key_F2);
        QCOMPARE(field(b, secondField)->text(), secondField == u"DPTNME"_s ? name : remark);
        QVERIFY(clickInto(field(b, secondField)));
        typeText(field(b, secondField), u"B"_s);
        press(Qt::Key_F4);
        // The new text builds on the stored one: the name becomes 배송팀AB, the remark AB.
        QCOMPARE(department(secondField == u"DPTNME"_s ? u"DPTNME"_s : u"REMARK"_s, u"930"_s),
                 (secondField == u"DPTNME"_s ? name : remark) + u"B"_s);
    }
    // The expected refusal was cleared above, so a problem left here would be a new one.
    QVERIFY(f.messages().problems().isEmpty());
}

// The second program's part: the department searched, one field typed into, saved.
int changeDepartment()
{
    // Runs in a process of its own with its own fixture, and takes its orders from the environment
    // variables DPTCDE, FIELD and VALUE. The return value tells the parent how far it came: 10 no
    // setup, 11 no screen or focus, 12 field not reached, 13 not saved, 0 done.
    ScreenFixture f;
    if (!f.setUp())
        return 10;
    auto *s = f.open<TfTS9010>();
    if (!s || !focusByTab(s->DPTCDE_SA))
        return 11;
    typeText(s->DPTCDE_SA, qEnvironmentVariable("DPTCDE"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QLineEdit *field = qEnvironmentVariable("FIELD") == u"DPTNME"_s ? s->DPTNME_MR : s->REMARK_MR;
    if (!clickInto(field))
        return 12;
    typeText(field, qEnvironmentVariable("VALUE"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    // A refused save would leave the bar in edit, so the state and the messages together tell
    // whether it went through.
    return s->CA->GetCurStateMode() == smBrowse && f.messages().problems().isEmpty() ? 0 : 13;
}

void tst_AreaScreen::twoProgramsOnOneRow_data()
{
    QTest::addColumn<QString>("otherField");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("remark");
    QTest::newRow("different fields: both kept") << u"REMARK"_s << false << u"배송팀A"_s << u"B"_s;
    // The other program saves first here, so its B is what stays in the name, and this program's A
    // is turned down.
    QTest::newRow("same field: this one refused") << u"DPTNME"_s << true << u"배송팀B"_s << u""_s;
}

void tst_AreaScreen::twoProgramsOnOneRow()
{
    QFETCH(QString, otherField);
    QFETCH(bool, refused);
    QFETCH(QString, name);
    QFETCH(QString, remark);
    QVERIFY(TestDatabase::exec(u"DELETE FROM I102 WHERE DPTCDE = '931'"_s));
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO I102 (DPTCDE, DPTNME, REMARK, TAKCDE) VALUES ('931', '배송팀', '', '04')"_s));
    // This program lists the row and types its change; the other program saves its own meanwhile.
    TfTS9010 *s = openDepartments();
    QVERIFY(s);
    typeText(s->DPTCDE_SA, u"931"_s);
    press(Qt::Key_F2);
    QVERIFY(clickInto(s->DPTNME_MR));
    // Typed but not saved: from here on this screen holds a change based on the row as it was
    // read.
    typeText(s->DPTNME_MR, u"A"_s);
    // The two processes share no memory, so a refusal has to come from what is in the database,
    // not from one screen knowing of another.
    SecondProgram other(u"changeDepartment"_s,
                        {{u"DPTCDE"_s, u"931"_s}, {u"FIELD"_s, otherField}, {u"VALUE"_s, u"B"_s}});
    // The other program must have finished its save before F4 is pressed here, or the order of the
    // two saves would be left to chance. Its output is shown if it fails.
    QVERIFY2(other.run(), qPrintable(other.output()));
    press(Qt::Key_F4);
    if (refused)
        QCOMPARE(f.messages().last().text,
                 u"다른 사용자가 먼저 수정한 자료입니다. 다시 조회한 후 저장해 주세요."_s);
    QCOMPARE(department(u"DPTNME"_s, u"931"_s), name);
    QCOMPARE(department(u"REMARK"_s, u"931"_s), remark);
    QCOMPARE(department(u"TAKCDE"_s, u"931"_s), u"04"_s);
}

void tst_AreaScreen::retryAfterARolledBackSaveWritesAgain()
{
    // A save of two tables whose second statement fails: after the rollback the
    // area's change is still a change, and the retry writes it.
    QVERIFY(TestDatabase::exec(u"DELETE FROM I102 WHERE DPTCDE = '940'"_s));
    QVERIFY(TestDatabase::exec(u"INSERT INTO I102 (DPTCDE, DPTNME, REMARK) VALUES ('940', '검수팀', '')"_s));
    TfTS9010 *s = openDepartments();
    QVERIFY(s);
    typeText(s->DPTCDE_SA, u"940"_s);
    press(Qt::Key_F2);
    QVERIFY(clickInto(s->DPTNME_MR));
    typeText(s->DPTNME_MR, u"2"_s);
    // Two passes over the same typed change. The first ends in a rollback, the second repeats the
    // save without any new typing.
    for (const bool secondFails : {true, false}) {
        KdmTransaction tx(fKDM->db);
        QVERIFY(tx);
        // Writes the area's change inside the open transaction. The area must not take it as saved
        // yet, or the second pass would find nothing to write.
        QVERIFY(s->MR->ExecTransaction_New(tmUpdate));
        TXDataset other(fKDM->db); // the other table's statement
        // The key column is NOT NULL, so the first version is bound to fail; the second is an
        // ordinary insert.
        other.setSQL(secondFails ? u"INSERT INTO TS_MST (MSTCDE) VALUES (NULL)"_s
                                 : u"INSERT INTO TS_MST (MSTCDE) VALUES ('940')"_s);
        if (!other.ExecSQL()) {
            // A failure is allowed in the first pass only; in the second it ends the test.
            QVERIFY(secondFails);
            QVERIFY(tx.rollback());
            // The area's update had already run, so finding the old name shows that the rollback
            // undid it.
            QCOMPARE(department(u"DPTNME"_s, u"940"_s), u"검수팀"_s);
            continue;
        }
        QVERIFY(tx.commit());
    }
    // The retry wrote the typed 2, and it is there once.
    QCOMPARE(department(u"DPTNME"_s, u"940"_s), u"검수팀2"_s);
    // Saved and committed: nothing left to write.
    QVERIFY(s->MR->MakeTransSQL(tmUpdate).isEmpty());
}

void tst_AreaScreen::screenshot()
{
    TfTS9010 *s = openDepartments();
    QVERIFY(s);
    s->parentWidget()->resize(760, 300);
    typeText(s->DPTCDE_SA, u"105"_s);
    QVERIFY(pressCommand(s, FindB));
    QVERIFY(focusByTab(s->DPTNME_MR));
    s->DPTNME_MR->selectAll();
    // Emptying the required name without saving is enough: the error colour has to appear when the
    // focus moves on to the remark.
    s->DPTNME_MR->del();
    QVERIFY(
        focusByTab(s->REMARK_MR)); // the blank name is shown in the error colour, the remark has the focus
    QCOMPARE(s->DPTNME_MR->palette().color(QPalette::Base), GetEditInvalidColor());

    // At a large font every caption still fits its label.
    QFont big = s->font();
    big.setPointSize(16);
    s->setFont(big);
    // Lets the new font reach the labels and their layouts before the size hint is read. The
    // second call, after the resize, lets the layouts settle before the labels are measured.
    QApplication::processEvents();
    // The window grows to what the large font asks for, but does not go below 760 by 300.
    s->parentWidget()->resize(s->parentWidget()->sizeHint().expandedTo(QSize(760, 300)));
    QApplication::processEvents();
    const QList<TkcLabel *> labels = s->findChildren<TkcLabel *>();
    // Keeps the loop from passing merely because no labels were found.
    QVERIFY(labels.size() >= 5);
    for (const TkcLabel *label : labels) {
        const QFontMetrics fm(label->font());
        // The caption needs 6 pixels beyond its own width. If a label is too narrow, its text is
        // given as the failure message.
        QVERIFY2(label->width() >= fm.horizontalAdvance(label->text()) + 6, qPrintable(label->text()));
        QVERIFY2(label->height() >= fm.height(), qPrintable(label->text()));
    }
    // Gives up the emptied name, so that cleanup does not close a screen with a pending change.
    QVERIFY(pressCommand(s, CancelB));
}

// The name given here must match the one twoProgramsOnOneRow passes to SecondProgram, since that
// is how the started process finds its function.
PARVEX_TEST_MAIN_WITH_SECOND_PROGRAMS(tst_AreaScreen, {{u"changeDepartment"_s, changeDepartment}})
#include "tst_areascreen.moc"
