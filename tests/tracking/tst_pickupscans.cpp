// The missing pickup scan inquiry and the return pickup progress inquiry over
// waybills of June 2025 written here: both kinds of missing scans with their
// weekday labels and masked detail, and the return pickups per user kind with
// their sender masking and text export.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "inquirytesting.h"
#include "tests/support/commands.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/recordclicks.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tracking/tfli5130.h"
#include "tracking/tfti5145.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// The value itself is never read. The variable exists so that the registration runs during static
// initialisation, before any test opens a screen. The class is then known under the name
// "TfLI5126", and the double-click tests look at the tracking window through lastTracking().
static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

using inquirytesting::column;
using inquirytesting::lastTracking;

namespace {

// One script, run once for the whole test class, so the rows are shared and the tests below only
// read them. MSAG0001 is the agency under test and MSAG0002 the other one. CODAMT carries the
// serial of the scan that counts as the latest: 630000000022 has 2 and its second scan is the
// return pickup, while 630000000077 has 3 but owns only serial 1. The string is raw, so the \r\n
// in the delivery memo reaches the database as an escape and becomes a real line break there.
// INSERT IGNORE leaves a row that is already present as it is.
const char16_t *const kRows = uR"(
INSERT INTO L101 (SABUNN, KORNME, DPTCDE) VALUES ('MSAG0001', '누락대리점', '601'), ('MSAG0002', '다른대리점', '601');
INSERT INTO G101 (SABUNN, SABUN1, KORNME) VALUES ('MSAG0001', 'MS000001', '누락사원');
INSERT INTO L003 (CUSCDE, CUSNME, BIZSAB, GIPSAB) VALUES ('MS00001', '누락상사', 'MSAG0001', 'MSAG0001'),
  ('MS00002', '타사', 'MSAG0002', 'MSAG0002');
INSERT IGNORE INTO L003 (CUSCDE, CUSNME, BIZSAB) VALUES ('PA00001', '개인집하', 'MSAG0002');
DELETE FROM J107 WHERE CALDAT BETWEEN '20250601' AND '20250603';
INSERT INTO J107 (CALDAT, KSYOIL) VALUES ('20250601', '일'), ('20250602', '월');
INSERT IGNORE INTO J104 (JOBCDE, CDEKEY, CDENME) VALUES ('C-010', '3', '신용');
-- Outgoing: a label scan only (counted), a pickup scan, no scan at all, 'PA00001' picked up by
-- the agency and by another, a day without its calendar row, another agency's customer.
INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, HANCDE, GIPDAT, GIPSAB, CODAMT, MEMNME, OWNTEL, SNDNME, SNDTEL,
                  WIPGBN) VALUES
  ('20250601', '620000000011', 'MS00001', '1', '1', '20250601', 'MSAG0001', 1, '홍길동', '0212345678', '보', '031',
   '3'),
  ('20250601', '620000000022', 'MS00001', '1', '', '20250601', 'MSAG0001', 2, '', '', '', '', ''),
  ('20250601', '620000000033', 'MS00001', '1', '', '20250601', 'MSAG0001', 0, '', '', '', '', ''),
  ('20250602', '620000000044', 'PA00001', '1', '', '20250602', 'MSAG0001', 1, '', '', '', '', ''),
  ('20250602', '620000000055', 'PA00001', '1', '', '20250602', 'MSAG0002', 1, '', '', '', '', ''),
  ('20250603', '620000000066', 'MS00001', '1', '', '20250603', 'MSAG0001', 1, '', '', '', '', ''),
  ('20250601', '620000000077', 'MS00002', '1', '', '20250601', 'MSAG0002', 1, '', '', '', '', '');
INSERT INTO L222 (ADDDAT, DUNCDE, GIPDAT, GIPDAE, GIPSAB, SABUNN) VALUES
  ('20250601', '620000000011', '20250601', 'MSAG0001', 'MS000001', 'MSAG0002'),
  ('20250601', '620000000022', '20250601', 'MSAG0001', '', ''),
  ('20250601', '620000000033', '20250601', 'MSAG0001', '', ''),
  ('20250602', '620000000044', '20250602', 'MSAG0001', '', ''),
  ('20250602', '620000000055', '20250602', 'MSAG0002', '', ''),
  ('20250603', '620000000066', '20250603', 'MSAG0001', '', ''),
  ('20250601', '620000000077', '20250601', 'MSAG0002', '', '');
-- Returns asked of the agency: no pickup scan (counted), a return pickup scan as the latest, a
-- label scan as the latest, no scan, an exchange of the next day (counted), a pickup scan, a
-- latest scan that is missing.
INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, CODAMT) VALUES
  ('20250601', '630000000011', 'MS00001', '2', 1), ('20250601', '630000000022', 'MS00001', '2', 2),
  ('20250601', '630000000033', 'MS00001', '2', 1), ('20250601', '630000000044', 'MS00001', '2', 0),
  ('20250601', '630000000055', 'MS00002', '3', 1), ('20250601', '630000000066', 'MS00001', '2', 1),
  ('20250601', '630000000077', 'MS00001', '2', 3);
INSERT INTO L222 (ADDDAT, DUNCDE, YEADAE, YEADAT) VALUES
  ('20250601', '630000000011', 'MSAG0001', '20250601'), ('20250601', '630000000022', 'MSAG0001', '20250601'),
  ('20250601', '630000000033', 'MSAG0001', '20250601'), ('20250601', '630000000044', 'MSAG0001', '20250601'),
  ('20250601', '630000000055', 'MSAG0001', '20250602'), ('20250601', '630000000066', 'MSAG0001', '20250601'),
  ('20250601', '630000000077', 'MSAG0001', '20250601');
INSERT INTO L117 (DUNCDE, DUNSLN, JNGNUM, JNGCDE, POSTSA) VALUES
  ('620000000011', 1, '10', '기표', 'MSAG0001'), ('620000000022', 1, '10', '기표', ''),
  ('620000000022', 2, '11', '집하', ''), ('620000000044', 1, '58', '간선상차', ''),
  ('620000000055', 1, '58', '간선상차', ''), ('620000000066', 1, '17', '간선하차', 'ZZ'),
  ('620000000077', 1, '10', '기표', ''),
  ('630000000011', 1, '58', '간선상차', ''), ('630000000022', 1, '58', '간선상차', ''),
  ('630000000022', 2, '25', '반품집하', ''), ('630000000033', 1, '10', '기표', ''),
  ('630000000055', 1, '61', '잔류', ''), ('630000000066', 1, '11', '집하', ''),
  ('630000000077', 1, '58', '간선상차', '');

-- Return pickups received on 2025-06-10.
INSERT INTO L003 (CUSCDE, CUSNME, BIZSAB) VALUES ('RP00001', '반품상사', 'MSAG0001'), ('RP00002', '교환상사', 'MSAG0002');
INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, PIKCHK, CHNCDE, SNDNME, SNDTEL, SNDMOD, MEMNME, ENTCDE, ORDCDE, ADMEMO,
                  CODAMT) VALUES
  ('20250610', '640000000011', 'RP00001', '2', '', '김보냄', '0311112222', '', '받는이', 'RP00001', CONCAT('O', CHAR(34 USING utf8mb4), '1'),
   '첫줄\r\n둘째줄', 3),
  ('20250610', '640000000022', 'RP00002', '3', '640000000099', '', '', '01012345678', '', 'MSAG0001', '', '', 0),
  ('20250610', '640000000033', 'RP00001', '1', '', '', '', '', '', '', '', '', 0),
  ('20250610', '640000000044', 'PA00001', '2', '', '개인', '', '', '', '', '', '', 0);
INSERT INTO L117 (DUNCDE, DUNSLN, JNGNUM, JNGCDE, JNGDAT, JNGTIM) VALUES
  ('640000000011', 1, '10', '기표', '20250610', '0800'), ('640000000011', 2, '25', '반품집하', '20250611', '1130'),
  ('640000000011', 3, '11', '집하', '20250611', '0900'),
-- A label printed again: the waybill is listed once, with its first label's date.
  ('640000000011', 4, '10', '기표', '20250612', '0800');
-- Two completed C/S records and an open one: the latest completed shows, the pickup once.
INSERT INTO L114 (DUNCDE, SLINEE, CSSGBN, CUSRMK, RESRMK) VALUES ('640000000011', 1, '2', '첫문의', '첫처리'),
  ('640000000011', 2, '2', '문의', '처리'), ('640000000011', 3, '1', '진행', '');
)";

// The login of one test row. Trailing members may be left out of the braces and are then empty
// strings, which setUser writes to the globals like any other value.
struct User
{
    QString userClass, dptcde, sabunn, topSabunn, cuscde;
};

// Overwrites all the session globals used here, including those the user has no value for, so
// nothing of the previous login survives. The screens take their defaults and locks from these
// globals, so a test calls this before it opens its screen.
void setUser(const User &u)
{
    gUserClass = u.userClass;
    gAgencyEmployee.clear();
    gDPTCDE = u.dptcde;
    gSABUNN = u.sabunn;
    gKORNME = u"본인"_s;
    gTopSABUNN = u.topSabunn;
    gCUSCDE = u.cuscde;
    gCUSNME = u.cuscde.isEmpty() ? QString() : u"반품상사"_s;
    gLVLCDE.clear();
}

} // namespace

// Lets a User travel through QTest::addColumn and QFETCH. The macro has to stand at global scope,
// so it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(User)

class tst_PickupScans : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Opens the missing scan screen for agency MSAG0001 over 1 to 3 June. The kind is the button
    // id in the group, 0 for outgoing and 1 for returns. It is clicked last, so switching to
    // returns happens with a customer already typed. Nothing is searched yet: the caller presses
    // FindB.
    TfTI5145 *missing(int kind, const QString &customer = {})
    {
        auto *s = f.open<TfTI5145>();
        s->FRMDAT_SA->setText(u"20250601"_s);
        s->TOODAT_SA->setText(u"20250603"_s);
        s->SABUNN_SA->setText(u"MSAG0001"_s);
        s->CUSCDE_SA->setText(customer);
        s->BAEGIP_SA->button(kind)->click();
        return s;
    }

    // Opens the return pickup screen for 10 June without searching. The customer field is touched
    // only when a customer is given, so for a customer user the value the screen opened with stays
    // in force.
    TfLI5130 *returns(const QString &customer = {})
    {
        auto *s = f.open<TfLI5130>();
        s->FRMDAT_SA->setText(u"20250610"_s);
        s->TOODAT_SA->setText(u"20250610"_s);
        if (!customer.isEmpty())
            s->CUSCDE_SA->setText(customer);
        return s;
    }

private slots:
    // An empty text from setUpWith means success. A failure here makes QTest skip the test
    // functions, so none of them runs on half-written rows.
    void initTestCase()
    {
        const QString failed = inquirytesting::setUpWith(f, kRows);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    // Runs before each data row too, so a test that logs in as somebody else needs no clean-up of
    // its own.
    void init() { setUser({u"사원"_s, u"104"_s, u"22600002"_s}); }
    void cleanup() { f.closeScreens(); }

    void missingScanCounts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("counts");
        // The total first; a day without its calendar row has an empty label. 'PA00001' counts for
        // the agency that picked it up.
        QTest::newRow("outgoing") << 0 << QString()
                                  << QStringList{u"합   계"_s, u"20250601(일)"_s, u"20250602(월)"_s,
                                                 QString()}
                                  << QStringList{u"3"_s, u"1"_s, u"1"_s, u"1"_s};
        // Filtering by MS00001 drops 620000000044, which belongs to PA00001. It was the only one
        // counted on 2 June, so that day's row disappears and the total falls from 3 to 2.
        QTest::newRow("outgoing, customer")
            << 0 << u"MS00001"_s << QStringList{u"합   계"_s, u"20250601(일)"_s, QString()}
            << QStringList{u"2"_s, u"1"_s, u"1"_s};
        // Returns by the day asked; the customer typed before is ignored.
        QTest::newRow("returns") << 1 << u"MS00002"_s
                                 << QStringList{u"합   계"_s, u"20250601(일)"_s, u"20250602(월)"_s}
                                 << QStringList{u"2"_s, u"1"_s, u"1"_s};
    }
    void missingScanCounts()
    {
        QFETCH(int, kind);
        QFETCH(QString, customer);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, counts);
        auto *s = missing(kind, customer);
        // The customer filter applies to outgoing parcels only, so the field is locked for returns
        // and Label1 takes its turn. isVisibleTo asks about the label's own state within the
        // screen, whether or not the window itself is on display.
        QCOMPARE(s->CUSCDE_SA->isEnabled(), kind == 0);
        QCOMPARE(s->Label1->isVisibleTo(s), kind == 1);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().count(), 0);
        QCOMPARE(column(s->grd, u"ADDDAT1"_s), labels);
        QStringList shown;
        // Comparing through a number makes the check independent of how the cell writes the count.
        for (const QString &c : column(s->grd, u"ITMCNT"_s))
            shown << QString::number(c.toDouble());
        QCOMPARE(shown, counts);
        // The total row carries no running number. It is the first element here, because column()
        // lists the records from index 0.
        QCOMPARE(column(s->grd, u"COLCNT"_s).first(), QString());
    }

    // Both rows expect one waybill behind the first day's count. Neither table gets a GIPDAT for
    // 630000000011, so for returns the date in that column has to come from another field.
    void missingScanDetail_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("waybill");
        QTest::addColumn<QString>("pickupDate");
        QTest::newRow("outgoing") << 0 << u"620000000011"_s << u"20250601"_s;
        QTest::newRow("returns") << 1 << u"630000000011"_s << u"20250601"_s;
    }
    void missingScanDetail()
    {
        QFETCH(int, kind);
        QFETCH(QString, waybill);
        QFETCH(QString, pickupDate);
        auto *s = missing(kind);
        QVERIFY(clickCommand(s, FindB));
        // The total row lists nothing.
        s->grd->goCell(s->grd->FindCi(u"ITMCNT"_s), 1);
        // goCell counts rows from 1, so row 1 is the total and row 2 the first day. The
        // double-click goes to whatever cell goCell made current. On the total the detail grid
        // must stay empty and the first page must stay in front.
        QVERIFY(doubleClickCell(s->grd, s->grd->currentIndex()));
        QCOMPARE(s->grd2->RecordCount(), 0);
        QCOMPARE(s->PC->currentIndex(), 0);
        s->grd->goCell(s->grd->FindCi(u"ITMCNT"_s), 2);
        QVERIFY(doubleClickCell(s->grd, s->grd->currentIndex()));
        QCOMPARE(s->PC->currentIndex(), 1);
        QCOMPARE(column(s->grd2, u"DUNCDE"_s), QStringList{waybill});
        QCOMPARE(column(s->grd2, u"GIPDAT"_s), QStringList{pickupDate});
        s->grd2->goCell(s->grd2->FindCi(u"DUNCDE"_s), 1);
        QVERIFY(doubleClickCell(s->grd2, s->grd2->currentIndex()));
        // Checked before it is used: with no tracking window opened the next line would go through
        // a null pointer, and QVERIFY leaves the test function first.
        QVERIFY(lastTracking());
        QCOMPARE(lastTracking()->DUNCDE_SA->text(), waybill);
    }

    // Uses 620000000011, the one outgoing waybill with names and telephones filled in. Its three
    // parties differ on purpose of the check: GIPDAE names the pickup agency, GIPSAB the employee
    // and SABUNN the delivering agency, so a mixed-up join shows as a wrong name.
    void missingScanDetailNamesAndMasks()
    {
        auto *s = missing(0);
        QVERIFY(clickCommand(s, FindB));
        s->grd->goCell(s->grd->FindCi(u"ITMCNT"_s), 2);
        QVERIFY(doubleClickCell(s->grd, s->grd->currentIndex()));
        // Reads the first detail record afresh at each call, so it also serves after the second
        // double-click. With an empty grid value(0) gives an empty string instead of failing.
        const auto cell = [s](const QString &name) { return column(s->grd2, name).value(0); };
        QCOMPARE(cell(u"DUNGBN"_s), u"반송"_s);
        QCOMPARE(cell(u"GIPJIS"_s), u"누락대리점"_s);
        QCOMPARE(cell(u"GIPSAW"_s), u"누락사원"_s);
        QCOMPARE(cell(u"BAEJIS"_s), u"다른대리점"_s);
        // This name comes from POSTSA of the latest scan, which is MSAG0001 for this waybill.
        QCOMPARE(cell(u"SCNJIS"_s), u"누락대리점"_s);
        QCOMPARE(cell(u"WIPGBN"_s), u"신용"_s);
        // A name loses its last character, so 홍길동 becomes 홍길* and the single character 보 becomes a
        // lone star.
        QCOMPARE(cell(u"MEMNME"_s), u"홍길*"_s);
        // A telephone loses its last four digits: 0212345678 becomes 021234****. The three digits
        // 031 are too short for that and are replaced whole by four stars.
        QCOMPARE(cell(u"OWNTEL"_s), u"021234****"_s);
        QCOMPARE(cell(u"SNDNME"_s), u"*"_s);
        QCOMPARE(cell(u"SNDTEL"_s), u"****"_s);
        QCOMPARE(cell(u"CUSNME"_s), u"누락상사"_s);
        // A point without a V101 row shows empty.
        QVERIFY(clickTab(s->PC, 0));
        // Row 4 is the total, two labelled days and then 3 June, the day without a calendar row.
        // Its waybill 620000000066 was scanned at point ZZ.
        s->grd->goCell(s->grd->FindCi(u"ITMCNT"_s), 4);
        QVERIFY(doubleClickCell(s->grd, s->grd->currentIndex()));
        QCOMPARE(cell(u"DUNCDE"_s), u"620000000066"_s);
        // An empty string would also come from an empty grid. The waybill check before it proves
        // that the record is there.
        QCOMPARE(cell(u"SCNJIS"_s), QString());
    }

    // The agency is mandatory for this inquiry: with the field cleared the search stops at the
    // message and the grid stays empty.
    void missingScanNeedsAgency()
    {
        auto *s = missing(0);
        s->SABUNN_SA->clear();
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u"대리점을 입력하여 주세요.."_s);
        QCOMPARE(s->grd->RecordCount(), 0);
    }

    // An agency user gets its own code in the agency field and cannot change it, so it sees no
    // other agency's missing scans.
    void missingScanAgencyUser()
    {
        setUser({u"대리점"_s, u"601"_s, u"MSAG0002"_s});
        auto *s = f.open<TfTI5145>();
        QCOMPARE(s->SABUNN_SA->text(), u"MSAG0002"_s);
        QVERIFY(!s->SABUNN_SA->isEnabled());
    }

    // ---- Return pickups ----

    void returnPickupsPerUserKind_data()
    {
        QTest::addColumn<User>("user");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QStringList>("waybills");
        // 640000000033 is missing because its PIKCHK is 1, neither a return nor an exchange. The
        // expected order follows the customer code (PA00001, RP00001, RP00002) and not the waybill
        // number.
        QTest::newRow("staff") << User{u"사원"_s, u"104"_s, u"22600002"_s} << QString()
                               << QStringList{u"640000000044"_s, u"640000000011"_s, u"640000000022"_s};
        QTest::newRow("staff, customer")
            << User{u"사원"_s, u"104"_s, u"22600002"_s} << u"RP00002"_s << QStringList{u"640000000022"_s};
        // The customers whose sales agency is the user's agency (its top agency when it has one).
        QTest::newRow("agency") << User{u"대리점"_s, u"601"_s, u"MSAG0001"_s} << QString()
                                << QStringList{u"640000000011"_s};
        // The user's own number is MS000001, yet the list shows the customers of MSAG0002: the top
        // agency takes precedence over the user's number when it is set.
        QTest::newRow("department 6, top agency")
            << User{u"사원"_s, u"601"_s, u"MS000001"_s, u"MSAG0002"_s} << QString()
            << QStringList{u"640000000044"_s, u"640000000022"_s};
        // The typed customer narrows the user's scope and does not replace it. RP00002 belongs to
        // MSAG0002, so agency MSAG0001 finds nothing.
        QTest::newRow("agency, other's customer")
            << User{u"대리점"_s, u"601"_s, u"MSAG0001"_s} << u"RP00002"_s << QStringList{};
        QTest::newRow("customer") << User{u"거래처"_s, QString(), QString(), QString(), u"RP00001"_s}
                                  << QString() << QStringList{u"640000000011"_s};
    }
    void returnPickupsPerUserKind()
    {
        QFETCH(User, user);
        QFETCH(QString, customer);
        QFETCH(QStringList, waybills);
        setUser(user);
        auto *s = returns(customer);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(column(s->grd, u"DUNCDE"_s), waybills);
        // An empty list alone could also mean that no search ran, so the message is checked as
        // well.
        if (waybills.isEmpty())
            QCOMPARE(f.messages().last().text, u"조회된 결과가 없습니다..."_s);
    }

    void returnPickupColumnsAndMasking_data()
    {
        QTest::addColumn<QString>("userClass");
        QTest::addColumn<QStringList>("sender");
        QTest::newRow("staff") << u"사원"_s << QStringList{u"김보냄"_s, u"0311112222"_s, QString()};
        // The masking here differs from the missing scan detail: a telephone loses three digits,
        // 0311112222 becoming 0311112***, and an empty mobile number still shows three stars.
        QTest::newRow("customer") << u"거래처"_s << QStringList{u"김보*"_s, u"0311112***"_s, u"***"_s};
    }
    void returnPickupColumnsAndMasking()
    {
        QFETCH(QString, userClass);
        QFETCH(QStringList, sender);
        // A customer user also needs its customer code in the session, as the search is refused
        // without one.
        setUser({userClass, u"104"_s, u"22600002"_s, QString(),
                 userClass == u"거래처"_s ? u"RP00001"_s : QString()});
        auto *s = returns(u"RP00001"_s);
        QCOMPARE(s->CUSCDE_SA->isVisibleTo(s), userClass != u"거래처"_s);
        QVERIFY(clickCommand(s, FindB));
        const auto cell = [s](const QString &name) { return column(s->grd, name).value(0); };
        QCOMPARE(cell(u"DUNCDE"_s), u"640000000011"_s);
        QCOMPARE((QStringList{cell(u"SNDNME"_s), cell(u"SNDTEL"_s), cell(u"SNDMOD"_s)}), sender);
        QCOMPARE(cell(u"MEMNME"_s), u"받는이"_s); // receivers are never masked
        // The first pickup scan is the lowest serial, whatever its time.
        QCOMPARE(cell(u"JNGTIM"_s), u"1130"_s);
        // Serial 1 printed the label on 10 June, serial 4 again on 12 June. Joining both would
        // list the waybill twice.
        QCOMPARE(cell(u"JNGDAT"_s), u"20250610"_s);
        // The state comes from serial 3, which CODAMT names, and not from the higher serial 4.
        QCOMPARE(cell(u"JNGCDE"_s), u"집하"_s);
        QCOMPARE(cell(u"ENTNME"_s), u"반품상사"_s); // entered by the customer
        // Of the three C/S records, serial 3 is still open and serial 1 is older, so the text of
        // serial 2 is shown.
        QCOMPARE(cell(u"REMAR1"_s), u"문의"_s);
        QCOMPARE(cell(u"COLCNT"_s), u"1"_s);
    }

    // A customer user whose session holds no customer code is stopped before the search, instead
    // of seeing everybody's pickups.
    void customerUserNeedsItsCode()
    {
        setUser({u"거래처"_s, QString(), QString()});
        auto *s = returns();
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u"거래처를 입력하여 주세요.."_s);
    }

    void returnPickupOpensLinkedWaybill()
    {
        auto *s = returns();
        QVERIFY(clickCommand(s, FindB));
        // The staff list is ordered as in the per-user test, which puts the linked waybill in row
        // 3 and 640000000011 in row 2. The first opens the number in CHNCDE, the second has none
        // and opens its own.
        s->grd->goCell(s->grd->FindCi(u"DUNCDE"_s), 3); // 640000000022, linked
        QVERIFY(doubleClickCell(s->grd, s->grd->currentIndex()));
        QCOMPARE(lastTracking()->DUNCDE_SA->text(), u"640000000099"_s);
        s->grd->goCell(s->grd->FindCi(u"DUNCDE"_s), 2);
        QVERIFY(doubleClickCell(s->grd, s->grd->currentIndex()));
        QCOMPARE(lastTracking()->DUNCDE_SA->text(), u"640000000011"_s);
    }

    void returnPickupExport()
    {
        const QString dir = scratchFolder();
        const QString path = dir + u"/returns.txt"_s;
        // Saving appends to an existing file, so one left over from an earlier run would spoil the
        // line count.
        QFile::remove(path);
        FileDialogSpy dialogs;
        auto *s = returns();
        dialogs.answer(path);
        // No FindB was pressed before: the export fetches its rows itself from the dates in the
        // fields.
        QVERIFY(clickCommand(s, Nick1B));
        QCOMPARE(f.messages().last().text, u"저장되었습니다. "_s);
        // The dialog appears at each save and needs its answer prepared before the button is
        // pressed.
        dialogs.answer(path);
        QVERIFY(clickCommand(s, Nick1B));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is written in the Korean Windows code page, which is not among Qt's built-in
        // encodings. The decoder therefore depends on a Qt build that supports it by name.
        const QString content = QStringDecoder("windows-949").decode(file.readAll());
        // The empty part after the last line end is skipped. A line break left inside the delivery
        // memo would split its row here and raise the count above 8.
        const QStringList lines = content.split(u"\r\n"_s, Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 8); // appended: twice a header and three rows
        QCOMPARE(lines.at(4), lines.at(0));
        const QStringList header = lines.at(0).split(u'\t');
        QCOMPARE(header.size(), 44); // the hidden trunk loading date is not written
        QCOMPARE(header.first(), u"행번"_s);
        QVERIFY(!header.contains(u"간선상차일"_s));
        const QStringList row = lines.at(2).split(u'\t');
        QCOMPARE(row.size(), 44);
        QCOMPARE(row.first(), u"2"_s);
        // The leading apostrophe makes a spreadsheet keep the long number as text.
        QCOMPARE(row.at(header.indexOf(u"접수번호"_s)), u"'640000000011"_s);
        // The order code is stored with a double quote between O and 1, and the quote is dropped
        // on writing.
        QCOMPARE(row.at(header.indexOf(u"주문번호"_s)), u"O1"_s);
        QCOMPARE(row.at(header.indexOf(u"배송메모"_s)), u"첫줄둘째줄"_s);
    }

    void returnPickupExportFailures_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing to save") << u"20250701"_s << u"empty.txt"_s << u"저장할 자료가 없습니다."_s;
        // The folder does not exist, so opening the file fails. The message names the file without
        // its folders.
        QTest::newRow("cannot write")
            << u"20250610"_s << u"no/such/folder/x.txt"_s << u"파일을 저장할 수 없습니다: x.txt"_s;
    }
    void returnPickupExportFailures()
    {
        QFETCH(QString, from);
        QFETCH(QString, file);
        QFETCH(QString, message);
        const QString path = scratchFolder() + u'/' + file;
        // Removed beforehand so that the last check speaks about this run: a save that fails, or
        // has no rows, must not leave a file behind.
        QFile::remove(path);
        FileDialogSpy dialogs;
        auto *s = returns();
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(from);
        dialogs.answer(path);
        QVERIFY(clickCommand(s, Nick1B));
        QCOMPARE(f.messages().last().text, message);
        QVERIFY(!QFile::exists(path));
    }

    // Keeps both screens open side by side and checks that neither search reported a problem.
    void bothListsShown()
    {
        auto *m = missing(0);
        QVERIFY(clickCommand(m, FindB));
        QVERIFY(m->grd->RecordCount() > 0);
        auto *r = returns();
        QVERIFY(clickCommand(r, FindB));
        QVERIFY(r->grd->RecordCount() > 0);
        QVERIFY(f.messages().problems().isEmpty());
    }
};

QTEST_MAIN(tst_PickupScans)
#include "tst_pickupscans.moc"
