// The demo as a new user meets the customer daily rate, the next-day rate by
// customer, the return pickup rates by branch and by date, return delivery
// completion and the month's box-type settlement: each opened from the menu by
// its program id over the demo rows and the generated demo data, searched over
// the generated days, shows rows.

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/bandedgrid.h"
#include "framework/grid/tktgrid.h"
#include "framework/mainform.h"
#include "framework/session.h"
#include "platform/sqlquote.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/workbookwriter.h"
#include "rates/tfli3002.h"
#include "rates/tfli3003.h"
#include "rates/tfli3004.h"
#include "rates/tfli3011.h"
#include "rates/tfli3066.h"
#include "settlement/tfle2111.h"
#include "shell/tfkdm.h"
#include "tests/rates/ratefixture.h"
#include "tests/support/commands.h"
#include "tests/support/filedialogspy.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/tracking/trackingstub.h"
#include "tools/datagen/datagenerator.h"
#include "waybills/tfte5017.h"

#include <QButtonGroup>
#include <QDate>
#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

static const bool stubRegistered = framework::formclasses::add<TfLI5126>(u"TfLI5126"_s);

class tst_RateDemo : public QObject
{
    Q_OBJECT
    ScreenFixture f;
    QString today, first, settledMonth;

    template <class T> T *search(const QString &id)
    {
        T *s = f.open<T>(id);
        if (!s)
            return nullptr;
        s->FRMDAT_SA->setText(first);
        s->TOODAT_SA->setText(today);
        return clickCommand(s, FindB) ? s : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(f.setUp(/*withDemo=*/true), qPrintable(f.errorText()));
        datagen::GeneratorOptions o = datagen::GeneratorOptions::demo();
        today = f.kdm()->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
        o.today = today;
        // The demo's own settled month is the current one only while the demo's month lasts: the
        // generated days reach back to its start, so the month holds pickups on any day.
        settledMonth = TestDatabase::scalar(u"SELECT MAX(JUUMON) FROM J733"_s);
        const QDate monthStart = QDate::fromString(settledMonth + u"01"_s, u"yyyyMMdd"_s);
        QVERIFY(monthStart.isValid());
        o.days = qMax(o.days, int(monthStart.daysTo(QDate::fromString(today, u"yyyyMMdd"_s))) + 1);
        datagen::DataGenerator generator(f.kdm()->db);
        QVERIFY2(generator.run(o), qPrintable(generator.errorText()));
        // A month of the generated days.
        first = QDate::fromString(today, u"yyyyMMdd"_s).addDays(-30).toString(u"yyyyMMdd"_s);
    }
    void init()
    {
        gUserClass = u"사원"_s;
        gAgencyEmployee.clear();
        gDPTCDE = u"104"_s;
        gSABUNN.clear();
        gCUSCDE.clear();
        f.messages().clear();
    }
    void cleanup() { f.closeScreens(); }

    void returnPickupByBranch()
    {
        auto *s = search<TfLI3004>(u"LI3004"_s);
        QVERIFY(s);
        QCOMPARE(f.messages().count(), 0);
        QVERIFY(s->cxGrid1BandedTableView1->RecordCount() > 1);
        QCOMPARE(cell(s, 0, u"GISNME"_s), u"합계"_s);
        QVERIFY(cell(s, 0, u"YEACNT"_s).remove(u',').toInt() > 0);
        s->resize(1400, 520);
        QVERIFY(doubleClickSummary(s, 0, u"YEACNT"_s));
        QVERIFY(s->grd2->RecordCount() > 0);
    }

    // The demo's month, as the screen opens on it: its settled round gives it a period, and the
    // generated pickups of the month are listed, closed by the totals row.
    void boxTypeSettlementOfTheMonth()
    {
        TfLE2111::fileOpener() = [](const QString &) {};
        auto *s = f.open<TfLE2111>(u"LE2111"_s);
        QVERIFY(s);
        QCOMPARE(s->JUUMON_SA->valueText(), today.left(6));
        if (settledMonth != today.left(6)) { // past the demo's month, the user types it
            QVERIFY(focusByTab(s->JUUMON_SA));
            QTest::keyClick(s->JUUMON_SA, Qt::Key_A, Qt::ControlModifier);
            typeText(s->JUUMON_SA, settledMonth);
        }
        QVERIFY(clickCommand(s, FindB));
        QCOMPARE(f.messages().count(), 1);
        QCOMPARE(f.messages().last().text, u"완료 되었습니다.. "_s);
        QVERIFY(s->cxGrid2->RecordCount() > 1);
        QVERIFY(QString(s->cxGrid2->text(0, u"GIPDAT"_s)).remove(u'-').startsWith(settledMonth));
    }

    void nextDayByCustomer()
    {
        auto *s = search<TfLI3066>(u"LI3066"_s);
        QVERIFY(s);
        QVERIFY(s->cxGrid1BandedTableView1->RecordCount() > 1);
        QVERIFY(cell(s, 0, u"GIPCNT"_s).remove(u',').toInt() > 0);
    }

    void customerDaily()
    {
        auto *s = search<TfLI3002>(u"LI3002"_s);
        QVERIFY(s);
        QCOMPARE(f.messages().last().text, u"거래처 코드를 입력하세요."_s);
        f.closeScreens();
        gUserClass = u"거래처"_s;
        gCUSCDE = u"PX00001"_s;
        gCUSNME = u"한빛상사"_s;
        s = search<TfLI3002>(u"LI3002"_s);
        QVERIFY(s);
        QCOMPARE(s->CUSCDE_SA->text(), u"PX00001"_s);
        QVERIFY(s->CUSCDE_SA->isHidden());
        QVERIFY(s->cxGrid1BandedTableView1->RecordCount() > 1);
    }

    // "미집하입력" on a day with requests not picked up lists them in return
    // completion.
    void notPickedUpEntry()
    {
        // The agency with the most requests not picked up in the month.
        const QString agency = TestDatabase::scalar(
            u"SELECT A.YEADAE FROM L222 A JOIN L111 B ON (A.ADDDAT = B.ADDDAT AND A.DUNCDE = B.DUNCDE) "
            u"JOIN L101 L ON (L.SABUNN = A.YEADAE AND L.DPTCDE = '601') WHERE B.ADDDAT >= %1 AND "
            u"B.GIPDAT = '' GROUP BY A.YEADAE ORDER BY COUNT(*) DESC, A.YEADAE LIMIT 1"_s.arg(
                sqlQuote(first)));
        QVERIFY2(!agency.isEmpty(), "no agency with requests not picked up");
        gUserClass = u"대리점"_s;
        gSABUNN = agency;
        gKORNME = TestDatabase::scalar(u"SELECT KORNME FROM L101 WHERE SABUNN = %1"_s.arg(sqlQuote(agency)));
        auto *s = search<TfLI3003>(u"LI3003"_s);
        QVERIFY(s);
        auto *v = s->cxGrid1BandedTableView1;
        int record = 1;
        while (record < v->RecordCount() && cell(s, record, u"YEAMII"_s).remove(u',').toInt() == 0)
            ++record;
        QVERIFY2(record < v->RecordCount(), "no day with requests not picked up");
        v->setCurrentIndex(v->model()->index(record, 4));
        s->wf_nick1_ca();
        TfTE5017 *r = nullptr;
        for (QWidget *w : framework::mainForm()->openScreens())
            if (auto *candidate = qobject_cast<TfTE5017 *>(w))
                r = candidate;
        QVERIFY(r);
        const QString day = QString(cell(s, record, u"YEADAT"_s)).remove(u'-');
        QCOMPARE(r->FRMDAT_SA->valueText(), day);
        QCOMPARE(r->DAESAB_SA->text(), agency);
        QCOMPARE(r->rg1->checkedId(), 1);
        QCOMPARE(r->grd->RecordCount(), cell(s, record, u"YEAMII"_s).remove(u',').toInt());
    }

    void returnCompletionAndSendBack()
    {
        auto *s = search<TfLI3011>(u"LI3011"_s);
        QVERIFY(s);
        QVERIFY(s->cxGrid1BandedTableView1->RecordCount() > 1);

        const QString dir = QDir(qEnvironmentVariable("PARVEX_TEST_TMP")).filePath(u"ratedemo"_s);
        QVERIFY(QDir(dir).removeRecursively() && QDir().mkpath(dir));
        const QString input = QDir(dir).filePath(u"numbers.xlsx"_s);
        workbook::WorkbookWriter w(input);
        const int sheet = w.addSheet(u"Sheet1"_s);
        w.writeText(sheet, 1, 1, u"900-0000-00012"_s);
        w.writeText(sheet, 2, 1, u"900000000060"_s);
        QVERIFY(w.save());
        FileDialogSpy dialogs;
        dialogs.answer(input);
        s->wf_nick2_ca();
        QCOMPARE(f.messages().last().text, u"완료되었습니다."_s);
        const QStringList written = QDir(dir).entryList({u"BanSong_*_.xlsx"_s});
        QCOMPARE(written.size(), 1);
        const workbook::ReadResult read = workbook::Workbook::open(QDir(dir).filePath(written.first()));
        QVERIFY(read);
        QCOMPARE(read.workbook->activeSheet().name(), u"Sheet2H_V4"_s);
        QCOMPARE(read.workbook->activeSheet().text(2, 1), u"900000000012"_s);
        QCOMPARE(read.workbook->activeSheet().text(3, 1), u"900000000060"_s);
    }
};

QTEST_MAIN(tst_RateDemo)
#include "tst_ratedemo.moc"
