// The delivery data inquiry over the generated bench data (200,000 waybills
// over 90 days):
//   first page ms: a search of 31 days without customer, the count and the
//                  first 5,000 rows shown in the list (painted);
//   export ratio:  the workbook export of the last 21 days (about 50,000 rows) against
//                  fetching the same rows page by page alone.
// Best of three rounds each. Needs the private database of scripts/devdb.sh.

#include "bench/benchdata.h"
#include "framework/areas/tkccaledit.h"
#include "framework/lists/listexport.h"
#include "framework/lists/listview.h"
#include "framework/session.h"
#include "platform/tremotedbdatabase.h"
#include "shell/tfkdm.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tools/datagen/datagenerator.h"
#include "tracking/tfli5135.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QRadioButton>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The shared machine's /tmp is cleaned under the database's feet at times: a
// statement then loses its on-disk temporary table. That is no result of the
// inquiry; the bench says so and measures nothing more.
[[noreturn]] void lostTemporaryFiles(const QString &detail)
{
    std::printf("bench: not measured, the database lost a temporary file: %s\n", qPrintable(detail));
    std::exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ScreenFixture f;
    if (!f.setUp(false))
        bench::die("setup", f.errorText());
    bench::generateData(u"L111, L003, L109, L111_JOBS, L111_HJ, J117, L222, L117, L101"_s);
    const QString today = TestDatabase::scalar(u"SELECT MAX(ADDDAT) FROM L111"_s);
    const QString from = QDate::fromString(today, u"yyyyMMdd"_s).addDays(-31).toString(u"yyyyMMdd"_s);
    gUserClass = u"사원"_s;
    gCustomerSelect = u"N"_s;
    gLVLCDE.clear();

    double firstPage = 1e300;
    qint64 shown = 0, total = 0;
    for (int round = 0; round < 3; ++round) {
        auto *s = f.open<TfLI5135>();
        s->cxRB3->setChecked(true);
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(today);
        QElapsedTimer t;
        t.start();
        s->wf_Find_CA();
        if (f.messages().count() > 0 && f.messages().last().text.contains(u"Errcode: 2"_s))
            lostTemporaryFiles(f.messages().last().text);
        s->cxGridTableView1->repaint();
        firstPage = std::min(firstPage, t.nsecsElapsed() / 1e6);
        shown = s->cxGridTableView1->list()->rowCount();
        total = s->NumTotCount->text().remove(u',').toLongLong();
        f.closeScreens();
    }
    std::printf("rows in 31 days: %lld, shown: %lld\n", total, shown);
    bench::report("first page", firstPage, "ms", bench::kPageGoal);

    // About 50,000 rows: the last 21 days.
    auto *s = f.open<TfLI5135>();
    s->cxRB3->setChecked(true);
    s->FRMDAT_SA->setText(QDate::fromString(today, u"yyyyMMdd"_s).addDays(-21).toString(u"yyyyMMdd"_s));
    s->TOODAT_SA->setText(today);
    const framework::lists::ExportSource source = s->exportSource(5000);
    QList<framework::lists::ExportColumn> columns;
    const auto &model = *s->cxGridTableView1->list();
    for (const int c : s->cxGridTableView1->shownColumnsInViewOrder())
        columns << framework::lists::ExportColumn{model.columns().at(c).name, model.columns().at(c).caption};
    const QString path = QDir::temp().filePath(u"bench_delivery_inquiry.xlsx"_s);
    double exportMs = 1e300, fetchMs = 1e300;
    qint64 exported = 0, fetched = 0;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer t;
        t.start();
        const auto result = framework::lists::exportWorkbook(source, columns, path, u"Sheet1H_V4"_s);
        if (!result.ok && result.detail.contains(u"Errcode: 2"_s))
            lostTemporaryFiles(result.detail);
        if (!result.ok)
            bench::die("export", result.error + u' ' + result.detail);
        exportMs = std::min(exportMs, t.nsecsElapsed() / 1e6);
        exported = result.rows;

        // The same rows read the export's way, page by page, and nothing done with them.
        t.restart();
        const auto read = framework::lists::readExportRows(source, columns,
                                                           [](qint64, const QStringList &) { return true; });
        if (!read.ok && read.detail.contains(u"Errcode: 2"_s))
            lostTemporaryFiles(read.detail);
        if (!read.ok)
            bench::die("fetch", read.error + u' ' + read.detail);
        fetched = read.rows;
        fetchMs = std::min(fetchMs, t.nsecsElapsed() / 1e6);
    }
    QFile::remove(path);
    if (exported != fetched)
        bench::die("export", u"the export wrote %1 rows of %2"_s.arg(exported).arg(fetched));
    std::printf("exported rows: %lld in %.0f ms, fetched alone: %lld in %.0f ms\n", exported, exportMs,
                fetched, fetchMs);
    bench::report("export ratio", exportMs / fetchMs, "", bench::kRatioGoal, 2);
    f.closeScreens();
    bench::keepData();
    return 0;
}
