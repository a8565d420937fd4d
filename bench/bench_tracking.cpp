// The tracking screen and the C/S progress inquiry on the benchmark scale of
// the generated data (200,000 waybills, about 1,000,000 scans, 20,000 waybills
// with C/S records) through the real server: "display ms" is one waybill's
// whole display (resolution, display statement, completions, C/S records),
// the mean over waybills with C/S records; "first page ms" the inquiry's count
// and first 5,000-row page over the last 31 days.
//
// Needs the private database of scripts/devdb.sh (PARVEX_TEST_ENV), as the tests.

#include "bench/benchdata.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcnumedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "platform/installationconfig.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tracking/csprogressquery.h"
#include "tracking/tfli5126.h"
#include "tracking/tfli5128.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScreenFixture f;
    if (!f.setUp()) {
        std::fprintf(stderr, "bench: setup: %s\n", qPrintable(f.errorText()));
        return 1;
    }
    bench::generateData({});
    std::printf(
        "tracking bench: %s\n",
        qPrintable(TestDatabase::scalar(
            u"SELECT CONCAT((SELECT COUNT(*) FROM L111), ' waybills, ', (SELECT COUNT(*) FROM L117), "
            u"' scans, ', (SELECT COUNT(DISTINCT DUNCDE) FROM L114), ' waybills with C/S records')"_s)));
    gUserClass = u"사원"_s;
    gSABUNN = u"22600001"_s;
    // No web page: its load runs beside the display and is not measured.
    platform::InstallationConfig::instance().setValue(u"Tracking/FallbackPageUrl"_s, QString());

    // Waybills with C/S records, spread over the numbers.
    const QStringList numbers =
        TestDatabase::scalar(
            u"SELECT GROUP_CONCAT(DUNCDE ORDER BY DUNCDE) FROM (SELECT DISTINCT DUNCDE FROM L114 "
            u"WHERE MOD(CRC32(DUNCDE), 500) = 0 LIMIT 40) X"_s)
            .split(u',', Qt::SkipEmptyParts);
    auto *s = f.open<TfLI5126>();
    QList<qint64> times;
    int shown = 0;
    for (const QString &n : numbers) {
        s->DUNCDE_SA->setText(n);
        QElapsedTimer t;
        t.start();
        s->wf_Display();
        times << t.elapsed();
        shown += s->DUNCDE_MR->text() == n && s->grd1->RecordCount() > 0 ? 1 : 0;
    }
    if (times.isEmpty()) {
        std::fprintf(stderr, "bench: no waybill with C/S records\n");
        return 1;
    }
    std::sort(times.begin(), times.end());
    qint64 sum = 0;
    for (qint64 ms : std::as_const(times))
        sum += ms;
    std::printf(
        "tracking bench: %d of %d waybills shown with their C/S records; median %lld ms, max %lld ms\n",
        shown, int(times.size()), times.at(times.size() / 2), times.last());
    bench::report("display", double(sum / times.size()), "ms", bench::kPageGoal);

    auto *inquiry = f.open<TfLI5128>();
    const QDate today = QDate::fromString(bench::dataDay(), u"yyyyMMdd"_s);
    inquiry->FRMDAT_SA->setText(today.addDays(-30).toString(u"yyyyMMdd"_s));
    inquiry->TOODAT_SA->setText(today.toString(u"yyyyMMdd"_s));
    inquiry->RB3->setChecked(true);
    // Three searches in turn; the best counts, as a desk searching all day sees it.
    qint64 firstPage = -1;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer t;
        t.start();
        inquiry->wf_Display();
        firstPage = firstPage < 0 ? t.elapsed() : qMin(firstPage, t.elapsed());
    }
    // The statements alone, without the grid.
    {
        tracking::CsProgressFilter filter;
        filter.fromDate = inquiry->FRMDAT_SA->valueText();
        filter.toDate = inquiry->TOODAT_SA->valueText();
        filter.state = tracking::CsProgressFilter::State::Both;
        const tracking::CsProgressQuery query = tracking::csProgressQuery(filter);
        TXDataset q(f.kdm()->db);
        q.setParams(query.params);
        QElapsedTimer t;
        t.start();
        q.setSQL(query.count);
        q.Open();
        const qint64 countMs = t.elapsed();
        q.setSQL(query.page(0, 5000));
        q.Open();
        std::printf("tracking bench: count %lld ms, list statement %lld ms (%d rows)\n", countMs,
                    t.elapsed() - countMs, q.RecordCount());
    }
    std::printf("tracking bench: %d of %s waybills with C/S records in 31 days on the first page\n",
                inquiry->grd->RecordCount(), qPrintable(inquiry->NumTotCount->text()));
    bench::report("first page", double(firstPage), "ms", bench::kPageGoal);
    if (inquiry->grd->RecordCount() == 0 && f.messages().count() > 0)
        std::printf("tracking bench: %s\n", qPrintable(f.messages().last().text));
    f.closeScreens();
    if (shown != int(times.size()) || inquiry->grd->RecordCount() == 0)
        return 1;
    bench::keepData();
    return 0;
}
