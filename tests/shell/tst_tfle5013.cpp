// The waybill-number blocks kept in their entry grid, on the demo blocks:
// rows written when left, a changed key moving the block with the numbers it
// issued, duplicates refused, a last number kept within its block's range, and
// the allocation drawing from what was kept.

#include "framework/areas/tkcpanel.h"
#include "framework/session.h"
#include "shell/tfkdm.h"
#include "shell/tfle5013.h"
#include "tests/support/commands.h"
#include "tests/support/gridtyping.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Types into the block grid as a user would, then compares the stored J110 rows, flattened to one
// string by blocks(), and asks the allocation through nextRun() which number follows. The enum
// holds the column positions from 0, as focusCell and goCell take them, while Cell and
// CurrentDataCol count from 1, hence the many "+ 1". The tests share one database and their order
// matters: the block of courier 06 that newBlock leaves behind is the one deletesABlock removes.
// Courier 07 is cleared after each test.
enum Col {
    COLCNT,
    TAKCDE,
    TAKCDEDSC,
    TAKCD1,
    TAKCD1DSC,
    FIXNUM,
    FRMNUM,
    TOONUM,
    CURNUM,
    USECHK,
    NXTNUM,
    NXTFRM,
    NXTTOO
};

// Gives the blocks of a courier as fields joined by colons, with a blank between blocks. An empty
// TAKCD1 leaves a leading colon, as in ":77:Y:300000", whereas a NULL field would be left out and
// shorten the text. A courier without blocks gives an empty string.
QString blocks(const QString &takcde)
{
    return TestDatabase::scalar(u"SELECT GROUP_CONCAT(CONCAT_WS(':', TAKCD1, FIXNUM, USECHK, FRMNUM, TOONUM, "
                                u"CURNUM, NXTNUM, NXTFRM, NXTTOO) "
                                u"ORDER BY TAKCD1, FIXNUM SEPARATOR ' ') FROM J110 WHERE TAKCDE = '"_s +
                                takcde + u"'"_s);
}

// The grid row of a block.
int rowOf(TktGrid *g, const QString &takcde, const QString &takcd1, const QString &fixnum = {})
{
    // Data rows count from 1. An empty fixnum matches every block of the key, and the first match
    // is taken; -1 means there is none.
    for (int r = 1; r <= g->RecordCount(); ++r) {
        if (g->Cell(TAKCDE + 1, r) == takcde && g->Cell(TAKCD1 + 1, r) == takcd1 &&
            (fixnum.isEmpty() || g->Cell(FIXNUM + 1, r) == fixnum))
            return r;
    }
    return -1;
}

// The run the allocation reserves next for courier 07: "fix:first serial", empty for none.
QString nextRun()
{
    qint64 fix = 0;
    qint64 ser = 0;
    gLoginOK = u"Y"_s;
    // This reserves a number and does not just look: asking twice gives 400001 and then 400002.
    // Call it only where the block may move on.
    fKDM->gm_LastSongJangNumber_Fix(u"07"_s, u"3"_s, 1, fix, ser);
    // A serial of 0 means that no number could be reserved.
    return ser == 0 ? QString() : u"%1:%2"_s.arg(fix).arg(ser);
}

} // namespace

class tst_TfLE5013 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    TfLE5013 *openBlocks() { return f.open<TfLE5013>(); }

private slots:
    void initTestCase() { QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText())); }
    // Runs after a failed test too, so neither the trigger nor the blocks of courier 07 reach the
    // next one. Changes to other couriers stay.
    void cleanup()
    {
        f.closeScreens();
        QVERIFY(TestDatabase::exec(u"DROP TRIGGER IF EXISTS J110_FAIL"_s));
        QVERIFY(TestDatabase::exec(u"DELETE FROM J110 WHERE TAKCDE = '07'"_s));
    }

    void listsTheBlocks()
    {
        TfLE5013 *s = openBlocks();
        QCOMPARE(s->grd->RecordCount(), TestDatabase::scalar(u"SELECT COUNT(*) FROM J110"_s).toInt());
        const int row = rowOf(s->grd, u"04"_s, QString());
        QVERIFY(row > 0);
        QCOMPARE(s->grd->Cell(TAKCDEDSC + 1, row), u"한진택배"_s);
        QCOMPARE(s->grd->Cell(FIXNUM + 1, row), u"51"_s);
        QCOMPARE(s->grd->Cell(NXTTOO + 1, row), u"499999999"_s);
        // This accessor counts both column and row from 0, unlike Cell, hence row - 1 and no + 1
        // on the column.
        QCOMPARE(s->grd->GetCellOfTextArray(USECHK, row - 1).toString(), u"Y"_s);
        QVERIFY(s->grd->getGridColAttr(CURNUM + 1)->ReadOnly); // only the allocation moves it
        QCOMPARE(s->grd->Cell(TAKCDE + 1, 1), u"01"_s);        // by courier
    }

    void editedBlockIsWritten()
    {
        TfLE5013 *s = openBlocks();
        const int row = rowOf(s->grd, u"08"_s, u"3"_s);
        focusCell(s->grd, NXTTOO, row);
        typeInCell(s->grd, u"120000"_s);
        pressKey(Qt::Key_F4); // save writes the row and moves on
        QCOMPARE(f.messages().count(), 0);
        // The courier's other block is compared as well, so a write that reached both rows would
        // show. In block 3 the last field holds the typed 120000.
        QCOMPARE(blocks(u"08"_s),
                 u"2:0:Y:100000:149999:100000:0:150000:199999 3:0:Y:0:49999:0:0:50000:120000"_s);
        QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
        QCOMPARE(s->grd->CurrentDataRow(), row + 1);
    }

    void changedKeyMovesTheBlock()
    {
        // Done before the screen opens, so that the grid loads a block that has already issued
        // numbers.
        QVERIFY(TestDatabase::exec(u"UPDATE J110 SET CURNUM = 40 WHERE TAKCDE = '12'"_s));
        TfLE5013 *s = openBlocks();
        const int row = rowOf(s->grd, u"12"_s, QString());
        focusCell(s->grd, FIXNUM, row);
        typeInCell(s->grd, u"125"_s);
        // No save command here: leaving the row is enough to write it.
        pressKey(Qt::Key_Up);
        QCOMPARE(f.messages().count(), 0);
        // Only the row under the new key is left, with the numbers it had issued.
        QCOMPARE(blocks(u"12"_s), u":125:Y:0:4999999:40:124:0:4999999"_s);
        QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
        // The allocation goes on from it.
        gLoginOK = u"Y"_s;
        // The number is the fixed part 125 followed by serial 41 in seven digits, one after the 40
        // carried over. Had the move reset CURNUM, it would end in 1.
        QCOMPARE(fKDM->gm_LastSongJangNumber(u"12"_s, u"3"_s, 1).left(10), u"1250000041"_s);
    }

    // Block 77 of courier 07 holds 300000..399999, block 78 400000..499999
    // follows it. A block's last number issued (CURNUM) stays within its
    // range, so that the allocation hands out only numbers of the block.
    void blockRules_data()
    {
        // Either "new", "switch", or a column name and the text to type there, split by a blank;
        // "key" stands for FIXNUM.
        QTest::addColumn<QString>("action");
        QTest::addColumn<qint64>("cur"); // CURNUM of block 77 before; -1: no block yet
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("run"); // what the allocation reserves next
        // The part of the stored text that names the following block, the same in most rows.
        const QString next = u":78:400000:499999"_s;
        // CURNUM is not typed: saving sets it to the first number, 300000, and the allocation
        // continues with CURNUM + 1.
        QTest::newRow("new block starts at its first number")
            << u"new"_s << qint64(-1) << QString() << u":77:Y:300000:399999:300000"_s + next
            << u"77:300001"_s;
        QTest::newRow("key change keeps the numbers issued")
            << u"key 79"_s << qint64(300040) << QString() << u":79:Y:300000:399999:300040"_s + next
            << u"79:300041"_s;
        // With CURNUM at 399999 block 77 is used up. The allocation sets its USECHK to N, creates
        // block 78 from the NXT columns and reserves 400001. The user then enters block 80 as the
        // one after, and the next request gets 400002.
        QTest::newRow("block switch, then the next block prepared")
            << u"switch"_s << qint64(399999) << QString()
            << u":77:N:300000:399999:399999"_s + next + u" :78:Y:400000:499999:400001:80:500000:599999"_s
            << u"78:400002"_s;
        QTest::newRow("last number at the start of the range")
            << u"TOONUM 399998"_s << qint64(300000) << QString() << u":77:Y:300000:399998:300000"_s + next
            << u"77:300001"_s;
        // CURNUM equal to TOONUM is still in range, so the row can be saved. Nothing is left in
        // block 77, and the next number comes from block 78.
        QTest::newRow("last number at the end of the range")
            << u"NXTTOO 499998"_s << qint64(399999) << QString()
            << u":77:Y:300000:399999:399999:78:400000:499998"_s << u"78:400001"_s;
        // The range is checked on every save of the row, not just when its bounds change: here
        // NXTTOO is edited, and CURNUM 0 is refused for lying below 300000. The allocation gives
        // no number for such a block either.
        QTest::newRow("last number below the range")
            << u"NXTTOO 499998"_s << qint64(0) << u"최종번호(0)가 시작번호와 끝번호 사이에 있지 않습니다."_s
            << u":77:Y:300000:399999:0"_s + next << QString();
        // 300050 would leave the issued 300040 below the start. The stored row keeps its old
        // bounds, so the allocation carries on with 300041.
        QTest::newRow("start moved past the last number")
            << u"FRMNUM 300050"_s << qint64(300040)
            << u"최종번호(300040)가 시작번호와 끝번호 사이에 있지 않습니다."_s
            << u":77:Y:300000:399999:300040"_s + next << u"77:300041"_s;
        QTest::newRow("end moved below the last number")
            << u"TOONUM 300010"_s << qint64(300040)
            << u"최종번호(300040)가 시작번호와 끝번호 사이에 있지 않습니다."_s
            << u":77:Y:300000:399999:300040"_s + next << u"77:300041"_s;
        // 400000 lies above the end, 399999, and also above the last number, 300040. The one
        // message is about start and end, so that rule is tested first.
        QTest::newRow("start above the end")
            << u"FRMNUM 400000"_s << qint64(300040) << u"시작번호가 끝번호보다 큽니다."_s
            << u":77:Y:300000:399999:300040"_s + next << u"77:300041"_s;
    }

    void blockRules()
    {
        QFETCH(QString, action);
        QFETCH(qint64, cur);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        QFETCH(QString, run);
        if (cur >= 0)
            QVERIFY(TestDatabase::exec(
                u"INSERT INTO J110 (TAKCDE, TAKCD1, FIXNUM, USECHK, FRMNUM, TOONUM, CURNUM, NXTNUM, NXTFRM, "
                u"NXTTOO) VALUES ('07', '', 77, 'Y', 300000, 399999, %1, 78, 400000, 499999)"_s.arg(cur)));
        // Has to come before the screen opens: this request creates block 78, and the grid must
        // load it to edit it.
        if (action == u"switch"_s)
            QCOMPARE(nextRun(), u"78:400001"_s); // the block is used up: the allocation moves on
        TfLE5013 *s = openBlocks();
        const auto type = [&](int col, int row, const QString &text) {
            focusCell(s->grd, col, row);
            typeInCell(s->grd, text);
        };
        if (action == u"new"_s) {
            s->grd->setFocus();
            QVERIFY(pressCommand(s, NewB));
            const int row = s->grd->CurrentDataRow();
            type(TAKCDE, row, u"07"_s);
            type(FIXNUM, row, u"77"_s);
            type(FRMNUM, row, u"300000"_s);
            type(TOONUM, row, u"399999"_s);
            type(NXTNUM, row, u"78"_s);
            type(NXTFRM, row, u"400000"_s);
            type(NXTTOO, row, u"499999"_s);
            focusCell(s->grd, USECHK, row);
            // The check box is switched with the space bar, as there is no text to type.
            pressKey(Qt::Key_Space);
        } else if (action == u"switch"_s) {
            const int row = rowOf(s->grd, u"07"_s, QString(), u"78"_s);
            QCOMPARE(s->grd->Cell(CURNUM + 1, row), u"400001"_s);
            type(NXTNUM, row, u"80"_s);
            type(NXTFRM, row, u"500000"_s);
            type(NXTTOO, row, u"599999"_s);
        } else {
            const QStringList typed = action.split(u' ');
            const int row = rowOf(s->grd, u"07"_s, QString());
            // The column is looked up by its field name, and the result is used like the enum
            // values, counted from 0.
            const int col = typed.at(0) == u"key"_s ? FIXNUM : s->grd->FindCi(typed.at(0));
            type(col, row, typed.at(1));
        }
        QVERIFY(pressCommand(s, SaveB));
        QCOMPARE(f.messages().count(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(f.messages().last().text, message);
            QCOMPARE(s->CA->GetCurStateMode(), smEdit); // still to be corrected or cancelled
            // The cursor goes to the start number whichever column was typed in.
            QCOMPARE(s->grd->CurrentDataCol(), FRMNUM + 1);
        } else {
            QCOMPARE(s->CA->GetCurStateMode(), smBrowse);
        }
        QCOMPARE(blocks(u"07"_s), stored);
        // Comes after the comparison of the stored rows, because the request itself advances
        // CURNUM.
        QCOMPARE(nextRun(), run);
    }

    void keyOfAnotherBlockIsRefused()
    {
        TfLE5013 *s = openBlocks();
        const QString before = blocks(u"10"_s);
        const int row = rowOf(s->grd, u"10"_s, u"2"_s);
        focusCell(s->grd, TAKCD1, row);
        // Turns the key of block 2 into that of the courier's block 3, with the same fixed number.
        typeInCell(s->grd, u"3"_s);
        pressKey(Qt::Key_Down);
        QCOMPARE(f.messages().count(), 1);
        QCOMPARE(f.messages().last().text, u"중복된 자료입니다.."_s);
        QCOMPARE(s->grd->CurrentDataRow(), row); // the cursor stays in the row, on its fixed number
        QCOMPARE(s->grd->CurrentDataCol(), FIXNUM + 1);
        QCOMPARE(s->CA->GetCurStateMode(), smEdit);
        QCOMPARE(blocks(u"10"_s), before);
        // Escape drops the typed key, so the row shows 2 again, in line with the table.
        pressKey(Qt::Key_Escape);
        QCOMPARE(s->grd->Cell(TAKCD1 + 1, row), u"2"_s);
    }

    void failedKeyChangeLosesNoBlock()
    {
        TfLE5013 *s = openBlocks();
        const QString before = blocks(u"04"_s);
        // Makes the server refuse just the update that sets FIXNUM to 777. Everything else on J110
        // still works, so the failure falls in the middle of the key change.
        QVERIFY(TestDatabase::exec(
            u"CREATE TRIGGER J110_FAIL BEFORE UPDATE ON J110 FOR EACH ROW IF NEW.FIXNUM = 777 "
            u"THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF"_s));
        const int row = rowOf(s->grd, u"04"_s, QString());
        focusCell(s->grd, FIXNUM, row);
        typeInCell(s->grd, u"777"_s);
        pressKey(Qt::Key_Down);
        QCOMPARE(f.messages().count(), 1);
        QCOMPARE(f.messages().last().text, u"데이타가 저장이 안되었습니다"_s);
        QCOMPARE(blocks(u"04"_s), before); // the block stays under its former key
        QCOMPARE(s->grd->CurrentDataRow(), row);
        QCOMPARE(s->CA->GetCurStateMode(), smEdit);
        // Once the database takes it, the same row moves.
        QVERIFY(TestDatabase::exec(u"DROP TRIGGER J110_FAIL"_s));
        f.messages().clear();
        // The typed 777 is still in the row, so leaving it again repeats the write without new
        // input.
        pressKey(Qt::Key_Down);
        QCOMPARE(f.messages().count(), 0);
        QCOMPARE(blocks(u"04"_s), u":777:Y:0:499999999:0:52:0:499999999"_s);
    }

    void newBlock()
    {
        TfLE5013 *s = openBlocks();
        const int records = s->grd->RecordCount();
        s->grd->setFocus();
        pressKey(Qt::Key_F3);
        QCOMPARE(s->grd->CurrentDataRow(), records + 1);
        QCOMPARE(s->CA->GetCurStateMode(), smInsert);
        // Entry goes to the appended row, one below the last record.
        const auto typeAt = [&](int col, const QString &text) {
            s->grd->goCell(col, records + 1);
            typeInCell(s->grd, text);
        };
        typeAt(TAKCDE, u"06"_s);
        typeAt(FIXNUM, u"77"_s);
        // Blocks that do not start at 1, so that the first number is the block's own.
        typeAt(FRMNUM, u"3001"_s);
        typeAt(TOONUM, u"8000"_s);
        // Without the following block it cannot be saved.
        pressKey(Qt::Key_F4);
        QCOMPARE(f.messages().count(), 1);
        QCOMPARE(f.messages().last().text, u"다음끝번호 칼럼은 필수입력입니다."_s);
        QCOMPARE(s->grd->CurrentDataCol(), NXTTOO + 1);
        QCOMPARE(blocks(u"06"_s), QString());
        typeAt(NXTNUM, u"78"_s);
        typeAt(NXTFRM, u"8001"_s);
        typeAt(NXTTOO, u"12000"_s);
        s->grd->goCell(USECHK, records + 1);
        QVERIFY(clickCellCheckBox(s->grd, s->grd->currentIndex()));
        pressKey(Qt::Key_F4);
        // Still the one message from the first attempt: the second save raised none.
        QCOMPARE(f.messages().count(), 1);
        QCOMPARE(s->grd->Cell(TAKCDEDSC + 1, records + 1), u"HD택배"_s);
        // Written, the last one: the cursor goes one row up.
        QCOMPARE(blocks(u"06"_s), u":77:Y:3001:8000:3001:78:8001:12000"_s); // nothing issued yet
        QCOMPARE(s->grd->Cell(CURNUM + 1, records + 1), u"3001"_s);
        QCOMPARE(s->grd->CurrentDataRow(), records);

        // A second block with that key is refused.
        pressKey(Qt::Key_F3);
        const int entry = s->grd->CurrentDataRow();
        s->grd->goCell(TAKCDE, entry);
        typeInCell(s->grd, u"06"_s);
        s->grd->goCell(FIXNUM, entry);
        typeInCell(s->grd, u"77"_s);
        // NXTTOO is filled so that the save gets past the required column and reaches the
        // duplicate check.
        s->grd->goCell(NXTTOO, entry);
        typeInCell(s->grd, u"9000"_s);
        pressKey(Qt::Key_F4);
        QCOMPARE(f.messages().last().text, u"중복된 자료입니다.."_s);
        pressKey(Qt::Key_Escape);
        QCOMPARE(blocks(u"06"_s), u":77:Y:3001:8000:3001:78:8001:12000"_s);
    }

    void deletesABlock()
    {
        TfLE5013 *s = openBlocks();
        const int row = rowOf(s->grd, u"06"_s, QString());
        // Relies on the block of courier 06 written by newBlock.
        QVERIFY(row > 0);
        focusCell(s->grd, FRMNUM, row);
        // The answer is set beforehand, because the question is asked and answered inside
        // pressCommand.
        f.messages().answer(dlgYes);
        QVERIFY(pressCommand(s, DeleteB));
        QCOMPARE(f.messages().last().text, u"자료를 삭제 하시겠습니까..?"_s);
        QCOMPARE(blocks(u"06"_s), QString());
        QCOMPARE(rowOf(s->grd, u"06"_s, QString()), -1);
    }
};

QTEST_MAIN(tst_TfLE5013)
#include "tst_tfle5013.moc"
