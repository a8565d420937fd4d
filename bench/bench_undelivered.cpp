// The undelivered, missing pickup scan and staff count inquiries over the
// generated bench data (200,000 waybills over 90 days):
//   summary ms:        the undelivered summary of 31 days over all agencies,
//                      searched and shown;
//   aggregation ratio: the worst, among the undelivered summary, the missing
//                      pickup scan summary and the staff counts, of the whole
//                      search and fill against its statement run alone
//                      through the remote database.
// Best of five rounds each. Needs the private database of scripts/devdb.sh.

#include "bench/benchdata.h"
#include "bench/benchrounds.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "platform/sqlquote.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"
#include "shell/tfkdm.h"
#include "tests/support/screenfixture.h"
#include "tests/support/testdatabase.h"
#include "tools/datagen/datagenerator.h"
#include "tracking/tfli3007.h"
#include "tracking/tfli3016.h"
#include "tracking/tfti5145.h"

#include <QApplication>
#include <QDate>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The statement alone: opened and every field of every row read.
int runAlone(const InquiryStatement &s)
{
    TXDataset q(fKDM->db);
    q.setSQL(s.sql);
    q.setParams(s.params);
    if (!q.Open())
        bench::die("statement", q.lastError());
    for (q.First(); !q.Eof(); q.Next()) {
        for (int i = 0; i < q.FieldCount(); ++i)
            (void)q.Fields(i).AsString();
    }
    return q.RecordCount();
}

// A search that found nothing measures nothing worth having.
void noMessages(ScreenFixture &f, const char *what)
{
    if (f.messages().count() > 0)
        bench::die(what, f.messages().last().text);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ScreenFixture f;
    if (!f.setUp(false))
        bench::die("setup", f.errorText());
    bench::generateData({});
    const QString today = TestDatabase::scalar(u"SELECT MAX(ADDDAT) FROM L111"_s);
    const QString from = QDate::fromString(today, u"yyyyMMdd"_s).addDays(-30).toString(u"yyyyMMdd"_s);
    // The busiest delivering agency and the sales agency with the most pickups.
    const QString agency = TestDatabase::scalar(
        u"SELECT SABUNN FROM L222 WHERE SABUNN <> '' GROUP BY SABUNN ORDER BY COUNT(*) DESC LIMIT 1"_s);
    // The generated data has hardly any waybill without its pickup scan: the statement's work is the
    // same whatever it finds.
    const QString sales = TestDatabase::scalar(
        u"SELECT C.BIZSAB FROM L111 A JOIN L003 C ON (C.CUSCDE = A.CUSCDE) WHERE C.BIZSAB <> '' AND A.GIPDAT >= "_s +
        sqlQuote(from) + u" GROUP BY C.BIZSAB ORDER BY COUNT(*) DESC LIMIT 1"_s);
    gUserClass = u"사원"_s;
    gAgencyEmployee.clear();
    gDPTCDE = u"104"_s;

    auto *undelivered = f.open<TfLI3016>();
    undelivered->FRMDAT_SA->setText(from);
    undelivered->TOODAT_SA->setText(today);
    auto *missing = f.open<TfTI5145>();
    missing->FRMDAT_SA->setText(from);
    missing->TOODAT_SA->setText(today);
    missing->SABUNN_SA->setText(sales);
    auto *staff = f.open<TfLI3007>();
    staff->FRMDAT_SA->setText(from);
    staff->TOODAT_SA->setText(today);
    staff->DAESAB_SA->setText(agency);

    const InquiryStatement undeliveredSql = undelivered->summaryStatement();
    const InquiryStatement missingSql = missing->summaryStatement();
    const InquiryStatement staffSql = staff->summaryStatement();
    int rows[3] = {};
    const std::vector<double> ms = bench::bestOfRounds({
        [&] {
            undelivered->wf_Find_CA();
            undelivered->grd->repaint();
            noMessages(f, "undelivered");
        },
        [&] { rows[0] = runAlone(undeliveredSql); },
        [&] {
            missing->wf_Find_CA();
            missing->grd->repaint();
            f.messages().clear(); // none found is an answer here
        },
        [&] { rows[1] = runAlone(missingSql); },
        [&] {
            staff->wf_Find_CA();
            staff->grd->repaint();
            noMessages(f, "staff counts");
        },
        [&] { rows[2] = runAlone(staffSql); },
    });
    std::printf("undelivered: %d rows, %.0f ms (statement %.0f ms)\n", rows[0], ms[0], ms[1]);
    std::printf("missing pickup scans of %s: %d rows, %.0f ms (statement %.0f ms)\n", qPrintable(sales),
                rows[1], ms[2], ms[3]);
    std::printf("staff counts of %s: %d rows, %.0f ms (statement %.0f ms)\n", qPrintable(agency), rows[2],
                ms[4], ms[5]);
    bench::report("summary", ms[0], "ms", bench::kPageGoal);
    bench::report("aggregation ratio", std::max({ms[0] / ms[1], ms[2] / ms[3], ms[4] / ms[5]}), "",
                  bench::kRatioGoal, 2);
    f.closeScreens();
    bench::keepData();
    return 0;
}
