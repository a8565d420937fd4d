/*
 * Shows delivery counts and rates per delivering branch for a pickup-date range. counts() defines
 * the counted columns, rateSpecs() the percentages built on them, and wf_Display() puts both into
 * one grouped query for runSummary(); detailSql() lists the waybills behind a count. The hidden
 * baeRadio holds the delivery class: changing it switches the lead-time bands and runs the search
 * again. For customer users wf_InitForm() fixes the customer code first and may then change
 * baeRadio, which starts the first search.
 */
#include "tfli3005.h"

#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/bandedgrid.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "framework/sqljoins.h"
#include "framework/tkcnavigator.h"
#include "platform/txdataset.h"
#include "rates/detaillist.h"
#include "rates/logging.h"
#include "shell/tfkdm.h"

#include <QComboBox>

#include <tuple>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLI3005>(u"TfLI3005"_s);

namespace {

// The names feed both leadTimeCounts() and standardRates(), so that a band's rate finds the count
// of the same name.
const QStringList kBands = {u"D00CNT"_s, u"D05CNT"_s, u"D07CNT"_s, u"D10CNT"_s,
                            u"D15CNT"_s, u"D20CNT"_s, u"D30CNT"_s};
// Begins with AND because it is appended to other conditions; a count that tests nothing else has
// to spell the condition out without it.
const QString kNormal = u" AND B.HANCDE = ''"_s;

// A processed C/S record of the type in the C/S window around the dates.
QString csRecord(const QString &type)
{
    // EXISTS keeps one row per waybill: two matching records for the same waybill still count
    // once, whereas a join would double the waybill in every other count. Any statement using this
    // text must bind CSFROM and CSTO.
    return u"EXISTS (SELECT 1 FROM L114 S WHERE S.DUNCDE = A.DUNCDE AND S.CSSDAT BETWEEN :CSFROM AND :CSTO "
           u"AND S.CSSCDE = '%1' AND S.CSSGBN = '2')"_s.arg(type);
}

} // namespace

const QList<rates::CountSpec> &TfLI3005::counts()
{
    // Built once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid.
    static const QList<rates::CountSpec> list = [] {
        QList<rates::CountSpec> c = {
            {u"ADDCNT"_s, u"B.HANCDE = ''"_s},
            {u"GIPCNT"_s, u"B.HANCDE = ''"_s},
            {u"WIPCNT"_s, u"A.WIPDAT <> ''"_s},
            {u"SACCNT"_s, u"A.SABDAT <> ''"_s},
            {u"BAECNT"_s, u"A.BAEDAT <> ''"_s + kNormal},
        };
        c << rates::leadTimeCounts(kBands, kNormal);
        // The pickup count holds normal waybills alone, so the completion
        // rate takes off the outstanding normal ones, never more than it
        // counts; the shown outstanding count keeps every kind.
        c << rates::CountSpec{u"NORMII"_s, rates::kOutstanding + kNormal};
        // From here on the outstanding counts leave HANCDE open, so a waybill with HANCDE '1' that
        // is still outstanding is in both GIPMII and BANCNT.
        c << rates::CountSpec{u"GIPMII"_s, rates::kOutstanding}
          << rates::CountSpec{u"SACMII"_s, u"A.SABDAT <> '' AND "_s + rates::kOutstanding}
          << rates::CountSpec{u"MIICNT"_s, rates::kOutstanding + u" AND A.MIIGBN <> ''"_s}
          << rates::CountSpec{u"BANCNT"_s, u"B.HANCDE = '1'"_s}
          << rates::CountSpec{u"CHBCNT"_s, u"B.HANCDE = '2'"_s}
          << rates::CountSpec{u"BUNSIL"_s, csRecord(u"12"_s)}
          << rates::CountSpec{u"PAASON"_s, csRecord(u"13"_s)}
          << rates::CountSpec{u"JANRUU"_s, rates::kResidual};
        return c;
    }();
    return list;
}

QList<rates::RateSpec> TfLI3005::rateSpecs()
{
    // Only GIPRTO is changed; the other rates stay as standardRates() gives them. With 100 normal
    // pickups, 8 normal waybills outstanding and 2 others outstanding, GIPMII is 10 but NORMII is
    // 8, so the rate is 92 percent, not 90. NORMII must therefore stay in counts() although it is
    // not among the detail columns.
    QList<rates::RateSpec> list = rates::standardRates(kBands);
    for (rates::RateSpec &r : list) {
        if (r.name == u"GIPRTO"_s)
            r.minus = u"NORMII"_s;
    }
    return list;
}

TfLI3005::TfLI3005()
    : RateScreen(u"LI3005"_s, u"지사별 배송률 조회"_s,
                 {.find = FindMode::AnyPage,
                  .buttons = {FindB, Nick1B, CloseB},
                  .nick1Caption = u"엑셀저장"_s,
                  .detailColumns = {u"ADDCNT"_s, u"GIPCNT"_s, u"WIPCNT"_s, u"SACCNT"_s, u"BAECNT"_s,
                                    u"D00CNT"_s, u"D05CNT"_s, u"D07CNT"_s, u"D10CNT"_s, u"D15CNT"_s,
                                    u"D20CNT"_s, u"D30CNT"_s, u"GIPMII"_s, u"SACMII"_s, u"MIICNT"_s,
                                    u"BANCNT"_s, u"CHBCNT"_s, u"BUNSIL"_s, u"PAASON"_s, u"JANRUU"_s},
                  .afterListButtons = {FindB, Nick1B, CloseB}})
{
    SA->setFieldColumns(3);
    Combodat = new QComboBox(SA);
    Combodat->setObjectName(u"Combodat"_s);
    // The single, disabled entry takes the place of the date range's caption; the queries filter
    // on B.GIPDAT accordingly.
    Combodat->addItem(u"집하일자"_s);
    Combodat->setEnabled(false);
    const DateRange range = addDateRange(SA, {}, Combodat);
    FRMDAT_SA = range.from;
    TOODAT_SA = range.to;
    WIPGBN_SA = addFareCombo();
    SNGGBN_SA = addKindCombo();
    SA->nextRow();
    std::tie(CUSCDE_SA, CUSNME_SA) = addCustomerEdit(u"거래처코드"_s);
    baeRadio = new QComboBox(SA);
    baeRadio->setObjectName(u"baeRadio"_s);
    baeRadio->addItems({u"익배"_s, u"당배"_s, u"당배야간"_s});
    baeRadio->hide();
    // Connected after addItems(), because filling an empty combo box moves its index to 0 and
    // emits the signal. Connected earlier, it would start a search inside the constructor, before
    // the bands are declared.
    connect(baeRadio, &QComboBox::currentIndexChanged, this, [this] { baeRadioClick(); });

    // The seven bands before leadTimeBands() take positions 0 to 6, so the lead-time bands start
    // at 7. baeRadioClick() addresses bands by position; inserting one ahead of them shifts the
    // numbers it uses.
    declareBands(QList<BandSpec>{
                     {.width = 60, .columns = {{u"COLCNT"_s, u"행번"_s}}, .align = alCenter},
                     {.width = 90,
                      .columns = {{u"SABUNN"_s, u"대리점"_s}, {u"GISNME"_s, u"배송점"_s}},
                      .hiddenColumns = {u"SABUNN"_s},
                      .align = alLeft},
                     {.width = 65, .columns = {{u"ADDCNT"_s, u"예정수량"_s}}},
                     {.width = 75, .columns = {{u"GIPCNT"_s, u"집하수량"_s}}},
                     {.width = 68, .columns = {{u"WIPCNT"_s, u"대리점 입고"_s}}},
                     {.width = 76, .columns = {{u"SACCNT"_s, u"배송출발"_s}}},
                     {.width = 74, .columns = {{u"BAECNT"_s, u"배송완료"_s}}},
                 } +
                 leadTimeBands() +
                 QList<BandSpec>{
                     {.width = 60, .columns = {{u"BUNSIL"_s, u"분실"_s}}},
                     {.width = 60, .columns = {{u"PAASON"_s, u"파손"_s}}},
                     {.width = 60, .columns = {{u"JANRUU"_s, u"잔류"_s}}},
                 });
    // The branch list carries the sort code last and never the customer name.
    declareDetailList(rates::detaillist::sortCodeLastOrder(), {u"CUSNME"_s});
}

void TfLI3005::wf_InitForm()
{
    startSearch(fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s));
    if (gUserClass != u"거래처"_s)
        return;
    // The code must be in the field before baeRadio changes below, since that change runs
    // wf_Display() at once and the search reads the customer from this field. Disabling it keeps
    // the user on their own code.
    CUSCDE_SA->setText(gCUSCDE);
    CUSNME_SA->setText(gCUSNME);
    CUSCDE_SA->setEnabled(false);
    TXDataset q(fKDM->db);
    q.setSQL(u"SELECT CTCBAE, YAAGAN FROM L003 WHERE CUSCDE = :CUSCDE"_s);
    q.setParam(u"CUSCDE"_s, gCUSCDE);
    if (!q.Open()) {
        serverError(u"customer"_s, q.lastError());
        return;
    }
    if (!q.IsEmpty()) {
        CA->setVisibleButtons({FindB, CloseB});
        // Kinds D and E move baeRadio from 0 to 2 when YAAGAN is Y, otherwise to 1. Other kinds
        // leave it at 0, so no signal is emitted and this block starts no search.
        const QString kind = q.FieldByName(u"CTCBAE"_s).AsString();
        // A same-day customer sees the same-day bands and today's summary at once.
        if (kind == u"D"_s || kind == u"E"_s)
            baeRadio->setCurrentIndex(q.FieldByName(u"YAAGAN"_s).AsString() == u"Y"_s ? 2 : 1);
    }
}

void TfLI3005::baeRadioClick()
{
    // Index 0 shows band 11 and hides 7 to 9; indexes 1 and 2 do the reverse. The search runs
    // last, with the bands already in place.
    const bool nextDay = baeRadio->currentIndex() == 0;
    cxGrid1BandedTableView1->setBandVisible(11, nextDay);
    for (int band : {7, 8, 9})
        cxGrid1BandedTableView1->setBandVisible(band, !nextDay);
    wf_Display();
}

void TfLI3005::wf_Display()
{
    correctSearchDates();
    const QString from = FRMDAT_SA->valueText();
    const QString to = TOODAT_SA->valueText();
    // The C/S window is wider than the pickup range: for 20240110 to 20240112 it runs from
    // 20231226 to 20240211. If either date cannot be shifted, the user is asked to correct it and
    // no query is run.
    const std::optional<QString> csFrom = gf_AddDaysChecked(from, -15);
    const std::optional<QString> csTo = gf_AddDaysChecked(to, 30);
    if (!csFrom || !csTo) {
        ShowMessageDlg(u"집하일자를 바르게 입력해 주세요."_s, dkInformation, {dlgOK}, this, windowTitle());
        FRMDAT_SA->setFocus();
        return;
    }
    QHash<QString, QVariant> params = {
        {u"FRMDAT"_s, from}, {u"TOODAT"_s, to}, {u"CSFROM"_s, *csFrom}, {u"CSTO"_s, *csTo}};
    QString filter =
        rates::kindCondition(SNGGBN_SA->currentIndex()) + rates::fareCondition(WIPGBN_SA->currentIndex());
    if (!CUSCDE_SA->text().isEmpty()) {
        filter += u" AND B.CUSCDE = :CUSCDE"_s;
        params.insert(u"CUSCDE"_s, CUSCDE_SA->text());
    }
    // The condition is written on alias K, which comes from the sqljoins calls in the FROM clause,
    // so those joins cannot be dropped separately.
    filter += rates::deliveryTypeCondition(baeRadio->currentIndex(), u"K"_s);
    filter += u" AND B.PIKCHK = '1' AND B.CUSCDE <> 'SK00003'"_s;
    // Grouping is by branch code and the name is taken with MIN, so two branches sharing a name
    // stay separate rows; the code as second sort key fixes their order.
    const QString sql =
        u"SELECT A.SABUNN AS SABUNN, MIN(C.KORNME) AS GISNME, "_s + rates::countSelectSql(counts()) +
        u" FROM L222 A"_s + framework::sqljoins::progressWaybill() +
        u" LEFT OUTER JOIN L101 C ON (A.SABUNN = C.SABUNN)"_s + framework::sqljoins::waybillCustomer() +
        u" WHERE B.GIPDAT BETWEEN :FRMDAT AND :TOODAT"_s + filter +
        u" GROUP BY A.SABUNN ORDER BY GISNME, A.SABUNN"_s;
    if (runSummary({.sql = sql,
                    .params = params,
                    .filter = filter,
                    .counts = counts(),
                    .rates = rateSpecs(),
                    .totalColumn = u"GISNME"_s,
                    .keyColumns = {u"SABUNN"_s, u"GISNME"_s}}))
        ShowMessageDlg(u"완료되었습니다..."_s, dkInformation, {dlgOK}, this, windowTitle());
}

rates::detaillist::Statement TfLI3005::detailSql(int rcol, bool forExport,
                                                 QHash<QString, QVariant> &params) const
{
    // Same counts and same date range as the summary, so that a list matches the number it was
    // opened from.
    return rowListSql(counts(), rcol, u"B.GIPDAT BETWEEN :FRMDAT AND :TOODAT"_s, {u"SABUNN"_s, u"A.SABUNN"_s},
                      u"B.ADDDAT, B.CUSCDE, B.ADMCHH, B.ADMSER"_s, forExport, params);
}
