// The settlement inquiries over the generated bench data (2,000 customers,
// 200,000 waybills over 90 days, their settlement rows and return scans), on
// the last settled month:
//   statement ms:      the monthly statement, the agency list and the first
//                      agency's customer statement shown;
//   aggregation ratio: the settlement detail by box type of the month's rounds
//                      on the return scans, merged, against its statements
//                      run alone through the remote database.
// Best of three rounds each.

#include "bench/benchdata.h"
#include "bench/benchrounds.h"
#include "framework/areas/tkccaledit.h"
#include "framework/grid/bandedgrid.h"
#include "framework/session.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "settlement/boxtypesettlement.h"
#include "settlement/tfli5005.h"
#include "shell/tfkdm.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tools/datagen/datagenerator.h"

#include <QApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ScreenFixture f;
    if (!f.setUp(false))
        bench::die("setup", f.errorText());
    bench::generateData(u"L111_JN3, M007, J733, L003, L101, L500, L501, L503, L118"_s);
    const QString month = TestDatabase::scalar(u"SELECT MAX(JUUMON) FROM J733 WHERE BANGBN = 'Y'"_s);
    if (month.isEmpty())
        bench::die("data", u"no settled month"_s);
    gUserClass = u"슈퍼"_s;

    int agencies = 0, customers = 0;
    const auto statement = [&] {
        auto *s = f.open<TfLI5005>();
        s->TAXDAT_SA->setText(month);
        s->wf_Find_CA();
        s->grd->repaint();
        agencies = s->grd2->RecordCount() - 1;
        customers = s->grd->RecordCount() - 1;
        f.closeScreens();
    };

    settlement::BoxTypeSearch search;
    search.month = month;
    search.fromRound = 1;
    search.toRound = 5;
    qsizetype rows = 0;
    const auto aggregated = [&] {
        const settlement::BoxTypeResult r = settlement::searchBoxTypes(fKDM->db, search);
        if (!r.ok || r.returnBasis != u"Y"_s)
            bench::die("box types", r.error);
        rows = r.rows.size();
    };
    qint64 fetched = 0;
    const auto alone = [&] {
        fetched = 0;
        using settlement::BoxTypeStatement;
        for (const BoxTypeStatement which : {BoxTypeStatement::Periods, BoxTypeStatement::Rows,
                                             BoxTypeStatement::Basis, BoxTypeStatement::ReturnScans}) {
            TXDataset q(fKDM->db);
            settlement::prepareBoxTypeStatement(q, which, search);
            if (!q.Open())
                bench::die("statement", q.lastError());
            for (q.First(); !q.Eof(); q.Next()) {
                for (int i = 0; i < q.FieldCount(); ++i)
                    (void)q.Fields(i).AsString();
                ++fetched;
            }
        }
    };
    const std::vector<double> ms = bench::bestOfRounds({statement, aggregated, alone}, 3);
    std::printf("month %s: %d agencies, %d customers of the first\n", qPrintable(month), agencies, customers);
    bench::report("statement", ms[0], "ms", bench::kPageGoal);
    std::printf("box type rows: %lld in %.0f ms, statements alone: %lld rows in %.0f ms\n", qint64(rows),
                ms[1], fetched, ms[2]);
    bench::report("aggregation ratio", ms[1] / ms[2], "", bench::kRatioGoal, 2);
    bench::keepData();
    return 0;
}
