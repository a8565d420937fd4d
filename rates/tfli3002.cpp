/*
 * Shows one customer's daily delivery counts and rates, with a waybill list behind each count. The
 * constructor builds the search fields, the bands and the list columns; wf_InitForm() sets the
 * starting dates and ties a customer user to its own code. wf_Display() refuses to search without
 * a customer and otherwise passes statement, filter and parameters to runSummary(). detailSql()
 * builds the list from the same counts and adds the masking rules.
 */
#include "tfli3002.h"

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "framework/sqljoins.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLI3002>(u"TfLI3002"_s);

namespace {

// Serves both to build the field and to find its label again in wf_InitForm(), so a changed
// caption keeps working in both places.
const QString kCustomerCaption = u"거 래 처"_s;

} // namespace

const QList<rates::CountSpec> &TfLI3002::counts()
{
    // D15CNT contains D10CNT, so the two must not be added: SOOYOO 1 counts in both, 1.5 in D15CNT
    // only. Most conditions read the progress row A, but MIICNT takes BAECDE from the waybill B,
    // so it need not be a part of GIPMII.
    static const QList<rates::CountSpec> list = {
        {u"GIPCNT"_s, {}},
        {u"WIPCNT"_s, u"A.WIPDAT <> ''"_s},
        {u"SACCNT"_s, u"A.SABDAT <> ''"_s},
        {u"BAECNT"_s, u"A.BAECDE IN ('01','02')"_s},
        // Only the listed lead times: 0.5 or 2 is in neither band.
        {u"D10CNT"_s, u"A.SOOYOO IN (0.1, 1)"_s},
        {u"D15CNT"_s, u"A.SOOYOO IN (0.1, 1, 1.5)"_s},
        {u"GIPMII"_s, u"A.BAECDE NOT IN ('01','02')"_s},
        {u"SACMII"_s, u"A.SABDAT <> '' AND A.BAECDE NOT IN ('01','02')"_s},
        {u"MIICNT"_s, u"B.BAECDE = '05'"_s},
        {u"BANCNT"_s, u"B.HANCDE = '1'"_s},
        {u"CHBCNT"_s, u"B.HANCDE = '2'"_s},
    };
    return list;
}

TfLI3002::TfLI3002()
    : ReturnRateScreen(
          u"LI3002"_s, u"거래처 일별 배송률 조회"_s,
          {.find = FindMode::AnyPage,
           .buttons = {FindB, CloseB},
           .detailColumns = {u"GIPCNT"_s, u"WIPCNT"_s, u"SACCNT"_s, u"BAECNT"_s, u"D10CNT"_s, u"D15CNT"_s,
                             u"GIPMII"_s, u"SACMII"_s, u"MIICNT"_s, u"BANCNT"_s, u"CHBCNT"_s}})
{
    SA->setFieldColumns(4);
    // Builds the search fields, the customer's among them, that wf_InitForm() and wf_Display()
    // read later.
    addCustomerFareFields(*this, kCustomerCaption);

    declareBands({
        {.width = 50, .columns = {{u"COLCNT"_s, u"행번"_s}}, .align = alCenter},
        {.width = 90, .columns = {{u"GIPDAT"_s, u"집하일자"_s}}, .align = alCenter},
        {.width = 82, .columns = {{u"GIPCNT"_s, u"집하완료"_s}}},
        {.width = 65, .columns = {{u"WIPCNT"_s, u"대리점입고"_s}}},
        {.width = 75, .columns = {{u"SACCNT"_s, u"배송출발"_s}}},
        {.width = 68, .columns = {{u"BAECNT"_s, u"배송완료"_s}}},
        {.caption = u"D+1집하"_s,
         .width = 131,
         .columns = {{u"D10CNT"_s, u"건수"_s}, {u"D10RTO"_s, u"배송률"_s}}},
        {.caption = u"D+1.5집하"_s,
         .width = 139,
         .columns = {{u"D15CNT"_s, u"건수"_s}, {u"D15RTO"_s, u"배송률"_s}}},
        {.caption = u"집하완료기준"_s,
         .width = 130,
         .columns = {{u"GIPMII"_s, u"미배송"_s}, {u"GIPRTO"_s, u"배송률"_s}}},
        {.caption = u"배송출발기준"_s,
         .width = 130,
         .columns = {{u"SACMII"_s, u"미배송"_s}, {u"SACRTO"_s, u"배송률"_s}}},
        {.width = 130, .columns = {{u"MIICNT"_s, u"미배송사유"_s}}},
        {.width = 130, .columns = {{u"BANCNT"_s, u"반송"_s}}},
        {.width = 130, .columns = {{u"CHBCNT"_s, u"착지변경"_s}}},
    });
    // DATETM and GIPDAT are taken from the progress row A. The summary groups by B.GIPDAT, so the
    // date in a listed row can differ from the summary row it was opened from where the two tables
    // differ.
    declareReturnList({u"COLCNT"_s,    u"CUSNME"_s,    u"DUNCDE"_s, u"DUNGBN"_s, u"ADDDAT"_s, u"JNGCDE"_s,
                       u"SCNJIS"_s,    u"WIPGBN"_s,    u"ORDCDE"_s, u"SNDNME"_s, u"MEMNME"_s, u"OWNTEL"_s,
                       u"MODTEL"_s,    u"OWNADD"_s,    u"CUSDAE"_s, u"GIPDAT"_s, u"GIPJIS"_s, u"GIPSAW"_s,
                       u"SACSABDSC"_s, u"SACSABTME"_s, u"BAEJIS"_s, u"BAESAW"_s, u"DATETM"_s, u"REVMAN"_s,
                       u"MIIGBNDSC"_s, u"MIGGBNDSC"_s, u"CHNCDE"_s, u"SOOYOO"_s, u"ITMAMT"_s, u"AIRAMT"_s},
                      {{u"DATETM"_s, u"A.DATETM"_s}, {u"GIPDAT"_s, u"A.GIPDAT"_s}});
}

void TfLI3002::wf_InitForm()
{
    const QDate today = QDate::currentDate();
    startSearch(today.toString(u"yyyyMMdd"_s));
    // Set after startSearch() so that this start date is the one that stays. On the 10th the range
    // begins on the 8th, three days with today included. Both dates come from the local clock.
    FRMDAT_SA->setText(today.addDays(-2).toString(u"yyyyMMdd"_s));
    if (gUserClass == u"거래처"_s) {
        // A customer user searches its own customer, without seeing the field.
        CUSCDE_SA->setText(gCUSCDE);
        CUSNME_SA->setText(gCUSNME);
        // The fields are hidden, not emptied: wf_Display() still takes the customer code from
        // CUSCDE_SA.
        CUSCDE_SA->hide();
        CUSNME_SA->hide();
        for (QLabel *label : SA->findChildren<QLabel *>())
            if (label->text() == kCustomerCaption)
                label->hide();
    }
}

void TfLI3002::wf_Display()
{
    correctSearchDates();
    // The customer is required here, since the filter below always compares B.CUSCDE. With no code
    // the search stops before runSummary(), though the dates have already been corrected.
    if (CUSCDE_SA->text().isEmpty()) {
        ShowMessageDlg(u"거래처 코드를 입력하세요."_s, dkInformation, {dlgOK}, this, windowTitle());
        return;
    }
    const QHash<QString, QVariant> params = {{u"FRMDAT"_s, FRMDAT_SA->valueText()},
                                             {u"TOODAT"_s, TOODAT_SA->valueText()},
                                             {u"CUSCDE"_s, CUSCDE_SA->text()}};
    // The lists keep this filter as well, so it may use only the aliases A and B, and the value of
    // :CUSCDE has to be in params.
    const QString filter = kindFareConditions() + u" AND B.CUSCDE = :CUSCDE AND B.PIKCHK = '1'"_s;
    const QString sql = u"SELECT B.GIPDAT AS GIPDAT, "_s + rates::countSelectSql(counts()) +
                        u" FROM L222 A"_s + framework::sqljoins::progressWaybill() +
                        u" WHERE B.GIPDAT BETWEEN :FRMDAT AND :TOODAT"_s + filter +
                        u" GROUP BY B.GIPDAT ORDER BY B.GIPDAT"_s;
    // The two bands named for the rates must be among counts(), and the resulting rate columns
    // must match the names in declareBands(), such as D10RTO.
    runSummary({.sql = sql,
                .params = params,
                .filter = filter,
                .counts = counts(),
                .rates = rates::standardRates({u"D10CNT"_s, u"D15CNT"_s}),
                .totalColumn = u"GIPDAT"_s,
                .keyColumns = {u"GIPDAT"_s},
                .shown = [](const QString &, const QString &v) { return rates::dateText(v); },
                .totalLabel = u"합 계"_s});
}

// The masks are set whatever forExport is, so an exported statement carries them too. They go by
// field name: a field renamed in declareReturnList() needs the same change here or its mask no
// longer refers to it.
rates::detaillist::Statement TfLI3002::detailSql(int rcol, bool forExport,
                                                 QHash<QString, QVariant> &params) const
{
    // The total row lists the whole range.
    rates::detaillist::Statement statement =
        rowListSql(counts(), rcol, u"B.GIPDAT BETWEEN :FRMDAT AND :TOODAT"_s,
                   {u"GIPDAT"_s, u"B.GIPDAT"_s, true}, u"B.GIPDAT"_s, forExport, params);
    // The receiver and the receiving person by their last character, the
    // telephone numbers by their last three, for every user.
    statement.masked = {{u"MEMNME"_s, 1}, {u"REVMAN"_s, 1}, {u"OWNTEL"_s, 3}, {u"MODTEL"_s, 3}};
    return statement;
}
