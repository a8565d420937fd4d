// The credit pickups by fare class over waybills of August 2025 written here:
// counts, unit prices and amounts per box class with the air and ferry sums,
// the customer's own box type preferred over a box-type amount of the same
// class, the total row and the 31-day rule.

#include "customers/boxprices.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/bandedgrid.h"
#include "framework/session.h"
#include "inquirytesting.h"
#include "shell/tfkdm.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tracking/tfli5132.h"

#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const char16_t *const kRows = uR"(
INSERT INTO L003 (CUSCDE, CUSNME, WUNTYP, CUSDAN) VALUES ('CP00001', '신용상사', 'B', 2500), ('CP00002', '남의상사', 'B', 1000);
INSERT INTO HJCHKAMT (CUSCDE, HJBOXT, SINDAN) VALUES ('CP00001', 'A', 2300), ('CP00001', 'B', 9999), ('CP00001', 'S', 6000);
-- Credit outgoing pickups of two days, one of them with both surcharges; a prepaid one, a return
-- and another customer's never count.
INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, WIPGBN, DAAJNG, GIPDAT, AIRAMT, DOOAMT) VALUES
  ('20250801', '670000000011', 'CP00001', '1', '3', 'A', '20250801', 3000, 0),
  ('20250801', '670000000022', 'CP00001', '1', '3', 'B', '20250801', 0, 0),
  ('20250801', '670000000033', 'CP00001', '1', '3', 'B', '20250801', 3000, 5000),
  ('20250801', '670000000044', 'CP00001', '1', '3', 'S', '20250801', 0, 0),
  ('20250801', '670000000055', 'CP00001', '1', '3', 'C', '20250801', 0, 0),
  ('20250802', '670000000066', 'CP00001', '1', '3', 'B', '20250802', 0, 0),
  ('20250801', '670000000077', 'CP00001', '1', '1', 'B', '20250801', 0, 0),
  ('20250801', '670000000088', 'CP00001', '2', '3', 'B', '20250801', 0, 0),
  ('20250801', '670000000099', 'CP00002', '1', '3', 'B', '20250801', 0, 0);
)";

} // namespace

class tst_CreditPickups : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    TfLI5132 *open(const QString &from, const QString &to, const QString &customer = u"CP00001"_s)
    {
        auto *s = f.open<TfLI5132>();
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(to);
        s->CUSCDE_SA->setText(customer);
        return s;
    }

private slots:
    void initTestCase()
    {
        const QString failed = inquirytesting::setUpWith(f, kRows);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        gUserClass = u"사원"_s;
        gLVLCDE.clear();
    }
    void cleanup() { f.closeScreens(); }

    void ownBoxTypeIsPreferred()
    {
        const auto prices = customers::boxPrices(fKDM->db, u"CP00001"_s);
        QVERIFY(prices);
        QCOMPARE(prices->price(u"B"_s), 2500);
        QCOMPARE(prices->price(u"A"_s), 2300);
        QCOMPARE(prices->price(u"D"_s), 0);
    }

    void pricesPerBoxClass()
    {
        auto *s = open(u"20250801"_s, u"20250831"_s);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().count(), 0);
        // A class without a price counts with price and amount 0; the total row sums all but the prices.
        QCOMPARE(
            inquirytesting::bandedRows(s->cxGrid1BandedTableView1, inquirytesting::fareColumns(u"GIPDAT"_s)),
            (QStringList{
                u"1 2025-08-01 1 6,000 6,000 1 2,300 2,300 2 2,500 5,000 1 0 0 0 0 0 1 5,000 2 6,000 5 24,300"_s,
                u"2 2025-08-02 0 6,000 0 0 2,300 0 1 2,500 2,500 0 0 0 0 0 0 0 0 0 0 1 2,500"_s,
                u"3 합계 1 0 6,000 1 0 2,300 3 0 7,500 1 0 0 0 0 0 1 5,000 2 6,000 6 26,800"_s}));
        QCOMPARE(s->cxGrid1BandedTableView1->totalRow(), 2);
    }

    void dateRule_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("records");
        QTest::newRow("31 days before") << u"20250702"_s << u"20250802"_s << QString() << 3;
        QTest::newRow("32 days before")
            << u"20250701"_s << u"20250802"_s << u"조회일자 기간은 31일 범위 이내여야 합니다. "_s << 0;
        QTest::newRow("from after to")
            << u"20250803"_s << u"20250801"_s << u"조회된 결과가 없습니다..."_s << 0;
    }
    void dateRule()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        QFETCH(int, records);
        auto *s = open(from, to);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().count() > 0 ? f.messages().last().text : QString(), message);
        QCOMPARE(s->cxGrid1BandedTableView1->RecordCount(), records);
    }

    void customerRequired()
    {
        auto *s = open(u"20250801"_s, u"20250801"_s, QString());
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u"거래처를 입력하여 주세요.."_s);
    }

    void customerUserIsHeldToItself()
    {
        gUserClass = u"거래처"_s;
        gCUSCDE = u"CP00002"_s;
        gCUSNME = u"남의상사"_s;
        auto *s = f.open<TfLI5132>();
        gUserClass = u"사원"_s;
        QVERIFY(!s->CUSCDE_SA->isVisibleTo(s));
        QCOMPARE(s->CUSCDE_SA->text(), u"CP00002"_s);
    }

    void monthListed()
    {
        auto *s = open(u"20250801"_s, u"20250831"_s);
        QVERIFY(clickCommand(s, FindB));
        QVERIFY(s->cxGrid1BandedTableView1->RecordCount() > 0);
        QVERIFY(f.messages().problems().isEmpty());
    }
};

QTEST_MAIN(tst_CreditPickups)
#include "tst_creditpickups.moc"
