// The delivery rate by customer: next-day customers only, the most pickups
// first, an agency's own customers, lists that follow their counts, and the
// list export in code page 949.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/session.h"
#include "rates/tfli3006.h"
#include "tests/rates/ratefixture.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/tracking/trackingstub.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTest>

// Checks the delivery rate by customer against a small set of waybills on 19990701, loaded once
// and read by all the tests. Each test opens its own screen, finds that day, and then reads the
// summary or double-clicks a count to reach the list and its export. Staff see every next-day
// customer that is not left out, while an agency user sees a part of them, so the user globals are
// set before the search. The initialiser below registers the TfLI5126 stub before main runs.
static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

class tst_TfLI3006 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // Finds the one day that holds the test rows. The user globals must be set by then, as the
    // screen is opened here.
    TfLI3006 *search()
    {
        auto *s = f.open<TfLI3006>();
        s->FRMDAT_SA->setText(u"19990701"_s);
        s->TOODAT_SA->setText(u"19990701"_s);
        return clickCommand(s, FindB) ? s : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(), qPrintable(f.errorText()));
        QVERIFY(QDir().mkpath(qEnvironmentVariable("PARVEX_TEST_TMP")));
        // BIZSAB ties a customer to its agency. KG00001 and SK00003 are next-day customers of
        // RCAG0001, so only their codes can keep them out of the counts.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L003 (CUSCDE, CUSNME, CTCBAE, YAAGAN, BIZSAB) VALUES ('RC00001', '하나상사', 'G', "
            u"'N', "
            u"'RCAG0001'), ('RC00002', '두울상사', 'G', 'N', 'RCAG0002'), ('RC00003', '당일상사', 'D', 'N', "
            u"'RCAG0001'), "
            u"('KG00001', '케이지', 'G', 'N', 'RCAG0001'), ('SK00003', '제외', 'G', 'N', 'RCAG0001')"_s));
        const QString d = u"19990701"_s;
        QList<Waybill> rows;
        // Three pickups against two for RC00001 put RC00002 first, although its code sorts second.
        for (int i = 1; i <= 3; ++i)
            rows << Waybill{.duncde = u"RC00010%1"_s.arg(i), .date = d, .cuscde = u"RC00002"_s};
        // RC00001 has two dispatched waybills, one of them delivered. The last four rows belong to
        // customers that must not be counted, the final one to a code without a row in L003.
        rows << Waybill{.duncde = u"RC000201"_s,
                        .date = d,
                        .wipdat = d,
                        .sabdat = d,
                        .baedat = d,
                        .cuscde = u"RC00001"_s}
             << Waybill{.duncde = u"RC000202"_s,
                        .date = d,
                        .sabdat = d,
                        .baecde = u"09"_s,
                        .cuscde = u"RC00001"_s}
             << Waybill{.duncde = u"RC000301"_s, .date = d, .cuscde = u"RC00003"_s}
             << Waybill{.duncde = u"RC000302"_s, .date = d, .cuscde = u"KG00001"_s}
             << Waybill{.duncde = u"RC000303"_s, .date = d, .cuscde = u"SK00003"_s}
             << Waybill{.duncde = u"RC000304"_s, .date = d, .cuscde = u"미등록"_s};
        for (const Waybill &w : rows)
            QVERIFY2(insert(w), qPrintable(w.duncde));
        // A receiver's name the Korean code page cannot write.
        QVERIFY(TestDatabase::exec(
            u"UPDATE L111 SET MEMNME = '김😀철', ORDNME = '주문·자' WHERE DUNCDE = 'RC000201'"_s));
    }
    // Clears the agency user and the kept screen state, which would otherwise carry over from the
    // test before.
    void init()
    {
        gUserClass = u"사원"_s;
        gDPTCDE = u"103"_s;
        gSABUNN.clear();
        RateScreen::stateOf(u"LI3006"_s) = {};
    }
    void cleanup() { f.closeScreens(); }

    void nextDayCustomersMostFirst()
    {
        auto *s = search();
        QCOMPARE(s->cxGrid1BandedTableView1->RecordCount(), 3);
        QCOMPARE(cell(s, 0, u"CUSNME"_s), u"합계"_s);
        QCOMPARE(cell(s, 0, u"GIPCNT"_s), u"5"_s); // same-day, KG, SK00003 and 미등록 never count
        QCOMPARE(cell(s, 1, u"CUSNME"_s), u"두울상사"_s);
        QCOMPARE(cell(s, 1, u"COLCNT"_s), u"1"_s);
        // The rates shown: 1 of 하나상사's 2 delivered, of its 2 dispatched; 두울상사 none of 3.
        const QStringList rates = {u"20.00%/50.00%"_s, u"0.00%/0.00%"_s, u"50.00%/50.00%"_s};
        // The total is 1 delivered of 5 picked up and 1 of 2 dispatched. The second row has
        // nothing dispatched, and its rate over zero is shown as 0.00%.
        for (int r = 0; r < 3; ++r)
            QCOMPARE(cell(s, r, u"GIPRTO"_s) + u'/' + cell(s, r, u"SACRTO"_s), rates.at(r));
    }

    // RCAG0001 has four customers in L003, but one is same-day and two are left out by code, so
    // just the 2 waybills of RC00001 remain. The agency field is locked, and the list behind the
    // total has to keep to the same 2.
    void agencyUser()
    {
        gDPTCDE = u"601"_s;
        gSABUNN = u"RCAG0001"_s;
        auto *s = search();
        QVERIFY(!s->BIZSAB_SA->isEnabled());
        QCOMPARE(cell(s, 0, u"GIPCNT"_s), u"2"_s);
        QVERIFY(doubleClickSummary(s, 0, u"GIPCNT"_s));
        QCOMPARE(s->grd2->RecordCount(), 2);
    }

    void listsFollowCounts()
    {
        auto *s = search();
        const QStringList columns = {u"GIPCNT"_s, u"WIPCNT"_s, u"WIMCNT"_s, u"SACCNT"_s, u"BAECNT"_s,
                                     u"GIPMII"_s, u"SACMII"_s, u"MIICNT"_s, u"JANRUU"_s};
        // Looks at the total and both customers, and returns an empty text when each list has as
        // many rows as its count says.
        const QString mismatches = listMismatches(s, {0, 1, 2}, columns);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches));
    }

    void findOnlyOnTheSummary()
    {
        auto *s = search();
        QVERIFY(doubleClickSummary(s, 0, u"GIPCNT"_s));
        QCOMPARE(s->PC->currentIndex(), 1);
        // No test row has this date, so a find that did run would not leave the 3 records in
        // place.
        s->FRMDAT_SA->setText(u"19980101"_s);
        s->TOODAT_SA->setText(u"19980101"_s);
        QVERIFY(clickCommand(s, FindB)); // does nothing on the list
        QCOMPARE(s->cxGrid1BandedTableView1->RecordCount(), 3);
    }

    // Code page 949, characters outside it written as "?".
    void exportInCodePage949()
    {
        auto *s = search();
        // Record 2 is RC00001, the customer with the renamed receiver.
        QVERIFY(doubleClickSummary(s, 2, u"GIPCNT"_s));
        QCOMPARE(s->grd2->RecordCount(), 2);
        const QString path = QDir(qEnvironmentVariable("PARVEX_TEST_TMP")).filePath(u"bycustomer.txt"_s);
        // A file left by an earlier run could otherwise pass the checks below.
        QFile::remove(path);
        QVERIFY(s->wf_Save_Exl(path, s->state().column));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QStringEncoder toCp949("windows-949");
        const QByteArray start = toCp949.encode(u"행번\t등록현황"_s);
        QVERIFY(bytes.startsWith(start));
        QVERIFY(bytes.contains("\r\n"));
        QStringDecoder cp949("windows-949");
        const QStringList lines = QString(cp949.decode(bytes)).split(u"\r\n"_s, Qt::SkipEmptyParts);
        // The header and the two waybills; the split drops the empty part after the last line
        // break.
        QCOMPARE(lines.size(), 3);
        const QStringList header = lines.first().split(u'\t');
        QVERIFY(!header.contains(u"거래처"_s)); // the customer name stays out, as in the list
        const QStringList first = lines.at(1).split(u'\t');
        QCOMPARE(first.at(header.indexOf(u"송장번호"_s)), u"RC000201"_s);
        // The emoji becomes a single question mark, though it takes two UTF-16 units in a QString,
        // and the last character is masked.
        QCOMPARE(first.at(header.indexOf(u"수화인"_s)), u"김?*"_s);
        // The middle dot exists in code page 949, so it is kept, and this column is not masked.
        QCOMPARE(first.at(header.indexOf(u"주문자"_s)), u"주문·자"_s);
    }
};

QTEST_MAIN(tst_TfLI3006)
#include "tst_tfli3006.moc"
