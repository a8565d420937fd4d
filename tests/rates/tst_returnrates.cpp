// The return pickup rates by branch and by date: the counts and bands by
// BANSOO, the requested agency as key, lists that follow their counts with
// their names and masking, the labels printed unformatted on an agency's row,
// agency users, and "미집하입력".

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"
#include "platform/txdataset.h"
#include "rates/tfli3003.h"
#include "rates/tfli3004.h"
#include "shell/tfkdm.h"
#include "tests/rates/ratefixture.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/tracking/trackingstub.h"
#include "waybills/tfte5017.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QTest>

// Fills the test database once with pickup requests on fixed days of 1999, then opens the
// summaries by branch (TfLI3004) and by date (TfLI3003) over those days and compares cells, lists
// and the screen opened from them. The tests share these rows and only read them, so one changed
// request shifts the expected figures of several tests. The signed-in user is held in globals,
// which init sets back before each test and data row; a test for another user changes them before
// it opens a screen. The registration here runs before main, so the form class is known by name
// when the screens need it.
static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

namespace {

// The defaults describe a request of 19990801 to agency RRAG0001 that was picked up with a BANSOO
// of 0, so a row of the table names only what differs. Designated initializers must follow the
// order of the fields here.
struct Request
{
    QString duncde;
    QString date = u"19990801"_s;
    QString yeadae = u"RRAG0001"_s;
    bool picked = true;
    int bansoo = 0;
    QString gicdat, pikprn, baecde, hancde, cuscde = u"RT00001"_s, miigbn, miggbn;
};

// Stores the waybill first, since the two updates only alter rows that already exist. The pickup
// date goes into both L111 and L222, because the two must agree; a request not picked up gets an
// empty one. The first statement that fails ends the chain with false.
bool insertRequest(const Request &r)
{
    if (!insert(Waybill{.duncde = r.duncde, .date = r.date, .hancde = r.hancde, .cuscde = r.cuscde}))
        return false;
    // All values go into one arg() call, which replaces the markers in a single pass, so a percent
    // sign inside a value is not taken for a marker. In the second statement %1 is used twice: the
    // requested agency is also the one that picks up.
    return TestDatabase::exec(u"UPDATE L111 SET GIPDAT = %1, PIKPRN = %2, CODAMT = 1 WHERE DUNCDE = %3"_s.arg(
               sqlQuote(r.picked ? r.date : QString()), sqlQuote(r.pikprn), sqlQuote(r.duncde))) &&
           // The progress row has the pickup its waybill has.
           TestDatabase::exec(u"UPDATE L222 SET YEADAE = %1, YEADAT = %2, GICDAT = %3, BANSOO = %4, BAECDE = "
                              u"%5, MIIGBN = %6, "
                              u"MIGGBN = %7, GIPDAE = %1, GIPDAT = %9 WHERE DUNCDE = %8"_s.arg(
                                  sqlQuote(r.yeadae), sqlQuote(r.date), sqlQuote(r.gicdat),
                                  QString::number(r.bansoo), sqlQuote(r.baecde), sqlQuote(r.miigbn),
                                  sqlQuote(r.miggbn), sqlQuote(r.duncde),
                                  sqlQuote(r.picked ? r.date : QString())));
}

} // namespace

class tst_ReturnRates : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Passes the fixture along, so a test names only the screen type and the two days.
    template <class T> T *search(const QString &from, const QString &to) { return searched<T>(f, from, to); }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(), qPrintable(f.errorText()));
        // The third entry belongs to department 103 instead of 601, which makes it a branch row in
        // TfLI3004 but keeps its request out of TfLI3003.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L101 (SABUNN, KORNME, DPTCDE) VALUES ('RRAG0001', '반품대리점', '601'), "
            u"('RRAG0002', '둘째대리점', '601'), ('RRAG0009', '본사부서', '103')"_s));
        // The same key R9 stands in two groups under different names, so the list can show the
        // right texts only if each field looks in its own group.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO J104 (JOBCDE, CDEKEY, CDENME) VALUES ('C-007', 'R9', '수취인부재'), "
            u"('C-030', 'R9', '집하거부')"_s));
        const QString d = u"19990801"_s;
        // On 19990801 RRAG0001 has the six requests RR000001 to RR000006, of which 3 and 4 are not
        // picked up; RRAG0002 and RRAG0009 have one each, picked up. That makes 8 in the total
        // row. The rows without an agency or of customer SK00003 must not add to it, and the last
        // row falls on the next day.
        const QList<Request> rows = {
            {.duncde = u"RR000001"_s, .gicdat = d, .pikprn = u"Y"_s},
            {.duncde = u"RR000002"_s, .bansoo = 1},
            {.duncde = u"RR000003"_s, .picked = false, .bansoo = 1}, // the first band wants a pickup
            {.duncde = u"RR000004"_s,
             .picked = false,
             .bansoo = 2,
             .gicdat = d,
             .baecde = u"06"_s,
             .miigbn = u"R9"_s,
             .miggbn = u"R9"_s},
            {.duncde = u"RR000005"_s, .bansoo = 3},
            {.duncde = u"RR000006"_s, .bansoo = 5},
            {.duncde = u"RR000007"_s, .yeadae = u"RRAG0002"_s, .bansoo = 4, .hancde = u"1"_s},
            {.duncde = u"RR000008"_s, .yeadae = u"RRAG0009"_s}, // not an agency: only by branch
            {.duncde = u"RR000009"_s, .yeadae = {}},            // no request
            {.duncde = u"RR000010"_s, .cuscde = u"SK00003"_s},  // never counted
            {.duncde = u"RR000011"_s, .date = u"19990802"_s, .bansoo = 1, .pikprn = u"Y"_s},
        };
        for (const Request &r : rows)
            QVERIFY2(insertRequest(r), qPrintable(r.duncde));
        // A thousand labels printed on one day.
        for (const QString &sql : TestDatabase::splitStatements(bulk(u"19990810"_s, u"RB"_s, 1000)))
            QVERIFY(TestDatabase::exec(sql));
        // Both updates select by a day no other request uses, so the figures of 19990801 and
        // 19990802 stay untouched.
        QVERIFY(TestDatabase::exec(u"UPDATE L111 SET PIKPRN = 'Y' WHERE ADDDAT = '19990810'"_s));
        QVERIFY(TestDatabase::exec(u"UPDATE L222 SET YEADAE = 'RRAG0001' WHERE ADDDAT = '19990810'"_s));
    }
    // Runs before each data row too, not just before each test function.
    void init()
    {
        gUserClass = u"사원"_s;
        gAgencyEmployee.clear();
        gDPTCDE = u"103"_s;
        gSABUNN.clear();
        // This state is held by program id, not by screen object, so it outlasts a closed screen.
        // Emptied, it lets each test start as on a first opening.
        RateScreen::stateOf(u"LI3004"_s) = {};
        RateScreen::stateOf(u"LI3003"_s) = {};
        // Tests that expect no message count from here.
        f.messages().clear();
    }
    // notPickedUpEntry looks through all open screens and expects no return completion screen at
    // first, so none may be left over.
    void cleanup() { f.closeScreens(); }

    // Expected figures for the requests of 19990801. The bands follow BANSOO: RR000001 with 0 and
    // RR000002 with 1 are in the first, and RR000008 brings its total to 3. RR000003 also has 1
    // but no pickup, so it is in no band. RR000004 with 2 is counted although it was not picked
    // up, and the last band takes 4 and 5 alike.
    void byBranch_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("agency"); // RRAG0001's row
        QTest::addColumn<QString>("total");
        QTest::newRow("requests") << u"YEACNT"_s << u"6"_s << u"8"_s;
        QTest::newRow("labels") << u"GIIPYO"_s << u"1"_s << u"1"_s;
        QTest::newRow("dispatched") << u"GICCNT"_s << u"2"_s << u"2"_s;
        QTest::newRow("D+1 picked up only") << u"D10CNT"_s << u"2"_s << u"3"_s;
        QTest::newRow("D+2 without pickup") << u"D15CNT"_s << u"1"_s << u"1"_s;
        QTest::newRow("D+3") << u"D30CNT"_s << u"1"_s << u"1"_s;
        QTest::newRow("D+4 and more") << u"D40CNT"_s << u"1"_s << u"2"_s;
        QTest::newRow("picked up") << u"GIPCNT"_s << u"4"_s << u"6"_s;
        QTest::newRow("not picked up") << u"YEAMII"_s << u"2"_s << u"2"_s;
        QTest::newRow("dispatched, not picked up") << u"GICMII"_s << u"1"_s << u"1"_s;
        QTest::newRow("reason 06") << u"MIICNT"_s << u"1"_s << u"1"_s;
        // Two of six requests are 33.33%, three of eight 37.50%. The total row's rate is worked
        // out from the summed counts and is not an average of the agencies' rates.
        QTest::newRow("D+1 rate") << u"D10RTO"_s << u"33.33%"_s << u"37.50%"_s;
        QTest::newRow("pickup rate") << u"GIPRTO"_s << u"66.67%"_s << u"75.00%"_s;
        QTest::newRow("requests rate") << u"YEARTO"_s << u"66.67%"_s << u"75.00%"_s;
        // Measured against the dispatched requests, not all of them: RR000001 and RR000004 were
        // dispatched and only the first was picked up, so 1 / 2 = 50.00%.
        QTest::newRow("dispatch rate") << u"GICRTO"_s << u"50.00%"_s << u"50.00%"_s;
    }
    void byBranch()
    {
        QFETCH(QString, column);
        QFETCH(QString, agency);
        QFETCH(QString, total);
        // A single day, which keeps RR000011 of the next day out of the figures.
        auto *s = search<TfLI3004>(u"19990801"_s, u"19990801"_s);
        QCOMPARE(s->cxGrid1BandedTableView1->RecordCount(), 4); // total, RRAG0001, RRAG0002, RRAG0009
        QCOMPARE(cell(s, 0, u"GISNME"_s), u"합계"_s);
        const int r = recordWith(s, u"YEADAE"_s, u"RRAG0001"_s);
        // Record 0 is the total row, so an agency has to be found after it.
        QVERIFY(r > 0);
        QCOMPARE(cell(s, r, u"GISNME"_s), u"반품대리점"_s);
        QCOMPARE(cell(s, r, column), agency);
        QCOMPARE(cell(s, 0, column), total);
        const int r2 = recordWith(s, u"YEADAE"_s, u"RRAG0002"_s);
        QVERIFY(r2 > 0);
        // RRAG0002's only request was not dispatched, so the divisor is 0 and the rate must still
        // be a text.
        QCOMPARE(cell(s, r2, u"GICRTO"_s), u"0.00%"_s); // no dispatch
    }

    void labelsUnformattedOnAnAgencyRow()
    {
        auto *s = search<TfLI3004>(u"19990810"_s, u"19990810"_s);
        // A thousand is the smallest count whose text differs with and without a separator. Only
        // the labels on the agency's row go without; its requests and the total row's labels have
        // one.
        QCOMPARE(cell(s, 1, u"GIIPYO"_s), u"1000"_s);
        QCOMPARE(cell(s, 0, u"GIIPYO"_s), u"1,000"_s);
        QCOMPARE(cell(s, 1, u"YEACNT"_s), u"1,000"_s);
    }

    void listsFollowCounts_data()
    {
        QTest::addColumn<bool>("byDate");
        QTest::newRow("by branch") << false;
        QTest::newRow("by date") << true;
    }
    void listsFollowCounts()
    {
        QFETCH(bool, byDate);
        // The cast gives both branches of the conditional a common type, since the two screen
        // classes do not convert to each other.
        RateScreen *s = byDate ? static_cast<RateScreen *>(search<TfLI3003>(u"19990801"_s, u"19990802"_s))
                               : search<TfLI3004>(u"19990801"_s, u"19990802"_s);
        QList<int> records;
        // Includes record 0, so the total row's lists are compared with their counts as well.
        for (int record = 0; record < s->cxGrid1BandedTableView1->RecordCount(); ++record)
            records << record;
        // Answers with a text of the differences, empty if there are none, so a failure prints
        // which counts and lists disagree.
        const QString mismatches = listMismatches(s, records, ReturnRateScreen::pickupCountNames());
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches));
    }

    void listedRow()
    {
        auto *s = search<TfLI3004>(u"19990801"_s, u"19990801"_s);
        // Record 0 is the total row, so the list holds the requests of all agencies, among them
        // the two looked up below.
        QVERIFY(doubleClickSummary(s, 0, u"YEACNT"_s));
        QCOMPARE(s->PC->currentIndex(), 1);
        const QStringList numbers = listColumn(s, u"DUNCDE"_s);
        // The rows are found by waybill number, so the test does not depend on the list's order.
        const int r4 = int(numbers.indexOf(u"RR000004"_s));
        const int r7 = int(numbers.indexOf(u"RR000007"_s));
        QVERIFY(r4 >= 0 && r7 >= 0);
        const auto at = [s](const QString &field, int row) {
            return s->grd2->GetCellOfTextArray(s->grd2->FindCi(field), row).toString();
        };
        // The kind comes from HANCDE: empty on RR000004, "1" on RR000007.
        QCOMPARE(at(u"DUNGBN"_s, r4), u"일반"_s);
        QCOMPARE(at(u"DUNGBN"_s, r7), u"반송"_s);
        QCOMPARE(at(u"GIPJIS"_s, r4), u"반품대리점"_s);    // named from V101
        QCOMPARE(at(u"MIIGBNDSC"_s, r4), u"수취인부재"_s); // the non-delivery group
        QCOMPARE(at(u"MIGGBNDSC"_s, r4), u"집하거부"_s);
        QCOMPARE(at(u"SOOYOO"_s, r4), u"2"_s);
        // A name loses its last character and a telephone number its last four, for the user of
        // department 103 that init sets.
        QCOMPARE(at(u"MEMNME"_s, r4), u"홍길*"_s);
        QCOMPARE(at(u"OWNTEL"_s, r4), u"021234****"_s);
        QCOMPARE(at(u"JUPNME"_s, r4), u"시스템접수"_s);
    }

    // The kind and the agency of the search area restrict the summary.
    void byBranchRestrictions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("agency");
        QTest::addColumn<QString>("requests");
        // Only RR000007 is a return, hence 1. Kind 0 does not restrict: the next row finds that
        // same return through its agency alone. The last row applies both restrictions and keeps
        // all six requests of RRAG0001.
        QTest::newRow("returns") << 2 << QString() << u"1"_s;
        QTest::newRow("one agency") << 0 << u"RRAG0002"_s << u"1"_s;
        QTest::newRow("normal of agency 1") << 1 << u"RRAG0001"_s << u"6"_s;
    }
    void byBranchRestrictions()
    {
        QFETCH(int, kind);
        QFETCH(QString, agency);
        QFETCH(QString, requests);
        // Opened without the search helper, because the kind and the agency have to be set before
        // the search runs.
        auto *s = f.open<TfLI3004>();
        s->FRMDAT_SA->setText(u"19990801"_s);
        s->TOODAT_SA->setText(u"19990801"_s);
        s->SNGGBN_SA->setCurrentIndex(kind);
        s->BIZSAB_SA->setText(agency);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(cell(s, 0, u"YEACNT"_s), requests);
        // Every column the summary tests of the progress rows and their waybills
        // is on the indexes it reads: no whole row is read.
        const RateScreen::Summary summary = s->summaryStatement();
        // Explains the very statement the screen has just run, with its parameters, so the plan is
        // checked for each restriction of the table above.
        TXDataset plan(fKDM->db);
        plan.setSQL(u"EXPLAIN "_s + summary.sql);
        plan.setParams(QVariantHash(summary.params.cbegin(), summary.params.cend()));
        QVERIFY2(plan.Open(), qPrintable(plan.lastError()));
        QStringList read;
        for (plan.First(); !plan.Eof(); plan.Next()) {
            const QString table = plan.FieldByName(u"table"_s).AsString();
            // The notes are split and compared whole, because "Using index condition" also
            // contains "Using index" but does read rows.
            const bool offIndex =
                plan.FieldByName(u"Extra"_s).AsString().split(u"; "_s).contains(u"Using index"_s);
            if (table == u"A"_s || table == u"B"_s)
                read << table + u':' + plan.FieldByName(u"key"_s).AsString() +
                            (offIndex ? u":index"_s : u":rows"_s);
        }
        // The optimizer chooses the order of the joined tables, so the entries are sorted before
        // they are compared.
        read.sort();
        QCOMPARE(read, QStringList({u"A:L222_YEADAE:index"_s, u"B:L111_DUNCDE:index"_s}));
    }

    void byDate()
    {
        auto *s = search<TfLI3003>(u"19990801"_s, u"19990802"_s);
        // The total row and one row for each of the two days.
        QCOMPARE(s->cxGrid1BandedTableView1->RecordCount(), 3);
        QCOMPARE(cell(s, 0, u"YEADAT"_s), u"합계"_s);
        QCOMPARE(cell(s, 1, u"YEADAT"_s), u"1999-08-01"_s);
        QCOMPARE(cell(s, 1, u"YEACNT"_s), u"7"_s); // the non-agency request stays out
        QCOMPARE(cell(s, 2, u"YEACNT"_s), u"1"_s);
        // RR000001 on the first day and RR000011 on the second have their labels printed.
        QCOMPARE(cell(s, 0, u"GIIPYO"_s), u"2"_s);
        // An employee does not get the command for "미집하입력"; agencyUser checks that an agency does.
        QVERIFY(!s->CA->VisibleButtons().contains(Nick1B));
    }

    void byDateDefaults()
    {
        // Nothing is typed or searched: the dates are those the screen opens with, three days
        // counting today.
        auto *s = f.open<TfLI3003>();
        const QDate today = QDate::currentDate();
        QCOMPARE(s->FRMDAT_SA->valueText(), today.addDays(-2).toString(u"yyyyMMdd"_s));
        QCOMPARE(s->TOODAT_SA->valueText(), today.toString(u"yyyyMMdd"_s));
    }

    void agencyUser()
    {
        // Set before the screen is opened, which takes its agency and its commands from the
        // signed-in user.
        gUserClass = u"대리점"_s;
        gSABUNN = u"RRAG0002"_s;
        gKORNME = u"둘째대리점"_s;
        auto *s = search<TfLI3003>(u"19990801"_s, u"19990802"_s);
        // The agency is fixed to the user's own, so the total covers the single request of
        // RRAG0002 and nobody else's.
        QVERIFY(!s->DAESAB_SA->isEnabled());
        QVERIFY(s->CA->VisibleButtons().contains(Nick1B));
        QCOMPARE(cell(s, 0, u"YEACNT"_s), u"1"_s);
    }

    // "미집하입력" opens return completion on the focused date and the agency,
    // not yet picked up only, with its list shown.
    void notPickedUpEntry()
    {
        gUserClass = u"대리점"_s;
        gSABUNN = u"RRAG0001"_s;
        gKORNME = u"반품대리점"_s;
        auto *s = search<TfLI3003>(u"19990801"_s, u"19990802"_s);
        auto *v = s->cxGrid1BandedTableView1;
        // The command hands back no screen, so the opened one is looked for by type among the main
        // form's screens.
        const auto returnScreens = [] {
            QList<TfTE5017 *> found;
            for (QWidget *w : framework::mainForm()->openScreens())
                if (auto *r = qobject_cast<TfTE5017 *>(w))
                    found << r;
            return found;
        };
        // The total row stands for no single date, so the command must open nothing from it.
        v->setCurrentIndex(v->model()->index(0, 4)); // the total row
        s->wf_nick1_ca();
        QVERIFY(returnScreens().isEmpty());
        v->setCurrentIndex(v->model()->index(1, 4));
        // The data row runs one ahead of the model's: index 1, the first day, is data row 2.
        QCOMPARE(v->CurrentDataRow(), 2);
        s->wf_nick1_ca();
        const QList<TfTE5017 *> opened = returnScreens();
        QCOMPARE(opened.size(), 1);
        TfTE5017 *r = opened.first();
        QCOMPARE(r->FRMDAT_SA->valueText(), u"19990801"_s);
        QCOMPARE(r->TOODAT_SA->valueText(), u"19990801"_s);
        QCOMPARE(r->DAESAB_SA->text(), u"RRAG0001"_s);
        QCOMPARE(r->DAESABDSC_SA->text(), u"반품대리점"_s);
        // Button 1 limits the list to requests not yet picked up.
        QCOMPARE(r->rg1->checkedId(), 1);
        QStringList listed;
        for (int row = 0; row < r->grd->RecordCount(); ++row)
            listed << r->grd->GetCellOfTextArray(r->grd->FindCi(u"DUNCDE"_s), row).toString();
        // Just the two requests of RRAG0001 without a pickup that day, already listed without a
        // press of the search command.
        QCOMPARE(listed, (QStringList{u"RR000003"_s, u"RR000004"_s}));
        QCOMPARE(f.messages().count(), 0);
    }

    void dayListed()
    {
        auto *s = search<TfLI3004>(u"19990801"_s, u"19990801"_s);
        QVERIFY(s->cxGrid1BandedTableView1->RecordCount() > 0);
        // Rows alone do not show that a search went well, so the messages are also checked for
        // problems.
        QVERIFY(f.messages().problems().isEmpty());
    }
};

// The screens are widgets, so this needs the application object QTEST_MAIN creates for them.
QTEST_MAIN(tst_ReturnRates)
#include "tst_returnrates.moc"
