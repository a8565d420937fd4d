// Employee registration against the demo data: the number of a new employee,
// also when another administrator takes it first, the agencies' own staff
// rows, the organisation tree in step with the grid, masked resident numbers,
// and a failed write that leaves nothing behind.

#include "shell/orgtreeview.h"
#include "shell/tfle5010.h"
#include "tests/support/commands.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString scalar(const QString &sql)
{
    return TestDatabase::scalar(sql);
}

// This year's number prefix: the first digit of the year and its last two.
QString prefix()
{
    const QString year = QString::number(QDate::currentDate().year());
    // 2026 gives 2 and 26, so the prefix is 226 and the first number of that year 22600001.
    return year.left(1) + year.mid(2, 2);
}

} // namespace

// Tests name their staff with one of the two beginnings that cleanup() deletes by. Changes to demo
// employees are undone by the test that makes them.
class tst_Employees : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // An empty department lists all employees; a code narrows the list to that department.
    TfLE5010 *openListed(const QString &department = QString())
    {
        auto *s = f.open<TfLE5010>();
        s->DPTCDE_SA->setText(department);
        return pressCommand(s, FindB) ? s : nullptr; // null when the bar does not offer it
    }
    // Columns are looked up by field name, so the tests do not depend on their order in the grid.
    // The result counts from 0.
    int col(TfLE5010 *s, const QString &field) { return s->grd->FindCi(field); }
    // Takes the row counted from 1, as CurrentDataRow() gives it, and returns the stored value,
    // which can differ from what the cell displays.
    QString text(TfLE5010 *s, const QString &field, int row)
    {
        return s->grd->GetCellOfTextArray(col(s, field), row - 1).toString();
    }
    // A new row: its name and department typed, the number left as given.
    void typeNewRow(TfLE5010 *s, const QString &name, const QString &department)
    {
        s->grd->setFocus(Qt::OtherFocusReason);
        QVERIFY(pressCommand(s, NewB));
        const int row = s->grd->CurrentDataRow();
        focusCell(s->grd, col(s, u"KORNME"_s), row);
        typeInCell(s->grd, name);
        focusCell(s->grd, col(s, u"DPTCDE"_s), row);
        typeInCell(s->grd, department);
        pressKey(Qt::Key_Tab);
    }

private slots:
    void initTestCase() { QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText())); }
    // An agency employee has a second row in G101, so both tables are cleared.
    void cleanup()
    {
        f.closeScreens();
        QVERIFY(TestDatabase::exec(u"DELETE FROM L101 WHERE KORNME LIKE '신입%' OR KORNME LIKE '대리점%'"_s));
        QVERIFY(TestDatabase::exec(u"DELETE FROM G101 WHERE KORNME LIKE '대리점%'"_s));
    }

    void nextNumber_data();
    void nextNumber();
    void newRowIsNumberedLoadingIsNot();
    void numberTakenMeanwhileIsTakenAnew();
    void agencyKeepsItsStaffRow();
    void treeFollowsTheRows();
    void residentNumberShownMasked();
    void failedWriteLeavesNothing();
    void screenshot();
};

// The numbers 7 and 12 lead to 13: gaps are not filled. In 2026 the last case turns 22699999 into
// 22700000, which no longer starts with that year's prefix.
void tst_Employees::nextNumber_data()
{
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first of the year") << QStringList{} << prefix() + u"00001"_s;
    QTest::newRow("the highest plus one")
        << QStringList{prefix() + u"00007"_s, prefix() + u"00012"_s} << prefix() + u"00013"_s;
    // The series is no five-digit one: after 99999 comes the next integer.
    QTest::newRow("past five serial digits")
        << QStringList{prefix() + u"99999"_s}
        << QString::number(QString(prefix() + u"99999"_s).toLongLong() + 1);
}

void tst_Employees::nextNumber()
{
    QFETCH(QStringList, numbers);
    QFETCH(QString, expected);
    // This year's demo staff step aside for the case.
    const QString p = prefix();
    // An X in front takes the numbers out of the prefix search without deleting anybody: 22600001
    // becomes X22600001.
    QVERIFY(TestDatabase::exec(u"UPDATE L101 SET SABUNN = CONCAT('X', SABUNN) WHERE SABUNN LIKE '"_s + p +
                               u"%'"_s));
    for (const QString &n : numbers)
        QVERIFY(TestDatabase::exec(u"INSERT INTO L101 (SABUNN, KORNME) VALUES ('"_s + n + u"', '신입')"_s));
    auto *s = f.open<TfLE5010>();
    bool ok = false;
    const QString number = s->nextEmployeeNumber(&ok);
    // Must run before the X is taken off again. Once the demo staff have their numbers back, this
    // delete would match them too.
    QVERIFY(TestDatabase::exec(u"DELETE FROM L101 WHERE SABUNN LIKE '"_s + p + u"%'"_s));
    QVERIFY(TestDatabase::exec(u"UPDATE L101 SET SABUNN = SUBSTRING(SABUNN, 2) WHERE SABUNN LIKE 'X"_s + p +
                               u"%'"_s));
    // Compared only now, because a failing comparison returns at once and would leave the demo
    // staff with altered numbers.
    QCOMPARE(number, expected);
    QVERIFY(ok);
}

void tst_Employees::newRowIsNumberedLoadingIsNot()
{
    TfLE5010 *s = openListed();
    QVERIFY(s);
    const int records = s->grd->RecordCount();
    QCOMPARE(records, scalar(u"SELECT COUNT(*) FROM L101"_s).toInt());
    QCOMPARE(text(s, u"SABUNN"_s, 1), scalar(u"SELECT SABUNN FROM L101 LIMIT 1"_s));
    // Listing fills the rows without starting an insert or edit, so no number is handed out for
    // it.
    QCOMPARE(s->CA->GetCurStateMode(), smBrowse);

    // The number is worked out here straight from the table, independently of
    // nextEmployeeNumber().
    const QString expected = QString::number(
        scalar(u"SELECT MAX(SABUNN) FROM L101 WHERE SABUNN LIKE '"_s + prefix() + u"%'"_s).toLongLong() + 1);
    typeNewRow(s, u"신입일"_s, u"104"_s);
    // The new row is appended after the listed ones.
    const int row = records + 1;
    QCOMPARE(text(s, u"SABUNN"_s, row), expected);
    QCOMPARE(text(s, u"DPTNME"_s, row), u"전산팀"_s);
    pressKey(Qt::Key_F4);
    QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
    QCOMPARE(scalar(u"SELECT CONCAT(KORNME, '/', DPTCDE) FROM L101 WHERE SABUNN = '"_s + expected + u"'"_s),
             u"신입일/104"_s);
    // Save goes on to the entry row, which gets the next number.
    QCOMPARE(s->grd->CurrentDataRow(), row + 1);
    QCOMPARE(text(s, u"SABUNN"_s, row + 1), QString::number(expected.toLongLong() + 1));
    // Gives up the entry row, which holds a number but was never saved.
    pressKey(Qt::Key_Escape);
}

void tst_Employees::numberTakenMeanwhileIsTakenAnew()
{
    TfLE5010 *s = openListed();
    QVERIFY(s);
    typeNewRow(s, u"신입이"_s, u"104"_s);
    const int row = s->grd->CurrentDataRow();
    // The number is shown in the row before it is saved, so it is not reserved: somebody else can
    // still take it.
    const QString given = text(s, u"SABUNN"_s, row);
    // Another administrator saves the same number first.
    QVERIFY(TestDatabase::exec(u"INSERT INTO L101 (SABUNN, KORNME, DPTCDE) VALUES ('"_s + given +
                               u"', '신입 먼저', '105')"_s));
    // The save runs into the duplicate, takes the next number and writes again, without a message
    // to the user. The grid must then show the number really written.
    pressKey(Qt::Key_F4);
    QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
    const QString next = QString::number(given.toLongLong() + 1);
    QCOMPARE(text(s, u"SABUNN"_s, row), next);
    QCOMPARE(scalar(u"SELECT KORNME FROM L101 WHERE SABUNN = '"_s + given + u"'"_s), u"신입 먼저"_s);
    QCOMPARE(scalar(u"SELECT KORNME FROM L101 WHERE SABUNN = '"_s + next + u"'"_s), u"신입이"_s);
    pressKey(Qt::Key_Escape);

    // A number typed by hand is the user's own: taken, the row is refused.
    const int records = s->grd->RecordCount();
    typeNewRow(s, u"신입삼"_s, u"104"_s);
    focusCell(s->grd, col(s, u"SABUNN"_s), records + 1);
    // This number belongs to a demo employee. Unlike a number the screen gave, it is not exchanged
    // for the next one, since the user chose it.
    typeInCell(s->grd, u"22600001"_s);
    pressKey(Qt::Key_F4);
    QCOMPARE(f.messages().count(), 1);
    QCOMPARE(f.messages().last().text, u"데이타가 저장이 안되었습니다"_s);
    // CurrentDataCol() counts from 1 and col() from 0, hence the + 1. The cursor ends up on the
    // name column.
    QCOMPARE(s->grd->CurrentDataCol(), col(s, u"KORNME"_s) + 1);
    QCOMPARE(scalar(u"SELECT KORNME FROM L101 WHERE SABUNN = '22600001'"_s), u"김태호"_s);
    pressKey(Qt::Key_Escape);
}

void tst_Employees::agencyKeepsItsStaffRow()
{
    TfLE5010 *s = openListed();
    QVERIFY(s);
    typeNewRow(s, u"대리점신규"_s, u"601"_s);
    const int row = s->grd->CurrentDataRow();
    const QString number = text(s, u"SABUNN"_s, row);
    pressKey(Qt::Key_F4);
    QCOMPARE(f.messages().count(), 0);
    // The agency's own staff row carries the employee's number in both SABUNN and SABUN1. The same
    // query is used after each change, and an empty result means there is no such row.
    const QString mirror = u"SELECT CONCAT(KORNME, '/', SABTEL) FROM G101 WHERE SABUNN = '"_s + number +
                           u"' AND SABUN1 = '"_s + number + u"'"_s;
    QCOMPARE(scalar(mirror), u"대리점신규/1"_s);

    // Moved to another department: its staff row goes.
    focusCell(s->grd, col(s, u"DPTCDE"_s), row);
    typeInCell(s->grd, u"501"_s);
    pressKey(Qt::Key_F4);
    QCOMPARE(f.messages().count(), 0);
    QCOMPARE(scalar(mirror), QString());
    // Only the staff row goes; the employee stays, in the new department.
    QCOMPARE(scalar(u"SELECT DPTCDE FROM L101 WHERE SABUNN = '"_s + number + u"'"_s), u"501"_s);

    // Back to an agency, then deleted: the staff row goes with it.
    focusCell(s->grd, col(s, u"DPTCDE"_s), row);
    typeInCell(s->grd, u"601"_s);
    pressKey(Qt::Key_F4);
    QCOMPARE(scalar(mirror), u"대리점신규/1"_s);
    // The deletion applies to the current row, so the cursor returns to the employee once more.
    focusCell(s->grd, col(s, u"KORNME"_s), row);
    f.messages().answer(dlgYes);
    pressKey(Qt::Key_F5);
    QCOMPARE(f.messages().last().text, u"자료를 삭제 하시겠습니까..?"_s);
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM L101 WHERE SABUNN = '"_s + number + u"'"_s), u"0"_s);
    QCOMPARE(scalar(mirror), QString());
    QVERIFY(!s->TV->findEmployee(number));
}

void tst_Employees::treeFollowsTheRows()
{
    // Written directly to the table before the screen opens, with a department that I102 does not
    // hold.
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO L101 (SABUNN, KORNME, DPTCDE) VALUES ('99900001', '신입무소속', '999')"_s));
    TfLE5010 *s = openListed();
    QVERIFY(s);
    QCOMPARE(s->TV->root()->text(0), u"파벡스택배(주)"_s);
    QTreeWidgetItem *it = s->TV->findDepartment(u"104"_s);
    QVERIFY(it);
    // This tree shows a department by its name alone; an employee's node has number and name.
    QCOMPARE(it->text(0), u"전산팀"_s);
    QTreeWidgetItem *lee = s->TV->findEmployee(u"22600002"_s);
    QVERIFY(lee);
    QCOMPARE(lee->text(0), u"22600002[ 이수진 ]"_s);
    QCOMPARE(lee->parent(), it);
    // The employee's record carries the name of the department it hangs under.
    QCOMPARE(shell::OrgTreeView::record(lee).DPTNME, u"전산팀"_s);
    QCOMPARE(shell::OrgTreeView::record(lee).BUNRUU, u"D"_s);
    QCOMPARE(s->TV->findDepartment(u"40101"_s)->parent(), s->TV->findDepartment(u"401"_s));
    // In the grid, not in the tree: its department is not on file.
    const int row = s->grd->GetFindRow(col(s, u"SABUNN"_s), u"99900001"_s);
    QVERIFY(row > 0);
    QVERIFY(!s->TV->findEmployee(u"99900001"_s));

    // Moved to a known department, it gets its node there.
    focusCell(s->grd, col(s, u"DPTCDE"_s), row);
    typeInCell(s->grd, u"105"_s);
    pressKey(Qt::Key_F4);
    QCOMPARE(f.messages().count(), 0);
    QTreeWidgetItem *moved = s->TV->findEmployee(u"99900001"_s);
    QVERIFY(moved);
    QCOMPARE(moved->parent(), s->TV->findDepartment(u"105"_s));

    // Renamed in place.
    focusCell(s->grd, col(s, u"KORNME"_s), row);
    typeInCell(s->grd, u"신입소속"_s);
    pressKey(Qt::Key_F4);
    QCOMPARE(s->TV->findEmployee(u"99900001"_s)->text(0), u"99900001[ 신입소속 ]"_s);
    // Adding and renaming nodes leaves the tree's selection where it was.
    QCOMPARE(s->TV->currentItem(), s->TV->root());

    // The name filter and the department filter, once the entry row the save moved to is left.
    QCOMPARE(s->CA->GetCurStateMode(), smInsert);
    QVERIFY(pressCommand(s, CancelB));
    // Part of the name is enough for the filter.
    retypeText(s->USERNM_SA, u"수진"_s);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->grd->RecordCount(), 1);
    QCOMPARE(text(s, u"KORNME"_s, 1), u"이수진"_s);
    // The name filter is emptied first, so that the department filter is tested on its own.
    retypeText(s->USERNM_SA, QString());
    retypeText(s->DPTCDE_SA, u"401"_s);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->grd->RecordCount(), 1);
    QCOMPARE(text(s, u"SABUNN"_s, 1), u"22600003"_s);
}

void tst_Employees::residentNumberShownMasked()
{
    QVERIFY(TestDatabase::exec(u"UPDATE L101 SET SABJUU = '9001011234567' WHERE SABUNN = '22600002'"_s));
    TfLE5010 *s = openListed(u"104"_s);
    QVERIFY(s);
    const int c = col(s, u"SABJUU"_s);
    const QModelIndex index = s->grd->model()->index(0, c);
    // Seven of the 13 characters stay readable and six become stars. The mask is only in the
    // display; the stored value checked next is whole.
    QCOMPARE(index.data().toString(), u"9001011******"_s);
    QCOMPARE(text(s, u"SABJUU"_s, 1), u"9001011234567"_s);
    // The editor holds the whole number; a changed number is written whole.
    focusCell(s->grd, c, 1);
    // Focusing the cell may leave the focus on the grid itself, in which case the editor is opened
    // explicitly. It must hold the full number, or saving would write the stars to the table.
    if (!qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        s->grd->edit(s->grd->currentIndex());
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), u"9001011234567"_s);
    typeInCell(s->grd, u"8505052345678"_s);
    pressKey(Qt::Key_F4);
    QCOMPARE(scalar(u"SELECT SABJUU FROM L101 WHERE SABUNN = '22600002'"_s), u"8505052345678"_s);
    // The same cell after the save: the new number is masked again.
    QCOMPARE(index.data().toString(), u"8505052******"_s);
    QVERIFY(TestDatabase::exec(u"UPDATE L101 SET SABJUU = '' WHERE SABUNN = '22600002'"_s));
}

void tst_Employees::failedWriteLeavesNothing()
{
    // Refuses only this one name, so demo rows and other new employees are not affected.
    QVERIFY(TestDatabase::exec(u"CREATE TRIGGER L101_REFUSE BEFORE INSERT ON L101 FOR EACH ROW "
                               u"IF NEW.KORNME = '대리점실패' THEN SIGNAL SQLSTATE '45000'; END IF"_s));
    TfLE5010 *s = openListed();
    QVERIFY(s);
    // An agency department is chosen because its save writes two tables. When the insert into L101
    // fails, nothing may remain in G101.
    typeNewRow(s, u"대리점실패"_s, u"601"_s);
    const int row = s->grd->CurrentDataRow();
    const QString number = text(s, u"SABUNN"_s, row);
    pressKey(Qt::Key_F4);
    QCOMPARE(f.messages().last().text, u"데이타가 저장이 안되었습니다"_s);
    QCOMPARE(f.messages().last().kind, dkInformation);
    // The agency's staff row was not written either, and the row waits for another try.
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM G101 WHERE SABUNN = '"_s + number + u"'"_s), u"0"_s);
    QVERIFY(!s->TV->findEmployee(number));
    // The row stays in insert state with the cursor on it, so what was typed is not lost.
    QCOMPARE(s->CA->GetCurStateMode(), smInsert);
    QCOMPARE(s->grd->CurrentDataRow(), row);
    QVERIFY(TestDatabase::exec(u"DROP TRIGGER L101_REFUSE"_s));
    pressKey(Qt::Key_Escape);
}

void tst_Employees::screenshot()
{
    QVERIFY(TestDatabase::exec(u"UPDATE L101 SET SABJUU = '7203151234567' WHERE SABUNN = '22600001'"_s));
    TfLE5010 *s = openListed();
    QVERIFY(s);
    s->TV->expandAll();
    const QModelIndex address = s->grd->model()->index(0, col(s, u"SABADD"_s));
    s->grd->scrollTo(address);
    // The visual rectangle is in viewport coordinates and empty for a cell out of sight, so the
    // overlap shows that the scrolling worked.
    QVERIFY(s->grd->viewport()->rect().intersects(s->grd->visualRect(address)));
    // The demo employee had no number here, and cleanup() does not touch the row.
    QVERIFY(TestDatabase::exec(u"UPDATE L101 SET SABJUU = '' WHERE SABUNN = '22600001'"_s));
}

QTEST_MAIN(tst_Employees)
#include "tst_employees.moc"
