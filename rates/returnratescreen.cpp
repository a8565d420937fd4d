/*
 * Holds the return-pickup counts, rates and bands that summary screens share, and runs a waybill
 * list whose columns the screen chooses itself. A derived screen hands its column order to
 * declareReturnList() before any list is read; the stored order then shapes the grid and both list
 * statements alike. Counts, rates and bands refer to one another by column name only.
 * wf_Display_Detail() replaces the V101 codes of each loaded page by names.
 */
#include "returnratescreen.h"

#include "framework/grid/tktgrid.h"
#include "framework/session.h"
#include "rates/returnlist.h"

using namespace Qt::StringLiterals;

// Conditions are SQL over A, the progress row, and B, its waybill. The bands need not add up to
// YEACNT: a row with BANSOO 0 and an empty GIPDAT is in none of them, while one with BANSOO 2
// counts in D15CNT even before pickup.
const QList<rates::CountSpec> &ReturnRateScreen::pickupCounts()
{
    static const QList<rates::CountSpec> list = {
        {u"YEACNT"_s, {}},
        {u"GIIPYO"_s, u"B.PIKPRN = 'Y'"_s},
        {u"GICCNT"_s, u"A.GICDAT <> ''"_s},
        // The first band only once picked up; the others by the lead time alone.
        {u"D10CNT"_s, u"B.GIPDAT <> '' AND A.BANSOO IN (0, 1)"_s},
        {u"D15CNT"_s, u"A.BANSOO = 2"_s},
        {u"D30CNT"_s, u"A.BANSOO = 3"_s},
        {u"D40CNT"_s, u"A.BANSOO >= 4"_s},
        {u"GIPCNT"_s, u"B.GIPDAT <> ''"_s},
        {u"YEAMII"_s, u"B.GIPDAT = ''"_s},
        {u"GICMII"_s, u"A.GICDAT <> '' AND B.GIPDAT = ''"_s},
        {u"MIICNT"_s, u"B.GIPDAT = '' AND A.BAECDE = '06'"_s},
    };
    return list;
}

// The count names must exist in pickupCounts(). YEARTO and GICRTO also name the outstanding count
// of their base, YEAMII or GICMII.
const QList<rates::RateSpec> &ReturnRateScreen::pickupRates()
{
    static const QList<rates::RateSpec> list = {
        {u"D10RTO"_s, u"D10CNT"_s, u"YEACNT"_s},
        {u"D15RTO"_s, u"D15CNT"_s, u"YEACNT"_s},
        {u"D30RTO"_s, u"D30CNT"_s, u"YEACNT"_s},
        {u"D40RTO"_s, u"D40CNT"_s, u"YEACNT"_s},
        {u"GIPRTO"_s, u"GIPCNT"_s, u"YEACNT"_s},
        {u"YEARTO"_s, u"YEACNT"_s, u"YEACNT"_s, u"YEAMII"_s},
        {u"GICRTO"_s, u"GICCNT"_s, u"GICCNT"_s, u"GICMII"_s},
    };
    return list;
}

QStringList ReturnRateScreen::pickupCountNames()
{
    QStringList names;
    for (const rates::CountSpec &c : pickupCounts())
        names << c.name;
    return names;
}

QList<RateScreen::BandSpec> ReturnRateScreen::pickupBands()
{
    return {
        {.width = 60, .columns = {{u"YEACNT"_s, u"접수수량"_s}}},
        {.width = 65, .columns = {{u"GIIPYO"_s, u"기표지출력"_s}}},
        {.width = 75, .columns = {{u"GICCNT"_s, u"집하출발"_s}}},
        rateBand(u"D+1이하(접수)"_s, 118, u"D10CNT"_s, u"D10RTO"_s),
        rateBand(u"D+2(접수)"_s, 164, u"D15CNT"_s, u"D15RTO"_s),
        rateBand(u"D+3"_s, 139, u"D30CNT"_s, u"D30RTO"_s),
        rateBand(u"D+4 이상"_s, 160, u"D40CNT"_s, u"D40RTO"_s),
        rateBand(u"집하 완료"_s, 130, u"GIPCNT"_s, u"GIPRTO"_s, u"건수"_s, u"집하률"_s),
        rateBand(u"미집하"_s, 130, u"YEAMII"_s, u"YEARTO"_s, u"건수"_s, u"집하률"_s),
        {.caption = u"집하출발"_s,
         .width = 153,
         .columns = {{u"GICMII"_s, u"미집하"_s}, {u"GICRTO"_s, u"집하율"_s}}},
        {.width = 133, .columns = {{u"MIICNT"_s, u"미집하사유"_s}}},
    };
}

void ReturnRateScreen::declareReturnList(const QStringList &order, const QHash<QString, QString> &selects)
{
    m_order = order;
    m_selects = selects;
    QStringList hidden;
    // Hidden in the grid only: m_order keeps CUSNME. The user class is read here, so it must be
    // set before the screen declares its list.
    if (gUserClass == u"거래처"_s)
        hidden << u"CUSNME"_s;
    declareDetailList(rates::returnlist::gridColumns(order, hidden));
}

QString ReturnRateScreen::listSql(const rates::detaillist::Statement &statement) const
{
    return rates::returnlist::sql(m_order, statement, m_selects);
}

QString ReturnRateScreen::listPageSql(const rates::detaillist::Statement &statement, int offset,
                                      int rows) const
{
    return rates::returnlist::pageSql(m_order, statement, m_selects, offset, rows);
}

void ReturnRateScreen::wf_Display_Detail(int rcnt, int rcol)
{
    // Taken before the base call adds rows: with 100 rows present and 50 arriving, rows 100 to 149
    // are named. Read afterwards it would be 150 and the loop would do nothing; starting at 0 on
    // later pages would look up names as if they were codes.
    const int from = state().page == 0 ? 0 : grd2->RecordCount();
    RateScreen::wf_Display_Detail(rcnt, rcol);
    // Only the new page's rows are named.
    const QHash<QString, QString> &named = rates::returnlist::namedFields();
    for (auto it = named.cbegin(); it != named.cend(); ++it) {
        const int c = grd2->FindCi(it.key());
        // A screen may leave out a named field, so a missing column is skipped.
        if (c < 0)
            continue;
        for (int r = from; r < grd2->RecordCount(); ++r)
            grd2->SetCellOfTextArray(
                wf_Rtn_KORNME_V101(grd2->GetCellOfTextArray(c, r).toString(), it.value()), c, r);
    }
}
