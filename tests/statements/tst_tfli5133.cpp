// The customer shipments by fare over waybills of September 2025 written
// here: counts, prices from the customer's own box type and from its further
// box types, amounts, the ferry and air fees, the totals of each customer and
// the "합계" record, the fare-class groups, the 31-day rule and a customer
// user held to itself.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/bandedgrid.h"
#include "framework/session.h"
#include "statements/tfli5133.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/tracking/inquirytesting.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Each waybill tests one rule. For FA00001 in September, 11 is priced from the customer's own type
// A, 22 from the further price of B, 33 has type C without a price, 44 has a type outside the
// bands, 55 is collect and 66 is a return that no list may count. Number 100 lies in October,
// outside the month's search but inside the longest range of dateRule().
const char16_t *const kRows = uR"(
INSERT INTO L003 (CUSCDE, CUSNME, WUNTYP, CUSDAN) VALUES ('FA00001', '운임상사', 'A', 2500), ('FA00002', '착불상사', '', 0);
-- FA00001's own type A holds over its further price of A; FA00003 has no customer row.
INSERT INTO HJCHKAMT (CUSCDE, HJBOXT, SINDAN) VALUES ('FA00001', 'A', 9999), ('FA00001', 'B', 2300),
  ('FA00002', 'S', 4000), ('FA00003', 'C', 1500);
INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, WIPGBN, DAAJNG, GIPDAT, AIRAMT, DOOAMT) VALUES
  ('20250901', '680000000011', 'FA00001', '1', '3', 'A', '20250901', 3000, 5000),
  ('20250901', '680000000022', 'FA00001', '1', '1', 'B', '20250901', 0, 0),
  ('20250902', '680000000033', 'FA00001', '1', '1', 'C', '20250902', 0, 0),
  ('20250902', '680000000044', 'FA00001', '1', '3', 'X', '20250902', 0, 2000),
  ('20250902', '680000000055', 'FA00001', '1', '2', 'A', '20250902', 0, 0),
  ('20250902', '680000000066', 'FA00001', '2', '3', 'A', '20250902', 0, 0),
  ('20250903', '680000000077', 'FA00003', '1', '3', 'C', '20250903', 0, 0),
  ('20250903', '680000000088', 'FA00002', '1', '2', 'S', '20250903', 1000, 0),
  ('20250903', '680000000099', 'FA00002', '1', '2', 'S', '20250903', 0, 0),
  ('20251001', '680000000100', 'FA00001', '1', '3', 'A', '20251001', 0, 0);
)";

// Joins the cells of a record with a bar, so one string compare covers a complete row and a
// mismatch prints it whole.
QStringList shownRows(const TfLI5133 *s)
{
    return inquirytesting::bandedRows(s->cxGrid1BandedTableView1, inquirytesting::fareColumns(u"CUSNME"_s),
                                      u'|');
}

} // namespace

class tst_TfLI5133 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Fills in the fields without searching, so that a test can check or change the screen first.
    // Button 0 selects credit and prepaid waybills, button 1 collect ones.
    TfLI5133 *open(const QString &from, const QString &to, const QString &customer = {}, int fares = 0)
    {
        auto *s = f.open<TfLI5133>();
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(to);
        s->CUSCDE_SA->setText(customer);
        s->RadioGroup1->button(fares)->setChecked(true);
        return s;
    }

private slots:
    void initTestCase()
    {
        // Without the demo data the lists hold nothing but the waybills written above, which the
        // exact totals depend on.
        QVERIFY2(f.setUp(/*withDemo=*/false), qPrintable(f.errorText()));
        // The statements run one by one, so a failure names the one that caused it.
        for (const QString &sql : TestDatabase::splitStatements(QString::fromUtf16(kRows)))
            QVERIFY2(TestDatabase::exec(sql), qPrintable(sql));
        gUserClass = u"사원"_s;
    }
    // customerUserIsHeldToItself() changes the user class; it returns to staff here even when that
    // test fails.
    void cleanup()
    {
        gUserClass = u"사원"_s;
        f.closeScreens();
    }

    // After number and name come count, price and amount per box type, then ferry count and fee,
    // air count and fee, and the total. For the first row 2500 + 2300 + 0 + 7000 + 3000 = 14800,
    // with 3 waybills counted. The "합계" record adds counts and amounts but shows 0 as price, since
    // its customers have different prices.
    void pricedRows_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<int>("fares");
        QTest::addColumn<QStringList>("rows");
        // Box type X is in no band and no total count; its ferry fee still counts.
        QTest::newRow("credit and prepaid")
            << QString() << 0
            << QStringList{u"1|운임상사|0|0|0|1|2500|2500|1|2300|2300|1|0|0|0|0|0|2|7000|1|3000|3|14800"_s,
                           u"2||0|0|0|0|0|0|0|0|0|1|1500|1500|0|0|0|0|0|0|0|1|1500"_s,
                           u"3|합계|0|0|0|1|0|2500|1|0|2300|2|0|1500|0|0|0|2|7000|1|3000|4|16300"_s};
        // FA00002 has two waybills at 4000 and one air fee of 1000, so 9000. FA00001 shows its
        // price of 2300 for B although it has no such waybill here.
        QTest::newRow("collect") << QString() << 1
                                 << QStringList{
                                        u"1|운임상사|0|0|0|1|2500|2500|0|2300|0|0|0|0|0|0|0|0|0|0|0|1|2500"_s,
                                        u"2|착불상사|2|4000|8000|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1|1000|2|9000"_s,
                                        u"3|합계|2|0|8000|1|0|2500|0|0|0|0|0|0|0|0|0|0|0|1|1000|3|11500"_s};
        // FA00003 has no customer row, so its name stays empty, yet its price of 1500 is found and
        // the waybill is listed.
        QTest::newRow("one customer")
            << u"FA00003"_s << 0
            << QStringList{u"1||0|0|0|0|0|0|0|0|0|1|1500|1500|0|0|0|0|0|0|0|1|1500"_s,
                           u"2|합계|0|0|0|0|0|0|0|0|0|1|0|1500|0|0|0|0|0|0|0|1|1500"_s};
    }
    void pricedRows()
    {
        QFETCH(QString, customer);
        QFETCH(int, fares);
        QFETCH(QStringList, rows);
        auto *s = open(u"20250901"_s, u"20250930"_s, customer, fares);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().count(), 0);
        QCOMPARE(shownRows(s), rows);
        // The records behind the grid must match it one for one, the total included; the total is
        // known by its empty customer code.
        QCOMPARE(s->records().size(), rows.size());
        QCOMPARE(s->records().last().CUSCDE, QString());
    }

    // 1 September to 2 October is a difference of 31 days and still allowed; one day earlier makes
    // 32 and is refused. Reversed dates pass the rule and simply find nothing, so they get the
    // ordinary message.
    void dateRule_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("records");
        QTest::newRow("31 days before") << u"20250901"_s << u"20251002"_s << QString() << 3;
        QTest::newRow("32 days before")
            << u"20250831"_s << u"20251002"_s << u"조회일자 기간은 31일 범위 이내여야 합니다. "_s << 0;
        QTest::newRow("from after to")
            << u"20250903"_s << u"20250901"_s << u"조회된 결과가 없습니다..."_s << 0;
    }
    void dateRule()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        QFETCH(int, records);
        // A good search comes first, so that the 0 records expected later show that the old rows
        // were really removed.
        auto *s = open(u"20250901"_s, u"20250930"_s);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(s->cxGrid1BandedTableView1->RecordCount(), 3);
        // A refused search leaves nothing of the last one.
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(to);
        QVERIFY(clickCommand(s, FindB));
        // The accepted range gives no message at all, which the empty string stands for.
        QCOMPARE(f.messages().count() > 0 ? f.messages().last().text : QString(), message);
        QCOMPARE(s->cxGrid1BandedTableView1->RecordCount(), records);
        QCOMPARE(s->records().size(), records);
    }

    void customerUserIsHeldToItself()
    {
        // The login is set before the screen opens, because the customer field is already hidden
        // when it is checked. The field is left empty, so the restriction must come from gCUSCDE.
        gUserClass = u"거래처"_s;
        gCUSCDE = u"FA00002"_s;
        gCUSNME = u"착불상사"_s;
        auto *s = open(u"20250901"_s, u"20250930"_s, {}, 1);
        QVERIFY(!s->CUSCDE_SA->isVisibleTo(s));
        QVERIFY(clickCommand(s, FindB));
        // One customer and the total. The same collect search by staff gives three rows, with
        // FA00001 among them.
        QCOMPARE(shownRows(s).size(), 2);
        QCOMPARE(s->cxGrid1BandedTableView1->text(0, u"CUSNME"_s), u"착불상사"_s);
    }

    void monthListed()
    {
        auto *s = open(u"20250901"_s, u"20250930"_s);
        QVERIFY(clickCommand(s, FindB));
        QVERIFY(s->cxGrid1BandedTableView1->RecordCount() > 0);
        QVERIFY(f.messages().problems().isEmpty());
    }
};

QTEST_MAIN(tst_TfLI5133)
#include "tst_tfli5133.moc"
