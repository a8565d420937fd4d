#include "tfli3001.h"

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "framework/formclasses.h"
#include "framework/grid/bandedgrid.h"
#include "framework/session.h"
#include "framework/tkcnavigator.h"
#include "platform/txdataset.h"
#include "rates/detaillist.h"
#include "shell/tfkdm.h"
#include "tracking/searchfields.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

static const bool registered = framework::formclasses::add<TfLI3001>(u"TfLI3001"_s);

namespace {

const QString kExclusions = u" AND B.PIKCHK = '1' AND B.CUSCDE <> 'SK00003'"_s;

// The waybill kind and fare class items 1..3 and the delivery types 0..2.
QString kindFragment(int item)
{
    static const QStringList kinds = {u""_s, u"1"_s, u"2"_s};
    return item >= 1 && item <= 3 ? u" AND B.HANCDE = '"_s + kinds.at(item - 1) + u'\'' : QString();
}

QString fareFragment(int item)
{
    return item >= 1 && item <= 3 ? u" AND B.WIPGBN = '%1'"_s.arg(item) : QString();
}

QString deliveryTypeFragment(int item)
{
    switch (item) {
    case 0:
        return u" AND K.CTCBAE = 'G'"_s;
    case 1:
        return u" AND K.CTCBAE IN ('D','E') AND K.YAAGAN = 'N'"_s;
    case 2:
        return u" AND K.CTCBAE IN ('D','E') AND K.YAAGAN = 'Y'"_s;
    default:
        return {};
    }
}

struct Band
{
    const char16_t *caption;
    bool visible;
    int width;
    QList<std::pair<const char16_t *, const char16_t *>> columns;
};

} // namespace

const QList<rates::CountSpec> &TfLI3001::counts()
{
    static const QList<rates::CountSpec> list = {
        {u"GIPCNT"_s, {}},
        {u"WIPCNT"_s, u"A.WIPDAT <> ''"_s},
        {u"WIMCNT"_s, u"A.WIPDAT = ''"_s},
        {u"SACCNT"_s, u"A.SABDAT <> ''"_s},
        {u"BAECNT"_s, u"A.BAEDAT <> ''"_s},
        {u"D00CNT"_s, u"A.SOOYOO <= 0.1 AND A.SOOYOO > 0"_s},
        {u"D05CNT"_s, u"A.SOOYOO <= 0.5 AND A.SOOYOO > 0"_s},
        {u"D07CNT"_s, u"A.SOOYOO <= 0.7 AND A.SOOYOO > 0"_s},
        {u"D10CNT"_s, u"A.SOOYOO <= 1 AND A.SOOYOO > 0"_s},
        {u"D15CNT"_s, u"A.SOOYOO <= 1.5 AND A.SOOYOO > 0"_s},
        {u"D20CNT"_s, u"A.SOOYOO <= 2 AND A.SOOYOO > 0"_s},
        {u"D30CNT"_s, u"A.SOOYOO >= 3"_s},
        {u"GIPMII"_s, u"A.BAECDE NOT IN ('01','02') AND A.BAEDAT = ''"_s},
        {u"SACMII"_s, u"A.SABDAT <> '' AND A.BAECDE NOT IN ('01','02') AND A.BAEDAT = ''"_s},
        {u"MIICNT"_s, u"A.BAECDE = '05'"_s},
        {u"BANCNT"_s, u"B.HANCDE = '1'"_s},
        {u"CHBCNT"_s, u"B.HANCDE = '2'"_s},
        {u"JANRUU"_s, u"A.BAECDE NOT IN ('01','02') AND EXISTS (SELECT 1 FROM L117 R WHERE R.DUNCDE = A.DUNCDE "
                      u"AND R.JNGNUM = '61')"_s},
    };
    return list;
}

const QList<rates::RateSpec> &TfLI3001::rateSpecs()
{
    static const QList<rates::RateSpec> list = {
        {u"D00RTO"_s, u"D00CNT"_s, u"GIPCNT"_s}, {u"D05RTO"_s, u"D05CNT"_s, u"GIPCNT"_s},
        {u"D07RTO"_s, u"D07CNT"_s, u"GIPCNT"_s}, {u"D10RTO"_s, u"D10CNT"_s, u"GIPCNT"_s},
        {u"D15RTO"_s, u"D15CNT"_s, u"GIPCNT"_s}, {u"D20RTO"_s, u"D20CNT"_s, u"GIPCNT"_s},
        {u"D30RTO"_s, u"D30CNT"_s, u"GIPCNT"_s}, {u"GIPRTO"_s, u"GIPCNT"_s, u"GIPCNT"_s, u"GIPMII"_s},
        {u"SACRTO"_s, u"SACCNT"_s, u"SACCNT"_s, u"SACMII"_s},
    };
    return list;
}

TfLI3001::TfLI3001()
    : RateScreen(u"LI3001"_s, u"일자별 배송률 조회"_s,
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
    SNGGBN_SA = new QComboBox(SA);
    SNGGBN_SA->setObjectName(u"SNGGBN_SA"_s);
    SNGGBN_SA->addItems({u"전체"_s, u"일반"_s, u"반송"_s, u"착지변경"_s});
    SA->addWidget(SNGGBN_SA, u"송장구분"_s);
    WIPGBN_SA = new QComboBox(SA);
    WIPGBN_SA->setObjectName(u"WIPGBN_SA"_s);
    WIPGBN_SA->addItems({u"전체"_s, u"선불"_s, u"착불"_s, u"신용"_s});
    SA->addWidget(WIPGBN_SA, u"운임구분"_s);
    SA->nextRow();
    const auto agency = SA->addCodeEdit(
        {.FieldName = u"DAESAB"_s,
         .Title = u"대리점"_s,
         .TransactionType = ttNone,
         .IsModeChange = false,
         .Length = 16,
         .Query = u"select SABUNN[사번], KORNME[사원명] from L101 WHERE (DPTCDE = '601' AND ENDDAT = '')"_s,
         .JoinTable = u"L101"_s,
         .JoinField = u"KORNME"_s,
         .IsChkValidation = true},
        {.FieldName = u"DAESABDSC"_s, .Length = 10}, {.chars = 8});
    DAESAB_SA = agency.code;
    DAESABDSC_SA = agency.name;
    const auto customer = SA->addCodeEdit({.FieldName = u"CUSCDE"_s,
                                           .Title = u"거래처코드"_s,
                                           .TransactionType = ttNone,
                                           .IsModeChange = false,
                                           .Length = 13,
                                           .Query = TfKDM::gm_cuscdeauthority_make({}),
                                           .JoinTable = u"L003"_s,
                                           .JoinField = u"CUSNME"_s,
                                           .IsChkValidation = true},
                                          {.FieldName = u"CUSNME"_s, .Length = 10}, {.chars = 8});
    CUSCDE_SA = customer.code;
    CUSNME_SA = customer.name;
    baeRadio = new QComboBox(SA);
    baeRadio->setObjectName(u"baeRadio"_s);
    baeRadio->addItems({u"익배"_s, u"당배"_s, u"당배야간"_s, u"전체"_s});
    baeRadio->setCurrentIndex(3);
    baeRadio->hide();
    connect(baeRadio, &QComboBox::currentIndexChanged, this, [this] { baeRadioClick(); });

    static const QList<Band> bands = {
        {nullptr, true, 50, {{u"COLCNT", u"행번"}}},
        {nullptr, true, 90, {{u"GIPDAT", u"집하일자"}}},
        {nullptr, true, 65, {{u"GIPCNT", u"집하수량"}}},
        {nullptr, true, 75, {{u"WIPCNT", u" 입고"}}},
        {nullptr, true, 68, {{u"WIMCNT", u"미입고"}}},
        {nullptr, true, 76, {{u"SACCNT", u"사원출고"}}},
        {nullptr, true, 74, {{u"BAECNT", u"배송완료"}}},
        {u"당일배송률(자정)", false, 130, {{u"D00CNT", u"건수"}, {u"D00RTO", u"배송률"}}},
        {u"D+0.3(오전10시)", false, 130, {{u"D05CNT", u"건수"}, {u"D05RTO", u"배송률"}}},
        {u"D+0.5 (정오)", false, 130, {{u"D07CNT", u"건수"}, {u"D07RTO", u"배송률"}}},
        {u"D+1", true, 130, {{u"D10CNT", u"건수"}, {u"D10RTO", u"배송률"}}},
        {u"D+1.5(오전10시)", false, 130, {{u"D15CNT", u"건수"}, {u"D15RTO", u"배송률"}}},
        {u"D+2", true, 130, {{u"D20CNT", u"건수"}, {u"D20RTO", u"배송률"}}},
        {u"D+3 이상", true, 130, {{u"D30CNT", u"건수"}, {u"D30RTO", u"배송률"}}},
        {u"집하기준", true, 130, {{u"GIPMII", u"미배송"}, {u"GIPRTO", u"배송률"}}},
        {u"배송출발기준", true, 130, {{u"SACMII", u"미배송"}, {u"SACRTO", u"배송률"}}},
        {nullptr, true, 70, {{u"MIICNT", u"미배송사유"}}},
        {nullptr, true, 60, {{u"BANCNT", u"반송"}}},
        {nullptr, true, 80, {{u"CHBCNT", u"착지변경"}}},
        {nullptr, true, 60, {{u"JANRUU", u"잔류"}}},
    };
    for (const Band &b : bands) {
        const int band = cxGrid1BandedTableView1->addBand(b.caption ? QString::fromUtf16(b.caption) : QString(),
                                                          b.visible);
        for (const auto &[name, caption] : b.columns) {
            const QString n = QString::fromUtf16(name);
            const bool key = n == u"COLCNT"_s || n == u"GIPDAT"_s;
            cxGrid1BandedTableView1->addColumn(band, n, QString::fromUtf16(caption),
                                               b.width / int(b.columns.size()), key ? alCenter : alRight);
        }
    }
    cxGrid1BandedTableView1->init(DG);
    declareDetailList(rates::detaillist::defaultOrder());
}

void TfLI3001::wf_InitForm()
{
    SA->clearData();
    pln->hide();
    CA->SetBtnCaption(Nick1B, u"엑셀저장"_s);
    const QString today = fKDM->gm_Rtn_SysDateTime(u"YYYYMMDD"_s);
    FRMDAT_SA->setText(today);
    TOODAT_SA->setText(today);
    FRMDAT_SA->setFocus();
    state().column = 0;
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
    const bool nextDay = baeRadio->currentIndex() == 0;
    cxGrid1BandedTableView1->setBandVisible(11, nextDay);
    for (int band : {7, 8, 9})
        cxGrid1BandedTableView1->setBandVisible(band, !nextDay);
    wf_Display();
}

void TfLI3001::wf_Display()
{
    QString to = TOODAT_SA->valueText();
    rates::correctDates(FRMDAT_SA->valueText(), to);
    TOODAT_SA->setText(to);

    QHash<QString, QVariant> params = {{u"FRMDAT"_s, FRMDAT_SA->valueText()}, {u"TOODAT"_s, to}};
    QString filter;
    if (!DAESAB_SA->text().isEmpty()) {
        filter += u" AND A.SABUNN = :DAESAB"_s;
        params.insert(u"DAESAB"_s, DAESAB_SA->text());
    }
    filter += kindFragment(SNGGBN_SA->currentIndex());
    filter += fareFragment(WIPGBN_SA->currentIndex());
    filter += deliveryTypeFragment(baeRadio->currentIndex());
    if (!CUSCDE_SA->text().isEmpty()) {
        filter += u" AND B.CUSCDE = :CUSCDE"_s;
        params.insert(u"CUSCDE"_s, CUSCDE_SA->text());
    }
    filter += kExclusions;

    const QString sql = u"SELECT B.GIPDAT AS GIPDAT, "_s + rates::countSelectSql(counts()) +
                        u" FROM L222 A JOIN L111 B ON (A.ADDDAT = B.ADDDAT AND A.DUNCDE = B.DUNCDE)"
                        u" LEFT OUTER JOIN L003 K ON (B.CUSCDE = K.CUSCDE)"
                        u" WHERE B.GIPDAT BETWEEN :FRMDAT AND :TOODAT"_s +
                        filter + u" GROUP BY B.GIPDAT ORDER BY B.GIPDAT"_s;
    TXDataset q(fKDM->db);
    if (!openSummary(q, sql, params))
        return;
    // The lists of these counts keep the conditions they were counted under.
    m_filter = filter;
    m_params = params;
    QStringList names;
    for (const rates::CountSpec &c : counts())
        names << c.name;
    fillSummary(q, {.totalColumn = u"GIPDAT"_s,
                    .counts = names,
                    .rates = rateSpecs(),
                    .keys = [this](int record, TXDataset &row) {
                        const QString d = row.FieldByName(u"GIPDAT"_s).AsString();
                        cxGrid1BandedTableView1->setText(
                            record, u"GIPDAT"_s,
                            d.size() == 8 ? d.left(4) + u'-' + d.mid(4, 2) + u'-' + d.mid(6) : d);
                    }});
}

QString TfLI3001::detailSql(int rcol, bool forExport, QHash<QString, QVariant> &params) const
{
    params = m_params;
    QString where;
    const int record = detailRecord();
    if (record > 0) {
        where = u"B.GIPDAT = :GIPDAT"_s;
        params.insert(u"GIPDAT"_s, cxGrid1BandedTableView1->text(record, u"GIPDAT"_s).remove(u'-'));
    } else {
        where = u"B.GIPDAT BETWEEN :FRMDAT AND :TOODAT"_s;
    }
    QString column;
    for (const rates::CountSpec &c : counts()) {
        if (grdcol(c.name) == rcol) {
            rates::countListCondition(counts(), c.name, column);
            break;
        }
    }
    return rates::detaillist::sql({.where = where + m_filter + column,
                                   .masked = rates::maskedFields(screenId(), gDPTCDE, forExport)});
}

void TfLI3001::wf_Display_Detail(int rcnt, int rcol)
{
    QHash<QString, QVariant> params;
    const QString sql = detailSql(rcol, false, params);
    loadDetailPage(sql, params, rcnt);
}

void TfLI3001::wf_nick1_ca()
{
    exportPageInFront([this](const QString &file, int rcol) { wf_Save_Exl(file, rcol); });
}

bool TfLI3001::wf_Save_Exl(const QString &aName, int rcol)
{
    QHash<QString, QVariant> params;
    const QString sql = detailSql(rcol, true, params);
    return exportDetailText(aName, sql, params, "UTF-8");
}
