/*
 * Turns lists of named SQL conditions into a summary's count columns, into the condition of the
 * list behind one count, and into percentage rates. Because the summary's SELECT and a count's
 * list take their condition from the same CountSpec, both cover the same rows. The rates are
 * worked out afterwards from the counts by name, so a rate's count, divisor and minus must be
 * among the counts read. The rest formats and reads back cell texts, turns combo positions into
 * conditions and decides which personal fields a department sees masked.
 */
#include "ratecounts.h"

#include "framework/areas/numformat.h"
#include "framework/lists/masking.h"
#include "platform/check.h"

using namespace Qt::StringLiterals;

namespace rates {

QString countSelectSql(const QList<CountSpec> &counts)
{
    QStringList parts;
    for (const CountSpec &c : counts) {
        // A count without a condition takes every row of the group; the others add 1 or 0 per row.
        // The inner parentheses keep a condition with an OR in one piece.
        if (c.condition.isEmpty())
            parts << u"COUNT(*) AS "_s + c.name;
        else
            parts << u"SUM(IF(("_s + c.condition + u"),1,0)) AS "_s + c.name;
    }
    return parts.join(u", "_s);
}

// An empty condition comes back both for a count of every row and for an unknown name; only the
// return value tells them apart.
bool countListCondition(const QList<CountSpec> &counts, const QString &name, QString &condition)
{
    for (const CountSpec &c : counts) {
        if (c.name == name) {
            condition = c.condition.isEmpty() ? QString() : u" AND ("_s + c.condition + u')';
            return true;
        }
    }
    condition.clear();
    return false;
}

// The bands overlap: a row with SOOYOO 0.5 counts in D05CNT, D07CNT, D10CNT, D15CNT and D20CNT,
// while one with 0 counts in none.
QList<CountSpec> leadTimeCounts(const QStringList &names, const QString &extra)
{
    static const QHash<QString, QString> limits = {{u"D00CNT"_s, u"0.1"_s}, {u"D05CNT"_s, u"0.5"_s},
                                                   {u"D07CNT"_s, u"0.7"_s}, {u"D10CNT"_s, u"1"_s},
                                                   {u"D15CNT"_s, u"1.5"_s}, {u"D20CNT"_s, u"2"_s}};
    QList<CountSpec> list;
    for (const QString &name : names) {
        // An unknown name has no limit to compare with and would give broken SQL, so it adds no
        // count.
        PARVEX_CHECK(name == u"D30CNT"_s || limits.contains(name), continue);
        const QString band = name == u"D30CNT"_s
                                 ? u"A.SOOYOO >= 3"_s
                                 : u"A.SOOYOO <= %1 AND A.SOOYOO > 0"_s.arg(limits.value(name));
        // Extra is joined on as it stands, so it has to begin with " AND".
        list << CountSpec{name, band + extra};
    }
    return list;
}

// Delivered goes by the delivery date here, whereas shipmentCounts goes by the result code, so the
// two sets are not interchangeable.
QList<CountSpec> deliveryCounts(const QStringList &bands)
{
    QList<CountSpec> c = {
        {u"GIPCNT"_s, {}},
        {u"WIPCNT"_s, u"A.WIPDAT <> ''"_s},
        {u"WIMCNT"_s, u"A.WIPDAT = ''"_s},
        {u"SACCNT"_s, u"A.SABDAT <> ''"_s},
        {u"BAECNT"_s, u"A.BAEDAT <> ''"_s},
    };
    c << leadTimeCounts(bands);
    c << CountSpec{u"GIPMII"_s, kOutstanding}
      << CountSpec{u"SACMII"_s, u"A.SABDAT <> '' AND "_s + kOutstanding}
      << CountSpec{u"MIICNT"_s, u"A.BAECDE = '05'"_s} << CountSpec{u"BANCNT"_s, u"B.HANCDE = '1'"_s}
      << CountSpec{u"CHBCNT"_s, u"B.HANCDE = '2'"_s} << CountSpec{u"JANRUU"_s, kResidual};
    return c;
}

// Built on the first call and shared from then on, so callers may keep the reference.
const QList<CountSpec> &shipmentCounts()
{
    static const QList<CountSpec> list = [] {
        QList<CountSpec> c = {
            {u"GIPCNT"_s, {}},
            {u"WIPCNT"_s, u"A.WIPDAT <> ''"_s},
            {u"SACCNT"_s, u"A.SABDAT <> ''"_s},
            {u"BAECNT"_s, u"A.BAECDE IN ('01','02')"_s},
        };
        c << leadTimeCounts(kShipmentBands);
        c << CountSpec{u"GIPMII"_s, u"A.BAECDE IN ('','05')"_s}
          << CountSpec{u"SACMII"_s, u"A.SABDAT <> '' AND A.BAECDE IN ('','05')"_s}
          << CountSpec{u"MIICNT"_s, u"A.BAECDE = '05'"_s} << CountSpec{u"BANCNT"_s, u"B.HANCDE = '1'"_s}
          << CountSpec{u"CHBCNT"_s, u"B.HANCDE = '2'"_s};
        return c;
    }();
    return list;
}

QString shipmentDateColumn(int item)
{
    switch (item) {
    case 1:
        return u"A.SABDAT"_s;
    case 2:
        return u"A.BAEDAT"_s;
    default:
        return u"B.GIPDAT"_s;
    }
}

// A band's rate takes the band's name with CNT turned into RTO, so D10CNT gives D10RTO. The
// completion rates subtract what is outstanding: 200 picked up with 10 outstanding give (200 - 10)
// / 200, a GIPRTO of 95.
QList<RateSpec> standardRates(const QStringList &bands)
{
    QList<RateSpec> list;
    for (const QString &band : bands)
        list << RateSpec{QString(band).replace(u"CNT"_s, u"RTO"_s), band, u"GIPCNT"_s};
    list << RateSpec{u"GIPRTO"_s, u"GIPCNT"_s, u"GIPCNT"_s, u"GIPMII"_s}
         << RateSpec{u"SACRTO"_s, u"SACCNT"_s, u"SACCNT"_s, u"SACMII"_s};
    return list;
}

// Item 1 asks for an empty HANCDE, not for any value. Item 0 and a combo without a selection (-1)
// add no condition.
QString kindCondition(int item)
{
    static const QStringList kinds = {u""_s, u"1"_s, u"2"_s};
    return item >= 1 && item <= 3 ? u" AND B.HANCDE = '"_s + kinds.at(item - 1) + u'\'' : QString();
}

QString fareCondition(int item)
{
    return item >= 1 && item <= 3 ? u" AND B.WIPGBN = '%1'"_s.arg(item) : QString();
}

QString deliveryTypeCondition(int item, const QString &customerAlias)
{
    const QString &k = customerAlias;
    switch (item) {
    case 0:
        return u" AND %1.CTCBAE = 'G'"_s.arg(k);
    case 1:
        return u" AND %1.CTCBAE IN ('D','E') AND %1.YAAGAN = 'N'"_s.arg(k);
    case 2:
        return u" AND %1.CTCBAE IN ('D','E') AND %1.YAAGAN = 'Y'"_s.arg(k);
    default:
        return {};
    }
}

double rateOf(double count, double divisor)
{
    return divisor == 0 ? 0.0 : count / divisor * 100.0;
}

// A name missing from counts reads as 0, so a rate whose divisor was not counted comes out as 0.
QHash<QString, double> ratesOf(const QList<RateSpec> &rates, const QHash<QString, qint64> &counts)
{
    QHash<QString, double> result;
    for (const RateSpec &r : rates) {
        const double minus = r.minus.isEmpty() ? 0.0 : double(counts.value(r.minus));
        result.insert(r.name, rateOf(double(counts.value(r.count)) - minus, double(counts.value(r.divisor))));
    }
    return result;
}

QString countText(qint64 count)
{
    return framework::areas::formatNumber(double(count), u"#,##0"_s);
}

QString rateText(double rate)
{
    return framework::areas::formatNumber(rate, u"##0.00"_s) + u'%';
}

QString dateText(const QString &yyyymmdd)
{
    if (yyyymmdd.size() != 8)
        return yyyymmdd;
    return yyyymmdd.left(4) + u'-' + yyyymmdd.mid(4, 2) + u'-' + yyyymmdd.mid(6);
}

// Reverses countText: "1,234" gives 1234. An empty cell or a rate such as "95.50%" is refused.
bool countOfText(const QString &text, qint64 &count)
{
    QString digits = text;
    digits.remove(u',');
    digits = digits.trimmed();
    bool ok = false;
    count = digits.toLongLong(&ok);
    return ok && !digits.isEmpty();
}

// Comparing as text works because year, month and day stand in falling order at fixed widths.
void correctDates(const QString &from, QString &to)
{
    if (from > to || to.isEmpty())
        to = from;
}

// Neighbouring separators leave an empty piece between them: "A+,B" gives "A", "" and "B", and
// index 5 gives "B". The last piece is always added, so the list is never empty at the end.
QString wm_rtn_CaseString(const QString &text, int idx)
{
    if (text.isEmpty() || idx < 0)
        return {};
    QStringList pieces;
    QString piece;
    for (const QChar c : text) {
        if (QStringView(u"+,.:;").contains(c)) {
            pieces << piece;
            piece.clear();
        } else {
            piece += c;
        }
    }
    pieces << piece;
    return idx < pieces.size() ? pieces.at(idx) : pieces.last();
}

QString wf_rtn_replace_astrick(const QString &text, int rightnum)
{
    return wf_MaskTail(text, rightnum);
}

// The first rule naming the screen decides, and an empty result masks nothing. For LI3001,
// department 104 sees the list unmasked but gets a masked export, because only 100 is in that
// rule's export list.
QHash<QString, int> maskedFields(const QString &screenId, const QString &dept, bool forExport)
{
    struct Rule
    {
        QStringList screens;
        QHash<QString, int> fields;
        QStringList unmaskedList;   // departments that see the list unmasked
        QStringList unmaskedExport; // and the text export
    };
    const QHash<QString, int> all = {{u"MEMNME"_s, 1}, {u"OWNTEL"_s, 4}, {u"MODTEL"_s, 4},
                                     {u"SNDNME"_s, 1}, {u"SNDTEL"_s, 4}, {u"SNDMOD"_s, 4}};
    static const QList<Rule> table = {
        {{u"LI3001"_s, u"LI3005"_s}, all, {u"100"_s, u"104"_s}, {u"100"_s}},
        {{u"LI3006"_s}, all, {u"100"_s}, {u"100"_s}},
        {{u"LI3066"_s, u"LI3004"_s, u"LI3011"_s},
         {{u"MEMNME"_s, 1}, {u"OWNTEL"_s, 4}, {u"MODTEL"_s, 4}, {u"SNDNME"_s, 1}},
         {},
         {}},
        {{u"LI3003"_s}, {{u"MEMNME"_s, 1}, {u"SNDNME"_s, 1}, {u"SNDTEL"_s, 4}, {u"SNDMOD"_s, 4}}, {}, {}},
    };
    for (const Rule &r : table) {
        if (!r.screens.contains(screenId))
            continue;
        if ((forExport ? r.unmaskedExport : r.unmaskedList).contains(dept))
            return {};
        return r.fields;
    }
    return {}; // the staff and daily rates show or mask in their own statements
}

} // namespace rates
