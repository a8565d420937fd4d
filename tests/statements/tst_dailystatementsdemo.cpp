// The daily statements, their detail and the EDI link counts on the demo data
// as a new user finds it: rows, a day's waybills and the unlinked waybills of
// a day.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/bandedgrid.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "shell/tfkdm.h"
#include "statements/tfli0001.h"
#include "statements/tfli5117.h"
#include "statements/tflw5117.h"
#include "tests/support/commands.h"
#include "tests/support/modaldriver.h"
#include "tests/support/recordclicks.h"
#include "tests/support/scratchfiles.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tools/datagen/datagenerator.h"

#include <QDate>
#include <QDir>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

// Opens two screens by program id over forty days of generated data and follows a double click
// from a summary row to its detail. Because the data moves with the current date, the tests ask
// for the presence of rows and not for fixed figures.
class tst_DailyStatementsDemo : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    // Both are yyyyMMdd texts. first lies 39 days before today, so the range holds 40 days:
    // 20260210 gives 20260102.
    QString today, first;

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText()));
        datagen::GeneratorOptions o = datagen::GeneratorOptions::demo();
        // The date comes from the database and goes to the generator as well, so the generated
        // days and the searched range end on the same day.
        today = f.kdm()->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
        o.today = today;
        datagen::DataGenerator generator(f.kdm()->db);
        QVERIFY2(generator.run(o), qPrintable(generator.errorText()));
        first = QDate::fromString(today, u"yyyyMMdd"_s).addDays(-39).toString(u"yyyyMMdd"_s);
        gUserClass = u"사원"_s;
        gDPTCDE = u"104"_s;
        gLVLCDE.clear();
    }
    void cleanup() { f.closeScreens(); }

    void dailyStatements()
    {
        auto *s = f.open<TfLI5117>(u"LI5117"_s);
        QVERIFY(s);
        s->FRMDAT_SA->setText(first);
        s->TOODAT_SA->setText(today);
        s->CUSCDE_SA->setText(u"PX10001"_s);
        QVERIFY(clickCommand(s, FindB));
        QVERIFY(s->grd->RecordCount() > 2);
        QCOMPARE(s->grd->GetCellOfTextArray(s->grd->FindCi(u"ADDDAT1"_s), 0).toString(), u"합   계"_s);

        // goCell counts rows from 1 while GetCellOfTextArray counts from 0: row 2 is the first one
        // below the total.
        s->grd->goCell(s->grd->FindCi(u"ADDDAT1"_s), 2);
        int listed = 0;
        // Must be set up before the double click, which shows the popup. If none appears, listed
        // stays 0 and the last check fails.
        whenShown<TfLW5117>([&](TfLW5117 *d) {
            listed = d->grd1->RecordCount();
            d->close();
        });
        QVERIFY(doubleClickCell(s->grd, s->grd->currentIndex()));
        QVERIFY(listed > 0);
    }

    void ediLinks()
    {
        auto *s = f.open<TfLI0001>(u"LI0001"_s);
        QVERIFY(s);
        // Deletes the window around the screen, and the screen with it, also when a failed check
        // leaves the function early.
        const auto end = qScopeGuard([s] { delete s->parentWidget(); });
        s->FRMDAT_SA->setText(first);
        s->TOODAT_SA->setText(today);
        QVERIFY(clickButton(s->cxButton1));
        auto *counts = s->cxGrid2TableView1;
        QVERIFY(counts->RecordCount() > 1);
        // Takes the first day that has unlinked waybills, as only such a day has a detail to show;
        // -1 means none was found and stops the test before the click.
        int day = -1;
        for (int r = 0; r < counts->RecordCount() && day < 0; ++r)
            if (!counts->text(r, u"MIINUM"_s).isEmpty())
                day = r;
        QVERIFY(day >= 0);
        QVERIFY(doubleClickRecord(s->cxGrid2TableView1, day, u"COLCNT"_s));
        QVERIFY(s->cxGrid3TableView1->RecordCount() > 0);
    }
};

QTEST_MAIN(tst_DailyStatementsDemo)
#include "tst_dailystatementsdemo.moc"
