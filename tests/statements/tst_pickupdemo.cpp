// The demo as a new user meets the pickup statements: each opened from the
// menu by its program id over the demo rows and the generated demo data,
// searched over the generated days, shows rows with its total row where it
// belongs, also the statement per customer.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "platform/sqlquote.h"
#include "shell/tfkdm.h"
#include "statements/tfli5131.h"
#include "statements/tfli5144.h"
#include "statements/tfli5145.h"
#include "statements/tfli5146.h"
#include "tests/support/commands.h"
#include "tests/support/mouseclicks.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/tracking/trackingstub.h"
#include "tools/datagen/datagenerator.h"

#include <QDate>
#include <QImage>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

// Opens four pickup statements by program id over generated data. As the figures change with the
// date, the checks compare the screens with themselves or with a query: a count with its detail
// rows, a total label with its place.
class tst_PickupDemo : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    QString today, first;

    // A screen that cannot be opened comes back as null without its dates being touched, and the
    // caller's QVERIFY reports it.
    template <class T> T *open(const QString &id)
    {
        T *s = f.open<T>(id);
        if (s) {
            s->FRMDAT_SA->setText(first);
            s->TOODAT_SA->setText(today);
        }
        return s;
    }
    // Row 0 is the first row here, unlike goCell, where it is row 1.
    static QString cell(const TktGrid *g, const QString &field, int row)
    {
        return g->GetCellOfTextArray(g->FindCi(field), row).toString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText()));
        datagen::GeneratorOptions o = datagen::GeneratorOptions::demo();
        // The database's date sets the last generated day and the end of the search, so both cover
        // the same 40 days.
        today = f.kdm()->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
        o.today = today;
        datagen::DataGenerator generator(f.kdm()->db);
        QVERIFY2(generator.run(o), qPrintable(generator.errorText()));
        first = QDate::fromString(today, u"yyyyMMdd"_s).addDays(-39).toString(u"yyyyMMdd"_s);
        gUserClass = u"사원"_s;
        gAgencyEmployee.clear();
        gDPTCDE = u"104"_s;
        gLVLCDE.clear();
    }
    void cleanup() { f.closeScreens(); }

    void pickupStatementPerCustomer()
    {
        auto *s = open<TfLI5145>(u"LI5145"_s);
        QVERIFY(s);
        QVERIFY(clickCommand(s, FindB));
        const int rows = s->grd->RecordCount();
        QVERIFY(rows > 3);
        // This statement puts its total last, with the subtotal of the last agency just above it,
        // so row 0 is an ordinary line.
        QCOMPARE(cell(s->grd, u"BIZNME"_s, rows - 1), u"총계"_s);
        QVERIFY(cell(s->grd, u"BIZNME"_s, rows - 2).endsWith(u" 대리점소계"_s));
        // The last agency's rows, its subtotal and the total in view.
        s->grd->goCell(s->grd->FindCi(u"GIPCNT"_s), rows);
        s->grd->scrollToBottom();
        s->grd->goCell(s->grd->FindCi(u"GIPCNT"_s), 1);
        QVERIFY(doubleClickCell(s->grd, s->grd->currentIndex()));
        QCOMPARE(s->pc1->currentIndex(), 1);
        // Double-clicking a count fills the second tab with one row per counted pickup. The detail
        // has no total row, otherwise it would hold one more than the cell says.
        QCOMPARE(s->grd2->RecordCount(), cell(s->grd, u"GIPCNT"_s, 0).toInt());
        // The name must end in an asterisk, that is, be shown masked.
        QVERIFY(cell(s->grd2, u"MEMNME"_s, 0).endsWith(u'*'));
    }

    void simpleStatements()
    {
        auto *daily = open<TfLI5131>(u"LI5131"_s);
        QVERIFY(daily);
        QVERIFY(clickCommand(daily, FindB));
        QVERIFY(daily->grd->RecordCount() > 2);
        QCOMPARE(cell(daily->grd, u"ADDDAT1"_s, 0), u"합   계"_s);
        auto *special = open<TfLI5144>(u"LI5144"_s);
        QVERIFY(special);
        QVERIFY(clickCommand(special, FindB));
        QVERIFY(special->grd->RecordCount() > 2);
        QCOMPARE(cell(special->grd, u"ADDDAT1"_s, 0), u"합   계"_s);
        auto *perCustomer = open<TfLI5146>(u"LI5146"_s);
        QVERIFY(perCustomer);
        // Takes the agency with the most registered outgoing waybills since the first day, the
        // kind this statement counts, so the search has rows whatever the generator produced.
        const QString agency = TestDatabase::scalar(
            u"SELECT B.GIPSAB FROM L111 A JOIN L003 B ON B.CUSCDE = A.CUSCDE WHERE A.PIKCHK = '1' "
            u"AND A.INNEND = 'Y' AND A.GIPDAT >= "_s +
            sqlQuote(first) + u" AND B.GIPSAB <> '' GROUP BY B.GIPSAB ORDER BY COUNT(*) DESC LIMIT 1"_s);
        perCustomer->GIPSAB_SA->setText(agency);
        QVERIFY(clickCommand(perCustomer, FindB));
        // The total row alone would make 1, so at least one customer must be listed.
        QVERIFY(perCustomer->grd->RecordCount() > 1);
        QCOMPARE(cell(perCustomer->grd, u"CUSNME"_s, 0), u"합   계"_s);
    }
};

QTEST_MAIN(tst_PickupDemo)
#include "tst_pickupdemo.moc"
