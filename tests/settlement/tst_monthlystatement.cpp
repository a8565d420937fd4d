// The monthly settlement statement on a month of its own: the agency list and
// the customer statement for both return bases, the side sums and the claims
// left out, the billed total split into supply value and VAT, the customer
// popup after the agency box; and the money rules it is built on.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/bandedgrid.h"
#include "framework/session.h"
#include "platform/sqlquote.h"
#include "settlement/settlementmoney.h"
#include "settlement/tfli5005.h"
#include "shell/tfkdm.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The list runs from top to bottom. The deletes come first because the rows stay in the database
// after a run, and a second run would otherwise meet its own keys. They match dates and period
// keys from 203001 to 203009 and codes starting with TMS, so a row added here must fall in one of
// those ranges to be cleared next time.
const QStringList kFixture = {
    u"DELETE FROM L111_JN3 WHERE INDEXK LIKE '20300%'"_s,
    u"DELETE FROM M007 WHERE GIPDAT LIKE '20300%'"_s,
    u"DELETE FROM L503 WHERE BALDAT LIKE '20300%'"_s,
    u"DELETE FROM L500 WHERE BALDAT LIKE '20300%'"_s,
    u"DELETE FROM L501 WHERE BALDAT LIKE '20300%'"_s,
    u"DELETE FROM L118 WHERE DUNCDE LIKE 'TMS%'"_s,
    u"DELETE FROM J733 WHERE JUUMON LIKE '20300%'"_s,
    u"DELETE FROM L003 WHERE CUSCDE LIKE 'TMS%'"_s,
    u"DELETE FROM L101 WHERE SABUNN LIKE 'TMS%'"_s,
    u"INSERT INTO L101 (SABUNN, KORNME, DPTCDE) VALUES ('TMSA1', '정산영업갑', '701'), "
    u"('TMSA2', '정산영업을', '701'), ('TMSG1', '정산집하', '601')"_s,
    u"INSERT INTO L003 (CUSCDE, CUSNME, BIZSAB, GIPSAB, BANDAN, BOOAMT) VALUES "
    u"('TMS01', '가나상사', 'TMSA1', 'TMSG1', 2000, 50), ('TMS02', '다라물산', 'TMSA1', 'TMSG1', 1500, 0), "
    u"('TMS03', '마바유통', 'TMSA2', 'TMSG1', 1000, 0)"_s,
    // March settles returns from the scans; April has no period row.
    u"INSERT INTO J733 (JUUMON, ADMCHH, FRMDAT, TOODAT, BANGBN) VALUES "
    u"('203003', '1', '20300301', '20300307', 'Y'), ('203003', '2', '20300308', '20300314', 'Y')"_s,
    u"INSERT INTO L111_JN3 (INDEXK, GIPDAT, CUSCDE, BIZSAB, GIPSAB, CHLSIN, SINDAN, SINAMT, CHLCHK, BANCHK, "
    u"BANAMT, AIRAMT, DOOAMT, GIPSUW, BIZSUW, BOOAMT) VALUES "
    u"('2030031', '20300303', 'TMS01', 'TMSA1', 'TMSG1', 10, 2500, 25000, 3, 1, 2000, 1000, 500, 100, 50, "
    u"50), "
    u"('2030032', '20300310', 'TMS01', 'TMSA1', 'TMSG1', 4, 2500, 10000, 0, 0, 0, 0, 0, 100, 50, 50), "
    u"('2030031', '20300304', 'TMS03', 'TMSA2', 'TMSG1', 1, 3000, 3000, 0, 0, 0, 0, 0, 0, 0, 0), "
    u"('2030041', '20300403', 'TMS01', 'TMSA1', 'TMSG1', 10, 2500, 25000, 3, 1, 2000, 1000, 500, 100, 50, 50)"_s,
    u"INSERT INTO M007 (TAKCUS, DUNCDE, GIPDAT, WIPGBN, CUSCDE, YOOGUM) VALUES "
    u"('04', 'TMS0001', '20300305', '2', 'TMS01', 500), ('04', 'TMS0002', '20300306', '2', 'TMS01', 0), "
    u"('04', 'TMS0003', '20300306', '1', 'TMS01', 700), ('04', 'TMS0004', '20300309', '2', 'TMS02', 0), "
    u"('04', 'TMS0005', '20300405', '2', 'TMS01', 0)"_s,
    u"INSERT INTO L503 (BALDAT, BALSLN, CUSCDE, ORDQTY, BALAMT) VALUES "
    u"('20300310', 1, 'TMS01', 9, 9999), ('20300410', 1, 'TMS01', 2, 3000), ('20300411', 1, 'TMS02', 1, 1500)"_s,
    // Costs of a customer without a statement line are left out.
    u"INSERT INTO L500 (BALDAT, BALSLN, CUSCDE, BALAMT) VALUES ('20300312', 1, 'TMS01', 700), "
    u"('20300312', 2, 'TMS99', 5000)"_s,
    u"INSERT INTO L501 (BALDAT, BALSLN, CUSCDE, BALAMT) VALUES ('20300313', 1, 'TMS01', 300)"_s,
    // Only claims closed in the month count: not an open one, not last month's.
    u"INSERT INTO L118 (DUNCDE, CUSCDE, ENDDAT, CLIEND, CLIHAP) VALUES "
    u"('TMSC1', 'TMS01', '20300310', 'Y', 1200), ('TMSC2', 'TMS01', '20300311', '', 99999), "
    u"('TMSC3', 'TMS01', '20300215', 'Y', 88888)"_s,
    // May, worked by hand: return surcharges with fractions of a won, a
    // customer whose claims pass its charges, one whose claims meet them.
    u"INSERT INTO L101 (SABUNN, KORNME, DPTCDE) VALUES ('TMSA3', '정산영업병', '701')"_s,
    u"INSERT INTO L003 (CUSCDE, CUSNME, BIZSAB, GIPSAB, BANDAN, BOOAMT) VALUES "
    u"('TMS11', '분수상사', 'TMSA3', 'TMSG1', 0, 0), ('TMS12', '음수상사', 'TMSA3', 'TMSG1', 0, 0), "
    u"('TMS13', '영원상사', 'TMSA3', 'TMSG1', 0, 0)"_s,
    u"INSERT INTO J733 (JUUMON, ADMCHH, FRMDAT, TOODAT, BANGBN) VALUES ('203005', '1', '20300501', "
    u"'20300531', 'Y')"_s,
    u"INSERT INTO L111_JN3 (INDEXK, GIPDAT, CUSCDE, BIZSAB, GIPSAB, CHLSIN, SINDAN, SINAMT) VALUES "
    u"('2030051', '20300503', 'TMS11', 'TMSA3', 'TMSG1', 10, 4455, 44550), "
    u"('2030051', '20300503', 'TMS12', 'TMSA3', 'TMSG1', 1, 1000, 1000), "
    u"('2030051', '20300503', 'TMS13', 'TMSA3', 'TMSG1', 1, 3000, 3000)"_s,
    u"INSERT INTO M007 (TAKCUS, DUNCDE, GIPDAT, WIPGBN, CUSCDE, YOOGUM) VALUES "
    u"('04', 'TMS1101', '20300505', '2', 'TMS11', 500.50), ('04', 'TMS1102', '20300506', '2', 'TMS11', "
    u"250.25), ('04', 'TMS1201', '20300505', '2', 'TMS12', 0.60)"_s,
    u"INSERT INTO L118 (DUNCDE, CUSCDE, ENDDAT, CLIEND, CLIHAP) VALUES "
    u"('TMSC4', 'TMS12', '20300510', 'Y', 5000), ('TMSC5', 'TMS13', '20300511', 'Y', 3000)"_s,
};

// Reads a grid cell as a whole number, so "41,182" gives 41182. Text that is not a whole number,
// an empty cell included, gives 0, so an expected 0 here does not tell a blank cell from a printed
// zero.
qint64 number(const QString &text)
{
    // The copy is needed because remove() changes the string it is called on and text is const.
    return QString(text).remove(u',').toLongLong();
}

} // namespace

// The test functions share the rows loaded once by initTestCase and do not write to them, so they
// can run singly or in any order. What a test changes is its own screen, closed after it.
class tst_MonthlyStatement : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Opens a new screen, fills both search edits directly and runs the search. Without an agency
    // the edit is set to empty text. A null return means the screen did not open or the command
    // was not carried out, so callers check it before using the grids.
    TfLI5005 *search(const QString &month, const QString &agency = QString())
    {
        auto *s = f.open<TfLI5005>(u"LI5005"_s);
        if (!s)
            return nullptr;
        s->TAXDAT_SA->setText(month);
        s->BIZSAB_SA->setText(agency);
        return clickCommand(s, FindB) ? s : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(true), qPrintable(f.errorText()));
        // This runs after setUp, which prepares the database these statements go to. A statement
        // that fails stops here with its own text, and Qt Test then runs none of the test
        // functions.
        for (const QString &sql : kFixture)
            QVERIFY2(TestDatabase::exec(sql), qPrintable(sql));
    }
    // Qt Test calls this after each data row too, so no screen carries its search over to the next
    // row. The fixture's rows stay.
    void cleanup() { f.closeScreens(); }

    // The supply value is the total divided by 1.1 and rounded to whole won, and the VAT is what
    // remains. For 1000 won, 909.09 becomes 909 and leaves 91; for 1 won, 0.91 becomes 1 and
    // leaves no VAT.
    void splitsVat_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("supply");
        QTest::addColumn<qint64>("vat");
        // In hundredths of a won.
        QTest::newRow("11000") << qint64(1100000) << qint64(1000000) << qint64(100000);
        QTest::newRow("1000") << qint64(100000) << qint64(90900) << qint64(9100);
        QTest::newRow("-1000") << qint64(-100000) << qint64(-90900) << qint64(-9100);
        QTest::newRow("0") << qint64(0) << qint64(0) << qint64(0);
        QTest::newRow("1") << qint64(100) << qint64(100) << qint64(0);
        QTest::newRow("6") << qint64(600) << qint64(500) << qint64(100);
        QTest::newRow("105") << qint64(10500) << qint64(9500) << qint64(1000);
        // Beyond what 32 bits hold, still exact.
        QTest::newRow("large") << qint64(5500000000001100) << qint64(5000000000001000)
                               << qint64(500000000000100);
        // Fractions stay with the VAT; the supply value is whole won, an exact half to the even one.
        QTest::newRow("45300.75, half to even") << qint64(4530075) << qint64(4118200) << qint64(411875);
        // 45301.85 / 1.1 is exactly 41183.5, which goes up to the even 41184, while 41182.5 in the
        // row above goes down to 41182. The pair tells half-to-even from always rounding a half up
        // or always down.
        QTest::newRow("45301.85, half to even") << qint64(4530185) << qint64(4118400) << qint64(411785);
        QTest::newRow("-45300.75") << qint64(-4530075) << qint64(-4118200) << qint64(-411875);
        // -3999.40 / 1.1 is -3635.82, so the supply value is -3636 and the VAT keeps the fraction,
        // -363.40. The hand-worked month below bills this same amount.
        QTest::newRow("-3999.40") << qint64(-399940) << qint64(-363600) << qint64(-36340);
        QTest::newRow("0.50") << qint64(50) << qint64(0) << qint64(50);
    }
    void splitsVat()
    {
        QFETCH(qint64, total);
        const settlement::VatSplit s = settlement::splitVat(total);
        QFETCH(qint64, supply);
        QFETCH(qint64, vat);
        QCOMPARE(s.supply, supply);
        QCOMPARE(s.vat, vat);
        // Once the two compares above hold, this one can fail only when a data row's own supply
        // and VAT do not add up to its total, so it guards the table against a mistyped row.
        QCOMPARE(s.supply + s.vat, total);
    }

    void roundsHalvesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("rounded");
        QTest::newRow("0.5") << 0.5 << qint64(0);
        QTest::newRow("1.5") << 1.5 << qint64(2);
        QTest::newRow("2.5") << 2.5 << qint64(2);
        QTest::newRow("-2.5") << -2.5 << qint64(-2);
        QTest::newRow("2.51") << 2.51 << qint64(3);
        // 4294967296 is 2 to the power of 32. With .5 added it is still exact in a double, so this
        // is a true tie, and a result cut to 32 bits would show.
        QTest::newRow("beyond 32 bits") << 4294967296.5 << qint64(4294967296);
    }
    void roundsHalvesToEven()
    {
        QFETCH(double, value);
        QFETCH(qint64, rounded);
        QCOMPARE(settlement::roundHalfEven(value), rounded);
    }

    // A single digit is taken as the round, with spaces around it ignored. Text that is longer or
    // not a number gives 0, the same result as for "0" and for empty text.
    void roundNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("round");
        QTest::newRow("1") << u"1"_s << 1;
        QTest::newRow("9") << u" 9 "_s << 9;
        QTest::newRow("0") << u"0"_s << 0;
        QTest::newRow("10") << u"10"_s << 0;
        QTest::newRow("sql") << u"1' OR '1'='1"_s << 0;
        QTest::newRow("empty") << QString() << 0;
    }
    void roundNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, round);
        QCOMPARE(settlement::roundNumber(text), round);
    }

    // In March TMSA1 has 10 + 4 = 14 credit parcels. Its 4 collect returns are 1 from the
    // statement line plus 3 scans with WIPGBN 2, and the scan with WIPGBN 1 is the prepaid one. In
    // April the scan is ignored and the L503 quantities 2 and 1 join the 1 of the statement line,
    // which again makes 4.
    void listsAgencies_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QString>("agencies"); // code/credit/collect/return collect/return prepaid
        QTest::newRow("scans") << u"203003"_s << u"Y"_s << u"TMSA1/14/3/4/1 TMSA2/1/0/0/0 |4/15/3/4/1"_s;
        QTest::newRow("entries") << u"203004"_s << QString() << u"TMSA1/10/3/4/0 |3/10/3/4/0"_s;
    }
    void listsAgencies()
    {
        QFETCH(QString, month);
        QFETCH(QString, basis);
        QFETCH(QString, agencies);
        auto *s = search(month);
        QVERIFY(s);
        QCOMPARE(s->returnBasis(), basis);
        QStringList rows;
        // The count includes the totals row, which comes last. An empty grid fails the compare of
        // the joined rows, so the label check after it does not read row -1.
        const int n = s->grd2->RecordCount();
        for (int r = 0; r < n; ++r) {
            // The totals row is marked with a bar and its COLCNT in place of an agency code. That
            // number is the count of agencies plus 2: 4 for two agencies, 3 for one.
            QStringList cells{r == n - 1 ? u"|"_s + s->grd2->text(r, u"COLCNT"_s)
                                         : s->grd2->text(r, u"BIZSAB"_s)};
            for (const QString &c : {u"SINQTY"_s, u"CHKQTY"_s, u"BANCHK"_s, u"BANSUN"_s})
                cells << QString::number(number(s->grd2->text(r, c)));
            rows << cells.join(u'/');
        }
        QCOMPARE(rows.join(u' '), agencies);
        QCOMPARE(s->grd2->text(n - 1, u"BIZSABDSC"_s), u"합 계"_s);
    }

    // For TMS01 in March, GIPAMT is 35000 for parcels plus 2000 and two scans at 2000, so 41000.
    // BOOAMT is 50 x 17 parcels = 850. Adding 500, 850, 1000, 500 and 700 gives JUNAMT 44550; less
    // the claim of 1200 and the cost of 300, TOTAMT is 43050.
    void buildsCustomerStatement_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("cuscde");
        QTest::addColumn<QString>("values"); // column=value, the rest not checked
        QTest::newRow("scans, all side sums")
            << u"203003"_s << u"TMS01"_s
            << u"SINQTY=14 BANCHK=3 BANSUN=1 GIPQTY=17 GIPAMT=41000 YOOGUM=500 BOOAMT=850 AIRAMT=1000 "
               u"DOOAMT=500 ETCAMT=700 JUNAMT=44550 BUNAMT=1200 ET1AMT=300 CHAAMT=1500 TOTAMT=43050 "
               u"GONAMT=39136 VATAMT=3914 GIPSUU=100 GIPSUW=1700"_s;
        QTest::newRow("scans, returns only")
            << u"203003"_s << u"TMS02"_s
            << u"SINQTY=0 BANCHK=1 BANSUN=0 GIPAMT=1500 BOOAMT=0 ETCAMT=0 BUNAMT=0 TOTAMT=1500 GONAMT=1364 "
               u"VATAMT=136 SINDAN=0 GIPSUW=0"_s;
        // April takes return amounts as entered: 25000 + 2000 + 3000 = 30000. Two returns at the
        // unit price of 2000 would have given 31000, so the row shows which basis was used.
        QTest::newRow("entries")
            << u"203004"_s << u"TMS01"_s
            << u"SINQTY=10 BANCHK=3 BANSUN=0 GIPAMT=30000 YOOGUM=0 BOOAMT=650 ETCAMT=0 BUNAMT=0 JUNAMT=32150 "
               u"TOTAMT=32150 GONAMT=29227 VATAMT=2923"_s;
        QTest::newRow("entries, returns only")
            << u"203004"_s << u"TMS02"_s << u"BANCHK=1 BANAMT=1500 TOTAMT=1500 GONAMT=1364 VATAMT=136"_s;
    }
    void buildsCustomerStatement()
    {
        QFETCH(QString, month);
        QFETCH(QString, cuscde);
        QFETCH(QString, values);
        auto *s = search(month, u"TMSA1"_s);
        QVERIFY(s);
        const int r = s->wf_find_grd(cuscde);
        QVERIFY(r >= 0);
        // The pairs are split at spaces, so a value in the table must not contain one.
        for (const QString &pair : values.split(u' ')) {
            const QString column = pair.section(u'=', 0, 0);
            QVERIFY2(number(s->grd->text(r, column)) == pair.section(u'=', 1).toLongLong(),
                     qPrintable(column + u" is "_s + s->grd->text(r, column)));
        }
        // Two customers, the totals row numbered after a gap.
        QCOMPARE(s->grd->RecordCount(), 3);
        QCOMPARE(s->grd->text(2, u"COLCNT"_s), u"4"_s);
        QCOMPARE(s->grd->text(2, u"CUSNME"_s), u"총 계"_s);
        QCOMPARE(number(s->grd->text(2, u"TOTAMT"_s)),
                 number(s->grd->text(0, u"TOTAMT"_s)) + number(s->grd->text(1, u"TOTAMT"_s)));
        // TMS99 has a head-office cost in March and no statement line, so it must not get a row of
        // its own.
        QCOMPARE(s->wf_find_grd(u"TMS99"_s), -1);
    }

    // The statement of a month worked out by hand: the return surcharges'
    // fractions kept up to the billed total, which is split as it stands.
    void handWorkedMonth_data()
    {
        QTest::addColumn<QString>("cuscde"); // empty: the totals row
        QTest::addColumn<QString>("values");
        QTest::newRow("fractions") << u"TMS11"_s
                                   << u"BANCHK=2 YOOGUM=751 JUNAMT=45,301 TOTAMT=45,301 GONAMT=41,182 "
                                      u"VATAMT=4,119"_s;
        // 1000 + 0.60 - 5000 is -3999.40. The charges show as 1,001 and the total as -3,999, each
        // rounded from the exact amount, so the printed figures need not add up to the last won.
        QTest::newRow("claims past the charges")
            << u"TMS12"_s
            << u"YOOGUM=1 JUNAMT=1,001 BUNAMT=5,000 CHAAMT=5,000 TOTAMT=-3,999 GONAMT=-3,636 VATAMT=-363"_s;
        QTest::newRow("nothing to bill")
            << u"TMS13"_s << u"JUNAMT=3,000 BUNAMT=3,000 TOTAMT=0 GONAMT=0 VATAMT=0"_s;
        // The total is summed before rounding: 45300.75 - 3999.40 + 0 = 41301.35, shown as 41,301.
        // Adding the printed rows would give 41,302.
        QTest::newRow("totals") << QString()
                                << u"YOOGUM=751 TOTAMT=41,301 GONAMT=37,546 VATAMT=3,755 BUNAMT=8,000"_s;
    }
    // Unlike the tests that use search(), this one enters the month and agency by keyboard. It
    // compares the cell text as printed, so thousands separators and minus signs count as well.
    void handWorkedMonth()
    {
        auto *s = f.open<TfLI5005>(u"LI5005"_s);
        QVERIFY(s);
        QVERIFY(focusByTab(s->TAXDAT_SA));
        // Selecting all first makes the typed month replace what the edit holds.
        QTest::keyClick(s->TAXDAT_SA, Qt::Key_A, Qt::ControlModifier);
        typeText(s->TAXDAT_SA, u"203005"_s);
        QVERIFY(focusByTab(s->BIZSAB_SA));
        typeText(s->BIZSAB_SA, u"TMSA3"_s);
        QTest::keyClick(s->BIZSAB_SA, Qt::Key_Tab);
        QVERIFY(pressCommand(s, FindB));
        QCOMPARE(s->grd->RecordCount(), 4);
        QFETCH(QString, cuscde);
        // Three customers fill rows 0 to 2, so the totals are in row 3.
        const int r = cuscde.isEmpty() ? 3 : s->wf_find_grd(cuscde);
        QVERIFY(r >= 0);
        QFETCH(QString, values);
        for (const QString &pair : values.split(u' ')) {
            const QString column = pair.section(u'=', 0, 0);
            QCOMPARE(column + u'=' + s->grd->text(r, column), pair);
        }
    }

    void emptyMonthSaysSo_data()
    {
        QTest::addColumn<QString>("month");
        QTest::newRow("empty") << QString();
        QTest::newRow("no rows") << u"203012"_s;
    }
    // A first search that finds rows is needed before the empty one. The second search then has to
    // empty the agency list and leave the customer statement of the first on screen.
    void emptyMonthSaysSo()
    {
        QFETCH(QString, month);
        auto *s = search(u"203003"_s);
        QVERIFY(s);
        const int shown = s->grd->RecordCount();
        // With no rows here, the last compare would hold for a statement that had never been
        // filled.
        QVERIFY(shown > 0);
        s->TAXDAT_SA->setText(month);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u"조회된 결과가 없습니다..."_s);
        QCOMPARE(s->grd2->RecordCount(), 0);
        QCOMPARE(s->grd->RecordCount(), shown);
    }

    // The customer popup's query must begin with the user's customer rights and add the agency as
    // a further condition. The agency text has quotes in it, and it must arrive as one quoted
    // value, not as SQL of its own.
    void agencyKeepsCustomerRights()
    {
        auto *s = search(u"203003"_s);
        QVERIFY(s);
        const QString rights = TfKDM::gm_cuscdeauthority_make(QString());
        // Typed into the agency edit and left with Tab.
        retypeText(s->BIZSAB_SA, u"TMSA1' OR '1'='1"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The query is read after the Tab, since leaving the agency edit is what the test relies
        // on to bring it up to date.
        const QString query = s->CUSCDE_SA->GetAttribute()->Query;
        QVERIFY2(query.startsWith(rights), qPrintable(query));
        QVERIFY2(query.contains(u"BIZSAB = "_s + sqlQuote(u"TMSA1' OR '1'='1"_s)), qPrintable(query));
    }
};

// The class is declared in a .cpp file, so the .moc include has to follow it here. It supplies the
// meta-object data through which Qt Test finds the private slots.
QTEST_MAIN(tst_MonthlyStatement)
#include "tst_monthlystatement.moc"
