// The draws of each waybill (DG_WB) and the times of its scans, with the fixed
// showcase waybills of the demo, the return follow-ups of undelivered waybills
// and the numbers known only from scans.

#include "datagen_sql.h"
#include "datagenerator.h"

#include "platform/sqlquote.h"

#include <limits>
#include <utility>

using namespace Qt::StringLiterals;
using namespace datagen::sqlx;

namespace datagen {

namespace {

// Left to the draws in a showcase row.
constexpr int kDrawn = std::numeric_limits<int>::min();

// A showcase waybill: its serial and what it is made of instead of draws (kDrawn
// and empty texts: drawn as usual). The customer is given by code, or as the
// first generated customer of an agency.
struct Showcase
{
    int seq;
    const char16_t *customer;      // customer code
    const char16_t *ofAgency;      // or: the first generated customer of this agency
    const char16_t *deliveringSab; // delivering agency (for returns: the one picking up)
    char kind;                     // N outgoing, R return pickup
    int d, pk, ld;
    const char16_t *result;
    int csn, claim, twin, followUp, label, itemLines, noSender, deliveryStaff, csStaff;
};

const Showcase kShowcase[] = {
    // Customer PX00001 (login "customer").
    {1, u"PX00001", u"", u"22600006", 'N', 3, 0, 1, u"01", 2, 0, 0, 0, 1, 0, 0, 0, 1},
    {2, u"PX00001", u"", u"22600007", 'N', 0, 0, 1, u"01", 0, 0, 0, 0, 1, 0, 0, 0, kDrawn},
    {3, u"PX00001", u"", u"22600006", 'N', 6, 0, 1, u"05", 1, 0, 0, 1, 1, 0, 0, 1, 1},
    {4, u"PX00001", u"", u"22600006", 'N', 2, 0, 1, u"01", 0, 0, 1, 0, 1, 0, 0, 0, kDrawn},
    // Customer PX00002 (login "customer2").
    {5, u"PX00002", u"", u"22600007", 'N', 4, 0, 2, u"02", 3, 1, 0, 0, 1, 0, 0, 0, 1},
    {6, u"PX00002", u"", u"22600006", 'R', 5, 1, 1, u"01", 0, 0, 0, 0, 0, 0, 0, 0, kDrawn},
    {7, u"PX00002", u"", u"22600006", 'N', 1, -1, 1, u"01", 0, 0, 0, 0, 1, 0, 0, 0, kDrawn},
    {8, u"PX00002", u"", u"22600007", 'N', 3, 0, 1, u"01", 1, 0, 0, 0, 1, 3, 1, 0, 1},
    // A customer of the agency 22600006 (login "agency"), delivered by its staff 32600002.
    {9, u"", u"22600006", u"22600006", 'N', 1, 0, 1, u"01", 1, 0, 0, 0, 1, 0, 0, 1, 1},
};

QString num(int v)
{
    return v == kDrawn ? u"NULL"_s : QString::number(v);
}

QString text(const char16_t *t)
{
    const QString s = QString::fromUtf16(t);
    return s.isEmpty() ? u"NULL"_s : sqlQuote(s);
}

// The times of a waybill's scans from its draws (columns with the prefix p):
// label 08:00-11:59 on the receipt day; pickup 12:00-17:59 on its day; trunk
// loading 19:00-22:59 that day and unloading 02:00-05:59 the next; a residual
// scan 06:00-06:59 after unloading; on the delivery day the dispatch
// 07:00-09:59 and the delivery 10:00-20:59. Same-day deliveries skip the trunk.
// Nothing at or after the end of the run (@dg_cut: the moment of generation
// on the server's date) has happened yet (NULL).
QStringList eventTimes(const QString &p)
{
    const QString day = daysBack(p + u"D"_s);
    const QString pickupDay = u"("_s + day + u" + INTERVAL "_s + p + u"PK DAY)"_s;
    const QString pickupMinute = u"(720 + ("_s + p + u"HT DIV 240) % 360)"_s;
    const QString deliveryDay = u"("_s + pickupDay + u" + INTERVAL "_s + p + u"LD DAY)"_s;
    const QString picked = p + u"PK >= 0"_s;
    const QString sameDay = p + u"LD = 0"_s;
    const QString hx = p + u"HX"_s;
    const QString ht = p + u"HT"_s;
    const QString times[7] = {
        u"IF("_s + p + u"LBL = 1, "_s + day + u" + INTERVAL (480 + "_s + ht + u" % 240) MINUTE, NULL)"_s,
        u"IF("_s + picked + u", "_s + pickupDay + u" + INTERVAL "_s + pickupMinute + u" MINUTE, NULL)"_s,
        u"IF("_s + picked + u" AND "_s + p + u"LD >= 1, "_s + pickupDay + u" + INTERVAL (1140 + ("_s + ht +
            u" DIV 86400) % 240) MINUTE, NULL)"_s,
        u"IF("_s + picked + u" AND "_s + p + u"LD >= 1, "_s + pickupDay + u" + INTERVAL (1560 + ("_s + ht +
            u" DIV 20736000) % 240) MINUTE, NULL)"_s,
        u"IF("_s + picked + u" AND "_s + p + u"LD >= 2 AND "_s + p + u"RESID = 1, "_s + pickupDay +
            u" + INTERVAL (1800 + "_s + hx + u" % 60) MINUTE, NULL)"_s,
        u"IF(NOT "_s + picked + u", NULL, IF("_s + sameDay + u", "_s + pickupDay + u" + INTERVAL ("_s +
            pickupMinute + u" + 30 + "_s + hx + u" DIV 60 % 60) MINUTE, "_s + deliveryDay +
            u" + INTERVAL (420 + "_s + hx + u" DIV 60 % 180) MINUTE))"_s,
        u"IF(NOT "_s + picked + u", NULL, IF("_s + sameDay + u", "_s + pickupDay + u" + INTERVAL ("_s +
            pickupMinute + u" + 90 + "_s + hx + u" DIV 60 % 60 + "_s + hx + u" DIV 10800 % 210) MINUTE, "_s +
            deliveryDay + u" + INTERVAL (600 + "_s + hx + u" DIV 10800 % 660) MINUTE))"_s,
    };
    QStringList out;
    for (const QString &t : times)
        out.append(u"IF("_s + t + u" < @dg_cut, "_s + t + u", NULL)"_s);
    return out;
}

} // namespace

bool DataGenerator::showcase()
{
    if (!exec(u"DG_SHOW"_s,
              u"CREATE TABLE DG_SHOW (SEQ INT NOT NULL PRIMARY KEY, CUSCDE VARCHAR(20) NULL, "
              u"AGYSAB VARCHAR(20) NULL, KND CHAR(1) NULL, D INT NULL, PK INT NULL, LD INT NULL, "
              u"RES CHAR(2) NULL, CSN INT NULL, CLM INT NULL, TWN INT NULL, FOL INT NULL, LBL INT NULL, "
              u"NIT INT NULL, NOSND INT NULL, DSTF INT NULL, CSS INT NULL)"_s))
        return false;
    if (!m_options.showcase)
        return true;
    for (const Showcase &s : kShowcase) {
        // Rows whose customer or agency this database lacks are left out.
        QString customer = u"(SELECT CUSCDE FROM DG_CUS WHERE CUSCDE = "_s + text(s.customer) + u')';
        if (QString::fromUtf16(s.customer).isEmpty())
            customer = u"(SELECT C.CUSCDE FROM DG_CUS C JOIN DG_AGY A ON A.I = C.AGY WHERE C.NEW = 1 AND "
                       u"A.SABUNN = "_s +
                       text(s.ofAgency) + u" ORDER BY C.I LIMIT 1)"_s;
        const QString agency = u"(SELECT SABUNN FROM DG_AGY WHERE SABUNN = "_s + text(s.deliveringSab) + u')';
        const QString values =
            num(s.seq) + u", "_s + customer + u", "_s + agency + u", "_s +
            sqlQuote(QString(QLatin1Char(s.kind))) + u", "_s + num(s.d) + u", "_s + num(s.pk) + u", "_s +
            num(s.ld) + u", "_s + text(s.result) + u", "_s + num(s.csn) + u", "_s + num(s.claim) + u", "_s +
            num(s.twin) + u", "_s + num(s.followUp) + u", "_s + num(s.label) + u", "_s + num(s.itemLines) +
            u", "_s + num(s.noSender) + u", "_s + num(s.deliveryStaff) + u", "_s + num(s.csStaff);
        if (!exec(u"DG_SHOW row"_s, u"INSERT INTO DG_SHOW VALUES ("_s + values + u')'))
            return false;
    }
    return exec(u"DG_SHOW complete"_s, u"DELETE FROM DG_SHOW WHERE CUSCDE IS NULL OR AGYSAB IS NULL"_s);
}

bool DataGenerator::waybillTable()
{
    return exec(
        u"DG_WB"_s,
        u"CREATE TABLE DG_WB (SEQ INT NOT NULL PRIMARY KEY, SRC INT NOT NULL, KND CHAR(1) NOT NULL, "
        u"DUNCDE VARCHAR(20) NOT NULL, ADDDAT VARCHAR(8) NOT NULL, CUS INT NOT NULL, PAG INT NOT NULL, "
        u"DAG INT NOT NULL, PSTF INT NOT NULL, DSTF INT NOT NULL, TRM1 INT NOT NULL, TRM2 INT NOT NULL, "
        u"CSS INT NOT NULL, PIKCHK CHAR(1) NOT NULL, WIPGBN CHAR(1) NOT NULL, DAAJNG CHAR(1) NOT NULL, "
        u"ADMCHH INT NOT NULL, D INT NOT NULL, PK INT NOT NULL, LD INT NOT NULL, "
        u"RES CHAR(2) NOT NULL, MII CHAR(2) NOT NULL, RESID TINYINT NOT NULL, LBL TINYINT NOT NULL, "
        u"CSN TINYINT NOT NULL, CLM TINYINT NOT NULL, TWN TINYINT NOT NULL, FOL TINYINT NOT NULL, "
        u"NIT TINYINT NOT NULL, NOSND TINYINT NOT NULL, HG BIGINT NOT NULL, HT BIGINT NOT NULL, "
        u"HX BIGINT NOT NULL, CNAME VARCHAR(20) NOT NULL, CTEL VARCHAR(30) NOT NULL, "
        u"CMOD VARCHAR(30) NOT NULL, CZIP VARCHAR(10) NOT NULL, CAD1 VARCHAR(200) NOT NULL, "
        u"CAD2 VARCHAR(200) NOT NULL, ORDCDE VARCHAR(30) NOT NULL, EV1 DATETIME NULL, EV2 DATETIME NULL, "
        u"EV3 DATETIME NULL, EV4 DATETIME NULL, EV5 DATETIME NULL, EV6 DATETIME NULL, EV7 DATETIME NULL, "
        u"CHN VARCHAR(20) NOT NULL DEFAULT '', NEWC VARCHAR(20) NOT NULL DEFAULT '')"_s);
}

// The unique key of the numbers comes only after the draws: its check of each
// insert locks the next key, which can be another slice's first row. Built
// afterwards it is one sort, and it still refuses a repeated number of the
// draws or of the follow-ups.
bool DataGenerator::waybillKeys()
{
    return exec(u"DG_WB keys"_s, u"ALTER TABLE DG_WB ADD UNIQUE KEY (DUNCDE)"_s);
}

QList<Statement> DataGenerator::draws(qint64 first, qint64 last) const
{
    // Each draw takes its own digits of one of nine hashes of the serial, so the
    // shares below stay independent of each other. The serials run through the
    // days in order, so waybill numbers grow with the receipt date and the rows
    // reach their tables in key order.
    QString hashes;
    for (int i = 1; i <= 9; ++i)
        hashes += u", "_s + draw(QString::number(i), u"S.seq"_s) + u" AS H"_s + QString::number(i);
    // Lead days from pickup to delivery: 4 % the same day, 62 % the next, then fewer.
    QString leadTimes = u"ELT(1 + (H.H4 DIV 100000) % 100 DIV 2"_s;
    const std::pair<int, int> shares[] = {{0, 2}, {1, 31}, {2, 10}, {3, 4}, {4, 2}, {5, 1}};
    for (const auto &[days, fiftieths] : shares)
        for (int i = 0; i < fiftieths; ++i)
            leadTimes += u", "_s + QString::number(days);
    leadTimes += u')';
    const auto over = [](const QString &column, const QString &drawn) -> QString {
        return u"COALESCE(W."_s + column + u", "_s + drawn + u')';
    };
    const QString select =
        u"SELECT H.SEQ, "_s + over(u"KND"_s, u"IF(H.H2 % 100 < 86, 'N', IF(H.H2 % 100 < 97, 'R', 'X'))"_s) +
        u" AS KND, "_s +
        u"COALESCE(SC.I, 1 + H.H1 % :NC) AS CUS, COALESCE(SA.I, 1 + (H.H1 DIV 4096) % :NA) AS AGY, "_s +
        u"(H.H2 DIV 100000) % 1000 AS PSTF, "_s + over(u"DSTF"_s, u"H.H3 % 1000"_s) + u" AS DSTF, "_s +
        u"1 + (H.H3 DIV 1000) % :NT AS TRM1, 1 + (H.H3 DIV 100000) % :NT AS TRM2, "_s +
        over(u"CSS"_s, u"1 + (H.H6 DIV 7) % :NCS"_s) + u" AS CSS, "_s +
        u"IF((H.H2 DIV 100) % 100 < 20, '1', IF((H.H2 DIV 100) % 100 < 40, '2', '3')) AS WIPGBN, "_s +
        pickBy(u"H.H2 DIV 10000"_s,
               {u"A"_s, u"B"_s, u"B"_s, u"B"_s, u"C"_s, u"C"_s, u"C"_s, u"D"_s, u"D"_s, u"S"_s}) +
        u" AS DAAJNG, IF((H.H3 DIV 10000000) % 100 < 6, 998, IF((H.H3 DIV 10000000) % 100 < 70, 1, 2)) AS BATCH, "_s +
        over(u"D"_s, u":DAYS - 1 - ((H.SEQ - 1) * :DAYS) DIV :N"_s) + u" AS D, "_s +
        over(u"PK"_s, u"IF((H.H4 DIV 1000) % 100 < 2, -1, IF((H.H4 DIV 1000) % 100 < 70, 0, 1))"_s) +
        u" AS PK, "_s + over(u"LD"_s, leadTimes) + u" AS LD, "_s +
        over(u"RES"_s, u"IF(H.H5 % 100 < 3, '05', IF(H.H5 % 100 < 18, '02', '01'))"_s) + u" AS RES, "_s +
        pickBy(u"H.H5 DIV 100"_s, {u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"05"_s}) + u" AS MII, "_s +
        u"IF((H.H5 DIV 1000) % 100 < 8, 1, 0) AS RESID, "_s +
        over(u"LBL"_s, u"IF((H.H5 DIV 100000) % 100 < 35, 1, 0)"_s) + u" AS LBL, "_s +
        over(u"CSN"_s, u"IF((H.H6 DIV 2) % 1000 < :CSPM, 1 + (H.H6 DIV 2000) % 3, 0)"_s) + u" AS CSN, "_s +
        over(u"CLM"_s, u"IF((H.H6 DIV 6000) % 100 < 5, 1, 0)"_s) + u" AS CLM, "_s +
        over(u"TWN"_s, u"IF((H.H5 DIV 10000000) % 100 < 1, 1, 0)"_s) + u" AS TWN, "_s +
        over(u"FOL"_s, u"H.H6 % 2"_s) + u" AS FOL, "_s +
        over(u"NIT"_s, u"IF((H.H6 DIV 600000) % 100 < 8, 2 + (H.H6 DIV 60000000) % 2, 0)"_s) +
        u" AS NIT, "_s + over(u"NOSND"_s, u"IF((H.H6 DIV 600000) % 100 >= 90, 1, 0)"_s) +
        u" AS NOSND, H.H7 AS HG, H.H8 AS HT, H.H9 AS HX "
        u"FROM (SELECT S.seq AS SEQ"_s +
        hashes +
        u" FROM seq_1_to_99999999 S WHERE S.seq BETWEEN :FIRST AND :LAST LIMIT 18446744073709551615) H "
        u"LEFT JOIN DG_SHOW W ON W.SEQ = H.SEQ LEFT JOIN DG_CUS SC ON SC.CUSCDE = W.CUSCDE "
        u"LEFT JOIN DG_AGY SA ON SA.SABUNN = W.AGYSAB"_s;
    // Outgoing waybills are picked up by the customer's agency and delivered by
    // the drawn one; returns the other way round, so the drawn agency is always
    // the consumer's and the consumer lives in its area. A claim needs C/S records.
    const QString outer =
        u"SELECT X.SEQ, X.SEQ AS SRC, X.KND, CONCAT('9', LPAD(X.SEQ, 10, '0'), MOD(90000000000 + X.SEQ, 7)) "
        u"AS DUNCDE, DATE_FORMAT("_s +
        daysBack(u"X.D"_s) +
        u", '%Y%m%d') AS ADDDAT, X.CUS, IF(X.KND = 'N', C.AGY, X.AGY) AS PAG, IF(X.KND = 'N', X.AGY, C.AGY) "
        u"AS DAG, X.PSTF, X.DSTF, X.TRM1, X.TRM2, X.CSS, "
        u"CASE X.KND WHEN 'N' THEN '1' WHEN 'R' THEN '2' ELSE '3' END AS PIKCHK, X.WIPGBN, X.DAAJNG, "
        u"IF(X.KND = 'N', X.BATCH, 996) AS ADMCHH, X.D, X.PK, X.LD, X.RES, X.MII, X.RESID, X.LBL, X.CSN, "
        u"IF(X.CSN > 0, X.CLM, 0) AS CLM, IF(X.KND = 'N', X.TWN, 0) AS TWN, "
        u"IF(X.KND = 'N', X.FOL, 0) AS FOL, X.NIT, X.NOSND, X.HG, X.HT, X.HX, "_s +
        personName(u"X.HX DIV 7"_s) + u" AS CNAME, IF(X.HX % 3 = 0, "_s +
        landline(u"R.TEL"_s, u"X.HT DIV 97"_s) + u", '') AS CTEL, IF(X.HX % 4 = 0, REPLACE("_s +
        mobile(u"X.HG DIV 89"_s) + u", '-', ''), "_s + mobile(u"X.HG DIV 89"_s) +
        u") AS CMOD, LPAD(R.ZIP + X.HG % 40, 5, '0') AS CZIP, "
        u"CONCAT(R.SIDO, ' ', R.GUGUN, ' ', R.ROAD, ' ', 1 + X.HG DIV 40 % 300) AS CAD1, "
        u"IF(X.HX DIV 12000 % 10 < 7, CONCAT(101 + X.HX DIV 120000 % 9, '동 ', "
        u"101 + X.HX DIV 1080000 % 20, '호'), '') AS CAD2, CONCAT('OD', DATE_FORMAT("_s +
        daysBack(u"X.D"_s) + u", '%y%m%d'), '-', LPAD(X.SEQ % 100000, 5, '0')) AS ORDCDE FROM ("_s + select +
        u") X JOIN DG_CUS C ON C.I = X.CUS JOIN DG_AGY A ON A.I = X.AGY JOIN DG_AREA R ON R.I = A.AREA"_s;
    return {
        {u"DG_WB draws"_s,
         u"INSERT INTO DG_WB (SEQ, SRC, KND, DUNCDE, ADDDAT, CUS, PAG, DAG, PSTF, DSTF, TRM1, TRM2, CSS, "
         u"PIKCHK, WIPGBN, DAAJNG, ADMCHH, D, PK, LD, RES, MII, RESID, LBL, CSN, CLM, TWN, FOL, NIT, NOSND, "
         u"HG, HT, HX, CNAME, CTEL, CMOD, CZIP, CAD1, CAD2, ORDCDE, EV1, EV2, EV3, EV4, EV5, EV6, EV7) "
         u"SELECT Y.*, "_s +
             eventTimes(u"Y."_s).join(u", "_s) + u" FROM ("_s + outer + u") Y"_s,
         {{u"FIRST"_s, first}, {u"LAST"_s, last}}}};
}

bool DataGenerator::followUps()
{
    // A waybill not delivered two days ago or earlier gets, at every second
    // draw, a return follow-up the next day (batch 994, picked up by the
    // delivering agency and taken back to the customer): it names the follow-up
    // in NEWCDE. One in a hundred picked-up waybills has a number known only from
    // its pickup scan (customer 미등록, batch 999), which it names in CHNCDE.
    const QString copy = u"W.HG, W.HT, W.HX, W.CNAME, W.CTEL, W.CMOD, W.CZIP, W.CAD1, W.CAD2, W.ORDCDE"_s;
    const QString columns =
        u"INSERT INTO DG_WB (SEQ, SRC, KND, DUNCDE, ADDDAT, CUS, PAG, DAG, PSTF, DSTF, TRM1, "
        u"TRM2, CSS, PIKCHK, WIPGBN, DAAJNG, ADMCHH, D, PK, LD, RES, MII, RESID, LBL, "
        u"CSN, CLM, TWN, FOL, NIT, NOSND, HG, HT, HX, CNAME, CTEL, CMOD, CZIP, CAD1, CAD2, "
        u"ORDCDE"_s;
    QString times;
    const QStringList ev = eventTimes(QString());
    for (int i = 0; i < ev.size(); ++i)
        times += (i ? u", EV"_s : u"EV"_s) + QString::number(i + 1) + u" = "_s + ev.at(i);
    return exec(u"DG_WB follow-ups"_s,
                columns +
                    u") SELECT W.SEQ + :N, W.SEQ, 'F', CONCAT('7', LPAD(W.SEQ, 10, '0'), "
                    u"MOD(70000000000 + W.SEQ, 7)), DATE_FORMAT(DATE(W.EV7) + INTERVAL 1 DAY, '%Y%m%d'), "
                    u"W.CUS, W.DAG, W.PAG, W.DSTF, W.PSTF, W.TRM2, W.TRM1, W.CSS, '2', W.WIPGBN, W.DAAJNG, "
                    u"994, DATEDIFF(@dg_t, DATE(W.EV7)) - 1, 0, 1, '01', '', 0, 0, 0, 0, 0, 0, W.NIT, 0, "_s +
                    copy +
                    u" FROM DG_WB W WHERE W.KND = 'N' AND W.FOL = 1 AND W.RES = '05' AND "
                    u"W.EV7 < @dg_t - INTERVAL 1 DAY"_s) &&
           exec(u"DG_WB follow-up events"_s, u"UPDATE DG_WB SET "_s + times + u" WHERE KND = 'F'"_s) &&
           exec(u"DG_WB scan-only"_s,
                columns +
                    u", EV2) SELECT W.SEQ + 2 * :N, W.SEQ, 'U', CONCAT('8', LPAD(W.SEQ, 10, '0'), "
                    u"MOD(80000000000 + W.SEQ, 7)), DATE_FORMAT(W.EV2, '%Y%m%d'), W.CUS, W.PAG, W.DAG, "
                    u"W.PSTF, W.DSTF, W.TRM1, W.TRM2, W.CSS, W.PIKCHK, '', '', 999, "
                    u"DATEDIFF(@dg_t, DATE(W.EV2)), 0, 0, '', '', 0, 0, 0, 0, 0, 0, 0, 1, W.HG, W.HT, W.HX, "
                    u"'', '', '', '', '', '', '', W.EV2 "
                    u"FROM DG_WB W WHERE W.KND = 'N' AND W.TWN = 1 AND W.EV2 IS NOT NULL"_s) &&
           exec(u"DG_WB links"_s,
                u"UPDATE DG_WB W JOIN DG_WB L ON L.SRC = W.SEQ AND L.KND IN ('F', 'U') "
                u"SET W.NEWC = IF(L.KND = 'F', L.DUNCDE, W.NEWC), W.CHN = IF(L.KND = 'U', L.DUNCDE, W.CHN) "
                u"WHERE W.KND = 'N'"_s);
}

bool DataGenerator::serials()
{
    // Serials run per customer and day, the return batch 996 on its own, the
    // numbers known only from scans per day; follow-ups, drawn last, continue
    // those of their customer and day.
    return exec(
        u"DG_SN"_s,
        u"CREATE TABLE DG_SN (SEQ INT NOT NULL PRIMARY KEY, ADMSER INT NOT NULL) SELECT SEQ, "
        u"ROW_NUMBER() OVER (PARTITION BY IF(KND = 'U', 0, CUS), D, ADMCHH = 996 ORDER BY SEQ) AS ADMSER "
        u"FROM DG_WB"_s);
}

} // namespace datagen
