// The terminal loading and unloading inquiry over terminal scans written
// here: the 15-day limit, the counts per date by pickup kind and agency, the
// detail behind a clicked count, paging at 5,001 rows, agency users and the
// date faults.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/gridpager.h"
#include "framework/grid/tktgrid.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "tests/support/commands.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"
#include "tests/tracking/trackingstub.h"
#include "tracking/pagedlistbar.h"
#include "waybills/tfti5001.h"

#include <QApplication>

#include <algorithm>

#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

// Checks the terminal loading and unloading inquiry from the search down to the detail list.
// search() fills a fresh screen and presses the find command, which fills the summary grid only;
// the detail grid follows from a click on one of the counts. summary() and detail() read the two
// grids back as strings. kRows is loaded once and not changed afterwards, so the expected numbers
// can be worked out from it by hand. The session globals, in contrast, are changed by agencyUsers
// and set again by init. The tracking stub is registered here so that it can be opened by class
// name.
static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

namespace {

// An outgoing and a return waybill with their scans of 2025-06-01 to -03 by
// two agencies (the staff number filed under both); a scan of a waybill no
// L111 row knows, one of another code;
// and 5,001 outgoing waybills loaded on 2025-06-10.
const char16_t *const kRows = uR"(
INSERT INTO L101 (SABUNN, KORNME, DPTCDE) VALUES ('TRAG0001', '터미널대리점', '601'), ('TRAG0002', '다른대리점', '601');
-- The scanning staff number is filed under the other agency too.
INSERT INTO G101 (SABUNN, SABUN1, KORNME) VALUES ('TRAG0001', 'TRST0001', '상차직원'), ('TRAG0002', 'TRST0001', '동명이인');
INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, MEMNME, OWNZIP, OWNADD, CODAMT) VALUES
  ('20250531', '920000000001', 'PX00001', '1', '홍길동', '06236', '서울특별시 강남구 테헤란로 1', 1),
  ('20250531', '920000000002', 'PX00001', '2', '반품인', '06236', '서울특별시 강남구 테헤란로 2', 0);
INSERT INTO L117 (DUNCDE, DUNSLN, JNGNUM, JNGCDE, JNGDAT, JNGTIM) VALUES
  ('920000000001', 1, '17', '간선하차', '20250601', '0900');
INSERT INTO L222 (ADDDAT, DUNCDE, MIIGBN) VALUES ('20250531', '920000000001', '01');
INSERT INTO L117_TER (DUNCDE, JNGDAT, JNGNUM, SABUNN, SABUN1) VALUES
  ('920000000001', '20250601', '11', 'TRAG0001', 'TRST0001'),
  ('920000000001', '20250601', '11', 'TRAG0001', 'TRST0001'),
  ('920000000001', '20250601', '58', 'TRAG0001', 'TRST0001'),
  ('920000000001', '20250601', '17', 'TRAG0002', ''),
  ('920000000001', '20250601', '61', 'TRAG0002', ''),
  ('920000000099', '20250601', '11', 'TRAG0001', 'TRST0001'),
  ('920000000001', '20250602', '58', 'TRAG0001', 'TRST0001'),
  ('920000000002', '20250602', '11', 'TRAG0001', 'TRST0001'),
  ('920000000001', '20250603', '99', 'TRAG0001', 'TRST0001');
INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK)
  SELECT '20250609', CONCAT('93', LPAD(seq, 10, '0')), 'PX00001', '1' FROM seq_1_to_5001;
INSERT INTO L117_TER (DUNCDE, JNGDAT, JNGNUM, SABUNN, SABUN1)
  SELECT CONCAT('93', LPAD(seq, 10, '0')), '20250610', '58', 'TRAG0001', 'TRST0001' FROM seq_1_to_5001;
)";

// The summary as "date:pickups/loadings/unloadings/residuals" per row.
QStringList summary(const TfTI5001 *s)
{
    // Cells are read by position: column 0 is the row number, 1 the date or the total's caption,
    // and 2 to 5 the four counts. A change of column order has to be followed here and in the
    // clicks.
    QStringList rows;
    for (int r = 0; r < s->grd->RecordCount(); ++r) {
        QStringList counts;
        for (int c = 2; c <= 5; ++c)
            counts << QString::number(s->grd->GetCellOfTextArray(c, r).toInt());
        rows << s->grd->GetCellOfTextArray(1, r).toString() + u':' + counts.join(u'/');
    }
    return rows;
}

// Gives one field of each loaded detail row, in display order. With paging these are the rows
// fetched so far, not the whole result.
QStringList detail(const TfTI5001 *s, const QString &field = u"DUNCDE"_s)
{
    QStringList rows;
    for (int r = 0; r < s->grd1->RecordCount(); ++r)
        rows << s->grd1->GetCellOfTextArray(s->grd1->FindCi(field), r).toString();
    return rows;
}

} // namespace

// The slots share one fixture and one set of rows. Each opens its own screen, so no list or page
// position carries over from one test to the next.
class tst_TfTI5001 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // By default it looks for outgoing waybills of every agency. The agency code is set directly,
    // without the typed lookup that fills in the name.
    TfTI5001 *search(const QString &from, const QString &to, bool returns = false, const QString &agency = {})
    {
        auto *s = f.open<TfTI5001>();
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(to);
        s->GIICDE_SA->setText(agency);
        (returns ? s->baeradio_1 : s->baeradio_0)->setChecked(true);
        // Messages from opening the screen are dropped here, so a count of 0 afterwards speaks for
        // the search alone.
        f.messages().clear();
        // The failure is only recorded; the function still returns the screen.
        if (!pressCommand(s, FindB))
            QTest::qFail("조회 is not offered", __FILE__, __LINE__);
        return s;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText()));
        // kRows draws its 5,001 waybills from seq_1_to_5001, a table of MariaDB's sequence engine,
        // so the test database needs that engine.
        for (const QString &sql : TestDatabase::splitStatements(QString::fromUtf16(kRows)))
            QVERIFY2(TestDatabase::exec(sql), qPrintable(sql));
    }
    void init()
    {
        // agencyUsers leaves an agency user in these four globals. Without the reset, later
        // screens would open with a locked agency.
        gUserClass = u"사원"_s;
        gAgencyEmployee.clear();
        gSABUNN = u"22600002"_s;
        gKORNME = u"이수진"_s;
    }
    void cleanup() { f.closeScreens(); }

    void opensFromTheMenu()
    {
        auto *s = f.open<TfTI5001>(u"TI5001"_s);
        QVERIFY(s);
        QCOMPARE(s->windowTitle(), u"터미널 상하차조회-[TI5001]"_s);
        QCOMPARE(TestDatabase::scalar(u"SELECT PRONME FROM J130 WHERE PROIDD = 'TI5001'"_s),
                 u"터미널 상하차조회"_s);
    }

    // The limit is on the difference between the dates, not on the number of dates searched:
    // 20250601 to 20250616 is 15 and passes although it covers 16 dates. From 20250520, the 15
    // days end on 20250604 and the 16th is refused. An empty message stands for a search that
    // finds rows, so the passing ranges must include some of the scans of 1 to 3 June.
    void fifteenDays_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        const QString refused = u"15일 이상은 조회할 수 없습니다."_s;
        QTest::newRow("1st to 16th: 15 days pass") << u"20250601"_s << u"20250616"_s << QString();
        QTest::newRow("1st to 17th: 16 days refused") << u"20250601"_s << u"20250617"_s << refused;
        QTest::newRow("over a month's end, 15 days") << u"20250520"_s << u"20250604"_s << QString();
        QTest::newRow("over a month's end, 16 days") << u"20250520"_s << u"20250605"_s << refused;
        // The difference is -2, which is not over the limit, so the search runs and reports that
        // it found nothing.
        QTest::newRow("from after to: searched, nothing found")
            << u"20250603"_s << u"20250601"_s << u"조회된 결과가 없습니다..."_s;
        QTest::newRow("no to-date") << u"20250601"_s << QString() << u"조회일자를 입력하여 주세요"_s;
        QTest::newRow("no from-date") << QString() << u"20250601"_s << u"조회일자를 입력하여 주세요"_s;
    }
    void fifteenDays()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        TfTI5001 *s = search(u"20250601"_s, u"20250603"_s);
        // The total and three dates. The grid is filled first so that a refused search can be seen
        // to empty it.
        QCOMPARE(s->grd->RecordCount(), 4);
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(to);
        f.messages().clear();
        QVERIFY(pressCommand(s, FindB));
        if (message.isEmpty()) {
            QCOMPARE(f.messages().count(), 0);
            // More than the total row alone: at least one date was found.
            QVERIFY(s->grd->RecordCount() > 1);
        } else {
            QCOMPARE(f.messages().count(), 1);
            QCOMPARE(f.messages().last().text, message);
            QCOMPARE(f.messages().last().caption, s->windowTitle());
            QCOMPARE(s->grd->RecordCount(), 0);
        }
        // Holds for both outcomes, since a search lists no detail until a count is clicked.
        QCOMPARE(s->grd1->RecordCount(), 0);
    }

    // The counts are pickups (code '11'), loadings ('58'), unloadings ('17') and residuals ('61').
    // On 20250601 the outgoing waybill has two equal pickup scans, which both count, and one of
    // each other kind: 2/1/1/1. The pickup of 920000000099 is left out because no L111 row tells
    // its kind. Code '99' on 20250603 adds to no count, yet its date still gets a row.
    void countsPerDate_data()
    {
        QTest::addColumn<bool>("returns");
        QTest::addColumn<QString>("agency");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("outgoing, every agency: another code gives a date of zeros")
            << false << QString()
            << QStringList{u"합계:2/2/1/1"_s, u"20250601:2/1/1/1"_s, u"20250602:0/1/0/0"_s,
                           u"20250603:0/0/0/0"_s};
        // PIKCHK '2' marks the return waybill. Its single pickup on 20250602 is the one the
        // outgoing row of that date leaves out.
        QTest::newRow("returns") << true << QString()
                                 << QStringList{u"합계:1/0/0/0"_s, u"20250602:1/0/0/0"_s};
        // TRAG0002 made just the unloading and the residual scan of 20250601, so the other dates
        // have no row at all rather than a row of zeros.
        QTest::newRow("one agency") << false << u"TRAG0002"_s
                                    << QStringList{u"합계:0/0/1/1"_s, u"20250601:0/0/1/1"_s};
    }
    void countsPerDate()
    {
        QFETCH(bool, returns);
        QFETCH(QString, agency);
        QFETCH(QStringList, rows);
        TfTI5001 *s = search(u"20250601"_s, u"20250603"_s, returns, agency);
        QCOMPARE(summary(s), rows);
        // The total row is numbered 0, so the dates count from 1 and the last number is one less
        // than the number of rows.
        QCOMPARE(s->grd->GetCellOfTextArray(0, 0).toInt(), 0);
        QCOMPARE(s->grd->GetCellOfTextArray(0, rows.size() - 1).toInt(), rows.size() - 1);
        QCOMPARE(f.messages().count(), 0);
    }

    // Grid row 1 is the total and rows 2 to 4 are the dates 20250601 to 20250603. A click on a
    // count lists the scans behind it, for the whole range on the total row and for one date
    // otherwise.
    void clickedCells_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QStringList>("waybills");
        QTest::addColumn<QString>("total");
        const QString a = u"920000000001"_s;
        QTest::newRow("pickups of the whole range") << 1 << 2 << QStringList{a, a} << u"2"_s;
        QTest::newRow("loadings of the whole range") << 1 << 3 << QStringList{a, a} << u"2"_s;
        QTest::newRow("loadings of one date") << 2 << 3 << QStringList{a} << u"1"_s;
        QTest::newRow("residuals of one date") << 2 << 5 << QStringList{a} << u"1"_s;
        // 20250602 has a pickup, but of the return waybill, so the outgoing count is 0 and the
        // list must come out empty.
        QTest::newRow("a zero count empties the list") << 3 << 2 << QStringList{} << u"0"_s;
        // The row number cell holds 3, but the list has one scan, the one with code '99'. The
        // total must therefore be counted and not taken from the clicked cell.
        QTest::newRow("a date's row number: all its scans, counted") << 4 << 0 << QStringList{a} << u"1"_s;
        // The number of the total row is 0 and is treated like a count of 0: nothing is listed.
        QTest::newRow("the total's row number holds 0") << 1 << 0 << QStringList{} << u"0"_s;
    }
    void clickedCells()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QStringList, waybills);
        QFETCH(QString, total);
        TfTI5001 *s = search(u"20250601"_s, u"20250603"_s);
        clickCell(s->grd, 2, 2); // a list that the click must replace
        QCOMPARE(s->grd1->RecordCount(), 2);
        // The helper takes the column before the row, the other way round from the data columns.
        clickCell(s->grd, col, row);
        QCOMPARE(detail(s), waybills);
        QCOMPARE(s->bar->NumTotCount->text(), total);
        QCOMPARE(s->bar->NumCurCount->text(), QString::number(waybills.size()));
        // With everything on one page there is nothing more to fetch, so the button for the next
        // page is off.
        QVERIFY(!s->bar->SpeedButton2->isEnabled());
        QCOMPARE(f.messages().count(), 0);
    }

    void dateClickChangesNothing()
    {
        TfTI5001 *s = search(u"20250601"_s, u"20250603"_s);
        clickCell(s->grd, 3, 2);
        QCOMPARE(detail(s), QStringList{u"920000000001"_s});
        // Column 1 is the date. A click there must neither empty the list nor load another one.
        clickCell(s->grd, 1, 2);
        QCOMPARE(detail(s), QStringList{u"920000000001"_s});
    }

    void detailColumns()
    {
        TfTI5001 *s = search(u"20250601"_s, u"20250601"_s);
        // The loadings of the total row: one scan on this date, so each field below gives a single
        // value.
        clickCell(s->grd, 3, 1);
        QCOMPARE(detail(s, u"COLCNT"_s), QStringList{u"1"_s});
        QCOMPARE(detail(s, u"SCNSAB"_s), QStringList{u"터미널대리점"_s});
        // TRST0001 is filed under both agencies with different names. The name must come from the
        // scan's own agency, TRAG0001, and the second entry must not double the row.
        QCOMPARE(detail(s, u"SCNSA2"_s), QStringList{u"상차직원"_s});
        QCOMPARE(detail(s, u"PIKCHKDSC"_s), QStringList{u"일반"_s});
        // Taken from the waybill's L117 row, while the undelivered reason below comes from code
        // '01' in its L222 row.
        QCOMPARE(detail(s, u"LSTCAN"_s), QStringList{u"간선하차"_s});
        QCOMPARE(detail(s, u"MIIGBNDSC"_s), QStringList{u"수취인부재"_s});
        // This name is not in kRows; it belongs to customer PX00001 of the demo data that setUp
        // loads.
        QCOMPARE(detail(s, u"CUSNME"_s), QStringList{u"한빛상사"_s});
        QCOMPARE(detail(s, u"MEMNME"_s), QStringList{u"홍길동"_s});
        QCOMPARE(detail(s, u"OWNZIP"_s), QStringList{u"06236"_s});
        // A double click opens the tracking screen on the waybill.
        doubleClickCell(s->grd1, 1, 1);
        TfLI5126 *tracking = nullptr;
        // Keeps the first tracking screen found and passes over the inquiry, for which the cast
        // gives null.
        for (QWidget *w : framework::mainForm()->openScreens())
            tracking = tracking ? tracking : qobject_cast<TfLI5126 *>(w);
        QVERIFY(tracking);
        QCOMPARE(tracking->DUNCDE_SA->text(), u"920000000001"_s);
    }

    // 5,001 scans are one more than a page holds, the smallest number that needs a second page.
    void pagesOf5000()
    {
        TfTI5001 *s = search(u"20250610"_s, u"20250610"_s);
        QCOMPARE(summary(s), (QStringList{u"합계:0/5001/0/0"_s, u"20250610:0/5001/0/0"_s}));
        clickCell(s->grd, 3, 2);
        QCOMPARE(s->grd1->RecordCount(), 5000);
        // The bar shows the full number from the first page on, with a thousands separator, beside
        // the number of rows loaded so far.
        QCOMPARE(s->bar->NumTotCount->text(), u"5,001"_s);
        QCOMPARE(s->bar->NumCurCount->text(), u"5,000"_s);
        QVERIFY(s->bar->SpeedButton2->isEnabled());
        // The next page is added below the first one instead of replacing it, so the grid ends
        // with 5,001 rows and the button goes off.
        QTest::mouseClick(s->bar->SpeedButton2, Qt::LeftButton);
        QCOMPARE(s->grd1->RecordCount(), 5001);
        QCOMPARE(s->bar->NumCurCount->text(), u"5,001"_s);
        QVERIFY(!s->bar->SpeedButton2->isEnabled());
        const QStringList numbers = detail(s);
        // A set drops repeated numbers, so its size shows that no waybill was fetched twice and
        // none was missed where the pages meet.
        QCOMPARE(QSet<QString>(numbers.cbegin(), numbers.cend()).size(), 5001);
        // The numbers are padded with zeros to the same length, so text order is also number
        // order.
        QVERIFY(std::is_sorted(numbers.cbegin(), numbers.cend()));
        // Row numbers run on over the page break: records 4999 and 5000 carry 5000 and 5001.
        QCOMPARE(s->grd1->GetCellOfTextArray(0, 5000).toInt(), 5001);
        QCOMPARE(s->grd1->GetCellOfTextArray(0, 4999).toInt(), 5000);
        // A new click starts again from the first page.
        clickCell(s->grd, 3, 1);
        QCOMPARE(s->grd1->RecordCount(), 5000);
        // The same first waybill as before: the page position was set back and did not carry on
        // after 5,001.
        QCOMPARE(s->grd1->GetCellOfTextArray(s->grd1->FindCi(u"DUNCDE"_s), 0).toString(), numbers.first());
    }

    void typedAgencyIsLookedUp()
    {
        auto *s = f.open<TfTI5001>();
        QVERIFY(focusByTab(s->GIICDE_SA));
        typeText(s->GIICDE_SA, u"TRAG0001"_s);
        // Moving on by Tab sets off the lookup that fills in the agency's name.
        QVERIFY(focusByTab(s->FRMDAT_SA));
        QCOMPARE(s->GIINME_SA->text(), u"터미널대리점"_s);
    }

    // The user class decides: an agency and an employee of an agency are both tied to the agency,
    // while staff may choose one.
    void agencyUsers_data()
    {
        QTest::addColumn<QString>("userClass");
        QTest::addColumn<QString>("agencyEmployee");
        QTest::addColumn<bool>("fixed");
        QTest::newRow("agency") << u"대리점"_s << QString() << true;
        QTest::newRow("agency employee") << u"대리점"_s << u"대리점사원"_s << true;
        QTest::newRow("staff") << u"사원"_s << QString() << false;
    }
    void agencyUsers()
    {
        QFETCH(QString, userClass);
        QFETCH(QString, agencyEmployee);
        QFETCH(bool, fixed);
        // These have to be in place before the screen opens, because the agency is filled in and
        // locked at that moment.
        gUserClass = userClass;
        gAgencyEmployee = agencyEmployee;
        gSABUNN = u"TRAG0002"_s;
        gKORNME = u"다른대리점"_s;
        auto *s = f.open<TfTI5001>();
        QCOMPARE(s->GIICDE_SA->text(), fixed ? u"TRAG0002"_s : QString());
        QCOMPARE(s->GIINME_SA->text(), fixed ? u"다른대리점"_s : QString());
        QCOMPARE(s->GIICDE_SA->isEnabled(), !fixed);
        QVERIFY(s->baeradio_0->isChecked());
        // The search is run without touching the agency field, so the result shows that the preset
        // code really limits it: the same rows as for one agency in countsPerDate.
        if (fixed) {
            s->FRMDAT_SA->setText(u"20250601"_s);
            s->TOODAT_SA->setText(u"20250603"_s);
            QVERIFY(pressCommand(s, FindB));
            QCOMPARE(summary(s), (QStringList{u"합계:0/0/1/1"_s, u"20250601:0/0/1/1"_s}));
        }
    }
};

// Supplies main, with an application object for the widgets, and runs the slots of the class.
QTEST_MAIN(tst_TfTI5001)
#include "tst_tfti5001.moc"
