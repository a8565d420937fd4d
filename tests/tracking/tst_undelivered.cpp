// The undelivered data inquiry and the undelivered reasons and residual
// inquiry over waybills of May 2025 written here: what counts as undelivered,
// the total row and the detail behind each row, masking, the screens opened
// from the detail, and the folding of scans into six slots.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "inquirytesting.h"
#include "tests/support/commands.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/recordclicks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tracking/scanslots.h"
#include "tracking/tfli3016.h"
#include "tracking/tfli5231.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// The initializer runs before main, so the tracking class is registered under its name by the time
// a test opens a screen by double click.
static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

using inquirytesting::column;
using inquirytesting::lastTracking;

namespace {

// Each waybill differs in one respect. 11 has arrived (WIPDAT set) and names scan 8 in CODAMT; 22
// has no L222 row; 33, 44, 55 and 88 drop out by BAEDAT, CHNCDE, NEWCDE and PIKCHK. 66 carries a
// delivery date in L222 but not in L111, so the summary still counts it while the residual list
// leaves it out. 77 is created on 30 April but picked up on 2 May, 91 has a progress row with an
// empty agency, and 101 belongs to the customer the residual list excludes. A change to one row
// shifts the expected counts of several tests.
const char16_t *const kRows = uR"(
INSERT INTO L101 (SABUNN, KORNME, DPTCDE) VALUES ('UDAG0001', '미배대리점', '601'), ('UDAG0002', '둘째대리점', '601');
INSERT INTO L003 (CUSCDE, CUSNME) VALUES ('UD00001', '미배상사'), ('UD00002', '둘째상사'), ('SK00003', '제외상사');
INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, ADMSER, PIKCHK, CHNCDE, NEWCDE, BAEDAT, GIPDAT, CODAMT, MEMNME, OWNTEL,
                  MODTEL, DAAJNG) VALUES
  ('20250501', '610000000011', 'UD00001', 1, '1', '', '', '', '20250501', 8, '홍길동', '0212345678', '', 'B'),
  ('20250501', '610000000022', 'UD00001', 2, '1', '', '', '', '20250501', 0, '', '12', '01098765432', 'A'),
  ('20250501', '610000000033', 'UD00001', 3, '1', '', '', '20250502', '20250501', 0, '', '', '', ''),
  ('20250501', '610000000044', 'UD00001', 4, '1', '610000000099', '', '', '20250501', 0, '', '', '', ''),
  ('20250501', '610000000055', 'UD00001', 5, '1', '', '710000000055', '', '20250501', 0, '', '', '', ''),
  ('20250501', '610000000066', 'UD00002', 6, '1', '', '', '', '20250501', 1, '최', '', '', 'C'),
  ('20250430', '610000000077', 'UD00001', 7, '1', '', '', '', '20250502', 0, '', '', '', ''),
  ('20250501', '610000000088', 'UD00001', 8, '2', '', '', '', '20250501', 0, '', '', '', ''),
  ('20250501', '610000000091', 'UD00001', 9, '1', '', '', '', '20250501', 0, '', '', '', ''),
  ('20250501', '610000000101', 'SK00003', 10, '1', '', '', '', '20250501', 1, '', '', '', '');
INSERT INTO L222 (ADDDAT, DUNCDE, SABUNN, WIPDAT, BAEDAT) VALUES
  ('20250501', '610000000011', 'UDAG0001', '20250502', ''),
  ('20250501', '610000000033', 'UDAG0001', '20250502', ''),
  ('20250501', '610000000044', 'UDAG0001', '', ''),
  ('20250501', '610000000055', 'UDAG0001', '', ''),
  ('20250501', '610000000066', 'UDAG0002', '', '20250503'),
  ('20250430', '610000000077', 'UDAG0001', '', ''),
  ('20250501', '610000000091', '', '', ''),
  ('20250501', '610000000101', 'UDAG0001', '', '');
-- Eight non-delivery scans of the first waybill, their serials against the order of their dates;
-- residual scans of the first and of the delivered sixth waybill; one of the excluded customer.
INSERT INTO L117 (DUNCDE, DUNSLN, JNGNUM, JNGCDE, JNGDAT, JNGTIM, MIINUM, JNGSAA) VALUES
  ('610000000011', 1, '20', '미배달', '20250508', '0900', '', '사유8'),
  ('610000000011', 2, '20', '미배달', '20250507', '0900', '', '사유7'),
  ('610000000011', 3, '20', '미배달', '20250506', '0900', '', '사유6'),
  ('610000000011', 4, '20', '미배달', '20250505', '0900', '', '사유5'),
  ('610000000011', 5, '20', '미배달', '20250504', '0900', '', '사유4'),
  ('610000000011', 6, '20', '미배달', '20250503', '0900', '', '사유3'),
  ('610000000011', 7, '20', '미배달', '20250502', '1000', '', '사유2'),
  ('610000000011', 8, '20', '미배달', '20250502', '0930', '', '사유1'),
  ('610000000011', 9, '61', '잔류', '20250509', '0800', 'R1', '잔류원문1'),
  ('610000000011', 10, '61', '잔류', '20250510', '0800', 'R9', '잔류원문2'),
  ('610000000066', 1, '61', '잔류', '20250502', '0800', 'R1', '배달된것'),
  ('610000000101', 1, '20', '미배달', '20250502', '0800', '', '제외');
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME) VALUES ('T-001', 'R1', '');
-- The first waybill's dispatch employee and latest scanner, a staff number filed under two agencies.
INSERT INTO G101 (SABUNN, SABUN1, KORNME) VALUES ('UDAG0001', 'UDST0001', '출고사원'), ('UDAG0002', 'UDST0001', '동명이인');
UPDATE L222 SET SACSAB = 'UDST0001', SACDAE = 'UDAG0001' WHERE DUNCDE = '610000000011';
UPDATE L117 SET POSTSA = 'UDST0001', SABUNN = 'UDAG0001' WHERE DUNCDE = '610000000011' AND DUNSLN = 8;
)";

// "day agency count" per summary row.
QStringList summaryRows(const TfLI3016 *s)
{
    // Columns are found by field name, so moving a column in the grid doesn't disturb the tests.
    QStringList out;
    const TktGrid *g = s->grd;
    // An empty agency leaves two blanks in a row: "20250501  2" is the line without an agency, and
    // "총계  6" is the total, whose label sits in the day column. Rows are read from 0 here.
    for (int r = 0; r < g->RecordCount(); ++r)
        out << u"%1 %2 %3"_s
                   .arg(g->GetCellOfTextArray(g->FindCi(u"GIPDAT"_s), r).toString(),
                        g->GetCellOfTextArray(g->FindCi(u"GIISAA"_s), r).toString())
                   .arg(g->GetCellOfTextArray(g->FindCi(u"MIIQTY"_s), r).toInt());
    return out;
}

// Fills the login globals as a sign-in would. Call it before opening a screen, because the screens
// take their locked or hidden fields from these globals when they open.
void setUser(const QString &userClass, const QString &dptcde = u"104"_s,
             const QString &sabunn = u"22600002"_s)
{
    gUserClass = userClass;
    gAgencyEmployee.clear();
    gDPTCDE = dptcde;
    gSABUNN = sabunn;
    gKORNME = u"본인"_s;
    // A customer login carries its own code; any other class clears code and name, so that a
    // customer test leaves nothing behind for the next one.
    gCUSCDE = userClass == u"거래처"_s ? u"UD00002"_s : QString();
    gCUSNME = gCUSCDE.isEmpty() ? QString() : u"둘째상사"_s;
}

} // namespace

// Every slot shares one fixture and the rows loaded once at the start. Each data row begins with a
// staff login and ends with all screens closed, so a test that needs another user sets it first
// and then opens its screen. The summary tests go from undelivered() through a click on the find
// command to detailOf(), while the residual tests open their own screen directly.
class tst_Undelivered : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Opens the inquiry and fills in its conditions without searching; the caller clicks the find
    // command. Basis 0 selects the creation date and 1 the pickup date; arrival 0 takes all
    // waybills, 1 the arrived and 2 those not arrived.
    TfLI3016 *undelivered(int basis = 1, int arrival = 0, const QString &agency = {},
                          const QString &customer = {})
    {
        auto *s = f.open<TfLI3016>();
        s->Combodat->setCurrentIndex(basis);
        // These two days separate the bases: waybill 77 is inside by its pickup on 2 May and
        // outside by its creation on 30 April.
        s->FRMDAT_SA->setText(u"20250501"_s);
        s->TOODAT_SA->setText(u"20250502"_s);
        s->RG->button(arrival)->setChecked(true);
        // Without an agency the field keeps what the screen put there on opening, whereas the
        // customer is always overwritten, if need be with nothing.
        if (!agency.isEmpty())
            s->DAESAB_SA->setText(agency);
        s->CUSCDE_SA->setText(customer);
        return s;
    }

    // Double clicks the count of a summary row, which fills grd2 and turns to the second tab. The
    // search must have run before, or there is no row to click.
    void detailOf(TfLI3016 *s, int row)
    {
        // An earlier double click leaves the detail tab in front, and the mouse can reach the
        // summary only when its own tab is showing.
        if (s->PC->currentIndex() != 0)
            QVERIFY(clickTab(s->PC, 0));
        // goCell counts data rows from 1 while summaryRows counts from 0. With the six waybills of
        // the plain search, row 1 is the line without an agency and row 5 the total.
        s->grd->goCell(s->grd->FindCi(u"MIIQTY"_s), row);
        QVERIFY(doubleClickCell(s->grd, s->grd->currentIndex()));
    }

private slots:
    void initTestCase()
    {
        // The helper returns the reason for a failure, or an empty text on success. A failure here
        // makes Qt Test skip all the test functions.
        const QString failed = inquirytesting::setUpWith(f, kRows);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    // Runs before every data row, not just once per function, and so undoes the login a previous
    // row has set.
    void init() { setUser(u"사원"_s); }
    // Runs after failed tests too, so a screen left open by one cannot be found by the next.
    void cleanup() { f.closeScreens(); }

    void summaryCounts_data()
    {
        QTest::addColumn<int>("basis");
        QTest::addColumn<int>("arrival");
        QTest::addColumn<QString>("agency");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QStringList>("rows");
        // Delivered, linked, replaced and return waybills never count; one without a progress
        // row counts with the one whose progress row has no agency.
        QTest::newRow("pickup date, all")
            << 1 << 0 << QString() << QString()
            << QStringList{u"20250501  2"_s, u"20250501 UDAG0001 2"_s, u"20250501 UDAG0002 1"_s,
                           u"20250502 UDAG0001 1"_s, u"총계  6"_s};
        // Only waybill 11 has a WIPDAT and is still undelivered; 33 has one as well but was
        // delivered.
        QTest::newRow("arrived") << 1 << 1 << QString() << QString()
                                 << QStringList{u"20250501 UDAG0001 1"_s, u"총계  1"_s};
        // Leaves 66, 77, 91 and 101. Waybill 22 has no progress row and falls under neither
        // choice, which is why 1 arrived and 4 not arrived don't add up to the 6 of the full
        // search.
        QTest::newRow("not arrived") << 1 << 2 << QString() << QString()
                                     << QStringList{u"20250501  1"_s, u"20250501 UDAG0001 1"_s,
                                                    u"20250501 UDAG0002 1"_s, u"20250502 UDAG0001 1"_s,
                                                    u"총계  4"_s};
        // Waybills 11 and 101 make up the 2 of 1 May, and 77 is the one of 2 May. The agency also
        // shuts out 22 and 91, which have none.
        QTest::newRow("agency") << 1 << 0 << u"UDAG0001"_s << QString()
                                << QStringList{u"20250501 UDAG0001 2"_s, u"20250502 UDAG0001 1"_s,
                                               u"총계  3"_s};
        // The second customer has the single waybill 66, carried by the second agency.
        QTest::newRow("customer") << 1 << 0 << QString() << u"UD00002"_s
                                  << QStringList{u"20250501 UDAG0002 1"_s, u"총계  1"_s};
        // By creation date the waybill of 2025-04-30 is out of the range.
        QTest::newRow("creation date")
            << 0 << 0 << u"UDAG0001"_s << QString() << QStringList{u"20250501 UDAG0001 2"_s, u"총계  2"_s};
    }
    void summaryCounts()
    {
        QFETCH(int, basis);
        QFETCH(int, arrival);
        QFETCH(QString, agency);
        QFETCH(QString, customer);
        QFETCH(QStringList, rows);
        auto *s = undelivered(basis, arrival, agency, customer);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().count(), 0);
        // Comparing whole lists checks the order too: by day, within a day by agency with the
        // empty one first, and the total at the end.
        QCOMPARE(summaryRows(s), rows);
    }

    void detailBehindEachRow_data()
    {
        QTest::addColumn<int>("arrival");
        // Counted from 1, as detailOf() expects it.
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("waybills");
        // Joins both kinds of missing agency: 22 without a progress row and 91 whose progress row
        // leaves it empty.
        QTest::newRow("no agency") << 0 << 1 << QStringList{u"610000000022"_s, u"610000000091"_s};
        QTest::newRow("agency") << 0 << 2 << QStringList{u"610000000011"_s, u"610000000101"_s};
        // The pickup day sorts before the number: 77 was picked up on 2 May and therefore follows
        // 101 of 1 May.
        QTest::newRow("total") << 0 << 5
                               << QStringList{u"610000000011"_s, u"610000000022"_s, u"610000000066"_s,
                                              u"610000000091"_s, u"610000000101"_s, u"610000000077"_s};
        // The arrival choice carries over into the detail, so the total lists the one arrived
        // waybill and not all six. Its summary has two rows, which puts the total in row 2.
        QTest::newRow("total, arrived") << 1 << 2 << QStringList{u"610000000011"_s};
    }
    void detailBehindEachRow()
    {
        QFETCH(int, arrival);
        QFETCH(int, row);
        QFETCH(QStringList, waybills);
        auto *s = undelivered(1, arrival);
        QVERIFY(clickCommand(s, FindB));
        detailOf(s, row);
        // The double click itself must bring the detail tab to the front.
        QCOMPARE(s->PC->currentIndex(), 1);
        QCOMPARE(column(s->grd2, u"DUNCDE"_s), waybills);
        QCOMPARE(f.messages().count(), 0);
    }

    // Uses the total row because its first three waybills, 11, 22 and 66, hold the masking cases
    // in that order. Waybill 11 also carries traps for the lookups: its CODAMT of 8 names the scan
    // of 2 May although serial 1 is dated 8 May, and its staff number stands under two agencies
    // with different names, so the number alone doesn't settle which name is right.
    void detailMasksAndNames()
    {
        auto *s = undelivered();
        QVERIFY(clickCommand(s, FindB));
        detailOf(s, 5);
        // The last character gives way to a star. A name of one character and an empty name both
        // come out as a lone star.
        QCOMPARE(column(s->grd2, u"MEMNME"_s).mid(0, 3), (QStringList{u"홍길*"_s, u"*"_s, u"*"_s}));
        // The last four digits become stars: 0212345678 shows as 021234****. The two digits "12"
        // vanish entirely behind the four stars.
        QCOMPARE(column(s->grd2, u"OWNTEL"_s).mid(0, 2), (QStringList{u"021234****"_s, u"****"_s}));
        // An empty number shows the four stars as well, so the mask doesn't reveal that none is
        // stored.
        QCOMPARE(column(s->grd2, u"MODTEL"_s).mid(0, 2), (QStringList{u"****"_s, u"0109876****"_s}));
        // The latest scan is the one the waybill's CODAMT names.
        QCOMPARE(column(s->grd2, u"LTSDAT"_s).first(), u"20250502"_s);
        QCOMPARE(column(s->grd2, u"CUSNME"_s).first(), u"미배상사"_s);
        // The dispatch employee of the agency that dispatched it.
        QCOMPARE(column(s->grd2, u"CHLNME"_s).first(), u"출고사원"_s);
    }

    void emptySearchSaysSo()
    {
        // A code that is no agency is dropped by its edit: the empty days are searched instead.
        auto *s = undelivered();
        // Replaces the range set by undelivered() with two days that have no waybills.
        s->FRMDAT_SA->setText(u"20240101"_s);
        s->TOODAT_SA->setText(u"20240102"_s);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u"조회된 결과가 없습니다..."_s);
        // With nothing found the total row is left out too.
        QCOMPARE(s->grd->RecordCount(), 0);
        QTest::mouseDClick(s->grd->viewport(), Qt::LeftButton); // nothing to list
        QCOMPARE(s->grd2->RecordCount(), 0);
    }

    void agencyUserSeesItself()
    {
        // Has to come before the screen opens: the agency field is filled from the login number
        // and locked at that moment.
        setUser(u"대리점"_s, u"601"_s, u"UDAG0002"_s);
        auto *s = f.open<TfLI3016>();
        QCOMPARE(s->DAESAB_SA->text(), u"UDAG0002"_s);
        QVERIFY(!s->DAESAB_SA->isEnabled());
    }

    void doubleClickOpensTracking_data()
    {
        QTest::addColumn<QString>("dptcde");
        QTest::newRow("staff") << u"104"_s;
        // Without the delivery completion screen in the program the agency gets tracking too.
        QTest::newRow("agency department") << u"601"_s;
    }
    void doubleClickOpensTracking()
    {
        QFETCH(QString, dptcde);
        // Keeps the staff class and changes just the department, the one thing the two data rows
        // differ in.
        setUser(u"사원"_s, dptcde);
        auto *s = undelivered();
        QVERIFY(clickCommand(s, FindB));
        // Row 2 is the first agency on 1 May, whose detail lists waybill 11 first and 101 second;
        // the next click therefore lands on 11.
        detailOf(s, 2);
        s->grd2->goCell(s->grd2->FindCi(u"DUNCDE"_s), 1);
        QVERIFY(doubleClickCell(s->grd2, s->grd2->currentIndex()));
        TfLI5126 *tracking = lastTracking();
        QVERIFY(tracking);
        QCOMPARE(tracking->DUNCDE_SA->text(), u"610000000011"_s);
    }

    // ---- Non-delivery and residual scans ----

    void foldsIntoSixSlots()
    {
        // Calls the folding directly, without screen or database, to reach cases the loaded rows
        // don't contain.
        QList<tracking::ScanRow> rows;
        // Eight scans for six slots. The first five stay where they are, and the sixth slot is
        // overwritten by scans 6, 7 and 8 in turn, so it ends with 8 May.
        for (int i = 1; i <= 8; ++i)
            rows.append({u"1"_s, u"B"_s, u"상사"_s, u"대리점"_s, u"2025050%1"_s.arg(i), u"사유%1"_s.arg(i)});
        // Lands between the first and second scan of waybill 1, so the folding has to gather a
        // waybill's scans even when they aren't adjacent.
        rows.insert(1, {u"2"_s, u"A"_s, u"둘째"_s, QString(), u"20250501"_s, u"둘째사유"_s});
        // A scan without a date leaves its slot looking empty: the next one takes it.
        rows.append({u"2"_s, u"A"_s, u"둘째"_s, QString(), QString(), u"날짜없음"_s});
        rows.append({u"2"_s, u"A"_s, u"둘째"_s, QString(), u"20250503"_s, u"다음"_s});
        const QList<tracking::TRecd> records = tracking::foldScans(rows);
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0).DUNCDE, u"1"_s);
        const tracking::TRecd &first = records.at(0);
        QCOMPARE(QStringList(first.SCNDA.cbegin(), first.SCNDA.cend()),
                 (QStringList{u"20250501"_s, u"20250502"_s, u"20250503"_s, u"20250504"_s, u"20250505"_s,
                              u"20250508"_s}));
        // The reason moves with its date: the last slot must hold the text of scan 8 and not that
        // of scan 6, the first to land there.
        QCOMPARE(first.SCNRM[5], u"사유8"_s);
        const tracking::TRecd &second = records.at(1);
        QCOMPARE(second.SCNDA[1], u"20250503"_s);
        QCOMPARE(second.SCNRM[1], u"다음"_s);
        // Three scans fill just two slots, because the undated one was overwritten.
        QVERIFY(second.SCNDA[2].isEmpty());
    }

    void residualList_data()
    {
        // The radio button to check: 0 lists non-delivery scans, 1 residual scans.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("userClass");
        // One entry for each of the six slots, with empty strings for unused ones, since the lists
        // are compared whole.
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QStringList>("texts");
        // The scans in the order of their date and time, not of their serials: the first five
        // and the latest. The excluded customer, delivered waybills and those without progress
        // never show.
        QTest::newRow("non-delivery")
            << 0 << u"사원"_s << QStringList{u"20250502"_s, u"20250502"_s, u"20250503"_s,
                                             u"20250504"_s, u"20250505"_s, u"20250508"_s}
            << QStringList{u"사유1"_s, u"사유2"_s, u"사유3"_s, u"사유4"_s, u"사유5"_s, u"사유8"_s};
        // A reason code whose name is empty shows "기타"; one without a code row its own text.
        QTest::newRow("residual") << 1 << u"사원"_s << QStringList{u"20250509"_s, u"20250510"_s, QString(),
                                                                   QString(),     QString(),     QString()}
                                  << QStringList{u"기타"_s, u"잔류원문2"_s, QString(),
                                                 QString(), QString(),      QString()};
    }
    void residualList()
    {
        QFETCH(int, kind);
        QFETCH(QString, userClass);
        QFETCH(QStringList, dates);
        QFETCH(QStringList, texts);
        setUser(userClass);
        auto *s = f.open<TfLI5231>();
        s->FRMDAT_SA->setText(u"20250501"_s);
        s->RadioGroup1->button(kind)->setChecked(true);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().count(), 0);
        // One row is expected for either kind. Waybill 66 has a residual scan but a delivery date
        // in L222, and 101 a non-delivery scan but the excluded customer. This check also guards
        // the calls of first() below, which need a row.
        QCOMPARE(column(s->grd, u"DUNCDE"_s), QStringList{u"610000000011"_s});
        QStringList shownDates, shownTexts;
        // The slot columns are numbered from 1 in the grid, whereas the arrays of TRecd start at
        // 0.
        for (int i = 1; i <= 6; ++i) {
            shownDates << column(s->grd, u"SCNDA%1"_s.arg(i)).first();
            shownTexts << column(s->grd, u"SCNRM%1"_s.arg(i)).first();
        }
        QCOMPARE(shownDates, dates);
        QCOMPARE(shownTexts, texts);
        QCOMPARE(column(s->grd, u"BAEDAE"_s).first(), u"미배대리점"_s);
        QCOMPARE(column(s->grd, u"COLCNT"_s).first(), u"1"_s);
    }

    // The login belongs to the second customer, whose single waybill was delivered. Waybill 11 of
    // the first customer would be listed if the code typed into the hidden field counted, so an
    // empty result shows that the login decides.
    void customerUserSeesOnlyItsOwn()
    {
        setUser(u"거래처"_s);
        auto *s = f.open<TfLI5231>();
        QVERIFY(!s->CUSCDE_SA->isVisible());
        QCOMPARE(s->CUSCDE_SA->text(), u"UD00002"_s);
        s->FRMDAT_SA->setText(u"20250501"_s);
        s->CUSCDE_SA->setText(u"UD00001"_s); // ignored: the login's own code holds
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u"조회된 결과가 없습니다..."_s);
        QCOMPARE(s->grd->RecordCount(), 0);
    }

    void residualDoubleClickOpensTracking()
    {
        auto *s = f.open<TfLI5231>();
        s->FRMDAT_SA->setText(u"20250501"_s);
        QVERIFY(clickCommand(s, FindB));
        // Column 2 of the first row; the waybill number is taken from the row, as the check below
        // shows.
        s->grd->goCell(2, 1);
        QVERIFY(doubleClickCell(s->grd, s->grd->currentIndex()));
        QVERIFY(lastTracking());
        QCOMPARE(lastTracking()->DUNCDE_SA->text(), u"610000000011"_s);
    }

    void summaryDetailAndResidualListed()
    {
        // Leaves the first screen open while the second one searches, so both work side by side
        // under one login.
        auto *s = undelivered();
        QVERIFY(clickCommand(s, FindB));
        detailOf(s, 5);
        QVERIFY(s->grd2->RecordCount() > 0);
        auto *r = f.open<TfLI5231>();
        r->FRMDAT_SA->setText(u"20250501"_s);
        QVERIFY(clickCommand(r, FindB));
        QVERIFY(r->grd->RecordCount() > 0);
        QVERIFY(f.messages().problems().isEmpty());
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below, after the definition.
QTEST_MAIN(tst_Undelivered)
#include "tst_undelivered.moc"
