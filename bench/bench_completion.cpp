// The completion screens over the generated bench data (200,000 waybills over
// 90 days):
//   first page ms: delivery completion's search of one agency's month (the
//                  agency delivering the most waybills, the 31 days up to the
//                  last pickup date), the count and the first 5,000 rows shown.
// Best of three rounds. Needs the private database of scripts/devdb.sh.

#include "bench/benchdata.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "platform/tremotedbdatabase.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tools/datagen/datagenerator.h"
#include "tracking/pagedlistbar.h"
#include "waybills/tfte5014.h"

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
    bench::generateData(u"L111, L222, L117, G101, J104"_s);
    const QString agency = TestDatabase::scalar(
        u"SELECT SABUNN FROM L222 WHERE SABUNN <> '' GROUP BY SABUNN ORDER BY COUNT(*) DESC LIMIT 1"_s);
    const QString last = TestDatabase::scalar(u"SELECT MAX(GIPDAT) FROM L111 WHERE PIKCHK = '1'"_s);
    const QString from = QDate::fromString(last, u"yyyyMMdd"_s).addDays(-30).toString(u"yyyyMMdd"_s);
    gUserClass = u"사원"_s;
    gAgencyEmployee.clear();

    double firstPage = 1e300;
    QString total, shown;
    for (int round = 0; round < 3; ++round) {
        auto *s = f.open<TfTE5014>();
        s->DAESAB_SA->setText(agency);
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(last);
        f.messages().clear();
        QElapsedTimer t;
        t.start();
        s->wf_Display();
        s->grd->repaint();
        firstPage = std::min(firstPage, t.nsecsElapsed() / 1e6);
        if (f.messages().count() > 0)
            bench::die("search", f.messages().last().text);
        total = s->bar->NumTotCount->text();
        shown = s->bar->NumCurCount->text();
        f.closeScreens();
    }
    std::printf("agency %s, %s to %s: %s rows, shown: %s\n", qPrintable(agency), qPrintable(from),
                qPrintable(last), qPrintable(total), qPrintable(shown));
    bench::report("first page", firstPage, "ms", bench::kPageGoal);
    bench::keepData();
    return 0;
}
