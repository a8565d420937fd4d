// The demo as a new user meets the undelivered, residual, missing pickup scan,
// return pickup, credit pickup and staff count inquiries: each opened from the menu by its
// program id over the demo rows and the generated demo data, searched over the
// generated days, shows rows.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/bandedgrid.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "platform/sqlquote.h"
#include "shell/tfkdm.h"
#include "tests/support/commands.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tools/datagen/datagenerator.h"
#include "tracking/tfli3007.h"
#include "tracking/tfli3016.h"
#include "tracking/tfli5130.h"
#include "tracking/tfli5132.h"
#include "tracking/tfli5231.h"
#include "tracking/tfti5145.h"
#include "trackingstub.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

// Fills a test database with the demo rows and generated data up to the current day, once for all
// tests, and then uses six inquiry screens as a user would. The data follows the date, so the
// tests look up a fitting day, customer or agency by query, or check only the form of the result:
// some rows, a total row, a message. open() opens a screen by program id and sets the date range
// kept in today and first; tests that need other dates go through the fixture directly. The
// registration on this line runs before main(), and its variable exists only to make that call
// happen.
static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

class tst_InquiryDemo : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    QString today, first;

    // The requires test is settled for each screen class at compile time, so a screen with no
    // TOODAT_SA member still compiles and only gets its from-date. A screen that did not open
    // comes back as null, which callers check before using it.
    template <class T> T *open(const QString &id)
    {
        T *s = f.open<T>(id);
        if (s) {
            s->FRMDAT_SA->setText(first);
            if constexpr (requires { s->TOODAT_SA; })
                s->TOODAT_SA->setText(today);
        }
        return s;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText()));
        datagen::GeneratorOptions o = datagen::GeneratorOptions::demo();
        // The day comes from the program's own date function and is handed to the generator, so
        // the data and the searches end on the same day.
        today = f.kdm()->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
        o.today = today;
        datagen::DataGenerator generator(f.kdm()->db);
        QVERIFY2(generator.run(o), qPrintable(generator.errorText()));
        // Forty days counting both ends: for 20250209 this is 20250101.
        first = QDate::fromString(today, u"yyyyMMdd"_s).addDays(-39).toString(u"yyyyMMdd"_s);
        // Set once for the whole run, since no test here changes the session.
        gUserClass = u"사원"_s;
        gAgencyEmployee.clear();
        gDPTCDE = u"104"_s;
        gLVLCDE.clear();
    }
    void cleanup() { f.closeScreens(); }

    void undelivered()
    {
        auto *s = open<TfLI3016>(u"LI3016"_s);
        QVERIFY(s);
        QVERIFY(clickCommand(s, FindB));
        // The last row is the total, so a single row would mean that nothing was found.
        QVERIFY(s->grd->RecordCount() > 1);
        const int last = s->grd->RecordCount();
        QCOMPARE(s->grd->GetCellOfTextArray(s->grd->FindCi(u"GIPDAT"_s), last - 1).toString(), u"총계"_s);
        // The column comes first and the row second. Row 1 exists because there is more than one
        // record; making it the current cell lets the next line find it for the double click,
        // which fills the second grid.
        s->grd->goCell(s->grd->FindCi(u"MIIQTY"_s), 1);
        QVERIFY(doubleClickCell(s->grd, s->grd->currentIndex()));
        QVERIFY(s->grd2->RecordCount() > 0);
    }

    void residualScans()
    {
        // The non-delivery scans of some day of the generated data.
        const QString day = TestDatabase::scalar(
            u"SELECT B.GIPDAT FROM L117 A JOIN L111 B ON (B.DUNCDE = A.DUNCDE) JOIN L222 K ON (K.ADDDAT = "
            u"B.ADDDAT "
            u"AND K.DUNCDE = B.DUNCDE) WHERE A.JNGNUM = '20' AND B.CHNCDE = '' AND K.BAEDAT = '' LIMIT 1"_s);
        QVERIFY(!day.isEmpty());
        // Not opened through open(), which would put the first generated day into the from-date.
        auto *s = f.open<TfLI5231>(u"LI5231"_s);
        QVERIFY(s);
        s->FRMDAT_SA->setText(day);
        QVERIFY(clickCommand(s, FindB));
        QVERIFY(s->grd->RecordCount() > 0);
    }

    void missingPickupScans()
    {
        // The generated data loses no pickup scan: both kinds search and find nothing.
        for (int kind = 0; kind < 2; ++kind) {
            auto *s = open<TfTI5145>(u"TI5145"_s);
            QVERIFY(s);
            s->SABUNN_SA->setText(u"22600006"_s);
            s->BAEGIP_SA->button(kind)->click();
            QVERIFY(clickCommand(s, FindB));
            QCOMPARE(f.messages().last().text, u"조회된 결과가 없습니다..."_s);
            // cleanup() runs only after the whole test, so the screen of the first kind is closed
            // here before the second is opened.
            f.closeScreens();
        }
    }

    void returnPickupsExported()
    {
        auto *s = open<TfLI5130>(u"LI5130"_s);
        QVERIFY(s);
        QVERIFY(clickCommand(s, FindB));
        QVERIFY(s->grd->RecordCount() > 0);
        const QString path = scratchFolder() + u"/demo_returns.txt"_s;
        // A file left by an earlier run could otherwise pass for the new export.
        QFile::remove(path);
        FileDialogSpy dialogs;
        // The answer is given before the click, because the export asks for its file while the
        // command runs.
        dialogs.answer(path);
        QVERIFY(clickCommand(s, Nick1B));
        // Proposed: the screen's name and the day, in an existing folder.
        QCOMPARE(dialogs.last().fileName,
                 u"반품픽업진행조회_"_s + QDate::currentDate().toString(u"yyyyMMdd"_s) + u".txt"_s);
        QVERIFY2(QFileInfo(dialogs.last().directory).isDir(), qPrintable(dialogs.last().directory));
        QCOMPARE(f.messages().last().text, u"저장되었습니다. "_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is opened without text mode, so its line ends arrive unchanged and can be
        // counted: ten grid rows must give eleven lines.
        QCOMPARE(file.readAll().count("\r\n"), s->grd->RecordCount() + 1);
    }

    void creditPickups()
    {
        // The demo customer with the most credit pickups of the last month, priced by its box types.
        const QString from = QDate::fromString(today, u"yyyyMMdd"_s).addDays(-30).toString(u"yyyyMMdd"_s);
        const QString customer = TestDatabase::scalar(
            u"SELECT CUSCDE FROM L111 WHERE PIKCHK = '1' AND WIPGBN = '3' AND GIPDAT >= "_s + sqlQuote(from) +
            u" AND CUSCDE LIKE 'PX0%' GROUP BY CUSCDE ORDER BY COUNT(*) DESC LIMIT 1"_s);
        auto *s = f.open<TfLI5132>(u"LI5132"_s);
        QVERIFY(s);
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(today);
        s->CUSCDE_SA->setText(customer);
        QVERIFY(clickCommand(s, FindB));
        const int records = s->cxGrid1BandedTableView1->RecordCount();
        // Two rows are the least that can hold a pickup and the total. On failure the customer is
        // printed, and an empty one shows that the query found nobody.
        QVERIFY2(records > 1, qPrintable(customer));
        QCOMPARE(s->cxGrid1BandedTableView1->text(records - 1, u"GIPDAT"_s), u"합계"_s);
        // The view's own idea of its total row must agree with the row that carries the label:
        // with 8 records both are row 7.
        QCOMPARE(s->cxGrid1BandedTableView1->totalRow(), records - 1);
    }

    void staffCounts()
    {
        // The agency with the most delivered waybills is taken, as the likeliest to have rows in
        // the searched days.
        const QString agency = TestDatabase::scalar(u"SELECT SABUNN FROM L222 WHERE SABUNN <> '' AND BAEDAT "
                                                    u"<> '' GROUP BY SABUNN ORDER BY COUNT(*) DESC "
                                                    u"LIMIT 1"_s);
        auto *s = open<TfLI3007>(u"LI3007"_s);
        QVERIFY(s);
        s->DAESAB_SA->setText(agency);
        QVERIFY(clickCommand(s, FindB));
        QVERIFY(s->grd->RecordCount() > 1);
        // Here the total is the first row, not the last as in the undelivered inquiry.
        QCOMPARE(s->grd->GetCellOfTextArray(s->grd->FindCi(u"KORNME"_s), 0).toString(), u"합 계"_s);
    }
};

QTEST_MAIN(tst_InquiryDemo)
#include "tst_inquirydemo.moc"
