/*
 * Counts one agency's outgoing waybills per delivering staff member and shows the counts with
 * their rates. wf_InitForm sets the starting values and fixes the agency for agency users;
 * wf_Display checks the fields, builds a grouped statement and hands it to runSummary together
 * with the counts and key columns. The date column chosen there is kept in m_dateColumn, which
 * detailSql reads later, so a list follows the last summary even if the combo box has been changed
 * since. Rows without a staff code are shown under a fixed word, which detailSql has to turn back
 * into a condition.
 */
#include "tfti5102.h"

#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/bandedgrid.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "framework/sqljoins.h"
#include "rates/detaillist.h"
#include "shell/tfkdm.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfTI5102>(u"TfTI5102"_s);

namespace {

// Written into the grid by the display function in wf_Display and compared again in detailSql. The
// summary statement spells the same word itself for the name column, so a change of wording
// concerns both places.
const QString kNotScanned = u"미스캔"_s;

} // namespace

const QList<rates::CountSpec> &TfTI5102::counts()
{
    return rates::shipmentCounts();
}

TfTI5102::TfTI5102()
    : RateScreen(u"TI5102"_s, u"사원별 배송률 조회"_s,
                 {.find = FindMode::SummaryFirst,
                  .buttons = {FindB, Nick1B, CloseB},
                  .nick1Caption = u"엑셀저장"_s,
                  .detailColumns = {u"GIPCNT"_s, u"WIPCNT"_s, u"SACCNT"_s, u"BAECNT"_s, u"D00CNT"_s,
                                    u"D05CNT"_s, u"D10CNT"_s, u"D15CNT"_s, u"D20CNT"_s, u"D30CNT"_s,
                                    u"GIPMII"_s, u"SACMII"_s, u"MIICNT"_s, u"BANCNT"_s, u"CHBCNT"_s},
                  .ownedTracking = true,
                  .listEncoding = "windows-949"})
{
    SA->setFieldColumns(3);
    COMBOBOX1 = new QComboBox(SA);
    COMBOBOX1->setObjectName(u"COMBOBOX1"_s);
    // The order of the items matters: wf_Display passes the index, not the text, to
    // rates::shipmentDateColumn, so moving an item would make the screen search by another date.
    COMBOBOX1->addItems({u"집하일자"_s, u"사원출고일자"_s, u"배송일자"_s});
    COMBOBOX1->setCurrentIndex(1);
    const DateRange range = addDateRange(SA, {}, COMBOBOX1);
    FRMDAT_SA = range.from;
    TOODAT_SA = range.to;
    addKindFareAgency(SNGGBN_SA, WIPGBN_SA, DAESAB_SA, DAESABDSC_SA);

    // The code columns SACDAE and SACSAB are hidden beside their names but must stay declared,
    // because the summary uses them as keys and detailSql reads SACSAB from the grid. Band
    // positions matter too: wf_InitForm addresses the agency band as number 1. The D00 and D05
    // bands are declared invisible, although their counts remain among the detail columns.
    declareBands(QList<BandSpec>{
                     {.width = 50, .columns = {{u"COLCNT"_s, u"행번"_s}}, .align = alCenter},
                     {.width = 90,
                      .columns = {{u"SACDAE"_s, u"대리점"_s}, {u"SACDAEDSC"_s, u"대리점"_s}},
                      .hiddenColumns = {u"SACDAE"_s},
                      .align = alLeft},
                     {.width = 65,
                      .columns = {{u"SACSAB"_s, u"배송사원"_s}, {u"SACSABDSC"_s, u"배송사원"_s}},
                      .hiddenColumns = {u"SACSAB"_s},
                      .align = alLeft},
                     {.width = 75, .columns = {{u"GIPCNT"_s, u"집하수량"_s}}},
                     {.width = 68, .columns = {{u"WIPCNT"_s, u" 입고"_s}}},
                     {.width = 76, .columns = {{u"SACCNT"_s, u"배송출발"_s}}},
                     {.width = 74, .columns = {{u"BAECNT"_s, u"배송완료"_s}}},
                     {.visible = false,
                      .width = 130,
                      .columns = {{u"D00CNT"_s, u"건수"_s}, {u"D00RTO"_s, u"배송률"_s}}},
                     {.caption = u"D+0.5 (정오)"_s,
                      .visible = false,
                      .width = 130,
                      .columns = {{u"D05CNT"_s, u"건수"_s}, {u"D05RTO"_s, u"배송률"_s}}},
                 } +
                 nextDayBands());
    // The staff list: 55 columns, names as stored.
    const QStringList order = {u"COLCNT"_s,    u"INNENDDSC"_s, u"WIPGBN"_s, u"WIPGBNDSC"_s, u"PIKCHKDSC"_s,
                               u"CTCBAE"_s,    u"BAECDEDSC"_s, u"GIPJUM"_s, u"BAEDAEDSC"_s, u"BAENME"_s,
                               u"SCNSAB"_s,    u"JNGNUM"_s,    u"JNGCDE"_s, u"CUSCDE"_s,    u"CUSNME"_s,
                               u"LAYNMEDSC"_s, u"ADDDAT"_s,    u"WIPDAT"_s, u"GIPDAT"_s,    u"JNGTIM"_s,
                               u"GIPDAEDSC"_s, u"GIPSABDSC"_s, u"ADMCHH"_s, u"ADMSER"_s,    u"BAEDAT"_s,
                               u"MIIDAT"_s,    u"MIIGBNDSC"_s, u"DUNCDE"_s, u"NEWCDE"_s,    u"PIKCDE"_s,
                               u"ORDNME"_s,    u"ORDCDE"_s,    u"MEMNME"_s, u"OWNZIP"_s,    u"OWNAD1"_s,
                               u"OWNAD2"_s,    u"OWNTEL"_s,    u"MODTEL"_s, u"ITMLST"_s,    u"ORDQTY"_s,
                               u"ITMOPT"_s,    u"ITMOP1"_s,    u"ADMEMO"_s, u"SNDZIP"_s,    u"SNDNME"_s,
                               u"SNDADD"_s,    u"SNDTEL"_s,    u"SNDMOD"_s, u"MIIGIP"_s,    u"MIIGIPDSC"_s,
                               u"BAECDE"_s,    u"ITMAMT"_s,    u"TAKCDE"_s, u"BUNRUU"_s,    u"REMARK"_s};
    declareDetailList(order, {},
                      {{u"CUSCDE"_s, u"거래처"_s},
                       {u"JNGTIM"_s, u"시간"_s},
                       {u"ADMCHH"_s, u"차수"_s},
                       {u"ADMSER"_s, u"연번"_s},
                       {u"MIIDAT"_s, u"미배달"_s},
                       {u"OWNZIP"_s, u"우편번호"_s},
                       {u"SNDZIP"_s, u"우편번호"_s}});
}

void TfTI5102::wf_InitForm()
{
    startSearch(fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s));
    CA->SetBtnCaption(Nick1B, u"엑셀저장"_s);
    // Either of two session values marks an agency user: the user class itself or the employee
    // kind.
    const bool agency = gUserClass == u"대리점"_s || gAgencyEmployee == u"대리점사원"_s;
    if (agency) {
        // The disabled field still supplies the value, since wf_Display binds its text as :DAESAB.
        // An agency user's summary is therefore counted for the code set here.
        DAESAB_SA->setText(gSABUNN);
        DAESABDSC_SA->setText(gKORNME);
        DAESAB_SA->setEnabled(false);
        DAESABDSC_SA->setEnabled(false);
    }
    // Bands count from 0, so 1 is the agency band after the row number. A band inserted before it
    // would make this line hide the wrong one.
    cxGrid1BandedTableView1->setBandVisible(1, !agency);
}

// The staff join in the statement picks one agency per member. Take a member listed in G101 under
// agencies 10 and 20: a search for 20 finds that pair and shows the plain name, while a search for
// 30 falls back to MIN, joins agency 10 and adds the mark for another agency. Joining on the
// member alone would match both rows and double each count. A member without any G101 row still
// keeps its counts, because the join is an outer one.
void TfTI5102::wf_Display()
{
    // An empty end date becomes the start date: 20240105 with no end searches that single day.
    if (TOODAT_SA->valueText().isEmpty())
        TOODAT_SA->setText(FRMDAT_SA->valueText());
    // The filter below always names :DAESAB, so without an agency no statement is run. Leaving
    // here also keeps m_dateColumn in step with the last summary that did run.
    if (DAESAB_SA->text().isEmpty()) {
        ShowMessageDlg(u"대리점을 등록해 주세요.."_s, dkInformation, {dlgOK}, this, windowTitle());
        return;
    }
    const QHash<QString, QVariant> params = {{u"FRMDAT"_s, FRMDAT_SA->valueText()},
                                             {u"TOODAT"_s, TOODAT_SA->valueText()},
                                             {u"DAESAB"_s, DAESAB_SA->text()}};
    // A column name cannot be a bound parameter, so it is spliced into the statement as text; the
    // values from the fields are bound.
    const QString dateOf = rates::shipmentDateColumn(COMBOBOX1->currentIndex());
    const QString filter =
        rates::kindCondition(SNGGBN_SA->currentIndex()) + rates::fareCondition(WIPGBN_SA->currentIndex()) +
        u" AND K.CTCBAE = 'G' AND B.PIKCHK = '1' AND B.CUSCDE <> 'SK00003' AND A.SABUNN = :DAESAB"_s;
    // One row per staff member: of the staff master's agencies, the
    // delivering agency when it is one of them, so that a member listed under
    // two agencies is counted once and only marked when of another agency.
    const QString sql =
        u"SELECT A.SACSAB AS SACSAB, IF(A.SACSAB = '', '미스캔', MIN(IF(C.SABUNN <> A.SABUNN, "
        u"CONCAT(C.KORNME, '(타대리점)'), C.KORNME))) AS SACSABDSC, MIN(A.SACDAE) AS SACDAE, "
        u"MIN(D.KORNME) AS SACDAEDSC, "_s +
        rates::countSelectSql(counts()) + u" FROM L222 A"_s + framework::sqljoins::progressWaybill() +
        framework::sqljoins::waybillCustomer() +
        u" LEFT OUTER JOIN L101 D ON (A.SACDAE = D.SABUNN)"
        u" LEFT OUTER JOIN G101 C ON (C.SABUN1 = A.SACSAB AND C.SABUNN = IF(EXISTS (SELECT 1 FROM G101 G"
        u" WHERE G.SABUN1 = A.SACSAB AND G.SABUNN = A.SABUNN), A.SABUNN, (SELECT MIN(G.SABUNN) FROM G101 G"
        u" WHERE G.SABUN1 = A.SACSAB)))"
        u" WHERE "_s +
        dateOf + u" BETWEEN :FRMDAT AND :TOODAT"_s + filter +
        u" GROUP BY A.SACSAB ORDER BY SACSABDSC, A.SACSAB"_s;
    // The lists keep the date the counts were counted by.
    m_dateColumn = dateOf;
    // The filter is passed apart from the statement that already contains it, and the key columns
    // name what identifies a row besides its counts.
    runSummary({.sql = sql,
                .params = params,
                .filter = filter,
                .counts = counts(),
                .rates = rates::standardRates(rates::kShipmentBands),
                .totalColumn = u"SACSABDSC"_s,
                .keyColumns = {u"SACSAB"_s, u"SACSABDSC"_s, u"SACDAE"_s, u"SACDAEDSC"_s},
                .shown = [](const QString &column, const QString &value) {
                    // Only a blank staff code is replaced; other columns and values pass through
                    // unchanged.
                    return column == u"SACSAB"_s && value.isEmpty() ? kNotScanned : value;
                }});
}

rates::detaillist::Statement TfTI5102::detailSql(int rcol, bool forExport,
                                                 QHash<QString, QVariant> &params) const
{
    const QString range = m_dateColumn + u" BETWEEN :FRMDAT AND :TOODAT"_s;
    // For records above 0 the staff cell is compared with the display word. Such a row needs the
    // blank code written out as a condition, because the word in the grid is not a value stored in
    // A.SACSAB.
    const int record = detailRecord();
    // The dispatches without a scan have no staff member.
    if (record > 0 && cxGrid1BandedTableView1->text(record, u"SACSAB"_s) == kNotScanned)
        return countListSql(counts(), rcol, range + u" AND A.SACSAB = ''"_s, {}, {}, forExport, params);
    // The pair links the grid column to the SQL column it restricts.
    return rowListSql(counts(), rcol, range, {u"SACSAB"_s, u"A.SACSAB"_s}, {}, forExport, params);
}
