// The settlement detail by box type on months of its own: periods and the
// settlement-key range, the return scans merged per customer, date and box
// type on basis 'Y' (and left alone otherwise), the "합계" row, the masked
// waybills of a row, a search without a period, bad rounds and the export.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/grid/bandedgrid.h"
#include "framework/grid/tktgrid.h"
#include "platform/workbook/workbook.h"
#include "settlement/boxtypesettlement.h"
#include "settlement/tfle2111.h"
#include "tests/support/commands.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/recordclicks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/spreadsheettext.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"

#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The statements run in this order. The deletes come first so that rows left by an earlier run
// cannot clash with the inserts or change the sums. INDEXK is the month followed by the round:
// '2031051' is round 1 of May 2031. The first entry stores 7 returns for 10500, figures that
// differ from the scans on purpose of the comparison: the result shows which source was used.
const QStringList kFixture = {
    u"DELETE FROM L111_JN3 WHERE INDEXK LIKE '20310%'"_s,
    u"DELETE FROM M007 WHERE GIPDAT LIKE '20310%'"_s,
    u"DELETE FROM J733 WHERE JUUMON LIKE '20310%'"_s,
    u"DELETE FROM L111 WHERE DUNCDE LIKE 'TBX%'"_s,
    u"DELETE FROM L003 WHERE CUSCDE LIKE 'TBX%'"_s,
    u"INSERT INTO L003 (CUSCDE, CUSNME, BIZSAB, CJADDR) VALUES ('TBX01', '박스상사', 'TBXA1', 'K1'), "
    u"('TBX02', '상자물산', 'TBXA1', 'K2')"_s,
    // May settles returns from the scans (its third round does not, and does
    // not change the search); June does not.
    u"INSERT INTO J733 (JUUMON, ADMCHH, FRMDAT, TOODAT, BANGBN) VALUES "
    u"('203105', '1', '20310501', '20310507', 'Y'), ('203105', '2', '20310508', '20310514', 'Y'), "
    u"('203105', '3', '20310515', '20310521', ''), ('203105', '4', '20310522', '20310528', 'Y'), "
    u"('203105', '5', '20310529', '20310531', 'Y'), ('203106', '1', '20310601', '20310607', '')"_s,
    u"INSERT INTO L111_JN3 (INDEXK, GIPDAT, CUSCDE, TAKCDE, BOXTYP, CHLSIN, SINDAN, SINAMT, CHLCHK, BANSIN, "
    u"BANCHK, BANDAN, BANAMT, AIRQTY, AIRAMT, DOOQTY, DOOAMT) VALUES "
    u"('2031051', '20310503', 'TBX01', '04', 'A', 5, 2000, 10000, 2, 7, 7, 1500, 10500, 1, 3000, 1, 2000), "
    u"('2031051', '20310503', 'TBX01', '04', 'B', 1, 3000, 3000, 0, 0, 0, 0, 0, 0, 0, 0, 0), "
    u"('2031052', '20310510', 'TBX02', '04', 'A', 2, 2000, 4000, 0, 0, 0, 0, 0, 0, 0, 0, 0), "
    u"('2031053', '20310516', 'TBX01', '04', 'A', 1, 2000, 2000, 0, 0, 0, 0, 0, 0, 0, 0, 0), "
    u"('2031061', '20310603', 'TBX01', '04', 'A', 5, 2000, 10000, 0, 0, 7, 1500, 10500, 0, 0, 0, 0)"_s,
    // One date of one customer with two box types: each keeps its own counts.
    u"INSERT INTO M007 (TAKCUS, DUNCDE, GIPDAT, WIPGBN, CUSCDE, SNDNME, BOXTYP, BANDAN) VALUES "
    u"('04', 'TBXR1', '20310503', '2', 'TBX01', '김반품', 'A', 1500), "
    u"('04', 'TBXR2', '20310503', '2', 'TBX01', '', 'A', 1500), "
    u"('04', 'TBXR3', '20310503', '1', 'TBX01', '이', 'A', 1500), "
    u"('04', 'TBXR4', '20310503', '2', 'TBX01', '박', 'B', 2500), "
    u"('04', 'TBXR5', '20310511', '2', 'TBX02', '최', 'C', 1000), "
    u"('04', 'TBXR6', '20310520', '2', 'TBX01', '정', 'A', 1500), "
    u"('04', 'TBXR7', '20310603', '2', 'TBX01', '강', 'A', 1500)"_s,
    u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, GIPDAT, PIKCHK, WIPGBN, DAAJNG, MEMNME, OWNTEL, MODTEL, "
    u"INDEXK) VALUES "
    u"('20310502', 'TBX0501', 'TBX01', '20310503', '1', '3', 'A', '', '010-1234-5678', '', '2031051'), "
    u"('20310602', 'TBX0601', 'TBX01', '20310603', '1', '3', 'A', '홍길동', '010-1234-5678', '', '2031061'), "
    u"('20310602', 'TBX0602', 'TBX01', '20310603', '1', '3', 'B', '임꺽정', '02-555-1234', '', '2031061')"_s,
};

// Flattens the grid into one string, cells joined by '/' and records by a space, so a case
// compares all rows at once, the total included. An empty cell keeps its place between two
// slashes.
QString rowsOf(TfLE2111 *s)
{
    QStringList out;
    const auto *g = s->cxGrid2;
    for (int r = 0; r < g->RecordCount(); ++r) {
        QStringList cells;
        // The column order is the one the expected strings of searchesRounds_data are written in.
        // Thousands separators are removed, so 18,000 reads 18000.
        for (const QString &c : {u"GIPDAT"_s, u"CUSCDE"_s, u"TAKCDE"_s, u"BOXTYP"_s, u"CHLSIN"_s, u"BANSUN"_s,
                                 u"BANCHK"_s, u"BANDAN"_s, u"BANAMT"_s, u"JNGAMT"_s})
            cells << QString(g->text(r, c)).remove(u',');
        out << cells.join(u'/');
    }
    return out.join(u' ');
}

} // namespace

// The fixture is written once and no case changes it, so cases may run in any order. Each one
// opens its own screen through search() or by typing, and the later cases go on from that grid: to
// the waybills of a row or to the workbook. Rounds 1 and 2 of May are the common ground, with four
// rows and a total.
class tst_BoxTypeSettlement : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // The rounds are text, so a case can pass one that is not a number. Null means that the screen
    // did not open or the search command could not be clicked; a search that finds nothing still
    // returns the screen.
    TfLE2111 *search(const QString &month, const QString &r1, const QString &r2)
    {
        auto *s = f.open<TfLE2111>(u"LE2111"_s);
        if (!s)
            return nullptr;
        s->JUUMON_SA->setText(month);
        s->ADMCHH_SA->setText(r1);
        s->ADMCH2_SA->setText(r2);
        return clickCommand(s, FindB) ? s : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(true), qPrintable(f.errorText()));
        for (const QString &sql : kFixture)
            QVERIFY2(TestDatabase::exec(sql), qPrintable(sql));
        // Replaced for the whole run, so that an export does not hand its workbook to another
        // program.
        TfLE2111::fileOpener() = [](const QString &) {};
    }
    void cleanup() { f.closeScreens(); }

    void searchesRounds_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("r1");
        QTest::addColumn<QString>("r2");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QString>(
            "rows"); // date/customer/courier/box/credit/ret prepaid/ret collect/price/amount/settled
        // For box type A the scans TBXR1 and TBXR2 are collect returns, 2 x 1500 = 3000, and TBXR3
        // is prepaid and adds no amount. Settled: 10000 shipped + 3000 returned + 3000 + 2000 from
        // the entry's AIRAMT and DOOAMT = 18000. The last row exists only in the scans, so it has
        // no courier. The total is 18000 + 5500 + 4000 + 1000 = 28500.
        QTest::newRow("scans merged by box type")
            << u"203105"_s << u"1"_s << u"2"_s << u"20310501-20310514"_s << u"Y"_s
            << u"2031-05-03/TBX01/04/A/5/1/2/1500/3000/18000 2031-05-03/TBX01/04/B/1/0/1/0/2500/5500 "
               u"2031-05-10/TBX02/04/A/2/0/0/0/0/4000 2031-05-11/TBX02//C/0/0/1/1000/1000/1000 "
               u"합계///"
               u"/8/1/4//6500/28500"_s;
        // Round 3 has no 'Y' and round 4 has it; the first of the range decides. The scan TBXR6 of
        // the 20th lies inside the period but stays out.
        QTest::newRow("first period not on the scans")
            << u"203105"_s << u"3"_s << u"4"_s << u"20310515-20310528"_s << QString()
            << u"2031-05-16/TBX01/04/A/1/0/0/0/0/2000 합계////1/0/0//0/2000"_s;
        // Only the scan of the 11th falls in round 2; those of the 3rd and the 20th belong to
        // other rounds. Settled: 2 x 2000 + 1000 = 5000.
        QTest::newRow("scans outside the rounds left out")
            << u"203105"_s << u"2"_s << u"2"_s << u"20310508-20310514"_s << u"Y"_s
            << u"2031-05-10/TBX02/04/A/2/0/0/0/0/4000 2031-05-11/TBX02//C/0/0/1/1000/1000/1000 "
               u"합계////2/0/1//1000/5000"_s;
        // June has only round 1, so the range 1 to 5 ends with that round's last day. The stored 7
        // returns count, 10000 + 10500 = 20500, and the scan TBXR7 is ignored.
        QTest::newRow("entries: settled returns kept")
            << u"203106"_s << u"1"_s << u"5"_s << u"20310601-20310607"_s << QString()
            << u"2031-06-03/TBX01/04/A/5/0/7/1500/10500/20500 합계////5/0/7//10500/20500"_s;
    }
    void searchesRounds()
    {
        QFETCH(QString, month);
        QFETCH(QString, r1);
        QFETCH(QString, r2);
        QFETCH(QString, period);
        QFETCH(QString, basis);
        QFETCH(QString, rows);
        auto *s = search(month, r1, r2);
        QVERIFY(s);
        QCOMPARE(f.messages().last().text, u"완료 되었습니다.. "_s);
        QCOMPARE(s->periodStart() + u'-' + s->periodEnd(), period);
        QCOMPARE(s->returnBasis(), basis);
        QCOMPARE(rowsOf(s), rows);
        // The total must be the last record; totalsRowOpensNothing relies on this position.
        QCOMPARE(s->cxGrid2->totalRow(), s->cxGrid2->RecordCount() - 1);
    }

    void searchFindingNothingSaysSo_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("r1");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rowsLeft");
        QTest::newRow("no period") << u"203112"_s << u"1"_s
                                   << u"해당 정산년월의 차수에 정산기간이 없습니다."_s << 0;
        // Round 4 has a period but neither an entry nor a scan in it. Unlike a missing period,
        // this leaves the rows of the search before in the grid.
        QTest::newRow("no rows") << u"203105"_s << u"4"_s << u"조건에 맞는 결과가 없습니다. "_s << 5;
        QTest::newRow("round not a number")
            << u"203105"_s << u"x"_s << u"차수는 1에서 9 사이의 숫자로 입력하십시오."_s << 5;
    }
    void searchFindingNothingSaysSo()
    {
        QFETCH(QString, month);
        QFETCH(QString, r1);
        QFETCH(QString, message);
        QFETCH(int, rowsLeft);
        // A successful search comes first, because the case is about what a later, failing one
        // does to its rows.
        auto *s = search(u"203105"_s, u"1"_s, u"2"_s);
        QVERIFY(s);
        // Four rows and the total.
        QCOMPARE(s->cxGrid2->RecordCount(), 5);
        s->JUUMON_SA->setText(month);
        s->ADMCHH_SA->setText(r1);
        // Round 1 is searched up to 2, any other value as a range of itself alone: 4 to 4, or x to
        // x.
        s->ADMCH2_SA->setText(r1 == u"1"_s ? u"2"_s : r1);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, message);
        QCOMPARE(s->cxGrid2->RecordCount(), rowsLeft);
        // Where the grid is emptied the period has to go too, so that the two never disagree.
        if (rowsLeft == 0)
            QVERIFY(s->periodStart().isEmpty() && s->periodEnd().isEmpty());
    }

    void listsWaybillsMasked_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("waybills"); // number/kind/receiver/telephone/created, by number
        // The mask replaces the last character of a name and the last three digits of a telephone
        // number: "김반품" becomes "김반*". A one-letter name and an empty one both come out as "*".
        // TBXR4 is missing because its box type is B. For a scan the last field is its GIPDAT.
        QTest::newRow("scans")
            << u"203105"_s << 0
            << u"TBX0501/출고/*/010-1234-5***/20310502 TBXR1/반품/김반*//20310503 TBXR2/반품/*//20310503 "
               u"TBXR3/반품/*//20310503"_s;
        // TBX0602 has box type B and is left out, and so is the scan TBXR7, since June does not
        // settle from the scans.
        QTest::newRow("entries") << u"203106"_s << 0 << u"TBX0601/출고/홍길*/010-1234-5***/20310602"_s;
    }
    void listsWaybillsMasked()
    {
        QFETCH(QString, month);
        QFETCH(int, record);
        QFETCH(QString, waybills);
        auto *s = search(month, u"1"_s, u"5"_s);
        QVERIFY(s);
        QVERIFY(doubleClickRecord(s->cxGrid2, record, u"CUSNME"_s));
        // The double click must also bring the second page, the one with the list, to the front.
        QCOMPARE(s->PC1->currentIndex(), 1);
        QStringList rows;
        for (int r = 0; r < s->grd2->RecordCount(); ++r) {
            QStringList cells;
            for (const QString &c : {u"DUNCDE"_s, u"PIKCHK"_s, u"MEMNME"_s, u"OWNTEL"_s, u"ADDDAT"_s})
                cells << s->grd2->GetCellOfTextArray(s->grd2->FindCi(c), r).toString();
            rows << cells.join(u'/');
        }
        // Sorted by number here, so the order in which the list is loaded does not matter to the
        // case.
        rows.sort();
        QCOMPARE(rows.join(u' '), waybills);
    }

    void totalsRowOpensNothing()
    {
        auto *s = search(u"203105"_s, u"1"_s, u"2"_s);
        QVERIFY(s);
        // Counted before the double click, to show that the total row also brings no message.
        const int before = f.messages().count();
        QVERIFY(doubleClickRecord(s->cxGrid2, s->cxGrid2->RecordCount() - 1, u"GIPDAT"_s));
        QCOMPARE(s->PC1->currentIndex(), 0);
        QCOMPARE(f.messages().count(), before);
    }

    void exportsTheList()
    {
        auto *s = search(u"203105"_s, u"1"_s, u"2"_s);
        QVERIFY(s);
        QTemporaryDir dir;
        FileDialogSpy files;
        // The name is given without an extension; the check below expects the export to add
        // ".xlsx".
        files.answer(dir.filePath(u"정산내역"_s));
        QVERIFY(clickCommand(s, Nick1B));
        QVERIFY(QFileInfo(dir.filePath(u"정산내역.xlsx"_s)).size() > 0);
        QCOMPARE(f.messages().last().text, u"완료 되었습니다. "_s);
        const int shown = f.messages().count();
        // An empty answer stands for a cancelled dialog: the export then ends without a message.
        files.answer(QString());
        QVERIFY(clickCommand(s, Nick1B));
        QCOMPARE(f.messages().count(), shown);
    }

    // The saved workbook read back: a sheet sums the settled figures.
    void exportedFiguresAreNumbers_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value"); // empty: an empty cell
        QTest::newRow("credit shipments") << 0 << u"신용출고수량"_s << u"5"_s;
        QTest::newRow("unit price") << 0 << u"출고단가"_s << u"2000"_s;
        QTest::newRow("amount") << 0 << u"신용출고금액"_s << u"10000"_s;
        QTest::newRow("settled") << 0 << u"정산금액"_s << u"18000"_s;
        // Record 4 is the total, after records 0 to 3.
        QTest::newRow("total settled") << 4 << u"정산금액"_s << u"28500"_s;
        QTest::newRow("total return amount") << 4 << u"반품착불금액"_s << u"6500"_s;
        // A sum of unit prices means nothing, so the total row leaves that cell empty instead of
        // writing 0.
        QTest::newRow("no total of a unit price") << 4 << u"출고단가"_s << QString();
    }
    void exportedFiguresAreNumbers()
    {
        auto *s = f.open<TfLE2111>(u"LE2111"_s);
        QVERIFY(s);
        // The three fields are filled by keyboard and the search is started by key, unlike in
        // search(), which sets the texts directly.
        for (const auto &[edit, text] : {std::pair<QWidget *, QString>{s->JUUMON_SA, u"203105"_s},
                                         {s->ADMCHH_SA, u"1"_s},
                                         {s->ADMCH2_SA, u"2"_s}}) {
            QVERIFY(focusByTab(edit));
            // Selects what the field already holds, so that typing replaces it and does not add to
            // it.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            typeText(edit, text);
        }
        QVERIFY(pressCommand(s, FindB));
        QCOMPARE(s->cxGrid2->RecordCount(), 5);
        QTemporaryDir dir;
        FileDialogSpy files;
        files.answer(dir.filePath(u"정산내역.xlsx"_s));
        QVERIFY(clickCommand(s, Nick1B));
        const QString path = dir.filePath(u"정산내역.xlsx"_s);
        const workbook::ReadResult r = workbook::Workbook::open(path);
        QVERIFY2(r, qPrintable(r.error.message));
        const workbook::Sheet &sheet = r.workbook->sheet(0);
        QFETCH(QString, caption);
        int column = 1;
        // Columns count from 1. If the caption is not found, the loop ends one past the last
        // column and the check after it fails.
        while (column <= sheet.lastColumn() && sheet.text(1, column) != caption)
            ++column;
        QVERIFY(column <= sheet.lastColumn());
        QFETCH(int, record);
        // Rows count from 1 and the captions take rows 1 and 2: record 0 is in row 3 and the
        // total, record 4, in row 7.
        const int row = 3 + record; // under the captions, merged over two rows
        QCOMPARE(sheet.text(row, 1), record == 4 ? u"합계"_s : u"2031-05-03"_s);
        QFETCH(QString, value);
        if (value.isEmpty()) {
            QVERIFY(sheet.cell(row, column).isEmpty());
            return;
        }
        // A figure stored as text could look the same but would be left out of a sum in the sheet,
        // so the cell type is checked before the value.
        QCOMPARE(sheet.cell(row, column).type(), workbook::CellType::Number);
        QCOMPARE(sheet.cell(row, column).numberValue(), value.toDouble());
        QCOMPARE(xlsxNumberFormat(path, row, column), u"#,##0"_s);
    }
};

QTEST_MAIN(tst_BoxTypeSettlement)
#include "tst_boxtypesettlement.moc"
