// Entry grids end to end, as a user drives them, against the real database:
// the departments entry grid (pages on demand, rows written when the cursor
// leaves them, refused rows, the entry row, code cells) and a detail grid
// under its master (the next line number and the master's key, amounts,
// deleting the last line with its master in one transaction).

#include "framework/areas/dataarea.h"
#include "framework/grid/gridmodel.h"
#include "platform/sqlquote.h"
#include "tests/framework/tfts9020.h"
#include "tests/framework/tfts9021.h"
#include "tests/support/commands.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString scalar(const QString &sql)
{
    return TestDatabase::scalar(sql);
}

} // namespace

// One fixture serves the whole class, so the tables made in initTestCase and the rows a case
// leaves behind are still there for the next one. That is why the cases work on different keys,
// such as 40199, 90101, 90201, 970 and M01 to M09. Qt Test runs cleanup after a failed case too.
class tst_GridScreen : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Opens a new window on each call and searches it by the start of the code: "902" lists both
    // 90201 and 90202. Callers check the result for null before they touch the grid.
    TfTS9020 *openDepartments(const QString &code = QString())
    {
        auto *s = f.open<TfTS9020>();
        s->DPTCDE_SA->setText(code);
        return pressCommand(s, FindB) ? s : nullptr; // null when the bar does not offer 조회
    }

private slots:
    void initTestCase();
    void cleanup() { f.closeScreens(); }

    void pagesLoadOnDemand();
    void editedRowIsWrittenWhenLeft();
    void refusedRowKeepsTheCursor();
    void entryRowBecomesADepartment();
    void codeCellIsChecked_data();
    void codeCellIsChecked();
    void unknownCodeRefusesTheRow();
    void changedKeyMovesTheRow();
    void deletesARow();
    void detailLineGetsItsKeys();
    void lastLineTakesItsMaster();
    void twoWindowsOnOneGridRow_data();
    void twoWindowsOnOneGridRow();
    void screenshots();
};

// Runs once before the cases. When a check fails here, Qt Test skips the cases, since none could
// work without these tables.
void tst_GridScreen::initTestCase()
{
    QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText()));
    QVERIFY(TestDatabase::exec(u"CREATE TABLE TS_GMST (MSTCDE VARCHAR(10) NOT NULL PRIMARY KEY, "
                               u"MSTNME VARCHAR(30) NOT NULL DEFAULT '')"_s));
    // Line numbers count per master, hence the key of two columns. No foreign key ties a line to
    // TS_GMST, so the database alone does not keep the two together. The defaults let a case
    // insert just the columns it needs.
    QVERIFY(
        TestDatabase::exec(u"CREATE TABLE TS_GDTL (MSTCDE VARCHAR(10) NOT NULL, DTLSEQ INT NOT NULL, "
                           u"ITMNME VARCHAR(30) NOT NULL DEFAULT '', QTY DECIMAL(12,2) NOT NULL DEFAULT 0, "
                           u"PRICE DECIMAL(12,2) NOT NULL DEFAULT 0, AMT DECIMAL(14,2) NOT NULL DEFAULT 0, "
                           u"GIPDAT VARCHAR(8) NOT NULL DEFAULT '', TAKCDE VARCHAR(4) NOT NULL DEFAULT '', "
                           u"USEYN VARCHAR(1) NOT NULL DEFAULT '', PRIMARY KEY (MSTCDE, DTLSEQ))"_s));
    // A row that refers to a master keeps that master from being deleted.
    QVERIFY(TestDatabase::exec(u"CREATE TABLE TS_GREF (MSTCDE VARCHAR(10) NOT NULL, FOREIGN KEY (MSTCDE) "
                               u"REFERENCES TS_GMST (MSTCDE))"_s));
}

void tst_GridScreen::pagesLoadOnDemand()
{
    auto *s = f.open<TfTS9020>();
    // The page size has to be set before the search, because the search already loads the first
    // page.
    s->pager->setPageSize(5);
    QVERIFY(pressCommand(s, FindB));
    const int total = scalar(u"SELECT COUNT(*) FROM I102"_s).toInt();
    // With pages of 5, more than 10 records leave at least two pages to load after the first; with
    // fewer, the steps below would prove nothing about paging.
    QVERIFY(total > 10);
    QCOMPARE(s->TOTAL_SA->text(), QString::number(total));
    QCOMPARE(s->grd->RecordCount(), 5);
    QCOMPARE(s->grd->Rows(), 6); // the entry row below
    // Cell counts columns from 1 with the row number as column 1, so the code is column 2 here.
    // focusCell and GetFindRow count the row number as 0, so the code is their column 1 and the
    // name their column 2. Rows count from 1 in all three.
    QCOMPARE(s->grd->Cell(2, 1), u"100"_s);

    // Going down to the bottom loads page after page, the entry row staying last.
    focusCell(s->grd, 2, 1);
    // The limit of ten turns makes a pager that never finishes fail at the count below instead of
    // hanging the run. At one page a turn that is enough for 55 records.
    for (int i = 0; i < 10 && s->pager->canFetchMore(); ++i) {
        s->grd->scrollToBottom();
        // The wait lets the event loop run, so that loading set off by the scroll bar can take
        // place.
        QTest::qWait(20);
    }
    QCOMPARE(s->grd->RecordCount(), total);
    QCOMPARE(s->grd->Rows(), total + 1);
    QCOMPARE(s->grd->Cell(1, total), QString::number(total)); // numbered on across pages
    QCOMPARE(s->grd->Cell(1, total + 1), u"▶"_s);
    QCOMPARE(s->grd->CurrentDataRow(), 1); // scrolling moved no cursor
    QCOMPARE(f.messages().count(), 0);

    // On the entry row while pages arrive: the cursor goes down with it, and it is numbered anew.
    QVERIFY(pressCommand(s, FindB));
    focusCell(s->grd, 2, 1);
    // The key goes to whatever holds the focus, the grid or an editor in it, which is why
    // focusCell comes first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    QTRY_VERIFY(s->grd->RecordCount() > 5);
    // Compared with Rows() and not with a number, because the last row moves down as pages arrive
    // and their number at this moment is not fixed.
    QCOMPARE(s->grd->CurrentDataRow(), s->grd->Rows());
    QCOMPARE(s->CA->GetCurStateMode(), smInsert);
    // Loads the remaining pages without scrolling, until fetchMore reports that nothing came.
    while (s->pager->fetchMore()) {
    }
    QCOMPARE(s->grd->Rows(), total + 1);
    QCOMPARE(s->grd->CurrentDataRow(), total + 1);
    // The entry row shows ▶ while the cursor is elsewhere and its number while the cursor is on
    // it: after 12 records it would show 13.
    QCOMPARE(s->grd->Cell(1, total + 1), QString::number(total + 1));
}

void tst_GridScreen::editedRowIsWrittenWhenLeft()
{
    // Sets a name that differs from the one typed below, so that the edit is a real change
    // whatever the row held.
    QVERIFY(TestDatabase::exec(u"UPDATE I102 SET DPTNME = '전산팀' WHERE DPTCDE = '104'"_s));
    TfTS9020 *s = openDepartments(u"10"_s);
    QVERIFY(s);
    const int row = s->grd->GetFindRow(1, u"104"_s);
    QVERIFY(row > 0);
    focusCell(s->grd, 2, row);
    typeInCell(s->grd, u"전산개발팀"_s);
    QCOMPARE(s->CA->GetCurStateMode(), smEdit); // the bar offers save and cancel
    // No save key is pressed here: moving down is what writes the row, and the cursor arrives on
    // the next row because the write went through.
    pressKey(Qt::Key_Down);
    QCOMPARE(s->grd->CurrentDataRow(), row + 1);
    QCOMPARE(scalar(u"SELECT DPTNME FROM I102 WHERE DPTCDE = '104'"_s), u"전산개발팀"_s);
    QCOMPARE(f.messages().count(), 0);

    // Save (F4) writes the row in place as well.
    focusCell(s->grd, 5, row);
    // The single quote, the double quotes and the backslash at the end would each upset an SQL
    // text built without escaping. The remark has to come back character for character.
    typeInCell(s->grd, u"O'Neil \"A\" \\"_s);
    pressKey(Qt::Key_F4);
    QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
    QCOMPARE(scalar(u"SELECT REMARK FROM I102 WHERE DPTCDE = '104'"_s), u"O'Neil \"A\" \\"_s);
    QCOMPARE(s->grd->CurrentDataRow(), row);
}

void tst_GridScreen::refusedRowKeepsTheCursor()
{
    TfTS9020 *s = openDepartments(u"105"_s);
    QVERIFY(s);
    const QString before = scalar(u"SELECT DPTNME FROM I102 WHERE DPTCDE = '105'"_s);
    focusCell(s->grd, 2, 1);
    // Typing an empty text clears the name, which is a required column, so the row's check refuses
    // it before anything is written.
    typeInCell(s->grd, QString());
    pressKey(Qt::Key_Down);
    QCOMPARE(f.messages().count(), 1);
    QCOMPARE(f.messages().last().text, u"부서명 칼럼은 필수입력입니다."_s);
    QCOMPARE(f.messages().last().caption, u"필수입력Error"_s);
    QCOMPARE(s->grd->CurrentDataRow(), 1); // the cursor stays on the failing cell
    // The name is column 2 for focusCell but 3 here, because CurrentDataCol counts from 1 as Cell
    // does.
    QCOMPARE(s->grd->CurrentDataCol(), 3);
    QVERIFY(s->grd->isRowEditState());
    QCOMPARE(scalar(u"SELECT DPTNME FROM I102 WHERE DPTCDE = '105'"_s), before);

    // Esc puts the row back as it was.
    pressKey(Qt::Key_Escape);
    QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
    QCOMPARE(s->grd->Cell(3, 1), before);
}

void tst_GridScreen::entryRowBecomesADepartment()
{
    TfTS9020 *s = openDepartments(u"40"_s);
    QVERIFY(s);
    // Read before F3, since the entry row lies directly below the loaded records: with 4 records
    // it is row 5.
    const int records = s->grd->RecordCount();
    s->grd->setFocus();
    pressKey(Qt::Key_F3); // new: the entry row
    const int entry = records + 1;
    QCOMPARE(s->grd->CurrentDataRow(), entry);
    QCOMPARE(s->CA->GetCurStateMode(), smInsert);
    QCOMPARE(s->grd->Cell(1, entry), QString::number(entry));
    // The first text typed turns the entry row into a row of its own, and a new entry row appears
    // below it at once, before anything is stored.
    typeInCell(s->grd, u"40199"_s);
    QCOMPARE(s->grd->Cell(1, entry + 1), u"▶"_s); // the next entry row
    pressKey(Qt::Key_Tab);
    typeInCell(s->grd, u"신규'터미널"_s);
    pressKey(Qt::Key_Tab);
    typeInCell(s->grd, u"04"_s);
    pressKey(Qt::Key_Tab);
    // Nobody types this column: leaving the code cell with Tab looks up 04 and fills in the name
    // beside it.
    QCOMPARE(s->grd->Cell(5, entry), u"한진택배"_s); // the code's name
    pressKey(Qt::Key_Down);
    QCOMPARE(f.messages().count(), 0);
    QCOMPARE(scalar(u"SELECT CONCAT(DPTNME, '/', TAKCDE) FROM I102 WHERE DPTCDE = '40199'"_s),
             u"신규'터미널/04"_s);
    QCOMPARE(s->grd->RecordCount(), records + 1);
    QCOMPARE(s->grd->CurrentDataRow(), entry + 1);
    QCOMPARE(s->grd->Cell(1, entry + 1), QString::number(entry + 1));

    // A new code already on file is refused by the database: the row stays.
    focusCell(s->grd, 1, entry + 1);
    typeInCell(s->grd, u"401"_s);
    pressKey(Qt::Key_Tab);
    // With code and name both filled the row passes the required check, so the refusal comes only
    // when the write is tried.
    typeInCell(s->grd, u"중복"_s);
    pressKey(Qt::Key_Up);
    QCOMPARE(f.messages().count(), 1);
    QVERIFY(f.messages().last().text.startsWith(u"데이타 처리가 완료되지 않았습니다"_s));
    QCOMPARE(s->grd->CurrentDataRow(), entry + 1);
    QCOMPARE(s->CA->GetCurStateMode(), smInsert);
    QVERIFY(TestDatabase::exec(u"DELETE FROM I102 WHERE DPTCDE = '40199'"_s));
}

// The column "shown" is what stays in the code cell after Tab, and "name" what the lookup puts
// beside it. An unknown code leaves both empty.
void tst_GridScreen::codeCellIsChecked_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("name");
    QTest::newRow("known code") << u"03"_s << u"03"_s << u"CJ택배"_s;
    QTest::newRow("unknown code is cleared") << u"99"_s << QString() << QString();
    QTest::newRow("a quote is a code like any other") << u"0'"_s << QString() << QString();
}

void tst_GridScreen::codeCellIsChecked()
{
    QFETCH(QString, code);
    QFETCH(QString, shown);
    QFETCH(QString, name);
    TfTS9020 *s = openDepartments(u"501"_s);
    QVERIFY(s);
    focusCell(s->grd, 3, 1);
    typeInCell(s->grd, code);
    pressKey(Qt::Key_Tab);
    QCOMPARE(s->grd->Cell(4, 1), shown);
    QCOMPARE(s->grd->Cell(5, 1), name);
    // The same cell read from the text array, which counts columns and rows from 0: (3, 0) here is
    // Cell(4, 1). Both have to agree, or a code cleared on the screen could still be held
    // underneath.
    QCOMPARE(s->grd->GetCellOfTextArray(3, 0).toString(), shown);
    // Esc drops the edit, so department 501 keeps its stored code for the next data row and for
    // unknownCodeRefusesTheRow.
    pressKey(Qt::Key_Escape);
    QCOMPARE(f.messages().count(), 0);
}

// The counterpart of codeCellIsChecked: Tab clears an unknown code without a message, while
// leaving the row with Down refuses it with one and puts the cursor back on the code cell.
void tst_GridScreen::unknownCodeRefusesTheRow()
{
    TfTS9020 *s = openDepartments(u"501"_s);
    QVERIFY(s);
    focusCell(s->grd, 3, 1);
    typeInCell(s->grd, u"99"_s);
    pressKey(Qt::Key_Down); // straight out of the row: the row's check finds the code
    QCOMPARE(f.messages().count(), 1);
    QCOMPARE(f.messages().last().text, u"택배사 칼럼의 코드값은 유효하지 않습니다."_s);
    QCOMPARE(f.messages().last().caption, u"코드Error"_s);
    QCOMPARE(f.messages().last().kind, dkError);
    QCOMPARE(s->grd->CurrentDataRow(), 1);
    QCOMPARE(s->grd->CurrentDataCol(), 4);
    QCOMPARE(scalar(u"SELECT TAKCDE FROM I102 WHERE DPTCDE = '501'"_s), u"03"_s);
    pressKey(Qt::Key_Escape);
}

void tst_GridScreen::changedKeyMovesTheRow()
{
    // SHTCDE is not a grid column, so its value KEEP tells an update from a delete with a new
    // insert: a row inserted from the grid's cells would have lost it.
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO I102 (DPTCDE, DPTNME, SHTCDE) VALUES ('90101', '이전부서', 'KEEP')"_s));
    TfTS9020 *s = openDepartments(u"901"_s);
    QVERIFY(s);
    focusCell(s->grd, 1, 1);
    typeInCell(s->grd, u"90102"_s);
    pressKey(Qt::Key_Down);
    QCOMPARE(f.messages().count(), 0);
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM I102 WHERE DPTCDE = '90101'"_s), u"0"_s);
    // The row itself changed its key: what the grid does not show is kept.
    QCOMPARE(scalar(u"SELECT CONCAT(DPTNME, '/', SHTCDE) FROM I102 WHERE DPTCDE = '90102'"_s),
             u"이전부서/KEEP"_s);
    QVERIFY(TestDatabase::exec(u"DELETE FROM I102 WHERE DPTCDE = '90102'"_s));
}

void tst_GridScreen::deletesARow()
{
    // Two rows, so that one remains after the delete and the cursor has a record to go to.
    QVERIFY(
        TestDatabase::exec(u"INSERT INTO I102 (DPTCDE, DPTNME) VALUES ('90201', '가'), ('90202', '나')"_s));
    TfTS9020 *s = openDepartments(u"902"_s);
    QVERIFY(s);
    focusCell(s->grd, 2, 2);
    // The answer has to be queued before F5, because the delete asks first.
    f.messages().answer(dlgYes);
    pressKey(Qt::Key_F5);
    QCOMPARE(scalar(u"SELECT GROUP_CONCAT(DPTCDE) FROM I102 WHERE DPTCDE LIKE '902%'"_s), u"90201"_s);
    QCOMPARE(s->grd->RecordCount(), 1);
    QCOMPARE(s->grd->Rows(), 2);
    // The entry row has moved up to row 2, where the deleted record was, but the cursor goes to
    // the remaining record and not onto the entry row.
    QCOMPARE(s->grd->CurrentDataRow(), 1);
    QCOMPARE(s->grd->Cell(1, 2), u"▶"_s);
    QVERIFY(TestDatabase::exec(u"DELETE FROM I102 WHERE DPTCDE = '90201'"_s));
}

void tst_GridScreen::detailLineGetsItsKeys()
{
    QVERIFY(TestDatabase::exec(u"INSERT INTO TS_GMST VALUES ('M01', '서울')"_s));
    // The gap between 1 and 7 matters: the next number has to be 8, the highest plus one, and not
    // 3, the count plus one.
    QVERIFY(
        TestDatabase::exec(u"INSERT INTO TS_GDTL (MSTCDE, DTLSEQ, ITMNME, QTY, PRICE, AMT, USEYN) VALUES "
                           u"('M01', 1, '상자', 1, 100, 100, 'Y'), ('M01', 7, '봉투', 2, 50, 100, 'N')"_s));
    auto *s = f.open<TfTS9021>();
    s->MSTCDE_SA->setText(u"M01"_s);
    QVERIFY(pressCommand(s, FindB));
    QCOMPARE(s->MSTNME_MR->text(), u"서울"_s);
    QCOMPARE(s->grd->RecordCount(), 2);
    QVERIFY(s->grd->gridModel()->hasCheckBox(10, 0));

    s->grd->setFocus();
    // Focus in the grid makes it the current area. This is checked before F3, which is meant to
    // add a line and not a master.
    QCOMPARE(s->CA->GetCurAreaMode(), amDG);
    pressKey(Qt::Key_F3);
    QCOMPARE(s->grd->CurrentDataRow(), 3);
    QCOMPARE(s->grd->Cell(3, 3), u"8"_s);   // the next line number
    QCOMPARE(s->grd->Cell(2, 3), u"M01"_s); // the master's key
    QCOMPARE(s->grd->CurrentDataCol(), 4);  // the first column to type in
    typeInCell(s->grd, u"테이프"_s);
    pressKey(Qt::Key_Tab);
    typeInCell(s->grd, u"3"_s);
    pressKey(Qt::Key_Tab);
    typeInCell(s->grd, u"1,500"_s);
    pressKey(Qt::Key_Tab); // the amount follows
    QCOMPARE(s->grd->CurrentDataCol(), 7);
    // The product of quantity and price, 3 * 1500. The price was typed with a thousands separator,
    // so the separator has to be taken off before the multiplication.
    QCOMPARE(s->grd->Cell(7, 3), u"4500"_s);
    pressKey(Qt::Key_Tab);
    typeInCell(s->grd, u"2024-03-05"_s);
    pressKey(Qt::Key_Tab);
    typeInCell(s->grd, u"04"_s);
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_F4);
    QCOMPARE(f.messages().count(), 0);
    // Adding 0e0 turns a DECIMAL into a floating value, so that 3.00 reads as 3. The date loses
    // its dashes to fit eight characters, and the check box nobody touched is stored as N, not as
    // the column's empty default.
    QCOMPARE(
        scalar(u"SELECT CONCAT_WS('/', ITMNME, QTY + 0e0, PRICE + 0e0, AMT + 0e0, GIPDAT, TAKCDE, USEYN) "
               u"FROM TS_GDTL WHERE MSTCDE = 'M01' AND DTLSEQ = 8"_s),
        u"테이프/3/1500/4500/20240305/04/N"_s);
    QCOMPARE(s->grd->Cell(10, 3), u"한진택배"_s);

    // The check box of a line is clicked and written when the line is left.
    focusCell(s->grd, 10, 2);
    // A model index counts from 0 both ways: row 1 is grid row 2, the line numbered 7.
    const QModelIndex box = s->grd->gridModel()->index(1, 10);
    s->grd->gridModel()->setData(box, Qt::Checked, Qt::CheckStateRole);
    pressKey(Qt::Key_Up);
    QCOMPARE(scalar(u"SELECT USEYN FROM TS_GDTL WHERE MSTCDE = 'M01' AND DTLSEQ = 7"_s), u"Y"_s);
    QCOMPARE(f.messages().count(), 0);
}

void tst_GridScreen::lastLineTakesItsMaster()
{
    // Both masters have a single line, so deleting it takes the master along. They differ in the
    // TS_GREF row, which makes the database refuse to delete M03.
    QVERIFY(TestDatabase::exec(u"INSERT INTO TS_GMST VALUES ('M02', '부산'), ('M03', '대구')"_s));
    QVERIFY(TestDatabase::exec(u"INSERT INTO TS_GDTL (MSTCDE, DTLSEQ, ITMNME) VALUES ('M02', 1, '상자'), "
                               u"('M03', 1, '상자')"_s));
    QVERIFY(TestDatabase::exec(u"INSERT INTO TS_GREF VALUES ('M03')"_s));
    auto *s = f.open<TfTS9021>();

    // A master that cannot go keeps its last line too: both or neither.
    s->MSTCDE_SA->setText(u"M03"_s);
    QVERIFY(pressCommand(s, FindB));
    focusCell(s->grd, 3, 1);
    f.messages().answer(dlgYes);
    pressKey(Qt::Key_F5);
    // The question is counted as well: one message for it and one for the refusal.
    QCOMPARE(f.messages().count(), 2);
    QVERIFY(f.messages().last().text.startsWith(u"데이타 처리가 완료되지 않았습니다"_s));
    // The line is still stored although its own delete could have succeeded, because the failure
    // on the master undoes both.
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM TS_GDTL WHERE MSTCDE = 'M03'"_s), u"1"_s);
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM TS_GMST WHERE MSTCDE = 'M03'"_s), u"1"_s);
    QCOMPARE(s->grd->RecordCount(), 1);
    QCOMPARE(s->grd->Cell(4, 1), u"상자"_s);

    // Without this the question and the refusal for M03 would be counted again below.
    f.messages().clear();
    s->MSTCDE_SA->setText(u"M02"_s);
    QVERIFY(pressCommand(s, FindB));
    focusCell(s->grd, 3, 1);
    f.messages().answer(dlgYes);
    pressKey(Qt::Key_F5);
    QCOMPARE(f.messages().count(), 1);
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM TS_GDTL WHERE MSTCDE = 'M02'"_s), u"0"_s);
    QCOMPARE(scalar(u"SELECT COUNT(*) FROM TS_GMST WHERE MSTCDE = 'M02'"_s), u"0"_s);
    QCOMPARE(s->grd->RecordCount(), 0);
    QVERIFY(s->MSTCDE_MR->text().isEmpty());
    QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
}

// Column 5 is the remark and column 2 the name, as focusCell counts. The text in "stored" is name,
// remark and courier code joined by bars.
void tst_GridScreen::twoWindowsOnOneGridRow_data()
{
    QTest::addColumn<int>("secondColumn");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("stored");
    // The first window renames the department; the second, which listed it before, then changes
    // the remark (both kept) or the name too (refused).
    QTest::newRow("different cells: both kept") << 5 << false << u"운송팀A|B|04"_s;
    QTest::newRow("same cell: the second refused") << 2 << true << u"운송팀A||04"_s;
}

void tst_GridScreen::twoWindowsOnOneGridRow()
{
    QFETCH(int, secondColumn);
    QFETCH(bool, refused);
    QFETCH(QString, stored);
    // Both data rows use department 970, so what the previous one left is removed first.
    QVERIFY(TestDatabase::exec(u"DELETE FROM I102 WHERE DPTCDE = '970'"_s));
    QVERIFY(TestDatabase::exec(
        u"INSERT INTO I102 (DPTCDE, DPTNME, REMARK, TAKCDE) VALUES ('970', '운송팀', '', '04')"_s));
    // Reads the row anew on each call. CONCAT_WS skips nulls but keeps empty texts, so an empty
    // remark shows as two bars in a row.
    const auto row = [] {
        return scalar(u"SELECT CONCAT_WS('|', DPTNME, REMARK, TAKCDE) FROM I102 WHERE DPTCDE = '970'"_s);
    };
    QCOMPARE(row(), u"운송팀||04"_s);
    // Both windows have to list the row before either changes it; otherwise the second would
    // already know the new name and there would be no conflict.
    TfTS9020 *a = openDepartments(u"970"_s);
    TfTS9020 *b = openDepartments(u"970"_s);
    QVERIFY(a && b);
    QCOMPARE(b->grd->Cell(3, 1), u"운송팀"_s);

    // pressKey names no window, so the window meant has to be activated first, here and again for
    // the second one.
    QVERIFY(clickInto(a->grd));
    focusCell(a->grd, 2, 1);
    typeInCell(a->grd, u"운송팀A"_s);
    pressKey(Qt::Key_F4);
    QCOMPARE(a->CA->GetCurStateMode(), smBrowse);
    QCOMPARE(row(), u"운송팀A||04"_s);

    QVERIFY(clickInto(b->grd));
    focusCell(b->grd, secondColumn, 1);
    typeInCell(b->grd, u"B"_s);
    pressKey(Qt::Key_F4);
    QCOMPARE(row(), stored);
    if (refused) {
        QCOMPARE(f.messages().last().text,
                 u"다른 사용자가 먼저 수정한 자료입니다. 다시 조회한 후 저장해 주세요."_s);
        // A refused save leaves the row in edit state with the typed text still pending, as with
        // the other refused rows.
        QCOMPARE(b->CA->GetCurStateMode(), smEdit);
    } else {
        QCOMPARE(b->CA->GetCurStateMode(), smBrowse);
        QCOMPARE(f.messages().count(), 0);
    }
}

void tst_GridScreen::screenshots()
{
    TfTS9020 *s = openDepartments();
    QVERIFY(s);
    focusCell(s->grd, 2, 2);
    QVERIFY(s->grd->viewport()->rect().contains(s->grd->visualRect(s->grd->currentIndex()))); // shown whole
    f.closeScreens();

    QVERIFY(TestDatabase::exec(u"INSERT IGNORE INTO TS_GMST VALUES ('M09', '인천')"_s));
    // There is no column list, so the nine values have to follow the column order of CREATE TABLE
    // TS_GDTL. IGNORE skips lines that are already there.
    QVERIFY(TestDatabase::exec(
        u"INSERT IGNORE INTO TS_GDTL VALUES ('M09', 1, '상자', 10, 1200, 12000, "
        u"'20240301', '03', 'Y'), ('M09', 2, '봉투', 5, 300, 1500, '20240302', '04', 'N')"_s));
    auto *d = f.open<TfTS9021>();
    d->MSTCDE_SA->setText(u"M09"_s);
    QVERIFY(pressCommand(d, FindB));
    QCOMPARE(d->grd->RecordCount(), 2);
}

// QTEST_MAIN creates the QApplication that widgets need. The moc file is included below because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_GridScreen)
#include "tst_gridscreen.moc"
