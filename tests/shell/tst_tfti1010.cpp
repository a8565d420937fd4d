// The external waybill blocks: all of them, or those that hold a typed number,
// on the demo blocks of J127.

#include "shell/tfti1010.h"
#include "shell/unboundview.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

// Each search test opens the screen, clicks find and reads the cells by column name, so the grid's
// column order may change freely. The expected rows rely on exactly four demo blocks; the one test
// that adds a fifth takes it out again.
class tst_TfTI1010 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // The listed blocks as "row:customer:left".
    static QStringList listed(const TfTI1010 *s)
    {
        const shell::UnboundView *v = s->cxGrid2TableView1;
        QStringList rows;
        for (int i = 0; i < v->recordCount(); ++i)
            rows << v->text(i, v->FindColumn(u"COLCNT"_s)) + u':' + v->text(i, v->FindColumn(u"CUSCDE"_s)) +
                        u':' + v->text(i, v->FindColumn(u"JANNUM"_s));
        return rows;
    }

private slots:
    void initTestCase() { QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText())); }
    void cleanup() { f.closeScreens(); }

    void findsTheBlockOfANumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("empty: every block, in use or not, by row number")
            << QString()
            << QStringList{u"1:PX00001:99,999"_s, u"2:PX00002:49,999"_s, u"3:PX00001:9,999"_s,
                           u"4:PX00002:0"_s};
        QTest::newRow("11 digits") << u"30000000123"_s << QStringList{u"1:PX00001:99,999"_s};
        // The first eleven digits, 30000099999, are what is looked up; the closing 7 plays no
        // part.
        QTest::newRow("12 digits: the check digit is cut off")
            << u"300000999997"_s << QStringList{u"1:PX00001:99,999"_s};
        // Without its dashes the number is 31000001234, above the 31000000000 that block 2 starts
        // with.
        QTest::newRow("typed and stored with dashes")
            << u"3100-0001-234"_s << QStringList{u"2:PX00002:49,999"_s};
        // The one hit keeps row number 4 from the full list rather than being counted from 1.
        // Block 2 starts at 31000000000 and has 49,999 left, so this number lies just past it.
        QTest::newRow("a block of one number") << u"31000050000"_s << QStringList{u"4:PX00002:0"_s};
        // The upper bound belongs to the block.
        QTest::newRow("the last number of a block") << u"29000009999"_s << QStringList{u"3:PX00001:9,999"_s};
        QTest::newRow("no block holds it") << u"99999999999"_s << QStringList{};
        QTest::newRow("blanks around it") << u"  30000000123 "_s << QStringList{u"1:PX00001:99,999"_s};
    }
    void findsTheBlockOfANumber()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, rows);
        auto *s = f.open<TfTI1010>();
        s->DUNCDE_SA->setText(typed);
        QVERIFY(clickCommand(s, FindB)); // the screen answers no keys
        QCOMPARE(listed(s), rows);
        QCOMPARE(f.messages().count(), 0);
    }

    void showsTheBlock()
    {
        auto *s = f.open<TfTI1010>();
        QVERIFY(clickCommand(s, FindB)); // the screen answers no keys
        const shell::UnboundView *v = s->cxGrid2TableView1;
        QVERIFY(v->checked(0, v->FindColumn(u"USECHK"_s)));
        QVERIFY(!v->checked(2, v->FindColumn(u"USECHK"_s)));
        QCOMPARE(v->text(1, v->FindColumn(u"STANUM"_s)), u"3100-0000-000"_s); // as stored
        QCOMPARE(v->text(1, v->FindColumn(u"MEMTXT"_s)), u"택배사 전산 배정, 구분자 포함"_s);
        QCOMPARE(v->FindColumn(u"NOSUCH"_s), -1);
    }

    void refusesWhatIsNoNumber()
    {
        auto *s = f.open<TfTI1010>();
        // This first search fills the list, so that the refused one has four rows to leave alone.
        QVERIFY(clickCommand(s, FindB)); // the screen answers no keys
        // A typed value is a value, never SQL; one that is no number is refused.
        s->DUNCDE_SA->setText(u"1 OR 1=1"_s);
        QVERIFY(clickCommand(s, FindB)); // the screen answers no keys
        QCOMPARE(f.messages().count(), 1);
        QCOMPARE(f.messages().last().kind, dkError);
        QCOMPARE(s->cxGrid2TableView1->recordCount(), 4); // the list as it was
    }

    void aBoundThatIsNoNumberStopsTheFill()
    {
        // The end 'X' cannot be read as a number. With DATANO 5 the row comes after the four demo
        // blocks, which are therefore filled in before the error.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO J127 (DATANO, CUSCDE, STANUM, ENDNUM) VALUES (5, 'PX9', '1', 'X')"_s));
        auto *s = f.open<TfTI1010>();
        QVERIFY(clickCommand(s, FindB)); // the screen answers no keys
        // Taken out before the checks: a failed check leaves the test at once, and the row would
        // then spoil the tests after it.
        QVERIFY(TestDatabase::exec(u"DELETE FROM J127 WHERE DATANO = 5"_s));
        QCOMPARE(f.messages().count(), 1);
        QCOMPARE(s->cxGrid2TableView1->recordCount(), 4); // the rows before it
    }

    void noKeysOfTheBaseForm()
    {
        auto *s = f.open<TfTI1010>();
        s->DUNCDE_SA->setFocus();
        QTest::keyClick(s->DUNCDE_SA, Qt::Key_F2);
        // Nothing is listed on opening either, so an empty list shows that F2 ran no search.
        QCOMPARE(s->cxGrid2TableView1->recordCount(), 0);
        QTest::keyClick(s->DUNCDE_SA, Qt::Key_F10);
        QCOMPARE(f.messages().count(), 0);
    }
};

QTEST_MAIN(tst_TfTI1010)
#include "tst_tfti1010.moc"
