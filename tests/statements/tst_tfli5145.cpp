// The daily pickup statement per customer over pickups of July and August
// 2025 written here: agency subtotals and the total in their order and
// colours, the waybills behind each kind of row masked, the residual
// columns and the paging of a long list.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "framework/tcolor.h"
#include "shell/tfkdm.h"
#include "statements/tfli5145.h"
#include "tests/support/commands.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/statementrows.h"
#include "tests/support/testdatabase.h"
#include "tests/tracking/inquirytesting.h"
#include "tracking/pagedlistbar.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QVariant>

using namespace Qt::StringLiterals;
using inquirytesting::column;

// The variable exists for its initialiser, which enters the class under its name during static
// initialisation, before the first test opens a screen.
static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

namespace {

// Each group of tests has its own dates, so rows added for one do not change the counts of
// another: 1 to 3 July for grouping and detail, August for the long list, 5 September for the
// fees, 30 September to 2 October for equal names and early entry. Only the wide ranges of
// summaryAsBefore() span them all. The agency codes PSAG0001 and PSAG02 differ in length on
// purpose of the subtotal order. The digit tables yield 0 to 19999, cut at 12001, and number n
// becomes waybill 66 followed by n + 1 in ten digits.
const char16_t *const kRows = uR"(
INSERT INTO L101 (SABUNN, KORNME, DPTCDE) VALUES ('PSAG0001', 'A대리점', '601'), ('PSAG02', 'B대리점', '601');
INSERT INTO L003 (CUSCDE, CUSNME, GIPSAB) VALUES ('PS00001', '가상사', 'PSAG0001'), ('PS00002', '나상사', 'PSAG0001'),
  ('PS00003', '다상사', 'PSAG02'), ('PS00004', '라상사', 'PSAG02'), ('PS00005', '마상사', ''),
  ('PS00006', '바상사', 'PSAG0009'), ('PS00007', '사상사', 'PSAG0001');
DELETE FROM J107 WHERE CALDAT BETWEEN '20250701' AND '20250702';
INSERT INTO J107 (CALDAT, KSYOIL) VALUES ('20250701', '화'), ('20250702', '수');
-- Outgoing pickups of two agencies and two customers each; a customer without a pickup agency,
-- a return pickup and one not picked up.
INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, GIPDAT, WIPGBN, ITMAMT, AIRAMT, DOOAMT, INNEND, MEMNME, OWNTEL,
                  MODTEL, SNDNME, SNDTEL, ADMCHH, ADMSER) VALUES
  ('20250701', '650000000011', 'PS00001', '1', '20250701', '1', 1000, 100, 0, 'Y', '홍길동', '02-123-456', '0101234', '',
   '', 1, 1),
  ('20250701', '650000000022', 'PS00001', '1', '20250701', '3', 2000, 0, 50, 'Y', '', '', '', '', '', 1, 2),
  ('20250702', '650000000033', 'PS00001', '1', '20250702', '3', 3000, 0, 0, 'Y', '', '', '', '', '', 1, 1),
  ('20250701', '650000000044', 'PS00002', '1', '20250701', '3', 4000, 0, 0, 'Y', '', '', '', '', '', 1, 1),
  ('20250701', '650000000055', 'PS00003', '1', '20250701', '3', 5000, 0, 0, 'Y', '', '', '', '', '', 1, 1),
  ('20250702', '650000000066', 'PS00004', '1', '20250702', '3', 6000, 0, 0, 'Y', '', '', '', '', '', 1, 1),
  ('20250701', '650000000077', 'PS00005', '1', '20250701', '3', 7000, 0, 0, 'Y', '', '', '', '', '', 1, 1),
  ('20250701', '650000000088', 'PS00001', '2', '20250701', '3', 8000, 0, 0, 'Y', '', '', '', '', '', 1, 1),
  ('20250701', '650000000099', 'PS00002', '1', '', '3', 9000, 0, 0, '', '', '', '', '', '', 1, 2),
  ('20250703', '650000000111', 'PS00006', '1', '20250703', '3', 500, 0, 0, 'Y', '', '', '', '', '', 1, 1);
INSERT INTO L117 (DUNCDE, DUNSLN, JNGNUM, JNGCDE, JNGDAT, JNGSAA, JNGTIM) VALUES
  ('650000000011', 1, '11', '집하', '20250701', '', '0930'),
  ('650000000011', 2, '61', '잔류', '20250702', '1.5 지연', '1800'),
  ('650000000022', 1, '61', '잔류', '20250702', '파손', '1800');
-- The first waybill's pickup and delivery employee, a staff number filed under both agencies.
INSERT INTO G101 (SABUNN, SABUN1, KORNME) VALUES ('PSAG0001', 'PSST0001', '집배사원'), ('PSAG02', 'PSST0001', '동명이인');
INSERT INTO L222 (ADDDAT, DUNCDE, GIPDAE, GIPSAB, BAEDAE, BAESAB) VALUES
  ('20250701', '650000000011', 'PSAG0001', 'PSST0001', 'PSAG0001', 'PSST0001');
-- Fees of September: air and island fees that differ from each other, from the counts and
-- delivery fees beside them and from agency to agency.
INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, GIPDAT, WIPGBN, ITMAMT, AIRAMT, DOOAMT, INNEND, ADMCHH,
                  ADMSER) VALUES
  ('20250905', '650000000211', 'PS00001', '1', '20250905', '3', 1000, 110, 7, 'Y', 1, 1),
  ('20250905', '650000000222', 'PS00001', '1', '20250905', '3', 1000, 220, 0, 'Y', 1, 2),
  ('20250905', '650000000233', 'PS00002', '1', '20250905', '3', 1000, 0, 45, 'Y', 1, 1),
  ('20250905', '650000000244', 'PS00003', '1', '20250905', '3', 1000, 1300, 900, 'Y', 1, 1);
-- October: two customers of one agency under one name, on the same days, and a waybill entered
-- in September and picked up in October.
INSERT INTO L003 (CUSCDE, CUSNME, GIPSAB) VALUES ('PS00008', '가상사', 'PSAG0001');
INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, GIPDAT, WIPGBN, ITMAMT, AIRAMT, DOOAMT, ADMCHH, ADMSER) VALUES
  ('20251001', '650000000311', 'PS00008', '1', '20251001', '3', 1100, 10, 1, 1, 1),
  ('20251001', '650000000322', 'PS00001', '1', '20251001', '3', 1200, 20, 2, 1, 1),
  ('20251002', '650000000333', 'PS00008', '1', '20251002', '1', 1300, 30, 3, 1, 1),
  ('20251002', '650000000344', 'PS00001', '1', '20251002', '3', 1400, 40, 4, 1, 1),
  ('20251002', '650000000355', 'PS00001', '1', '20251002', '3', 1500, 50, 5, 1, 2),
  ('20251002', '650000000366', 'PS00003', '1', '', '3', 1600, 60, 6, 1, 1),
  ('20250930', '650000000377', 'PS00008', '1', '20251001', '3', 1700, 70, 7, 1, 1),
  ('20251001', '650000000388', 'PS00004', '2', '20251001', '3', 1800, 80, 8, 1, 1);
-- A long list: 12,001 waybills of one customer on one day.
INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, GIPDAT, ADMCHH, ADMSER)
  SELECT '20250801', CONCAT('66', LPAD(n + 1, 10, '0')), 'PS00007', '1', '20250801', 1, n + 1
  FROM (SELECT a.d + 10 * b.d + 100 * c.d + 1000 * e.d + 10000 * g.d AS n
        FROM (SELECT 0 AS d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4
              UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) a
        CROSS JOIN (SELECT 0 AS d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4
              UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) b
        CROSS JOIN (SELECT 0 AS d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4
              UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) c
        CROSS JOIN (SELECT 0 AS d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4
              UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) e
        CROSS JOIN (SELECT 0 AS d UNION ALL SELECT 1) g) digits
  WHERE n < 12001;
)";

// The login of one case, as a value that a data column can hold.
struct User
{
    QString userClass, dptcde, sabunn;
};

// Sets the login globals together and clears gAgencyEmployee and gTopSABUNN, so a case sees its
// own user and nothing from the one before.
void setUser(const User &u)
{
    gUserClass = u.userClass;
    gAgencyEmployee.clear();
    gDPTCDE = u.dptcde;
    gSABUNN = u.sabunn;
    gKORNME = u"본인"_s;
    gTopSABUNN.clear();
}

} // namespace

// Placed at global scope because the macro specialises a Qt template there; agencyLock_data()
// needs it for its User column.
Q_DECLARE_METATYPE(User)

class TestTfLI5145 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Basis 0 searches by order date and 1 by pickup date. Registration 0 takes waybills picked
    // up, 1 those not picked up and 2 both, and counts only with basis 0. The result is null if
    // the command could not be clicked.
    TfLI5145 *search(const QString &from, const QString &to, int basis = 1, int registration = 0)
    {
        auto *s = f.open<TfLI5145>();
        s->Combodat->setCurrentIndex(basis);
        s->radio1->button(registration)->setChecked(true);
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(to);
        return clickCommand(s, FindB) ? s : nullptr;
    }
    // Double-clicks the summary's data row (0-based).
    void openDetail(TfLI5145 *s, int row)
    {
        // Record 0 is grid row 1, hence the + 1. The double click goes to the current cell, so the
        // cell is selected first.
        s->grd->goCell(s->grd->FindCi(u"GIPCNT"_s), row + 1);
        // In this helper a failed check marks the test as failed but returns only from the helper;
        // the caller goes on.
        QVERIFY(doubleClickCell(s->grd, s->grd->currentIndex()));
    }
    // Compares figures by value, not by their formatting: "3000.00" and "3000" both become "3000",
    // and an empty cell becomes "0". QString::number keeps six significant digits, so expected
    // values must stay below 1,000,000 to compare exactly.
    static QStringList numbers(const TktGrid *g, const QString &name)
    {
        QStringList out;
        for (const QString &c : column(g, name))
            out << QString::number(c.toDouble());
        return out;
    }

private slots:
    void initTestCase()
    {
        // setUpWith hands back the error text; an empty one means that the fixture and the rows
        // are ready.
        const QString failed = inquirytesting::setUpWith(f, kRows);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    // Starts each test as staff, whose agency field is open, so agencyLock() and the customer user
    // test leave no trace.
    void init() { setUser({u"사원"_s, u"104"_s, u"22600002"_s}); }
    void cleanup() { f.closeScreens(); }

    // The first case in figures: PS00001 has 1000 + 2000 on the 1st and 3000 on the 2nd, PS00002
    // has 4000, so agency A comes to 4 pickups and 10000. Agency B adds 5000 and 6000, which makes
    // 6 pickups and 21000 in the total.
    void grouping_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<QStringList>("fees");
        // Each subtotal follows its agency's rows, whatever the length of the codes; the customer
        // without a pickup agency, the return and the waybill not picked up are left out.
        QTest::newRow("two agencies, two customers each")
            << u"20250701"_s << u"20250702"_s << QString()
            << QStringList{u"A대리점"_s,
                           u"A대리점"_s,
                           u"A대리점"_s,
                           u"A대리점 대리점소계"_s,
                           u"B대리점"_s,
                           u"B대리점"_s,
                           u"B대리점 대리점소계"_s,
                           u"총계"_s}
            << QStringList{u"2"_s, u"1"_s, u"1"_s, u"4"_s, u"1"_s, u"1"_s, u"2"_s, u"6"_s}
            << QStringList{u"3000"_s, u"3000"_s, u"4000"_s,  u"10000"_s,
                           u"5000"_s, u"6000"_s, u"11000"_s, u"21000"_s};
        // An agency without a staff row has no name before its caption.
        QTest::newRow("one row") << u"20250703"_s << u"20250703"_s << QString()
                                 << QStringList{QString(), u" 대리점소계"_s, u"총계"_s}
                                 << QStringList{u"1"_s, u"1"_s, u"1"_s}
                                 << QStringList{u"500"_s, u"500"_s, u"500"_s};
        // An end date of six digits must give the same rows as the full date in the case above,
        // neither an error nor an empty list.
        QTest::newRow("a partly typed end date")
            << u"20250703"_s << u"202507"_s << QString()
            << QStringList{QString(), u" 대리점소계"_s, u"총계"_s} << QStringList{u"1"_s, u"1"_s, u"1"_s}
            << QStringList{u"500"_s, u"500"_s, u"500"_s};
        // With a single pickup the row, its subtotal and the total agree, so 1 and 5000 appear
        // three times.
        QTest::newRow("one customer")
            << u"20250701"_s << u"20250702"_s << u"PS00003"_s
            << QStringList{u"B대리점"_s, u"B대리점 대리점소계"_s, u"총계"_s}
            << QStringList{u"1"_s, u"1"_s, u"1"_s} << QStringList{u"5000"_s, u"5000"_s, u"5000"_s};
    }
    void grouping()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, customer);
        QFETCH(QStringList, names);
        QFETCH(QStringList, counts);
        QFETCH(QStringList, fees);
        // Leaves the date choice as the screen opens it, which is by pickup date.
        auto *s = f.open<TfLI5145>();
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(to);
        s->CUSCDE_SA->setText(customer);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().count(), 0);
        // Page 0 holds the summary; a search must end there and not on the waybill page.
        QCOMPARE(s->pc1->currentIndex(), 0);
        QCOMPARE(column(s->grd, u"BIZNME"_s), names);
        QCOMPARE(numbers(s->grd, u"GIPCNT"_s), counts);
        QCOMPARE(numbers(s->grd, u"ITMAMT"_s), fees);
        // Subtotals and the total are numbered along with the data rows, so eight rows run from 1
        // to 8.
        QStringList rows;
        for (int i = 1; i <= names.size(); ++i)
            rows << QString::number(i);
        QCOMPARE(numbers(s->grd, u"COLCNT"_s), rows);
        // Subtotals in money green, the total in yellow, the data rows uncoloured.
        const int name = s->grd->FindCi(u"BIZNME"_s);
        // The colour is read from the model under the role Qt::UserRole + 1. A row without one
        // gives an invalid QVariant, taken here as clNone. The last row is tested first, because
        // it is the total whatever its name.
        for (int r = 0; r < names.size(); ++r) {
            const QVariant back = s->grd->model()->index(r, name).data(Qt::UserRole + 1);
            const TColor expected = r == names.size() - 1                   ? clYellow
                                    : names.at(r).endsWith(u"대리점소계"_s) ? TColor(0x00C0DCC0)
                                                                            : clNone;
            QCOMPARE(back.isValid() ? back.value<TColor>() : clNone, expected);
        }
    }

    // The summary against the statement it replaced, which joined every
    // waybill to its customer before grouping; that one left the order of two
    // customers of one agency and name open, the customer code orders them.
    void summaryAsBefore_data()
    {
        QTest::addColumn<int>("basis");
        QTest::addColumn<int>("registration");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("agency");
        QTest::newRow("pickup date, every month")
            << 1 << 0 << u"20250601"_s << u"20251031"_s << QString() << QString();
        // PS00001 and PS00008 share a name, an agency and both days, so only the customer code can
        // settle their order.
        QTest::newRow("pickup date, one name twice")
            << 1 << 0 << u"20251001"_s << u"20251002"_s << QString() << QString();
        QTest::newRow("pickup date, an agency")
            << 1 << 0 << u"20250601"_s << u"20251031"_s << QString() << u"PSAG0001"_s;
        QTest::newRow("pickup date, a customer")
            << 1 << 0 << u"20250601"_s << u"20251031"_s << u"PS00008"_s << QString();
        // Waybill 377 was entered on 30 September and picked up on 1 October; this case finds it
        // by the earlier date.
        QTest::newRow("order date, picked up")
            << 0 << 0 << u"20250901"_s << u"20251002"_s << QString() << QString();
        QTest::newRow("order date, not picked up")
            << 0 << 1 << u"20250601"_s << u"20251031"_s << QString() << QString();
        QTest::newRow("order date, all")
            << 0 << 2 << u"20250601"_s << u"20251031"_s << QString() << QString();
    }
    // Runs the screen's statement and a plain reference statement with the same parameters and
    // compares the rows in order, so a difference in grouping, sums or sorting shows up.
    void summaryAsBefore()
    {
        QFETCH(int, basis);
        QFETCH(int, registration);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, customer);
        QFETCH(QString, agency);
        // The search only prepares the screen. Customer and agency are filled in afterwards, and
        // summaryStatement() then builds its text from the fields without another click.
        auto *s = search(from, to, basis, registration);
        QVERIFY(s);
        // The statement of the fields as they stand.
        s->CUSCDE_SA->setText(customer);
        s->GIPSAB_SA->setText(agency);
        // Mirrors the screen's conditions one by one. The placeholders must keep the names used in
        // the screen's parameters, because the same parameter list is bound to both statements.
        QString where = (basis == 0 ? u"A.ADDDAT"_s : u"A.GIPDAT"_s) +
                        u" between :FRMDAT and :TOODAT AND A.PIKCHK = '1' "_s;
        // The registration choice narrows the search by order date only. Choice 2 adds no
        // condition, so both kinds of waybill stay in.
        if (basis == 0 && registration < 2)
            where += registration == 0 ? u" AND A.GIPDAT <> '' "_s : u" AND A.GIPDAT = '' "_s;
        if (!customer.isEmpty())
            where += u" and A.CUSCDE = :CUSCDE "_s;
        where += u" AND B.GIPSAB <> '' "_s;
        if (!agency.isEmpty())
            where += u" AND B.GIPSAB = :GIPSAB "_s;
        // The trailing A.CUSCDE makes the order definite: on 1 October PS00001 comes before
        // PS00008 although agency, name and date are equal.
        const QString reference =
            u"SELECT A.GIPDAT, A.CUSCDE, B.CUSNME, Count(*) AS GIPCNT, SUM(A.ITMAMT) AS ITMAMT, "
            u"SUM(A.AIRAMT) AS AIRAMT, SUM(A.DOOAMT) AS DOOAMT, B.GIPSAB AS BIZSAB, D.KORNME AS BIZNME, "
            u"Concat(B.GIPSAB) AS JINDEX "
            u"FROM L111 A LEFT OUTER JOIN L003 AS B ON (A.CUSCDE = B.CUSCDE) "
            u"LEFT OUTER JOIN L101 AS D ON (B.GIPSAB = D.SABUNN) "
            u"LEFT OUTER JOIN J107 AS C ON (A.GIPDAT = C.CALDAT) WHERE "_s +
            where +
            u" GROUP BY  B.GIPSAB, A.CUSCDE, A.GIPDAT  ORDER BY  B.GIPSAB, B.CUSNME, A.GIPDAT, A.CUSCDE"_s;
        const InquiryStatement statement = s->summaryStatement();
        QString error;
        const QStringList expected = statementrows::rows(fKDM->db, reference, statement.params, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Without this check two empty results would agree and the comparison would prove nothing.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(statementrows::rows(fKDM->db, statement.sql, statement.params, &error), expected);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // The agency is fixed to PSAG0001, so the rows are those of PS00001 and PS00002, sorted by
    // name and then by date. Waybill 99 has no pickup date, and its empty date sorts ahead of
    // 20250701 within PS00002.
    void registrationOnOrderDate_data()
    {
        QTest::addColumn<int>("basis");
        QTest::addColumn<int>("registration");
        QTest::addColumn<QStringList>("dates");
        // By pickup date the choice is off and not used, whatever it shows.
        QTest::newRow("pickup date") << 1 << 1 << QStringList{u"20250701"_s, u"20250702"_s, u"20250701"_s};
        QTest::newRow("order date, picked up")
            << 0 << 0 << QStringList{u"20250701"_s, u"20250702"_s, u"20250701"_s};
        QTest::newRow("order date, not picked up") << 0 << 1 << QStringList{QString()};
        QTest::newRow("order date, all")
            << 0 << 2 << QStringList{u"20250701"_s, u"20250702"_s, QString(), u"20250701"_s};
    }
    void registrationOnOrderDate()
    {
        QFETCH(int, basis);
        QFETCH(int, registration);
        QFETCH(QStringList, dates);
        auto *s = f.open<TfLI5145>();
        // The choice belongs to the order date. It is off when the screen opens and must follow
        // the date selection from then on.
        QVERIFY(!s->radio1->button(0)->parentWidget()->isEnabled());
        s->Combodat->setCurrentIndex(basis);
        QCOMPARE(s->radio1->button(0)->parentWidget()->isEnabled(), basis == 0);
        s->radio1->button(registration)->setChecked(true);
        s->FRMDAT_SA->setText(u"20250701"_s);
        s->TOODAT_SA->setText(u"20250702"_s);
        s->GIPSAB_SA->setText(u"PSAG0001"_s);
        QVERIFY(clickCommand(s, FindB));
        // Compares the leading data rows only; the two rows behind them, one subtotal and the
        // total, are covered by the record count.
        QCOMPARE(column(s->grd, u"GIPDAT"_s).mid(0, dates.size()), dates);
        QCOMPARE(s->grd->RecordCount(), dates.size() + 2);
    }

    // The row numbers are those of the summary, counted from 0. In the July summary 0 is PS00001
    // on the 1st, 3 the subtotal of agency A and 7 the total. The lists go by date first, which is
    // why 44 of the 1st stands before 33 of the 2nd.
    void detailPerRowKind_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("basis");
        QTest::addColumn<int>("registration");
        QTest::addColumn<QString>("agency");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("waybills");
        QTest::newRow("data row") << u"20250701"_s << u"20250702"_s << 1 << 0 << QString() << 0
                                  << QStringList{u"650000000011"_s, u"650000000022"_s};
        // A subtotal: every waybill of its agency in the range.
        QTest::newRow("subtotal") << u"20250701"_s << u"20250702"_s << 1 << 0 << QString() << 3
                                  << QStringList{u"650000000011"_s, u"650000000022"_s, u"650000000044"_s,
                                                 u"650000000033"_s};
        // The total: what the summary counts, not the customers without a pickup agency.
        QTest::newRow("total") << u"20250701"_s << u"20250702"_s << 1 << 0 << QString() << 7
                               << QStringList{u"650000000011"_s, u"650000000022"_s, u"650000000044"_s,
                                              u"650000000055"_s, u"650000000033"_s, u"650000000066"_s};
        // With the agency given, the summary shrinks to two customers, a subtotal and the total,
        // so the total is row 3 and must keep the agency condition in its list.
        QTest::newRow("total of an agency") << u"20250701"_s << u"20250702"_s << 1 << 0 << u"PSAG02"_s << 3
                                            << QStringList{u"650000000055"_s, u"650000000066"_s};
        // The row of the waybills not picked up lists only those.
        // A waybill entered the day before the range and picked up in it.
        QTest::newRow("total, entered before")
            << u"20251001"_s << u"20251002"_s << 1 << 0 << QString() << 5
            << QStringList{u"650000000377"_s, u"650000000322"_s, u"650000000311"_s,
                           u"650000000344"_s, u"650000000355"_s, u"650000000333"_s};
        // Row 2 is PS00002 with an empty pickup date. The list must ask for that empty date, or
        // waybill 44 of the same customer would come along.
        QTest::newRow("not picked up") << u"20250701"_s << u"20250702"_s << 0 << 2 << u"PSAG0001"_s << 2
                                       << QStringList{u"650000000099"_s};
    }
    void detailPerRowKind()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, basis);
        QFETCH(int, registration);
        QFETCH(QString, agency);
        QFETCH(int, row);
        QFETCH(QStringList, waybills);
        auto *s = f.open<TfLI5145>();
        s->Combodat->setCurrentIndex(basis);
        s->radio1->button(registration)->setChecked(true);
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(to);
        s->GIPSAB_SA->setText(agency);
        QVERIFY(clickCommand(s, FindB));
        // The detail depends on the row and on the search conditions together, so it is opened
        // from the same search that made the row.
        openDetail(s, row);
        QCOMPARE(s->pc1->currentIndex(), 1);
        QCOMPARE(column(s->grd2, u"DUNCDE"_s), waybills);
        // The bar shows the number of waybills found, which for these short lists is also the
        // number loaded.
        QCOMPARE(s->bar->NumTotCount->text(), QString::number(waybills.size()));
        // The count of the row and its list agree.
        QCOMPARE(s->grd->GetCellOfTextArray(s->grd->FindCi(u"GIPCNT"_s), row).toInt(), waybills.size());
    }

    // Air fees for agency A are 110 + 220 + 0 = 330 and with 1300 of agency B 1630; island fees
    // are 7 + 45 = 52 and with 900 give 952. As the sums differ throughout, two columns exchanged
    // by mistake cannot pass.
    void airAndIslandFees()
    {
        auto *s = search(u"20250905"_s, u"20250905"_s);
        QCOMPARE(column(s->grd, u"BIZNME"_s),
                 (QStringList{u"A대리점"_s, u"A대리점"_s, u"A대리점 대리점소계"_s, u"B대리점"_s,
                              u"B대리점 대리점소계"_s, u"총계"_s}));
        QCOMPARE(numbers(s->grd, u"GIPCNT"_s), (QStringList{u"2"_s, u"1"_s, u"3"_s, u"1"_s, u"1"_s, u"4"_s}));
        QCOMPARE(numbers(s->grd, u"ITMAMT"_s),
                 (QStringList{u"2000"_s, u"1000"_s, u"3000"_s, u"1000"_s, u"1000"_s, u"4000"_s}));
        QCOMPARE(numbers(s->grd, u"AIRAMT"_s),
                 (QStringList{u"330"_s, u"0"_s, u"330"_s, u"1300"_s, u"1300"_s, u"1630"_s}));
        QCOMPARE(numbers(s->grd, u"DOOAMT"_s),
                 (QStringList{u"7"_s, u"45"_s, u"52"_s, u"900"_s, u"900"_s, u"952"_s}));
        // The waybills of the first row, each with its own fees.
        openDetail(s, 0);
        QCOMPARE(column(s->grd2, u"DUNCDE"_s), (QStringList{u"650000000211"_s, u"650000000222"_s}));
        QCOMPARE(numbers(s->grd2, u"AIRAMT"_s), (QStringList{u"110"_s, u"220"_s}));
        QCOMPARE(numbers(s->grd2, u"DOOAMT"_s), (QStringList{u"7"_s, u"0"_s}));
    }

    void detailMaskedAndResidual()
    {
        auto *s = search(u"20250701"_s, u"20250702"_s);
        openDetail(s, 0);
        // value() returns an empty string for a row that does not exist, so a short list fails the
        // compare instead of stopping the program.
        const auto cell = [s](int row, const QString &name) { return column(s->grd2, name).value(row); };
        // A name loses its last character and a telephone number its last three. Empty fields are
        // masked too, to "*" and "***", so the mask does not tell that nothing was entered.
        QCOMPARE(cell(0, u"MEMNME"_s), u"홍길*"_s);
        QCOMPARE(cell(0, u"OWNTEL"_s), u"02-123-***"_s);
        QCOMPARE(cell(0, u"SNDNME"_s), u"*"_s);
        QCOMPARE(cell(0, u"SNDTEL"_s), u"***"_s);
        QCOMPARE(cell(0, u"MODTEL"_s), u"0101***"_s);
        // The time of the pickup event 11, while the next two come from the residual event 61 of
        // the following day.
        QCOMPARE(cell(0, u"JNGTIM"_s), u"0930"_s);
        QCOMPARE(cell(0, u"JANYES"_s), u"20250702"_s);
        // The stored remark is "1.5 지연". The full stop counts as a separator when the text is
        // split, so only "1" is left; wf_Rtn_Piece shows the same in pieces().
        QCOMPARE(cell(0, u"JANRMK"_s), u"1"_s);
        QCOMPARE(cell(1, u"JANRMK"_s), u"파손"_s);
        QCOMPARE(cell(0, u"INNENDDSC"_s), u"등록"_s);
        QCOMPARE(cell(0, u"PIKCHKDSC"_s), u"일반"_s);
        QCOMPARE(cell(0, u"GIPJUM"_s), u"A대리점"_s);
        // Staff number PSST0001 exists under two agencies. The name must come from the agency on
        // the waybill's own record, PSAG0001; a match by number alone could bring "동명이인".
        QCOMPARE(cell(0, u"GIPSABDSC"_s), u"집배사원"_s);
        QCOMPARE(cell(0, u"BAENME"_s), u"집배사원"_s);
        QCOMPARE(column(s->grd2, u"COLCNT"_s), (QStringList{u"1"_s, u"2"_s}));
        // Another search keeps the list; a list without rows says so and keeps its count.
        s->FRMDAT_SA->setText(u"20250703"_s);
        s->TOODAT_SA->setText(u"20250703"_s);
        QVERIFY(clickCommand(s, FindB));
        // The new search has one waybill, so two rows can only be the earlier list left in place.
        QCOMPARE(s->grd2->RecordCount(), 2);
    }

    void customerUserHidesCustomerName()
    {
        // The class is set before the screen opens, since the column is checked without any
        // search.
        setUser({u"거래처"_s, QString(), QString()});
        auto *s = f.open<TfLI5145>();
        QVERIFY(!s->grd2->ColVisible(s->grd2->FindCi(u"CUSNME"_s)));
        QVERIFY(s->grd->ColVisible(s->grd->FindCi(u"CUSNME"_s)));
    }

    // An agency and a pickup point may see only their own rows, so the field is filled with their
    // number and disabled; staff with the same number get it open and empty.
    void agencyLock_data()
    {
        QTest::addColumn<User>("user");
        QTest::addColumn<bool>("locked");
        QTest::newRow("agency") << User{u"대리점"_s, u"601"_s, u"PSAG02"_s} << true;
        QTest::newRow("pickup point") << User{u"집하점"_s, u"201"_s, u"PSAG02"_s} << true;
        QTest::newRow("staff") << User{u"사원"_s, u"104"_s, u"PSAG02"_s} << false;
    }
    void agencyLock()
    {
        QFETCH(User, user);
        QFETCH(bool, locked);
        setUser(user);
        auto *s = f.open<TfLI5145>();
        QCOMPARE(s->GIPSAB_SA->isEnabled(), !locked);
        QCOMPARE(s->GIPSAB_SA->text(), locked ? u"PSAG02"_s : QString());
        s->FRMDAT_SA->setText(u"20250701"_s);
        s->TOODAT_SA->setText(u"20250702"_s);
        QVERIFY(clickCommand(s, FindB));
        // The locked user gets two customers, the subtotal and the total; staff get all eight rows
        // of both agencies.
        QCOMPARE(s->grd->RecordCount(), locked ? 4 : 8);
    }

    // Fills the summary before each unsuccessful search, so the 0 records afterwards show that old
    // rows were removed and not merely never loaded.
    void emptyAndRefusedSearches()
    {
        auto *s = search(u"20250701"_s, u"20250702"_s);
        QCOMPARE(s->grd->RecordCount(), 8);
        // A lower date after the upper one.
        s->FRMDAT_SA->setText(u"20250702"_s);
        s->TOODAT_SA->setText(u"20250701"_s);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u"조회된 결과가 없습니다..."_s);
        QCOMPARE(s->grd->RecordCount(), 0);
        // A search the database refuses leaves no rows of the one before.
        s->FRMDAT_SA->setText(u"20250701"_s);
        s->TOODAT_SA->setText(u"20250702"_s);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(s->grd->RecordCount(), 8);
        // The summary needs the calendar table, so renaming it makes the search fail. It gets its
        // name back before the count is compared, because a failed compare leaves the test at
        // once.
        TestDatabase::exec(u"RENAME TABLE J107 TO J107_AWAY"_s);
        QVERIFY(clickCommand(s, FindB));
        TestDatabase::exec(u"RENAME TABLE J107_AWAY TO J107"_s);
        QCOMPARE(s->grd->RecordCount(), 0);
        // A double click on an empty summary does nothing.
        const int messages = f.messages().count();
        // Sent to the viewport itself, since an empty grid has no cell for openDetail() to select.
        QTest::mouseDClick(s->grd->viewport(), Qt::LeftButton);
        QCOMPARE(f.messages().count(), messages);
    }

    // Waybills load 5,000 at a time: the first page comes with the double click and each
    // wf_AddDisplay_Grd() appends the next, so 12,001 need three, the last with 2,001 rows.
    void pagesOfALongList()
    {
        auto *s = search(u"20250801"_s, u"20250801"_s);
        QCOMPARE(s->grd->RecordCount(), 3);
        openDetail(s, 0);
        // Reads both labels afresh on each call: the number found, then the number loaded so far,
        // with thousands separators.
        const auto shown = [s] {
            return QStringList{s->bar->NumTotCount->text(), s->bar->NumCurCount->text()};
        };
        QCOMPARE(shown(), (QStringList{u"12,001"_s, u"5,000"_s}));
        s->wf_AddDisplay_Grd();
        QCOMPARE(shown(), (QStringList{u"12,001"_s, u"10,000"_s}));
        s->wf_AddDisplay_Grd();
        QCOMPARE(shown(), (QStringList{u"12,001"_s, u"12,001"_s}));
        // The last page reached, the button reads nothing more.
        s->bar->SpeedButton2->click();
        s->wf_AddDisplay_Grd();
        QCOMPARE(shown(), (QStringList{u"12,001"_s, u"12,001"_s}));
        QCOMPARE(s->grd2->RecordCount(), 12001);
        const int colcnt = s->grd2->FindCi(u"COLCNT"_s), duncde = s->grd2->FindCi(u"DUNCDE"_s);
        // Row numbers run on across pages and do not restart at 1.
        QCOMPARE(s->grd2->GetCellOfTextArray(colcnt, 12000).toInt(), 12001);
        // Record 5000 is the first of the second page. Finding number 5001 there shows that no
        // waybill was repeated or skipped at the page border.
        QCOMPARE(s->grd2->GetCellOfTextArray(duncde, 5000).toString(), u"660000005001"_s);
    }

    // The index counts from 0. Beyond the last piece the last one is returned, so 5 on "a:b" gives
    // "b", while a negative index gives an empty string.
    void pieces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("piece");
        QTest::newRow("first") << u"a:b"_s << 0 << u"a"_s;
        QTest::newRow("second") << u"a:b"_s << 1 << u"b"_s;
        QTest::newRow("past the end") << u"a:b"_s << 5 << u"b"_s;
        QTest::newRow("negative") << u"a:b"_s << -1 << QString();
        QTest::newRow("empty") << QString() << 0 << QString();
        // Plus, comma, full stop, colon and semicolon all separate, in any mixture: the pieces are
        // a, b, c, d, e and f, and index 4 is "e".
        QTest::newRow("every separator") << u"a+b,c.d:e;f"_s << 4 << u"e"_s;
        QTest::newRow("a separator in the remark") << u"20250702:1.5 지연"_s << 1 << u"1"_s;
        // Two separators in a row enclose an empty piece that keeps its place, so the pieces
        // behind it do not move up.
        QTest::newRow("empty piece") << u"a::b"_s << 1 << QString();
    }
    void pieces()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QString, piece);
        // Called on the class, so the splitting is tested without opening a screen.
        QCOMPARE(TfLI5145::wf_Rtn_Piece(text, index), piece);
    }
};

QTEST_MAIN(TestTfLI5145)
#include "tst_tfli5145.moc"
