// The return rates over the generated bench data (200,000 waybills):
//   summary ratio:      the return pickup rate by branch for the last 30 days
//                       (the search shown) against running its statement alone;
//   lookups per second: the send-back request tool reading a workbook of 5,000
//                       waybill numbers and looking each one up.
// Best of three rounds each. Needs the private database of scripts/devdb.sh.

#include "bench/benchdata.h"
#include "bench/benchrounds.h"
#include "framework/areas/tkccaledit.h"
#include "framework/grid/bandedgrid.h"
#include "framework/session.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "platform/workbook/workbookwriter.h"
#include "rates/tfli3004.h"
#include "rates/tfli3011.h"
#include "shell/tfkdm.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tools/datagen/datagenerator.h"

#include <QApplication>
#include <QDate>
#include <QDir>

#include <cstdio>

using namespace Qt::StringLiterals;

using bench::die;

// Measures two screens in turn: the rate search against its bare statement, then the tool on a
// workbook written from the same data. The search screen is opened once and searched again in each
// round, and both screens stay open until the end.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ScreenFixture f;
    if (!f.setUp(false))
        die("setup", f.errorText());
    bench::generateData(u"L111, L003, L111_JOBS, L222, L117, L101"_s);
    // The latest entry date in the data stands for today, so the range does not depend on the
    // clock of the machine.
    const QString today = TestDatabase::scalar(u"SELECT MAX(ADDDAT) FROM L111"_s);
    // 29 days back gives 30 days with both ends counted: 20240330 gives 20240301.
    const QString from = QDate::fromString(today, u"yyyyMMdd"_s).addDays(-29).toString(u"yyyyMMdd"_s);
    gUserClass = u"사원"_s;
    gDPTCDE = u"103"_s;

    auto *s = f.open<TfLI3004>();
    s->FRMDAT_SA->setText(from);
    s->TOODAT_SA->setText(today);
    // Taken once, after the dates are set. It is a copy, so a later change of the date fields
    // would not reach the statement timed alone.
    const RateScreen::Summary summary = s->summaryStatement();
    const std::vector<double> best =
        bench::bestOfRounds({[&] {
                                 s->wf_Find_CA();
                                 s->cxGrid1BandedTableView1->repaint();
                                 // Any message counts as a failed search, since a good one is
                                 // expected to show none.
                                 if (f.messages().count() > 0)
                                     die("summary", f.messages().last().text);
                             },
                             [&] {
                                 TXDataset q(fKDM->db);
                                 q.setSQL(summary.sql);
                                 q.setParams(QVariantHash(summary.params.cbegin(), summary.params.cend()));
                                 if (!q.Open())
                                     die("statement", q.lastError());
                                 // Every field of every row is converted here, so the time alone
                                 // includes reading the full result and not just running the
                                 // statement.
                                 for (q.First(); !q.Eof(); q.Next())
                                     for (int i = 0; i < q.FieldCount(); ++i)
                                         (void)q.Fields(i).AsString();
                             }},
                            3);
    // The results stand in the order of the functions passed in, the screen first.
    const double screenMs = best[0], aloneMs = best[1];
    std::printf("agencies: %d, requests: %s, screen %.0f ms, statement alone %.0f ms\n",
                s->cxGrid1BandedTableView1->RecordCount() - 1,
                qPrintable(s->cxGrid1BandedTableView1->text(0, u"YEACNT"_s)), screenMs, aloneMs);
    bench::report("summary", screenMs, "ms", bench::kPageGoal);
    bench::report("summary ratio", screenMs / aloneMs, "", bench::kRatioGoal, 2);

    // 5,000 waybill numbers of the data in column A.
    TXDataset numbers(fKDM->db);
    // Many waybills share an entry date, so the waybill number decides among them and the same
    // data gives the same 5,000 numbers on each run.
    numbers.setSQL(u"SELECT DUNCDE FROM L111 ORDER BY ADDDAT DESC, DUNCDE LIMIT 5000"_s);
    if (!numbers.Open())
        die("numbers", numbers.lastError());
    const QString path = QDir::temp().filePath(u"bench_return_rates.xlsx"_s);
    {
        // The block ends the writer's life before the tool opens the file.
        workbook::WorkbookWriter w(path);
        const int sheet = w.addSheet(u"Sheet1"_s);
        w.writeText(sheet, 1, 1, u"운송장번호"_s);
        // Row 1 holds the heading, so 5,000 numbers fill the rows 2 to 5001.
        int row = 2;
        for (numbers.First(); !numbers.Eof(); numbers.Next())
            w.writeText(sheet, row++, 1, numbers.Fields(0).AsString());
        if (!w.save())
            die("workbook", w.errorText());
    }
    auto *tool = f.open<TfLI3011>();
    qsizetype looked = 0;
    const double toolMs = bench::bestOfRounds({[&] {
                                                  // Emptied first so that the count taken below
                                                  // belongs to this round alone.
                                                  tool->records.clear();
                                                  if (!tool->wf_Grd_Display(path))
                                                      die("send-back", f.messages().last().text);
                                                  // Each round overwrites the count. All of them read
                                                  // the same file, so the last count fits the best
                                                  // time.
                                                  looked = tool->records.size();
                                              }},
                                              3)
                              .front();
    // Only now, because every round reads the file again.
    QFile::remove(path);
    std::printf("numbers: %lld in %.0f ms\n", qlonglong(looked), toolMs);
    // Uses the number of records the tool really holds, not the 5,000 asked for: 5,000 in 2,500 ms
    // gives 2,000 per second.
    bench::report("lookups per second", looked / (toolMs / 1000.0), "", "");
    f.closeScreens();
    bench::keepData();
    return 0;
}
