// The department master against the demo data: the organisation chart under
// the company's name, entering a department as code, name, remark and Tab,
// loading one by its typed code or from the tree, renaming and deleting.

#include "shell/orgtreeview.h"
#include "shell/tfle5022.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString scalar(const QString &sql)
{
    return TestDatabase::scalar(sql);
}

// Goes to whatever widget has the focus at that moment, so a run of keys follows the screen as it
// moves the focus. Something must have the focus already, which open() sees to.
void press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

// The texts of the node's children, in order.
QStringList childTexts(const QTreeWidgetItem *node)
{
    QStringList texts;
    // A null node gives an empty list, so a department that was not found shows up as a failed
    // comparison and not as a crash.
    for (int i = 0; node && i < node->childCount(); ++i)
        texts << node->child(i)->text(0);
    return texts;
}

} // namespace

// The tests add their departments under codes starting with 9, which cleanup() deletes. Whatever
// they change elsewhere, a demo department's name or the company's name in J101, they restore
// themselves.
class tst_Departments : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Puts the focus in the code field, where the typing tests begin. The screen has by then
    // loaded its first department, so a test that types another code selects the old text first.
    TfLE5022 *open()
    {
        auto *s = f.open<TfLE5022>();
        if (s)
            s->DPTCDE_MR->setFocus(Qt::TabFocusReason);
        return s;
    }

private slots:
    void initTestCase() { QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText())); }
    void cleanup()
    {
        f.closeScreens();
        QVERIFY(TestDatabase::exec(u"DELETE FROM I102 WHERE DPTCDE LIKE '9%'"_s));
    }

    void chartFollowsTheCodes();
    void companyNameOrCorporation();
    void enteredWithCodeNameRemarkAndTab();
    void typedCodeLoadsOrStartsNew();
    void codeTakenMeanwhileIsRefused();
    void savedNameRenamesItsOwnNode();
    void deletesTheDepartmentAndItsNode();
    void screenshot();
};

void tst_Departments::chartFollowsTheCodes()
{
    // The codes sort as text: 950, 9500101, 95002. The long code thus comes directly after 950
    // with no five-character code before it, and 95002 must still find its way back to 950 and not
    // end up under 9500101.
    QVERIFY(TestDatabase::exec(u"INSERT INTO I102 (DPTCDE, DPTNME) VALUES ('950', '물류'), "
                               u"('9500101', '물류센터'), ('95002', '물류기획')"_s));
    TfLE5022 *s = open();
    QCOMPARE(s->windowTitle(), u"부서마스터입력-[LE5022]"_s);
    QTreeWidgetItem *root = s->TV->root();
    QCOMPARE(root->text(0), u"파벡스택배(주)"_s);
    QCOMPARE(shell::OrgTreeView::imageIndex(root), 0);
    QVERIFY(root->isExpanded());
    QVERIFY(childTexts(root).contains(u"101-[ 경영지원팀 ]"_s));
    QTreeWidgetItem *support = s->TV->findDepartment(u"101"_s);
    QCOMPARE(childTexts(support), (QStringList{u"10101-[ 인사파트 ]"_s, u"10102-[ 총무파트 ]"_s}));
    // A department has one image for its normal state and another when the second argument is
    // true; the root has its own.
    QCOMPARE(shell::OrgTreeView::imageIndex(support->child(0)), 1);
    QCOMPARE(shell::OrgTreeView::imageIndex(support->child(0), true), 2);
    // A seven-character code straight after its three-character one hangs under it.
    QCOMPARE(childTexts(s->TV->findDepartment(u"950"_s)),
             (QStringList{u"9500101-[ 물류센터 ]"_s, u"95002-[ 물류기획 ]"_s}));
    // The node keeps the plain name in its record, while its text is built from code and name.
    QCOMPARE(shell::OrgTreeView::record(support).DPTNME, u"경영지원팀"_s);
    QCOMPARE(shell::OrgTreeView::record(support).BUNRUU, u"D"_s);

    // The list holds every department, the first loaded.
    QCOMPARE(s->grd->RecordCount(), scalar(u"SELECT COUNT(*) FROM I102"_s).toInt());
    QCOMPARE(s->DPTCDE_MR->text(), u"100"_s);
    QCOMPARE(s->DPTNME_MR->text(), u"본사"_s);
    QCOMPARE(f.messages().count(), 0);
}

void tst_Departments::companyNameOrCorporation()
{
    // With no company name on file the root falls back to a fixed word.
    QVERIFY(TestDatabase::exec(u"UPDATE J101 SET BUBNME = ''"_s));
    TfLE5022 *s = open();
    QCOMPARE(s->TV->root()->text(0), u"법인"_s);
    // Restores the demo name for the later tests, and at the same time gives the rebuild something
    // new to read: the open screen shows the name only after the button is clicked.
    QVERIFY(TestDatabase::exec(u"UPDATE J101 SET BUBNME = '파벡스택배(주)'"_s));
    QVERIFY(clickButton(s->btn_ReMake));
    QCOMPARE(s->TV->root()->text(0), u"파벡스택배(주)"_s);
}

// Follows the keyboard path through a whole entry. Tab on the code looks it up, Tab on the name
// moves on, and Tab on the remark saves and begins the next department, so two can be entered in a
// row without a command key.
void tst_Departments::enteredWithCodeNameRemarkAndTab()
{
    TfLE5022 *s = open();
    const int before = s->grd->RecordCount();
    press(Qt::Key_F3);
    QCOMPARE(s->CA->GetCurStateMode(), smInsert);
    QVERIFY(s->DPTCDE_MR->text().isEmpty());
    typeText(s->DPTCDE_MR, u"960"_s);
    press(Qt::Key_Tab); // a code not in the list: still a new department
    QCOMPARE(s->CA->GetCurStateMode(), smInsert);
    QVERIFY(s->DPTNME_MR->hasFocus());
    // The apostrophe has to reach the table unchanged; in an SQL text put together without quoting
    // it would end the string early.
    typeText(s->DPTNME_MR, u"해외'사업부"_s);
    press(Qt::Key_Tab);
    typeText(s->REMARK_MR, u"신설"_s);
    press(Qt::Key_Tab); // leaving the remark saves
    QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
    QCOMPARE(scalar(u"SELECT CONCAT(DPTNME, '/', REMARK) FROM I102 WHERE DPTCDE = '960'"_s),
             u"해외'사업부/신설"_s);
    // The save itself adds the row to the list and the node to the tree, with no new search.
    QCOMPARE(s->grd->RecordCount(), before + 1);
    QTreeWidgetItem *node = s->TV->findDepartment(u"960"_s);
    QVERIFY(node);
    QCOMPARE(node->text(0), u"960-[ 해외'사업부 ]"_s);
    QCOMPARE(node->parent(), s->TV->root());
    QCOMPARE(s->TV->currentItem(), node);
    // The next department is started.
    QCOMPARE(s->CA->GetCurStateMode(), smInsert);
    QVERIFY(s->DPTCDE_MR->hasFocus());
    QVERIFY(s->DPTNME_MR->text().isEmpty());

    // A sub-unit goes under its department.
    typeText(s->DPTCDE_MR, u"96001"_s);
    press(Qt::Key_Tab);
    typeText(s->DPTNME_MR, u"해외영업"_s);
    press(Qt::Key_Tab);
    // The second Tab leaves the remark empty, and that saves as well.
    press(Qt::Key_Tab);
    QCOMPARE(s->TV->findDepartment(u"96001"_s)->parent(), s->TV->findDepartment(u"960"_s));
}

void tst_Departments::typedCodeLoadsOrStartsNew()
{
    TfLE5022 *s = open();
    s->DPTCDE_MR->selectAll();
    typeText(s->DPTCDE_MR, u"105"_s);
    press(Qt::Key_Tab);
    QCOMPARE(s->DPTNME_MR->text(), u"고객지원팀"_s);
    QCOMPARE(s->REMARK_MR->text(), u"콜센터"_s);
    QVERIFY(s->DPTNME_MR->hasFocus());
    QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
    // Loading by code also moves the list to that department's row. Column 1 holds the code, and
    // the data row counts from 1 where the cell access counts from 0.
    QCOMPARE(s->grd->GetCellOfTextArray(1, s->grd->CurrentDataRow() - 1).toString(), u"105"_s);

    // A code the list does not hold: the rest emptied, and the next save inserts.
    s->DPTCDE_MR->setFocus(Qt::TabFocusReason);
    s->DPTCDE_MR->selectAll();
    typeText(s->DPTCDE_MR, u"970"_s);
    press(Qt::Key_Tab);
    // The typed code stays while the other fields are cleared; otherwise the new department would
    // be saved with the name and remark of 105.
    QCOMPARE(s->DPTCDE_MR->text(), u"970"_s);
    QVERIFY(s->DPTNME_MR->text().isEmpty());
    QVERIFY(s->REMARK_MR->text().isEmpty());
    QCOMPARE(s->CA->GetCurStateMode(), smInsert);
    typeText(s->DPTNME_MR, u"신규"_s);
    press(Qt::Key_F4);
    QCOMPARE(scalar(u"SELECT DPTNME FROM I102 WHERE DPTCDE = '970'"_s), u"신규"_s);
}

void tst_Departments::codeTakenMeanwhileIsRefused()
{
    TfLE5022 *s = open();
    // Inserted after the screen has read its list, so Tab finds no such code and takes it for a
    // new one. The clash comes to light only when the row is saved.
    QVERIFY(TestDatabase::exec(u"INSERT INTO I102 (DPTCDE, DPTNME) VALUES ('980', '다른 사용자')"_s));
    press(Qt::Key_F3);
    typeText(s->DPTCDE_MR, u"980"_s);
    press(Qt::Key_Tab);
    typeText(s->DPTNME_MR, u"내 부서"_s);
    press(Qt::Key_F4);
    QCOMPARE(f.messages().count(), 1);
    QCOMPARE(f.messages().last().text, u"지점코드가 중복되었습니다 다시 입력 하세요"_s);
    QVERIFY(s->DPTCDE_MR->hasFocus());
    QCOMPARE(scalar(u"SELECT DPTNME FROM I102 WHERE DPTCDE = '980'"_s), u"다른 사용자"_s);
    // Still inserting: the user can type another code and save again without starting over.
    QCOMPARE(s->CA->GetCurStateMode(), smInsert);
}

void tst_Departments::savedNameRenamesItsOwnNode()
{
    TfLE5022 *s = open();
    // The tree shows one department, the typed code loads another.
    s->TV->setCurrentItem(s->TV->findDepartment(u"101"_s));
    QCOMPARE(s->DPTNME_MR->text(), u"경영지원팀"_s);
    s->DPTCDE_MR->setFocus(Qt::TabFocusReason);
    s->DPTCDE_MR->selectAll();
    typeText(s->DPTCDE_MR, u"501"_s);
    press(Qt::Key_Tab);
    s->DPTNME_MR->selectAll();
    typeText(s->DPTNME_MR, u"영업본부"_s);
    QCOMPARE(s->CA->GetCurStateMode(), smEdit);
    press(Qt::Key_Tab);
    // Name, then remark: leaving the remark saves an edited department just as it does a new one.
    press(Qt::Key_Tab);
    QCOMPARE(f.messages().count(), 0);
    QCOMPARE(scalar(u"SELECT DPTNME FROM I102 WHERE DPTCDE = '501'"_s), u"영업본부"_s);
    QCOMPARE(s->TV->findDepartment(u"501"_s)->text(0), u"501-[ 영업본부 ]"_s);
    QCOMPARE(s->TV->findDepartment(u"101"_s)->text(0), u"101-[ 경영지원팀 ]"_s);
    const int row = s->grd->GetFindRow(1, u"501"_s);
    QCOMPARE(s->grd->GetCellOfTextArray(2, row - 1).toString(), u"영업본부"_s);
    QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
    QVERIFY(!s->DPTCDE_MR->isEnabled()); // New enables it again
    // 501 is a demo department outside the codes cleanup() deletes, so its name is put back here.
    QVERIFY(TestDatabase::exec(u"UPDATE I102 SET DPTNME = '영업점' WHERE DPTCDE = '501'"_s));
}

void tst_Departments::deletesTheDepartmentAndItsNode()
{
    // Added before the screen opens, so the list holds it and typing the code loads it.
    QVERIFY(TestDatabase::exec(u"INSERT INTO I102 (DPTCDE, DPTNME) VALUES ('990', '폐지부서')"_s));
    TfLE5022 *s = open();
    // Selected in the tree, reached by its code: the department deleted is the one shown.
    s->TV->setCurrentItem(s->TV->findDepartment(u"104"_s));
    s->DPTCDE_MR->setFocus(Qt::TabFocusReason);
    s->DPTCDE_MR->selectAll();
    typeText(s->DPTCDE_MR, u"990"_s);
    press(Qt::Key_Tab);
    QCOMPARE(s->DPTNME_MR->text(), u"폐지부서"_s);
    // The answer is set before the key, because the question is asked while the key is handled.
    // After No the row must still be there.
    f.messages().answer(dlgNo);
    press(Qt::Key_F5);
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM I102 WHERE DPTCDE = '990'"_s), u"1"_s);
    f.messages().answer(dlgYes);
    press(Qt::Key_F5);
    QCOMPARE(f.messages().last().text, u"자료를 삭제 하시겠습니까..?"_s);
    QCOMPARE(f.messages().last().caption, u"삭제"_s);
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM I102 WHERE DPTCDE = '990'"_s), u"0"_s);
    QVERIFY(!s->TV->findDepartment(u"990"_s));
    QVERIFY(s->TV->findDepartment(u"104"_s));
    // GetFindRow() gives -1 when the value is not in the list.
    QCOMPARE(s->grd->GetFindRow(1, u"990"_s), -1);
    QCOMPARE(f.messages().count(), 2);
}

void tst_Departments::screenshot()
{
    TfLE5022 *s = open();
    s->TV->expandAll();
    QTreeWidgetItem *node = s->TV->findDepartment(u"10101"_s);
    QVERIFY(node);
    s->TV->setCurrentItem(node);
    // Both rectangles are in viewport coordinates, so an overlap means that at least part of the
    // node is visible.
    QVERIFY(s->TV->viewport()->rect().intersects(s->TV->visualItemRect(node))); // scrolled into sight
}

QTEST_MAIN(tst_Departments)
#include "tst_departments.moc"
