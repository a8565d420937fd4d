// Masters: the areas, the agencies with their staff, the pools of terminals,
// sales agencies, C/S staff and pickup points, and the customers. Each pool
// starts with the active rows the database holds, then the generated ones.

#include "datagen_sql.h"
#include "datagenerator.h"

#include "platform/sqlquote.h"

using namespace Qt::StringLiterals;
using namespace datagen::sqlx;

namespace datagen {

namespace {

const QString kStartDate = u"DATE_FORMAT(@dg_t - INTERVAL 1 YEAR, '%Y%m%d')"_s;

QString areaRows()
{
    QString rows;
    int i = 0;
    for (const Area &a : areas()) {
        if (!rows.isEmpty())
            rows += u", "_s;
        rows += u"("_s + QString::number(++i) + u", "_s + QString::number(a.zip) + u", "_s +
                sqlQuote(QString::fromUtf16(a.sido)) + u", "_s + sqlQuote(QString::fromUtf16(a.gugun)) +
                u", "_s + sqlQuote(QString::fromUtf16(a.road)) + u", "_s +
                sqlQuote(QString::fromUtf16(a.shortName)) + u", "_s +
                sqlQuote(QString::fromUtf16(a.areaCode)) + u", "_s + QString::number(a.air) + u", "_s +
                QString::number(a.ferry) + u")"_s;
    }
    return rows;
}

} // namespace

bool DataGenerator::pool(const QString &table, const QString &existing, const QString &prefix,
                         const QString &name, int count, qint64 &size)
{
    const QString key = u"P.I"_s;
    return exec(table, u"CREATE TABLE "_s + table +
                           u" (I INT NOT NULL PRIMARY KEY, SABUNN VARCHAR(20) NOT NULL, "
                           u"KORNME VARCHAR(50) NOT NULL DEFAULT '', SABTEL VARCHAR(30) NOT NULL DEFAULT '', "
                           u"MODTEL VARCHAR(30) NOT NULL DEFAULT '', NEW TINYINT NOT NULL DEFAULT 0)"_s) &&
           exec(table + u" existing"_s,
                u"INSERT INTO "_s + table +
                    u" (I, SABUNN, KORNME, SABTEL, MODTEL) SELECT ROW_NUMBER() OVER (ORDER BY SABUNN), "
                    u"SABUNN, KORNME, SABTEL, MODTEL FROM L101 WHERE "_s +
                    existing) &&
           exec(table + u" generated"_s,
                u"INSERT INTO "_s + table +
                    u" (I, SABUNN, NEW) SELECT E.N + S.seq, CONCAT(:PREFIX, LPAD(S.seq, 4, '0')), 1 "
                    u"FROM seq_1_to_9999 S JOIN (SELECT COUNT(*) AS N FROM "_s +
                    table + u") E WHERE S.seq <= :COUNT"_s,
                {{u"PREFIX"_s, prefix}, {u"COUNT"_s, count}}) &&
           exec(table + u" names"_s, u"UPDATE "_s + table + u" P SET P.KORNME = "_s + name +
                                         u", P.SABTEL = "_s + landline(u"'02'"_s, draw(table + u"t"_s, key)) +
                                         u", P.MODTEL = "_s + mobile(draw(table + u"m"_s, key)) +
                                         u" WHERE P.NEW = 1"_s) &&
           scalar(u"SELECT COUNT(*) FROM "_s + table, size);
}

bool DataGenerator::masters()
{
    m_areas = areas().size();
    if (!exec(
            u"DG_AREA"_s,
            u"CREATE TABLE DG_AREA (I INT NOT NULL PRIMARY KEY, ZIP INT NOT NULL, "
            u"SIDO VARCHAR(20) NOT NULL, GUGUN VARCHAR(20) NOT NULL, ROAD VARCHAR(40) NOT NULL, "
            u"SHORT VARCHAR(10) NOT NULL, TEL VARCHAR(4) NOT NULL, AIR INT NOT NULL, DOO INT NOT NULL)"_s) ||
        !exec(u"DG_AREA rows"_s, u"INSERT INTO DG_AREA VALUES "_s + areaRows()))
        return false;

    // Agencies: the active ones first, in number order, then the generated ones.
    // The level code of an agency login is kept; customers get theirs below it.
    if (!exec(u"DG_AGY"_s, u"CREATE TABLE DG_AGY (I INT NOT NULL PRIMARY KEY, SABUNN VARCHAR(20) NOT NULL, "
                           u"KORNME VARCHAR(50) NOT NULL DEFAULT '', SABTEL VARCHAR(30) NOT NULL DEFAULT '', "
                           u"MODTEL VARCHAR(30) NOT NULL DEFAULT '', AREA INT NOT NULL DEFAULT 0, "
                           u"LVL VARCHAR(4) NOT NULL DEFAULT '', NSTF INT NOT NULL DEFAULT 0, "
                           u"NEW TINYINT NOT NULL DEFAULT 0, UNIQUE KEY (SABUNN))"_s) ||
        !exec(u"DG_AGY existing"_s,
              u"INSERT INTO DG_AGY (I, SABUNN, KORNME, SABTEL, MODTEL, LVL) "
              u"SELECT ROW_NUMBER() OVER (ORDER BY A.SABUNN), A.SABUNN, A.KORNME, A.SABTEL, A.MODTEL, "
              u"IFNULL((SELECT MAX(U.LVLCDE) FROM L001 U WHERE U.SABUNN = A.SABUNN AND "
              u"CHAR_LENGTH(U.LVLCDE) = 4), '') "
              u"FROM L101 A WHERE A.DPTCDE = '601' AND A.ENDDAT = ''"_s) ||
        !exec(
            u"DG_AGY generated"_s,
            u"INSERT INTO DG_AGY (I, SABUNN, NEW) SELECT E.N + S.seq, CONCAT('2265', LPAD(S.seq, 4, '0')), 1 "
            u"FROM seq_1_to_9999 S JOIN (SELECT COUNT(*) AS N FROM DG_AGY) E WHERE S.seq <= :COUNT"_s,
            {{u"COUNT"_s, m_options.agencies}}) ||
        !exec(u"DG_AGY areas"_s, u"UPDATE DG_AGY SET AREA = 1 + (I - 1) % :NAREA, "
                                 u"LVL = IF(LVL = '', LPAD(100 + I, 4, '0'), LVL)"_s) ||
        !exec(u"DG_AGY names"_s,
              u"UPDATE DG_AGY A JOIN DG_AREA R ON R.I = A.AREA SET A.KORNME = CONCAT(R.SHORT, "_s +
                  pick(u"1 + ((A.I - 1) DIV :NAREA) % 6"_s,
                       {u""_s, u"중앙"_s, u"동부"_s, u"서부"_s, u"남부"_s, u"북부"_s}) +
                  u", '대리점'), A.SABTEL = "_s + landline(u"R.TEL"_s, draw(u"agt"_s, u"A.I"_s)) +
                  u", A.MODTEL = "_s + mobile(draw(u"agm"_s, u"A.I"_s)) + u" WHERE A.NEW = 1"_s) ||
        !scalar(u"SELECT COUNT(*) FROM DG_AGY"_s, m_agencies))
        return false;
    if (m_agencies == 0)
        return fail(u"배송 대리점이 없습니다: 대리점 수를 1 이상으로 주십시오."_s);
    if (m_agencies * m_options.staffPerAgency > 9999)
        return fail(u"대리점 수 × 대리점당 사원 수가 9999를 넘습니다."_s);

    // Staff of each agency, numbered from 0 within it: the active staff first,
    // then generated ones up to the count per agency.
    if (!exec(u"DG_STF"_s,
              u"CREATE TABLE DG_STF (AGY INT NOT NULL, K INT NOT NULL, SABUN1 VARCHAR(16) NOT NULL, "
              u"KORNME VARCHAR(50) NOT NULL DEFAULT '', MODTEL VARCHAR(30) NOT NULL DEFAULT '', "
              u"NEW TINYINT NOT NULL DEFAULT 0, PRIMARY KEY (AGY, K))"_s) ||
        !exec(u"DG_STF existing"_s,
              u"INSERT INTO DG_STF (AGY, K, SABUN1, KORNME, MODTEL) "
              u"SELECT A.I, ROW_NUMBER() OVER (PARTITION BY A.I ORDER BY G.SABUN1) - 1, G.SABUN1, G.KORNME, "
              u"G.MODTEL FROM G101 G JOIN DG_AGY A ON A.SABUNN = G.SABUNN "
              u"WHERE G.SABUN1 <> G.SABUNN AND G.ENDDAT = ''"_s) ||
        !exec(u"DG_AGY staff count"_s,
              u"UPDATE DG_AGY A SET A.NSTF = (SELECT COUNT(*) FROM DG_STF S WHERE S.AGY = A.I)"_s) ||
        !exec(u"DG_STF generated"_s,
              u"INSERT INTO DG_STF (AGY, K, SABUN1, KORNME, MODTEL, NEW) "
              u"SELECT A.I, S.seq - 1, CONCAT('3265', LPAD((A.I - 1) * :SPA + S.seq, 4, '0')), "_s +
                  personName(draw(u"stf"_s, u"(A.I - 1) * :SPA + S.seq"_s)) + u", "_s +
                  mobile(draw(u"stm"_s, u"(A.I - 1) * :SPA + S.seq"_s)) +
                  u", 1 FROM DG_AGY A JOIN seq_1_to_99 S ON S.seq <= :SPA AND S.seq > A.NSTF"_s) ||
        !exec(u"DG_AGY staff total"_s, u"UPDATE DG_AGY SET NSTF = GREATEST(NSTF, :SPA)"_s))
        return false;

    static const QStringList salesNames = {u"한빛"_s, u"새솔"_s, u"다올"_s, u"미르"_s, u"가람"_s, u"나래"_s};
    if (!pool(u"DG_TRM"_s, u"DPTCDE LIKE '401%' AND ENDDAT = ''"_s, u"2264"_s,
              personName(draw(u"trm"_s, u"P.I"_s)), m_options.terminals, m_terminals) ||
        !pool(u"DG_SAL"_s, u"DPTCDE IN ('501', '701') AND ENDDAT = ''"_s, u"2266"_s,
              u"CONCAT("_s + pickBy(draw(u"sal"_s, u"P.I"_s), salesNames) + u", '영업', P.I)"_s,
              m_options.salesAgencies, m_sales) ||
        !pool(u"DG_CSS"_s, u"DPTCDE IN ('104', '105') AND ENDDAT = ''"_s, u"2263"_s,
              personName(draw(u"css"_s, u"P.I"_s)), m_options.csStaff, m_csStaff) ||
        !pool(u"DG_PKP"_s, u"GIPCHK = 'Y' AND ENDDAT = ''"_s, u"2267"_s, u"''"_s, 0, m_pickupPoints))
        return false;
    if (m_terminals == 0 || m_csStaff == 0)
        return fail(u"터미널 사원과 C/S 사원이 한 명 이상 있어야 합니다."_s);

    return true;
}

bool DataGenerator::customers()
{
    static const QStringList first = {u"한빛"_s, u"누리"_s, u"다온"_s,   u"새벽"_s,   u"푸른"_s,
                                      u"하늘"_s, u"바른"_s, u"온누리"_s, u"제일"_s,   u"우리"_s,
                                      u"미래"_s, u"행복"_s, u"으뜸"_s,   u"참좋은"_s, u"늘봄"_s,
                                      u"가온"_s, u"해솔"_s, u"별빛"_s,   u"도담"_s,   u"라온"_s};
    static const QStringList second = {u"상사"_s, u"유통"_s, u"쇼핑몰"_s, u"마켓"_s,   u"물산"_s, u"푸드"_s,
                                       u"리빙"_s, u"패션"_s, u"스토어"_s, u"컴퍼니"_s, u"팜"_s,   u"몰"_s};
    // Couriers by share: CJ most, then Hanjin; each with its sorting letter.
    static const QStringList couriers = {u"03"_s, u"03"_s, u"03"_s, u"03"_s, u"04"_s, u"04"_s,
                                         u"05"_s, u"06"_s, u"07"_s, u"02"_s, u"12"_s, u"01"_s};
    // A generated customer is drawn by its own number N (PX1nnnn), so the
    // customers the database already holds do not change what it becomes; the
    // database's own keep their row number I.
    const QString key = u"IF(C.NEW = 1, 10000 + C.N, C.I)"_s;
    // Every third generated customer from the fourth on is served by the sales
    // agencies in turn, the others by their pickup agency.
    const QString sales = m_sales > 0 ? u"IF(C.N >= 4 AND C.N % 3 = 1, (SELECT P.SABUNN FROM DG_SAL P WHERE "
                                        u"P.I = 1 + (C.N - 4) DIV 3 % :NSAL), A.SABUNN)"_s
                                      : u"A.SABUNN"_s;
    const QString pickupPoint = m_pickupPoints > 0 ? u"IF(C.N % 7 = 0, (SELECT P.SABUNN FROM DG_PKP P WHERE "
                                                     u"P.I = 1 + (C.N DIV 7) % :NPKP), '')"_s
                                                   : u"''"_s;
    const QString name = draw(u"cn"_s, u"C.N"_s);
    const QString zip = draw(u"cz"_s, key);
    const QString fare = draw(u"cd"_s, u"C.N"_s);
    return exec(u"DG_CUS"_s,
                u"CREATE TABLE DG_CUS (I INT NOT NULL PRIMARY KEY, CUSCDE VARCHAR(20) NOT NULL, "
                u"CUSNME VARCHAR(30) NOT NULL DEFAULT '', TAKCDE VARCHAR(4) NOT NULL DEFAULT '', "
                u"BUNRUU VARCHAR(2) NOT NULL DEFAULT '', LVLCDE VARCHAR(20) NOT NULL DEFAULT '', "
                u"AGY INT NOT NULL DEFAULT 0, BIZSAB VARCHAR(20) NOT NULL DEFAULT '', "
                u"GIPCDE VARCHAR(16) NOT NULL DEFAULT '', CUSDAN INT NOT NULL DEFAULT 0, "
                u"PIKAMT INT NOT NULL DEFAULT 0, TEL VARCHAR(30) NOT NULL DEFAULT '', "
                u"ZIP VARCHAR(10) NOT NULL DEFAULT '', AD1 VARCHAR(200) NOT NULL DEFAULT '', "
                u"AD2 VARCHAR(200) NOT NULL DEFAULT '', BANDAN INT NOT NULL DEFAULT 0, "
                u"GIPSUW INT NOT NULL DEFAULT 0, BIZSUW INT NOT NULL DEFAULT 0, BOOAMT INT NOT NULL DEFAULT "
                u"0, "
                u"N INT NOT NULL DEFAULT 0, NEW TINYINT NOT NULL "
                u"DEFAULT 0, "
                u"UNIQUE KEY (CUSCDE))"_s) &&
           exec(
               u"DG_CUS existing"_s,
               u"INSERT INTO DG_CUS (I, CUSCDE, CUSNME, TAKCDE, LVLCDE, AGY, BIZSAB, GIPCDE, CUSDAN, "
               u"PIKAMT, ZIP, BANDAN, GIPSUW, BIZSUW, BOOAMT) SELECT ROW_NUMBER() OVER (ORDER BY C.CUSCDE), "
               u"C.CUSCDE, C.CUSNME, C.TAKCDE, C.LVLCDE, IFNULL(A.I, 0), C.BIZSAB, C.GIPCDE, C.CUSDAN, "
               u"C.PIKAMT, C.CUSZIP, C.BANDAN, C.GIPSUW, C.BIZSUW, C.BOOAMT "
               u"FROM L003 C LEFT JOIN DG_AGY A ON A.SABUNN = C.GIPSAB WHERE C.ENDDAT = '' AND C.CUSCDE <> '미등록'"_s) &&
           exec(u"DG_CUS generated"_s,
                u"INSERT INTO DG_CUS (I, CUSCDE, N, NEW) SELECT E.N + S.seq, CONCAT('PX', 10000 + S.seq), "
                u"S.seq, 1 "
                u"FROM seq_1_to_99999 S JOIN (SELECT COUNT(*) AS N FROM DG_CUS) E WHERE S.seq <= :COUNT"_s,
                {{u"COUNT"_s, m_options.customers}}) &&
           exec(u"DG_CUS agencies"_s,
                u"UPDATE DG_CUS SET AGY = 1 + (IF(NEW = 1, N, I) - 1) % :NA WHERE AGY = 0"_s) &&
           exec(u"DG_CUS values"_s,
                u"UPDATE DG_CUS C JOIN DG_AGY A ON A.I = C.AGY JOIN DG_AREA R ON R.I = A.AREA SET "
                u"C.CUSNME = IF(C.NEW = 1, CONCAT("_s +
                    pickBy(name, first) + u", "_s + pickBy(name + u" DIV 20"_s, second) +
                    u"), C.CUSNME), C.TAKCDE = IF(C.NEW = 1, "_s + pickBy(draw(u"ct"_s, u"C.N"_s), couriers) +
                    u", C.TAKCDE), C.LVLCDE = IF(C.NEW = 1, CONCAT(A.LVL, LPAD(C.N, 4, '0')), C.LVLCDE), "
                    u"C.BIZSAB = IF(C.NEW = 1, "_s +
                    sales + u", C.BIZSAB), C.GIPCDE = IF(C.NEW = 1, "_s + pickupPoint +
                    u", C.GIPCDE), C.CUSDAN = IF(C.NEW = 1, 2500 + 100 * ("_s + fare +
                    u" % 10), C.CUSDAN), C.PIKAMT = IF(C.NEW = 1, 4000 + 500 * ("_s + fare +
                    u" DIV 10 % 3), C.PIKAMT), C.TEL = "_s + landline(u"R.TEL"_s, draw(u"ctl"_s, key)) +
                    u", C.ZIP = IF(C.NEW = 1 OR C.ZIP = '', LPAD(R.ZIP + "_s + zip +
                    u" % 40, 5, '0'), C.ZIP), C.AD1 = CONCAT(R.SIDO, ' ', R.GUGUN, ' ', R.ROAD, ' ', 1 + "_s +
                    zip + u" DIV 40 % 300), C.AD2 = "_s +
                    pickBy(draw(u"ca"_s, key),
                           {u"물류센터"_s, u"본사 1층"_s, u"2층 출고장"_s, u"창고동"_s})) &&
           // The settlement's prices: the return price, the commissions per
           // parcel (the sales one only with a sales agency of its own) and,
           // for every fourth, the social-agreement cost.
           exec(u"DG_CUS settlement"_s,
                u"UPDATE DG_CUS C JOIN DG_AGY A ON A.I = C.AGY SET C.BANDAN = 2000 + 100 * ("_s +
                    draw(u"cr"_s, u"C.N"_s) + u" % 6), C.GIPSUW = 50 + 10 * ("_s + draw(u"cg"_s, u"C.N"_s) +
                    u" % 6), C.BIZSUW = IF(C.BIZSAB <> A.SABUNN, 100 + 10 * ("_s + draw(u"cs"_s, u"C.N"_s) +
                    u" % 6), 0), C.BOOAMT = IF("_s + draw(u"co"_s, u"C.N"_s) +
                    u" % 4 = 0, 100, 0) WHERE C.NEW = 1"_s) &&
           exec(u"DG_CUS sorting"_s, u"UPDATE DG_CUS SET BUNRUU = CASE TAKCDE WHEN '01' THEN 'S' WHEN '02' "
                                     u"THEN 'C' WHEN '03' THEN 'D' "
                                     u"WHEN '04' THEN 'H' WHEN '05' THEN 'J' WHEN '06' THEN 'I' WHEN '07' "
                                     u"THEN 'N' WHEN '10' THEN 'F' "
                                     u"WHEN '12' THEN 'K' WHEN '44' THEN 'H' ELSE '' END"_s) &&
           scalar(u"SELECT COUNT(*) FROM DG_CUS"_s, m_customers) &&
           (m_customers > 0 || fail(u"거래처가 없습니다: 거래처 수를 1 이상으로 주십시오."_s));
}

QList<Statement> DataGenerator::masterRows() const
{
    // The staff master, the agency rows mirrored into the agency staff, the
    // generated staff and customers. ENTCDE marks what the generator wrote.
    const QString l101 = u"INSERT INTO L101 (SABUNN, KORNME, KORNM1, DPTCDE, SABGBN, GIIGBN, GIICDE, SABZIP, "
                         u"SABADD, SABTEL, MODTEL, STRDAT, ENTCDE) "_s;
    const auto poolRows = [&](const QString &table, const QString &dept, const QString &rank,
                              const QString &branchClass, const QString &deliverer) {
        return Statement{
            u"L101 "_s + table,
            l101 +
                u"SELECT P.SABUNN, LEFT(P.KORNME, 12), LEFT(P.KORNME, 12), :DEPT, :RANK, :CLASS, "
                u":DELIVERER, '', '', P.SABTEL, P.MODTEL, "_s +
                kStartDate + u", 'datagen' FROM "_s + table + u" P WHERE P.NEW = 1"_s,
            {{u"DEPT"_s, dept}, {u"RANK"_s, rank}, {u"CLASS"_s, branchClass}, {u"DELIVERER"_s, deliverer}}};
    };
    return {
        {u"L101 agencies"_s,
         l101 +
             u"SELECT A.SABUNN, A.KORNME, A.KORNME, '601', '06', 'Z', 'Y', LPAD(R.ZIP, 5, '0'), "
             u"CONCAT(R.SIDO, ' ', R.GUGUN, ' ', R.ROAD, ' ', 10 + A.I % 90), A.SABTEL, A.MODTEL, "_s +
             kStartDate + u", 'datagen' FROM DG_AGY A JOIN DG_AREA R ON R.I = A.AREA WHERE A.NEW = 1"_s},
        poolRows(u"DG_TRM"_s, u"40101"_s, u"05"_s, u"Y"_s, u"Y"_s),
        poolRows(u"DG_SAL"_s, u"701"_s, u"06"_s, u""_s, u""_s),
        poolRows(u"DG_CSS"_s, u"104"_s, u"05"_s, u""_s, u""_s),
        {u"G101 agencies"_s, u"INSERT INTO G101 (SABUNN, SABUN1, KORNME, SABTEL, MODTEL, SMUSES, STRDAT) "
                             u"SELECT SABUNN, SABUNN, KORNME, '1', MODTEL, 'N', "_s +
                                 kStartDate + u" FROM DG_AGY WHERE NEW = 1"_s},
        {u"G101 staff"_s,
         u"INSERT INTO G101 (SABUNN, SABUN1, KORNME, SABTEL, MODTEL, SABADD, SMUSES, STRDAT, YCAPCD) "
         u"SELECT A.SABUNN, S.SABUN1, S.KORNME, S.MODTEL, S.MODTEL, CONCAT(R.SIDO, ' ', R.GUGUN), 'Y', "_s +
             kStartDate +
             u", CONCAT('B', LPAD(S.K % 4 + 1, 2, '0'))"
             u" FROM DG_STF S JOIN DG_AGY A ON A.I = S.AGY JOIN DG_AREA R ON R.I = A.AREA WHERE S.NEW = 1"_s},
        // Delivery branches of the staff (B04 has no name row) and the
        // delivery zones of the consignees' zips (their first three digits).
        {u"J104 branches"_s,
         u"INSERT IGNORE INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME) VALUES ('Y-001', 'B01', '중앙지점', "
         u"'배송지점'), ('Y-001', 'B02', '동부지점', '배송지점'), ('Y-001', 'B03', '서부지점', '배송지점')"_s},
        {u"J104 zones"_s,
         u"INSERT IGNORE INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME) SELECT DISTINCT 'Y-003', Z.ZONE, "
         u"CONCAT(MIN(R.GUGUN), ' ', Z.ZONE, '구역'), '배송구역' FROM DG_AREA R JOIN (SELECT I, "
         u"LEFT(LPAD(ZIP, 5, '0'), 3) AS ZONE FROM DG_AREA UNION SELECT I, LEFT(LPAD(ZIP + 39, 5, '0'), 3) "
         u"FROM DG_AREA) Z ON Z.I = R.I GROUP BY Z.ZONE"_s},
        // The customer's telephone and address stand in for a waybill without
        // sender; its delivery class (next day mostly, same day or at night)
        // and return place show in the tracking and C/S screens.
        {u"L003"_s,
         u"INSERT INTO L003 (CUSCDE, CUSNME, CUSZIP, CUSTEL, CUSADD, CUSAD1, TAKCDE, CTCBAE, YAAGAN, BIZSAB, "
         u"GIPSAB, GIPCDE, LVLCDE, CUSDAN, CUSDA1, PIKAMT, BANCDE, BANDAN, GIPSUW, BIZSUW, BOOAMT) SELECT "
         u"C.CUSCDE, C.CUSNME, C.ZIP, C.TEL, "
         u"C.AD1, C.AD2, C.TAKCDE, "_s +
             pickBy(draw(u"cb"_s, u"C.I"_s),
                    {u"G"_s, u"G"_s, u"G"_s, u"G"_s, u"G"_s, u"G"_s, u"G"_s, u"D"_s, u"D"_s, u"E"_s}) +
             u", IF("_s + draw(u"cy"_s, u"C.I"_s) +
             u" % 4 = 0, 'Y', 'N'), C.BIZSAB, A.SABUNN, C.GIPCDE, C.LVLCDE, C.CUSDAN, C.CUSDAN, C.PIKAMT, "
             u"IF(C.I % 2 = 0, CONCAT('R0', 1 + C.I DIV 2 % 4), ''), C.BANDAN, C.GIPSUW, C.BIZSUW, C.BOOAMT "
             u"FROM DG_CUS C JOIN DG_AGY A ON A.I = "
             u"C.AGY "
             u"WHERE C.NEW = 1"_s},
        // One order-sheet layout each, the one their waybills name.
        {u"J117"_s, u"INSERT INTO J117 (CUSCDE, CUSSLN, LAYNME, JOBTAB) SELECT CUSCDE, 1, '표준 주문양식', "
                    u"'C-031' FROM DG_CUS WHERE NEW = 1"_s},
        {u"L005"_s, u"INSERT INTO L005 (CUSCDE, TAKCDE, FIXBAR, SNJUSE, BANTAK) "
                    u"SELECT CUSCDE, TAKCDE, 'Y', 'Y', TAKCDE FROM DG_CUS WHERE NEW = 1"_s},
    };
}

} // namespace datagen
