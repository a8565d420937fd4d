/*
 * Shows return pickup counts and rates per pickup agency for a registration-date range. The
 * constructor declares the search fields, the bands and the return list, and wf_InitForm() starts
 * with today's date. Each display builds its query in summaryStatement(), hands it to runSummary()
 * and then rewrites one column of the grid. detailSql() uses the same pickupCounts() and the same
 * range on B.ADDDAT, so a change to either belongs in both methods.
 */
#include "tfli3004.h"

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/bandedgrid.h"
#include "rates/returnlist.h"

#include <QComboBox>
#include <QDate>

#include <tuple>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLI3004>(u"TfLI3004"_s);

TfLI3004::TfLI3004()
    : ReturnRateScreen(u"LI3004"_s, u"지사별 반품집하율 조회"_s,
                       {.find = FindMode::SummaryOnly,
                        .buttons = {FindB, CloseB},
                        .nick1Caption = u"엑셀저장"_s,
                        .detailColumns = pickupCountNames()})
{
    SA->setFieldColumns(3);
    addCustomerFareFields(*this, u"거래처"_s);
    std::tie(BIZSAB_SA, BIZSABDSC_SA) = addSalesAgencyEdit();

    const BandSpec number{.width = 50, .columns = {{u"COLCNT"_s, u"행번"_s}}, .align = alCenter};
    // YEADAE is hidden but has to stay a column: detailSql() pairs it with A.YEADAE as the key
    // that ties a row's list to its agency.
    const BandSpec key{.width = 90,
                       .columns = {{u"YEADAE"_s, u"집하대리점"_s}, {u"GISNME"_s, u"집하점"_s}},
                       .hiddenColumns = {u"YEADAE"_s},
                       .align = alLeft};
    declareBands(QList<BandSpec>{number, key} + pickupBands());
    declareReturnList({u"COLCNT"_s, u"CUSNME"_s, u"DUNCDE"_s, u"DUNGBN"_s,    u"ADMCHH"_s,    u"ADDDAT"_s,
                       u"JNGCDE"_s, u"WIPGBN"_s, u"ORDCDE"_s, u"SNDNME"_s,    u"MEMNME"_s,    u"OWNTEL"_s,
                       u"MODTEL"_s, u"OWNADD"_s, u"CUSDAE"_s, u"GIPDAT"_s,    u"GIPJIS"_s,    u"GIPSAW"_s,
                       u"BAEJIS"_s, u"DATETM"_s, u"REVMAN"_s, u"MIIGBNDSC"_s, u"MIGGBNDSC"_s, u"CHNCDE"_s,
                       u"SOOYOO"_s, u"JUPNME"_s},
                      {{u"SOOYOO"_s, u"A.BANSOO"_s}});
}

void TfLI3004::wf_InitForm()
{
    startSearch(QDate::currentDate().toString(u"yyyyMMdd"_s));
}

void TfLI3004::wf_Display()
{
    correctSearchDates();
    if (!runSummary(summaryStatement()))
        return;
    // An agency's labels printed stay unformatted; the total's is formatted.
    auto *view = cxGrid1BandedTableView1;
    // Row 0 is the total row and keeps its format, so the loop starts at 1. QString::number writes
    // plain digits, so a count of 1234 appears without a group separator; text that yields no
    // count is left as it is.
    for (int r = 1; r < view->RecordCount(); ++r) {
        qint64 n = 0;
        if (rates::countOfText(view->text(r, u"GIIPYO"_s), n))
            view->setText(r, u"GIIPYO"_s, QString::number(n));
    }
}

RateScreen::Summary TfLI3004::summaryStatement() const
{
    QHash<QString, QVariant> params = dateParams();
    QString filter = rates::fareCondition(WIPGBN_SA->currentIndex()) + customerCondition(params);
    // The kind and the agency shown in the search area restrict it too.
    filter += rates::kindCondition(SNGGBN_SA->currentIndex());
    // An empty code means all agencies. The condition and its bound value are added together,
    // since a placeholder without a value would make the query fail.
    if (!BIZSAB_SA->text().isEmpty()) {
        filter += u" AND A.YEADAE = :BIZSAB"_s;
        params.insert(u"BIZSAB"_s, BIZSAB_SA->text());
    }
    // Requests with an empty agency code would otherwise form a group of their own. Every piece of
    // the filter begins with AND, so the pieces can simply be joined behind the WHERE clause's
    // date range.
    filter += u" AND A.YEADAE <> '' AND B.CUSCDE <> 'SK00003'"_s;
    // Counted off two indexes that hold every column tested (L222_YEADAE in the
    // agencies' order, L111_DUNCDE by the progress row's key) instead of the
    // period's whole rows: the server would read those by the primary keys.
    const QString sql = u"SELECT A.YEADAE AS YEADAE, MIN(C.KORNME) AS GISNME, "_s +
                        rates::countSelectSql(pickupCounts()) +
                        u" FROM L222 A FORCE INDEX (L222_YEADAE) JOIN L111 B FORCE INDEX (L111_DUNCDE) ON "
                        u"(A.ADDDAT = B.ADDDAT AND A.DUNCDE = B.DUNCDE)"
                        u" LEFT OUTER JOIN L101 C ON (A.YEADAE = C.SABUNN)"
                        u" WHERE B.ADDDAT BETWEEN :FRMDAT AND :TOODAT"_s +
                        filter + u" GROUP BY A.YEADAE ORDER BY A.YEADAE"_s;
    return {.sql = sql,
            .params = params,
            .filter = filter,
            .counts = pickupCounts(),
            .rates = pickupRates(),
            .totalColumn = u"GISNME"_s,
            .keyColumns = {u"YEADAE"_s, u"GISNME"_s}};
}

// The date condition repeats the one in the summary's WHERE; a different range here would make a
// list disagree with the count it was opened from. Rows come by date, then by agency.
rates::detaillist::Statement TfLI3004::detailSql(int rcol, bool forExport,
                                                 QHash<QString, QVariant> &params) const
{
    // The total row lists every agency.
    return rowListSql(pickupCounts(), rcol, u"B.ADDDAT BETWEEN :FRMDAT AND :TOODAT"_s,
                      {u"YEADAE"_s, u"A.YEADAE"_s}, u"B.ADDDAT, A.YEADAE"_s, forExport, params);
}
