// The next-day delivery rate by customer: cumulative bands over decimal lead
// times, next-day customers only, the most pickups first, and pickup points
// restricted to their own customers in the summary and the lists.

#include "framework/areas/tkccaledit.h"
#include "framework/formclasses.h"
#include "framework/session.h"
#include "rates/tfli3066.h"
#include "tests/rates/ratefixture.h"
#include "tests/support/screenfixture.h"
#include "tests/tracking/trackingstub.h"

#include <QTest>

// The initializer runs before main, so the class name TfLI5126 is registered by the time a test
// opens a screen. The bool only gives the call a place to run.
static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

// initTestCase writes one set of waybills for every case, and each case searches that single day
// again. Record 0 of the summary is the total and the customers start at record 1, so the expected
// numbers depend on the whole fixture.
class tst_TfLI3066 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    TfLI3066 *search() { return searched<TfLI3066>(f, u"19991001"_s, u"19991001"_s); }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(), qPrintable(f.errorText()));
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L003 (CUSCDE, CUSNME, CTCBAE, GIPSAB, CUSDAN) VALUES "
            u"('RN00001', '익일상사', 'G', 'RNAG0001', 2000), ('RN00002', '둘째상사', 'G', 'RNAG0002', 0), "
            u"('RN00003', '당일상사', 'D', 'RNAG0001', 0)"_s));
        const QString d = u"19991001"_s;
        int n = 0;
        // Numbers run on across customers: the eight calls for RN00002 take RN000001 to RN000008,
        // so RN00001 gets RN000009, the number pickupPoint expects. Another call or another order
        // here breaks that check.
        const auto add = [&](const QString &customer, double sooyoo) {
            return insert(Waybill{.duncde = u"RN%1"_s.arg(++n, 6, 10, QChar(u'0')),
                                  .date = d,
                                  .sooyoo = sooyoo,
                                  .baecde = u"01"_s,
                                  .cuscde = customer});
        };
        // The values sit on and around the band limits. The 0.0 waybill counts as a pickup but
        // falls in no band, so it lowers the rate: 3 of 9, not 3 of 8.
        for (double v : {0.0, 0.8, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0})
            QVERIFY(add(u"RN00002"_s, v));
        QVERIFY(add(u"RN00001"_s, 1));
        QVERIFY(add(u"RN00003"_s, 1));
    }
    void init()
    {
        gUserClass = u"사원"_s;
        gSABUNN.clear();
        // This state is reached by screen code, without a window, so closing the screens does not
        // reset it between cases.
        RateScreen::stateOf(u"LI3066"_s) = {};
    }
    void cleanup() { f.closeScreens(); }

    void bands_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::newRow("up to 1 day") << u"D10CNT"_s << u"3"_s;   // 0.8, 1 and 1
        QTest::newRow("up to 1.5") << u"D15CNT"_s << u"4"_s;     // and 1.5
        QTest::newRow("up to 2") << u"D20CNT"_s << u"5"_s;       // and 2; not 0, not 2.5
        QTest::newRow("3 or more") << u"D30CNT"_s << u"2"_s;     // 3 and 4
        QTest::newRow("D+1 rate") << u"D10RTO"_s << u"33.33%"_s; // of 9
        QTest::newRow("pickups") << u"GIPCNT"_s << u"9"_s;       // the same-day customer stays out
    }
    void bands()
    {
        QFETCH(QString, column);
        QFETCH(QString, value);
        auto *s = search();
        QCOMPARE(cell(s, 0, column), value);
        QCOMPARE(cell(s, 1, u"CUSNME"_s), u"둘째상사"_s); // the most pickups first
    }

    void listsFollowCounts()
    {
        auto *s = search();
        QStringList columns;
        // Taking the names from counts() brings a newly added count under this check as well.
        for (const rates::CountSpec &c : TfLI3066::counts())
            columns << c.name;
        const QString mismatches = listMismatches(s, {0, 1, 2}, columns);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches));
    }

    void pickupPoint()
    {
        gUserClass = u"집하점"_s;
        gSABUNN = u"RNAG0001"_s;
        auto *s = search();
        // RNAG0001 has RN00001 and RN00003, but the second is a same-day customer, which leaves
        // the total and one customer.
        QCOMPARE(s->cxGrid1BandedTableView1->RecordCount(), 2);
        QCOMPARE(cell(s, 1, u"CUSNME"_s), u"익일상사"_s);
        QVERIFY(doubleClickSummary(s, 0, u"GIPCNT"_s));
        QCOMPARE(listColumn(s, u"DUNCDE"_s), QStringList{u"RN000009"_s});
        QCOMPARE(listColumn(s, u"ITMAMT"_s), QStringList{u"2000"_s}); // the customer's unit fare
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it; without
// that the Q_OBJECT members have no definition at link time.
QTEST_MAIN(tst_TfLI3066)
#include "tst_tfli3066.moc"
