// The delivery rate by employee: one row per dispatching staff member, the
// member listed under two agencies counted once, "미스캔" and "(타대리점)",
// the date basis, each count's list, the tracking windows it owns and the
// unmasked list export in code page 949.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "rates/tfti5102.h"
#include "tests/rates/ratefixture.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/tracking/trackingstub.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

// Registered during static initialization, so the name resolves before the first double click asks
// for a tracking window. ownedTrackingWindows counts objects of this same class.
static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

// All cases read the six waybills of initTestCase, of which four belong to next-day customers
// delivered by REAG0001. A search gives the total in record 0 and the staff after it; the list
// cases then double-click a count of that summary to fill the list they check.
class tst_TfTI5102 : public QObject
{
    Q_OBJECT
    ScreenFixture f;

    // The basis is the index in COMBOBOX1: 0 for the pickup date, 1 for the dispatch date, 2 for
    // the delivery date. The result is null when the search command could not be clicked.
    TfTI5102 *search(int basis = 1)
    {
        auto *s = f.open<TfTI5102>();
        s->COMBOBOX1->setCurrentIndex(basis);
        s->FRMDAT_SA->setText(u"19990802"_s);
        s->TOODAT_SA->setText(u"19990802"_s);
        s->DAESAB_SA->setText(u"REAG0001"_s);
        return clickCommand(s, FindB) ? s : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(), qPrintable(f.errorText()));
        // unmaskedExport writes into this directory, so it must exist before the cases run.
        QVERIFY(QDir().mkpath(qEnvironmentVariable("PARVEX_TEST_TMP")));
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO L101 (SABUNN, KORNME, DPTCDE) VALUES ('REAG0001', '우리대리점', '601'), "
            u"('REAG0002', '이웃대리점', '601')"_s));
        // REEM0001 is entered under both agencies and REEM0002 only under REAG0002. The first
        // entry tests double counting, the second the "(타대리점)" suffix.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO G101 (SABUNN, SABUN1, KORNME) VALUES ('REAG0002', 'REEM0001', '김배송'), "
            u"('REAG0001', 'REEM0001', '김배송'), ('REAG0002', 'REEM0002', '박배송')"_s));
        QVERIFY(
            TestDatabase::exec(u"INSERT INTO L003 (CUSCDE, CUSNME, CTCBAE) VALUES ('RE00001', '익일', 'G'), "
                               u"('RE00002', '당일', 'D')"_s));
        // Pickup and dispatch are a day apart, so that a search on the wrong date column gives a
        // different number of records.
        const QString pick = u"19990801"_s, out = u"19990802"_s;
        // RE000001 is the one delivered waybill; RE000002 has the same member but no delivery
        // date. RE000003 carries a member not listed under the delivering agency, and RE000004 no
        // member at all, which gives the "미스캔" row.
        const QList<Waybill> rows = {
            {.duncde = u"RE000001"_s,
             .date = pick,
             .sooyoo = 0.4,
             .wipdat = out,
             .sabdat = out,
             .baedat = out,
             .baecde = u"01"_s,
             .cuscde = u"RE00001"_s,
             .sabunn = u"REAG0001"_s,
             .sacsab = u"REEM0001"_s,
             .sacdae = u"REAG0001"_s},
            {.duncde = u"RE000002"_s,
             .date = pick,
             .wipdat = out,
             .sabdat = out,
             .baecde = u"05"_s,
             .cuscde = u"RE00001"_s,
             .sabunn = u"REAG0001"_s,
             .sacsab = u"REEM0001"_s,
             .sacdae = u"REAG0001"_s},
            {.duncde = u"RE000003"_s,
             .date = pick,
             .sabdat = out,
             .cuscde = u"RE00001"_s,
             .sabunn = u"REAG0001"_s,
             .sacsab = u"REEM0002"_s,
             .sacdae = u"REAG0001"_s},
            {.duncde = u"RE000004"_s,
             .date = pick,
             .sabdat = out,
             .cuscde = u"RE00001"_s,
             .sabunn = u"REAG0001"_s},
            // Not counted: a same-day customer, another delivering agency.
            {.duncde = u"RE000005"_s,
             .date = pick,
             .sabdat = out,
             .cuscde = u"RE00002"_s,
             .sabunn = u"REAG0001"_s,
             .sacsab = u"REEM0001"_s},
            {.duncde = u"RE000006"_s,
             .date = pick,
             .sabdat = out,
             .cuscde = u"RE00001"_s,
             .sabunn = u"REAG0002"_s,
             .sacsab = u"REEM0001"_s},
        };
        for (const Waybill &w : rows)
            QVERIFY2(insert(w), qPrintable(w.duncde));
    }
    // unmaskedExport changes the department, and the screen's state outlives its window, so both
    // are set again before every case and data row.
    void init()
    {
        gUserClass = u"사원"_s;
        gAgencyEmployee.clear();
        gDPTCDE = u"103"_s;
        RateScreen::stateOf(u"TI5102"_s) = {};
    }
    void cleanup() { f.closeScreens(); }

    void staffRows()
    {
        auto *s = search();
        // The total, the two members and the "미스캔" row.
        QCOMPARE(s->cxGrid1BandedTableView1->RecordCount(), 4);
        QCOMPARE(cell(s, 0, u"SACSABDSC"_s), u"합계"_s);
        // A plain join to the two entries of REEM0001 would count its two waybills twice and give
        // 6 here.
        QCOMPARE(cell(s, 0, u"GIPCNT"_s), u"4"_s); // the member of two agencies once
        // The staff rows are looked up by code, so their order is not part of this check. A result
        // above 0 also rules out the total row.
        const int kim = recordWith(s, u"SACSAB"_s, u"REEM0001"_s);
        QVERIFY(kim > 0);
        QCOMPARE(cell(s, kim, u"SACSABDSC"_s), u"김배송"_s);
        QCOMPARE(cell(s, kim, u"GIPCNT"_s), u"2"_s);
        QCOMPARE(cell(s, kim, u"BAECNT"_s), u"1"_s);
        // One delivered of two picked up: 1 / 2.
        QCOMPARE(cell(s, kim, u"GIPRTO"_s), u"50.00%"_s);
        const int park = recordWith(s, u"SACSAB"_s, u"REEM0002"_s);
        QCOMPARE(cell(s, park, u"SACSABDSC"_s), u"박배송(타대리점)"_s);
        const int none = recordWith(s, u"SACSAB"_s, u"미스캔"_s);
        QVERIFY(none > 0);
        QCOMPARE(cell(s, none, u"SACSABDSC"_s), u"미스캔"_s);
        QCOMPARE(cell(s, none, u"GIPCNT"_s), u"1"_s);
    }

    void dateBasis_data()
    {
        QTest::addColumn<int>("basis");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("records");
        QTest::newRow("dispatch date") << 1 << u"19990802"_s << 4;
        // All waybills were picked up on the 1st, so the 2nd finds nothing, and then there is no
        // total row either.
        QTest::newRow("pickup date") << 0 << u"19990802"_s << 0;
        QTest::newRow("pickup date, that day") << 0 << u"19990801"_s << 4;
        // Only RE000001 has a delivery date, which leaves the total and one member.
        QTest::newRow("delivery date") << 2 << u"19990802"_s << 2;
    }
    void dateBasis()
    {
        QFETCH(int, basis);
        QFETCH(QString, from);
        QFETCH(int, records);
        auto *s = f.open<TfTI5102>();
        s->COMBOBOX1->setCurrentIndex(basis);
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(QString()); // takes the from-date
        s->DAESAB_SA->setText(u"REAG0001"_s);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(s->TOODAT_SA->valueText(), from);
        QCOMPARE(s->cxGrid1BandedTableView1->RecordCount(), records);
    }

    // The dates and the agency are left as the screen opens with them; init has cleared
    // gAgencyEmployee.
    void agencyRequired()
    {
        auto *s = f.open<TfTI5102>();
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u"대리점을 등록해 주세요.."_s);
    }

    void listsFollowCounts()
    {
        auto *s = search();
        const QStringList columns = {u"GIPCNT"_s, u"WIPCNT"_s, u"SACCNT"_s, u"BAECNT"_s,
                                     u"D05CNT"_s, u"GIPMII"_s, u"SACMII"_s, u"MIICNT"_s};
        // Record 0 is included, so the lists behind the total are compared as well as those of
        // each staff row.
        QList<int> records;
        for (int record = 0; record < s->cxGrid1BandedTableView1->RecordCount(); ++record)
            records << record;
        const QString mismatches = listMismatches(s, records, columns);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches));
    }

    void ownedTrackingWindows()
    {
        auto *s = search();
        QVERIFY(doubleClickSummary(s, 0, u"GIPCNT"_s));
        // Counts the main form's open screens by class; qobject_cast gives null for the rate
        // screen itself, which adds 0.
        const auto trackingWindows = [] {
            int n = 0;
            for (QWidget *w : framework::mainForm()->openScreens())
                n += qobject_cast<TfLI5126 *>(w) ? 1 : 0;
            return n;
        };
        QVERIFY(doubleClickListRow(s, 1));
        // This double click goes to the row that is current after the first one.
        QVERIFY(doubleClickListRow(s, s->grd2->CurrentDataRow()));
        QCOMPARE(trackingWindows(), 2); // a window each time
        s->close();
        // The windows may go only once the event loop runs, so the count is polled instead of read
        // once.
        QTRY_COMPARE(trackingWindows(), 0); // closed with the rate screen
    }

    void unmaskedExport()
    {
        // Must be set before the search: with 601 instead of the 103 from init, the first list row
        // shows the receiver's whole name.
        gDPTCDE = u"601"_s;
        auto *s = search();
        QVERIFY(doubleClickSummary(s, 0, u"GIPCNT"_s));
        QCOMPARE(listColumn(s, u"MEMNME"_s).first(), u"홍길동"_s);
        const QString path = QDir(qEnvironmentVariable("PARVEX_TEST_TMP")).filePath(u"byemployee.txt"_s);
        // A file left from an earlier run must not pass for the result of this export.
        QFile::remove(path);
        // The double click on GIPCNT above has to come first: the column handed over here is read
        // from the screen's state.
        QVERIFY(s->wf_Save_Exl(path, s->state().column));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringDecoder cp949("windows-949");
        // The empty piece after the last line break is dropped, so only written lines are counted.
        const QStringList lines = QString(cp949.decode(file.readAll())).split(u"\r\n"_s, Qt::SkipEmptyParts);
        // One header line and the four waybills behind the total's GIPCNT.
        QCOMPARE(lines.size(), 5);
        const QStringList header = lines.first().split(u'\t');
        // "우편번호" heads two columns, so a lookup by that caption would reach only the first of
        // them. The checks below find their columns by other captions.
        QCOMPARE(header.count(u"우편번호"_s), 2);
        QCOMPARE(lines.at(1).split(u'\t').at(header.indexOf(u"수화인"_s)), u"홍길동"_s);
        QCOMPARE(lines.at(1).split(u'\t').at(header.indexOf(u"수화인전화번호"_s)), u"0212345678"_s);
    }
};

QTEST_MAIN(tst_TfTI5102)
#include "tst_tfti5102.moc"
