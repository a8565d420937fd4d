// The manual waybill ranges on the demo ranges: the number format, the
// overlap test for new, edited and re-keyed ranges, the serial per employee
// and the search by waybill number.

#include "framework/grid/tktgrid.h"
#include "tests/support/commands.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "waybills/tfle5162.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Columns are looked up by field name, so the tests do not depend on the column order of the grid.
int col(TfLE5162 *s, const QString &field)
{
    return s->grd->FindCi(field);
}

// Folds an employee's ranges into one string in serial order, one blank between ranges, such as
// "1:40000000000:40000009000:사 2:...". A single comparison thus covers the serials, both ends and
// the mark, and splitting at the blanks counts the ranges.
QString ranges(const QString &sabunn)
{
    return TestDatabase::scalar(
        u"SELECT GROUP_CONCAT(CONCAT_WS(':', SLINEE, FRMSLN, TOOSLN, ENDCHK) ORDER BY SLINEE "
        u"SEPARATOR ' ') FROM J126 WHERE SABUNN = '"_s +
        sabunn + u"'"_s);
}

} // namespace

// The demo data is set up once for the class, so the tests read the stored ranges first and
// compare against that picture.
class tst_TfLE5162 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // A new range typed in the entry row and saved with F4.
    TfLE5162 *typeRange(const QString &sabunn, const QString &from, const QString &to)
    {
        // Grid rows count from 1 here, so the entry row is RecordCount() + 1: row 1 on an empty
        // grid. The key goes to the screen just opened, and the returned pointer is good until
        // cleanup closes the screens.
        auto *s = f.open<TfLE5162>();
        // qFail records the failure but does not leave the helper; the typing below still runs.
        if (!pressCommand(s, NewB))
            QTest::qFail("신규 is not offered", __FILE__, __LINE__);
        const int row = s->grd->RecordCount() + 1;
        focusCell(s->grd, col(s, u"SABUNN"_s), row);
        typeInCell(s->grd, sabunn);
        focusCell(s->grd, col(s, u"FRMSLN"_s), row);
        typeInCell(s->grd, from);
        focusCell(s->grd, col(s, u"TOOSLN"_s), row);
        typeInCell(s->grd, to);
        // Cleared after the typing and before F4, so whatever is listed afterwards came from the
        // save.
        f.messages().clear();
        pressKey(Qt::Key_F4);
        return s;
    }

private slots:
    void initTestCase() { QVERIFY2(f.setUp(true), qPrintable(f.errorText())); }
    void cleanup()
    {
        pressKey(Qt::Key_Escape);
        f.closeScreens();
    }

    // The refused rows leave the table as it is, so "start after end" and "ten digits" may use the
    // end 40000059999 that "eleven digits" later saves. Put after it, they would meet a stored
    // range as well.
    void newRange_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message"); // empty: saved
        const QString overlap = u"중복된 송장 권역이 존재합니다.."_s;
        QTest::newRow("inside another") << u"40000000100"_s << u"40000000200"_s << overlap;
        QTest::newRow("over a start") << u"40000009000"_s << u"40000010500"_s << overlap;
        QTest::newRow("over an end") << u"40000019000"_s << u"40000020500"_s << overlap;
        QTest::newRow("containing another") << u"39999999999"_s << u"40000039999"_s << overlap;
        QTest::newRow("start after end")
            << u"40000059999"_s << u"40000050000"_s << u"시작번호가 종료번호보다 큽니다. 확인해 주세요."_s;
        QTest::newRow("ten digits") << u"4000005000"_s << u"40000059999"_s
                                    << u"데이타 등록 형식이 맞지 않습니다."_s;
        QTest::newRow("eleven digits") << u"40000050000"_s << u"40000059999"_s << QString();
        QTest::newRow("twelve digits") << u"400000600000"_s << u"400000699999"_s << QString();
    }
    void newRange()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        const QString before = ranges(u"22600007"_s);
        typeRange(u"22600007"_s, from, to);
        if (message.isEmpty()) {
            QVERIFY2(f.messages().count() == 0, qPrintable(f.messages().last().text));
            // Serials run on per employee: with one range stored the split gives 1 part and the
            // new serial is 2. An empty string also splits into 1 part, so the employee needs at
            // least one range beforehand.
            const int serial = before.split(u' ').size() + 1;
            QCOMPARE(ranges(u"22600007"_s),
                     before + u' ' + QString::number(serial) + u':' + from + u':' + to + u":사"_s);
            // The entry day is stored as eight digits. The start number goes into the statement
            // unquoted and is unique to the new range.
            QCOMPARE(TestDatabase::scalar(
                         u"SELECT BULDAT FROM J126 WHERE SABUNN = '22600007' AND FRMSLN = "_s + from),
                     QDate::currentDate().toString(u"yyyyMMdd"_s));
        } else {
            QCOMPARE(f.messages().last().text, message);
            QCOMPARE(ranges(u"22600007"_s), before);
        }
    }

    void editsGoThroughTheOverlapTest()
    {
        auto *s = f.open<TfLE5162>();
        // The employee's two ranges are loaded in full, so row 1 of the grid is the range with
        // serial 1.
        s->SABUNN_SA->setText(u"22600006"_s);
        QVERIFY(pressCommand(s, FindB));
        QCOMPARE(s->grd->RecordCount(), 2);
        // Its own range does not count against it.
        focusCell(s->grd, col(s, u"TOOSLN"_s), 1);
        typeInCell(s->grd, u"40000009000"_s);
        f.messages().clear();
        pressKey(Qt::Key_F4);
        QCOMPARE(f.messages().count(), 0);
        // Only the start of the string is compared, because the second range follows it.
        QVERIFY(ranges(u"22600006"_s).startsWith(u"1:40000000000:40000009000:사"_s));
        // Stretched over the other agency's range: refused.
        focusCell(s->grd, col(s, u"TOOSLN"_s), 1);
        // Starts from the end 40000009000 saved just before; after the refusal that value must
        // still be stored, not 40000015000.
        typeInCell(s->grd, u"40000015000"_s);
        pressKey(Qt::Key_F4);
        QCOMPARE(f.messages().last().text, u"중복된 송장 권역이 존재합니다.."_s);
        QVERIFY(ranges(u"22600006"_s).startsWith(u"1:40000000000:40000009000:사"_s));
    }

    void reKeyedRangeIsNeverLost()
    {
        auto *s = f.open<TfLE5162>();
        s->SABUNN_SA->setText(u"22600006"_s);
        QVERIFY(pressCommand(s, FindB));
        // 22600007 has a serial 1 already: the moved row cannot be written and stays where it was.
        const QString before = ranges(u"22600006"_s);
        focusCell(s->grd, col(s, u"SABUNN"_s), 1);
        typeInCell(s->grd, u"22600007"_s);
        f.messages().clear();
        pressKey(Qt::Key_F4);
        QCOMPARE(f.messages().last().text, u"데이타가 저장이 안되었습니다"_s);
        // The whole string is compared: a move done as delete and insert would show here as a
        // missing first range.
        QCOMPARE(ranges(u"22600006"_s), before);
    }

    void findsByWaybillNumber()
    {
        auto *s = f.open<TfLE5162>();
        s->DUNCDE_SA->setText(u"400000200003"_s);
        QVERIFY(pressCommand(s, FindB));
        QCOMPARE(s->grd->RecordCount(), 1);
        // GetCellOfTextArray counts records from 0, while focusCell counts rows from 1: record 0
        // is the first line listed.
        QCOMPARE(s->grd->GetCellOfTextArray(col(s, u"SABUNN"_s), 0).toString(), u"22600006"_s);
        QCOMPARE(s->grd->GetCellOfTextArray(col(s, u"SLINEE"_s), 0).toInt(), 2);
    }
};

QTEST_MAIN(tst_TfLE5162)
#include "tst_tfle5162.moc"
