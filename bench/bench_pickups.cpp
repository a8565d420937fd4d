// The pickup statements over the generated bench data (200,000 waybills,
// about 1,000,000 scans) through the real server:
//   summary ratio:  the daily pickup statement per customer for a month, its
//                   agency subtotals and total included, against its
//                   statement alone through the remote database;
//   first page ms:  the waybills behind its total row: the count and the
//                   first 5,000 rows, shown.
// Best of three rounds. Needs the private database of scripts/devdb.sh.

#include "bench/benchdata.h"
#include "bench/benchrounds.h"
#include "bench/pickups_daily.h"
#include "framework/areas/tkccaledit.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "statements/tfli5145.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tools/datagen/datagenerator.h"
#include "tracking/pagedlistbar.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QLabel>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using bench::die;

struct Month
{
    QString from, to;
};

// The generated data and the month that ends on its last pickup date.
Month generateData()
{
    bench::generateData(u"L111, L003, L222, L117, L101, G101, J104, J117, J107"_s);
    const QString last = TestDatabase::scalar(u"SELECT MAX(GIPDAT) FROM L111 WHERE GIPDAT <> ''"_s);
    return {QDate::fromString(last, u"yyyyMMdd"_s).addDays(-30).toString(u"yyyyMMdd"_s), last};
}

// The pickup statement per customer: "summary ratio" and "first page ms".
void pickupStatementPerCustomer(ScreenFixture &f, const Month &month)
{
    double searchMs = 1e300, statementMs = 1e300, firstPage = 1e300, pageAlone = 1e300;
    int rows = 0;
    QString listed;
    for (int round = 0; round < 3; ++round) {
        auto *s = f.open<TfLI5145>();
        s->FRMDAT_SA->setText(month.from);
        s->TOODAT_SA->setText(month.to);
        QElapsedTimer t;
        t.start();
        s->wf_Find_CA();
        s->grd->repaint();
        searchMs = std::min(searchMs, t.nsecsElapsed() / 1e6);
        rows = s->grd->RecordCount();
        if (rows < 3)
            die("summary", f.messages().last().text);

        const InquiryStatement statement = s->summaryStatement();
        t.restart();
        TXDataset q(fKDM->db);
        q.setSQL(statement.sql);
        q.setParams(statement.params);
        if (!q.Open())
            die("statement", q.lastError());
        for (q.First(); !q.Eof(); q.Next())
            (void)q.Fields(0).AsString();
        statementMs = std::min(statementMs, t.nsecsElapsed() / 1e6);

        s->grd->goCell(s->grd->FindCi(u"GIPCNT"_s), rows);
        t.restart();
        s->grdDblClick();
        s->grd2->repaint();
        firstPage = std::min(firstPage, t.nsecsElapsed() / 1e6);
        if (s->grd2->RecordCount() != 5000)
            die("first page", QString::number(s->grd2->RecordCount()));
        listed = s->bar->NumTotCount->text();

        InquiryStatement list;
        if (!s->detailStatement(rows - 1, list))
            die("detail", u"no total row"_s);
        t.restart();
        TXDataset page(fKDM->db);
        page.setSQL(list.sql + u" limit 0,5000"_s);
        page.setParams(list.params);
        if (!page.Open())
            die("page statement", page.lastError());
        for (page.First(); !page.Eof(); page.Next())
            (void)page.Fields(0).AsString();
        pageAlone = std::min(pageAlone, t.nsecsElapsed() / 1e6);
        f.closeScreens();
    }
    std::printf("month %s..%s: %d rows with subtotals, %s waybills behind the total\n",
                qPrintable(month.from), qPrintable(month.to), rows, qPrintable(listed));
    std::printf("search ms: %.0f, statement alone ms: %.0f\n", searchMs, statementMs);
    bench::report("summary", searchMs, "ms", bench::kPageGoal);
    bench::report("summary ratio", searchMs / statementMs, "", bench::kRatioGoal, 2);
    std::printf("first page statement alone ms: %.0f\n", pageAlone);
    bench::report("first page", firstPage, "ms", bench::kPageGoal);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ScreenFixture f;
    if (!f.setUp(false))
        die("setup", f.errorText());
    const Month month = generateData();
    gUserClass = u"사원"_s;
    gDPTCDE = u"103"_s;
    pickupStatementPerCustomer(f, month);
    const double daily = benchDailyStatementsMs(f);
    if (daily < 0)
        die("daily statements", u"no days shown"_s);
    bench::report("daily statements", daily, "ms", bench::kPageGoal);
    bench::keepData();
    return 0;
}
