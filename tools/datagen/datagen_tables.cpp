// The rows of the delivery tables, each from the draws and times in DG_WB:
// C/S records, waybills, progress rows, scans, claims and the companions.

#include "datagen_sql.h"
#include "datagenerator.h"

using namespace Qt::StringLiterals;
using namespace datagen::sqlx;

namespace datagen {

namespace {

// Kinds of DG_WB rows: N outgoing, R return pickup, X exchange, F return
// follow-up of an undelivered waybill, U a number known only from scans.
const QString kScanOnly = u"(W.KND = 'U')"_s;
// The receiver is the consumer (outgoing), else the customer.
const QString kOutgoing = u"(W.PIKCHK = '1')"_s;
// EV7 is also set for a failed attempt, so the time alone does not prove delivery; RES decides.
const QString kDelivered = u"(W.EV7 IS NOT NULL AND W.RES IN ('01', '02'))"_s;
const QString kUndelivered = u"(W.EV7 IS NOT NULL AND W.RES = '05')"_s;
// The missed visit is dated W.D - 1 days back, so the limit of 2 puts it at yesterday at the
// latest and never on the run's own day.
const QString kMissedPickup = u"(W.EV2 IS NULL AND W.KND <> 'U' AND W.D >= 2)"_s;
// Built during static initialisation by a function of another source file; that works because
// daysBack() reads no global object of its own file.
const QString kReceiptDay = daysBack(u"W.D"_s);

// The date, time and openness of the k-th C/S record of a waybill (k from 1):
// from the receipt day on, a day or two apart, later in the day each time; only
// the last one can still be open, and not that of a claim.
QString csDate(const QString &k)
{
    // With W.HX = 143 the first record falls one day after receipt (143 DIV 11 = 13, odd) and the
    // step is two days (143 DIV 13 = 11, odd), so record 3 lies 1 + 2 * 2 = 5 days after it. LEAST
    // pulls later days back to the run's date, so several records can share that day. Pass k as a
    // plain name or number, since it is inserted without brackets.
    return u"DATE_FORMAT(LEAST(@dg_t, "_s + kReceiptDay + u" + INTERVAL ((W.HX DIV 11) % 2 + ("_s + k +
           u" - 1) * (1 + (W.HX DIV 13) % 2)) DAY), '%Y%m%d')"_s;
}

QString csTime(const QString &k)
{
    // Each k owns a two-hour window: 10:00 to 11:59 for 1, 12:00 to 13:59 for 2, 14:00 to 15:59
    // for 3. This keeps records in order even when csDate() has put them on one day. With W.HX =
    // 1000 and k = 2 the hour is 8 + 4 + 0 = 12 and the minute 1000 DIV 38 = 26. From k = 8 on the
    // hour would pass midnight.
    const QString minute =
        u"((8 + 2 * "_s + k + u" + (W.HX DIV 17) % 2) * 60 + (W.HX DIV (19 * "_s + k + u")) % 60)"_s;
    // The date is parsed back into a full moment because the cut can only be compared with date
    // and time together. On the run's day, records past the cut all show the time of the cut.
    return u"DATE_FORMAT("_s +
           notAfterCut(u"STR_TO_DATE("_s + csDate(k) + u", '%Y%m%d') + INTERVAL "_s + minute + u" MINUTE"_s) +
           u", '%H:%i')"_s;
}

QString csOpen(const QString &k)
{
    // Three in ten waybills qualify: W.HX = 58 gives 58 DIV 29 = 2 and leaves the last record
    // open. csRecords() and waybillRows() both use this expression, so the C/S state kept on the
    // waybill agrees with its last record.
    return u"("_s + k + u" = W.CSN AND W.CLM = 0 AND (W.HX DIV 29) % 10 < 3)"_s;
}

// The person who took a delivered parcel and the relation: the receiver
// himself at '01', else someone standing in.
QString receiverRelation()
{
    return u"IF("_s + kDelivered + u", IF(W.RES = '01', '01', "_s +
           pickBy(u"W.HX DIV 7"_s, {u"02"_s, u"03"_s, u"04"_s, u"05"_s}) + u"), '')"_s;
}

QString receiverName()
{
    // At '01' the receiver is named in person for an outgoing parcel; for the other kinds the
    // customer receives it, so a fixed department name stands in. L111, L222 and L117 all take the
    // name from here and therefore agree.
    return u"IF("_s + kDelivered + u", IF(W.RES = '01', IF("_s + kOutgoing + u", W.CNAME, '물류담당'), "_s +
           pickBy(u"W.HX DIV 7"_s, {u"가족"_s, u"경비실"_s, u"직장동료"_s, u"무인택배함"_s}) + u"), '')"_s;
}

// Residual reasons of the terminals (J104 T-001).
const QStringList kResidualReasons = {u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"21"_s,
                                      u"24"_s, u"25"_s, u"32"_s, u"33"_s, u"34"_s};

// The position is the meaning: W.MII + 0 turns the stored code into a number and picks the entry
// counted from 1. Reordering the list would change the reason given for existing codes.
const QStringList kReasons = {u"수취인부재"_s, u"주소불명"_s, u"수취거절"_s, u"연락두절"_s, u"천재지변"_s};

// The k-th item of a waybill's goods (k from 1), the same in L111 and L109.
QString item(const QString &k)
{
    // The divisor grows with k so that one draw yields different goods. With W.HG = 700 and 30
    // goods, items 1, 2 and 3 use 100, 50 and 33, which pick entries 11, 21 and 4. Two items can
    // still come out the same.
    return pickBy(u"W.HG DIV ("_s + k + u" * 7)"_s, goods());
}

// Scan times in step order: label, pickup, trunk loading, unloading, residual,
// dispatch, delivery (or the failed attempt).
QString stepTime(const QString &step)
{
    // The CASE has no ELSE, so a step outside 1 to 7 gives NULL, just like a step that has not
    // happened. scans() uses that NULL to leave the row out.
    QString out = u"CASE "_s + step;
    for (int i = 1; i <= 7; ++i)
        out += u" WHEN "_s + QString::number(i) + u" THEN W.EV"_s + QString::number(i);
    return out + u" END"_s;
}

QString scanCount(const QString &upTo)
{
    QString out = u"("_s;
    // Each comparison is worth 1 or 0 in SQL, so adding the seven of them gives the count. The
    // first term goes in without a plus sign.
    for (int i = 1; i <= 7; ++i)
        out += (i > 1 ? u" + "_s : QString()) + u"("_s + upTo + u" >= "_s + QString::number(i) +
               u" AND W.EV"_s + QString::number(i) + u" IS NOT NULL)"_s;
    return out + u')';
}

// The staff draw is reduced modulo the agency's staff count, so DG_STF.K has to be numbered from 0
// within each agency. These are inner joins: an agency with a count of 0 matches nobody and its
// waybills drop out of the statement. The text ends in a space because further joins are appended
// directly.
const QString kStaffJoins = u"JOIN DG_AGY PA ON PA.I = W.PAG JOIN DG_AGY DA ON DA.I = W.DAG "
                            u"JOIN DG_STF PS ON PS.AGY = W.PAG AND PS.K = W.PSTF % PA.NSTF "
                            u"JOIN DG_STF DS ON DS.AGY = W.DAG AND DS.K = W.DSTF % DA.NSTF "_s;

} // namespace

// Works in two layers: the inner query expands each waybill into its records and settles the state
// of each, and the outer one turns that state into codes and texts. Since the outer layer reads
// only the columns of X, a value it needs must first be added to the inner select.
Statement DataGenerator::csRecords() const
{
    // One to three records a waybill; the last of a claim is completed with a
    // claim type and the claim agency.
    static const QStringList remarks = {
        u"언제 도착하나요?"_s,         u"배송이 늦어지고 있습니다."_s,     u"받는 주소를 바꾸고 싶습니다."_s,
        u"반품(교환)을 요청합니다."_s, u"상품이 파손되어 도착했습니다."_s, u"기타 문의입니다."_s};
    static const QStringList answers = {u"고객에게 배송 일정을 안내하였습니다."_s,
                                        u"대리점 확인 후 재배송하였습니다."_s,
                                        u"주소를 확인해 정정하였습니다."_s, u"상담을 마쳤습니다."_s};
    // The join on W.CSN makes one row per record, and none for a count of 0. Staff rotate through
    // DG_CSS from the waybill's starting number: with W.CSS = 3 and four people, records 1, 2 and
    // 3 go to 3, 4 and 1. T is drawn once, because the instruction code and the remark must both
    // follow it.
    const QString inner =
        u"SELECT W.DUNCDE, S.seq AS K, W.ORDCDE, CS.SABUNN, A.SABUNN AS DAGSAB, W.HX, "_s +
        csDate(u"S.seq"_s) + u" AS CSSDAT, "_s + csTime(u"S.seq"_s) +
        u" AS CSSTIM, 1 + (W.HX DIV (23 * S.seq)) % 6 AS T, "_s + csOpen(u"S.seq"_s) +
        u" AS OPN, ((W.HX DIV 31) % 2 = 0) AS ASK, (S.seq = W.CSN AND W.CLM = 1) AS CLAIM "
        u"FROM DG_WB W JOIN seq_1_to_9 S ON S.seq <= W.CSN "
        u"JOIN DG_CSS CS ON CS.I = 1 + (W.CSS + S.seq - 2) % :NCS JOIN DG_AGY A ON A.I = W.DAG"_s;
    // An open record has no reply or result codes, and at every second draw it is passed on to the
    // delivering agency. A claim is never open, as csOpen() demands W.CLM = 0, so its reply, claim
    // type and agency are filled whenever CLAIM holds. The different divisors (37 to 53) let one
    // hash vary the fields separately, and multiplying by K does the same between the records of a
    // waybill.
    return {u"L114"_s,
            u"INSERT INTO L114 (DUNCDE, SLINEE, ORDCDE, SABUNN, CSSDAT, CSSTIM, INSTAD, INSTAT, CUSRMK, "
            u"REQSAB, CHURII, RESRMK, CSSGBN, CSSCDD, CSSCDE, CLISAB) SELECT X.DUNCDE, X.K, X.ORDCDE, "
            u"X.SABUNN, X.CSSDAT, X.CSSTIM, "_s +
                pickBy(u"X.HX DIV (47 * X.K)"_s, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}) + u", "_s +
                pick(u"X.T"_s, {u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s, u"06"_s}) + u", "_s +
                pick(u"X.T"_s, remarks) +
                u", IF(X.OPN AND X.ASK, X.DAGSAB, ''), IF(X.OPN AND X.ASK, '2', ''), "
                u"IF(X.OPN, '', IF(X.CLAIM, '클레임 접수, 대리점 확인 중입니다.', "_s +
                pickBy(u"X.HX DIV (53 * X.K)"_s, answers) + u")), IF(X.OPN, '1', '2'), IF(X.OPN, '', "_s +
                pickBy(u"X.HX DIV (43 * X.K)"_s, {u"01"_s, u"02"_s, u"03"_s, u"04"_s}) +
                u"), IF(X.OPN, '', IF(X.CLAIM, "_s + pickBy(u"X.HX DIV 37"_s, {u"12"_s, u"13"_s, u"20"_s}) +
                u", "_s +
                pickBy(u"X.HX DIV (41 * X.K)"_s, {u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s, u"06"_s}) +
                u")), IF(X.CLAIM, X.DAGSAB, '') FROM ("_s + inner + u") X"_s};
}

// Writes one L111 row per waybill. Scan-only numbers go through the same inner joins as the rest,
// so they too need matching customer, agency and area rows, even though most customer fields are
// then masked. claims() reads ITMLST back from L111, so this statement has to run before it.
Statement DataGenerator::waybillRows() const
{
    // The list length is the modulus in pickBy(), so adding or removing an entry here, or in the
    // two lists below, changes the text that a given draw receives.
    static const QStringList sources = {u"스마트스토어"_s, u"자사몰"_s, u"오픈마켓"_s,
                                        u"전화주문"_s,     u""_s,       u""_s};
    static const QStringList memos = {u""_s,
                                      u""_s,
                                      u"부재시 경비실에 맡겨주세요"_s,
                                      u"문 앞에 놓아주세요"_s,
                                      u"배송 전 연락 바랍니다"_s,
                                      u"파손주의"_s,
                                      u"택배함에 넣어주세요"_s,
                                      u""_s};
    static const QStringList options = {u""_s,      u""_s,         u"색상:블랙"_s, u"사이즈:L"_s,
                                        u"1박스"_s, u"선물포장"_s, u"옵션없음"_s,  u"수량2"_s};
    // Receiver and sender: the consumer and the customer, swapped for returns.
    const auto side = [](bool receiver, const QString &consumer, const QString &customer) -> QString {
        // The receiver is filled for every kind, scan-only numbers included.
        if (receiver)
            return u"IF("_s + kOutgoing + u", "_s + consumer + u", "_s + customer + u')';
        // The sender is blanked for scan-only numbers and for outgoing waybills flagged NOSND. The
        // flag has no effect on the other kinds, whose sender is the consumer.
        return u"IF("_s + kScanOnly + u" OR ("_s + kOutgoing + u" AND W.NOSND = 1), '', IF("_s + kOutgoing +
               u", "_s + customer + u", "_s + consumer + u"))"_s;
    };
    // The address parts are kept apart because each is used twice: joined into the full address,
    // where TRIM drops the spare space if a part is blank, and again in its own column.
    const QString receiverAd1 = side(true, u"W.CAD1"_s, u"C.AD1"_s);
    const QString receiverAd2 = side(true, u"W.CAD2"_s, u"C.AD2"_s);
    const QString senderAd1 = side(false, u"W.CAD1"_s, u"C.AD1"_s);
    const QString senderAd2 = side(false, u"W.CAD2"_s, u"C.AD2"_s);
    // One template serves weight and the three measures, with 0 for other box types. The
    // five-argument arg() fills it in a single pass, so the % operators inside the weights are not
    // taken for placeholders. Type B with W.HG = 5300 weighs 1000 + 5300 % 2000 = 2300.
    const QString box = u"CASE W.DAAJNG WHEN 'A' THEN %1 WHEN 'B' THEN %2 WHEN 'C' THEN %3 WHEN 'D' THEN %4 "
                        u"WHEN 'S' THEN %5 ELSE 0 END"_s;
    // The select list must follow the column list one for one, as only position links them. The
    // order amount runs from 5000 to 199900 in steps of 100. CONCAT_WS skips NULL, so with two
    // items the absent third leaves no trailing '$'. Entry falls between 07:30 and 11:29 of the
    // receipt day, or at the cut if that is earlier. Batch 996 carries no fare; otherwise WIPGBN
    // '2' takes the pickup price and the rest the customer's unit price.
    const QString sql =
        u"INSERT INTO L111 (ADDDAT, DUNCDE, CUSCDE, CUSSLN, ADMCHH, ADMSER, ORDSER, ORDCDE, ORDNME, ORDQTY, "
        u"ORDAMT, MEMNME, OWNTEL, MODTEL, OWNZIP, OWNADD, OWNAD1, OWNAD2, SNDNME, SNDTEL, SNDMOD, SNDZIP, "
        u"SNDADD, SNDAD1, SNDAD2, ADMEMO, ITMLST, ITMOPT, ITMCNT, DAAJNG, WEIGHT, SGAROO, SSEROO, HEIGHT, "
        u"PIKCHK, HANCDE, WIPGBN, ITMAMT, AIRGBN, AIRAMT, DOOGBN, DOOAMT, TAKCDE, BUNRUU, LVLCDE, CHNCDE, "
        u"NEWCDE, ENTCDE, ENTTME, PIKPRN, INNEND, CHLEN1, CODAMT, GIPDAT, GIPSAB, BAEDAT, BAECDE, DATETM, "
        u"REVMAN, CSSDAT, CSSGBN, INDEXK) SELECT "_s +
        u"W.ADDDAT, W.DUNCDE, IF("_s + kScanOnly + u", '미등록', C.CUSCDE), IF("_s + kScanOnly +
        u", 0, 1), W.ADMCHH, N.ADMSER, IF("_s + kScanOnly +
        u", '', LPAD(N.ADMSER, 4, '0')), W.ORDCDE, IF("_s + kScanOnly + u", '', "_s +
        pickBy(u"W.HX DIV 59"_s, sources) + u"), IF("_s + kScanOnly +
        u", 0, IF(W.NIT > 0, W.NIT, 1 + (W.HG DIV 1013) % 2)), IF("_s + kScanOnly +
        u", 0, 100 * (50 + (W.HG DIV 4099) % 1950)), "_s +
        // receiver
        side(true, u"W.CNAME"_s, u"C.CUSNME"_s) + u", "_s + side(true, u"W.CTEL"_s, u"C.TEL"_s) + u", "_s +
        side(true, u"W.CMOD"_s, u"''"_s) + u", "_s + side(true, u"W.CZIP"_s, u"C.ZIP"_s) +
        u", TRIM(CONCAT("_s + receiverAd1 + u", ' ', "_s + receiverAd2 + u")), "_s + receiverAd1 + u", "_s +
        receiverAd2 + u", "_s +
        // sender
        side(false, u"W.CNAME"_s, u"C.CUSNME"_s) + u", "_s + side(false, u"W.CTEL"_s, u"C.TEL"_s) + u", "_s +
        side(false, u"W.CMOD"_s, u"''"_s) + u", "_s + side(false, u"W.CZIP"_s, u"C.ZIP"_s) +
        u", TRIM(CONCAT("_s + senderAd1 + u", ' ', "_s + senderAd2 + u")), "_s + senderAd1 + u", "_s +
        senderAd2 + u", "_s +
        // goods
        u"IF("_s + kScanOnly + u", '', "_s + pickBy(u"W.HX DIV 61"_s, memos) + u"), IF("_s + kScanOnly +
        u", '', IF(W.NIT > 0, CONCAT_WS('$', "_s + item(u"1"_s) + u", "_s + item(u"2"_s) +
        u", IF(W.NIT >= 3, "_s + item(u"3"_s) + u", NULL)), "_s + item(u"1"_s) + u")), IF("_s + kScanOnly +
        u" OR W.NIT > 0, '', "_s + pickBy(u"W.HG DIV 211"_s, options) + u"), IF("_s + kScanOnly +
        u", 0, IF(W.NIT > 0, W.NIT, 1)), W.DAAJNG, "_s +
        box.arg(u"300 + W.HG % 700"_s, u"1000 + W.HG % 2000"_s, u"3000 + W.HG % 4000"_s,
                u"7000 + W.HG % 8000"_s, u"15000 + W.HG % 10000"_s) +
        u", "_s + box.arg(u"20"_s, u"30"_s, u"40"_s, u"50"_s, u"60"_s) + u", "_s +
        box.arg(u"15"_s, u"25"_s, u"30"_s, u"40"_s, u"50"_s) + u", "_s +
        box.arg(u"10"_s, u"20"_s, u"30"_s, u"40"_s, u"50"_s) +
        // kind, fare, courier
        u", W.PIKCHK, IF(W.KND = 'F', '3', ''), W.WIPGBN, IF("_s + kScanOnly +
        u" OR W.ADMCHH = 996, 0, IF(W.WIPGBN = '2', C.PIKAMT, C.CUSDAN)), IF("_s + hasSurcharge(u"AIR"_s) +
        u", W.WIPGBN, ''), IF("_s + hasSurcharge(u"AIR"_s) + u", DR.AIR, 0), IF("_s + hasSurcharge(u"DOO"_s) +
        u", W.WIPGBN, ''), IF("_s + hasSurcharge(u"DOO"_s) + u", DR.DOO, 0), IF("_s + kScanOnly +
        u", '', C.TAKCDE), IF("_s + kScanOnly + u", '', C.BUNRUU), IF("_s + kScanOnly +
        u", '', C.LVLCDE), W.CHN, W.NEWC, IF("_s + kScanOnly +
        u", '', IF(W.HX % 2 = 0, C.CUSCDE, PA.SABUNN)), IF("_s + kScanOnly + u", '', DATE_FORMAT("_s +
        notAfterCut(kReceiptDay + u" + INTERVAL (450 + W.HT % 240) MINUTE"_s) + u", '%Y%m%d %H:%i:%s')), "_s +
        // progress kept on the waybill
        u"IF(W.EV1 IS NULL, '', 'Y'), IF(W.EV2 IS NULL, '', 'Y'), IF(W.EV2 IS NOT NULL AND NOT "_s +
        kScanOnly + u" AND C.TAKCDE IN ('01', '04', '12', '44'), 'Y', ''), "_s + scanCount(u"7"_s) + u", "_s +
        ymd(u"W.EV2"_s) + u", IF(W.EV2 IS NULL, '', PA.SABUNN), IF("_s + kDelivered + u", "_s +
        ymd(u"W.EV7"_s) + u", ''), IF(W.EV7 IS NULL, '', W.RES), IF("_s + kDelivered +
        u", DATE_FORMAT(W.EV7, '%Y%m%d%H%i%s'), ''), "_s + receiverName() + u", IF(W.CSN = 0, '', "_s +
        csDate(u"1"_s) + u"), IF(W.CSN = 0, '', IF("_s + csOpen(u"W.CSN"_s) + u", '1', '2')), "_s +
        // the settlement key of the picked-up waybills, as the settlement rows have it
        u"IF(W.EV2 IS NULL OR "_s + kScanOnly +
        u", '', CONCAT(DATE_FORMAT(W.EV2, '%Y%m'), LEAST(5, 1 + "
        u"(DAY(W.EV2) - 1) DIV 7))) FROM DG_WB W JOIN DG_SN N ON N.SEQ = W.SEQ JOIN DG_CUS C ON C.I = W.CUS "
        u"JOIN DG_AGY PA ON PA.I = W.PAG "
        u"JOIN DG_AGY DA ON DA.I = W.DAG JOIN DG_AREA DR ON DR.I = DA.AREA"_s;
    // INDEXK, the last column, is the pickup month followed by the round: the 15th gives 1 + 14
    // DIV 7 = 3, and the 29th to 31st give 5. settlementRows() builds its key by the same rule, so
    // a change to one must be made in the other, or waybills no longer match their settlement row.
    return {u"L111"_s, sql};
}

// Writes one L222 row per waybill and fills each stage only if its time exists. The pickup side
// comes from PA and PS and the delivery side from DA and DS, all supplied by kStaffJoins.
Statement DataGenerator::progressRows() const
{
    // A missed pickup is stamped 18:00 on the day after receipt. SOOYOO is the transit time in
    // days: 0.1 for the same day, otherwise the difference in calendar dates plus 0.5 from 19:00
    // on, so two days later at 19:20 gives 2.5 and at 18:59 gives 2. BANSOO counts the days from
    // receipt to pickup, and stays 0 for outgoing waybills. The CHL columns are filled for kind F
    // alone.
    const QString sql =
        u"INSERT INTO L222 (ADDDAT, DUNCDE, SABUNN, YEADAT, YEADAE, GICDAT, GICSAB, GIPDAT, GIPDAE, GIPSAB, "
        u"MIGDAT, MIGDTM, MIGGBN, WIPDAT, WIPSAB, SABDAT, SACDAE, SACSAB, BAEDAT, BAEDAE, BAESAB, BAECDE, "
        u"DATETM, REVMAN, REVCON, MIIDAT, MIIGBN, SOOYOO, BANSOO, CHLDAT, CHLTIM, CHLDAE, CHLSAB, REMARK, "
        u"REMAR2) SELECT "_s +
        u"W.ADDDAT, W.DUNCDE, DA.SABUNN, IF("_s + kScanOnly + u", '', W.ADDDAT), IF("_s + kOutgoing +
        u", '', PA.SABUNN), IF("_s + kOutgoing + u", '', "_s + ymd(u"W.EV2"_s) + u"), IF("_s + kOutgoing +
        u" OR W.EV2 IS NULL, '', PS.SABUN1), "_s + ymd(u"W.EV2"_s) +
        u", IF(W.EV2 IS NULL, '', PA.SABUNN), IF(W.EV2 IS NULL, '', PS.SABUN1), IF("_s + kMissedPickup +
        u", "_s + ymd(daysBack(u"W.D - 1"_s)) + u", ''), IF("_s + kMissedPickup + u", DATE_FORMAT("_s +
        daysBack(u"W.D - 1"_s) + u" + INTERVAL 18 HOUR, '%Y%m%d%H%i%s'), ''), IF("_s + kMissedPickup +
        u", "_s + pickBy(u"W.HX DIV 67"_s, {u"01"_s, u"02"_s, u"03"_s, u"04"_s}) + u", ''), "_s +
        ymd(u"W.EV6"_s) + u", IF(W.EV6 IS NULL, '', DS.SABUN1), "_s + ymd(u"W.EV6"_s) +
        u", IF(W.EV6 IS NULL, '', DA.SABUNN), IF(W.EV6 IS NULL, '', DS.SABUN1), IF("_s + kDelivered +
        u", "_s + ymd(u"W.EV7"_s) + u", ''), IF("_s + kDelivered + u", DA.SABUNN, ''), IF("_s + kDelivered +
        u", DS.SABUN1, ''), IF(W.EV7 IS NULL, '', W.RES), IF("_s + kDelivered +
        u", DATE_FORMAT(W.EV7, '%Y%m%d%H%i%s'), ''), "_s + receiverName() + u", "_s + receiverRelation() +
        u", IF("_s + kUndelivered + u", "_s + ymd(u"W.EV7"_s) + u", ''), IF("_s + kUndelivered +
        u", W.MII, ''), IF("_s + kDelivered +
        u", IF(DATEDIFF(W.EV7, W.EV2) = 0, 0.1, DATEDIFF(W.EV7, W.EV2) + IF(HOUR(W.EV7) >= 19, 0.5, 0)), 0), IF("_s +
        kOutgoing + u" OR W.EV2 IS NULL, 0, DATEDIFF(W.EV2, "_s + kReceiptDay +
        u")), IF(W.KND = 'F', W.ADDDAT, ''), IF(W.KND = 'F', '0930', ''), IF(W.KND = 'F', PA.SABUNN, ''), "
        u"IF(W.KND = 'F', PA.SABUNN, ''), IF("_s +
        kUndelivered + u", "_s + pick(u"W.MII + 0"_s, kReasons) + u", ''), IF("_s + kMissedPickup +
        u", '고객 부재로 집하하지 못했습니다.', '') FROM DG_WB W "_s + kStaffJoins;
    return {u"L222"_s, sql};
}

Statement DataGenerator::scans() const
{
    // Used for the join condition, the date and the time alike, so a row exists exactly when its
    // step has a time to show.
    const QString when = stepTime(u"S.seq"_s);
    // Each ELT holds one entry per step and must keep seven in the order of EV1 to EV7. Step 2
    // depends on the direction and step 7 on whether the attempt failed. The people follow the
    // parcel: pickup agency, pickup staff, first terminal, second terminal twice, then delivering
    // staff twice. The closing remark gives the failure reason or the person who accepted the
    // parcel.
    const QString sql =
        u"INSERT INTO L117 (DUNCDE, DUNSLN, JNGNUM, JNGCDE, JNGDAT, JNGTIM, POSTSA, POSTTE, SABUNN, MIINUM, "
        u"JNGSAA) SELECT W.DUNCDE, "_s +
        scanCount(u"S.seq"_s) + u", ELT(S.seq, '10', IF("_s + kOutgoing +
        u", '11', '25'), '58', '17', '61', '18', IF(W.RES = '05', '20', '19')), ELT(S.seq, '라벨발행', IF("_s +
        kOutgoing +
        u", '집하', '반품집하'), '간선상차', '간선하차', '터미널잔류', '배송출발', "
        u"IF(W.RES = '05', '미배달', '배송완료')), DATE_FORMAT("_s +
        when + u", '%Y%m%d'), DATE_FORMAT("_s + when +
        u", '%H%i'), "
        u"ELT(S.seq, PA.SABUNN, PS.SABUN1, T1.SABUNN, T2.SABUNN, T2.SABUNN, DS.SABUN1, DS.SABUN1), "
        u"ELT(S.seq, PA.SABTEL, PS.MODTEL, T1.SABTEL, T2.SABTEL, T2.SABTEL, DS.MODTEL, DS.MODTEL), "
        u"ELT(S.seq, PA.SABUNN, PA.SABUNN, T1.SABUNN, T2.SABUNN, T2.SABUNN, DA.SABUNN, DA.SABUNN), "
        u"IF(S.seq = 5, "_s +
        pickBy(u"W.HX DIV 71"_s, kResidualReasons) +
        u", ''), CASE S.seq WHEN 5 THEN '터미널 잔류' WHEN 7 THEN "_s + u"IF(W.RES = '05', "_s +
        pick(u"W.MII + 0"_s, kReasons) + u", CONCAT('인수자: ', "_s + receiverName() +
        u")) ELSE '' END FROM DG_WB W JOIN seq_1_to_7 S ON "_s + when + u" IS NOT NULL "_s + kStaffJoins +
        u"JOIN DG_TRM T1 ON T1.I = W.TRM1 JOIN DG_TRM T2 ON T2.I = W.TRM2"_s;
    return {u"L117"_s, sql};
}

// Both rows date the claim by csDate() at W.CSN, and the accident row finds its staff member with
// the rotation formula of csRecords(), so they match the last C/S record. A claim therefore needs
// a W.CSN of at least 1. The closing date and flag share one test (W.HX DIV 73) and are set
// together or not at all. Claim sums run from 10000 to 200000.
QList<Statement> DataGenerator::claims() const
{
    // A claim is confirmed at every second draw (closing date and flag, in
    // either case) on the day of its last C/S record; its accident row names the
    // pickup branch and the goods at every second draw, so both completions of
    // the tracking screen occur. The accident row reads the waybill's goods.
    return {
        {u"L118"_s, u"INSERT INTO L118 (DUNCDE, CUSCDE, ENDDAT, CLIEND, CLIHAP) SELECT W.DUNCDE, C.CUSCDE, "
                    u"IF(W.HX DIV 73 % 2 = 0, "_s +
                        csDate(u"W.CSN"_s) +
                        u", ''), IF(W.HX DIV 73 % 2 = 0, IF(W.HX DIV 79 % 2 = 0, 'Y', 'y'), ''), 10000 * (1 "
                        u"+ W.HG % 20) "
                        u"FROM DG_WB W JOIN DG_CUS C ON C.I = W.CUS WHERE W.CLM = 1"_s},
        {u"G333"_s, u"INSERT INTO G333 (DUNCDE, ADDDAT, KORNME, CUSCDE, GIPJUM, PUMRMK) SELECT W.DUNCDE, "_s +
                        csDate(u"W.CSN"_s) +
                        u", CS.KORNME, C.CUSCDE, IF(W.HX DIV 83 % 2 = 0, PA.SABUNN, ''), IF(W.HX DIV 89 % 2 "
                        u"= 0, A.ITMLST, '') "
                        u"FROM DG_WB W JOIN DG_CUS C ON C.I = W.CUS JOIN DG_AGY PA ON PA.I = W.PAG "
                        u"JOIN DG_CSS CS ON CS.I = 1 + (W.CSS + W.CSN - 2) % :NCS "
                        u"JOIN L111 A ON A.ADDDAT = W.ADDDAT AND A.DUNCDE = W.DUNCDE WHERE W.CLM = 1"_s},
    };
}

QList<Statement> DataGenerator::companions() const
{
    // Indexed by A.I + S.seq, so the two notices of one agency get neighbouring, different titles.
    // Agency 5 posts the first title one day back (5 % 2) and the second title four days back.
    static const QStringList titles = {u"배송 지연 안내"_s, u"휴무 안내"_s, u"집하 마감 시간 변경"_s};
    // Self-assignments such as ZIPCDE = J715.ZIPCDE leave an existing row untouched, whereas J112
    // moves only upwards: a stored 7 stays when the waybills reach 4, and a stored 2 becomes 4.
    // Batches from 900 up are kept out of both L133 and J112. L109 has a line per item up to
    // three, and none when W.NIT is 0. L107 links about two in a hundred outgoing waybills to a
    // 12-digit number: W.SRC = 1234 becomes 400000001234.
    return {
        {u"L109"_s,
         u"INSERT INTO L109 (DUNCDE, ADMSLN, ORDSER, ORDCDE, ORDQTY, ORDAMT, ITMLST) SELECT W.DUNCDE, "
         u"S.seq, LPAD(N.ADMSER, 4, '0'), W.ORDCDE, 1, 100 * (30 + (W.HG DIV (4099 * S.seq)) % 500), "_s +
             item(u"S.seq"_s) +
             u" FROM DG_WB W JOIN DG_SN N ON N.SEQ = W.SEQ JOIN seq_1_to_3 S ON S.seq <= W.NIT WHERE W.KND <> 'U'"_s},
        {u"L107"_s, u"INSERT INTO L107 (DUNCDE, YUNCDE) SELECT W.DUNCDE, CONCAT('4', LPAD(W.SRC, 11, '0')) "
                    u"FROM DG_WB W WHERE W.KND = 'N' AND (W.HG DIV 97) % 100 < 2"_s},
        {u"L133"_s,
         u"INSERT INTO L133 (ADDDAT, CUSCDE, ADMCHH, MUKGBN) SELECT W.ADDDAT, C.CUSCDE, W.ADMCHH, 'N' "
         u"FROM DG_WB W JOIN DG_CUS C ON C.I = W.CUS WHERE W.ADMCHH < 900 "
         u"GROUP BY W.ADDDAT, C.CUSCDE, W.ADMCHH"_s},
        // The daily batch counter must not hand out a batch the waybills already use.
        {u"J112"_s,
         u"INSERT INTO J112 (ADDDAT, CUSCDE, ADMCHH) SELECT W.ADDDAT, C.CUSCDE, MAX(W.ADMCHH) "
         u"FROM DG_WB W JOIN DG_CUS C ON C.I = W.CUS WHERE W.ADMCHH < 900 GROUP BY W.ADDDAT, C.CUSCDE "
         u"ON DUPLICATE KEY UPDATE ADMCHH = GREATEST(J112.ADMCHH, VALUES(ADMCHH))"_s},
        {u"J715"_s, u"INSERT INTO J715 (ZIPCDE, JISTEL) SELECT W.CZIP, MIN(A.SABTEL) FROM DG_WB W "
                    u"JOIN DG_AGY A ON A.I = W.DAG WHERE W.KND = 'N' GROUP BY W.CZIP "
                    u"ON DUPLICATE KEY UPDATE ZIPCDE = J715.ZIPCDE"_s},
        {u"L225"_s, u"INSERT INTO L225 (BANCDE, BANTME) VALUES ('R01', '군포 반품센터'), "
                    u"('R02', '이천 물류센터 반품장'), ('R03', '부산 반품센터'), ('R04', '고객사 직접회수') "
                    u"ON DUPLICATE KEY UPDATE BANCDE = L225.BANCDE"_s},
        // Two of three agencies posted a notice yesterday or today, one also
        // three days ago (which the tracking screen no longer lists).
        {u"S106"_s,
         u"INSERT INTO S106 (SABUNN, REGDAT, BASSGN, USRTTL, CONTXT) SELECT A.SABUNN, DATE_FORMAT("_s +
             notAfterCut(daysBack(u"A.I % 2 + 3 * (S.seq - 1)"_s) + u" + INTERVAL 9 HOUR"_s) +
             u", '%Y%m%d%H%i'), '99', "_s + pickBy(u"A.I + S.seq"_s, titles) +
             u", '오늘 오전 간선 차량 도착이 늦어 배송 출발이 평소보다 한 시간가량 늦어집니다. "
             u"고객 문의가 있으면 양해를 부탁드리며, 급한 건은 대리점으로 연락 바랍니다.' "
             u"FROM DG_AGY A JOIN seq_1_to_2 S ON S.seq = 1 OR A.I % 5 = 0 WHERE A.I % 3 <> 0"_s},
    };
}

} // namespace datagen
