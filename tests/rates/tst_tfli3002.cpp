// The customer daily delivery rate: one customer's outgoing waybills by
// pickup date, the bands by listed lead times, the customer required and
// fixed for customer users, and the list's masking, fare and air fee.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/session.h"
#include "rates/tfli3002.h"
#include "tests/rates/ratefixture.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/tracking/trackingstub.h"

#include <QTabWidget>
#include <QTest>

// Checks one customer's daily rates on a single date, 1999-09-01, with nine waybills of which
// seven belong in the counts. search types the date and the customer and presses Find; the tests
// then read the total and date records, or double-click a count and read the list. With a single
// day both records hold the same numbers. Customer, user class and screen state are globals that
// decide what a new screen shows, so init clears them before each test opens one.
static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

// The expected counts and rates are worked out from the rows in initTestCase, so a change to one
// of those rows has to be followed through counts_data and listedRow_data.
class tst_TfLI3002 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Returns null if Find could not be clicked. The customer has to be typed because this screen
    // refuses to search without one; customerRequired covers that case.
    TfLI3002 *search()
    {
        auto *s = f.open<TfLI3002>();
        s->FRMDAT_SA->setText(u"19990901"_s);
        s->TOODAT_SA->setText(u"19990901"_s);
        s->CUSCDE_SA->setText(u"RD00001"_s);
        return clickCommand(s, FindB) ? s : nullptr;
    }

    // A waybill that is not in the list gives a marker text, so the comparison fails with a
    // readable reason and not with a value from the wrong row.
    QString listed(TfLI3002 *s, const QString &duncde, const QString &field)
    {
        const int r = int(listColumn(s, u"DUNCDE"_s).indexOf(duncde));
        return r < 0 ? u"(not listed)"_s : s->grd2->GetCellOfTextArray(s->grd2->FindCi(field), r).toString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(), qPrintable(f.errorText()));
        // 2500 is the customer's unit price, which the list shows for a waybill whose own fare is
        // 0.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L003 (CUSCDE, CUSNME, CUSDAN) VALUES ('RD00001', '일별상사', 2500), "
            u"('RD00002', '다른상사', 0)"_s));
        const QString d = u"19990901"_s;
        // RD000008 is left out as a return pickup and RD000009 belongs to the other customer,
        // which leaves seven. Of these, 1, 2, 3, 4 and 7 are delivered, 1 and 5 are dispatched,
        // and 6 is the send-back.
        const QList<Waybill> rows = {
            {.duncde = u"RD000001"_s,
             .date = d,
             .sooyoo = 0.1,
             .wipdat = d,
             .sabdat = d,
             .baecde = u"01"_s,
             .cuscde = u"RD00001"_s},
            {.duncde = u"RD000002"_s, .date = d, .sooyoo = 1, .baecde = u"02"_s, .cuscde = u"RD00001"_s},
            {.duncde = u"RD000003"_s, .date = d, .sooyoo = 1.5, .baecde = u"01"_s, .cuscde = u"RD00001"_s},
            {.duncde = u"RD000004"_s, .date = d, .sooyoo = 0.5, .baecde = u"01"_s, .cuscde = u"RD00001"_s},
            {.duncde = u"RD000005"_s, .date = d, .sooyoo = 2, .sabdat = d, .cuscde = u"RD00001"_s},
            {.duncde = u"RD000006"_s, .date = d, .baecde = u"05"_s, .hancde = u"1"_s, .cuscde = u"RD00001"_s},
            {.duncde = u"RD000007"_s, .date = d, .baecde = u"01"_s, .hancde = u"2"_s, .cuscde = u"RD00001"_s},
            {.duncde = u"RD000008"_s, .date = d, .baecde = u"01"_s, .cuscde = u"RD00001"_s, .pikchk = u"2"_s},
            {.duncde = u"RD000009"_s, .date = d, .baecde = u"01"_s, .cuscde = u"RD00002"_s},
        };
        for (const Waybill &w : rows)
            QVERIFY2(insert(w), qPrintable(w.duncde));
        // Sets columns straight in L111 after the insert. RD000001 gets the edge cases for
        // masking, fare and air fee, and RD000002 the ordinary ones to compare with.
        for (const QString &sql :
             {u"UPDATE L111 SET BAECDE = '05' WHERE DUNCDE = 'RD000006'"_s,
              u"UPDATE L111 SET MEMNME = '', OWNTEL = '12', OWNZIP = '69123', ITMAMT = 0, REVMAN = '김인수' "
              u"WHERE DUNCDE = 'RD000001'"_s,
              u"UPDATE L111 SET OWNZIP = '06236', ITMAMT = 3000 WHERE DUNCDE = 'RD000002'"_s})
            QVERIFY2(TestDatabase::exec(sql), qPrintable(sql));
    }
    void init()
    {
        gUserClass = u"사원"_s;
        // customerUser sets this, and a value left behind would fill in the customer that
        // customerRequired expects to be missing.
        gCUSCDE.clear();
        gCUSNME.clear();
        RateScreen::stateOf(u"LI3002"_s) = {};
        // customerRequired checks for exactly one message, so those of earlier tests must be gone.
        f.messages().clear();
    }
    void cleanup() { f.closeScreens(); }

    void counts_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::newRow("outgoing of the customer") << u"GIPCNT"_s << u"7"_s;
        QTest::newRow("arrived") << u"WIPCNT"_s << u"1"_s;
        QTest::newRow("dispatched") << u"SACCNT"_s << u"2"_s;
        QTest::newRow("delivered") << u"BAECNT"_s << u"5"_s;
        // Counts the listed lead times and not a range: RD000004 with 0.5 is under one day but is
        // not among them. RD000001 and RD000002 make the 2.
        QTest::newRow("D+1: 0.1 and 1") << u"D10CNT"_s << u"2"_s;
        QTest::newRow("D+1.5: 0.1, 1 and 1.5") << u"D15CNT"_s << u"3"_s;
        // RD000006 with result 05 and RD000005, which is given no result. A missing result must
        // count as not delivered and not drop out of the comparison.
        QTest::newRow("not delivered, '' included") << u"GIPMII"_s << u"2"_s;
        QTest::newRow("dispatched, not delivered") << u"SACMII"_s << u"1"_s;
        QTest::newRow("waybill result 05") << u"MIICNT"_s << u"1"_s;
        QTest::newRow("send-backs") << u"BANCNT"_s << u"1"_s;
        QTest::newRow("redirected") << u"CHBCNT"_s << u"1"_s;
        // 2 of 7 pickups; the next two rates are 3 of 7 and 5 of 7.
        QTest::newRow("D+1 rate") << u"D10RTO"_s << u"28.57%"_s;
        QTest::newRow("D+1.5 rate") << u"D15RTO"_s << u"42.86%"_s;
        QTest::newRow("pickup rate") << u"GIPRTO"_s << u"71.43%"_s;
        // Of the two dispatched, RD000001 is delivered and RD000005 is not, so 1/2. The five
        // deliveries in all are not the numerator here, as most of them have no dispatch date.
        QTest::newRow("dispatch rate") << u"SACRTO"_s << u"50.00%"_s;
    }
    void counts()
    {
        QFETCH(QString, column);
        QFETCH(QString, value);
        auto *s = search();
        QCOMPARE(s->cxGrid1BandedTableView1->RecordCount(), 2);
        // The total label has a space in it here, unlike that of the screen by date.
        QCOMPARE(cell(s, 0, u"GIPDAT"_s), u"합 계"_s);
        QCOMPARE(cell(s, 1, u"GIPDAT"_s), u"1999-09-01"_s);
        QCOMPARE(cell(s, 1, column), value);
        QCOMPARE(cell(s, 0, column), value);
    }

    void listsFollowCounts()
    {
        auto *s = search();
        QStringList columns;
        // The columns come from the screen's own table of counts, so a count added there is
        // checked without a change here.
        for (const rates::CountSpec &c : TfLI3002::counts())
            columns << c.name;
        const QString mismatches = listMismatches(s, {0, 1}, columns);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches));
    }

    void listedRow_data()
    {
        QTest::addColumn<QString>("duncde");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // An empty name is shown as an asterisk, and a telephone of two digits, too short to keep
        // a part of, as three.
        QTest::newRow("empty name") << u"RD000001"_s << u"MEMNME"_s << u"*"_s;
        QTest::newRow("short telephone") << u"RD000001"_s << u"OWNTEL"_s << u"***"_s;
        // This screen hides the last three digits of a number, where the one by date hides four.
        QTest::newRow("mobile") << u"RD000001"_s << u"MODTEL"_s << u"01098765***"_s;
        QTest::newRow("receiving person") << u"RD000001"_s << u"REVMAN"_s << u"김인*"_s;
        // The fare of RD000001 is 0, so the customer's 2500 takes its place. RD000002 has a fare
        // of 3000 and keeps it.
        QTest::newRow("unit price for no fare") << u"RD000001"_s << u"ITMAMT"_s << u"2500"_s;
        // Zip 69123 starts with 69 and brings the air fee of 1000; 06236 brings none.
        QTest::newRow("air fee by zip 69") << u"RD000001"_s << u"AIRAMT"_s << u"1000"_s;
        QTest::newRow("own fare") << u"RD000002"_s << u"ITMAMT"_s << u"3000"_s;
        QTest::newRow("no air fee") << u"RD000002"_s << u"AIRAMT"_s << u"0"_s;
        QTest::newRow("send-back kind") << u"RD000006"_s << u"DUNGBN"_s << u"반송"_s;
        QTest::newRow("fractional lead time") << u"RD000003"_s << u"SOOYOO"_s << u"1.5"_s;
    }
    void listedRow()
    {
        QFETCH(QString, duncde);
        QFETCH(QString, field);
        QFETCH(QString, value);
        auto *s = search();
        QVERIFY(doubleClickSummary(s, 1, u"GIPCNT"_s));
        QCOMPARE(listed(s, duncde, field), value);
    }

    void customerRequired()
    {
        auto *s = f.open<TfLI3002>();
        QVERIFY(clickCommand(s, FindB));
        // Exactly one message: the search stops at the missing customer and does not go on to
        // report an empty result.
        QCOMPARE(f.messages().count(), 1);
        QCOMPARE(f.messages().last().text, u"거래처 코드를 입력하세요."_s);
        QCOMPARE(s->cxGrid1BandedTableView1->RecordCount(), 0);
    }

    void customerUser_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("requests");
        QTest::newRow("own customer") << u"RD00001"_s << u"7"_s;
        // A customer user without a customer code is stopped by the same message as an employee
        // who leaves the field empty.
        QTest::newRow("without a customer") << QString() << QString();
    }
    void customerUser()
    {
        QFETCH(QString, customer);
        QFETCH(QString, requests);
        // Both globals are set before the screen opens, because the customer is taken from them
        // and is not typed in this test.
        gUserClass = u"거래처"_s;
        gCUSCDE = customer;
        auto *s = f.open<TfLI3002>();
        // The field is hidden, so the user cannot change the customer, yet the search still uses
        // it: 7 pickups for RD00001.
        QVERIFY(s->CUSCDE_SA->isHidden());
        s->FRMDAT_SA->setText(u"19990901"_s);
        s->TOODAT_SA->setText(u"19990901"_s);
        QVERIFY(clickCommand(s, FindB));
        if (requests.isEmpty())
            QCOMPARE(f.messages().last().text, u"거래처 코드를 입력하세요."_s);
        else
            QCOMPARE(cell(s, 0, u"GIPCNT"_s), requests);
    }
};

// The test class is defined in this .cpp, so its moc code is included below for the Q_OBJECT parts
// to link.
QTEST_MAIN(tst_TfLI3002)
#include "tst_tfli3002.moc"
