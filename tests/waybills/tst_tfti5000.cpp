// The terminal residual inquiry over residual scans written here: the
// working-day window, the reason tabs with their total rows, the detail from
// the rows in memory, the texts derived from the waybill, the user's point and
// the date faults.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "tests/support/commands.h"
#include "tests/support/gridtyping.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/typetext.h"
#include "tests/tracking/trackingstub.h"
#include "waybills/tfti5000.h"

#include <QApplication>
#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;

// Drives the terminal residual inquiry against a test database and compares what its two grids
// show. initTestCase loads kRows once, init resets the session user before a test row runs, and
// cleanup closes the screens after it. Searching tests go through search(), which opens a screen,
// fills its fields and presses the find command; summary() and detail() then turn the grids into
// string lists. The database is shared between tests, so a test that adds scans has to take them
// away again. The tracking stub is registered during static initialisation, before main, so that
// the double click can find its class by name.
static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

namespace {

// The point of the scans in kRows, apart from one at TPNT0002; search() uses it unless told
// otherwise.
const QString kPoint = u"TPNT0001"_s;
// The scans in kRows run from 08:00 to 18:00 of this date, well inside its working day, so the
// 07:00 boundary plays no part in the tests that search for it.
const QString kDay = u"20250420"_s;

// Waybills: A prepaid with its pickup and delivering agencies, B collect with
// a progress row of another agency under another receipt date, C of the
// postal service's class.
// The residual scans of 2025-04-20 at the point, by reason; the name of '33'
// is taken away below, so its row goes and its scans stay in the total.
const char16_t *const kRows = uR"(
INSERT INTO L101 (SABUNN, KORNME, DPTCDE, GIIGBN) VALUES
  ('TQAG0001', '집하대리점', '601', ''), ('TQAG0002', '배송대리점', '601', ''), ('TQAG0003', '다른대리점', '601', ''),
  ('TQUSR001', '터미널직원', '401', 'TPX'), ('TQUSR002', '대리점직원', '601', 'TPX');
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE, REMAR5) VALUES
  ('C-025', 'TPX', '시험터미널', '터미널점소', 'Y', 'TPNT0001');
INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, BUNRUU, WIPGBN, GIPSAB, GIPDAT) VALUES
  ('20250418', '910000000001', 'PX00001', '1', 'J', '1', 'TQAG0001', '20250418'),
  ('20250418', '910000000002', 'PX00001', '1', 'J', '2', 'TQAG0001', '20250419'),
  ('20250418', '910000000003', 'PX00004', '1', 'C', '2', 'TQAG0001', '20250419');
INSERT INTO L222 (ADDDAT, DUNCDE, SABUNN) VALUES
  ('20250418', '910000000001', 'TQAG0002'), ('20250418', '910000000002', 'TQAG0002'),
  ('20250419', '910000000002', 'TQAG0003'), ('20250418', '910000000003', 'TQAG0002');
INSERT INTO L117 (DUNCDE, DUNSLN, JNGNUM, JNGDAT, JNGTIM, POSTSA, MIINUM) VALUES
  ('910000000001', 1, '61', '20250420', '0800', 'TPNT0001', '21'),
  ('910000000003', 1, '61', '20250420', '0810', 'TPNT0001', '21'),
  ('910000000001', 2, '61', '20250420', '0900', 'TPNT0001', '12'),
  ('910000000001', 3, '61', '20250420', '0910', 'TPNT0001', '33'),
  ('910000000003', 2, '61', '20250420', '0920', 'TPNT0001', '33'),
  ('910000000001', 4, '61', '20250420', '1000', 'TPNT0001', '32'),
  ('910000000001', 5, '61', '20250420', '1100', 'TPNT0001', '11'),
  ('910000000001', 6, '61', '20250420', '1100', 'TPNT0001', '11'),
  ('910000000001', 7, '61', '20250420', '1200', 'TPNT0001', '11'),
  ('910000000002', 1, '61', '20250420', '1300', 'TPNT0001', '13'),
  ('910000000001', 8, '61', '20250420', '1400', 'TPNT0001', '14'),
  ('910000000001', 9, '61', '20250420', '1500', 'TPNT0001', '25'),
  ('910000000003', 3, '61', '20250420', '1510', 'TPNT0001', '25'),
  ('910000000001', 10, '61', '20250420', '1600', 'TPNT0001', '34'),
  ('910000000009', 1, '61', '20250420', '1700', 'TPNT0001', '24'),
  ('910000000001', 11, '61', '20250420', '1800', 'TPNT0002', '21'),
  ('910000000001', 12, '58', '20250420', '1800', 'TPNT0001', '21');
DELETE FROM J104 WHERE JOBCDE = 'T-001' AND CDEKEY = '33';
)";

// The summary as "name:count" per row, and the detail's waybills of each row.
QStringList summary(const TfTI5000 *s)
{
    // Columns are looked up by field name, so a change of column order does not disturb the
    // expectations. Records count from 0 here, while the mouse and focus helpers count grid rows
    // from 1.
    QStringList rows;
    for (int r = 0; r < s->grd->RecordCount(); ++r)
        rows << s->grd->GetCellOfTextArray(s->grd->FindCi(u"BRNNME"_s), r).toString() + u':' +
                    QString::number(s->grd->GetCellOfTextArray(s->grd->FindCi(u"BRMCNT"_s), r).toInt());
    return rows;
}

// Reads one field of the detail grid in display order, so comparisons check the order of the scans
// as well as their number. An empty grid gives an empty list.
QStringList detail(const TfTI5000 *s, const QString &field = u"DUNCDE"_s)
{
    QStringList rows;
    for (int r = 0; r < s->grd1->RecordCount(); ++r)
        rows << s->grd1->GetCellOfTextArray(s->grd1->FindCi(field), r).toString();
    return rows;
}

} // namespace

// One fixture serves the whole class. Qt Test calls the private slots in the order they are
// declared and pairs a slot with its _data function by name, so the two must be renamed together.
class tst_TfTI5000 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Gives back the screen after the find command has run. The point is written over whatever the
    // screen set for the user on opening, and an empty one is passed on as it is.
    TfTI5000 *search(const QString &from, const QString &to, int tab, const QString &point = kPoint)
    {
        auto *s = f.open<TfTI5000>();
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(to);
        s->JUMSOO_SA->setText(point);
        // The tab must be chosen before the command is pressed, because the search takes its
        // reasons from the active tab.
        s->setActiveTab(tab);
        // Cleared just before the search, so that the message counts in the tests cover the search
        // alone and nothing from opening the screen.
        f.messages().clear();
        // qFail records the failure but does not leave this function, so the caller still gets the
        // screen and runs on.
        if (!pressCommand(s, FindB))
            QTest::qFail("조회 is not offered", __FILE__, __LINE__);
        return s;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText()));
        // Run one statement at a time so that a failure names its SQL. The order matters: the
        // closing DELETE takes away the name of reason '33', which setUp has put there.
        for (const QString &sql : TestDatabase::splitStatements(QString::fromUtf16(kRows)))
            QVERIFY2(TestDatabase::exec(sql), qPrintable(sql));
    }
    void init()
    {
        // Set again before each test row because usersPoint puts other users into these globals,
        // and a screen opened later would start with them.
        gUserClass = u"사원"_s;
        gSABUNN = u"22600002"_s;
        gDPTCDE = u"104"_s;
    }
    void cleanup() { f.closeScreens(); }

    void opensFromTheMenu()
    {
        auto *s = f.open<TfTI5000>(u"TI5000"_s);
        QVERIFY(s);
        QCOMPARE(s->windowTitle(), u"터미널 잔류 현황 조회-[TI5000]"_s);
        QCOMPARE(TestDatabase::scalar(u"SELECT PRONME FROM J130 WHERE PROIDD = 'TI5000'"_s),
                 u"터미널 잔류 현황 조회"_s);
    }

    // The working day of a date runs from 07:01 of that date to 07:00 of the next, both ends
    // included. A search for 20250510 alone thus covers 20250510 0701 to 20250511 0700, and the
    // rows sit on either side of both ends. For a range only the last date is moved on by a day,
    // and the move has to cross a month's end: 20250531 reaches into 20250601.
    void workingDayWindow_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("found");
        QTest::newRow("07:00 of the first date is the day before")
            << u"20250510"_s << u"20250510"_s << u"20250510"_s << u"0700"_s << false;
        QTest::newRow("07:01 of the first date")
            << u"20250510"_s << u"20250510"_s << u"20250510"_s << u"0701"_s << true;
        QTest::newRow("07:00 of the day after the last")
            << u"20250510"_s << u"20250510"_s << u"20250511"_s << u"0700"_s << true;
        QTest::newRow("07:01 of the day after the last")
            << u"20250510"_s << u"20250510"_s << u"20250511"_s << u"0701"_s << false;
        QTest::newRow("inside a range of days")
            << u"20250510"_s << u"20250512"_s << u"20250512"_s << u"2359"_s << true;
        QTest::newRow("07:00 after a range")
            << u"20250510"_s << u"20250512"_s << u"20250513"_s << u"0700"_s << true;
        QTest::newRow("over a month's end")
            << u"20250531"_s << u"20250531"_s << u"20250601"_s << u"0659"_s << true;
    }
    void workingDayWindow()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(bool, found);
        // A failed check leaves the function at once and skips the DELETE at the end, so a scan
        // left by an earlier data row is taken away first.
        QVERIFY(TestDatabase::exec(u"DELETE FROM L117 WHERE DUNCDE = '910000000008'"_s));
        QVERIFY(
            TestDatabase::exec(u"INSERT INTO L117 (DUNCDE, DUNSLN, JNGNUM, JNGDAT, JNGTIM, POSTSA, MIINUM) "
                               u"VALUES ('910000000008', 1, '61', '"_s +
                               date + u"', '"_s + time + u"', 'TPNT0001', '32')"_s));
        // Reason '32' is the one behind tab 3, and the other '32' scan in kRows lies in April, so
        // the result is this scan or nothing.
        TfTI5000 *s = search(from, to, 3);
        if (found) {
            QCOMPARE(summary(s), QStringList{u"용적부족:1"_s});
            QCOMPARE(detail(s), QStringList{u"910000000008"_s});
            QCOMPARE(f.messages().count(), 0);
        } else {
            // Finding nothing is reported by a message, and both the grid and the rows kept in
            // memory must be empty.
            QCOMPARE(f.messages().last().text, u"조회된 결과가 없습니다..."_s);
            QCOMPARE(s->grd->RecordCount(), 0);
            QVERIFY(s->records().isEmpty());
        }
        QVERIFY(TestDatabase::exec(u"DELETE FROM L117 WHERE DUNCDE = '910000000008'"_s));
    }

    // Each row gives a tab, its expected summary, and the waybills expected behind each summary
    // row in the same order. Where a tab has a total row, that row comes first and its list holds
    // the scans of the whole tab.
    void tabsAndTotalRows_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<QStringList>>("details");
        const QString a = u"910000000001"_s, b = u"910000000002"_s, c = u"910000000003"_s;
        // Two scans of reason '21' count, at 08:00 and 08:10. The third at this point has code
        // '58' instead of '61', and the fourth was made at TPNT0002.
        QTest::newRow("하차전파손: the total row first")
            << 0 << QStringList{u"오분류내역:2"_s, u"하차전파손:2"_s} << QList<QStringList>{{a, c}, {a, c}};
        QTest::newRow("코드오류") << 1 << QStringList{u"사고내역:1"_s, u"코드오류:1"_s}
                                  << QList<QStringList>{{a}, {a}};
        // Both scans have reason '33', whose name was deleted. With no name there is no row of its
        // own, yet the total still counts 2 and lists both waybills.
        QTest::newRow("차량고장: an unnamed reason stays in the total")
            << 2 << QStringList{u"차량내역:2"_s} << QList<QStringList>{{a, c}};
        QTest::newRow("용적부족: no total row")
            << 3 << QStringList{u"용적부족:1"_s} << QList<QStringList>{{a}};
        // Waybill A has three scans of reason '11': two at 11:00, which differ only in DUNSLN, and
        // one at 12:00. The pair counts once, so the result is 2 and A is listed twice.
        QTest::newRow("오도착: the same time once, another time again")
            << 5 << QStringList{u"오도착:2"_s} << QList<QStringList>{{a, a}};
        // The progress row of another receipt date belongs to no waybill of the scan.
        QTest::newRow("분류오류: once, by the waybill's own progress row")
            << 6 << QStringList{u"분류오류:1"_s} << QList<QStringList>{{b}};
        // Reasons '14', '25' and '34' in that order. There is no total row here, so the first list
        // holds just the scans of the first reason.
        QTest::newRow("기타: three reasons, each its own scans")
            << 7 << QStringList{u"기타(스캔):1"_s, u"기타(하차):2"_s, u"기타(차량):1"_s}
            << QList<QStringList>{{a}, {a, c}, {a}};
    }
    void tabsAndTotalRows()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, rows);
        QFETCH(QList<QStringList>, details);
        TfTI5000 *s = search(kDay, kDay, tab);
        QCOMPARE(summary(s), rows);
        // The search itself makes the first summary row current and lists its scans, without a
        // click.
        QCOMPARE(detail(s), details.first());
        // Moving through the summary by hand lists each row's scans.
        for (int r = 1; r < details.size(); ++r) {
            // Grid row 0 is the heading, so record r sits in grid row r + 1. The loop starts at 1
            // because the first record is already current.
            focusCell(s->grd, 2, r + 1);
            QCOMPARE(detail(s), details.at(r));
        }
        // Going back to the first row must list its scans again. With a single summary row there
        // is nowhere to come back from.
        if (details.size() > 1) {
            focusCell(s->grd, 2, 1);
            QCOMPARE(detail(s), details.first());
        }
        // The tab counts only with the next search.
        s->setActiveTab(tab == 7 ? 3 : 7);
        QCOMPARE(summary(s), rows);
    }

    void derivedTexts()
    {
        // Pickup agency and date from the waybill; the delivering agency of the
        // progress row, the postal service for class 'C' or no waybill; the fare.
        TfTI5000 *s = search(kDay, kDay, 7);
        // The first row of tab 7 is the single scan of waybill A with reason '14'.
        QCOMPARE(detail(s, u"GIPNME"_s), QStringList{u"집하대리점"_s});
        QCOMPARE(detail(s, u"GIPDAT"_s), QStringList{u"20250418"_s});
        QCOMPARE(detail(s, u"BAENME"_s), QStringList{u"배송대리점"_s});
        QCOMPARE(detail(s, u"WIPNME"_s), QStringList{u"신용"_s});
        // The second row is reason '25', with a scan of A and one of C.
        focusCell(s->grd, 2, 2);
        // C has a progress row of the same agency as A, yet shows the postal service: class 'C'
        // comes before the progress row.
        QCOMPARE(detail(s, u"BAENME"_s), (QStringList{u"배송대리점"_s, u"우체국"_s}));
        QCOMPARE(detail(s, u"WIPNME"_s), (QStringList{u"신용"_s, u"착불"_s}));
        f.closeScreens();
        // Tab 4 finds the scan of 910000000009, a number that has no L111 row. The scan is still
        // listed, with the postal service as deliverer, the prepaid text as its fare and an empty
        // pickup agency.
        s = search(kDay, kDay, 4);
        QCOMPARE(detail(s), QStringList{u"910000000009"_s});
        QCOMPARE(detail(s, u"BAENME"_s), QStringList{u"우체국"_s});
        QCOMPARE(detail(s, u"WIPNME"_s), QStringList{u"신용"_s});
        QCOMPARE(detail(s, u"GIPNME"_s), QStringList{QString()});
    }

    void otherPointsAndCodesAreLeftOut()
    {
        // The scan of another point, and a loading scan of this one, at the same reason.
        TfTI5000 *s = search(kDay, kDay, 0, u"TPNT0002"_s);
        QCOMPARE(summary(s), (QStringList{u"오분류내역:1"_s, u"하차전파손:1"_s}));
        // An empty point matches no scan; it does not stand for all points.
        s = search(kDay, kDay, 0, QString());
        QCOMPARE(f.messages().last().text, u"조회된 결과가 없습니다..."_s);
        QCOMPARE(s->grd->RecordCount(), 0);
    }

    // The from-date is checked first: with both dates empty the focus goes there, and the to-date
    // gets it only when it alone is missing.
    void emptyDates_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no to-date") << kDay << QString() << u"TOODAT_SA"_s;
        QTest::newRow("no from-date") << QString() << kDay << u"FRMDAT_SA"_s;
        QTest::newRow("no date at all") << QString() << QString() << u"FRMDAT_SA"_s;
    }
    void emptyDates()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, focus);
        TfTI5000 *s = search(kDay, kDay, 0);
        // A filled screen is the starting position, so the empty grids further down show that the
        // refused search cleared them.
        QCOMPARE(s->grd->RecordCount(), 2);
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(to);
        f.messages().clear();
        QVERIFY(pressCommand(s, FindB));
        // One message even when both dates are missing.
        QCOMPARE(f.messages().count(), 1);
        QCOMPARE(f.messages().last().text, u"조회일자를 입력하여 주세요"_s);
        QCOMPARE(s->grd->RecordCount(), 0);
        QCOMPARE(s->grd1->RecordCount(), 0);
        QVERIFY(s->records().isEmpty());
        // The focus may arrive only after events have been handled, so the check is repeated until
        // it holds or times out. With no focused widget the name is taken as empty.
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                     focus);
    }

    // Both employees carry 'TPX' in L101, and the J104 row with that key holds TPNT0001 and its
    // name. They differ in department: under '601' the field is locked, under '401' it can be
    // changed. NOBODY has no L101 row, so the point stays empty and open.
    void usersPoint_data()
    {
        QTest::addColumn<QString>("sabunn");
        QTest::addColumn<QString>("dptcde");
        QTest::addColumn<QString>("point");
        QTest::addColumn<bool>("changeable");
        QTest::newRow("terminal staff start at their point") << u"TQUSR001"_s << u"401"_s << kPoint << true;
        QTest::newRow("agency users keep it") << u"TQUSR002"_s << u"601"_s << kPoint << false;
        QTest::newRow("no employee row: nothing set") << u"NOBODY"_s << u"104"_s << QString() << true;
    }
    void usersPoint()
    {
        QFETCH(QString, sabunn);
        QFETCH(QString, dptcde);
        QFETCH(QString, point);
        QFETCH(bool, changeable);
        // The session has to be set before the screen is opened, because the point is filled in on
        // opening.
        gSABUNN = sabunn;
        gDPTCDE = dptcde;
        auto *s = f.open<TfTI5000>();
        QCOMPARE(s->JUMSOO_SA->text(), point);
        QCOMPARE(s->JUMNME_SA->text(), point.isEmpty() ? QString() : u"시험터미널"_s);
        QCOMPARE(s->JUMSOO_SA->isEnabled(), changeable);
        // The screen opens on tab 7 with today as both dates.
        QCOMPARE(s->activeTab(), 7);
        const QString today = QDate::currentDate().toString(u"yyyyMMdd"_s);
        QCOMPARE(s->FRMDAT_SA->valueText(), today);
        QCOMPARE(s->TOODAT_SA->valueText(), today);
    }

    void typedPointIsLookedUp_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("a point's code") << kPoint << kPoint << u"시험터미널"_s;
        // The quote in the code also checks that the lookup takes such a character as plain text:
        // the result is an unknown point, not a database error.
        QTest::newRow("no point: emptied") << u"TPNT'9"_s << QString() << QString();
    }
    void typedPointIsLookedUp()
    {
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QFETCH(QString, name);
        auto *s = f.open<TfTI5000>();
        // The code is typed and the field left by Tab, because the lookup belongs to leaving the
        // field.
        QVERIFY(focusByTab(s->JUMSOO_SA));
        typeText(s->JUMSOO_SA, typed);
        // An unknown code keeps the focus.
        QCOMPARE(focusByTab(s->FRMDAT_SA), !code.isEmpty());
        QCOMPARE(s->JUMSOO_SA->text(), code);
        QCOMPARE(s->JUMNME_SA->text(), name);
    }

    void doubleClickOpensTracking()
    {
        TfTI5000 *s = search(kDay, kDay, 3);
        doubleClickCell(s->grd1, 1, 1);
        QList<TfLI5126 *> opened;
        // The inquiry itself is among the open screens, so the cast picks out the tracking
        // screens.
        for (QWidget *w : framework::mainForm()->openScreens())
            if (auto *t = qobject_cast<TfLI5126 *>(w))
                opened << t;
        QCOMPARE(opened.first()->DUNCDE_SA->text(), u"910000000001"_s);
    }
};

// The test class stands in a .cpp file, so the .moc include after this line is needed for its
// Q_OBJECT code.
QTEST_MAIN(tst_TfTI5000)
#include "tst_tfti5000.moc"
