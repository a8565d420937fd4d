// The shipments by branch, by delivery zone and by delivery employee: the
// range check, the groups and their names, the waybills always left out, the
// rates and the total row, each count's list holding exactly what it counts,
// the agency lock, paging and both exports.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/session.h"
#include "statements/tfti5103.h"
#include "statements/tfti5203.h"
#include "statements/tfti5204.h"
#include "tests/rates/ratefixture.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/tracking/trackingstub.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

// Seeds nine hand-made waybills and one bulk day into a test database, then drives the three
// shipment statement screens through their search command and compares summary, lists and exports
// with figures worked out by hand. initTestCase() fills the tables once and the tests only read
// them, so the expected numbers rest on that one set. A test opens a screen through open() or
// search() and reads the cells back, while init() resets the session globals and stored screen
// state before each row. The tracking class is registered by name here, before main() runs.
static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

namespace {

// The hand-made waybills are picked up on kPick and, where they get that far, dispatched and
// delivered on kOut, the day after. The bulk day is 19990901, so a search on kPick does not meet
// it.
const QString kPick = u"19990801"_s, kOut = u"19990802"_s, kAgency = u"STAG0001"_s;

// A waybill with two values that initTestCase() writes by separate updates: wipsab decides the
// branch group and zip the zone group. The employee group comes from w.sacsab instead, so one
// waybill can fall under different people on different screens.
struct Shipment
{
    Waybill w;
    QString wipsab, zip;
};

// Builds a path inside the folder named by PARVEX_TEST_TMP, which initTestCase() creates before
// the exports write there.
QString tmpPath(const QString &name)
{
    return QDir(qEnvironmentVariable("PARVEX_TEST_TMP")).filePath(name);
}

} // namespace

// Qt Test runs initTestCase() once and calls init() and cleanup() around each data row, so a row
// cannot rely on a screen left by the one before it. The three screens share the ShipmentStatement
// base, which lets one test body serve them with only the program id changing.
class tst_ShipmentStatement : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Any id other than the first two gives the employee statement, so a new screen needs its own
    // branch here or it would silently be tested as TI5203.
    ShipmentStatement *open(const QString &screen)
    {
        if (screen == u"TI5103"_s)
            return f.open<TfTI5103>();
        if (screen == u"TI5204"_s)
            return f.open<TfTI5204>();
        return f.open<TfTI5203>();
    }
    // Searches a single day, as from goes into both date fields. The combo box is set to 0 because
    // the employee screen opens on 1, and the expected groups are worked out for 0. Returns null
    // when the command click fails.
    ShipmentStatement *search(const QString &screen, const QString &from = kPick,
                              const QString &agency = kAgency)
    {
        auto *s = open(screen);
        s->COMBOBOX1->setCurrentIndex(0);
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(from);
        s->DAESAB_SA->setText(agency);
        return clickCommand(s, FindB) ? s : nullptr;
    }
    // Gives the distinct waybill numbers of the list, in no fixed order.
    static QStringList listed(ShipmentStatement *s)
    {
        const QStringList numbers = listColumn(s, u"DUNCDE"_s);
        return QStringList(QSet<QString>(numbers.cbegin(), numbers.cend()).values());
    }

private slots:
    // The fixture must be set up before the first statement. A check that fails here ends the slot
    // and Qt Test then runs none of the tests, so no figure is compared with half the data.
    void initTestCase()
    {
        QVERIFY2(f.setUp(), qPrintable(f.errorText()));
        QVERIFY(QDir().mkpath(qEnvironmentVariable("PARVEX_TEST_TMP")));
        QVERIFY(
            TestDatabase::exec(u"INSERT INTO L101 (SABUNN, KORNME, DPTCDE) VALUES ('STAG0001', '역삼대리점', "
                               u"'601'), ('STAG0002', '이웃대리점', '601')"_s));
        // STEM0001 is listed under two agencies: his waybills count once.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO G101 (SABUNN, SABUN1, KORNME, YCAPCD) VALUES ('STAG0001', 'STEM0001', '김배송', "
            u"'B01'), "
            u"('STAG0002', 'STEM0001', '김배송', 'B01'), ('STAG0001', 'STEM0002', '박배송', 'B02'), "
            u"('STAG0001', 'STEM0003', '최배송', 'B03')"_s));
        // Names can turn out in three ways: B01 has one, B02 has an empty one and shows as 미등록,
        // and B03 has no entry and shows as 미스캔.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO J104 (JOBCDE, CDEKEY, CDENME) VALUES ('Y-001', 'B01', '강남지점'), "
            u"('Y-001', 'B02', ''), ('Y-003', '061', '강남구역'), ('Y-003', '135', '분당구역')"_s));
        // Fills only the common fields; each shipment below then sets what makes it differ.
        const auto w = [](const QString &no) {
            return Waybill{.duncde = no, .date = kPick, .cuscde = u"ST00001"_s, .sabunn = kAgency};
        };
        QList<Shipment> rows;
        // Delivered with 0.4 in sooyoo: the one waybill behind the D+1 rate.
        Shipment s1{w(u"ST000001"_s), u"STEM0001"_s, u"06123"_s};
        s1.w.sooyoo = 0.4, s1.w.wipdat = kOut, s1.w.sabdat = kOut, s1.w.baedat = kOut, s1.w.baecde = u"01"_s;
        s1.w.sacsab = u"STEM0001"_s;
        // With 1.5 this one and the first make up the two of six expected at D+2.
        Shipment s2{w(u"ST000002"_s), u"STEM0001"_s, u"06199"_s};
        s2.w.sooyoo = 1.5, s2.w.wipdat = kOut, s2.w.sabdat = kOut, s2.w.baedat = kOut, s2.w.baecde = u"02"_s;
        s2.w.sacsab = u"STEM0001"_s;
        // Dispatched but not delivered, so it counts as outstanding; its employee belongs to the
        // branch with the empty name.
        Shipment s3{w(u"ST000003"_s), u"STEM0002"_s, u"13500"_s};
        s3.w.sabdat = kOut, s3.w.baecde = u"05"_s, s3.w.hancde = u"1"_s, s3.w.sacsab = u"STEM0002"_s;
        // Never dispatched: it is missing from the five that SACRTO divides by, and its postcode
        // lies in no known zone.
        Shipment s4{w(u"ST000004"_s), u"STEM0003"_s, u"99999"_s};
        // The employee is not in G101 and there is no postcode, so branch and zone are both blank,
        // yet the employee screen keeps NOSTAFF1 as a key with an empty name.
        Shipment s5{w(u"ST000005"_s), u"NOSTAFF1"_s, {}};
        s5.w.sabdat = kOut, s5.w.sacsab = u"NOSTAFF1"_s;
        // With no wipsab but an employee in sacsab, this one falls under the blank branch on
        // TI5103 and under STEM0002 on TI5203. Its 3.2 is the one at three days or more.
        Shipment s6{w(u"ST000006"_s), {}, u"06111"_s};
        s6.w.sooyoo = 3.2, s6.w.sabdat = kOut, s6.w.baedat = kOut, s6.w.baecde = u"01"_s,
        s6.w.hancde = u"2"_s;
        s6.w.sacsab = u"STEM0002"_s;
        // Never counted: the excluded customer, an incoming waybill, another agency.
        Shipment x1{w(u"ST000007"_s), u"STEM0001"_s, u"06123"_s};
        x1.w.cuscde = u"SK00003"_s;
        Shipment x2{w(u"ST000008"_s), u"STEM0001"_s, u"06123"_s};
        x2.w.pikchk = u"2"_s;
        Shipment x3{w(u"ST000009"_s), u"STEM0001"_s, u"06123"_s};
        x3.w.sabunn = u"STAG0002"_s;
        rows << s1 << s2 << s3 << s4 << s5 << s6 << x1 << x2 << x3;
        for (Shipment &r : rows) {
            // Dispatched by the delivering agency's staff.
            if (!r.w.sacsab.isEmpty())
                r.w.sacdae = r.w.sabunn;
            QVERIFY2(insert(r.w), qPrintable(r.w.duncde));
            // The updates must follow the insert. An UPDATE that matches no row is not an SQL
            // error, so in the other order it would pass and leave WIPSAB and OWNZIP unset.
            QVERIFY(TestDatabase::exec(u"UPDATE L222 SET WIPSAB = %1 WHERE DUNCDE = %2"_s.arg(
                sqlQuote(r.wipsab), sqlQuote(r.w.duncde))));
            QVERIFY(TestDatabase::exec(u"UPDATE L111 SET OWNZIP = %1 WHERE DUNCDE = %2"_s.arg(
                sqlQuote(r.zip), sqlQuote(r.w.duncde))));
        }
        // 12,000 waybills of one day for the paging.
        for (const QString &sql : TestDatabase::splitStatements(bulk(u"19990901"_s, u"SP"_s, 12000)))
            QVERIFY2(TestDatabase::exec(sql), qPrintable(sql));
    }
    // Stored screen state is kept by program id and not in the window, so closing a screen does
    // not clear it. The user class is put back too, since agencyLock() changes it.
    void init()
    {
        gUserClass = u"사원"_s;
        gAgencyEmployee.clear();
        gDPTCDE = u"103"_s;
        for (const QString &id : {u"TI5103"_s, u"TI5204"_s, u"TI5203"_s})
            RateScreen::stateOf(id) = {};
    }
    void cleanup() { f.closeScreens(); }

    // The limit is on the difference between the dates: 19990701 to 19990801 is 31 days and
    // passes, 19990630 makes 32 and is refused. A range running backwards passes this check.
    void rangeCheck_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("toAfter");
        QTest::newRow("31 days before") << u"19990701"_s << u"19990801"_s << true << u"19990801"_s;
        QTest::newRow("32 days before") << u"19990630"_s << u"19990801"_s << false << u"19990801"_s;
        QTest::newRow("from after to") << u"19990805"_s << u"19990801"_s << true << u"19990801"_s;
        QTest::newRow("empty from") << QString() << u"19990801"_s << false << u"19990801"_s;
        QTest::newRow("empty to takes from") << kPick << QString() << true << kPick;
    }
    void rangeCheck()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, accepted);
        QFETCH(QString, toAfter);
        auto *s = open(u"TI5103"_s);
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(to);
        // Filled in because a search without an agency stops with its own message, as
        // agencyRequired() shows.
        s->DAESAB_SA->setText(kAgency);
        // Older messages may still be in the list, so a refusal needs both a new message and the
        // exact range text.
        const int before = f.messages().count();
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(s->TOODAT_SA->valueText(), toAfter);
        const bool refused = f.messages().count() > before &&
                             f.messages().last().text == u"조회일자 기간은 31일 범위 이내여야 합니다. "_s;
        QCOMPARE(!refused, accepted);
    }

    // A staff user's agency field starts empty, so searching straight away must stop with the
    // message and leave the grid without even a total row.
    void agencyRequired()
    {
        auto *s = open(u"TI5103"_s);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u"대리점을 등록해 주세요.."_s);
        QCOMPARE(s->cxGrid1BandedTableView1->RecordCount(), 0);
    }

    // Each screen's groups: key, name, pickups, delivered.
    void groups_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("keyColumn");
        QTest::addColumn<QString>("nameColumn");
        QTest::addColumn<QStringList>("rows"); // key|name|GIPCNT|BAECNT
        // Branch follows wipsab: the fifth and sixth waybills have no known branch and share the
        // blank key, one of them delivered, hence 2|1.
        QTest::newRow("branch") << u"TI5103"_s << u"YCAPCD"_s << u"YCAPCM"_s
                                << QStringList{u"|미스캔|2|1"_s, u"B01|강남지점|2|2"_s, u"B02|미등록|1|0"_s,
                                               u"B03|미스캔|1|0"_s};
        // Zone is the first three digits of the postcode, so 06123, 06199 and 06111 make 061 with
        // 3|3. Postcode 99999 and the missing one share the blank row.
        QTest::newRow("zone") << u"TI5204"_s << u"BAEGUU"_s << u"BAEGUUDSC"_s
                              << QStringList{u"||2|0"_s, u"061|강남구역|3|3"_s, u"135|분당구역|1|0"_s};
        // Employee follows sacsab: the undispatched fourth waybill goes to the 미스캔 row, and
        // STEM0002 gets the third and sixth, one delivered. STEM0001 shows 2 and not 4 despite his
        // two rows in G101.
        QTest::newRow("employee") << u"TI5203"_s << u"SACSAB"_s << u"SACSABDSC"_s
                                  << QStringList{u"미스캔|미스캔|1|0"_s, u"NOSTAFF1||1|0"_s,
                                                 u"STEM0001|김배송|2|2"_s, u"STEM0002|박배송|2|1"_s};
    }
    void groups()
    {
        QFETCH(QString, screen);
        QFETCH(QString, keyColumn);
        QFETCH(QString, nameColumn);
        QFETCH(QStringList, rows);
        auto *s = search(screen);
        auto *v = s->cxGrid1BandedTableView1;
        // One record more than the groups, since the total stands at record 0.
        QCOMPARE(v->RecordCount(), rows.size() + 1);
        // The employee screen writes the total's label under YCAPCM, the other two under their
        // name column.
        QCOMPARE(cell(s, 0, screen == u"TI5203"_s ? u"YCAPCM"_s : nameColumn), u"합계"_s);
        QCOMPARE(cell(s, 0, u"GIPCNT"_s), u"6"_s);
        QCOMPARE(cell(s, 0, u"BAECNT"_s), u"3"_s);
        QStringList got;
        for (int r = 1; r < v->RecordCount(); ++r) {
            QCOMPARE(cell(s, r, u"COLCNT"_s), QString::number(r));
            got << QStringList{cell(s, r, keyColumn), cell(s, r, nameColumn), cell(s, r, u"GIPCNT"_s),
                               cell(s, r, u"BAECNT"_s)}
                       .join(u'|');
        }
        // Both sides are sorted, so the test settles what the groups hold but not their order on
        // screen.
        got.sort();
        rows.sort();
        QCOMPARE(got, rows);
    }

    void ratesAndTotal()
    {
        auto *s = search(u"TI5103"_s);
        // Total: 6 picked up, D+1 one (0.4), D+2 two, 3 days or more one; 3 outstanding of 5 dispatched.
        QCOMPARE(cell(s, 0, u"D10RTO"_s), u"16.67%"_s);
        QCOMPARE(cell(s, 0, u"D20RTO"_s), u"33.33%"_s);
        QCOMPARE(cell(s, 0, u"D30RTO"_s), u"16.67%"_s);
        // Outstanding is 6 picked up less 3 delivered. GIPRTO divides by the six (3/6), SACRTO is
        // the delivered share of the five dispatched (3/5).
        QCOMPARE(cell(s, 0, u"GIPMII"_s), u"3"_s);
        QCOMPARE(cell(s, 0, u"GIPRTO"_s), u"50.00%"_s);
        QCOMPARE(cell(s, 0, u"SACRTO"_s), u"60.00%"_s);
        QCOMPARE(cell(s, 0, u"BANCNT"_s), u"1"_s);
        QCOMPARE(cell(s, 0, u"CHBCNT"_s), u"1"_s);
        // Nothing dispatched: 0.00%, not a division by zero.
        const int b03 = recordWith(s, u"YCAPCD"_s, u"B03"_s);
        QCOMPARE(cell(s, b03, u"SACCNT"_s), u"0"_s);
        QCOMPARE(cell(s, b03, u"SACRTO"_s), u"0.00%"_s);
        QCOMPARE(cell(s, b03, u"GIPRTO"_s), u"0.00%"_s);
    }

    // Two of the six carry a hancde, one with 1 and one with 2, which leaves four normal ones and
    // one for each other kind. None is collect.
    void filters_data()
    {
        QTest::addColumn<int>("fare");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("total");
        QTest::newRow("all") << 0 << 0 << u"6"_s;
        QTest::newRow("prepaid") << 1 << 0 << u"6"_s;
        QTest::newRow("collect") << 2 << 0 << QString();
        QTest::newRow("normal") << 0 << 1 << u"4"_s;
        QTest::newRow("send-back") << 0 << 2 << u"1"_s;
        QTest::newRow("prepaid redirected") << 1 << 3 << u"1"_s;
    }
    void filters()
    {
        QFETCH(int, fare);
        QFETCH(int, kind);
        QFETCH(QString, total);
        auto *s = open(u"TI5204"_s);
        s->COMBOBOX1->setCurrentIndex(0);
        s->FRMDAT_SA->setText(kPick);
        s->TOODAT_SA->setText(kPick);
        s->DAESAB_SA->setText(kAgency);
        s->WIPGBN_SA->setCurrentIndex(fare);
        s->SNGGBN_SA->setCurrentIndex(kind);
        QVERIFY(clickCommand(s, FindB));
        // A search that finds nothing has no total row to read, so it becomes an empty string, as
        // the collect row expects.
        QCOMPARE(s->cxGrid1BandedTableView1->RecordCount() > 0 ? cell(s, 0, u"GIPCNT"_s) : QString(), total);
    }

    // Every count of every row, the total row's too, lists exactly the waybills it counts.
    void listsFollowCounts_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("branch");
        QTest::newRow("branch") << u"TI5103"_s << QString();
        QTest::newRow("zone") << u"TI5204"_s << QString();
        QTest::newRow("employee") << u"TI5203"_s << QString();
        // The total of 2 is the third and sixth waybills, both with STEM0002 in sacsab. Going by
        // wipsab would lose the sixth, where it is empty.
        QTest::newRow("employee, one branch") << u"TI5203"_s << u"B02"_s;
    }
    void listsFollowCounts()
    {
        QFETCH(QString, screen);
        QFETCH(QString, branch);
        auto *s = open(screen);
        s->COMBOBOX1->setCurrentIndex(0);
        s->FRMDAT_SA->setText(kPick);
        s->TOODAT_SA->setText(kPick);
        s->DAESAB_SA->setText(kAgency);
        // The branch field can be null, so it is set only where the screen has one.
        if (s->YCAPCD_SA)
            s->YCAPCD_SA->setText(branch);
        QVERIFY(clickCommand(s, FindB));
        QVERIFY(s->cxGrid1BandedTableView1->RecordCount() > 1);
        if (!branch.isEmpty())
            QCOMPARE(cell(s, 0, u"GIPCNT"_s), u"2"_s);
        for (int record = 0; record < s->cxGrid1BandedTableView1->RecordCount(); ++record) {
            // The columns come from the screens' own table of counts, so a count added there is
            // tested here without a change.
            for (const rates::CountSpec &c : ShipmentStatement::counts()) {
                // A column of a hidden band takes no click.
                auto *summary = s->cxGrid1BandedTableView1;
                if (!summary->columnShown(summary->FindCi(c.name)))
                    continue;
                // toInt() gives 0 for text with a thousands comma; no count of this data passes 6,
                // so that cannot happen here.
                const int count = cell(s, record, c.name).toInt();
                QVERIFY(doubleClickSummary(s, record, c.name));
                // A zero count is still clicked, but the list after it is not compared.
                const int n = count == 0 ? 0 : int(listed(s).size());
                // Both sizes must match: two waybills listed over three rows would give 2 distinct
                // numbers but a row count of 3.
                QVERIFY2(
                    n == count && (count == 0 || s->grd2->RecordCount() == count),
                    qPrintable(
                        u"%1 of record %2 counts %3, lists %4"_s.arg(c.name).arg(record).arg(count).arg(n)));
            }
        }
    }

    // A rate has no waybills of its own, so the double click must leave the first page showing and
    // the list empty.
    void rateColumnsOpenNothing()
    {
        auto *s = search(u"TI5103"_s);
        QVERIFY(doubleClickSummary(s, 0, u"D10RTO"_s));
        QCOMPARE(s->PC->currentIndex(), 0);
        QCOMPARE(s->grd2->RecordCount(), 0);
    }

    void agencyLock_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("userClass");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("band1");
        QTest::newRow("branch, agency") << u"TI5103"_s << u"대리점"_s << true << false;
        QTest::newRow("branch, staff") << u"TI5103"_s << u"사원"_s << false << false;
        QTest::newRow("employee, agency") << u"TI5203"_s << u"대리점"_s << true << false;
        QTest::newRow("employee, staff") << u"TI5203"_s << u"사원"_s << false << true;
    }
    void agencyLock()
    {
        QFETCH(QString, screen);
        QFETCH(QString, userClass);
        QFETCH(bool, locked);
        QFETCH(bool, band1);
        // Set before open(), because the checks below read the screen as it opens, without a
        // search.
        gUserClass = userClass;
        // init() does not reset these two, so the guard puts them back, also when a failed check
        // returns early.
        const QString keptSabunn = gSABUNN, keptName = gKORNME;
        const auto restore = qScopeGuard([&] {
            gSABUNN = keptSabunn;
            gKORNME = keptName;
        });
        gSABUNN = kAgency;
        gKORNME = u"역삼대리점"_s;
        auto *s = open(screen);
        QCOMPARE(s->DAESAB_SA->isEnabled(), !locked);
        QCOMPARE(s->DAESAB_SA->text(), locked ? kAgency : QString());
        QCOMPARE(s->cxGrid1BandedTableView1->bandVisible(1), band1);
        QCOMPARE(s->COMBOBOX1->currentIndex(), screen == u"TI5203"_s ? 1 : 0);
    }

    void paging()
    {
        // The bulk waybills belong to another agency and day than the hand-made ones.
        auto *s = search(u"TI5103"_s, u"19990901"_s, u"RTAG0001"_s);
        QCOMPARE(cell(s, 0, u"GIPCNT"_s), u"12,000"_s);
        QVERIFY(doubleClickSummary(s, 0, u"GIPCNT"_s));
        // The list loads 5,000 rows at a time and sbnext adds to them: 5,000, 10,000, then 12,000,
        // where the short last page switches the button off.
        QCOMPARE(s->grd2->RecordCount(), 5000);
        QVERIFY(clickButton(s->sbnext));
        QCOMPARE(s->grd2->RecordCount(), 10000);
        const int c = s->grd2->FindCi(u"COLCNT"_s);
        // Index 5000 is the first row of the second page; its number 5001 shows that the numbering
        // runs on across pages.
        QCOMPARE(s->grd2->GetCellOfTextArray(c, 5000).toInt(), 5001);
        QVERIFY(s->sbnext->isEnabled());
        QVERIFY(clickButton(s->sbnext));
        QCOMPARE(s->grd2->RecordCount(), 12000);
        QVERIFY(!s->sbnext->isEnabled());
        // As many different numbers as rows means no waybill was repeated or skipped where pages
        // meet.
        QCOMPARE(listed(s).size(), 12000);
    }

    void exports()
    {
        QString opened;
        // The screens share this hook, so the test swaps in one that only records the path and the
        // guard restores the old one.
        const auto kept = RateScreen::fileOpener();
        RateScreen::fileOpener() = [&opened](const QString &path) { opened = path; };
        const auto restore = qScopeGuard([&] { RateScreen::fileOpener() = kept; });
        auto *s = search(u"TI5103"_s);
        const QString book = tmpPath(u"shipments.xlsx"_s);
        // A book left by an earlier run must not stand in for one this export failed to write.
        QFile::remove(book);
        QVERIFY(s->wf_Save_Exl2(book));
        QCOMPARE(opened, book);
        // The text export takes the column held in the screen's state, so a count is opened first.
        QVERIFY(doubleClickSummary(s, 0, u"GIPCNT"_s));
        const QString text = tmpPath(u"shipments.txt"_s);
        QFile::remove(text);
        QVERIFY(s->wf_Save_Exl(text, s->state().column));
        QFile file(text);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringDecoder cp949("windows-949");
        // Skipping empty parts keeps a final line end from adding a line; the seven are the header
        // and six waybills.
        const QStringList lines = QString(cp949.decode(file.readAll())).split(u"\r\n"_s, Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 7);
        const QStringList header = lines.first().split(u'\t');
        QVERIFY(!header.contains(u"배송메모"_s));
        QCOMPARE(lines.at(1).split(u'\t').at(header.indexOf(u"수화인"_s)), u"홍길동"_s);
    }
};

// Q_OBJECT sits in a .cpp here, so the .moc include has to follow the class.
QTEST_MAIN(tst_ShipmentStatement)
#include "tst_shipmentstatement.moc"
