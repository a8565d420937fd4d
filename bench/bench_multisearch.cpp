// The multi-condition waybill search on the benchmark data (200,000 waybills
// of 90 days): a receiver-telephone search over 13 months, timed
//   (a) through the screen: its conditions, its 13 month slices, the grid
//       filled and numbered;
//   (b) as the same slice statements alone through the remote database, every
//       field read as text.
// Five rounds in turn, the best of each counts. Prints "search ms" (a) and
// "search ratio" (a over b).
//
// Needs the private database of scripts/devdb.sh (PARVEX_TEST_ENV), as the tests.

#include "bench/benchdata.h"
#include "bench/benchrounds.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tracking/multisearch.h"
#include "tracking/tfli5127.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QRadioButton>

#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using bench::bestOfRounds;
using bench::die;
using namespace tracking::multisearch;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ScreenFixture f;
    if (!f.setUp())
        die("setup", f.errorText());
    gUserClass = u"사원"_s;

    bench::generateData({});
    const QString today = bench::dataDay();
    std::printf("bench data: %s waybills up to %s\n",
                qPrintable(TestDatabase::scalar(u"SELECT COUNT(*) FROM L111"_s)), qPrintable(today));

    // The last eight digits of a receiver's mobile number, typed with a dash.
    const QString mobile = TestDatabase::scalar(
        u"SELECT REPLACE(MODTEL, '-', '') FROM L111 WHERE MODTEL <> '' ORDER BY DUNCDE LIMIT 1 OFFSET 1000"_s);
    if (mobile.size() < 8)
        die("telephone", mobile);
    const QString typed = mobile.right(8).left(4) + u'-' + mobile.right(4);
    const QString from = QDate::fromString(today, u"yyyyMMdd"_s).addMonths(-12).toString(u"yyyyMM01"_s);

    auto *s = f.open<TfLI5127>();
    s->FRMDAT_SA->setText(from);
    s->TOODAT_SA->setText(today);
    s->OWNTEL_SA->setText(typed);
    s->RB3->setChecked(true);
    const Conditions c = s->conditions();
    const auto plan = monthSlices(from, today);
    if (!plan || plan->slices.size() != kMaxSlices)
        die("slices", from + u" "_s + today);
    const SliceQuery query = sliceQuery(c, Scope::fromSession());

    int rows = 0;
    const auto screen = [&] {
        s->wf_Find_CA();
        rows = s->grd->TextArrayRows();
        if (rows == 0 || f.messages().count() != 0)
            die("search", f.messages().last().text);
    };
    qsizetype chars = 0;
    const auto alone = [&] {
        int n = 0;
        for (const MonthSlice &slice : plan->slices) {
            TXDataset q(fKDM->db);
            q.setSQL(query.sql);
            q.setParams(query.paramsFor(slice));
            if (!q.Open())
                die("slice", q.lastError());
            for (q.First(); !q.Eof(); q.Next()) {
                ++n;
                for (int i = 0; i < q.FieldCount(); ++i)
                    chars += q.Fields(i).AsString().size();
            }
        }
        if (n == 0)
            die("slices", u"no row"_s);
    };
    const std::vector<double> ms = bestOfRounds({screen, alone});
    std::printf("receiver telephone \"%s\", %s to %s: %d rows in %d month slices\n", qPrintable(typed),
                qPrintable(from), qPrintable(today), rows, int(plan->slices.size()));
    std::printf("slice statements alone ms: %.1f\n", ms[1]);
    bench::report("search", ms[0], "ms", bench::kPageGoal);
    bench::report("search ratio", ms[0] / ms[1], "", bench::kRatioGoal, 2);
    f.closeScreens();
    bench::keepData();
    return 0;
}
