// Freight information correction over the generated bench data (200,000
// waybills over 90 days):
//   freight first page ms: the detailed search of the last month by receipt
//                          date, its count and its first 5,000 rows in the
//                          grid (painted).
// Best of three rounds. Needs the private database of scripts/devdb.sh.

#include "bench/benchdata.h"
#include "framework/areas/tkccaledit.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "platform/tremotedbdatabase.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tools/datagen/datagenerator.h"
#include "tracking/pagedlistbar.h"
#include "waybills/tfle5127.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QLabel>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ScreenFixture f;
    if (!f.setUp(false))
        bench::die("setup", f.errorText());
    bench::generateData({});
    const QString today = TestDatabase::scalar(u"SELECT MAX(ADDDAT) FROM L111"_s);
    const QString from = QDate::fromString(today, u"yyyyMMdd"_s).addDays(-30).toString(u"yyyyMMdd"_s);
    gUserClass = u"사원"_s;
    gDPTCDE = u"104"_s;

    double firstPage = 1e300;
    QString total;
    int loaded = 0;
    for (int round = 0; round < 3; ++round) {
        auto *s = f.open<TfLE5127>();
        s->ADDDAT_SA->setText(from);
        s->ADDDA1_SA->setText(today);
        QElapsedTimer t;
        t.start();
        s->wf_Find_CA();
        s->grd->repaint();
        firstPage = std::min(firstPage, t.nsecsElapsed() / 1e6);
        if (f.messages().count() > 0)
            bench::die("search", f.messages().last().text);
        total = s->bar->NumTotCount->text();
        loaded = s->grd->RecordCount();
        f.closeScreens();
    }
    std::printf("rows in the month: %s, loaded: %d\n", qPrintable(total), loaded);
    bench::report("freight first page", firstPage, "ms", bench::kPageGoal);
    bench::keepData();
    return 0;
}
