// The simple pickup statements over pickups of September 2025 written here:
// the daily items, the special-sale list and the counts per customer, each
// with its total row first, their weekday labels and NULL sums, the agency
// locks, and the order data popup opened from a customer row.

#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "statements/tfli5131.h"
#include "statements/tfli5144.h"
#include "statements/tfli5146.h"
#include "tests/support/commands.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/tracking/inquirytesting.h"
#include "tracking/tfli514w.h"

#include <QTest>

using namespace Qt::StringLiterals;
using inquirytesting::column;

// Runs before main, so the stub is registered under its class name before a screen is opened. The
// variable exists only so that the call can stand at namespace scope.
static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

namespace {

// The eight waybills are chosen so that each filter changes a result: 0077 is a return with 9
// items, 0066 lacks the INNEND mark, and 0088 has no customer row. The DELETE clears three
// calendar days and only two are put back, which leaves 20250903 without a weekday.
const char16_t *const kRows = uR"(
INSERT INTO L101 (SABUNN, KORNME, DPTCDE) VALUES ('PCAG0001', '가대리점', '601'), ('PCAG0002', '나대리점', '601'),
  ('PCSL0001', '김영업', '701');
INSERT INTO L003 (CUSCDE, CUSNME, TAXNME, GIPSAB, BIZSAB) VALUES
  ('PC00001', '가상점', '가상점', 'PCAG0001', 'PCSL0001'),
  ('PC00002', '나상점', '(주)나', 'PCAG0001', ''),
  ('PC00003', '다상점', '', 'PCAG0002', 'PCSL0001');
DELETE FROM J107 WHERE CALDAT BETWEEN '20250901' AND '20250903';
INSERT INTO J107 (CALDAT, KSYOIL) VALUES ('20250901', '월'), ('20250902', '화');
-- Item counts: a day whose counts are all missing, a day without its calendar row, a return
-- pickup, a waybill not registered and a customer without a master row.
INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, GIPDAT, ITMCNT, INNEND) VALUES
  ('20250901', '670000000011', 'PC00001', '1', '20250901', 2, 'Y'),
  ('20250901', '670000000022', 'PC00001', '1', '20250901', 3, 'Y'),
  ('20250901', '670000000033', 'PC00002', '1', '20250901', 5, 'Y'),
  ('20250901', '670000000044', 'PC00003', '1', '20250901', 1, 'Y'),
  ('20250902', '670000000055', 'PC00001', '1', '20250902', 0, 'Y'),
  ('20250903', '670000000066', 'PC00002', '1', '20250903', 4, ''),
  ('20250901', '670000000077', 'PC00001', '2', '20250901', 9, 'Y'),
  ('20250901', '670000000088', 'PC09999', '1', '20250901', 6, 'Y');
)";

// Call it before opening a screen: the agency locks follow the user who is set at that time. The
// two cleared values keep the state of an earlier user out of the test.
void setUser(const QString &userClass, const QString &dptcde, const QString &sabunn)
{
    gUserClass = userClass;
    gAgencyEmployee.clear();
    gDPTCDE = dptcde;
    gSABUNN = sabunn;
    gKORNME = u"본인"_s;
    gTopSABUNN.clear();
}

// Brings the cells to one number format, so that 2 and 2.00 compare equal. Empty text becomes 0,
// so a NULL sum cannot be told from a zero here. Text with a thousands separator would also become
// 0, which is no matter for the small counts used.
QStringList numbers(const TktGrid *g, const QString &name)
{
    QStringList out;
    for (const QString &c : column(g, name))
        out << QString::number(c.toDouble());
    return out;
}

} // namespace

// Checks exact figures, which is possible because every pickup in the searched days comes from
// kRows. Each test opens a screen through search, sets an agency where needed, runs the find
// command and compares whole grid columns, total row included. The session globals and the open
// screens are shared state, reset around each test by init and cleanup.
class TestPickupCounts : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Fills in the dates only and does not search, so that the caller can still set the agency. T
    // needs the two date fields under these names.
    template <class T> T *search(const QString &from, const QString &to)
    {
        auto *s = f.open<T>();
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(to);
        return s;
    }

private slots:
    void initTestCase()
    {
        // The helper returns the error text, and an empty text means that the database, the
        // fixture and the rows are ready.
        const QString failed = inquirytesting::setUpWith(f, kRows);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    // Runs before every data row too, so the agency user set in agencyLocks does not reach the
    // next test.
    void init() { setUser(u"사원"_s, u"104"_s, u"22600002"_s); }
    // Also runs after a failed test. The popup counts rely on it, as they look at all open
    // screens.
    void cleanup() { f.closeScreens(); }

    void dailyItems_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("labels");
        // The first day sums to 2+3+5+1+6 = 17, without the 9 items of the return. The second day
        // gives 0 and the third 4, in total 21.
        QTest::addColumn<QStringList>("items");
        // Every customer counts, registered or not, with or without a master row; a day whose
        // counts are 0 shows 0, one without its calendar row an empty label.
        QTest::newRow("three days") << u"20250903"_s
                                    << QStringList{u"합   계"_s, u"20250901(월)"_s, u"20250902(화)"_s,
                                                   QString()}
                                    << QStringList{u"21"_s, u"17"_s, u"0"_s, u"4"_s};
        QTest::newRow("one day, total first")
            << u"20250901"_s << QStringList{u"합   계"_s, u"20250901(월)"_s} << QStringList{u"17"_s, u"17"_s};
        // As plain text 202509 sorts before 20250901, so these rows are found only if the screen
        // widens a partial date to cover the month's days.
        QTest::newRow("a partly typed end date")
            << u"202509"_s << QStringList{u"합   계"_s, u"20250901(월)"_s, u"20250902(화)"_s, QString()}
            << QStringList{u"21"_s, u"17"_s, u"0"_s, u"4"_s};
    }
    void dailyItems()
    {
        QFETCH(QString, to);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, items);
        auto *s = search<TfLI5131>(u"20250901"_s, to);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().count(), 0);
        QCOMPARE(column(s->grd, u"ADDDAT1"_s), labels);
        QCOMPARE(numbers(s->grd, u"ITMCNT"_s), items);
        // The total row carries no line number and the days are numbered from 1, so four labels
        // end with 3.
        QCOMPARE(column(s->grd, u"COLCNT"_s).first(), QString());
        QCOMPARE(column(s->grd, u"COLCNT"_s).last(), QString::number(labels.size() - 1));
    }

    void specialSales_data()
    {
        QTest::addColumn<QString>("agency");
        QTest::addColumn<QStringList>("customers");
        QTest::addColumn<QStringList>("sales");
        // These are numbers of waybills, although the column is called ITMCNT: PC00001 has two on
        // the first day, holding 2 and 3 items, and shows 2. The total of 7 is all eight waybills
        // less the return.
        QTest::addColumn<QStringList>("counts");
        // Without an agency also the customer without a master row; without a sales employee the
        // sales columns stay empty.
        QTest::newRow("all") << QString()
                             << QStringList{QString(),    u"PC09999"_s, u"PC00001"_s, u"PC00002"_s,
                                            u"PC00003"_s, u"PC00001"_s, u"PC00002"_s}
                             << QStringList{QString(),   QString(),   u"김영업"_s, QString(),
                                            u"김영업"_s, u"김영업"_s, QString()}
                             << QStringList{u"7"_s, u"1"_s, u"2"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s};
        // PCAG0002 has only PC00003 with one waybill, so the total row and the single line both
        // show 1.
        QTest::newRow("one agency") << u"PCAG0002"_s << QStringList{QString(), u"PC00003"_s}
                                    << QStringList{QString(), u"김영업"_s} << QStringList{u"1"_s, u"1"_s};
    }
    void specialSales()
    {
        QFETCH(QString, agency);
        QFETCH(QStringList, customers);
        QFETCH(QStringList, sales);
        QFETCH(QStringList, counts);
        auto *s = search<TfLI5144>(u"20250901"_s, u"20250903"_s);
        // An empty agency sets no restriction; the "all" row depends on that.
        s->SABUNN_SA->setText(agency);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(column(s->grd, u"CUSCDE"_s), customers);
        QCOMPARE(column(s->grd, u"KORNME"_s), sales);
        QCOMPARE(numbers(s->grd, u"ITMCNT"_s), counts);
        QCOMPARE(column(s->grd, u"ADDDAT1"_s).first(), u"합   계"_s);
    }

    void perCustomer_data()
    {
        QTest::addColumn<QString>("agency");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("counts");
        // Registered outgoing waybills only; a business name unlike the customer's comes first, an
        // empty one is left out.
        QTest::newRow("first agency")
            << u"PCAG0001"_s << QStringList{u"합   계"_s, u"가상점"_s, u"(주)나(나상점)"_s}
            << QStringList{u"4"_s, u"3"_s, u"1"_s};
        // PC00003 has an empty TAXNME, so its name must appear without brackets.
        QTest::newRow("second agency")
            << u"PCAG0002"_s << QStringList{u"합   계"_s, u"다상점"_s} << QStringList{u"1"_s, u"1"_s};
    }
    void perCustomer()
    {
        QFETCH(QString, agency);
        QFETCH(QStringList, names);
        QFETCH(QStringList, counts);
        auto *s = search<TfLI5146>(u"20250901"_s, u"20250903"_s);
        s->GIPSAB_SA->setText(agency);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(column(s->grd, u"CUSNME"_s), names);
        QCOMPARE(numbers(s->grd, u"ITMCNT"_s), counts);
    }

    void emptyAndRefused()
    {
        auto *s = search<TfLI5146>(u"20250901"_s, u"20250903"_s);
        // Without an agency this screen asks for one, unlike the special-sale list, which then
        // shows all of them.
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u"영업대리점 코드를 입력하여 주세요.."_s);
        s->GIPSAB_SA->setText(u"PCAG0001"_s);
        QVERIFY(clickCommand(s, FindB));
        // The total and two customers. Rows have to be there first, so that the 0 further down
        // proves that the grid was emptied.
        QCOMPARE(s->grd->RecordCount(), 3);
        // A lower date after the upper one finds nothing; a refused statement leaves no rows.
        s->FRMDAT_SA->setText(u"20250903"_s);
        s->TOODAT_SA->setText(u"20250901"_s);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u"조회된 결과가 없습니다..."_s);
        QCOMPARE(s->grd->RecordCount(), 0);
        auto *d = search<TfLI5131>(u"20250901"_s, u"20250903"_s);
        QVERIFY(clickCommand(d, FindB));
        QCOMPARE(d->grd->RecordCount(), 4);
        // With the calendar table away the statement fails on the server. The name is restored
        // before the row count is compared, so a wrong count does not cost later tests the table.
        TestDatabase::exec(u"RENAME TABLE J107 TO J107_AWAY"_s);
        QVERIFY(clickCommand(d, FindB));
        TestDatabase::exec(u"RENAME TABLE J107_AWAY TO J107"_s);
        QCOMPARE(d->grd->RecordCount(), 0);
    }

    void agencyLocks()
    {
        setUser(u"대리점"_s, u"601"_s, u"PCAG0002"_s);
        auto *special = search<TfLI5144>(u"20250901"_s, u"20250903"_s);
        QCOMPARE(special->SABUNN_SA->text(), u"PCAG0002"_s);
        // isVisibleTo looks at whether the field itself was hidden, whatever the state of the
        // window around the screen.
        QVERIFY(!special->SABUNN_SA->isVisibleTo(special));
        QVERIFY(!captionOf(special->SA, special->SABUNN_SA)->isVisibleTo(special));
        QVERIFY(clickCommand(special, FindB));
        // The lock has to reach the query too: only the customer of PCAG0002 is left under the
        // total row.
        QCOMPARE(column(special->grd, u"CUSCDE"_s), (QStringList{QString(), u"PC00003"_s}));
        auto *perCustomer = search<TfLI5146>(u"20250901"_s, u"20250903"_s);
        QCOMPARE(perCustomer->GIPSAB_SA->text(), u"PCAG0002"_s);
        QCOMPARE(perCustomer->GIPNME_SA->text(), u"본인"_s);
        // Here the agency stays in view but cannot be changed, and its name is the one setUser
        // puts into gKORNME.
        QVERIFY(!perCustomer->GIPSAB_SA->isEnabled());
        // Other departments choose the agency.
        setUser(u"사원"_s, u"104"_s, u"PCAG0002"_s);
        // The employee number is still PCAG0002, so the open field shows that the lock depends on
        // the user class or department and not on the number.
        auto *other = f.open<TfLI5146>();
        QVERIFY(other->GIPSAB_SA->isEnabled());
        QVERIFY(other->GIPSAB_SA->text().isEmpty());
        auto *otherSpecial = f.open<TfLI5144>();
        QVERIFY(otherSpecial->SABUNN_SA->isVisibleTo(otherSpecial));
    }

    void customerRowOpensItsOrders()
    {
        // The end date is left partial on purpose: the popup has to cover the same widened range
        // as the count.
        auto *s = search<TfLI5146>(u"20250901"_s, u"202509"_s);
        s->GIPSAB_SA->setText(u"PCAG0001"_s);
        QVERIFY(clickCommand(s, FindB));
        // Counts the order popups among the main form's open screens, so it also notices a second
        // one.
        const auto popups = [] {
            int n = 0;
            for (QWidget *w : framework::mainForm()->openScreens())
                n += qobject_cast<TfLI514W *>(w) != nullptr;
            return n;
        };
        // The total row opens nothing.
        s->grd->goCell(s->grd->FindCi(u"CUSNME"_s), 1);
        QVERIFY(doubleClickCell(s->grd, s->grd->currentIndex()));
        QCOMPARE(popups(), 0);
        // Row 2 is the first customer, PC00001, because goCell counts from 1 and the total is row
        // 1.
        s->grd->goCell(s->grd->FindCi(u"CUSNME"_s), 2);
        QVERIFY(doubleClickCell(s->grd, s->grd->currentIndex()));
        QCOMPARE(popups(), 1);
        // Exactly one popup is open at this point, so the loop finds it and the pointer is set
        // before it is used.
        TfLI514W *popup = nullptr;
        for (QWidget *w : framework::mainForm()->openScreens()) {
            if (auto *p = qobject_cast<TfLI514W *>(w))
                popup = p;
        }
        // QCOMPARE needs both sides of one type, so the screen is cast to the interface that the
        // popup keeps as its owner.
        QCOMPARE(popup->OwnForm(), static_cast<OrderDataOwner *>(s));
        // The registered outgoing waybills of the customer, over the range counted.
        QCOMPARE(column(popup->grd, u"DUNCDE"_s),
                 (QStringList{u"670000000011"_s, u"670000000022"_s, u"670000000055"_s}));
        // The customer row is still current. A further double click opens another popup and does
        // not reuse the first.
        QVERIFY(doubleClickCell(s->grd, s->grd->currentIndex()));
        QCOMPARE(popups(), 2);
    }
};

QTEST_MAIN(TestPickupCounts)
#include "tst_pickupcounts.moc"
