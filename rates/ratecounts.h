#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What the rate screens' summaries and lists share: the counts of a summary,
// each one condition on a progress row, so that a count's list lists exactly
// what the count counts; the rates computed from the counts; their texts.
namespace rates {

// One count of a summary: NAME counts the rows for which condition holds
// (SQL over the statement's aliases, code only, never a typed value). An
// empty condition counts every row.
struct CountSpec
{
    QString name;
    QString condition;
};

// A rate: (count - minus) / divisor x 100, 0 when the divisor is 0.
struct RateSpec
{
    QString name;
    QString count;
    QString divisor;
    QString minus; // empty: nothing taken off
};

// "COUNT(*) AS GIPCNT, SUM(IF(A.WIPDAT <> '',1,0)) AS WIPCNT, ...".
QString countSelectSql(const QList<CountSpec> &counts);
// The condition of count name as a list's condition ("AND (...)"), empty for
// a count of every row; false when no count has that name.
bool countListCondition(const QList<CountSpec> &counts, const QString &name, QString &condition);

// Conditions several counts share: not delivered (result neither '01' nor
// '02' and no delivery date), and not delivered with a residual scan.
inline const QString kOutstanding = QStringLiteral("A.BAECDE NOT IN ('01','02') AND A.BAEDAT = ''");
inline const QString kResidual = QStringLiteral("A.BAECDE NOT IN ('01','02') AND EXISTS (SELECT 1 FROM L117 "
                                                "R WHERE R.DUNCDE = A.DUNCDE AND R.JNGNUM = '61')");

// The lead-time bands (cumulative above 0 up to their limit; D30CNT: 3 days
// or more) named, each with extra (" AND B.HANCDE = ''") added.
QList<CountSpec> leadTimeCounts(const QStringList &names, const QString &extra = {});
// The counts of the rates by date and by customer: every waybill picked up,
// arrived or not, dispatched, delivered, the bands given, outstanding from
// pickup and from dispatch, not delivered ('05'), sent back, redirected and
// residual.
QList<CountSpec> deliveryCounts(const QStringList &bands);
// The shipments' counts of an agency's outgoing waybills: picked up, arrived,
// dispatched, delivered ('01' and '02'), the lead-time bands D00 to D30,
// outstanding from pickup and from dispatch, failed with a reason, sent back
// and redirected.
inline const QStringList kShipmentBands = {QStringLiteral("D00CNT"), QStringLiteral("D05CNT"),
                                           QStringLiteral("D10CNT"), QStringLiteral("D15CNT"),
                                           QStringLiteral("D20CNT"), QStringLiteral("D30CNT")};
const QList<CountSpec> &shipmentCounts();
// The date the shipments are counted by, item 0..2 of "집하일자,
// 사원출고일자, 배송일자": the pickup, dispatch or delivery date.
QString shipmentDateColumn(int item);
// Each band's rate of the pickups, and the completion rates from pickup
// (GIPRTO) and from dispatch (SACRTO).
QList<RateSpec> standardRates(const QStringList &bands);

// The search's conditions shared by the screens (" AND ..."; empty for "전체"):
// waybill kind item 1..3 of "전체, 일반, 반송, 착지변경", fare class item 1..3
// of "전체, 선불, 착불, 신용", delivery type item 0..2 of "익배, 당배, 당배야간"
// on the customer alias given.
QString kindCondition(int item);
QString fareCondition(int item);
QString deliveryTypeCondition(int item, const QString &customerAlias);

double rateOf(double count, double divisor);
// The rates of one row from its counts.
QHash<QString, double> ratesOf(const QList<RateSpec> &rates, const QHash<QString, qint64> &counts);

QString countText(qint64 count);           // "#,##0"
QString rateText(double rate);             // "##0.00%": 95.5 -> "95.50%"
QString dateText(const QString &yyyymmdd); // "####-##-##"; other texts as they are
// A count cell's number without its separators; false when it holds none.
bool countOfText(const QString &text, qint64 &count);

// The search dates of a rate screen: a from-date after the to-date (as texts
// "YYYYMMDD"), and an empty to-date, become the from-date.
void correctDates(const QString &from, QString &to);

// Piece idx of text cut at each of "+,.:;"; the last piece when there are
// fewer, empty for an empty text or a negative idx.
QString wm_rtn_CaseString(const QString &text, int idx);
// The text without its last rightnum characters followed by rightnum "*".
QString wf_rtn_replace_astrick(const QString &text, int rightnum);

// The columns of a rate screen's lists that personal data masks, with the
// characters masked (1 for names, 4 for telephone numbers), for a user of
// department dept; forExport: the list's text export, which some screens
// mask for more departments than the list.
QHash<QString, int> maskedFields(const QString &screenId, const QString &dept, bool forExport);

} // namespace rates
