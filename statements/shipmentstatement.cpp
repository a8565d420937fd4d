/*
 * Turns a Grouping into a search area, a banded summary and the lists behind its counts.
 * wf_Find_CA checks the dates before it hands over to the base class; wf_Display builds the
 * grouped statement and passes it to runSummary with the names of its columns. detailSql turns the
 * keys shown in a summary row back into conditions. The summary and its lists share groupJoins, so
 * that the aliases C and F mean the same in both, and m_dateColumn, which wf_Display sets and
 * detailSql reads.
 */
#include "shipmentstatement.h"

#include "framework/areas/searchfields.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/grid/bandedgrid.h"
#include "framework/lib_general.h"
#include "framework/libmessage.h"
#include "framework/session.h"
#include "framework/sqljoins.h"
#include "platform/sqlquote.h"
#include "rates/detaillist.h"
#include "shell/tfkdm.h"
#include "tracking/inquiryfields.h"

#include <QComboBox>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Taken from counts() so that the names given to the base class keep the same set and order as the
// counts selected in the summary.
QStringList countColumns()
{
    QStringList names;
    for (const rates::CountSpec &c : ShipmentStatement::counts())
        names << c.name;
    return names;
}

} // namespace

const QList<rates::CountSpec> &ShipmentStatement::counts()
{
    return rates::shipmentCounts();
}

QStringList ShipmentStatement::listOrder()
{
    return {u"COLCNT"_s,    u"INNENDDSC"_s, u"WIPGBN"_s,    u"WIPGBNDSC"_s, u"PIKCHKDSC"_s, u"CTCBAE"_s,
            u"BAECDEDSC"_s, u"GIPJUM"_s,    u"BAEDAEDSC"_s, u"SCNSAB"_s,    u"JNGNUM"_s,    u"JNGCDE"_s,
            u"CUSCDE"_s,    u"CUSNME"_s,    u"LAYNMEDSC"_s, u"ADDDAT"_s,    u"WIPDAT"_s,    u"GIPDAT"_s,
            u"JNGTIM"_s,    u"GIPDAEDSC"_s, u"ADMCHH"_s,    u"ADMSER"_s,    u"BAEDAT"_s,    u"MIIDAT"_s,
            u"MIIGBNDSC"_s, u"DUNCDE"_s,    u"NEWCDE"_s,    u"PIKCDE"_s,    u"ORDNME"_s,    u"ORDCDE"_s,
            u"MEMNME"_s,    u"OWNZIP"_s,    u"OWNAD1"_s,    u"OWNAD2"_s,    u"OWNTEL"_s,    u"MODTEL"_s,
            u"ITMLST"_s,    u"ORDQTY"_s,    u"ITMOPT"_s,    u"ITMOP1"_s,    u"ADMEMO"_s,    u"SNDZIP"_s,
            u"SNDNME"_s,    u"SNDADD"_s,    u"SNDTEL"_s,    u"SNDMOD"_s,    u"MIIGIP"_s,    u"MIIGIPDSC"_s,
            u"BAECDE"_s,    u"ITMAMT"_s,    u"TAKCDE"_s,    u"BUNRUU"_s,    u"REMARK"_s};
}

// m_dateColumn starts from the grouping's own date basis, so detailSql has a column to name even
// before the first summary.
ShipmentStatement::ShipmentStatement(const Grouping &grouping)
    : RateScreen(grouping.id, grouping.title,
                 {.find = FindMode::SummaryFirst,
                  .buttons = {FindB, Nick1B, CloseB},
                  .nick1Caption = u"엑셀저장"_s,
                  .detailColumns = countColumns(),
                  .listEncoding = "windows-949"}),
      m_grouping(grouping), m_dateColumn(rates::shipmentDateColumn(grouping.dateBasis))
{
    SA->setFieldColumns(3);
    COMBOBOX1 = new QComboBox(SA);
    COMBOBOX1->setObjectName(u"COMBOBOX1"_s);
    // The position of an entry is the index given to rates::shipmentDateColumn, and dateBasis is
    // such an index too. Reordering the captions alone would pair them with other dates.
    COMBOBOX1->addItems({u"집하일자"_s, u"사원출고일자"_s, u"배송일자"_s});
    COMBOBOX1->setCurrentIndex(grouping.dateBasis);
    const DateRange range = addDateRange(SA, {}, COMBOBOX1);
    FRMDAT_SA = range.from;
    TOODAT_SA = range.to;
    WIPGBN_SA = addFareCombo();
    SNGGBN_SA = addKindCombo();
    SA->nextRow();
    std::tie(DAESAB_SA, DAESABDSC_SA) = addActiveAgencyEdit();
    // Without the branch search both pointers stay null, which summarySql tests before it reads
    // the code.
    if (grouping.branchSearch) {
        const auto branch = SA->addCodeEdit({.FieldName = u"YCAPCD"_s,
                                             .Title = u"지점명"_s,
                                             .TransactionType = ttNone,
                                             .IsModeChange = false,
                                             .Length = 10,
                                             .Query = u"select CDEKEY[지점코드], CDENME[코드명] from J104 "
                                                      u"WHERE JOBCDE='Y-001'"_s,
                                             .JoinTable = u"J104"_s,
                                             .JoinField = u"CDENME"_s,
                                             .IsChkValidation = true},
                                            {.FieldName = u"YCAPCM"_s, .Length = 10}, {.chars = 6});
        YCAPCD_SA = branch.code;
        YCAPCM_SA = branch.name;
    }

    // The row number is band 0, so the grouping's bands start at index 1. wf_InitForm relies on
    // this when it shows or hides band 1.
    QList<BandSpec> bands = {{.width = 50, .columns = {{u"COLCNT"_s, u"행번"_s}}, .align = alCenter}};
    bands << grouping.groupBands;
    bands << shipmentBands();
    declareBands(bands);
    declareDetailList(listOrder());
}

void ShipmentStatement::wf_InitForm()
{
    startSearch(fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s));
    CA->SetBtnCaption(Nick1B, u"엑셀저장"_s);
    COMBOBOX1->setCurrentIndex(m_grouping.dateBasis);
    // An agency sees only itself.
    const bool agency = holdToOwnAgency({DAESAB_SA, DAESABDSC_SA});
    cxGrid1BandedTableView1->setBandVisible(1, m_grouping.groupBandForAgency && !agency);
}

void ShipmentStatement::wf_Find_CA()
{
    // An empty last date means a single day: 20240305 with nothing after it searches from 20240305
    // to 20240305. It is filled in before the check below, which then sees both dates.
    if (TOODAT_SA->valueText().isEmpty())
        TOODAT_SA->setText(FRMDAT_SA->valueText());
    if (!gf_IsWithinDays(FRMDAT_SA->valueText(), TOODAT_SA->valueText(), 31)) {
        ShowMessageDlg(u"조회일자 기간은 31일 범위 이내여야 합니다. "_s, dkInformation, {dlgOK}, this,
                       windowTitle());
        // The base class is not reached, so a range that is too long leaves the summary on show as
        // it was.
        return;
    }
    RateScreen::wf_Find_CA();
}

QString ShipmentStatement::groupJoins() const
{
    // The staff join has to come first, because the branch join reads C.YCAPCD. A grouping without
    // zoneJoin therefore needs a staffJoin, and so does one with the branch search, whose
    // condition names C as well. The zone join reads the waybill B instead and takes the first
    // three characters of the zip: 06236 looks up 062.
    QString joins;
    if (!m_grouping.staffJoin.isEmpty())
        joins += framework::sqljoins::staff(u"C"_s, m_grouping.staffAgency, m_grouping.staffJoin);
    joins +=
        m_grouping.zoneJoin
            ? u" LEFT OUTER JOIN J104 F ON (F.JOBCDE = 'Y-003' AND F.CDEKEY = SUBSTRING(B.OWNZIP, 1, 3))"_s
            : u" LEFT OUTER JOIN J104 F ON (F.JOBCDE = 'Y-001' AND F.CDEKEY = C.YCAPCD)"_s;
    return joins;
}

void ShipmentStatement::wf_Display()
{
    // The statement is always limited to one agency, so without a code there is nothing to count.
    // The old rows are removed first, so that they do not seem to belong to the new search.
    if (DAESAB_SA->text().isEmpty()) {
        cxGrid1BandedTableView1->setRecordCount(0);
        ShowMessageDlg(u"대리점을 등록해 주세요.."_s, dkInformation, {dlgOK}, this, windowTitle());
        return;
    }
    QHash<QString, QVariant> params;
    QString filter;
    const QString sql = summarySql(params, filter);
    QStringList keyColumns;
    for (const Key &k : m_grouping.keys)
        keyColumns << k.column;
    // Together these name the columns of a row that are not counts: the keys first, then the name
    // and the further columns.
    keyColumns << m_grouping.nameColumn << m_grouping.extraColumns;
    // The lists keep the date the counts were counted by.
    m_dateColumn = rates::shipmentDateColumn(COMBOBOX1->currentIndex());
    runSummary({.sql = sql,
                .params = params,
                .filter = filter,
                .counts = counts(),
                .rates = rates::standardRates(rates::kShipmentBands),
                .totalColumn = m_grouping.nameColumn,
                .keyColumns = keyColumns});
}

QString ShipmentStatement::summarySql(QHash<QString, QVariant> &params, QString &filter) const
{
    params = {{u"FRMDAT"_s, FRMDAT_SA->valueText()},
              {u"TOODAT"_s, TOODAT_SA->valueText()},
              {u"DAESAB"_s, DAESAB_SA->text()}};
    // Each part is appended after the date condition and so has to begin with AND. The text is
    // also handed back to the caller, which passes it to runSummary apart from the statement.
    filter = rates::kindCondition(SNGGBN_SA->currentIndex()) +
             rates::fareCondition(WIPGBN_SA->currentIndex()) +
             u" AND B.PIKCHK = '1' AND B.CUSCDE <> 'SK00003' AND A.SABUNN = :DAESAB"_s;
    if (YCAPCD_SA && !YCAPCD_SA->text().isEmpty()) {
        filter += u" AND C.YCAPCD = :YCAPCD"_s;
        // Bound only along with its condition, so the parameters match the placeholders in the
        // text.
        params.insert(u"YCAPCD"_s, YCAPCD_SA->text());
    }
    QStringList select, group;
    for (const Key &k : m_grouping.keys) {
        // A key with a replacement text K becomes IF(expression = '', 'K', expression), so only an
        // empty key is shown as K. The two-argument arg fills all places at once, so a percent
        // sign inside the expression is not taken for a placeholder.
        select << (k.shown.isEmpty() ? k.expression
                                     : u"IF(%1 = '', %2, %1)"_s.arg(k.expression, sqlQuote(k.shown))) +
                      u" AS "_s + k.column;
        // Grouping and ordering use the expression itself and not the text shown, so a replacement
        // text does not affect the place of its group.
        group << k.expression;
    }
    const QString dateOf = rates::shipmentDateColumn(COMBOBOX1->currentIndex());
    // The name is not part of the GROUP BY, so MIN picks one value for each group.
    return u"SELECT "_s + select.join(u", "_s) + u", MIN("_s + m_grouping.nameExpression + u") AS "_s +
           m_grouping.nameColumn + m_grouping.extraSelect + u", "_s + rates::countSelectSql(counts()) +
           u" FROM L222 A"_s + framework::sqljoins::progressWaybill() +
           u" LEFT OUTER JOIN L101 D ON (A.SACDAE = D.SABUNN)"_s + groupJoins() + u" WHERE "_s + dateOf +
           u" BETWEEN :FRMDAT AND :TOODAT"_s + filter + u" GROUP BY "_s + group.join(u", "_s) +
           u" ORDER BY "_s + group.join(u", "_s);
}

rates::detaillist::Statement ShipmentStatement::detailSql(int rcol, bool forExport,
                                                          QHash<QString, QVariant> &params) const
{
    QString condition = m_dateColumn + u" BETWEEN :FRMDAT AND :TOODAT"_s;
    QHash<QString, QVariant> keys;
    // The total row lists the whole search; a group's row exactly its group.
    if (const int record = detailRecord(); record > 0) {
        for (int i = 0; i < m_grouping.keys.size(); ++i) {
            const Key &k = m_grouping.keys.at(i);
            QString value = cxGrid1BandedTableView1->text(record, k.column);
            // Undoes the replacement made in summarySql: a row that shows "미스캔" for an empty key
            // has to be compared with '', as the expression never yields the shown text for it.
            if (!k.shown.isEmpty() && value == k.shown)
                value.clear();
            // Numbered by position, ROWKEY0, ROWKEY1 and so on, so that several keys of one row do
            // not share a parameter. The cell's text is bound and does not become part of the
            // statement.
            const QString name = u"ROWKEY%1"_s.arg(i);
            condition += u" AND "_s + k.expression + u" = :"_s + name;
            keys.insert(name, value);
        }
    }
    rates::detaillist::Statement statement =
        countListSql(counts(), rcol, condition, keys, {}, forExport, params);
    // The key expressions in the condition may name C or F, so the list needs the same joins as
    // the summary.
    statement.joins = groupJoins();
    return statement;
}
