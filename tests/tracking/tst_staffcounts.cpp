// The settlement data by employee over waybills of July 2025 written here: the
// five counts per staff member of an agency with the row totals and the total
// row first, and the parcels behind a count.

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
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tracking/pagedlistbar.h"
#include "tracking/tfli3007.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs the registration before main, so that a double-click on a waybill can open the class by its
// name. The variable's value is not used.
static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

using inquirytesting::column;
using inquirytesting::lastTracking;

namespace {

// Each waybill stands for one rule. Deliveries are placed by BAEDAT and BAESAB, pickups and
// returns by GIPDAT and GIPSAB, so 650000000011 counts twice: as a delivery of SC000001 on 2 July
// and as a pickup of SC000002 on 1 July. HANCDE 1 makes a send-back whatever PIKCHK says, as
// 660000000022 and 660000000044 show. CTCBAE of the customer separates same-day (D) from normal
// deliveries (G).
const char16_t *const kRows = uR"(
INSERT INTO L101 (SABUNN, KORNME, DPTCDE) VALUES ('SCAG0001', '정산대리점', '601'), ('SCAG0002', '남의대리점', '601');
INSERT INTO G101 (SABUNN, SABUN1, KORNME) VALUES ('SCAG0001', 'SCAG0001', '정산대리점'),
  ('SCAG0001', 'SC000001', '배송사원1'), ('SCAG0001', 'SC000002', '배송사원2'), ('SCAG0002', 'SC000009', '남의사원');
INSERT INTO L003 (CUSCDE, CUSNME, CTCBAE) VALUES ('SC00001', '익일상사', 'G'), ('SC00002', '당일상사', 'D');
-- Deliveries: two normal ones, a same-day one, a linked one, one without employee, one by
-- another agency's employee, one of a customer without its row, one taken by someone else.
-- The first is also a pickup; then return pickups, send-back pickups and one without employee.
INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, HANCDE, CHNCDE, GIPDAT, MEMNME) VALUES
  ('20250701', '650000000011', 'SC00001', '1', '', '', '20250701', '홍길동'),
  ('20250701', '650000000022', 'SC00001', '1', '', '', '', ''),
  ('20250701', '650000000033', 'SC00002', '1', '', '', '', ''),
  ('20250701', '650000000044', 'SC00001', '1', '', '650000000099', '', ''),
  ('20250701', '650000000055', 'SC00001', '1', '', '', '', ''),
  ('20250701', '650000000066', 'SC00001', '1', '', '', '', ''),
  ('20250701', '650000000077', 'NOCUS01', '1', '', '', '', ''),
  ('20250701', '650000000088', 'SC00001', '1', '', '', '', ''),
  ('20250701', '660000000011', 'SC00001', '2', '', '', '20250702', ''),
  ('20250701', '660000000022', 'SC00001', '2', '1', '', '20250701', ''),
  ('20250701', '660000000033', 'SC00001', '2', '', '', '20250701', ''),
  ('20250701', '660000000044', 'SC00001', '1', '1', '', '20250701', '');
INSERT INTO L222 (ADDDAT, DUNCDE, SABUNN, BAEDAT, BAESAB, BAECDE, GIPDAE, GIPSAB, YEADAE) VALUES
  ('20250701', '650000000011', 'SCAG0001', '20250702', 'SC000001', '01', 'SCAG0001', 'SC000002', ''),
  ('20250701', '650000000022', 'SCAG0001', '20250701', 'SC000001', '01', '', '', ''),
  ('20250701', '650000000033', 'SCAG0001', '20250701', 'SC000001', '01', '', '', ''),
  ('20250701', '650000000044', 'SCAG0001', '20250701', 'SC000001', '01', '', '', ''),
  ('20250701', '650000000055', 'SCAG0001', '20250701', '', '01', '', '', ''),
  ('20250701', '650000000066', 'SCAG0001', '20250701', 'SC000009', '01', '', '', ''),
  ('20250701', '650000000077', 'SCAG0001', '20250701', 'SC000002', '01', '', '', ''),
  ('20250701', '650000000088', 'SCAG0001', '20250701', 'SC000001', '02', '', '', ''),
  ('20250701', '660000000011', '', '', '', '', '', 'SC000002', 'SCAG0001'),
  ('20250701', '660000000022', '', '', '', '', '', 'SC000002', 'SCAG0001'),
  ('20250701', '660000000033', '', '', '', '', '', '', 'SCAG0001'),
  ('20250701', '660000000044', '', '', '', '', '', 'SC000001', 'SCAG0001');
)";

// "name CNT1 CNT11 CNT2 CNT3 CNT33 TOTCNT" per row.
QStringList rows(const TfLI3007 *s)
{
    // Rows are read from 0 here, while goCell in the tests counts from 1. A row without an
    // employee name gives a text that begins with a blank.
    QStringList out;
    for (int r = 0; r < s->grd->RecordCount(); ++r) {
        QStringList cells;
        for (const QString &name :
             {u"KORNME"_s, u"CNT1"_s, u"CNT11"_s, u"CNT2"_s, u"CNT3"_s, u"CNT33"_s, u"TOTCNT"_s})
            cells << s->grd->GetCellOfTextArray(s->grd->FindCi(name), r).toString();
        out << cells.join(u' ');
    }
    return out;
}

// Clears gAgencyEmployee as well, so a test that needs it has to set it after this call.
void setUser(const QString &userClass, const QString &sabunn = u"22600002"_s)
{
    gUserClass = userClass;
    gAgencyEmployee.clear();
    gSABUNN = sabunn;
    gKORNME = u"본인"_s;
}

} // namespace

class tst_StaffCounts : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Fills in the dates and agency SCAG0001 but does not search. The dates are passed on as
    // given, even when they are in the wrong order.
    TfLI3007 *counts(const QString &from, const QString &to)
    {
        auto *s = f.open<TfLI3007>();
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(to);
        s->DAESAB_SA->setText(u"SCAG0001"_s);
        return s;
    }

private slots:
    void initTestCase()
    {
        // The rows are written once and are only read afterwards. An error text stops the run
        // here.
        const QString failed = inquirytesting::setUpWith(f, kRows);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    void init() { setUser(u"사원"_s); }
    void cleanup() { f.closeScreens(); }

    void fiveCounts_data()
    {
        // Each expected text is the name, the five counts and the row total. For 배송사원1 that is 2
        // normal, 1 same-day, no pickup, no return and 1 send-back, 4 in all. A delivery without
        // an employee keeps a row with an empty name, whereas the return without one,
        // 660000000033, is counted nowhere. Delivery 650000000088 with BAECDE 02 is not counted
        // either.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("expected");
        // The total row first. Same-day customers count apart, send-backs never as returns; linked
        // parcels, another agency's employee and a customer without its row count nowhere.
        QTest::newRow("three days") << u"20250701"_s << u"20250703"_s
                                    << QStringList{u"합 계 3 1 1 1 2 8"_s, u" 1 0 0 0 0 1"_s,
                                                   u"배송사원1 2 1 0 0 1 4"_s, u"배송사원2 0 0 1 1 1 3"_s};
        // An end date before the start date counts the start date alone.
        QTest::newRow("end before start")
            << u"20250702"_s << u"20250701"_s
            << QStringList{u"합 계 1 0 0 1 0 2"_s, u"배송사원1 1 0 0 0 0 1"_s, u"배송사원2 0 0 0 1 0 1"_s};
    }
    void fiveCounts()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, expected);
        auto *s = counts(from, to);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().count(), 0);
        QCOMPARE(rows(s), expected);
        // The total row has no running number.
        QCOMPARE(column(s->grd, u"COLCNT"_s).first(), QString());
        // The screen corrects the end date in its own field: from 2 July to 1 July becomes 2 July
        // alone. The text comparison of qMax works because year, month and day stand in that order
        // at fixed width.
        QCOMPARE(s->TOODAT_SA->valueText(), qMax(from, to));
    }

    void detailBehindACount_data()
    {
        // Rows count from 1: the total, the row without an employee, 배송사원1 and 배송사원2. Unlike a
        // staff row, the total lists the parcels of all the staff, so its two send-backs belong to
        // different employees.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("waybills");
        QTest::newRow("normal deliveries")
            << 3 << u"CNT1"_s << QStringList{u"650000000011"_s, u"650000000022"_s};
        QTest::newRow("without employee") << 2 << u"CNT1"_s << QStringList{u"650000000055"_s};
        QTest::newRow("same-day") << 3 << u"CNT11"_s << QStringList{u"650000000033"_s};
        QTest::newRow("pickups") << 4 << u"CNT2"_s << QStringList{u"650000000011"_s};
        QTest::newRow("returns") << 4 << u"CNT3"_s << QStringList{u"660000000011"_s};
        QTest::newRow("send-backs, total")
            << 1 << u"CNT33"_s << QStringList{u"660000000022"_s, u"660000000044"_s};
        // The name column is no count, so the double-click must leave the first page in front and
        // the detail empty.
        QTest::newRow("no count") << 3 << u"KORNME"_s << QStringList{};
    }
    void detailBehindACount()
    {
        QFETCH(int, row);
        QFETCH(QString, count);
        QFETCH(QStringList, waybills);
        auto *s = counts(u"20250701"_s, u"20250703"_s);
        QVERIFY(clickCommand(s, FindB));
        s->grd->goCell(s->grd->FindCi(count), row);
        QVERIFY(doubleClickCell(s->grd, s->grd->currentIndex()));
        QCOMPARE(column(s->grd2, u"DUNCDE"_s), waybills);
        QCOMPARE(s->PC->currentIndex(), waybills.isEmpty() ? 0 : 1);
        // The bar under the list shows the number of parcels found. It is checked only where a
        // list was opened.
        if (!waybills.isEmpty())
            QCOMPARE(s->bar->NumTotCount->text(), QString::number(waybills.size()));
        QCOMPARE(f.messages().count(), 0);
    }

    void detailNamesMasksAndOpensTracking()
    {
        auto *s = counts(u"20250701"_s, u"20250703"_s);
        QVERIFY(clickCommand(s, FindB));
        // Row 4, pickups, leads to 650000000011, the waybill with a receiver name to mask.
        s->grd->goCell(s->grd->FindCi(u"CNT2"_s), 4);
        QVERIFY(doubleClickCell(s->grd, s->grd->currentIndex()));
        const auto cell = [s](const QString &name) { return column(s->grd2, name).value(0); };
        QCOMPARE(cell(u"MEMNME"_s), u"홍길*"_s);
        QCOMPARE(cell(u"GIPJIS"_s), u"정산대리점"_s);
        QCOMPARE(cell(u"BAEJIS"_s), u"정산대리점"_s);
        // GIPSAB is SC000002, whose own name is 배송사원2. The column shows the agency that employee
        // belongs to instead.
        QCOMPARE(cell(u"GIPSAW"_s), u"정산대리점"_s); // the staff member's agency
        QCOMPARE(cell(u"DUNGBN"_s), u"일반"_s);
        s->grd2->goCell(s->grd2->FindCi(u"DUNCDE"_s), 1);
        QVERIFY(doubleClickCell(s->grd2, s->grd2->currentIndex()));
        QVERIFY(lastTracking());
        QCOMPARE(lastTracking()->DUNCDE_SA->text(), u"650000000011"_s);
    }

    // Two different refusals: an empty agency is asked for before any search, while SCAG0009, a
    // code without rows here, is searched and found empty.
    void agencyRequired()
    {
        auto *s = counts(u"20250701"_s, u"20250703"_s);
        s->DAESAB_SA->clear();
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u"대리점코드를 입력하세요."_s);
        s->DAESAB_SA->setText(u"SCAG0009"_s);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u"조회된 결과가 없습니다..."_s);
    }

    // Two kinds of login are tied to an agency: the agency itself, and an employee whose class is
    // staff but who is marked in gAgencyEmployee. Both get the agency field filled and locked.
    void agencyUsersKeepTheirAgency_data()
    {
        QTest::addColumn<QString>("userClass");
        QTest::addColumn<QString>("employee");
        QTest::newRow("agency") << u"대리점"_s << QString();
        QTest::newRow("agency employee") << u"사원"_s << u"대리점사원"_s;
    }
    void agencyUsersKeepTheirAgency()
    {
        QFETCH(QString, userClass);
        QFETCH(QString, employee);
        setUser(userClass, u"SCAG0001"_s);
        // Has to follow setUser, which empties this value.
        gAgencyEmployee = employee;
        auto *s = f.open<TfLI3007>();
        QCOMPARE(s->DAESAB_SA->text(), u"SCAG0001"_s);
        QVERIFY(!s->DAESAB_SA->isEnabled());
        // A failed check above leaves the test before this line. The setUser call in init clears
        // the value in that case.
        gAgencyEmployee.clear();
    }

    // The plain search once more, checked only for having rows and for reporting no problem.
    void daysListed()
    {
        auto *s = counts(u"20250701"_s, u"20250703"_s);
        QVERIFY(clickCommand(s, FindB));
        QVERIFY(s->grd->RecordCount() > 0);
        QVERIFY(f.messages().problems().isEmpty());
    }
};

QTEST_MAIN(tst_StaffCounts)
#include "tst_staffcounts.moc"
