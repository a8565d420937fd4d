// The delivery rate by branch: normal waybills in the pickup and band counts,
// the lost and damaged counts over the C/S window, each count's list, the
// branch rows and the customer user of a same-day delivery class.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"
#include "rates/tfli3005.h"
#include "shell/tfkdm.h"
#include "tests/rates/ratefixture.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/tracking/trackingstub.h"

#include <QComboBox>
#include <QSet>
#include <QTabWidget>
#include <QTest>

// Fills a test database once with waybills and C/S records whose counts can be worked out by hand,
// then opens the delivery rate screen anew for each test and compares its cells, page and messages
// with those figures. Rows on 19990601 feed the counts and lists, other June days feed the rate
// cases, and today's rows feed the customer user. A row added on a shared day therefore changes
// expected totals elsewhere. The user globals must be set before a screen is opened. The
// initialiser below registers the TfLI5126 stub under its name before main runs.
static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

namespace {

// Adds one C/S record to a waybill; line tells several records of the same waybill apart. In the
// rows below, type 12 feeds the lost count, type 13 the damaged count, and state 2 marks a
// processed record. Returns the result of the insert for the caller to check.
bool csRecord(const QString &duncde, int line, const QString &date, const QString &type, const QString &state)
{
    return TestDatabase::exec(
        u"INSERT INTO L114 (DUNCDE, SLINEE, CSSDAT, CSSCDE, CSSGBN) VALUES (%1, %2, %3, %4, %5)"_s
            .arg(sqlQuote(duncde))
            .arg(line)
            .arg(sqlQuote(date), sqlQuote(type), sqlQuote(state)));
}

} // namespace

class tst_TfLI3005 : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    QString m_today;

    // Opens a fresh screen, sets the pickup period and presses find. The result is null when
    // clickCommand reports false.
    TfLI3005 *search(const QString &from, const QString &to)
    {
        auto *s = f.open<TfLI3005>();
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(to);
        return clickCommand(s, FindB) ? s : nullptr;
    }

private slots:
    // QtTest runs this once before the tests, and a failed check here skips them all. The rows
    // stay for the whole run, so the tests share them.
    void initTestCase()
    {
        QVERIFY2(f.setUp(), qPrintable(f.errorText()));
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L101 (SABUNN, KORNME, DPTCDE) VALUES ('RTAG0001', '가지점', '601'), "
            u"('RTAG0002', '나지점', '601')"_s));
        // The delivery class decides who is counted: G is next day, D and E are same day, and
        // RT00004 adds the night mark that selects a different radio item.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L003 (CUSCDE, CUSNME, CTCBAE, YAAGAN) VALUES ('RT00001', '익일상사', "
            u"'G', 'N'), ('RT00002', '익일둘째', 'G', 'N'), ('RT00003', '당일상사', 'D', 'N'), "
            u"('RT00004', '야간상사', 'E', 'Y')"_s));
        const QString d = u"19990601"_s;
        // Fields left out take the defaults of Waybill. Normal pickups are 1, 2, 5, 6 and 7, which
        // makes 5. Outstanding takes send-backs and redirects too, so the rows without a delivery
        // date are 2, 4, 6 and 7, which makes 4.
        const QList<Waybill> rows = {
            {.duncde = u"RB000001"_s,
             .date = d,
             .sooyoo = 0.4,
             .wipdat = d,
             .sabdat = d,
             .baedat = d,
             .baecde = u"01"_s},
            {.duncde = u"RB000002"_s,
             .date = d,
             .wipdat = d,
             .sabdat = d,
             .baecde = u"05"_s,
             .miigbn = u"01"_s},
            // A send-back delivered within the day: not in the normal counts.
            {.duncde = u"RB000003"_s,
             .date = d,
             .sooyoo = 0.5,
             .wipdat = d,
             .baedat = d,
             .baecde = u"01"_s,
             .hancde = u"1"_s},
            {.duncde = u"RB000004"_s, .date = d, .hancde = u"2"_s},
            {.duncde = u"RB000005"_s, .date = d, .baedat = d, .residual = true},
            {.duncde = u"RB000006"_s, .date = d, .sabunn = u"RTAG0002"_s},
            {.duncde = u"RB000007"_s, .date = d, .cuscde = u"RT00002"_s, .sabunn = u"RTAG0002"_s},
            // Same-day customer: not counted for staff, who see next-day customers.
            {.duncde = u"RB000008"_s, .date = d, .cuscde = u"RT00003"_s},
        };
        for (const Waybill &w : rows)
            QVERIFY2(insert(w), qPrintable(w.duncde));
        // Lost and damaged: in the window from 15 days before to 30 days after, processed only.
        QVERIFY(csRecord(u"RB000001"_s, 1, u"19990517"_s, u"12"_s, u"2"_s));
        // Fifteen days before 1 June is 17 May, so the record above is on the first day of the
        // window and this one is a day too early.
        QVERIFY(csRecord(u"RB000002"_s, 1, u"19990516"_s, u"12"_s, u"2"_s));
        // Thirty days after 1 June is 1 July, the last day inside, which makes this the one
        // damaged waybill counted.
        QVERIFY(csRecord(u"RB000004"_s, 1, u"19990701"_s, u"13"_s, u"2"_s));
        // One day past the window, so the damaged count stays at 1.
        QVERIFY(csRecord(u"RB000006"_s, 1, u"19990702"_s, u"13"_s, u"2"_s));
        // Inside the window but in state 1, so it is not counted as lost.
        QVERIFY(csRecord(u"RB000007"_s, 1, u"19990601"_s, u"12"_s, u"1"_s));
        QVERIFY(csRecord(u"RB000001"_s, 2, u"19990601"_s, u"12"_s,
                         u"2"_s)); // a second one counts the waybill once
        // Today's waybills of the same-day customers.
        m_today = f.kdm()->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
        // One waybill for each same-day customer, so either of them sees a count of 1 and a count
        // of 2 would show the other's row.
        QVERIFY(insert({.duncde = u"RB100001"_s, .date = m_today, .cuscde = u"RT00003"_s}));
        QVERIFY(insert({.duncde = u"RB100002"_s, .date = m_today, .cuscde = u"RT00004"_s}));
    }
    // Runs before each test and each data row. It puts back the staff user, because
    // customerOfSameDayClass changes these globals.
    void init()
    {
        gUserClass = u"사원"_s;
        gCUSCDE.clear();
        gDPTCDE = u"103"_s;
        // The screen state is kept outside the screen object, so closing the screen does not reset
        // it.
        RateScreen::stateOf(u"LI3005"_s) = {};
    }
    void cleanup() { f.closeScreens(); }

    void counts_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("total");
        QTest::newRow("picked up, normal") << u"GIPCNT"_s << u"5"_s;
        QTest::newRow("planned = picked up") << u"ADDCNT"_s << u"5"_s;
        // Rows 1, 2 and 3 have an arrival date. Row 3 is a send-back and still counts here.
        QTest::newRow("arrived, every kind") << u"WIPCNT"_s << u"3"_s;
        QTest::newRow("delivered, normal") << u"BAECNT"_s << u"2"_s;
        // Row 1 with 0.4 days falls in this band. Row 3 with 0.5 would as well, but it is a
        // send-back.
        QTest::newRow("0.5 day, normal") << u"D05CNT"_s << u"1"_s;
        QTest::newRow("outstanding, every kind") << u"GIPMII"_s << u"4"_s;
        QTest::newRow("reason") << u"MIICNT"_s << u"1"_s;
        QTest::newRow("lost in the window") << u"BUNSIL"_s << u"1"_s;
        QTest::newRow("damaged in the window") << u"PAASON"_s << u"1"_s;
        QTest::newRow("residual") << u"JANRUU"_s << u"1"_s;
    }
    // Record 0 is the total and the branches follow it. Checking both names as well shows that the
    // total is spread over exactly the expected branches at the top of the grid.
    void counts()
    {
        QFETCH(QString, column);
        QFETCH(QString, total);
        auto *s = search(u"19990601"_s, u"19990601"_s);
        QCOMPARE(f.messages().last().text, u"완료되었습니다..."_s);
        QCOMPARE(cell(s, 0, u"GISNME"_s), u"합계"_s);
        QCOMPARE(cell(s, 0, column), total);
        QCOMPARE(cell(s, 1, u"GISNME"_s), u"가지점"_s);
        QCOMPARE(cell(s, 2, u"GISNME"_s), u"나지점"_s);
    }

    // The completion rate from pickup over the normal waybills it counts:
    // send-backs and redirects under way never take it below 0.
    void completionRateStaysWithinItsCount_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("kinds"); // N normal, S send-back, R redirect; lower case: under way
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("outstanding");
        QTest::addColumn<QString>("rate");
        QTest::newRow("2 delivered, 3 send-backs under way")
            << u"19990615"_s << u"NNsss"_s << u"2"_s << u"3"_s << u"100.00%"_s;
        // Picked up are N and n, outstanding are n and both r. Taking outstanding from picked up
        // would give (2 - 3) / 2, or -50%; counting the normal waybills alone gives 1 of 2.
        QTest::newRow("1 delivered, 1 under way, 2 redirects under way")
            << u"19990616"_s << u"Nnrr"_s << u"2"_s << u"3"_s << u"50.00%"_s;
        // No normal pickup leaves nothing to divide by, and the rate is shown as 0.
        QTest::newRow("send-backs alone") << u"19990617"_s << u"ss"_s << u"0"_s << u"2"_s << u"0.00%"_s;
        QTest::newRow("2 of 3 delivered, a send-back delivered, a redirect under way")
            << u"19990618"_s << u"NNnSr"_s << u"3"_s << u"2"_s << u"66.67%"_s;
    }
    // Builds one waybill per letter of kinds, then reads the summary of that day. Each case has a
    // date of its own, because the rows of earlier cases stay in the database.
    void completionRateStaysWithinItsCount()
    {
        QFETCH(QString, date);
        QFETCH(QString, kinds);
        for (int i = 0; i < kinds.size(); ++i) {
            const QChar k = kinds.at(i);
            const bool delivered = k.isUpper();
            const QChar kind = k.toUpper();
            // The month, day and position form the number, such as RC06150 for the first letter on
            // 19990615, so cases do not collide.
            Waybill w{.duncde = u"RC"_s + date.mid(4) + QString::number(i), .date = date, .wipdat = date};
            w.hancde = kind == u'S' ? u"1"_s : kind == u'R' ? u"2"_s : QString();
            if (delivered) {
                w.baedat = date;
                w.baecde = u"01"_s;
            }
            QVERIFY2(insert(w), qPrintable(w.duncde));
        }
        auto *s = f.open<TfLI3005>();
        QVERIFY(findAsUser(s, date, date));
        // The total and a single branch, so both records must show the same figures.
        QCOMPARE(s->cxGrid1BandedTableView1->RecordCount(), 2);
        QFETCH(QString, picked);
        QFETCH(QString, outstanding);
        QFETCH(QString, rate);
        for (int record : {0, 1}) {
            QCOMPARE(cell(s, record, u"GIPCNT"_s), picked);
            QCOMPARE(cell(s, record, u"GIPMII"_s), outstanding);
            QCOMPARE(cell(s, record, u"GIPRTO"_s), rate);
        }
    }

    void listsFollowCounts()
    {
        auto *s = search(u"19990601"_s, u"19990601"_s);
        const QStringList columns = {u"ADDCNT"_s, u"GIPCNT"_s, u"WIPCNT"_s, u"SACCNT"_s, u"BAECNT"_s,
                                     u"D00CNT"_s, u"D05CNT"_s, u"D07CNT"_s, u"D10CNT"_s, u"D15CNT"_s,
                                     u"D20CNT"_s, u"D30CNT"_s, u"GIPMII"_s, u"SACMII"_s, u"MIICNT"_s,
                                     u"BANCNT"_s, u"CHBCNT"_s, u"BUNSIL"_s, u"PAASON"_s, u"JANRUU"_s};
        // Compares the list behind each count with the count itself, for the total and both
        // branches. An empty text means that they agree.
        const QString mismatches = listMismatches(s, {0, 1, 2}, columns);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches));
        // After a list the bar shows find, export and close.
        QVERIFY(s->CA->VisibleButtons().contains(Nick1B));
    }

    void customerOfSameDayClass_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<int>("item");
        QTest::newRow("same day") << u"RT00003"_s << 1;
        QTest::newRow("same day, night") << u"RT00004"_s << 2;
        QTest::newRow("next day") << u"RT00001"_s << 0;
    }
    // The customer globals are set before the screen opens, since the locked customer field, the
    // radio item and the bands are all checked without any command being pressed.
    void customerOfSameDayClass()
    {
        QFETCH(QString, customer);
        QFETCH(int, item);
        gUserClass = u"거래처"_s;
        gCUSCDE = customer;
        gCUSNME = u"고객"_s;
        auto *s = f.open<TfLI3005>();
        QCOMPARE(s->CUSCDE_SA->text(), customer);
        QVERIFY(!s->CUSCDE_SA->isEnabled());
        QCOMPARE(s->baeRadio->currentIndex(), item);
        QVERIFY(!s->CA->VisibleButtons().contains(Nick1B));
        auto *v = s->cxGrid1BandedTableView1;
        QCOMPARE(v->bandVisible(7), item != 0);
        QVERIFY(item == 0 || !v->bandVisible(11)); // the next-day bands stay as designed
        if (item != 0) {
            // Today's summary is already there.
            QCOMPARE(v->RecordCount(), 2);
            QCOMPARE(cell(s, 0, u"GIPCNT"_s), u"1"_s);
        } else {
            // A next-day customer starts with an empty grid, as no find has been pressed.
            QCOMPARE(v->RecordCount(), 0);
        }
    }

    // Month 13 and day 99 do not exist, so find must answer with the message and leave the grid
    // empty.
    void badDate()
    {
        auto *s = f.open<TfLI3005>();
        s->FRMDAT_SA->setText(u"19991399"_s);
        s->TOODAT_SA->setText(u"19991399"_s);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u"집하일자를 바르게 입력해 주세요."_s);
        QCOMPARE(s->cxGrid1BandedTableView1->RecordCount(), 0);
    }

    // Double-clicking a count opens the list on page 1. Find pressed there must complete without
    // going back to the summary.
    void findOnEitherPage()
    {
        auto *s = search(u"19990601"_s, u"19990601"_s);
        QVERIFY(doubleClickSummary(s, 0, u"GIPCNT"_s));
        QCOMPARE(s->PC->currentIndex(), 1);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(s->PC->currentIndex(), 1); // stays on the list
        QCOMPARE(f.messages().last().text, u"완료되었습니다..."_s);
    }
};

QTEST_MAIN(tst_TfLI3005)
#include "tst_tfli3005.moc"
