// The terminal screens on a day of the benchmark scale's density (about
// 11,600 stored scans and 6,500 terminal scans a day, as in the 200,000
// waybills and 1,000,000 scans of 90 days): only the week up to yesterday is
// generated, so the day before that carries every step of its waybills.
//
// "aggregation ratio": the slower terminal inquiry's whole search over that
// day (statement, counting on the client, both grids) against its statements
// alone.
//
// "registration rows per second": the scan information screen registering a
// list of 3,000 waybills through the real server, one P400 row each, the
// connection renewed every 300 rows (with its pauses), as "등록확정" runs it.
//
// Needs the private database of scripts/devdb.sh (PARVEX_TEST_ENV), as the tests.

#include "bench/benchdata.h"
#include "bench/benchrounds.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tools/datagen/datagenerator.h"
#include "waybills/tfge5114.h"
#include "waybills/tfti5000.h"
#include "waybills/tfti5001.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QPushButton>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The statement alone: opened and its rows read, as the screen reads them.
void readAll(TXDataset &q)
{
    if (!q.Open())
        bench::die("statement", q.lastError());
    for (q.First(); !q.Eof(); q.Next()) {
    }
}

void measureAggregation(ScreenFixture &f, const QString &day)
{
    // The residual inquiry at the point and on the tab with the most residual
    // scans of the working day.
    const std::optional<TfTI5000::Window> window = TfTI5000::workingDayWindow(day, day);
    if (!window)
        bench::die("day", day);
    const QStringList busiest =
        TestDatabase::scalar(
            u"SELECT CONCAT(POSTSA, ' ', CASE MIINUM WHEN '21' THEN 0 WHEN '12' THEN 1 WHEN '33' "
            u"THEN 2 WHEN '32' THEN 3 WHEN '24' THEN 4 WHEN '11' THEN 5 WHEN '13' THEN 6 ELSE 7 END) "
            u"AS K FROM L117 WHERE JNGNUM = '61' AND CONCAT(JNGDAT, JNGTIM) BETWEEN '"_s +
            window->from + u"' AND '"_s + window->to + u"' GROUP BY K ORDER BY COUNT(*) DESC, K LIMIT 1"_s)
            .split(u' ');
    if (busiest.size() != 2)
        bench::die("residual scans", u"none on the day"_s);
    const QString point = busiest.at(0);
    const int kTab = busiest.at(1).toInt();
    auto *residuals = f.open<TfTI5000>();
    residuals->FRMDAT_SA->setText(day);
    residuals->TOODAT_SA->setText(day);
    residuals->JUMSOO_SA->setText(point);
    residuals->setActiveTab(kTab);
    auto *loading = f.open<TfTI5001>();
    loading->FRMDAT_SA->setText(day);
    loading->TOODAT_SA->setText(day);

    const std::vector<double> ms = bench::bestOfRounds({
        [&] { residuals->wf_Find_CA(); },
        [&] {
            TXDataset q(f.kdm()->db);
            TfTI5000::prepareSearch(q, day, day, point, kTab);
            readAll(q);
        },
        [&] { loading->wf_Find_CA(); },
        [&] {
            TXDataset q(f.kdm()->db);
            TfTI5001::prepareSummary(q, day, day, QString(), false);
            readAll(q);
        },
    });
    if (f.messages().count() > 0)
        bench::die("search", f.messages().last().text);
    std::printf("terminal bench: residuals of %s at %s: %d scans, %d reason rows; search %.1f ms, statement "
                "%.1f ms\n",
                qPrintable(day), qPrintable(point), int(residuals->records().size()),
                residuals->grd->RecordCount(), ms[0], ms[1]);
    int counted = 0;
    for (int c = 2; c <= 5; ++c)
        counted += loading->grd->GetCellOfTextArray(c, 0).toInt();
    std::printf("terminal bench: loading counts of %s: %d scans counted; search %.1f ms, statement %.1f ms\n",
                qPrintable(day), counted, ms[2], ms[3]);
    const bool residualsSlower = ms[0] >= ms[2];
    const double ratio = residualsSlower ? ms[0] / ms[1] : ms[2] / ms[3];
    std::printf("terminal bench: the slower search is the %s inquiry\n",
                residualsSlower ? "residual" : "loading");
    bench::report("aggregation ratio", ratio, "", bench::kRatioGoal, 2);
    f.closeScreens();
}

void measureRegistration(ScreenFixture &f, int n)
{
    auto *s = f.open<TfGE5114>();
    for (int i = 0; i < n; ++i) {
        const int row = s->appendListRow();
        s->setListText(u"COLCNT"_s, row, row + 1);
        s->setListText(u"DUNCDE"_s, row, u"9%1"_s.arg(i, 11, 10, QChar(u'0')));
    }
    s->showList(false);
    s->ComboBox1->setCurrentIndex(s->ComboBox1->findText(u"간선상차"_s));
    const QString p400 = TestDatabase::pdaSchema() + u".P400"_s;
    TestDatabase::exec(u"DELETE FROM "_s + p400);
    f.messages().clear();

    QElapsedTimer t;
    t.start();
    s->BitBtn4->click();
    const qint64 ms = t.elapsed();
    const int queued = TestDatabase::scalar(u"SELECT COUNT(*) FROM "_s + p400).toInt();
    if (queued != n || s->listCount() != 0 || f.messages().last().text != u"작업을 완료 하였습니다...."_s)
        bench::die("registration",
                   u"%1 of %2 rows queued, %3 left in the list"_s.arg(queued).arg(n).arg(s->listCount()));
    std::printf("terminal bench: registration of %d waybills: %lld ms (goal under 3000)\n", n,
                static_cast<long long>(ms));
    bench::report("registration rows per second", ms > 0 ? n * 1000.0 / double(ms) : 0.0, "", ">= 1000");
    f.closeScreens();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScreenFixture f;
    if (!f.setUp(/*withDemo=*/true))
        bench::die("setup", f.errorText());
    // A week at the bench scale's daily numbers of waybills and masters.
    datagen::GeneratorOptions options = bench::scaledOptions();
    options.waybills = options.waybills * 7 / options.days;
    options.days = 7;
    // Generated up to yesterday's end: the day measured and the working day's hours after it
    // have all happened, whatever the time the bench runs at (run up to now, the residual
    // scans of that working day's night are still to come before 07:00).
    options.today = QDate::currentDate().addDays(-1).toString(u"yyyyMMdd"_s);
    datagen::DataGenerator generator(f.kdm()->db);
    QElapsedTimer t;
    t.start();
    if (!generator.run(options))
        bench::die("datagen", generator.errorText());
    const QString day =
        QDate::fromString(generator.today(), u"yyyyMMdd"_s).addDays(-1).toString(u"yyyyMMdd"_s);
    std::printf("terminal bench: generated in %lld ms; %s\n", t.elapsed(),
                qPrintable(TestDatabase::scalar(
                    u"SELECT CONCAT((SELECT COUNT(*) FROM L117 WHERE JNGDAT = '"_s + day +
                    u"'), ' stored scans and ', (SELECT COUNT(*) FROM L117_TER WHERE JNGDAT = '"_s + day +
                    u"'), ' terminal scans on the day')"_s)));
    gUserClass = u"사원"_s;
    gSABUNN = u"22600002"_s;
    gDPTCDE = u"104"_s;

    measureAggregation(f, day);
    measureRegistration(f, 3000);
    return 0;
}
