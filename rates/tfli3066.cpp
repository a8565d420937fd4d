/*
 * Counts waybills per customer for a date range and shows them with their rates, and opens a
 * detail list from a count. The list in counts() feeds both the summary statement and the detail
 * statement, so a number and the rows behind it rest on one condition. The constructor declares
 * fields, bands and list columns; wf_Display turns the fields into filter text with bound values
 * and runs the summary. Count names such as D10CNT tie all these together, so a rename has to be
 * made in every list.
 */
#include "tfli3066.h"

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/session.h"

#include <QComboBox>
#include <QDate>

using namespace Qt::StringLiterals;

// The variable exists for its initialiser, which registers the class under this name during static
// initialisation.
static const bool registered = framework::formclasses::add<TfLI3066>(u"TfLI3066"_s);

const QList<rates::CountSpec> &TfLI3066::counts()
{
    // The bands are cumulative from above 0; between 2 and 3 days is in none.
    static const QList<rates::CountSpec> list = [] {
        // WIPCNT and WIMCNT test one column for filled and blank, so a row with a non-null WIPDAT
        // falls in exactly one of them.
        QList<rates::CountSpec> c = {
            {u"GIPCNT"_s, {}},
            {u"WIPCNT"_s, u"A.WIPDAT <> ''"_s},
            {u"WIMCNT"_s, u"A.WIPDAT = ''"_s},
            {u"SACCNT"_s, u"A.SABDAT <> ''"_s},
            {u"BAECNT"_s, u"A.BAECDE IN ('01','02')"_s},
        };
        c << rates::leadTimeCounts({u"D10CNT"_s, u"D15CNT"_s, u"D20CNT"_s, u"D30CNT"_s});
        // A row with BAECDE '05' and a filled SABDAT counts in GIPMII, SACMII and MIICNT alike;
        // with a blank SABDAT it drops out of SACMII only. These columns overlap and are not meant
        // to add up.
        c << rates::CountSpec{u"GIPMII"_s, u"A.BAECDE NOT IN ('01','02')"_s}
          << rates::CountSpec{u"SACMII"_s, u"A.SABDAT <> '' AND A.BAECDE NOT IN ('01','02')"_s}
          << rates::CountSpec{u"MIICNT"_s, u"A.BAECDE = '05'"_s}
          << rates::CountSpec{u"BANCNT"_s, u"B.HANCDE = '1'"_s}
          << rates::CountSpec{u"CHBCNT"_s, u"B.HANCDE = '2'"_s};
        return c;
    }();
    return list;
}

TfLI3066::TfLI3066()
    : ReturnRateScreen(u"LI3066"_s, u"거래처별 배송률 조회"_s,
                       {.find = FindMode::SummaryOnly,
                        .buttons = {FindB, CloseB},
                        .detailColumns = {u"GIPCNT"_s, u"WIPCNT"_s, u"WIMCNT"_s, u"SACCNT"_s, u"BAECNT"_s,
                                          u"D10CNT"_s, u"D15CNT"_s, u"D20CNT"_s, u"D30CNT"_s, u"GIPMII"_s,
                                          u"SACMII"_s, u"MIICNT"_s, u"BANCNT"_s, u"CHBCNT"_s}})
{
    SA->setFieldColumns(4);
    addCustomerFareFields(*this, u"거래처"_s);
    // Each rate band pairs a count name from counts() with the name of its rate column.
    declareBands(customerBands() + QList<BandSpec>{
                                       rateBand(u"D+1.0(자정)"_s, 130, u"D10CNT"_s, u"D10RTO"_s),
                                       rateBand(u"D+1.5(오전10시)"_s, 153, u"D15CNT"_s, u"D15RTO"_s),
                                       rateBand(u"D+2"_s, 133, u"D20CNT"_s, u"D20RTO"_s),
                                       rateBand(u"D+3 이상"_s, 128, u"D30CNT"_s, u"D30RTO"_s),
                                       rateBand(u"집하기준"_s, 103, u"GIPMII"_s, u"GIPRTO"_s, u"미배송"_s),
                                       rateBand(u"배송출발기준"_s, 99, u"SACMII"_s, u"SACRTO"_s, u"미배송"_s),
                                       {.width = 80, .columns = {{u"MIICNT"_s, u"미배송사유"_s}}},
                                       {.width = 60, .columns = {{u"BANCNT"_s, u"반송"_s}}},
                                       {.width = 60, .columns = {{u"CHBCNT"_s, u"착지변경"_s}}},
                                   });
    declareReturnList({u"COLCNT"_s, u"CUSNME"_s, u"DUNCDE"_s, u"DUNGBN"_s, u"ADDDAT"_s,    u"JNGCDE"_s,
                       u"SCNJIS"_s, u"WIPGBN"_s, u"ORDCDE"_s, u"SNDNME"_s, u"MEMNME"_s,    u"OWNTEL"_s,
                       u"MODTEL"_s, u"OWNADD"_s, u"CUSDAE"_s, u"GIPDAT"_s, u"GIPJIS"_s,    u"GIPSAW"_s,
                       u"BAEJIS"_s, u"BAESAW"_s, u"DATETM"_s, u"REVMAN"_s, u"MIIGBNDSC"_s, u"MIGGBNDSC"_s,
                       u"CHNCDE"_s, u"SOOYOO"_s, u"ITMAMT"_s, u"AIRAMT"_s},
                      {{u"DATETM"_s, u"A.DATETM"_s}, {u"GIPDAT"_s, u"A.GIPDAT"_s}});
}

void TfLI3066::wf_InitForm()
{
    startSearch(QDate::currentDate().toString(u"yyyyMMdd"_s));
}

void TfLI3066::wf_Display()
{
    // The dates are corrected before dateParams() is called, so that the range bound below is the
    // corrected one.
    correctSearchDates();
    QHash<QString, QVariant> params = dateParams();
    // The filter grows by fragments that start with " AND ", so it can only follow a condition
    // already in the statement.
    QString filter = customerCondition(params) + kindFareConditions();
    filter += u" AND K.CTCBAE = 'G'"_s;
    if (gUserClass == u"집하점"_s) {
        // A pickup point sees the customers it picks up for.
        filter += u" AND K.GIPSAB = :GIPSAB"_s;
        // Added only in the branch that adds the placeholder, so that name and value go in
        // together.
        params.insert(u"GIPSAB"_s, gSABUNN);
    }
    filter += u" AND B.PIKCHK = '1'"_s;
    runSummary(customerSummary(counts(),
                               rates::standardRates({u"D10CNT"_s, u"D15CNT"_s, u"D20CNT"_s, u"D30CNT"_s}),
                               filter, params));
}

rates::detaillist::Statement TfLI3066::detailSql(int rcol, bool forExport,
                                                 QHash<QString, QVariant> &params) const
{
    // The same counts() as in the summary give the column's condition.
    return customerListSql(counts(), rcol, u"B.CUSCDE"_s, forExport, params);
}
