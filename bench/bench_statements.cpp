// The shipment statements over the generated bench data (200,000 waybills
// over 90 days):
//   summary ratio:  the shipments by branch of the busiest agency over its
//                   last 31 days, the whole search and fill against running
//                   its statement alone through the remote database;
//   first page ms:  the list behind the total row's pickups, its first page;
//   month grid ms:  the customer shipment status of the last month, both tabs;
//   and, for a look, the shipments by fare of every customer over 31 days.
// Best of three rounds each.

#include "bench/benchdata.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/bandedgrid.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "platform/sqlquote.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "statements/tfli5133.h"
#include "statements/tfli5154.h"
#include "statements/tfti5103.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tools/datagen/datagenerator.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ScreenFixture f;
    if (!f.setUp(false))
        bench::die("setup", f.errorText());
    bench::generateData(u"L111, L222, L117, L003, L101, G101, J104"_s);
    gUserClass = u"사원"_s;
    gAgencyEmployee.clear();
    const QString today = TestDatabase::scalar(u"SELECT MAX(GIPDAT) FROM L111"_s);
    const QString from = QDate::fromString(today, u"yyyyMMdd"_s).addDays(-30).toString(u"yyyyMMdd"_s);
    const QString agency = TestDatabase::scalar(
        u"SELECT A.SABUNN FROM L222 A JOIN L111 B ON (A.ADDDAT = B.ADDDAT AND A.DUNCDE = B.DUNCDE) WHERE "
        u"B.GIPDAT BETWEEN %1 AND %2 AND B.PIKCHK = '1' GROUP BY A.SABUNN ORDER BY COUNT(*) DESC LIMIT 1"_s
            .arg(sqlQuote(from), sqlQuote(today)));

    double screenMs = 1e300, aloneMs = 1e300, pageMs = 1e300;
    QString picked, listed;
    int groups = 0;
    for (int round = 0; round < 3; ++round) {
        auto *s = f.open<TfTI5103>();
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(today);
        s->DAESAB_SA->setText(agency);
        QElapsedTimer t;
        t.start();
        s->wf_Find_CA();
        screenMs = std::min(screenMs, t.nsecsElapsed() / 1e6);
        groups = s->cxGrid1BandedTableView1->RecordCount() - 1;
        picked = s->cxGrid1BandedTableView1->text(0, u"GIPCNT"_s);
        if (groups < 1)
            bench::die("summary", f.messages().count() ? f.messages().last().text : u"no rows"_s);

        QHash<QString, QVariant> params;
        QString filter;
        const QString sql = s->summarySql(params, filter);
        t.restart();
        TXDataset q(fKDM->db);
        q.setSQL(sql);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.setParam(it.key(), it.value());
        if (!q.Open())
            bench::die("statement", q.lastError());
        for (q.First(); !q.Eof(); q.Next())
            for (int i = 0; i < q.FieldCount(); ++i)
                (void)q.Fields(i).AsString();
        aloneMs = std::min(aloneMs, t.nsecsElapsed() / 1e6);

        t.restart();
        s->cxGrid1BandedTableView1CellDblClick(0, u"GIPCNT"_s);
        s->grd2->repaint();
        pageMs = std::min(pageMs, t.nsecsElapsed() / 1e6);
        listed = QString::number(s->grd2->RecordCount());
        f.closeScreens();
    }
    std::printf("agency %s, %s picked up in 31 days, %d branches; list rows: %s\n", qPrintable(agency),
                qPrintable(picked), groups, qPrintable(listed));
    std::printf("summary ms: %.0f, statement alone ms: %.0f\n", screenMs, aloneMs);
    bench::report("summary", screenMs, "ms", bench::kPageGoal);
    bench::report("summary ratio", screenMs / aloneMs, "", bench::kRatioGoal, 2);
    bench::report("first page", pageMs, "ms", bench::kPageGoal);

    double monthMs = 1e300;
    int customers = 0;
    for (int round = 0; round < 3; ++round) {
        auto *s = f.open<TfLI5154>();
        s->FRMDAT_SA->setText(today.left(6));
        QElapsedTimer t;
        t.start();
        s->pc1->setCurrentIndex(0);
        s->wf_Find_CA();
        s->pc1->setCurrentIndex(1);
        s->wf_Find_CA();
        monthMs = std::min(monthMs, t.nsecsElapsed() / 1e6);
        customers = s->grd->RecordCount() - 1;
        f.closeScreens();
    }
    std::printf("month %s: %d customers\n", qPrintable(today.left(6)), customers);
    bench::report("month grid", monthMs, "ms", bench::kPageGoal);

    // The shipments by fare of all customers over the 31 days, each
    // customer's prices read on its own.
    double fareMs = 1e300;
    int priced = 0;
    for (int round = 0; round < 3; ++round) {
        auto *s = f.open<TfLI5133>();
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(today);
        QElapsedTimer t;
        t.start();
        s->wf_Find_CA();
        fareMs = std::min(fareMs, t.nsecsElapsed() / 1e6);
        priced = int(s->records().size()) - 1;
        f.closeScreens();
    }
    std::printf("fares of %d customers ms: %.0f\n", priced, fareMs);
    bench::keepData();
    return 0;
}
