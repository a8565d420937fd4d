// The codes an office-entered scan row carries, whose employee number goes
// with it, what passes as a work time and how a scanner line is cut.

#include "waybills/scancodes.h"

#include "tests/waybills/scannerline.h"

#include <QTest>

using namespace Qt::StringLiterals;
namespace scan = waybills::scan;

// Each slot ending in _data fills the table for the slot of the same name, while the map tests
// walk parallel lists. The functions under test receive what they need as arguments, the user
// included, so no database, session or screen has to be set up first.
class tst_ScanCodes : public QObject
{
    Q_OBJECT
private slots:
    void kindCodes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("revman");
        QTest::addColumn<QString>("miigbn");
        QTest::addColumn<QString>("residual");
        // The three codes are joined with slashes so that one comparison covers them all and an
        // empty code still shows: without a kind the result is "//", three empty strings.
        QTest::addColumn<QString>("codes"); // UPPGBN/DEFGB1/DEFGB2
        QTest::newRow("pickup") << u"집 하"_s << QString() << QString() << QString() << u"4/1/1"_s;
        QTest::newRow("ready") << u"배송준비"_s << QString() << QString() << QString() << u"1/1/1"_s;
        QTest::newRow("delivered 48") << u"배송완료"_s << u"48"_s << QString() << QString() << u"2/1/14"_s;
        // 02 is not among the codes listed in receiverMap, so DEFGB2 falls back to 15. The reason
        // 99 below does the same on its side and falls back to 6.
        QTest::newRow("delivered, other relation")
            << u"배송완료"_s << u"02"_s << QString() << QString() << u"2/1/15"_s;
        QTest::newRow("not delivered 65") << u"미배송"_s << QString() << u"65"_s << QString() << u"5/2/9"_s;
        QTest::newRow("not delivered, other reason")
            << u"미배송"_s << QString() << u"99"_s << QString() << u"5/2/6"_s;
        QTest::newRow("collected") << u"회수완료"_s << QString() << QString() << QString() << u"3/2/1"_s;
        QTest::newRow("trunk loading") << u"간선상차"_s << QString() << QString() << QString() << u"6/4/1"_s;
        QTest::newRow("trunk unloading")
            << u"간선하차"_s << QString() << QString() << QString() << u"6/5/1"_s;
        // UPPGBN stays 6 in all three residual rows; only DEFGB1 and DEFGB2 follow the residual
        // text, and 비 gets the same 1/1 as 기타.
        QTest::newRow("residual damaged") << u"잔 류"_s << QString() << QString() << u"파손"_s << u"6/2/2"_s;
        QTest::newRow("residual other") << u"잔 류"_s << QString() << QString() << u"기타"_s << u"6/1/1"_s;
        QTest::newRow("residual typed") << u"잔 류"_s << QString() << QString() << u"비"_s << u"6/1/1"_s;
        // reasonDetail turns 01 into 1, so the 14 expected here does not come from the reason that
        // is passed along.
        QTest::newRow("send-back") << u"반 송"_s << u"48"_s << u"01"_s << QString() << u"2/1/14"_s;
        QTest::newRow("no kind") << QString() << QString() << QString() << QString() << u"//"_s;
    }
    void kindCodes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, revman);
        QFETCH(QString, miigbn);
        QFETCH(QString, residual);
        QFETCH(QString, codes);
        const scan::ScanCodes c = scan::codesFor(kind, revman, miigbn, residual);
        QCOMPARE(c.UPPGBN + u'/' + c.DEFGB1 + u'/' + c.DEFGB2, codes);
    }

    void receiverMap()
    {
        const QStringList codes = {u"01"_s, u"40"_s, u"41"_s, u"42"_s, u"43"_s, u"44"_s, u"45"_s,  u"46"_s,
                                   u"47"_s, u"48"_s, u"49"_s, u"50"_s, u"51"_s, u"52"_s, QString()};
        // The lists are paired by index and must stay equally long, since the loop is bounded by
        // codes alone. 52 and an empty code both end at 15, the value an unlisted code such as 02
        // also gets.
        const QStringList details = {u"5"_s,  u"3"_s,  u"2"_s,  u"1"_s,  u"4"_s,  u"9"_s,  u"11"_s, u"12"_s,
                                     u"13"_s, u"14"_s, u"16"_s, u"19"_s, u"20"_s, u"15"_s, u"15"_s};
        for (int i = 0; i < codes.size(); ++i)
            QCOMPARE(scan::receiverDetail(codes[i]), details[i]);
    }

    void reasonMap()
    {
        const QStringList codes = {u"01"_s, u"17"_s, u"21"_s, u"25"_s, u"53"_s,  u"54"_s,
                                   u"55"_s, u"60"_s, u"65"_s, u"02"_s, QString()};
        // 55 maps to 6 in its own right, but 02 and an empty code give 6 as well, so a 6 does not
        // tell which reason was entered.
        const QStringList details = {u"1"_s, u"5"_s, u"8"_s, u"7"_s, u"4"_s, u"3"_s,
                                     u"6"_s, u"2"_s, u"9"_s, u"6"_s, u"6"_s};
        for (int i = 0; i < codes.size(); ++i)
            QCOMPARE(scan::reasonDetail(codes[i]), details[i]);
    }

    void residualMap()
    {
        const QStringList items = scan::residualItems(true);
        // The expected pairs follow the order of residualItems(true), so reordering the items
        // there breaks this test even when each item keeps its codes.
        const QStringList codes = {u"3/1"_s, u"3/2"_s, u"1/1"_s, u"1/2"_s, u"1/3"_s, u"2/1"_s,
                                   u"2/2"_s, u"2/3"_s, u"2/4"_s, u"3/3"_s, u"1/1"_s};
        // QCOMPARE leaves the slot when it fails, which keeps codes[i] below from running past the
        // end if an item is added.
        QCOMPARE(items.size(), codes.size());
        for (int i = 0; i < items.size(); ++i) {
            const scan::ScanCodes c = scan::residualCodes(items[i]);
            QCOMPARE(c.DEFGB1 + u'/' + c.DEFGB2, codes[i]);
        }
        QVERIFY(!scan::residualItems(false).contains(u"기타"_s));
        // Without 기타 the eleven items shrink to ten, so it is the one item the flag controls.
        QCOMPARE(scan::residualItems(false).size(), 10);
    }

    // The work employee: kinds by the user's kind.
    void workEmployee_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("userClass");
        QTest::addColumn<QString>("agencyEmployee");
        QTest::addColumn<QString>("expected"); // "typed" or "own"
        const QString typed = u"typed"_s;
        const QString own = u"own"_s;
        // These five kinds take the typed employee for whichever user is listed below; the four in
        // byUser depend on the user's class.
        const QStringList typedKinds = {u"배송준비"_s, u"배송완료"_s, u"반 송"_s, u"간선하차"_s, u"잔 류"_s};
        const QStringList byUser = {u"집 하"_s, u"간선상차"_s, u"회수완료"_s, u"미배송"_s};
        const QList<std::pair<QString, QString>> users = {
            {u"사원"_s, QString()},         {u"터미널"_s, QString()}, {u"대리점"_s, QString()},
            {u"대리점"_s, u"대리점사원"_s}, {u"집하점"_s, QString()}, {u"슈퍼"_s, QString()}};
        for (const QString &kind : typedKinds + byUser) {
            for (const auto &[cls, agencyEmployee] : users) {
                // True for the classes other than 사원 and 터미널: agency, pickup point and super user.
                // With 집 하 an agency therefore keeps the typed number, while a 사원 gets the user's
                // own.
                const bool ownStaff = cls != u"사원"_s && cls != u"터미널"_s;
                const QString expected = typedKinds.contains(kind) || ownStaff ? typed : own;
                // The agency employee is part of the row name because two users share the class
                // 대리점 and would otherwise give rows of the same name. Nine kinds and six users
                // make 54 rows.
                QTest::newRow(qPrintable(kind + u" / "_s + cls + agencyEmployee))
                    << kind << cls << agencyEmployee << expected;
            }
        }
    }
    void workEmployee()
    {
        QFETCH(QString, kind);
        QFETCH(QString, userClass);
        QFETCH(QString, agencyEmployee);
        QFETCH(QString, expected);
        // The fields are the class, the agency employee and the user's own number, in that order.
        // The typed number starts with 3 and the own one with 2, so a mix-up shows.
        const scan::User user{userClass, agencyEmployee, u"22600001"_s};
        QCOMPARE(scan::workEmployee(kind, u"32600001"_s, user),
                 expected == u"typed"_s ? u"32600001"_s : u"22600001"_s);
        // A super user registering trunk loading without a work employee writes none.
        if (kind == u"간선상차"_s && userClass == u"슈퍼"_s)
            QCOMPARE(scan::workEmployee(kind, QString(), user), QString());
    }

    void trunkWorkEmployee()
    {
        const scan::User user{u"터미널"_s, QString(), u"22600003"_s};
        // The trunk rule runs opposite to workEmployee for a terminal user: 집 하 keeps the typed
        // number here, whereas 간선하차 and 잔 류, which take the typed number there, give the user's
        // own.
        QCOMPARE(scan::trunkWorkEmployee(u"집 하"_s, u"32600001"_s, user), u"32600001"_s);
        for (const QString &kind : {u"간선상차"_s, u"간선하차"_s, u"잔 류"_s})
            QCOMPARE(scan::trunkWorkEmployee(kind, u"32600001"_s, user), u"22600003"_s);
    }

    void workTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("0000") << u"0000"_s << true;
        QTest::newRow("0930") << u"0930"_s << true;
        QTest::newRow("2359") << u"2359"_s << true;
        // Midnight as the end of the day is accepted, but as the only time with hour 24: 2401
        // fails. Minutes end at 59, so 2360 fails too.
        QTest::newRow("2400") << u"2400"_s << true;
        QTest::newRow("2360") << u"2360"_s << false;
        QTest::newRow("1275") << u"1275"_s << false;
        QTest::newRow("2401") << u"2401"_s << false;
        QTest::newRow("2500") << u"2500"_s << false;
        QTest::newRow("9999") << u"9999"_s << false;
        // Four digits are required, so a missing leading zero is not filled in, and a blank at
        // either end does not count as a digit.
        QTest::newRow("930") << u"930"_s << false;
        QTest::newRow("030 blank") << u"030 "_s << false;
        QTest::newRow("blank 030") << u" 030"_s << false;
        QTest::newRow("four blanks") << u"    "_s << false;
        QTest::newRow("14:30") << u"1430:"_s << false;
        QTest::newRow("12a0") << u"12a0"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void workTime()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(scan::isWorkTime(text), valid);
    }

    void scannerLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        // The leading :: is needed: inside the class the plain name means the test slot
        // scannerLine, which hides the helper.
        const auto line = ::scannerLine;
        // The helper takes the line length and the column of the number, counted from 1. At 44
        // characters the fields start at 2, 27 and 35; at 45 each sits one further right.
        QTest::newRow("44 characters: 2, 27, 35") << line(44, 2, u"900000000012"_s, u"20261228"_s, u"1435"_s)
                                                  << u"900000000012"_s << u"20261228"_s << u"1435"_s;
        QTest::newRow("45 characters: 3, 28, 36") << line(45, 3, u"900000000012"_s, u"20261228"_s, u"1435"_s)
                                                  << u"900000000012"_s << u"20261228"_s << u"1435"_s;
        // This line is 60 long and still read with the number at column 3, so the shift is not
        // tied to exactly 45. All 13 digits come back.
        QTest::newRow("45 characters, 13 digits") << line(60, 3, u"1234567890123"_s, u"20261201"_s, u"0905"_s)
                                                  << u"1234567890123"_s << u"20261201"_s << u"0905"_s;
        // The number is read from the second character even when the line ends early; date and
        // time are then empty rather than an error.
        QTest::newRow("short line") << u"X9000000"_s << u"9000000"_s << QString() << QString();
        // A blank number does not stop the date and time from being read, so a caller has to look
        // at DUNCDE itself.
        QTest::newRow("blank number")
            << line(44, 2, QString(), u"20261201"_s, u"0905"_s) << QString() << u"20261201"_s << u"0905"_s;
        QTest::newRow("empty") << QString() << QString() << QString() << QString();
    }
    void scannerLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, number);
        QFETCH(QString, date);
        QFETCH(QString, time);
        const scan::ScannerLine l = scan::parseScannerLine(line);
        QCOMPARE(l.DUNCDE, number);
        QCOMPARE(l.SCNDAT, date);
        QCOMPARE(l.SCNTIM, time);
    }
};

// This main creates no application object, so a test added here must not need widgets or an event
// loop.
QTEST_APPLESS_MAIN(tst_ScanCodes)
#include "tst_scancodes.moc"
