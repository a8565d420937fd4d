// Courier, sorting-letter and agency lookups and the delivery-progress row of
// the data module, against the real remote-database server.

#include <QTest>

#include "framework/session.h"
#include "platform/sqlquote.h"
#include "shell/tfkdm.h"
#include "tests/support/kdmfixtures.h"
#include "tests/support/testdatabase.h"

using namespace Qt::StringLiterals;

namespace {

// One test row's values for the seven session globals that steer the sorting letter. A
// default-constructed one holds seven empty strings, so applying it clears them all.
struct Settings
{
    // The order counts, because the rows build the struct by position: {u"04"_s, {}, u"Y"_s, ...}
    // sets takcde and hanuse. A field put in the middle would shift the values of the existing
    // rows.
    QString takcde, pstuse, hanuse, daeuse, cjjuse, fixbar, pikpst;
    // Writes the empty fields too, so nothing that a former row set stays in force.
    void apply() const
    {
        gTAKCDE = takcde;
        gPSTUSE = pstuse;
        gHANUSE = hanuse;
        gDAEUSE = daeuse;
        gCJJUSE = cjjuse;
        gFIXBAR = fixbar;
        gPIKPST = pikpst;
    }
};

} // namespace
// Lets the struct travel in a QVariant, the form in which a QTest table keeps its cells. The macro
// specialises a Qt template, so it stands at global scope, after the anonymous namespace has
// closed.
Q_DECLARE_METATYPE(Settings)

class tst_KdmRouting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void courierOfWaybill_data();
    void courierOfWaybill();
    void courierOfManyWaybills();
    void sortingLetter_data();
    void sortingLetter();
    void customerCourier_data();
    void customerCourier();
    void unknownKindFails();
    void deliveringAgency_data();
    void deliveringAgency();
    void postcodeServed_data();
    void postcodeServed();
    void codeLookups();
    void progressRowOutgoing();
    void progressRowAroundSevenOClock_data();
    void progressRowAroundSevenOClock();
    void progressRowSkipped_data();
    void progressRowSkipped();

private:
    bool setServerTime(const QString &stamp);
    // Made in initTestCase and shared by the cases. It is still null when the database setup
    // fails, which the delete in cleanupTestCase accepts.
    TfKDM *kdm = nullptr;
};

// Loads the rows that the lookups read. The cases depend on these exact values; the progress-row
// cases change one J707 agency on the way and put it back.
void tst_KdmRouting::initTestCase()
{
    QVERIFY2(TestDatabase::setUp(), qPrintable(TestDatabase::errorText()));
    kdm = new TfKDM;
    TestDatabase::configure(kdm);
    // Each area differs in what it allows: 11111 has 가능 in three columns, 22222 has it in YESNO4
    // alone, 33333 has a plain Y, and 555555 has a six-digit postcode. The agency codes are all
    // different, so a result tells which row and column it came from.
    QVERIFY(fixtureSql(
        u"INSERT INTO J707 (ZIPCDE, BUNRUU, SABUNN, SABUN2, SABUN3, YESNOO, YESNO2, YESNO4, YELBAN) VALUES "
        u"('11111', 'A', 'AG-N1', 'AG-21', 'AG-31', '가능', '가능', '', '가능'), "
        u"('22222', 'T', 'AG-N2', 'AG-22', 'AG-32', '', '', '가능', ''), "
        u"('33333', 'C', 'AG-N3', '', '', 'Y', 'Y', '', ''), "
        u"('44444', 'X', 'AG-N4', '', '', '가능', '', '', ''), "
        u"('555555', 'B', 'AG-N5', '', '', '가능', '', '', '')"_s));
    // The same postcode as in J707 but with other agency codes, so a result beginning with Z5
    // proves that this table was read.
    QVERIFY(fixtureSql(
        u"INSERT INTO J707_5ZIP (ZIPCDE, SABUNN, SABUN2, SABUN3) VALUES ('11111', 'Z5-N1', 'Z5-21', "
        u"'Z5-31')"_s));
    // Listed here, 22222 and 44444 are the ferry areas of the sorting-letter rows. Their J707
    // letters are T and X.
    QVERIFY(fixtureSql(u"INSERT INTO J708 (ZIPCDE) VALUES ('22222'), ('44444')"_s));
    QVERIFY(fixtureSql(u"INSERT INTO J711 (ZIPCDE) VALUES ('12345')"_s));
    // The area list of customer BUL: one area open, one listed without 가능. 33333 is left out on
    // purpose, for the case of an area that is not listed.
    QVERIFY(fixtureSql(u"INSERT INTO J737 (CUSCDE, ZIPCDE, YESNUM) VALUES ('BUL', '11111', '가능'), "
                       u"('BUL', '22222', '')"_s));
    // The first letter of a code tells the setup: J customers have JUNDAM set, P customers are
    // plain, and the digits repeat the courier in TAKCDE. D02 and CC differ in CTCBAE, and BUL has
    // BULCHK set.
    QVERIFY(fixtureSql(u"INSERT INTO L003 (CUSCDE, BULCHK, CTCBAE, TAKCDE, JUNDAM) VALUES "
                       u"('BUL', 'Y', '', '01', ''), ('J01', '', '', '01', 'Y'), ('J02', '', '', '02', 'Y'), "
                       u"('J07', '', '', '07', 'Y'), ('J08', '', '', '08', 'Y'), ('J09', '', '', '09', 'Y'), "
                       u"('P02', '', '', '02', ''), ('P07', '', '', '07', ''), ('P08', '', '', '08', ''), "
                       u"('P01', '', '', '01', ''), ('D02', '', 'D', '02', ''), ('P99', '', '', '99', ''), "
                       u"('CC', '', 'C', '01', '')"_s));
    // The values are stored with blanks around them, so codeLookups also proves that the lookups
    // trim what they read.
    QVERIFY(
        fixtureSql(u"INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, REMAR3) VALUES ('C-009', 'B', '', ' 04 '), "
                   u"('C-025', '04', ' 한빛택배 ', '')"_s));
}

void tst_KdmRouting::cleanupTestCase()
{
    delete kdm;
}

// The input courier can be replaced: pickup kind 2 turns 01 into 04, 44 becomes 04 and 11 becomes
// 01. A courier outside the known ones gives an empty code and an empty letter.
void tst_KdmRouting::courierOfWaybill_data()
{
    QTest::addColumn<QString>("pikchk");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("courier");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("letter");
    QTest::newRow("return pickup is always 04") << u"2"_s << u"11111"_s << u"01"_s << u"04"_s << u"H"_s;
    QTest::newRow("44 is 04") << u"1"_s << u"11111"_s << u"44"_s << u"04"_s << u"H"_s;
    // The letter S needs a literal Y in the area row. 11111 holds 가능 instead and gets H, the same
    // letter as a postcode without a row.
    QTest::newRow("04 area Y") << u"1"_s << u"33333"_s << u"04"_s << u"04"_s << u"S"_s;
    QTest::newRow("04 area 가능") << u"1"_s << u"11111"_s << u"04"_s << u"04"_s << u"H"_s;
    QTest::newRow("04 no area") << u"1"_s << u"99999"_s << u"04"_s << u"04"_s << u"H"_s;
    // The quote has to reach the server as part of the value. Pasted in raw, the condition would
    // hold for every J707 row, the Y row of 33333 included, instead of matching none.
    QTest::newRow("04 quote in postcode") << u"1"_s << u"1' OR '1'='1"_s << u"04"_s << u"04"_s << u"H"_s;
    QTest::newRow("11") << u"1"_s << QString() << u"11"_s << u"01"_s << u"G"_s;
    QTest::newRow("other") << u"1"_s << QString() << u"77"_s << QString() << QString();
}

void tst_KdmRouting::courierOfWaybill()
{
    QFETCH(QString, pikchk);
    QFETCH(QString, zip);
    QFETCH(QString, courier);
    QFETCH(QString, code);
    QFETCH(QString, letter);
    QString alpha;
    QCOMPARE(kdm->gm_TakbaesaCod2(pikchk, zip, courier, alpha), code);
    QCOMPARE(alpha, letter);
}

// Checks the bulk lookup against the single one, zip by zip, so the two cannot drift apart
// unnoticed.
void tst_KdmRouting::courierOfManyWaybills()
{
    // A run's zips asked at once, more than one statement's worth: each as it reads alone.
    QStringList zips;
    // Makes 20000 to 21199, none of which has an area row in the fixture.
    for (int i = 0; i < 1'200; ++i)
        zips << QString::number(20'000 + i);
    // Mixes in the special cases: an area with Y, one with 가능, one without a row, a quote, an
    // empty zip, and 33333 a second time.
    zips << u"33333"_s << u"11111"_s << u"99999"_s << u"1' OR '1'='1"_s << QString() << u"33333"_s;
    for (const QString &courier : {u"04"_s, u"44"_s, u"11"_s}) {
        const QHash<QString, QPair<QString, QString>> many = kdm->gm_TakbaesaCod2Many(u"1"_s, zips, courier);
        // The list has 1206 entries, and 33333 is the one duplicate, so 1205 keys are expected.
        // The empty zip has to have an entry of its own.
        QCOMPARE(many.size(), zips.size() - 1);
        for (const QString &zip : std::as_const(zips)) {
            QString alpha;
            const QString code = kdm->gm_TakbaesaCod2(u"1"_s, zip, courier, alpha);
            QCOMPARE(many.value(zip), qMakePair(code, alpha));
        }
    }
    // A fixed expectation beside the comparison above, which would also pass if both lookups
    // missed the area in the same way.
    QCOMPARE(kdm->gm_TakbaesaCod2Many(u"1"_s, {u"33333"_s}, u"04"_s).value(u"33333"_s).second, u"S"_s);
}

// Each named setting is a courier code plus the flag that belongs to it: 04 with hanuse, 02 with
// pstuse, 03 with daeuse, 05 with cjjuse. pickupPost sets pikpst alone and leaves the courier
// empty.
void tst_KdmRouting::sortingLetter_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("pikchk");
    QTest::addColumn<QString>("letter");
    const Settings none;
    const Settings hanjin{u"04"_s, {}, u"Y"_s, {}, {}, {}, {}};
    Settings hanjinFix = hanjin;
    hanjinFix.fixbar = u"Y"_s;
    const Settings post{u"02"_s, u"Y"_s, {}, {}, {}, {}, {}};
    const Settings daehan{u"03"_s, {}, {}, u"Y"_s, {}, {}, {}};
    const Settings cj{u"05"_s, {}, {}, {}, u"Y"_s, {}, {}};
    const Settings pickupPost{{}, {}, {}, {}, {}, {}, u"Y"_s};
    // The same ferry area read twice: with fixbar on the letter becomes C, without it the T of
    // J707 comes through.
    QTest::newRow("ferry T, 04, fixed barcode") << hanjinFix << u"22222"_s << u"1"_s << u"C"_s;
    QTest::newRow("ferry T, 04") << hanjin << u"22222"_s << u"1"_s << u"T"_s;
    QTest::newRow("04, no area letter") << hanjin << u"33333"_s << u"1"_s << u"H"_s;
    QTest::newRow("04, fixed barcode, no ferry") << hanjinFix << u"11111"_s << u"1"_s << u"H"_s;
    QTest::newRow("03 like 04 with D") << daehan << u"33333"_s << u"1"_s << u"D"_s;
    QTest::newRow("05 like 04 with J") << cj << u"11111"_s << u"1"_s << u"A"_s;
    QTest::newRow("02 post, A") << post << u"11111"_s << u"1"_s << u"A"_s;
    // 33333 has the letter C in J707. It stays C with the 02 setting here, but becomes J when no
    // setting is on, as a row below shows.
    QTest::newRow("02 post, C") << post << u"33333"_s << u"1"_s << u"C"_s;
    QTest::newRow("none, A") << none << u"11111"_s << u"1"_s << u"A"_s;
    QTest::newRow("none, ferry X") << none << u"44444"_s << u"1"_s << u"C"_s;
    QTest::newRow("none, C without post") << none << u"33333"_s << u"1"_s << u"J"_s;
    QTest::newRow("none, no row") << none << u"00000"_s << u"1"_s << u"J"_s;
    // pikpst acts on pickup kind 2 and turns the A of 11111 into C. The next row has the same
    // setting with kind 1 and keeps the A.
    QTest::newRow("pickup by post") << pickupPost << u"11111"_s << u"2"_s << u"C"_s;
    QTest::newRow("pickup by post, outgoing") << pickupPost << u"11111"_s << u"1"_s << u"A"_s;
}

void tst_KdmRouting::sortingLetter()
{
    QFETCH(Settings, settings);
    QFETCH(QString, zip);
    QFETCH(QString, pikchk);
    QFETCH(QString, letter);
    settings.apply();
    // Starts as false, so the check below passes only if the call itself reports success.
    bool ok = false;
    QCOMPARE(kdm->gm_TakbaesaCode_Alpha(zip, pikchk, &ok), letter);
    QVERIFY(ok);
    // Clears the globals again, so the functions that follow do not run under this row's courier
    // settings.
    Settings().apply();
}

void tst_KdmRouting::customerCourier_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("pikchk");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("agency");
    const QString keep = u"keep"_s;
    QTest::newRow("area list, 가능") << u"Y"_s << u"BUL"_s << u"11111"_s << u"1"_s << u"01"_s << u"G"_s
                                     << u"AG-N1"_s;
    // A customer with an area list gets nothing outside it. An unlisted area and one listed
    // without 가능 end alike, with code, letter and agency all empty.
    QTest::newRow("area list, not listed")
        << u"Y"_s << u"BUL"_s << u"33333"_s << u"1"_s << QString() << QString() << QString();
    QTest::newRow("area list, not 가능")
        << u"Y"_s << u"BUL"_s << u"22222"_s << u"1"_s << QString() << QString() << QString();
    QTest::newRow("area list, return by YELBAN")
        << u"I"_s << u"BUL"_s << u"11111"_s << u"2"_s << u"01"_s << u"G"_s << u"AG-21"_s;
    QTest::newRow("dedicated 01") << u"D"_s << u"J01"_s << u"11111"_s << u"1"_s << u"01"_s << u"G"_s
                                  << u"AG-31"_s;
    // The dedicated couriers 02 and 08 have fixed agency numbers that do not depend on the area,
    // and 07 has none. Dedicated 01 above still takes its agency from the area row.
    QTest::newRow("dedicated 02") << u"Y"_s << u"J02"_s << u"11111"_s << u"1"_s << u"02"_s << u"Y"_s
                                  << u"20900316"_s;
    QTest::newRow("dedicated 07") << u"Y"_s << u"J07"_s << u"11111"_s << u"1"_s << u"07"_s << u"Y"_s
                                  << QString();
    QTest::newRow("dedicated 08") << u"Y"_s << u"J08"_s << u"11111"_s << u"1"_s << u"08"_s << u"N"_s
                                  << u"20900011"_s;
    QTest::newRow("dedicated other") << u"Y"_s << u"J09"_s << u"11111"_s << u"1"_s << QString() << QString()
                                     << QString();
    // An open area changes the courier: a customer of 02 is sent by 07 with letter G and the
    // agency of the area. In a closed area, as in the next row, it stays 02 with the fixed agency.
    QTest::newRow("02 가능 by YESNO2")
        << u"Y"_s << u"P02"_s << u"11111"_s << u""_s << u"07"_s << u"G"_s << u"AG-N1"_s;
    QTest::newRow("02 not 가능") << u"Y"_s << u"P02"_s << u"22222"_s << u"1"_s << u"02"_s << u"Y"_s
                                 << u"20900316"_s;
    // 22222 has 가능 in YESNO4 alone, so this result is possible only if CTCBAE class D looks there.
    // P02 with the same area counts as closed.
    QTest::newRow("02 class D reads YESNO4")
        << u"Y"_s << u"D02"_s << u"22222"_s << u"1"_s << u"07"_s << u"G"_s << u"AG-N2"_s;
    QTest::newRow("07 not 가능") << u"Y"_s << u"P07"_s << u"22222"_s << u"1"_s << u"07"_s << u"Y"_s
                                 << QString();
    QTest::newRow("08 가능") << u"C"_s << u"P08"_s << u"11111"_s << u"1"_s << u"08"_s << u"G"_s << u"AG-31"_s;
    QTest::newRow("08 not 가능") << u"C"_s << u"P08"_s << u"22222"_s << u"1"_s << u"08"_s << u"N"_s
                                 << u"20900011"_s;
    QTest::newRow("01 not 가능") << u"Y"_s << u"P01"_s << u"22222"_s << u"1"_s << QString() << QString()
                                 << QString();
    QTest::newRow("return by YELBAN")
        << u"Y"_s << u"P02"_s << u"11111"_s << u"2"_s << u"07"_s << u"G"_s << u"AG-N1"_s;
    // For courier 99 the code comes back empty, but letter and agency stay as the caller passed
    // them. The two rows below, without a customer or an area row, clear them.
    QTest::newRow("other courier keeps values")
        << u"Y"_s << u"P99"_s << u"11111"_s << u"1"_s << QString() << keep << keep;
    QTest::newRow("no customer") << u"Y"_s << u"NONE"_s << u"11111"_s << u"1"_s << QString() << QString()
                                 << QString();
    QTest::newRow("no area row") << u"Y"_s << u"P02"_s << u"00000"_s << u"1"_s << QString() << QString()
                                 << QString();
}

void tst_KdmRouting::customerCourier()
{
    QFETCH(QString, kind);
    QFETCH(QString, customer);
    QFETCH(QString, zip);
    QFETCH(QString, pikchk);
    QFETCH(QString, code);
    QFETCH(QString, letter);
    QFETCH(QString, agency);
    // The preset text tells an output that was cleared from one that was not touched. With empty
    // strings here the two would look the same.
    QString alpha = u"keep"_s;
    QString sab = u"keep"_s;
    bool ok = false;
    QCOMPARE(kdm->gm_TakbaesaCode2(kind, customer, zip, pikchk, alpha, sab, &ok), code);
    QVERIFY(ok);
    QCOMPARE(alpha, letter);
    QCOMPARE(sab, agency);
}

// Separates a lookup that fails from one that finds nothing: both return an empty string, and only
// ok tells them apart. It is set to true before each call, since the call before has left it
// false.
void tst_KdmRouting::unknownKindFails()
{
    // No agency column for the kind: the read cannot be made, and the caller is told.
    QString alpha;
    QString sab;
    bool ok = true;
    QCOMPARE(kdm->gm_TakbaesaCode2(u"Q"_s, u"P02"_s, u"11111"_s, u"1"_s, alpha, sab, &ok), QString());
    QVERIFY(!ok);
    ok = true;
    // The kind is valid this time and the pickup kind 3 is not, so either of the two can make the
    // read fail.
    QCOMPARE(kdm->gm_TakbaesaCode2(u"Y"_s, u"P02"_s, u"11111"_s, u"3"_s, alpha, sab, &ok), QString());
    QVERIFY(!ok);
    ok = true;
    QCOMPARE(kdm->gm_yeasab_find(u"Q"_s, u"G"_s, u"11111"_s, &ok), QString());
    QVERIFY(!ok);
}

// Letter G looks the agency up by postcode, in J707_5ZIP for five digits and in J707 for six. N
// and C give fixed numbers whatever the area.
void tst_KdmRouting::deliveringAgency_data()
{
    QTest::addColumn<QString>("bunruu");
    QTest::addColumn<QString>("bunru2");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("agency");
    QTest::newRow("five digits from J707_5ZIP") << u"Y"_s << u"G"_s << u"11111"_s << u"Z5-N1"_s;
    // The agency is expected empty with ok still true, although J707_5ZIP holds Z5-21 for this
    // postcode. Only the Y rows of this table return a looked-up agency.
    QTest::newRow("five digits trimmed, I") << u"I"_s << u"G"_s << u" 11111 "_s << QString();
    QTest::newRow("six digits from J707, D") << u"D"_s << u"G"_s << u"555555"_s << QString();
    QTest::newRow("six digits from J707, Y") << u"Y"_s << u"G"_s << u"555555"_s << u"AG-N5"_s;
    QTest::newRow("N") << u"Y"_s << u"N"_s << u"11111"_s << u"20900011"_s;
    QTest::newRow("C") << u"Y"_s << u"C"_s << u"11111"_s << u"20900316"_s;
    // An unknown letter is an empty answer with ok true, unlike the unknown kind in
    // unknownKindFails, which sets ok to false.
    QTest::newRow("other") << u"Y"_s << u"X"_s << u"11111"_s << QString();
}

void tst_KdmRouting::deliveringAgency()
{
    QFETCH(QString, bunruu);
    QFETCH(QString, bunru2);
    QFETCH(QString, zip);
    QFETCH(QString, agency);
    bool ok = false;
    QCOMPARE(kdm->gm_yeasab_find(bunruu, bunru2, zip, &ok), agency);
    QVERIFY(ok);
}

// Typed postcodes are reduced to their digits before the search: both 04 and 44 have to find 12345
// in J711 behind blanks, a dash, dots, a comma and a slash.
void tst_KdmRouting::postcodeServed_data()
{
    QTest::addColumn<QString>("courier");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<bool>("served");
    QTest::newRow("04 typed with dash and blanks") << u"04"_s << u" 123-45 "_s << true;
    QTest::newRow("44 dots") << u"44"_s << u"1.2.3,4/5"_s << true;
    QTest::newRow("01 not listed") << u"01"_s << u"54321"_s << false;
    QTest::newRow("12 YESNO2 Y") << u"12"_s << u"33333"_s << true;
    // 11111 has 가능 in YESNO2, which does not count for courier 12: it takes the literal Y that
    // 33333 has.
    QTest::newRow("12 YESNO2 not Y") << u"12"_s << u"11111"_s << false;
    // 00000 is in none of the fixture tables, so a yes here shows that courier 05 is not held to
    // an area list.
    QTest::newRow("other courier") << u"05"_s << u"00000"_s << true;
}

void tst_KdmRouting::postcodeServed()
{
    QFETCH(QString, courier);
    QFETCH(QString, zip);
    QFETCH(bool, served);
    bool ok = false;
    QCOMPARE(kdm->gm_takbae_gunyuk(courier, zip, &ok), served);
    QVERIFY(ok);
}

void tst_KdmRouting::codeLookups()
{
    QCOMPARE(kdm->gm_GiigbnTakbaesaCode(u"B"_s), u"04"_s);
    QCOMPARE(kdm->gm_GiigbnTakbaesaCode(u"Z"_s), QString());
    QCOMPARE(kdm->gm_GiigbnTakbaesaName(u"04"_s), u"한빛택배"_s);
    QCOMPARE(kdm->gm_GiigbnTakbaesaName(u"99"_s), QString());
}

// Fixes what NOW() returns on the connection of execqry until the variable is set back to DEFAULT.
// UNIX_TIMESTAMP reads the text in the session's time zone, so NOW() shows the same wall-clock
// time again.
bool tst_KdmRouting::setServerTime(const QString &stamp)
{
    // The server's clock of this connection's instance only.
    kdm->execqry->setSQL(sqlFormat(u"SET timestamp = UNIX_TIMESTAMP(%s)"_s, {stamp}));
    return kdm->execqry->ExecSQL();
}

void tst_KdmRouting::progressRowOutgoing()
{
    QVERIFY(fixtureSql(u"DELETE FROM L111"_s) && fixtureSql(u"DELETE FROM L222"_s));
    QVERIFY(fixtureSql(
        u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, BUNRUU, OWNZIP, SNDZIP, PIKCHK, PIKPRN) VALUES "
        u"('20240301', 'W1', 'P02', 'K', '11111', '22222', '1', '')"_s));
    // The blanks around the number have to be trimmed, as L111 holds plain W1.
    QVERIFY(kdm->gm_L222_Giisaa_Find(u" W1 "_s));
    const QString row = u"SELECT CONCAT(SABUNN, '|', YEADAE, '|', YEADAT) FROM L222 WHERE DUNCDE = 'W1'"_s;
    const QString first = TestDatabase::scalar(row);
    // The agency comes from OWNZIP 11111; SNDZIP 22222 would have given AG-N2. YEADAE stays empty
    // for an outgoing waybill. The date behind it is not compared with a fixed value, since this
    // case runs on the real clock.
    QVERIFY(first.startsWith(u"AG-N1||"_s));
    // The agency is written once: a second run changes nothing.
    QVERIFY(fixtureSql(u"UPDATE J707 SET SABUNN = 'AG-NEW' WHERE ZIPCDE = '11111'"_s));
    QVERIFY(kdm->gm_L222_Giisaa_Find(u"W1"_s));
    QCOMPARE(TestDatabase::scalar(row), first);
    // A row without an agency gets one.
    QVERIFY(fixtureSql(u"UPDATE L222 SET SABUNN = '' WHERE DUNCDE = 'W1'"_s));
    QVERIFY(kdm->gm_L222_Giisaa_Find(u"W1"_s));
    QVERIFY(TestDatabase::scalar(row).startsWith(u"AG-NEW|"_s));
    // Puts the shared fixture back, because the next function expects AG-N1 for this area again.
    QVERIFY(fixtureSql(u"UPDATE J707 SET SABUNN = 'AG-N1' WHERE ZIPCDE = '11111'"_s));
    // A waybill that does not exist.
    QVERIFY(!kdm->gm_L222_Giisaa_Find(u"NOPE"_s));
}

// The day changes at minute 07:01: 07:00:30 still counts as yesterday, so seconds do not matter.
// Yesterday of 1 March 2024 is 29 February, which checks the leap day as well. A filled GIPDAT
// overrides the clock.
void tst_KdmRouting::progressRowAroundSevenOClock_data()
{
    QTest::addColumn<QString>("serverTime");
    QTest::addColumn<QString>("gipdat");
    QTest::addColumn<QString>("requestDate");
    QTest::newRow("06:59 is yesterday") << u"2024-03-01 06:59:00"_s << QString() << u"20240229"_s;
    QTest::newRow("07:00 is yesterday") << u"2024-03-01 07:00:30"_s << QString() << u"20240229"_s;
    QTest::newRow("07:01 is today") << u"2024-03-01 07:01:00"_s << QString() << u"20240301"_s;
    QTest::newRow("pickup date wins") << u"2024-03-01 06:59:00"_s << u"20240225"_s << u"20240225"_s;
}

void tst_KdmRouting::progressRowAroundSevenOClock()
{
    QFETCH(QString, serverTime);
    QFETCH(QString, gipdat);
    QFETCH(QString, requestDate);
    QVERIFY(fixtureSql(u"DELETE FROM L111"_s) && fixtureSql(u"DELETE FROM L222"_s));
    // A return pickup ready for collection; the request goes to the sender's area.
    QVERIFY(fixtureSql(
        sqlFormat(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, BUNRUU, OWNZIP, SNDZIP, PIKCHK, PIKPRN, "
                  u"GIPDAT) VALUES ('20240228', 'R1', 'P02', 'G', '22222', '11111', '2', 'Y', %s)"_s,
                  {gipdat})));
    // Has to come before the call, which takes the request date from this clock when GIPDAT is
    // empty.
    QVERIFY(setServerTime(serverTime));
    QVERIFY(kdm->gm_L222_Giisaa_Find(u"R1"_s));
    // For a return SABUNN stays empty and the agency goes to YEADAE. It is AG-N1 from SNDZIP, not
    // AG-N2 from OWNZIP. The filter also requires the row to carry the waybill's own ADDDAT.
    QCOMPARE(
        TestDatabase::scalar(u"SELECT CONCAT(SABUNN, '|', YEADAE, '|', YEADAT) FROM L222 WHERE DUNCDE = 'R1' "
                             u"AND ADDDAT = '20240228'"_s),
        u"|AG-N1|"_s + requestDate);
    // Once set, the request date stays; the agency follows the area.
    QVERIFY(setServerTime(u"2024-03-05 12:00:00"_s));
    QVERIFY(fixtureSql(u"UPDATE J707 SET SABUNN = 'AG-NEW' WHERE ZIPCDE = '11111'"_s));
    QVERIFY(kdm->gm_L222_Giisaa_Find(u"R1"_s));
    QCOMPARE(TestDatabase::scalar(u"SELECT CONCAT(YEADAE, '|', YEADAT) FROM L222 WHERE DUNCDE = 'R1'"_s),
             u"AG-NEW|"_s + requestDate);
    QVERIFY(fixtureSql(u"UPDATE J707 SET SABUNN = 'AG-N1' WHERE ZIPCDE = '11111'"_s));
    // Lets the connection follow the real time again; otherwise its clock would stand at noon of 5
    // March for the cases after this one.
    kdm->execqry->setSQL(u"SET timestamp = DEFAULT"_s);
    QVERIFY(kdm->execqry->ExecSQL());
}

// Three waybills that get no progress row: a sorting letter that does not qualify, a customer of
// CTCBAE class C without PIKPRN, and pickup kind 3 without PIKPRN.
void tst_KdmRouting::progressRowSkipped_data()
{
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("bunruu");
    QTest::addColumn<QString>("pikchk");
    QTest::addColumn<QString>("pikprn");
    QTest::newRow("other sorting letter") << u"P02"_s << u"A"_s << u"1"_s << QString();
    QTest::newRow("class C not printed") << u"CC"_s << u""_s << u"1"_s << QString();
    QTest::newRow("pickup not printed") << u"P02"_s << u"K"_s << u"3"_s << QString();
}

void tst_KdmRouting::progressRowSkipped()
{
    QFETCH(QString, customer);
    QFETCH(QString, bunruu);
    QFETCH(QString, pikchk);
    QFETCH(QString, pikprn);
    QVERIFY(fixtureSql(u"DELETE FROM L111"_s) && fixtureSql(u"DELETE FROM L222"_s));
    QVERIFY(fixtureSql(
        sqlFormat(u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, BUNRUU, OWNZIP, SNDZIP, PIKCHK, PIKPRN) "
                  u"VALUES ('20240301', 'S1', %s, %s, '11111', '11111', %s, %s)"_s,
                  {customer, bunruu, pikchk, pikprn})));
    // Skipping is a success: the call returns true and writes nothing. A waybill that does not
    // exist returns false instead, as progressRowOutgoing checks.
    QVERIFY(kdm->gm_L222_Giisaa_Find(u"S1"_s));
    QCOMPARE(TestDatabase::scalar(u"SELECT COUNT(*) FROM L222"_s), u"0"_s);
}

QTEST_GUILESS_MAIN(tst_KdmRouting)
#include "tst_kdm_routing.moc"
