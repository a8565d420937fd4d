// The demo as a new user meets the shipment statements: each opened from the
// menu by its program id over the demo rows and the generated demo data, for
// the busiest demo agency over the last 31 days: the total record first, then
// the groups; a count's list holds the waybills it counts and opens tracking;
// the month's customer shipment status and the shipments by fare.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/bandedgrid.h"
#include "framework/grid/tktgrid.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "platform/sqlquote.h"
#include "shell/tfkdm.h"
#include "statements/shipmentstatement.h"
#include "statements/tfli5133.h"
#include "statements/tfli5154.h"
#include "tests/rates/ratefixture.h"
#include "tests/support/commands.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/tracking/inquirytesting.h"
#include "tools/datagen/datagenerator.h"

#include <QComboBox>
#include <QDate>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// Registered by class name before main() runs, so the double click on a waybill at the end of
// shipments() has a tracking window to open.
static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

// The dates and the agency are worked out once in initTestCase() and only read by the tests. The
// generated data depends on the day of the run, so the tests compare figures with each other, such
// as a total with the sum of its groups, rather than with fixed amounts.
class tst_StatementsDemo : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    QString today, first, agency;

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText()));
        datagen::GeneratorOptions o = datagen::GeneratorOptions::demo();
        // The day comes from the program's own date call and also goes to the generator, so the
        // demo data and the searches agree on what today is.
        today = f.kdm()->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
        o.today = today;
        datagen::DataGenerator generator(f.kdm()->db);
        QVERIFY2(generator.run(o), qPrintable(generator.errorText()));
        // Thirty days back makes 31 days with both ends counted, for example 19990801 to 19990831,
        // which the range check of the shipment statements accepts.
        first = QDate::fromString(today, u"yyyyMMdd"_s).addDays(-30).toString(u"yyyyMMdd"_s);
        // Taking the agency with the most pickups in the range gives the statements rows to show
        // whatever was generated. PIKCHK '1' leaves out incoming waybills, which the statements do
        // not count either. The check below stops the run if no agency is found.
        agency = TestDatabase::scalar(
            u"SELECT A.SABUNN FROM L222 A JOIN L111 B ON (A.ADDDAT = B.ADDDAT AND A.DUNCDE = B.DUNCDE) "
            u"WHERE B.GIPDAT BETWEEN %1 AND %2 AND B.PIKCHK = '1' GROUP BY A.SABUNN ORDER BY COUNT(*) DESC "
            u"LIMIT 1"_s.arg(sqlQuote(first), sqlQuote(today)));
        QVERIFY(!agency.isEmpty());
        gUserClass = u"사원"_s;
        gAgencyEmployee.clear();
        gDPTCDE = u"104"_s;
        gLVLCDE.clear();
    }
    void cleanup() { f.closeScreens(); }

    void shipments_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("nameColumn");
        QTest::newRow("by branch") << u"TI5103"_s << u"YCAPCM"_s;
        QTest::newRow("by zone") << u"TI5204"_s << u"BAEGUUDSC"_s;
        QTest::newRow("by employee") << u"TI5203"_s << u"YCAPCM"_s;
    }
    void shipments()
    {
        QFETCH(QString, id);
        QFETCH(QString, nameColumn);
        // Opened by program id and held through the base class, so one body serves all three
        // screens.
        auto *s = f.open<ShipmentStatement>(id);
        QVERIFY(s);
        s->COMBOBOX1->setCurrentIndex(0);
        s->FRMDAT_SA->setText(first);
        s->TOODAT_SA->setText(today);
        s->DAESAB_SA->setText(agency);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().count(), 0);
        framework::grid::BandedGrid *g = s->cxGrid1BandedTableView1;
        QVERIFY(g->RecordCount() > 1);
        QCOMPARE(g->text(0, nameColumn), u"합계"_s);
        // Each waybill belongs to one group, so the groups must add up to the total. The commas go
        // first, because text such as 1,234 would convert to 0.
        qint64 sum = 0;
        for (int r = 1; r < g->RecordCount(); ++r)
            sum += cell(s, r, u"GIPCNT"_s).remove(u',').toLongLong();
        QCOMPARE(cell(s, 0, u"GIPCNT"_s).remove(u',').toLongLong(), sum);
        // Every count of the first group lists exactly its waybills.
        for (const QString &c : {u"GIPCNT"_s, u"BAECNT"_s, u"D10CNT"_s, u"GIPMII"_s}) {
            const int count = cell(s, 1, c).remove(u',').toInt();
            if (count == 0)
                continue;
            QVERIFY(doubleClickSummary(s, 1, c));
            // The list loads 5,000 rows at a time, so this comparison holds only while the group's
            // count fits the first page.
            const QStringList numbers = listColumn(s, u"DUNCDE"_s);
            QCOMPARE(int(QSet<QString>(numbers.cbegin(), numbers.cend()).size()), count);
        }
        QVERIFY(doubleClickSummary(s, 0, u"GIPCNT"_s));
        QVERIFY(s->grd2->RecordCount() > 0);
        // Row 1 is the first record here, the same one that first() reads from the list below.
        s->grd2->goCell(s->grd2->FindCi(u"DUNCDE"_s), 1);
        const QString waybill = listColumn(s, u"DUNCDE"_s).first();
        QVERIFY(doubleClickCell(s->grd2, s->grd2->currentIndex()));
        TfLI5126 *tracking = inquirytesting::lastTracking();
        QVERIFY(tracking);
        QCOMPARE(tracking->DUNCDE_SA->text(), waybill);
    }

    void monthStatus()
    {
        auto *s = f.open<TfLI5154>(u"LI5154"_s);
        QVERIFY(s);
        // Only the month goes in, for example 199908; the days come from the two number fields,
        // and 1 to 31 covers a month of any length.
        s->FRMDAT_SA->setText(today.left(6));
        s->NUM1->setValue(1);
        s->NUM2->setValue(31);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().last().text, u"작업을 완료 하였습니다...."_s);
        TktGrid *g = s->grd;
        QVERIFY(g->RecordCount() > 1);
        // The total is the last record here, not the first as on the shipment statements, so the
        // sum stops just before it.
        const int last = g->RecordCount() - 1;
        QCOMPARE(g->GetCellOfTextArray(g->FindCi(u"CUSCDE"_s), last).toString(), u"합계"_s);
        qint64 sum = 0;
        for (int r = 0; r < last; ++r)
            sum += g->GetCellOfTextArray(g->FindCi(u"rowhap"_s), r).toLongLong();
        QCOMPARE(g->GetCellOfTextArray(g->FindCi(u"rowhap"_s), last).toLongLong(), sum);
    }

    void shipmentsByFare()
    {
        auto *s = f.open<TfLI5133>(u"LI5133"_s);
        QVERIFY(s);
        s->FRMDAT_SA->setText(first);
        s->TOODAT_SA->setText(today);
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().count(), 0);
        framework::grid::BandedGrid *g = s->cxGrid1BandedTableView1;
        // More than one record means at least one customer besides the total, which again stands
        // last.
        QVERIFY(g->RecordCount() > 1);
        const int last = g->RecordCount() - 1;
        QCOMPARE(g->text(last, u"CUSNME"_s), u"합계"_s);
        // Some demo customer has prices, so amounts are not all 0.
        QVERIFY(g->text(last, u"TOTAMT"_s).toDouble() > 0);
    }
};

QTEST_MAIN(tst_StatementsDemo)
#include "tst_statementsdemo.moc"
