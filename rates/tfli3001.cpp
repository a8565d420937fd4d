/*
 * Shows delivery counts and rates per pickup date, and the waybills behind a chosen count.
 * wf_Display() corrects the dates, lets summarySql() turn the search fields into a statement, its
 * parameters and a filter, and passes them to runSummary(). The lists keep that filter, and
 * detailSql() adds the date condition and the condition of the chosen count. Counts, rates and
 * grid bands are tied together by column names.
 */
#include "tfli3001.h"

#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/bandedgrid.h"
#include "framework/session.h"
#include "framework/sqljoins.h"
#include "framework/tkcnavigator.h"
#include "platform/txdataset.h"
#include "rates/detaillist.h"
#include "shell/tfkdm.h"

#include <QComboBox>

#include <tuple>

using namespace Qt::StringLiterals;

// Runs during static initialization and registers the screen under its class name, the key by
// which formclasses::create() finds a form.
static const bool registered = framework::formclasses::add<TfLI3001>(u"TfLI3001"_s);

namespace {

const QString kExclusions = u" AND B.PIKCHK = '1' AND B.CUSCDE <> 'SK00003'"_s;
// One list feeds both counts() and rateSpecs(), so a band added here reaches both. The
// constructor's detailColumns repeats the names by hand.
const QStringList kBands = {u"D00CNT"_s, u"D05CNT"_s, u"D07CNT"_s, u"D10CNT"_s,
                            u"D15CNT"_s, u"D20CNT"_s, u"D30CNT"_s};

} // namespace

const QList<rates::CountSpec> &TfLI3001::counts()
{
    static const QList<rates::CountSpec> list = rates::deliveryCounts(kBands);
    return list;
}

const QList<rates::RateSpec> &TfLI3001::rateSpecs()
{
    static const QList<rates::RateSpec> list = rates::standardRates(kBands);
    return list;
}

TfLI3001::TfLI3001()
    : RateScreen(
          u"LI3001"_s, u"일자별 배송률 조회"_s,
          {.find = FindMode::SummaryFirst,
           .buttons = {FindB, Nick1B, CloseB},
           .nick1Caption = u"엑셀저장"_s,
           .detailColumns = {u"GIPCNT"_s, u"WIPCNT"_s, u"WIMCNT"_s, u"SACCNT"_s, u"BAECNT"_s, u"D00CNT"_s,
                             u"D05CNT"_s, u"D07CNT"_s, u"D10CNT"_s, u"D15CNT"_s, u"D20CNT"_s, u"D30CNT"_s,
                             u"GIPMII"_s, u"SACMII"_s, u"MIICNT"_s, u"BANCNT"_s, u"CHBCNT"_s, u"JANRUU"_s}})
{
    SA->setFieldColumns(3);
    const DateRange range = addDateRange(SA, u"집하일자"_s);
    FRMDAT_SA = range.from;
    TOODAT_SA = range.to;
    addKindFareAgency(SNGGBN_SA, WIPGBN_SA, DAESAB_SA, DAESABDSC_SA);
    std::tie(CUSCDE_SA, CUSNME_SA) = addCustomerEdit(u"거래처코드"_s);
    baeRadio = new QComboBox(SA);
    baeRadio->setObjectName(u"baeRadio"_s);
    baeRadio->addItems({u"익배"_s, u"당배"_s, u"당배야간"_s, u"전체"_s});
    baeRadio->setCurrentIndex(3);
    baeRadio->hide();
    // Connected only after the items and index 3 are set. Otherwise those changes would call
    // baeRadioClick(), and with it a search, before the bands are declared.
    connect(baeRadio, &QComboBox::currentIndexChanged, this, [this] { baeRadioClick(); });

    // Band positions matter because baeRadioClick() addresses bands by number. Counted from 0, the
    // seven bands here take 0 to 6 and leadTimeBands() starts at 7, so a band inserted before it
    // would shift the numbers used there.
    declareBands(QList<BandSpec>{
                     {.width = 50, .columns = {{u"COLCNT"_s, u"행번"_s}}, .align = alCenter},
                     {.width = 90, .columns = {{u"GIPDAT"_s, u"집하일자"_s}}, .align = alCenter},
                     {.width = 65, .columns = {{u"GIPCNT"_s, u"집하수량"_s}}},
                     {.width = 75, .columns = {{u"WIPCNT"_s, u" 입고"_s}}},
                     {.width = 68, .columns = {{u"WIMCNT"_s, u"미입고"_s}}},
                     {.width = 76, .columns = {{u"SACCNT"_s, u"사원출고"_s}}},
                     {.width = 74, .columns = {{u"BAECNT"_s, u"배송완료"_s}}},
                 } +
                 leadTimeBands() +
                 QList<BandSpec>{
                     {.width = 60, .columns = {{u"JANRUU"_s, u"잔류"_s}}},
                 });
    declareDetailList(rates::detaillist::defaultOrder());
}

void TfLI3001::wf_InitForm()
{
    startSearch(fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s));
    CA->SetBtnCaption(Nick1B, u"엑셀저장"_s);
    // An agency user gets its own code in a disabled field. summarySql() still reads the text, so
    // the search stays limited to that agency.
    if (gUserClass == u"대리점"_s || gAgencyEmployee == u"대리점사원"_s) {
        DAESAB_SA->setText(gSABUNN);
        DAESABDSC_SA->setText(gKORNME);
        DAESAB_SA->setEnabled(false);
        DAESABDSC_SA->setEnabled(false);
        CA->setVisibleButtons({FindB, Nick1B, CloseB});
    } else {
        CA->setVisibleButtons({FindB, CancelB, Nick1B, CloseB});
    }
}

void TfLI3001::baeRadioClick()
{
    // Index 0 shows band 11 in place of bands 7 to 9, and any other index does the reverse. The
    // search then runs again because summarySql() also derives a condition from this index.
    const bool nextDay = baeRadio->currentIndex() == 0;
    cxGrid1BandedTableView1->setBandVisible(11, nextDay);
    for (int band : {7, 8, 9})
        cxGrid1BandedTableView1->setBandVisible(band, !nextDay);
    wf_Display();
}

QString TfLI3001::summarySql(QHash<QString, QVariant> &params, QString &filter) const
{
    params = {{u"FRMDAT"_s, FRMDAT_SA->valueText()}, {u"TOODAT"_s, TOODAT_SA->valueText()}};
    // Each condition with a placeholder adds its value to params in the same step. With an agency
    // but no customer, the filter starts with " AND A.SABUNN = :DAESAB" and holds no :CUSCDE. The
    // pickup dates stay out of it, as detailSql() gives the lists their own date condition.
    filter.clear();
    if (!DAESAB_SA->text().isEmpty()) {
        filter += u" AND A.SABUNN = :DAESAB"_s;
        params.insert(u"DAESAB"_s, DAESAB_SA->text());
    }
    filter += rates::kindCondition(SNGGBN_SA->currentIndex());
    filter += rates::fareCondition(WIPGBN_SA->currentIndex());
    filter += rates::deliveryTypeCondition(baeRadio->currentIndex(), u"K"_s);
    if (!CUSCDE_SA->text().isEmpty()) {
        filter += u" AND B.CUSCDE = :CUSCDE"_s;
        params.insert(u"CUSCDE"_s, CUSCDE_SA->text());
    }
    filter += kExclusions;
    return u"SELECT B.GIPDAT AS GIPDAT, "_s + rates::countSelectSql(counts()) + u" FROM L222 A"_s +
           framework::sqljoins::progressWaybill() + framework::sqljoins::waybillCustomer() +
           u" WHERE B.GIPDAT BETWEEN :FRMDAT AND :TOODAT"_s + filter +
           u" GROUP BY B.GIPDAT ORDER BY B.GIPDAT"_s;
}

void TfLI3001::wf_Display()
{
    // Comes first because summarySql() reads the date fields.
    correctSearchDates();
    QHash<QString, QVariant> params;
    QString filter;
    const QString sql = summarySql(params, filter);
    runSummary({.sql = sql,
                .params = params,
                .filter = filter,
                .counts = counts(),
                .rates = rateSpecs(),
                .totalColumn = u"GIPDAT"_s,
                .keyColumns = {u"GIPDAT"_s},
                .shown = [](const QString &, const QString &d) { return rates::dateText(d); }});
}

// Takes the same counts() as the summary, so a list selects by the condition that produced the
// number. The GIPDAT column of the grid is paired with B.GIPDAT, the column the summary groups by.
rates::detaillist::Statement TfLI3001::detailSql(int rcol, bool forExport,
                                                 QHash<QString, QVariant> &params) const
{
    return rowListSql(counts(), rcol, u"B.GIPDAT BETWEEN :FRMDAT AND :TOODAT"_s,
                      {u"GIPDAT"_s, u"B.GIPDAT"_s, true}, {}, forExport, params);
}
