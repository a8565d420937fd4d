// The daily statements over the generated bench data (200,000 waybills): the
// busiest customer's last 31 receipt days with their pickup counts, searched
// and shown. Best of three rounds: "daily statements ms".

#include "bench/pickups_daily.h"

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "platform/sqlquote.h"
#include "statements/tfli5117.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"

#include <QDate>
#include <QElapsedTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

// The best of three searches in ms on the data already generated; negative
// when the statement showed no days.
double benchDailyStatementsMs(ScreenFixture &f)
{
    const QString customer = TestDatabase::scalar(
        u"SELECT CUSCDE FROM L111 WHERE CUSCDE NOT IN ('', '미등록') GROUP BY CUSCDE ORDER BY COUNT(*) DESC LIMIT 1"_s);
    const QString last =
        TestDatabase::scalar(u"SELECT MAX(ADDDAT) FROM L111 WHERE CUSCDE = %1"_s.arg(sqlQuote(customer)));
    const QString from = QDate::fromString(last, u"yyyyMMdd"_s).addDays(-30).toString(u"yyyyMMdd"_s);
    gUserClass = u"사원"_s;
    gDPTCDE = u"103"_s;
    gLVLCDE.clear();
    double best = 1e300;
    for (int round = 0; round < 3; ++round) {
        auto *s = f.open<TfLI5117>();
        s->FRMDAT_SA->setText(from);
        s->TOODAT_SA->setText(last);
        s->CUSCDE_SA->setText(customer);
        QElapsedTimer t;
        t.start();
        s->wf_Find_CA();
        s->grd->repaint();
        best = std::min(best, t.nsecsElapsed() / 1e6);
        const int days = s->grd->RecordCount() - 1;
        f.closeScreens();
        if (days < 1)
            return -1;
        if (round == 0)
            std::printf("customer %s, %s..%s: %d days\n", qPrintable(customer), qPrintable(from),
                        qPrintable(last), days);
    }
    return best;
}
