// The waybill history report: the contact telephone of each scan, where its
// rows break onto pages, and the report file handed to the viewer.

#include "framework/areas/tkcedit.h"
#include "framework/session.h"
#include "platform/installationconfig.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/viewerspy.h"
#include "tracking/historyreport.h"
#include "tracking/tflr5127.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tracking::history;
using framework::report::BandKind;

namespace {

// Both the rule rows and the screen tests expect this number: contactTelephone gets it as an
// argument, and initTestCase stores it as the setting the screen reads.
const QString kCallCentre = u"1588-1255"_s;

// Waybill 900000000077: picked up by agency 22650001; scans by an agency's
// staff member (with and without mobile, the first filed under a second
// agency), a department-601 employee, a branch point and a terminal point. 900000000088 has no scan;
// 900000000099 has 26.
const char *const kFixture[] = {
    "INSERT INTO L101 (SABUNN, KORNME, DPTCDE, SABTEL) VALUES ('22650001', '강남대리점', '601', "
    "'02-111-1111'),"
    " ('22640001', '옥천터미널', '40101', '043-222-2222'), ('21000260', '허브', '40101', '043-260-0260')",
    // The first staff number is filed under another agency too, with another mobile.
    "INSERT INTO G101 (SABUNN, SABUN1, KORNME, SABTEL, MODTEL) VALUES ('22650001', '32650001', '김기사', '', "
    "'010-5555-0001'), ('22650001', '32650002', '이기사', '', ''), ('22650000', '32650001', '동명이인', '', "
    "'010-9999-0001')",
    "INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, WIPGBN, PIKCHK, BAECDE, SNDNME, SNDTEL, SNDADD, MEMNME, "
    "OWNTEL, "
    "MODTEL, OWNADD, GIPSAB, GIPDAT, BAEDAT, TAKCDE, BUNRUU, ITMLST, ADMEMO, CHNCDE) VALUES "
    "('20261201', '900000000077', 'PXT0001', '3', '1', '01', '한빛상사', '02-123-4567', '서울 중구 세종대로 "
    "110', "
    "'홍길동', '02-987-6543', '010-1234-5678', '부산 해운대구 센텀중앙로 79', '22650001', '20261201', "
    "'20261203', '03', 'A1', '사과 한 상자', '문 앞에 두세요', ''),"
    "('20261202', '900000000088', 'PXT0001', '2', '2', '', '누리', '', '', '김철수', '', '', '', '', '', '', "
    "'03', '', '', '', ''),"
    "('20261202', '900000000099', 'PXT0001', '1', '1', '', '누리', '', '', '박영희', '', '', '', '', '', '', "
    "'03', '', '', '', '')",
    "INSERT INTO L117 (DUNCDE, DUNSLN, JNGNUM, JNGCDE, JNGDAT, JNGTIM, POSTSA, POSTTE, SABUNN, JNGSAA) "
    "VALUES "
    "('900000000077', 1, '11', '집하', '20261201', '1430', '32650001', '02-700-0001', '22650001', ''),"
    "('900000000077', 2, '58', '간선상차', '20261201', '2010', '32650002', '', '22650001', ''),"
    "('900000000077', 3, '17', '간선하차', '20261202', '0310', '21000260', '', '22640001', ''),"
    "('900000000077', 4, '18', '배송출발', '20261203', '0805', '32650002', '02-700-0002', '', ''),"
    "('900000000077', 5, '19', '배송완료', '20261203', '1522', '22640001', '', '22640001', '본인 수령')",
    "INSERT INTO L117 (DUNCDE, DUNSLN, JNGNUM, JNGCDE, JNGDAT, JNGTIM, POSTSA) SELECT '900000000099', seq, "
    "'58', '간선상차', '20261202', LPAD(seq, 4, '0'), '22640001' FROM seq_1_to_26",
};

// Sets the three members that come from the scan itself and leaves the others at their defaults,
// so a row that needs a scanner or an agency's staff member has to set hasScanner or
// hasAgencyStaff itself.
ScanContact at(const QString &postsa, const QString &jngnum, const QString &postte = {})
{
    return {.postsa = postsa, .jngnum = jngnum, .postte = postte};
}

} // namespace

// Lets a ScanContact travel in a QVariant, which is how addColumn and QFETCH carry it. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ScanContact)

class tst_TfLR5127 : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    // Takes the place of gHomeDir during the run, so the report files land in its temp folder and
    // are deleted along with it.
    QTemporaryDir home;
    QString savedHome;
    ViewerSpy viewer;
    // One entry for each start of the viewer: the file's path, then the option. It refers to a
    // member of viewer, so viewer has to be declared first.
    QList<QStringList> &started = viewer.started;

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(), qPrintable(f.errorText()));
        for (const char *sql : kFixture)
            QVERIFY(TestDatabase::exec(QString::fromUtf8(sql)));
        // The name of state code 01, which the printed waybill carries. The row may exist already;
        // setting CDENME to itself then leaves it as it is instead of failing on the key.
        QVERIFY(TestDatabase::exec(
            u"INSERT INTO J104 (JOBCDE, CDEKEY, CDENME) VALUES ('C-001', '01', '배송완료')"_s
            u" ON DUPLICATE KEY UPDATE CDENME = CDENME"_s));
        platform::InstallationConfig::instance().setValue(u"Sms/CallCentreNumber"_s, kCallCentre);
        savedHome = std::exchange(gHomeDir, home.path());
    }
    // The global has to stop pointing at the temporary folder before that folder is deleted with
    // the test object.
    void cleanupTestCase() { gHomeDir = savedHome; }
    // Runs after each test function and each data row. Clearing the list lets a test count viewer
    // starts from zero, as printsThroughTheViewer does with its 1 and then 3.
    void cleanup()
    {
        f.closeScreens();
        started.clear();
    }

    // The number in a row's name is the rule that should decide. The "not" rows change or leave
    // out what a rule needs and expect the number that a later rule gives.
    void contactTelephones_data()
    {
        QTest::addColumn<ScanContact>("scan");
        QTest::addColumn<QString>("expected");
        // Carries three different telephones at once, the scan's 02-700, the scanner's 02-111 and
        // the staff member's 010-5555, so the result tells which rule won.
        ScanContact s = at(u"32650001"_s, u"58"_s, u"02-700"_s);
        s.hasScanner = true;
        s.scannerDptcde = u"601"_s;
        s.scannerSabtel = u"02-111"_s;
        s.hasAgencyStaff = true;
        s.agencyStaffModtel = u"010-5555"_s;
        QTest::newRow("1: agency point, loading, 601 employee") << s << u"02-111"_s;
        ScanContact s1 = s;
        s1.jngnum = u"18"_s;
        QTest::newRow("1 not: another scan code goes on to 3") << s1 << u"010-5555"_s;
        ScanContact s1b = s;
        s1b.scannerDptcde = u"40101"_s;
        QTest::newRow("1 not: another department goes on to 3") << s1b << u"010-5555"_s;
        ScanContact s2 = at(u"21000319"_s, u"11"_s, u"043-999"_s);
        s2.hasScanner = true;
        s2.scannerSabtel = u"043-319"_s;
        QTest::newRow("2: fixed terminal point") << s2 << u"043-319"_s;
        // agencyStaffModtel stays empty here, so the rule for the mobile is passed over and the
        // telephone of the scan itself is taken.
        ScanContact s4 = at(u"32650002"_s, u"18"_s, u"02-700-0002"_s);
        s4.hasAgencyStaff = true;
        QTest::newRow("4: agency staff without mobile") << s4 << u"02-700-0002"_s;
        // The scan has a telephone, 02-7, but without a staff row it isn't used: the result is the
        // call centre's number, not the scan's.
        QTest::newRow("3 and 4 not: agency point without staff row")
            << at(u"32659999"_s, u"18"_s, u"02-7"_s) << kCallCentre;
        ScanContact s5 = at(u"22640001"_s, u"19"_s);
        s5.hasScanner = true;
        s5.scannerSabtel = u"043-222"_s;
        QTest::newRow("5: branch point without telephone") << s5 << u"043-222"_s;
        // The only change from row 5 is the scan's own telephone, which here goes before the
        // scanner's. In rows 1 and 2 it's the other way round.
        ScanContact s6 = s5;
        s6.postte = u"043-600"_s;
        QTest::newRow("6: branch point with telephone") << s6 << u"043-600"_s;
        QTest::newRow("7: no scan") << ScanContact{} << kCallCentre;
        QTest::newRow("7: another point") << at(u"11000001"_s, u"11"_s, u"02-1"_s) << kCallCentre;
    }
    void contactTelephones()
    {
        QFETCH(ScanContact, scan);
        QFETCH(QString, expected);
        QCOMPARE(contactTelephone(scan, kCallCentre), expected);
    }

    // A page takes 24 rows. 48 has to end after two full pages without an empty third, and 100
    // gives four full pages and one with the remaining 4.
    void pageBreaks_data()
    {
        QTest::addColumn<int>("scans");
        QTest::addColumn<QList<int>>("rowsPerPage");
        // The count is 1 and not 0 because a waybill without scans still yields one row, as
        // waybillWithoutScans checks.
        QTest::newRow("no scan: one row") << 1 << QList<int>{1};
        QTest::newRow("24 fill a page") << 24 << QList<int>{24};
        QTest::newRow("25") << 25 << QList<int>{24, 1};
        QTest::newRow("48") << 48 << QList<int>{24, 24};
        QTest::newRow("100") << 100 << QList<int>{24, 24, 24, 24, 4};
    }
    void pageBreaks()
    {
        QFETCH(int, scans);
        QFETCH(QList<int>, rowsPerPage);
        // The two arguments go to QList's size and value constructor, so the list holds that many
        // equal rows. Only their number matters for the page breaks.
        auto rows = std::make_shared<QList<HistoryRow>>(scans, HistoryRow{.DUNCDE = u"900000000077"_s});
        const auto pages = historyReport(rows, QDateTime::currentDateTime()).paginate();
        QCOMPARE(pages.size(), rowsPerPage.size());
        for (int i = 0; i < pages.size(); ++i) {
            int details = 0;
            bool header = false;
            bool footer = false;
            for (const auto &b : pages[i].bands) {
                details += b.kind == BandKind::Detail ? 1 : 0;
                // Only a header at the very top of the page counts; one that starts lower down
                // leaves the flag false and fails the test.
                header |= b.kind == BandKind::PageHeader && b.top == 0;
                if (b.kind == BandKind::PageFooter) {
                    footer = true;
                    // The footer closes the table down to the foot, never with a negative height.
                    QVERIFY(b.context.height > 0);
                    QCOMPARE(b.top + b.context.height, kPageUnits);
                }
            }
            QCOMPARE(details, rowsPerPage[i]);
            QVERIFY(header);
            QVERIFY(footer);
        }
    }

    // Follows one print from the typed number to the file: wf_PrintOfReport reads the rows, writes
    // the report and starts the viewer, which the spy records instead. The rows are checked after
    // the print because the print fills them.
    void printsThroughTheViewer()
    {
        auto *s = f.open<TfLR5127>();
        QCOMPARE(s->windowTitle(), u"히스토리 출력 - [LR5127]"_s);
        s->DUNCDE_SA->setText(u"900000000077"_s);
        QVERIFY(s->wf_PrintOfReport(u"-v"_s));
        QCOMPARE(f.messages().count(), 0);
        QCOMPARE(started.size(), 1);
        QCOMPARE(started[0].size(), 2);
        QCOMPARE(started[0][1], u"-v"_s);
        const QString path = started[0][0];
        // The name is LR5127, twelve digits and .tmp. The pattern is anchored at its end only,
        // since the folder comes before it.
        QVERIFY(QRegularExpression(u"LR5127\\d{12}\\.tmp$"_s).match(path).hasMatch());
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(home.path()).absoluteFilePath(u"temp"_s));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // The extension says .tmp but the content is a PDF, so the first five bytes are compared
        // with the PDF signature.
        QVERIFY(pdf.read(5) == "%PDF-");

        const QList<HistoryRow> &rows = s->rows();
        QCOMPARE(rows.size(), 5);
        QStringList contacts;
        for (const HistoryRow &r : rows)
            contacts << r.POSTTE1;
        // Scan 1 gets the mobile filed under agency 22650001, not the namesake's 010-9999-0001.
        // Scan 2 has code 58 and a scanner in department 601, so that employee's 02-111-1111 goes
        // before the staff rules. Scan 3 gets the number of its scanner 22640001, not the
        // 043-260-0260 of its point. Scan 4's staff member has no mobile, so the scan's own number
        // stands. Scan 5 has none of its own and takes the scanner's.
        QCOMPARE(contacts, (QStringList{u"010-5555-0001"_s, u"02-111-1111"_s, u"043-222-2222"_s,
                                        u"02-700-0002"_s, u"043-222-2222"_s}));
        // Made from JNGDAT 20261201 and JNGTIM 1430. The scan time is written with dots, while
        // GIPDAT below takes dashes.
        QCOMPARE(rows[0].JNGDAT1, u"2026.12.01 14:30"_s);
        // The rows hold display texts, not stored codes: WIPGBN 3 and PIKCHK 1 become words, and
        // BAECDE 01 gets its name from the J104 row.
        QCOMPARE(rows[0].WIPGBN, u"신용"_s);
        QCOMPARE(rows[0].PIKCHK, u"일반"_s);
        QCOMPARE(rows[0].BAECDE, u"배송완료"_s);
        QCOMPARE(rows[0].TLRNME, u"강남대리점"_s);
        QCOMPARE(rows[0].GIPDAT, u"2026-12-01"_s);
        QCOMPARE(rows[4].JNGSAA1, u"본인 수령"_s);
        QCOMPARE(rows[3].JNGSAA1, QString());
        keep(path, u"history_5_scans.pdf"_s);

        // Two prints in one second keep their own files.
        s->DUNCDE_SA->setText(u"900000000099"_s);
        QVERIFY(s->wf_PrintOfReport(u"-p"_s));
        QVERIFY(s->wf_PrintOfReport(u"-p"_s));
        QCOMPARE(started.size(), 3);
        QCOMPARE(started[1][1], u"-p"_s);
        QVERIFY(started[1][0] != started[2][0]);
        // Each print replaces the rows of the one before: 26 here, not 5 + 26 + 26 = 57.
        QCOMPARE(s->rows().size(), 26);
        keep(started[1][0], u"history_26_scans.pdf"_s);
    }

    void waybillWithoutScans()
    {
        auto *s = f.open<TfLR5127>();
        s->DUNCDE_SA->setText(u"900000000088"_s);
        // Loads the rows without making a file, which is enough to check what a waybill with no
        // L117 row yields.
        QVERIFY(s->OpenReportData());
        QCOMPARE(s->rows().size(), 1);
        const HistoryRow &r = s->rows()[0];
        QCOMPARE(r.POSTTE1, kCallCentre);
        QCOMPARE(r.JNGDAT1, QString());
        // An empty date keeps its two dashes, while the empty scan time above gives an empty text.
        QCOMPARE(r.GIPDAT, u"--"_s);
        QCOMPARE(r.BAEDAT, u"--"_s);
        QCOMPARE(r.WIPGBN, u"착불"_s);
        QCOMPARE(r.PIKCHK, u"반품"_s);
        QCOMPARE(r.BAECDE, QString()); // under way, no code row
    }

    // wf_PrintOfReport returns true in both cases, so its result doesn't tell whether anything was
    // printed. The message count and the untouched viewer list do.
    void nothingToPrint()
    {
        auto *s = f.open<TfLR5127>();
        QVERIFY(s->wf_PrintOfReport(u"-v"_s)); // no number: a status text only
        QCOMPARE(f.messages().count(), 0);
        s->DUNCDE_SA->setText(u"999999999999"_s);
        QVERIFY(s->wf_PrintOfReport(u"-v"_s));
        QCOMPARE(f.messages().count(), 1);
        QCOMPARE(f.messages().last().text, u"조건에 맞는 자료가 없습니다."_s);
        QCOMPARE(f.messages().last().kind, dkConfirmation);
        QVERIFY(started.isEmpty());
        // A print that ends early also has to leave the command bar usable.
        QVERIFY(s->CA->isEnabled());
    }

private:
    // A copy in the test's scratch folder, to be looked at.
    static void keep(const QString &path, const QString &name)
    {
        const QString dir = qEnvironmentVariable("PARVEX_TEST_TMP", QDir::tempPath());
        QDir().mkpath(dir);
        // QFile::copy doesn't overwrite, so a copy left by an earlier run has to go first or the
        // old report would stay.
        QFile::remove(dir + u'/' + name);
        QFile::copy(path, dir + u'/' + name);
    }
};

QTEST_MAIN(tst_TfLR5127)
#include "tst_tflr5127.moc"
