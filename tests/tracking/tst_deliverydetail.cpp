// The delivery data detail inquiry, the order data detail inquiry and the
// order data popup over the waybills of April 2025 written here.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tracking/orderdataowner.h"
#include "tracking/pagedlistbar.h"
#include "tracking/tfli5147.h"
#include "tracking/tfli514w.h"
#include "tracking/tfti5014.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Loads these rows once on top of the demo data, then opens the screens, fills in their search
// fields, presses the search command and compares grid columns read with cells(). The tests only
// read the rows, and they share them: a changed value in one waybill can move it in or out of
// several expected lists. The session globals decide what a screen shows, so init() puts them back
// before each test and cleanup() closes the screens after it. The popup takes its conditions from
// an Owner instead of from search fields.
const char16_t *const kRows = uR"(
INSERT INTO L101 (SABUNN, KORNME, DPTCDE) VALUES ('ODAG0001', '배송대리점', '601'), ('ODAG0002', '집하대리점', '601'),
  ('ODAG0003', '반품대리점', '601');
INSERT INTO L003 (CUSCDE, CUSNME, BIZSAB, GIPSAB) VALUES ('OD00001', '주문상사', 'ODAG0002', 'ODAG0002');
INSERT IGNORE INTO L003 (CUSCDE, CUSNME, BIZSAB, GIPSAB) VALUES ('PA00001', '개인집하', 'ODAG0009', 'ODAG0009');
INSERT IGNORE INTO L003 (CUSCDE, CUSNME) VALUES ('미등록', '미등록');
INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, ADMCHH, ADMSER, PIKCHK, HANCDE, GIPDAT, INNEND, MEMNME, OWNTEL, MODTEL,
                  SNDNME, SNDTEL, SNDMOD, BAECDE, GIPSAB) VALUES
  ('20250401', '700000000011', 'OD00001', 1, 1, '1', '', '20250401', 'Y', '홍길동', '0212345678', '0101234567890',
   '김보냄', '', '0317654321', '01', 'ODAG0002'),
  ('20250401', '700000000022', 'OD00001', 1, 2, '1', '1', '20250401', 'Y', '이', '', '', '', '', '', '', 'ODAG0002'),
  ('20250401', '700000000033', 'OD00001', 1, 3, '2', '', '20250401', 'Y', '반품인', '', '', '', '', '', '', ''),
  ('20250401', '700000000044', '미등록', 999, 1, '1', '', '20250401', '', '', '', '', '', '', '', '', ''),
  ('20250402', '700000000055', 'OD00001', 1, 4, '1', '2', '20250402', '', '착지', '', '', '', '', '', '', ''),
  ('20250401', '700000000066', 'PA00001', 1, 1, '1', '', '20250401', 'Y', '개인', '', '', '', '', '', '', 'ODAG0002'),
  ('20250401', '700000000077', 'PA00001', 1, 2, '1', '', '20250401', 'Y', '남의', '', '', '', '', '', '', 'ODAG0008');
INSERT INTO L222 (ADDDAT, DUNCDE, SABUNN, GIPDAE, YEADAE, YEADAT, SOOYOO, BAECDE) VALUES
  ('20250401', '700000000011', 'ODAG0001', 'ODAG0002', '', '', 1.5, '01'),
  ('20250401', '700000000022', 'ODAG0001', 'ODAG0002', '', '', 0.1, ''),
  ('20250401', '700000000033', '', '', 'ODAG0003', '20250401', 2, ''),
  ('20250401', '700000000044', 'ODAG0001', '', '', '', 7, ''),
  ('20250402', '700000000055', 'ODAG0001', '', '', '', 8, ''),
  ('20250401', '700000000099', 'ODAG0001', '', '', '', 1, '');
-- The first waybill's dispatch and delivery employee, a staff number filed under two agencies.
INSERT INTO G101 (SABUNN, SABUN1, KORNME) VALUES ('ODAG0001', 'ODST0001', '배송사원'), ('ODAG0002', 'ODST0001', '동명이인');
UPDATE L222 SET BAESAB = 'ODST0001', BAEDAE = 'ODAG0001', SACSAB = 'ODST0001', SACDAE = 'ODAG0001'
  WHERE DUNCDE = '700000000011';
)";

// Reads one column by its name from the top row to the bottom one, so that comparing with a list
// checks the number and the order of the rows too.
QStringList cells(const TktGrid *g, const QString &name)
{
    QStringList out;
    for (int r = 0; r < g->RecordCount(); ++r)
        out << g->GetCellOfTextArray(g->FindCi(name), r).toString();
    return out;
}

// A screen that opens the order data popup, as the pickup statement by customer does.
class Owner : public QWidget, public OrderDataOwner
{
public:
    // Set these before TfLI514W::openFor(): the popup's grid is compared right after that call,
    // with no search command in between.
    QString customer, from, to;
    QString orderCustomer() const override { return customer; }
    QString orderFromDate() const override { return from; }
    QString orderToDate() const override { return to; }
};

} // namespace

class tst_DeliveryDetail : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Opens the screen ready to search, but does not search. Role 0 is the delivering agency, 1
    // the pickup agency and any other the return agency. The two days cover all the waybills in
    // kRows.
    TfTI5014 *detail(int role, const QString &agency)
    {
        auto *s = f.open<TfTI5014>();
        s->FRMDAT_SA->setText(u"20250401"_s);
        s->TOODAT_SA->setText(u"20250402"_s);
        (role == 0 ? s->RG2_0 : role == 1 ? s->RG2_1 : s->RG2_2)->setChecked(true);
        s->DAESAB_SA->setText(agency);
        return s;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText()));
        // Statements run one at a time, so a failure prints the one that was refused.
        for (const QString &sql : TestDatabase::splitStatements(QString::fromUtf16(kRows)))
            QVERIFY2(TestDatabase::exec(sql), qPrintable(sql));
    }
    // QtTest runs this before each test function and each of its data rows. Without it the agency
    // class set in detailAgencyRules() or the staff number set for the popup would stay on for the
    // tests that follow.
    void init()
    {
        gUserClass = u"사원"_s;
        gAgencyEmployee.clear();
        gDPTCDE = u"103"_s;
        gSABUNN.clear();
        gKORNME.clear();
    }
    // Also runs after a failed check, which returns from the test before its last lines.
    void cleanup() { f.closeScreens(); }

    void detailByRoleAndBand_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("agency");
        QTest::addColumn<QString>("band");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("misScans");
        QTest::addColumn<QStringList>("waybills");
        // ODAG0001 is the SABUNN of five L222 rows. Two are not expected here: 700000000044, whose
        // customer is 미등록, and 700000000099, which has no L111 row.
        QTest::newRow("delivering agency")
            << 0 << u"ODAG0001"_s << QString() << 0 << false
            << QStringList{u"700000000011"_s, u"700000000022"_s, u"700000000055"_s};
        // Ticking the box brings in 700000000044 only; 700000000099 stays out because it has no
        // order row.
        QTest::newRow("with mis-scans")
            << 0 << u"ODAG0001"_s << QString() << 0 << true
            << QStringList{u"700000000011"_s, u"700000000022"_s, u"700000000044"_s, u"700000000055"_s};
        QTest::newRow("pickup agency") << 1 << u"ODAG0002"_s << QString() << 0 << false
                                       << QStringList{u"700000000011"_s, u"700000000022"_s};
        // Kind 2 picks send-backs for the delivering agency, but this waybill has an empty HANCDE
        // and is still expected: the return role does not look at the kind.
        QTest::newRow("return agency, any kind")
            << 2 << u"ODAG0003"_s << QString() << 2 << false << QStringList{u"700000000033"_s};
        // The band comes from SOOYOO with its fraction cut off: 0.1 belongs to D+0.
        QTest::newRow("D+0 is 0.1") << 0 << u"ODAG0001"_s << u"D+0일"_s << 0 << false
                                    << QStringList{u"700000000022"_s};
        // 1.5 stays in D+1 and is not rounded up to 2.
        QTest::newRow("D+1 takes 1.5")
            << 0 << u"ODAG0001"_s << u"D+1일"_s << 0 << false << QStringList{u"700000000011"_s};
        // 700000000055 has 8. 700000000044 has 7 and would fit the band, but is left out as a
        // mis-scan.
        QTest::newRow("D+7 and more")
            << 0 << u"ODAG0001"_s << u"D+7일이상"_s << 0 << false << QStringList{u"700000000055"_s};
        // HANCDE 1 is a send-back. 700000000055 has HANCDE 2, a changed destination, and must not
        // be listed.
        QTest::newRow("send-backs") << 0 << u"ODAG0001"_s << QString() << 2 << false
                                    << QStringList{u"700000000022"_s};
    }
    void detailByRoleAndBand()
    {
        QFETCH(int, role);
        QFETCH(QString, agency);
        QFETCH(QString, band);
        QFETCH(int, kind);
        QFETCH(bool, misScans);
        QFETCH(QStringList, waybills);
        auto *s = detail(role, agency);
        s->ComboBox1->setCurrentText(band);
        s->SNGGBN_SA->setCurrentIndex(kind);
        s->cb2->setChecked(misScans);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(cells(s->grd, u"DUNCDE"_s), waybills);
        // The bar keeps its own total beside the grid, so both are checked against the same list.
        QCOMPARE(s->bar->NumTotCount->text(), QString::number(waybills.size()));
    }

    void detailDerivesAndMasks()
    {
        auto *s = detail(0, u"ODAG0001"_s);
        QVERIFY(clickCommand(s, FindB));
        // The three rows are 700000000011, 22 and 55, with HANCDE empty, 1 and 2, so this covers
        // each label once.
        QCOMPARE(cells(s->grd, u"HANCDEDSC"_s), (QStringList{u"일반"_s, u"반송"_s, u"착지변경"_s}));
        // The last character of a name is replaced, whatever its length: 홍길동 becomes 홍길*, and the
        // one-character 이 becomes just *.
        QCOMPARE(cells(s->grd, u"MEMNME"_s), (QStringList{u"홍길*"_s, u"*"_s, u"착*"_s}));
        // The last four digits are replaced: 0212345678 becomes 021234****. An empty number still
        // shows four stars.
        QCOMPARE(cells(s->grd, u"OWNTEL"_s).mid(0, 2), (QStringList{u"021234****"_s, u"****"_s}));
        QCOMPARE(cells(s->grd, u"BAEGII"_s).first(), u"배송대리점"_s);
        QCOMPARE(cells(s->grd, u"GIPGII"_s).first(), u"집하대리점"_s);
        // Staff number ODST0001 is in G101 under two agencies. The name has to be looked up with
        // the agency as well; by number alone 동명이인 could come up, or the waybill could be listed
        // twice.
        QCOMPARE(cells(s->grd, u"KORNME"_s).first(), u"배송사원"_s);
        QCOMPARE(cells(s->grd, u"CHLSABDSC"_s).first(), u"배송사원"_s);
        QCOMPARE(cells(s->grd, u"COLCNT"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    }

    void detailAgencyRules()
    {
        // The session is set before the screen opens, because the screen fills in and hides the
        // agency field while opening.
        gUserClass = u"대리점"_s;
        gSABUNN = u"ODAG0002"_s;
        gKORNME = u"집하대리점"_s;
        auto *s = f.open<TfTI5014>();
        QCOMPARE(s->DAESAB_SA->text(), u"ODAG0002"_s);
        QVERIFY(s->DAESAB_SA->isHidden());
        f.closeScreens();
        // QtTest calls init() only between tests, so the return to an employee's session in the
        // middle of this one is made by hand.
        init();
        s = detail(0, QString());
        QVERIFY(clickCommand(s, FindB));
        // An employee has no agency filled in, and a search without one is answered with a request
        // to enter it.
        QCOMPARE(f.messages().last().text, u"대표대리점을 입력하여 주세요"_s);
        s->TOODAT_SA->setText(u"20250301"_s);
        s->DAESAB_SA->setText(u"ODAG0001"_s);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(s->TOODAT_SA->valueText(), u"20250401"_s); // the to-date follows the from-date
    }

    void ordersByConditions_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("waybills");
        QTest::addColumn<QStringList>("kinds");
        // 700000000033 is listed though its own GIPSAB is empty, and 700000000066 is not though
        // its GIPSAB is ODAG0002. The agency is matched through the customer's L003 row, which for
        // OD00001 names ODAG0002. Registered means INNEND is Y.
        QTest::newRow("registered") << 1 << QString()
                                    << QStringList{u"700000000011"_s, u"700000000022"_s, u"700000000033"_s}
                                    << QStringList{u"일반"_s, u"반송"_s, u"반품"_s};
        // Code 05 stands for waybills with an empty BAECDE, so 700000000011, which has 01, drops
        // out.
        QTest::newRow("all, result 05 is empty")
            << 3 << u"05"_s << QStringList{u"700000000022"_s, u"700000000033"_s, u"700000000055"_s}
            << QStringList{u"반송"_s, u"반품"_s, u"착지변경"_s};
        // Among this customer's waybills only 700000000055 has an empty INNEND.
        QTest::newRow("unregistered")
            << 2 << QString() << QStringList{u"700000000055"_s} << QStringList{u"착지변경"_s};
    }
    void ordersByConditions()
    {
        QFETCH(int, state);
        QFETCH(QString, result);
        QFETCH(QStringList, waybills);
        QFETCH(QStringList, kinds);
        auto *s = f.open<TfLI5147>();
        s->FRMDAT_SA->setText(u"20250401"_s);
        s->TOODAT_SA->setText(u"20250402"_s);
        s->GIPSAB_SA->setText(u"ODAG0002"_s);
        (state == 1 ? s->RB1 : state == 2 ? s->RB2 : s->RB3)->setChecked(true);
        // An empty text means any result: the "registered" case still lists 700000000011 with its
        // 01.
        s->BAECDE_SA->setText(result);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(cells(s->grd, u"DUNCDE"_s), waybills);
        // One label is made from two columns: PIKCHK 2 gives 반품, while for PIKCHK 1 the HANCDE
        // decides between 일반, 반송 and 착지변경.
        QCOMPARE(cells(s->grd, u"PIKCHKDSC"_s), kinds);
    }

    void ordersMaskInTheStatement()
    {
        auto *s = f.open<TfLI5147>();
        s->FRMDAT_SA->setText(u"20250401"_s);
        s->TOODAT_SA->setText(u"20250401"_s);
        s->GIPSAB_SA->setText(u"ODAG0002"_s);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(cells(s->grd, u"MEMNME"_s).first(), u"홍길*"_s);
        // This screen hides three digits, where the delivery detail hides four: 0101234567890
        // becomes 0101234567***.
        QCOMPARE(cells(s->grd, u"MODTEL"_s).first(), u"0101234567***"_s);
        QCOMPARE(cells(s->grd, u"SNDMOD"_s).first(), u"0317654***"_s);
        // The first waybill has no SNDTEL, and an empty number shows as the stars alone.
        QCOMPARE(cells(s->grd, u"SNDTEL"_s).first(), u"***"_s);
        QCOMPARE(cells(s->grd, u"MEMNME"_s).at(1), u"*"_s);

        // The agency is required here too: once it is cleared, the next search ends in a message.
        s->GIPSAB_SA->setText(QString());
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u"영업대리점 코드를 입력하여 주세요.."_s);
    }

    void popupListsTheOwnersCustomer_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QStringList>("waybills");
        // 700000000033 is a return (PIKCHK 2) and 700000000055 is not registered, so two of the
        // customer's four waybills remain.
        QTest::newRow("registered outgoing orders")
            << u"OD00001"_s << QStringList{u"700000000011"_s, u"700000000022"_s};
        // Both PA00001 waybills are registered and outgoing. 700000000077 has GIPSAB ODAG0008 and
        // is left out for a user with the number ODAG0002.
        QTest::newRow("PA00001: under the user's own number")
            << u"PA00001"_s << QStringList{u"700000000066"_s};
    }
    void popupListsTheOwnersCustomer()
    {
        QFETCH(QString, customer);
        QFETCH(QStringList, waybills);
        // Must be set before the popup opens, since its list is read during openFor() and depends
        // on this number for PA00001.
        gSABUNN = u"ODAG0002"_s;
        Owner owner;
        owner.customer = customer;
        owner.from = u"20250401"_s;
        owner.to = u"20250402"_s;
        TfLI514W *popup = TfLI514W::openFor(&owner);
        QCOMPARE(cells(popup->grd, u"DUNCDE"_s), waybills);
        // The popup shows names in full, unlike the two inquiry screens.
        QCOMPARE(cells(popup->grd, u"MEMNME"_s).first(), customer == u"PA00001"_s ? u"개인"_s : u"홍길동"_s);
        // No L222 row above has a delivery date. The joined text is empty only if the cell is
        // empty in every row.
        QVERIFY(cells(popup->grd, u"BAEDAT1"_s).join(QString()).isEmpty());
    }

    void popupWithoutOwner()
    {
        // Opened through the fixture and not through openFor(), so the popup has no owner to ask
        // for a customer and dates. It must say so and leave its grid empty.
        auto *popup = f.open<TfLI514W>();
        QCOMPARE(f.messages().last().text, u"주문데이타를 조회할 화면(거래처별 집하내역)에서 열어 주세요."_s);
        QCOMPARE(popup->grd->RecordCount(), 0);
    }

    // Runs both inquiries one after the other in the same session. The row counts matter: without
    // them two empty grids would pass, as long as no problem was reported.
    void bothDetailsListed()
    {
        auto *s = detail(0, u"ODAG0001"_s);
        QVERIFY(clickCommand(s, FindB));
        QVERIFY(s->grd->RecordCount() > 0);
        f.closeScreens();
        auto *o = f.open<TfLI5147>();
        o->FRMDAT_SA->setText(u"20250401"_s);
        o->TOODAT_SA->setText(u"20250402"_s);
        o->GIPSAB_SA->setText(u"ODAG0002"_s);
        QVERIFY(clickCommand(o, FindB));
        QVERIFY(o->grd->RecordCount() > 0);
        QVERIFY(f.messages().problems().isEmpty());
    }
};

// The screens are widgets, so this needs the main function that creates a full application.
QTEST_MAIN(tst_DeliveryDetail)
#include "tst_deliverydetail.moc"
