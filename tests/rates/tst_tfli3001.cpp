// The rate frame and the delivery rate by date over waybills of 1999 written
// here: lead-time bands, rates and the total row, exclusions, the search
// conditions, each count's list against its count, paging, masking by
// department, the tracking windows, and both exports.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/bandedgrid.h"
#include "framework/grid/tktgrid.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "platform/sqlquote.h"
#include "rates/tfli3001.h"
#include "tests/rates/ratefixture.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/tracking/trackingstub.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// Drives the delivery rate screen against waybills that initTestCase writes once, each group on
// its own 1999 pickup dates so the groups' counts do not mix. Tests type a date range, press Find
// and read the summary grid, where record 0 is the total row and the dates follow. Double-clicking
// a count fills the list in grd2, and the page and column it remembers live in a state shared per
// screen class. init therefore resets that state and the user globals before each test. The static
// registration runs before main, so the stub is in place when a list row opens tracking.
static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

namespace {

// Dates are typed as 19990310 but shown as 1999-03-10, so pass the shown form here.
int recordOf(TfLI3001 *s, const QString &date)
{
    return recordWith(s, u"GIPDAT"_s, date);
}

} // namespace

// Qt Test runs initTestCase once, then init and cleanup around each test function, and around each
// data row of one that has a _data function. The waybills are shared by all tests, so a row added
// on a date in use changes the numbers expected for that date.
class tst_TfLI3001 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Opens a new screen each time instead of reusing one, so a test that calls it twice has two
    // windows open over the same class state. Null means that Find could not be clicked; a search
    // without results still returns the screen and leaves its message.
    TfLI3001 *search(const QString &from, const QString &to)
    {
        auto *s = f.open<TfLI3001>();
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(to);
        return clickCommand(s, FindB) ? s : nullptr;
    }

private slots:
    void initTestCase()
    {
        // A failed check in initTestCase makes Qt Test skip the test functions, so a half-written
        // data set does not show up as wrong rates.
        QVERIFY2(f.setUp(), qPrintable(f.errorText()));
        // The exports write into this folder, and creating a file does not create its folder.
        // exportFailure relies on that with a subfolder that is left missing.
        QVERIFY(QDir().mkpath(qEnvironmentVariable("PARVEX_TEST_TMP")));
        // The second agency's name sorts before the first's although it is inserted after it.
        // frameHelpers uses this to tell sorting by name from insertion order.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L101 (SABUNN, KORNME, DPTCDE) VALUES ('RTAG0001', '배송대리점', '601'), "
            u"('RTAG0002', '둘째대리점', '601')"_s));
        // A pickup employee listed under two agencies.
        QVERIFY(
            TestDatabase::exec(u"INSERT INTO G101 (SABUNN, SABUN1, KORNME) VALUES ('RTAG0001', 'RTEM0001', "
                               u"'집하사원'), ('RTAG0002', 'RTEM0001', '집하사원')"_s));
        QList<Waybill> rows;
        // 1999-03-01: 10 picked up, 4 dispatched, 3 of them delivered.
        for (int i = 1; i <= 10; ++i) {
            // Numbers run from RT010001 to RT010010. Four digits with leading zeros keep them the
            // same length.
            Waybill w{.duncde = u"RT01%1"_s.arg(QString::number(i).rightJustified(4, u'0')),
                      .date = u"19990301"_s};
            // Four dispatched of ten, and the three delivered below are among these four. That
            // gives ratesAndTotal 3/10 = 30.00% of the pickups and 3/4 = 75.00% of the dispatched.
            if (i <= 4)
                w.sabdat = u"19990302"_s;
            if (i <= 3) {
                w.baedat = u"19990302"_s;
                w.baecde = u"01"_s;
            }
            rows << w;
        }
        // Never counted: the excluded customer, a return pickup, progress without its waybill.
        rows << Waybill{.duncde = u"RT019001"_s, .date = u"19990301"_s, .cuscde = u"SK00003"_s}
             << Waybill{.duncde = u"RT019002"_s, .date = u"19990301"_s, .pikchk = u"2"_s}
             << Waybill{.duncde = u"RT019003"_s, .date = u"19990301"_s, .noWaybill = true};
        // One lead time a day for the bands.
        const QList<double> leads = {0, 0.05, 0.1, 0.5, 1, 1.2, 2.5, 3, 4};
        // Lead time i falls on March 10 + i, so 0 is on the 10th and 4 on the 18th. bands_data
        // names these dates, so a lead time inserted in the middle of the list moves the later
        // ones by a day.
        for (int i = 0; i < leads.size(); ++i)
            rows << Waybill{.duncde = u"RT02%1"_s.arg(QString::number(i).rightJustified(4, u'0')),
                            .date = u"199903%1"_s.arg(10 + i),
                            .sooyoo = leads.at(i)};
        // The total row's rate: 1 of 1 and 0 of 99 within a day.
        rows << Waybill{.duncde = u"RT030001"_s, .date = u"19990320"_s, .sooyoo = 1};
        // No lead time is set, so these 99 add to the pickups but not to the one-day band. With
        // the single waybill of the 20th the total is 1 of 100.
        for (int i = 1; i <= 99; ++i)
            rows << Waybill{.duncde = u"RT04%1"_s.arg(QString::number(i).rightJustified(4, u'0')),
                            .date = u"19990321"_s};
        // 1999-03-05: one of every kind.
        const QString d = u"19990305"_s;
        // searchConditions counts on these nine: hancde 1 and 2 occur once each, leaving seven
        // normal, wipgbn 2 and 3 are given once each, and RT050008 alone has the second agency and
        // customer RT00002. The two residual rows give the JANRUU count of 2 in listsFollowCounts.
        // A row added here changes those numbers.
        rows << Waybill{.duncde = u"RT050001"_s,
                        .date = d,
                        .sooyoo = 0.8,
                        .wipdat = d,
                        .sabdat = d,
                        .baedat = d,
                        .baecde = u"01"_s}
             << Waybill{.duncde = u"RT050002"_s, .date = d, .wipdat = d, .sabdat = d, .baecde = u"05"_s}
             << Waybill{.duncde = u"RT050003"_s, .date = d, .hancde = u"1"_s, .wipgbn = u"2"_s}
             << Waybill{.duncde = u"RT050004"_s, .date = d, .hancde = u"2"_s, .wipgbn = u"3"_s}
             // Residual with a delivery date but no delivered result: counted as residual.
             << Waybill{.duncde = u"RT050005"_s, .date = d, .wipdat = d, .baedat = d, .residual = true}
             << Waybill{.duncde = u"RT050006"_s, .date = d, .residual = true}
             // No pickup scan date on the progress row: still picked up by the waybill's date.
             << Waybill{.duncde = u"RT050007"_s, .date = d, .gipdat = QString()}
             << Waybill{.duncde = u"RT050008"_s,
                        .date = d,
                        .cuscde = u"RT00002"_s,
                        .sabunn = u"RTAG0002"_s,
                        .gipsab = u"RTEM0001"_s,
                        .gipdae = u"RTAG0002"_s}
             << Waybill{.duncde = u"RT050009"_s, .date = d, .sooyoo = 3.5, .baedat = d, .baecde = u"02"_s};
        // The waybill number is the failure message, so a refused insert can be traced to its row.
        for (const Waybill &w : rows)
            QVERIFY2(insert(w), qPrintable(w.duncde));
        // The sizes sit around the list's page of 5,000 rows: exactly one page, one row more, and
        // two pages and a row. The three SQL texts are joined with semicolons, split into
        // statements again and run one by one.
        for (const QString &sql : TestDatabase::splitStatements(
                 bulk(u"19990401"_s, u"RT41"_s, 5000) + u";"_s + bulk(u"19990402"_s, u"RT42"_s, 5001) +
                 u";"_s + bulk(u"19990403"_s, u"RT43"_s, 10001)))
            QVERIFY2(TestDatabase::exec(sql), qPrintable(sql));
    }
    // masking changes the department and agencyUser the user class, so both are put back here and
    // not at the end of those tests, where a failed check would skip it.
    void init()
    {
        gUserClass = u"사원"_s;
        gAgencyEmployee.clear();
        gDPTCDE = u"103"_s;
        // The state outlives the windows, so without this reset a page or column from the previous
        // test would still be there.
        RateScreen::stateOf(u"LI3001"_s) = {};
    }
    // Runs after a failed test too, so its windows do not stay open for the next one, which
    // matters to trackingWindows because it counts open windows.
    void cleanup() { f.closeScreens(); }

    void bands_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("bands"); // D00 D05 D07 D10 D15 D20 D30
        // A lead time of 0 falls in none of the bands, not even the shortest.
        QTest::newRow("0") << u"1999-03-10"_s << u"0000000"_s;
        // The bands up to D20 are cumulative: a short lead time counts in its own band and in each
        // longer one. D30 stands apart and starts at 3 days.
        QTest::newRow("0.05") << u"1999-03-11"_s << u"1111110"_s;
        QTest::newRow("0.1") << u"1999-03-12"_s << u"1111110"_s;
        // 0.5 is past D00 but still inside D05, so the upper edge of D05 is inclusive. The same
        // holds for D10 with the lead time of 1 in the next row.
        QTest::newRow("0.5") << u"1999-03-13"_s << u"0111110"_s;
        QTest::newRow("1") << u"1999-03-14"_s << u"0001110"_s;
        QTest::newRow("1.2") << u"1999-03-15"_s << u"0000110"_s;
        // 2.5 lies between D20 and D30 and is counted in neither, so the bands need not add up to
        // the pickups.
        QTest::newRow("2.5") << u"1999-03-16"_s << u"0000000"_s;
        QTest::newRow("3") << u"1999-03-17"_s << u"0000001"_s;
        QTest::newRow("4") << u"1999-03-18"_s << u"0000001"_s;
    }
    void bands()
    {
        QFETCH(QString, date);
        QFETCH(QString, bands);
        // One search covers all nine dates, so the row under test has to be found by its date.
        auto *s = search(u"19990310"_s, u"19990318"_s);
        const int r = recordOf(s, date);
        // Record 0 is the total row, so a date's record must be greater than 0.
        QVERIFY(r > 0);
        const QStringList names = {u"D00CNT"_s, u"D05CNT"_s, u"D07CNT"_s, u"D10CNT"_s,
                                   u"D15CNT"_s, u"D20CNT"_s, u"D30CNT"_s};
        QString got;
        // Each date has one waybill, so every count is a single 0 or 1 and the seven join into one
        // string that shows the whole pattern when it differs.
        for (const QString &n : names)
            got += cell(s, r, n);
        QCOMPARE(got, bands);
        QCOMPARE(cell(s, r, u"GIPCNT"_s), u"1"_s);
    }

    void ratesAndTotal()
    {
        auto *s = search(u"19990301"_s, u"19990301"_s);
        // The total row and one date.
        QCOMPARE(s->cxGrid1BandedTableView1->RecordCount(), 2);
        QCOMPARE(cell(s, 1, u"COLCNT"_s), u"1"_s);
        QCOMPARE(cell(s, 1, u"GIPDAT"_s), u"1999-03-01"_s);
        QCOMPARE(cell(s, 1, u"GIPCNT"_s), u"10"_s); // the excluded three are not counted
        QCOMPARE(cell(s, 1, u"GIPRTO"_s), u"30.00%"_s);
        QCOMPARE(cell(s, 1, u"SACRTO"_s), u"75.00%"_s);
        QCOMPARE(cell(s, 0, u"GIPDAT"_s), u"합계"_s);
        // The total row has no row number; numbering starts with 1 at the first date.
        QVERIFY(cell(s, 0, u"COLCNT"_s).isEmpty());

        s->FRMDAT_SA->setText(u"19990320"_s);
        s->TOODAT_SA->setText(u"19990321"_s);
        QVERIFY(clickCommand(s, FindB));
        // 1 pickup on the 20th and 99 on the 21st. The uneven sizes matter: the rate of the sums
        // is 1/100 = 1.00%, while the mean of the two daily rates would be 50.00%.
        QCOMPARE(cell(s, 0, u"GIPCNT"_s), u"100"_s);
        QCOMPARE(cell(s, 0, u"D10RTO"_s), u"1.00%"_s); // of the sums, not the mean of 100% and 0%
        QCOMPARE(cell(s, 1, u"D10RTO"_s), u"100.00%"_s);
        QCOMPARE(cell(s, 2, u"D10RTO"_s), u"0.00%"_s);
        // The divisor is zero here, and the rate must come out as 0.00% and not as an empty or
        // invalid number.
        QCOMPARE(cell(s, 2, u"SACRTO"_s), u"0.00%"_s); // nothing dispatched
    }

    void searchConditions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("fare");
        QTest::addColumn<QString>("agency");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("picked");
        // An empty string in the last column stands for a search without results; otherwise it is
        // the pickup count in the total row.
        QTest::newRow("all") << 0 << 0 << QString() << QString() << u"9"_s;
        // Nine less the send-back RT050003 and the redirected RT050004.
        QTest::newRow("normal") << 1 << 0 << QString() << QString() << u"7"_s;
        QTest::newRow("send-back") << 2 << 0 << QString() << QString() << u"1"_s;
        QTest::newRow("redirected") << 3 << 0 << QString() << QString() << u"1"_s;
        // RT050003 is the row written with wipgbn 2, and RT050004, for the next case, the one with
        // 3.
        QTest::newRow("collect") << 0 << 2 << QString() << QString() << u"1"_s;
        QTest::newRow("credit") << 0 << 3 << QString() << QString() << u"1"_s;
        QTest::newRow("agency") << 0 << 0 << u"RTAG0002"_s << QString() << u"1"_s;
        QTest::newRow("customer") << 0 << 0 << QString() << u"RT00002"_s << u"1"_s;
        // The typed quotes must reach the query as part of the customer code. No customer has that
        // code, so nothing is found; if the quotes ended the literal, the condition would hold for
        // all rows.
        QTest::newRow("quote typed") << 0 << 0 << QString() << u"RT' OR '1'='1"_s << QString();
    }
    void searchConditions()
    {
        QFETCH(int, kind);
        QFETCH(int, fare);
        QFETCH(QString, agency);
        QFETCH(QString, customer);
        QFETCH(QString, picked);
        auto *s = f.open<TfLI3001>();
        s->FRMDAT_SA->setText(u"19990305"_s);
        s->TOODAT_SA->setText(u"19990305"_s);
        // The conditions are set by position in the combo boxes, so reordering their items changes
        // what these cases search for.
        s->SNGGBN_SA->setCurrentIndex(kind);
        s->WIPGBN_SA->setCurrentIndex(fare);
        s->DAESAB_SA->setText(agency);
        s->CUSCDE_SA->setText(customer);
        QVERIFY(clickCommand(s, FindB));
        if (picked.isEmpty()) {
            // Without results the grid has no total row either, so cell must not be read in this
            // branch.
            QCOMPARE(s->cxGrid1BandedTableView1->RecordCount(), 0);
            QCOMPARE(f.messages().last().text, u"조회된 결과가 없습니다..."_s);
        } else {
            QCOMPARE(cell(s, 0, u"GIPCNT"_s), picked);
        }
    }

    void dateCorrection_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // The end date is raised to the start date; the two are not swapped.
        QTest::newRow("from after to") << u"19990305"_s << u"19990301"_s;
        QTest::newRow("empty to") << u"19990305"_s << QString();
    }
    void dateCorrection()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        auto *s = search(from, to);
        QCOMPARE(s->TOODAT_SA->valueText(), from);
        // The total and March 5 alone. The end date would read the same after a swap, but March 1
        // has pickups too and would add a record, so this count tells the two apart.
        QCOMPARE(s->cxGrid1BandedTableView1->RecordCount(), 2);
    }

    void emptySearchEmptiesSummary()
    {
        // Fills the grid first, so the empty search that follows has old rows to remove.
        auto *s = search(u"19990301"_s, u"19990301"_s);
        QCOMPARE(s->cxGrid1BandedTableView1->RecordCount(), 2);
        s->FRMDAT_SA->setText(u"19980101"_s);
        s->TOODAT_SA->setText(u"19980101"_s);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u"조회된 결과가 없습니다..."_s);
        QCOMPARE(s->cxGrid1BandedTableView1->RecordCount(), 0);
    }

    // Every count of the total row and of the date row lists as many waybills.
    void listsFollowCounts()
    {
        // March 5 has a waybill of each kind. The range is a single day, so records 0 and 1 hold
        // the same counts, and both are double-clicked because the total row lists over the whole
        // range and the date row over its own date.
        auto *s = search(u"19990305"_s, u"19990305"_s);
        const QStringList columns = {u"GIPCNT"_s, u"WIPCNT"_s, u"WIMCNT"_s, u"SACCNT"_s, u"BAECNT"_s,
                                     u"D00CNT"_s, u"D05CNT"_s, u"D07CNT"_s, u"D10CNT"_s, u"D15CNT"_s,
                                     u"D20CNT"_s, u"D30CNT"_s, u"GIPMII"_s, u"SACMII"_s, u"MIICNT"_s,
                                     u"BANCNT"_s, u"CHBCNT"_s, u"JANRUU"_s};
        // RT050005 and RT050006. The first has a delivery date as well and still counts as
        // residual.
        QCOMPARE(cell(s, 0, u"JANRUU"_s), u"2"_s);
        const QString mismatches = listMismatches(s, {0, 1}, columns);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches));
        QVERIFY(doubleClickSummary(s, 0, u"JANRUU"_s));
        // The list's order is not assumed: the row is found by waybill number and the other
        // columns are read at the same index.
        const int r = listColumn(s, u"DUNCDE"_s).indexOf(u"RT050006"_s);
        QCOMPARE(listColumn(s, u"JANDAT"_s).at(r), u"19990305"_s);
        QCOMPARE(listColumn(s, u"JANRUU"_s).at(r), u"주소불명"_s);
        QVERIFY(doubleClickSummary(s, 0, u"GIPCNT"_s));
        // The pickup employee of RT050008 has two rows in G101, one per agency. A lookup by
        // employee number alone would match both, yet the waybill must be listed once and with the
        // right names.
        const int e = listColumn(s, u"DUNCDE"_s).indexOf(u"RT050008"_s);
        QCOMPARE(listColumn(s, u"GIPSABDSC"_s).at(e), u"집하사원"_s);
        QCOMPARE(listColumn(s, u"BAEDAEDSC"_s).at(e), u"둘째대리점"_s);

        // A count of 0 (none of the 21st's delivered within a day): nothing to list.
        auto *none = search(u"19990321"_s, u"19990321"_s);
        // The cell holds the text 0 and is not empty, so the double-click does run the list query
        // and ends in the message. An emptied cell is ignored, as doubleClicksThatDoNothing shows.
        QCOMPARE(cell(none, 1, u"D10CNT"_s), u"0"_s);
        QVERIFY(doubleClickSummary(none, 1, u"D10CNT"_s));
        QCOMPARE(f.messages().last().text, u"조회된 결과가 없습니다..."_s);
    }

    void doubleClicksThatDoNothing_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("row number") << u"COLCNT"_s << false;
        QTest::newRow("date") << u"GIPDAT"_s << false;
        QTest::newRow("rate") << u"D20RTO"_s << false;
        QTest::newRow("empty count") << u"GIPCNT"_s << true;
    }
    void doubleClicksThatDoNothing()
    {
        QFETCH(QString, column);
        QFETCH(bool, emptied);
        auto *s = search(u"19990301"_s, u"19990301"_s);
        // Record 1 had 10 pickups, so it is the missing text alone that stops the list here.
        if (emptied)
            s->cxGrid1BandedTableView1->setText(1, column, QString());
        // Marker values unlike the reset state. If the double-click started a list it would
        // overwrite them, so finding 3 and 7 afterwards shows that it returned before touching the
        // state.
        s->state().page = 3;
        s->state().column = 7;
        QVERIFY(doubleClickSummary(s, 1, column));
        QCOMPARE(s->state().page, 3);
        QCOMPARE(s->state().column, 7);
        // The screen stays on its first tab and the list stays empty.
        QCOMPARE(s->PC->currentIndex(), 0);
        QCOMPARE(s->grd2->RecordCount(), 0);
    }

    void paging_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("clicks");
        // The last column is the number of further pages: none for exactly 5,000 rows, one for
        // 5,001 and two for 10,001.
        QTest::newRow("5,000") << u"19990401"_s << 5000 << 0;
        QTest::newRow("5,001") << u"19990402"_s << 5001 << 1;
        QTest::newRow("10,001") << u"19990403"_s << 10001 << 2;
    }
    void paging()
    {
        QFETCH(QString, date);
        QFETCH(int, total);
        QFETCH(int, clicks);
        auto *s = search(date, date);
        // Counts are shown with thousands separators, so 5001 is compared as 5,001.
        QCOMPARE(cell(s, 1, u"GIPCNT"_s), QLocale(QLocale::English).toString(total));
        QVERIFY(doubleClickSummary(s, 1, u"GIPCNT"_s));
        QCOMPARE(s->grd2->RecordCount(), 5000);
        QCOMPARE(s->NumTotCount->text(), QLocale(QLocale::English).toString(total));
        QCOMPARE(s->NumCurCount->text(), u"5,000"_s);
        // A full page alone must not enable the button. With exactly 5,000 rows the page is full
        // and nothing follows.
        QCOMPARE(s->sbnext->isEnabled(), clicks > 0);
        for (int i = 0; i < clicks; ++i)
            QVERIFY(clickButton(s->sbnext));
        // Further pages are added below the rows already listed, so the grid ends with all of
        // them.
        QCOMPARE(s->grd2->RecordCount(), total);
        QVERIFY(!s->sbnext->isEnabled());
        QVERIFY(!clickButton(s->sbnext)); // nothing left: not offered
        QCOMPARE(s->grd2->RecordCount(), total);
        const QStringList numbers = listColumn(s, u"DUNCDE"_s);
        // The right row count could still hide a waybill repeated at a page edge in place of a
        // skipped one. The set drops repeats, so its size falls below the total in that case.
        QCOMPARE(QSet<QString>(numbers.cbegin(), numbers.cend()).size(), total);
        // Row numbers run on across pages and do not restart: index 4999, the last of the first
        // page, holds 5000, and index total - 1 holds the total.
        const int c = s->grd2->FindCi(u"COLCNT"_s);
        QCOMPARE(s->grd2->GetCellOfTextArray(c, total - 1).toInt(), total);
        QCOMPARE(s->grd2->GetCellOfTextArray(c, 5000 - 1).toInt(), 5000);
    }

    void masking_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("exportName");
        // The three departments cover the combinations in use: 100 sees everything, 104 sees full
        // names in the list but gets masked ones in the file, and 601 gets both masked.
        QTest::newRow("100") << u"100"_s << u"홍길동"_s << u"홍길동"_s;
        QTest::newRow("104") << u"104"_s << u"홍길동"_s << u"홍길*"_s;
        QTest::newRow("601") << u"601"_s << u"홍길*"_s << u"홍길*"_s;
    }
    void masking()
    {
        QFETCH(QString, dept);
        QFETCH(QString, listName);
        QFETCH(QString, exportName);
        // Set before the screen is opened, and replaces the department that init chose.
        gDPTCDE = dept;
        auto *s = search(u"19990301"_s, u"19990301"_s);
        QVERIFY(doubleClickSummary(s, 1, u"SACCNT"_s));
        QCOMPARE(s->grd2->RecordCount(), 4);
        QCOMPARE(listColumn(s, u"MEMNME"_s).first(), listName);
        // Names lose their last character and telephones their last four digits. The expected
        // number follows from whether the expected name ends in an asterisk.
        QCOMPARE(listColumn(s, u"OWNTEL"_s).first(),
                 listName.endsWith(u'*') ? u"021234****"_s : u"0212345678"_s);
        const QString path =
            QDir(qEnvironmentVariable("PARVEX_TEST_TMP")).filePath(u"mask-%1.txt"_s.arg(dept));
        // The export appends to an existing file, so one left from an earlier run would add lines
        // and break the count below.
        QFile::remove(path);
        QVERIFY(s->wf_Save_Exl(path, s->state().column));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
        // A header line and the four dispatched waybills.
        QCOMPARE(lines.size(), 5);
        // Columns are found by their caption in the header line, so the check does not depend on
        // their order.
        const QStringList header = lines.first().split(u'\t');
        QCOMPARE(lines.at(1).split(u'\t').at(header.indexOf(u"수화인"_s)), exportName);
        QCOMPARE(lines.at(1).split(u'\t').at(header.indexOf(u"송화인휴대폰"_s)),
                 exportName.endsWith(u'*') ? u"0101111****"_s : u"01011112222"_s);
    }

    void textExport()
    {
        auto *s = search(u"19990301"_s, u"19990301"_s);
        QVERIFY(doubleClickSummary(s, 0, u"GIPCNT"_s));
        const QString path = QDir(qEnvironmentVariable("PARVEX_TEST_TMP")).filePath(u"bydate.txt"_s);
        QFile::remove(path);
        QVERIFY(s->wf_Save_Exl(path, s->state().column));
        QCOMPARE(f.messages().last().text, u"엑셀파일 생성완료."_s);
        // The panel must be hidden again when the export ends, here after success and in
        // exportFailure after an error.
        QVERIFY(s->pln->isHidden());
        QVERIFY(s->wf_Save_Exl(path, s->state().column)); // appended: a second header and the rows again
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file is UTF-8 without a byte order mark at its start.
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        QVERIFY(!utf8.hasError());
        const QStringList lines = text.split(u"\r\n"_s);
        // Two exports of a header and ten rows give 22 lines, and splitting after the final line
        // break adds one empty string: 23.
        QCOMPARE(lines.size(), 2 * 11 + 1);
        QVERIFY(lines.first().startsWith(u"행번\t등록현황\t요금구분\t픽업구분\t송장번호"_s));
        QVERIFY(!lines.first().contains(u"배송메모"_s));
        QVERIFY(!lines.first().contains(u"당일배송"_s)); // hidden columns stay out
        QCOMPARE(lines.at(1).split(u'\t').first(), u"1"_s);
        QCOMPARE(lines.at(10).split(u'\t').first(), u"10"_s);
        QCOMPARE(lines.at(11), lines.first());
    }

    void exportFailure()
    {
        auto *s = search(u"19990301"_s, u"19990301"_s);
        QVERIFY(doubleClickSummary(s, 0, u"GIPCNT"_s));
        const QString path =
            QDir(qEnvironmentVariable("PARVEX_TEST_TMP")).filePath(u"no-such-folder/x.txt"_s);
        // The file's folder does not exist, so it cannot be opened. The screen must return false,
        // report the error in place of the success message and hide its panel.
        QVERIFY(!s->wf_Save_Exl(path, s->state().column));
        QVERIFY(f.messages().last().text != u"엑셀파일 생성완료."_s);
        QVERIFY(f.messages().last().text.startsWith(u"엑셀 파일을 저장하지 못했습니다."_s));
        QVERIFY(s->pln->isHidden());
        QVERIFY(!QFile::exists(path));
    }

    void summaryWorkbook()
    {
        QString opened;
        // A copy and not a reference, because the next line overwrites the opener itself. The
        // replacement records the path, so no spreadsheet program is started during the test.
        const auto kept = RateScreen::fileOpener();
        RateScreen::fileOpener() = [&opened](const QString &path) { opened = path; };
        // Restores the opener also when a failed check returns early. The guard is declared after
        // opened and so runs before it is destroyed; otherwise the opener would be left with a
        // reference to a dead variable.
        const auto restore = qScopeGuard([&] { RateScreen::fileOpener() = kept; });
        auto *empty = f.open<TfLI3001>();
        const QString path = QDir(qEnvironmentVariable("PARVEX_TEST_TMP")).filePath(u"summary.xlsx"_s);
        QFile::remove(path);
        // No search was made on this screen, so the export refuses, asks for one and creates no
        // file.
        QVERIFY(!empty->wf_Save_Exl2(path));
        QCOMPARE(f.messages().last().text, u" 조회를 한 다음 작업해 주세요 ."_s);
        QVERIFY(!QFile::exists(path));
        f.closeScreens();
        auto *s = search(u"19990301"_s, u"19990301"_s);
        QVERIFY(s->wf_Save_Exl2(path));
        QVERIFY(QFile::exists(path));
        QCOMPARE(opened, path);
    }

    void trackingWindows()
    {
        auto *s = search(u"19990301"_s, u"19990301"_s);
        QVERIFY(doubleClickSummary(s, 0, u"SACCNT"_s));
        // Counts the open tracking windows by class, which tells a reused window from a new one.
        const auto trackingWindows = [] {
            int n = 0;
            for (QWidget *w : framework::mainForm()->openScreens())
                n += qobject_cast<TfLI5126 *>(w) ? 1 : 0;
            return n;
        };
        QVERIFY(doubleClickListRow(s, 1));
        // The same row again, taken from the grid's current row: its tracking window is reused, so
        // the count stays at 1. Another row opens a second window.
        QVERIFY(doubleClickListRow(s, s->grd2->CurrentDataRow()));
        QCOMPARE(trackingWindows(), 1);
        QVERIFY(doubleClickListRow(s, 2));
        QCOMPARE(trackingWindows(), 2);
    }

    void frameHelpers()
    {
        auto *s = search(u"19990301"_s, u"19990301"_s);
        // The index of the first named summary column; a name that is not there gives -1.
        QCOMPARE(s->grdcol(u"COLCNT"_s), 3);
        QCOMPARE(s->grdcol(u"NOSUCH"_s), -1);
        // With kind 2 the employee's own name is returned, and with kind 1 the name of the agency.
        // An unknown number gives an empty string.
        QCOMPARE(s->wf_Rtn_KORNME_V101(u"RTEM0001"_s, u"2"_s), u"집하사원"_s);
        // The first of the employee's rows by agency name.
        QCOMPARE(s->wf_Rtn_KORNME_V101(u"RTEM0001"_s, u"1"_s), u"둘째대리점"_s);
        QCOMPARE(s->wf_Rtn_KORNME_V101(u"NOBODY"_s, u"2"_s), QString());
        QVERIFY(s->wf_grd_attr_visible(u"DUNCDE"_s));
        QVERIFY(!s->wf_grd_attr_visible(u"CTCBAE"_s));
        // The state is the screen class's, from one window to the next.
        QVERIFY(doubleClickSummary(s, 0, u"BAECNT"_s));
        // Closing the screens first shows that the column is kept outside the window.
        f.closeScreens();
        // COLCNT is at 3, as checked above, and BAECNT six columns further on, so the remembered
        // column is 9.
        QCOMPARE(RateScreen::stateOf(u"LI3001"_s).column, 3 + 6);
        auto *again = f.open<TfLI3001>();
        QCOMPARE(again->state().column, 0); // the screen's start resets it
    }

    void agencyUser()
    {
        // These must be set before the screen opens, since the checks on the agency field come
        // before any search.
        gUserClass = u"대리점"_s;
        gSABUNN = u"RTAG0002"_s;
        gKORNME = u"둘째대리점"_s;
        auto *s = f.open<TfLI3001>();
        QCOMPARE(s->DAESAB_SA->text(), u"RTAG0002"_s);
        // The agency is filled in and locked, so the search below finds RT050008 alone out of the
        // nine waybills of that day.
        QVERIFY(!s->DAESAB_SA->isEnabled());
        s->FRMDAT_SA->setText(u"19990305"_s);
        s->TOODAT_SA->setText(u"19990305"_s);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(cell(s, 0, u"GIPCNT"_s), u"1"_s);
        // init does not reset the employee number, so it is emptied here for the tests that
        // follow.
        gSABUNN.clear();
    }

    void opensFromTheMenu()
    {
        // Opened by its program id, as the title shows, and not just by its class as in the other
        // tests.
        auto *s = f.open<TfLI3001>(u"LI3001"_s);
        QVERIFY(s);
        QVERIFY(s->windowTitle().startsWith(u"일자별 배송률 조회-[LI3001]"_s));
        // A new screen starts with a range of one day.
        QCOMPARE(s->FRMDAT_SA->valueText(), s->TOODAT_SA->valueText());
        QCOMPARE(s->PC->currentIndex(), 0);
    }

    void daysListed()
    {
        auto *s = search(u"19990310"_s, u"19990321"_s);
        // March 19 has no pickups in this range but the other eleven days do. The check asks just
        // for more than the total row and two dates.
        QVERIFY(s->cxGrid1BandedTableView1->RecordCount() > 3);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the generated moc code has to be included after
// it; without that the test does not link.
QTEST_MAIN(tst_TfLI3001)
#include "tst_tfli3001.moc"
