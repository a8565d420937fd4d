// The delivery rate by date over the generated bench data (200,000 waybills,
// about 1,000,000 scans):
//   summary ratio:  the search of a month, banded fill included, against the
//                   summary statement alone through the remote database;
//   first page ms:  the list of the month's pickup count, the first 5,000 rows
//                   with their scan sub-queries, shown;
//   export rows per second: the text export of that list.
// Best of three rounds for the first two. Needs the private database of scripts/devdb.sh.

#include "bench/benchdata.h"
#include "framework/areas/tkccaledit.h"
#include "framework/grid/bandedgrid.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "rates/tfli3001.h"
#include "shell/tfkdm.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tools/datagen/datagenerator.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>

#include <cstdio>

using namespace Qt::StringLiterals;

// Searches and shows the month three times on a newly opened screen each, keeping the best times,
// and then exports the list once from one more screen. The dates come from the generated data, so
// generateData has to run before the month is worked out.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ScreenFixture f;
    if (!f.setUp(false))
        bench::die("setup", f.errorText());
    bench::generateData(u"L111, L003, L222, L117, L101, G101, J104, J117"_s);
    // Dates are fixed-width yyyyMMdd text, so the greatest text is also the latest day.
    const QString last = TestDatabase::scalar(u"SELECT MAX(GIPDAT) FROM L111 WHERE GIPDAT <> ''"_s);
    // Going back 30 days makes a range of 31 calendar days: 20240331 gives 20240301.
    const QString from = QDate::fromString(last, u"yyyyMMdd"_s).addDays(-30).toString(u"yyyyMMdd"_s);
    gUserClass = u"사원"_s;
    gDPTCDE = u"103"_s;

    // Start values no real timing reaches, so the first round always replaces them.
    double searchMs = 1e300, statementMs = 1e300, firstPage = 1e300;
    QString picked;
    for (int round = 0; round < 3; ++round) {
        auto *s = f.open<TfLI3001>();
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(last);
        QElapsedTimer t;
        t.start();
        s->wf_Find_CA();
        // repaint() draws at once, where update() would only queue the drawing and leave it out of
        // the time.
        s->cxGrid1BandedTableView1->repaint();
        searchMs = std::min(searchMs, t.nsecsElapsed() / 1e6);
        if (s->cxGrid1BandedTableView1->RecordCount() < 2)
            bench::die("summary", f.messages().last().text);

        // The statement comes from the screen while its date fields still hold the searched month,
        // so both timings cover the same dates. Building the text happens before the clock
        // restarts.
        QHash<QString, QVariant> params;
        QString filter;
        const QString sql = s->summarySql(params, filter);
        t.restart();
        TXDataset q(fKDM->db);
        q.setSQL(sql);
        q.setParams(QVariantHash(params.cbegin(), params.cend()));
        if (!q.Open())
            bench::die("statement", q.lastError());
        // Walks through the whole result but converts just the first field of each row.
        for (q.First(); !q.Eof(); q.Next())
            (void)q.Fields(0).AsString();
        statementMs = std::min(statementMs, t.nsecsElapsed() / 1e6);

        picked = s->cxGrid1BandedTableView1->text(0, u"GIPCNT"_s);
        t.restart();
        s->cxGrid1BandedTableView1CellDblClick(0, u"GIPCNT"_s);
        s->grd2->repaint();
        firstPage = std::min(firstPage, t.nsecsElapsed() / 1e6);
        // The first page must be full, so the data needs at least 5,000 waybills in the clicked
        // count; a smaller set stops here.
        if (s->grd2->RecordCount() != 5000)
            bench::die("first page", QString::number(s->grd2->RecordCount()));
        f.closeScreens();
    }
    std::printf("month %s..%s, picked up: %s\n", qPrintable(from), qPrintable(last), qPrintable(picked));
    std::printf("search ms: %.0f, statement alone ms: %.0f\n", searchMs, statementMs);
    bench::report("summary", searchMs, "ms", bench::kPageGoal);
    // Both figures are the best of their own three, perhaps from different rounds: 300 ms over 200
    // ms gives 1.5.
    bench::report("summary ratio", searchMs / statementMs, "", bench::kRatioGoal, 2);
    bench::report("first page", firstPage, "ms", bench::kPageGoal);

    // The export works on the list the double-click opens and on the column kept in the screen's
    // state, so search and click must come first. Neither is in the export time.
    auto *s = f.open<TfLI3001>();
    s->FRMDAT_SA->setText(from);
    s->TOODAT_SA->setText(last);
    s->wf_Find_CA();
    s->cxGrid1BandedTableView1CellDblClick(0, u"GIPCNT"_s);
    const QString path = QDir::temp().filePath(u"bench_rates.txt"_s);
    QFile::remove(path);
    QElapsedTimer t;
    t.start();
    if (!s->wf_Save_Exl(path, s->state().column))
        bench::die("export", f.messages().last().text);
    const double seconds = t.nsecsElapsed() / 1e9;
    const QString written = s->Label8->text().section(u':', 1).trimmed();
    QFile::remove(path);
    std::printf("exported rows: %s in %.1f s\n", qPrintable(written), seconds);
    bench::report("export rows per second", written.toDouble() / seconds, "", "");
    f.closeScreens();
    bench::keepData();
    return 0;
}
