/*
 * Shows delivery counts and rates per next-day customer for a pickup-date range. wf_Display()
 * collects the conditions and their bound values from the search fields, sets the heading and
 * passes everything to customerSummary() and runSummary(). detailSql() lists the waybills behind a
 * count through customerListSql(), using the same counts(). For users of department 601
 * wf_InitForm() fills and locks the agency field, which wf_Display() then reads like any typed
 * code.
 */
#include "tfli3006.h"

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/bandedgrid.h"
#include "framework/session.h"
#include "platform/txdataset.h"
#include "rates/detaillist.h"
#include "shell/tfkdm.h"

#include <QComboBox>
#include <QDate>

#include <tuple>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLI3006>(u"TfLI3006"_s);

namespace {

// Shared by the counts and by standardRates(), so both name the same six bands. A name added here
// also needs a band in the constructor to be seen, and an entry in detailColumns if it is to have
// a list.
const QStringList kBands = {u"D00CNT"_s, u"D05CNT"_s, u"D10CNT"_s, u"D15CNT"_s, u"D20CNT"_s, u"D30CNT"_s};

} // namespace

const QList<rates::CountSpec> &TfLI3006::counts()
{
    // Built on the first call and kept, so callers may hold the reference.
    static const QList<rates::CountSpec> list = rates::deliveryCounts(kBands);
    return list;
}

TfLI3006::TfLI3006()
    : RateScreen(
          u"LI3006"_s, u"거래처별 배송률 조회"_s,
          {.find = FindMode::SummaryOnly,
           .buttons = {FindB, Nick1B, CloseB},
           .nick1Caption = u"엑셀저장"_s,
           .detailColumns = {u"GIPCNT"_s, u"WIPCNT"_s, u"WIMCNT"_s, u"SACCNT"_s, u"BAECNT"_s, u"D00CNT"_s,
                             u"D05CNT"_s, u"D10CNT"_s, u"D15CNT"_s, u"D20CNT"_s, u"D30CNT"_s, u"GIPMII"_s,
                             u"SACMII"_s, u"MIICNT"_s, u"BANCNT"_s, u"CHBCNT"_s, u"JANRUU"_s},
           .listEncoding = "windows-949"})
{
    SA->setFieldColumns(3);
    addCustomerFareFields(*this, u"거래처"_s);
    std::tie(BIZSAB_SA, BIZSABDSC_SA) = addSalesAgencyEdit();

    // These bands follow those of customerBands(). D00CNT, D05CNT and D15CNT are declared hidden,
    // yet they are still in kBands and so are counted with each search.
    declareBands(customerBands() + QList<BandSpec>{
                                       {.caption = u"당일배송율(자정)"_s,
                                        .visible = false,
                                        .width = 136,
                                        .columns = {{u"D00CNT"_s, u"건수"_s}, {u"D00RTO"_s, u"배송률"_s}}},
                                       {.caption = u"D+0.3(오전10시)"_s,
                                        .visible = false,
                                        .width = 130,
                                        .columns = {{u"D05CNT"_s, u"건수"_s}, {u"D05RTO"_s, u"배송률"_s}}},
                                       {.caption = u"D+1"_s,
                                        .width = 130,
                                        .columns = {{u"D10CNT"_s, u"건수"_s}, {u"D10RTO"_s, u"배송률"_s}}},
                                       {.caption = u"D+1.5(오전10시)"_s,
                                        .visible = false,
                                        .width = 153,
                                        .columns = {{u"D15CNT"_s, u"건수"_s}, {u"D15RTO"_s, u"배송률"_s}}},
                                       {.caption = u"D+2"_s,
                                        .width = 133,
                                        .columns = {{u"D20CNT"_s, u"건수"_s}, {u"D20RTO"_s, u"배송률"_s}}},
                                       {.caption = u"D+3 이상"_s,
                                        .width = 128,
                                        .columns = {{u"D30CNT"_s, u"건수"_s}, {u"D30RTO"_s, u"배송률"_s}}},
                                       {.caption = u"집하기준"_s,
                                        .width = 103,
                                        .columns = {{u"GIPMII"_s, u"미배송"_s}, {u"GIPRTO"_s, u"배송률"_s}}},
                                       {.caption = u"배송출발기준"_s,
                                        .width = 99,
                                        .columns = {{u"SACMII"_s, u"미배송"_s}, {u"SACRTO"_s, u"배송률"_s}}},
                                       {.width = 80, .columns = {{u"MIICNT"_s, u"미배송사유"_s}}},
                                       {.width = 60, .columns = {{u"BANCNT"_s, u"반송"_s}}},
                                       {.width = 60, .columns = {{u"CHBCNT"_s, u"착지변경"_s}}},
                                       {.width = 60, .columns = {{u"JANRUU"_s, u"잔류"_s}}},
                                   });
    declareDetailList(rates::detaillist::sortCodeLastOrder(), {u"CUSNME"_s});
}

void TfLI3006::wf_InitForm()
{
    // Today's date is taken from the workstation's clock.
    startSearch(QDate::currentDate().toString(u"yyyyMMdd"_s));
    // Locking the field is what holds an agency to its own customers: wf_Display() adds the agency
    // condition whenever the field has text, and a disabled field keeps its text. Leaving it empty
    // here would drop the condition.
    if (gDPTCDE == u"601"_s) {
        // An agency searches within its own customers.
        BIZSAB_SA->setText(gSABUNN);
        BIZSABDSC_SA->setText(gKORNME);
        BIZSAB_SA->setEnabled(false);
    }
}

void TfLI3006::wf_Display()
{
    correctSearchDates();
    // One hash collects all bound values; customerCondition() receives it too, so the customer's
    // value and its condition are added in one step.
    QHash<QString, QVariant> params = dateParams();
    QString filter = customerCondition(params);
    // The agency is matched on the customer's BIZSAB, not on the waybill's delivering branch. An
    // empty field leaves all agencies in.
    if (!BIZSAB_SA->text().isEmpty()) {
        filter += u" AND K.BIZSAB = :BIZSAB"_s;
        params.insert(u"BIZSAB"_s, BIZSAB_SA->text());
    }
    // The tests on K below also drop waybills with no customer row, because a comparison with NULL
    // is not true. The prefix test looks at the first two characters of the code, so a code such
    // as KG0001 is left out.
    filter += kindFareConditions();
    // Next-day customers only, without the unregistered and the KG customers.
    filter += u" AND K.CTCBAE = 'G' AND B.CUSCDE <> '미등록' AND SUBSTRING(K.CUSCDE,1,2) <> 'KG'"
              u" AND B.PIKCHK = '1' AND B.CUSCDE <> 'SK00003'"_s;
    wf_Display_Heading();
    // Rates and counts must be built from the same band list; a rate over a band missing from
    // counts() would have no number to divide.
    runSummary(customerSummary(counts(), rates::standardRates(kBands), filter, params));
}

rates::detaillist::Statement TfLI3006::detailSql(int rcol, bool forExport,
                                                 QHash<QString, QVariant> &params) const
{
    // The list is ordered by registration date, then customer and the two ADM columns. It takes
    // counts() again, so a column's list follows the condition that counted it.
    return customerListSql(counts(), rcol, u"B.ADDDAT, B.CUSCDE, B.ADMCHH, B.ADMSER"_s, forExport, params);
}
