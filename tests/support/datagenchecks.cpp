/*
 * Holds the SQL by which generated delivery data is judged, compared and removed in the test
 * database. invariants just builds statements and leaves running them to the caller, while
 * fingerprint and removeGenerated run theirs through TestDatabase. The three share no state in
 * memory, only the tables and a few marks of generated rows: waybill numbers beginning with 7, 8
 * or 9, the ENTCDE 'datagen' and customer codes from PX1 to PX9. A change to one of these marks
 * has to be followed wherever it is used here.
 */
#include "datagenchecks.h"

#include "platform/sqlquote.h"
#include "tests/support/testdatabase.h"

using namespace Qt::StringLiterals;

namespace datagenchecks {

// A few patterns recur. A LEFT JOIN with IS NULL finds rows without a partner. Where a partner may
// be missing, IFNULL gives the compared value a default, because a comparison with NULL is not
// true and WHERE would drop the row: a waybill with CODAMT 2 and no scans is counted since 0 <> 2.
// (a) <> (b) between two conditions counts the rows where just one holds, such as BAECDE '05'
// without a MIIDAT. Differences between two totals go through ABS, so that a negative one cannot
// cancel the counts added to it.
QList<Check> invariants(const QString &today)
{
    // Dates are compared as text, which gives date order for eight digits with the year first. An
    // empty date sorts before them all, so the statements test for '' separately where an unset
    // date matters.
    const QString t = sqlQuote(today);
    // The settlement round is 1 + (day - 1) DIV 7: for 20260314 that is 1 + 13 DIV 7 = 2, so
    // INDEXK must be '2026032', and days 29 to 31 fall in round 5. Serials are grouped with ADMCHH
    // = 996 as a flag: batches 1 and 2 of a customer's day may not share a serial, while batch 996
    // counts on its own. The batch counter check ignores ADMCHH from 900 up. Arrivals in M008 may
    // be as late as the database's current day if that is after today. The M006 check also fails
    // on an empty table and yields 1 or 0, not a row count.
    return {
        {u"every waybill has its progress row"_s,
         u"SELECT COUNT(*) FROM L111 A LEFT JOIN L222 B ON B.ADDDAT = A.ADDDAT AND B.DUNCDE = A.DUNCDE "
         u"WHERE B.DUNCDE IS NULL"_s},
        {u"every progress row has its waybill"_s,
         u"SELECT COUNT(*) FROM L222 B LEFT JOIN L111 A ON A.ADDDAT = B.ADDDAT AND A.DUNCDE = B.DUNCDE "
         u"WHERE A.DUNCDE IS NULL"_s},
        {u"scans are numbered 1 to CODAMT"_s,
         u"SELECT COUNT(*) FROM L111 A LEFT JOIN (SELECT DUNCDE, COUNT(*) AS N, MAX(DUNSLN) AS M, "
         u"MIN(DUNSLN) AS F "
         u"FROM L117 GROUP BY DUNCDE) S ON S.DUNCDE = A.DUNCDE WHERE IFNULL(S.N, 0) <> A.CODAMT OR "
         u"IFNULL(S.M, 0) <> A.CODAMT OR IFNULL(S.F, 1) <> 1"_s},
        {u"scans of a waybill follow each other in time"_s,
         u"SELECT COUNT(*) FROM L117 A JOIN L117 B ON B.DUNCDE = A.DUNCDE AND B.DUNSLN = A.DUNSLN + 1 "
         u"WHERE CONCAT(B.JNGDAT, B.JNGTIM) <= CONCAT(A.JNGDAT, A.JNGTIM)"_s},
        {u"no scan after the generated date"_s, u"SELECT COUNT(*) FROM L117 WHERE JNGDAT > "_s + t},
        {u"the last scan tells the result"_s,
         u"SELECT COUNT(*) FROM L111 A LEFT JOIN L117 T ON T.DUNCDE = A.DUNCDE AND T.DUNSLN = A.CODAMT "
         u"WHERE (A.BAECDE IN ('01', '02') AND IFNULL(T.JNGNUM, '') <> '19') OR "
         u"(A.BAECDE = '05' AND IFNULL(T.JNGNUM, '') <> '20') OR (A.BAECDE = '' AND T.JNGNUM IN ('19', '20'))"_s},
        {u"delivered rows have a result, a delivery date and a taker"_s,
         u"SELECT COUNT(*) FROM L222 WHERE (BAECDE IN ('01', '02') AND (BAEDAT = '' OR DATETM = '' OR "
         u"BAESAB = '' OR REVMAN = '' OR REVCON = '' OR SOOYOO <= 0)) OR (BAEDAT <> '' AND "
         u"BAECDE NOT IN ('01', '02')) OR BAECDE NOT IN ('', '01', '02', '05')"_s},
        {u"undelivered rows have a reason"_s,
         u"SELECT COUNT(*) FROM L222 WHERE (BAECDE = '05') <> (MIIDAT <> '' AND MIIGBN <> '')"_s},
        {u"waybill and progress row agree"_s,
         u"SELECT COUNT(*) FROM L111 A JOIN L222 B ON B.ADDDAT = A.ADDDAT AND B.DUNCDE = A.DUNCDE "
         u"WHERE A.GIPDAT <> B.GIPDAT OR A.BAEDAT <> B.BAEDAT OR A.BAECDE <> B.BAECDE "
         u"OR A.DATETM <> B.DATETM OR A.REVMAN <> B.REVMAN OR (A.GIPDAT <> '') <> (A.INNEND = 'Y')"_s},
        {u"receipt, pickup and delivery dates in order, none after the date"_s,
         u"SELECT COUNT(*) FROM L111 A WHERE A.ADDDAT > "_s + t +
             u" OR (A.GIPDAT <> '' AND (A.GIPDAT < A.ADDDAT OR A.GIPDAT > "_s + t +
             u")) OR (A.BAEDAT <> '' AND (A.BAEDAT < A.GIPDAT OR A.BAEDAT > "_s + t + u"))"_s},
        {u"picked-up waybills have a pickup scan"_s,
         u"SELECT COUNT(*) FROM L111 A WHERE (A.INNEND = 'Y') <> EXISTS (SELECT 1 FROM L117 S WHERE "
         u"S.DUNCDE = A.DUNCDE AND S.JNGNUM IN ('11', '25'))"_s},
        {u"serials are unique per customer and day"_s,
         u"SELECT COUNT(*) FROM (SELECT 1 FROM L111 GROUP BY CUSCDE, ADDDAT, ADMCHH = 996, ADMSER "
         u"HAVING COUNT(*) > 1) X"_s},
        {u"the batch counter is at the highest batch"_s,
         u"SELECT COUNT(*) FROM (SELECT CUSCDE, ADDDAT, MAX(ADMCHH) AS M FROM L111 WHERE ADMCHH < 900 "
         u"GROUP BY CUSCDE, ADDDAT) A LEFT JOIN J112 J ON J.CUSCDE = A.CUSCDE AND J.ADDDAT = A.ADDDAT "
         u"WHERE IFNULL(J.ADMCHH, 0) < A.M"_s},
        {u"twelve-digit numbers with the check digit, clear of the demo blocks"_s,
         u"SELECT COUNT(*) FROM L111 WHERE DUNCDE NOT REGEXP '^[789][0-9]{11}$' OR "
         u"CAST(LEFT(DUNCDE, 11) AS UNSIGNED) % 7 <> CAST(RIGHT(DUNCDE, 1) AS UNSIGNED)"_s},
        {u"linked and follow-up numbers are waybills"_s,
         u"SELECT COUNT(*) FROM L111 A WHERE (A.CHNCDE <> '' AND NOT EXISTS (SELECT 1 FROM L111 U WHERE "
         u"U.DUNCDE = A.CHNCDE AND U.CUSCDE = '미등록')) OR (A.NEWCDE <> '' AND NOT EXISTS "
         u"(SELECT 1 FROM L111 F WHERE F.DUNCDE = A.NEWCDE AND F.HANCDE = '3' AND F.ADMCHH = 994 AND F.ADDDAT > A.ADDDAT))"_s},
        {u"kinds carry their batches and pickup kinds"_s,
         u"SELECT COUNT(*) FROM L111 WHERE (CUSCDE = '미등록') <> (ADMCHH = 999) OR "
         u"(HANCDE = '3') <> (ADMCHH = 994) OR (ADMCHH = 996 AND PIKCHK = '1') OR "
         u"(PIKCHK IN ('2', '3') AND ADMCHH NOT IN (994, 996)) OR HANCDE NOT IN ('', '3')"_s},
        {u"C/S records are numbered and dated from the first"_s,
         u"SELECT COUNT(*) FROM L111 A LEFT JOIN (SELECT DUNCDE, COUNT(*) AS N, MAX(SLINEE) AS M, "
         u"MIN(CSSDAT) AS F FROM L114 GROUP BY DUNCDE) C ON C.DUNCDE = A.DUNCDE WHERE IFNULL(C.N, 0) <> "
         u"IFNULL(C.M, 0) OR A.CSSDAT <> IFNULL(C.F, '') OR A.CSSDAT > "_s +
             t + u" OR (A.CSSDAT <> '' AND A.CSSDAT < A.ADDDAT)"_s},
        {u"completed C/S records have a processing type"_s,
         u"SELECT COUNT(*) FROM L114 WHERE CSSGBN NOT IN ('1', '2') OR (CSSGBN = '2' AND CSSCDE = '') OR "
         u"(CSSCDE IN ('12', '13', '20') AND (CSSGBN <> '2' OR CLISAB = ''))"_s},
        {u"every claim has its claim record and accident row"_s,
         u"SELECT COUNT(*) FROM L118 Q WHERE NOT EXISTS (SELECT 1 FROM L114 C WHERE C.DUNCDE = Q.DUNCDE AND "
         u"C.CSSCDE IN ('12', '13', '20')) OR NOT EXISTS (SELECT 1 FROM G333 G WHERE G.DUNCDE = Q.DUNCDE) OR "
         u"(Q.ENDDAT = '') <> (UPPER(Q.CLIEND) <> 'Y')"_s},
        {u"terminal scans follow the stored scans of their agencies"_s,
         u"SELECT ABS((SELECT COUNT(*) FROM L117 WHERE JNGNUM IN ('11', '25', '58', '17', '61')) - "
         u"(SELECT COUNT(*) FROM L117_TER)) + (SELECT COUNT(*) FROM L117_TER T WHERE NOT EXISTS (SELECT 1 "
         u"FROM L117 S WHERE S.DUNCDE = T.DUNCDE AND S.JNGDAT = T.JNGDAT AND (S.JNGNUM = T.JNGNUM OR "
         u"(T.JNGNUM = '11' AND S.JNGNUM = '25')))) + (SELECT COUNT(*) FROM L117_TER T LEFT JOIN L101 E ON "
         u"E.SABUNN = T.SABUNN LEFT JOIN G101 G ON G.SABUN1 = T.SABUN1 AND G.SABUNN = T.SABUNN "
         u"WHERE E.SABUNN IS NULL OR G.SABUN1 IS NULL)"_s},
        {u"customers, agencies and staff exist"_s,
         u"SELECT (SELECT COUNT(*) FROM L111 A LEFT JOIN L003 C ON C.CUSCDE = A.CUSCDE WHERE "
         u"A.CUSCDE <> '미등록' AND C.CUSCDE IS NULL) + (SELECT COUNT(*) FROM L222 B LEFT JOIN L101 E ON "
         u"E.SABUNN = B.SABUNN WHERE E.SABUNN IS NULL) + (SELECT COUNT(*) FROM L222 B LEFT JOIN G101 G ON "
         u"G.SABUN1 = B.BAESAB WHERE B.BAESAB <> '' AND G.SABUN1 IS NULL) + (SELECT COUNT(*) FROM L117 S "
         u"WHERE NOT EXISTS (SELECT 1 FROM V101 P WHERE P.SABUNN = LEFT(S.POSTSA, 8))) + (SELECT COUNT(*) "
         u"FROM L114 C LEFT JOIN L101 E ON E.SABUNN = C.SABUNN WHERE E.SABUNN IS NULL)"_s},
        {u"return scans are picked-up return pickups of their customer"_s,
         u"SELECT COUNT(*) FROM M007 M LEFT JOIN L111 A ON A.DUNCDE = M.DUNCDE WHERE M.DUNCDE REGEXP "
         u"'^[789]' "
         u"AND (A.DUNCDE IS NULL OR A.PIKCHK <> '2' OR A.CUSCDE <> M.CUSCDE OR A.INNEND <> 'Y' OR "
         u"M.GIPDAT < A.GIPDAT OR M.GIPDAT > "_s +
             t + u" OR M.WIPGBN NOT IN ('1', '2') OR LEFT(M.ENTTME, 8) <> M.GIPDAT)"_s},
        {u"settlement periods end before the date"_s,
         u"SELECT COUNT(*) FROM J733 WHERE TOODAT >= "_s + t + u" OR FRMDAT > TOODAT"_s},
        {u"arrivals are dated, at a terminal, with a customer or none"_s,
         u"SELECT COUNT(*) FROM M008 A LEFT JOIN L003 C ON C.CUSCDE = A.CUSCDE LEFT JOIN L101 T ON "
         u"T.SABUNN = A.TLRCDE WHERE A.INPDAT = '' OR A.INPDAT > GREATEST("_s +
             t +
             u", DATE_FORMAT(CURDATE(), '%Y%m%d')) OR T.SABUNN IS NULL OR (A.CUSCDE IS NOT NULL AND A.CUSCDE <> '미등록' AND C.CUSCDE IS NULL)"_s},
        {u"other names belong to customers and their pickup agencies"_s,
         u"SELECT (SELECT COUNT(*) FROM M006) = 0 OR (SELECT COUNT(*) FROM M006 M LEFT JOIN L003 C ON "
         u"C.CUSCDE = M.CUSCDE LEFT JOIN L101 A ON A.SABUNN = M.GIPSAB WHERE C.CUSCDE IS NULL OR A.SABUNN IS NULL)"_s},
        {u"the settlement rows count every picked-up waybill of a customer once, in its round"_s,
         u"SELECT ABS((SELECT COUNT(*) FROM L111 WHERE GIPDAT <> '' AND CUSCDE <> '미등록') - (SELECT "
         u"IFNULL(SUM(CHLSIN + CHLCHK + BANSIN + BANCHK), 0) FROM L111_JN3) - (SELECT COUNT(*) FROM "
         u"L111 A WHERE A.GIPDAT <> '' AND A.CUSCDE <> '미등록' AND A.PIKCHK = '1' AND A.WIPGBN NOT IN ('2', "
         u"'3'))) + "
         u"(SELECT COUNT(*) FROM L111_JN3 WHERE LEFT(INDEXK, 6) <> LEFT(GIPDAT, 6) OR RIGHT(INDEXK, 1) <> "
         u"LEAST(5, 1 + (CAST(RIGHT(GIPDAT, 2) AS UNSIGNED) - 1) DIV 7) OR SINAMT <> CHLSIN * SINDAN OR "
         u"BANAMT <> BANCHK * BANDAN)"_s},
        {u"picked-up waybills of a customer carry the key of their settlement round"_s,
         u"SELECT COUNT(*) FROM L111 WHERE (GIPDAT <> '' AND CUSCDE <> '미등록') <> (INDEXK <> '') OR "
         u"(INDEXK "
         u"<> '' AND INDEXK <> CONCAT(LEFT(GIPDAT, 6), LEAST(5, 1 + (CAST(RIGHT(GIPDAT, 2) AS UNSIGNED) - 1) "
         u"DIV 7)))"_s},
        {u"return scans carry the box type and return price of the settlement"_s,
         u"SELECT COUNT(*) FROM M007 M JOIN L111 A ON A.DUNCDE = M.DUNCDE JOIN L003 C ON C.CUSCDE = M.CUSCDE "
         u"WHERE M.DUNCDE REGEXP '^[789]' AND (M.BOXTYP <> A.DAAJNG OR M.BANDAN <> C.BANDAN)"_s},
    };
}

// Each table gives one part, its row count and the sum of its rows' CRC32 values. A sum does not
// depend on the order in which the rows are read, and a duplicated row still changes the count.
// The statements have no WHERE, so rows from elsewhere count as well, and two fingerprints are
// comparable only if both runs started from the same other rows.
QString fingerprint()
{
    // Only the listed columns enter the checksum. A value that differs from run to run by nature
    // has to stay out of the list, and a new generated column is not compared until it is added.
    // Table and column order are part of the result, so moving one can change the text for the
    // same data.
    static const struct
    {
        const char16_t *table;
        // Spliced as it stands into the arguments of CONCAT_WS, so it must be a valid
        // comma-separated SQL list.
        const char16_t *columns;
    } tables[] = {
        {u"L111", u"ADDDAT, DUNCDE, CUSCDE, ADMCHH, ADMSER, MEMNME, OWNTEL, MODTEL, OWNADD, SNDNME, ITMLST, "
                  u"PIKCHK, HANCDE, WIPGBN, ITMAMT, TAKCDE, BUNRUU, CHNCDE, NEWCDE, ENTTME, CODAMT, GIPDAT, "
                  u"BAEDAT, BAECDE, CSSDAT, INDEXK"},
        {u"L222", u"ADDDAT, DUNCDE, SABUNN, YEADAE, GIPDAT, GIPSAB, WIPDAT, SABDAT, BAEDAT, BAESAB, BAECDE, "
                  u"DATETM, REVMAN, MIIDAT, SOOYOO, BANSOO, CHLDAT"},
        {u"L117", u"DUNCDE, DUNSLN, JNGNUM, JNGCDE, JNGDAT, JNGTIM, POSTSA, SABUNN, MIINUM, JNGSAA"},
        {u"L117_TER", u"DUNCDE, JNGDAT, JNGNUM, SABUNN, SABUN1"},
        {u"L114", u"DUNCDE, SLINEE, SABUNN, CSSDAT, CSSTIM, INSTAT, CUSRMK, CSSGBN, CSSCDE, CLISAB"},
        {u"L118", u"DUNCDE, CUSCDE, ENDDAT, CLIEND, CLIHAP"},
        {u"G333", u"DUNCDE, ADDDAT, KORNME, GIPJUM, PUMRMK"},
        {u"L109", u"DUNCDE, ADMSLN, ITMLST, ORDAMT"},
        {u"L003",
         u"CUSCDE, CUSNME, CUSTEL, CUSADD, TAKCDE, CTCBAE, YAAGAN, BIZSAB, GIPSAB, LVLCDE, CUSDAN, BANCDE, "
         u"BANDAN, GIPSUW, BIZSUW, BOOAMT"},
        {u"L111_JN3",
         u"INDEXK, GIPDAT, CUSCDE, TAKCDE, BOXTYP, CHLSIN, CHLCHK, BANSIN, BANCHK, SINAMT, BANAMT"},
        {u"J117", u"CUSCDE, CUSSLN, LAYNME"},
        {u"L101", u"SABUNN, KORNME, DPTCDE, SABTEL"},
        {u"G101", u"SABUNN, SABUN1, KORNME, MODTEL"},
        {u"S106", u"SABUNN, REGDAT, USRTTL"},
        {u"M007", u"TAKCUS, DUNCDE, GIPDAT, WIPGBN, CUSCDE, YOOGUM, SNDNME, ENTTME, BOXTYP, BANDAN"},
        {u"M008", u"INPDAT, TLRCDE, DUNCDE, CUSCDE, WIPGBN"},
        {u"M006", u"CUSCDE, CUSNM2, GIPSAB"},
    };
    QStringList parts;
    // The separator keeps 'ab', 'c' apart from 'a', 'bc'. CONCAT_WS skips NULL values, so one NULL
    // column does not turn the whole row into NULL as CONCAT would. SUM over an empty table is
    // NULL, which would make the outer CONCAT NULL too; with IFNULL the part reads 0:0.
    for (const auto &t : tables)
        parts.append(TestDatabase::scalar(u"SELECT CONCAT(COUNT(*), ':', IFNULL(SUM(CRC32(CONCAT_WS('|', "_s +
                                          QString::fromUtf16(t.columns) + u"))), 0)) FROM "_s +
                                          QString::fromUtf16(t.table)));
    // The parts carry no table names, so a differing part is traced to its table by its position
    // in the array.
    return parts.join(u' ');
}

// Returns false at the first statement that fails; the deletions made before it are not undone
// here. The order matters twice: G101 rows are found through the L101 rows marked 'datagen', and
// L005 rows through the customers in L003, so the tables looked up have to be cleared after those
// that depend on them. The pattern ^PX[1-9] spares codes such as PX00001, where a 0 follows PX.
// Likewise ^[789] leaves the M007 and M008 rows of other numbers in place.
bool removeGenerated()
{
    // The delivery tables hold nothing but generated rows in these tests;
    // generated masters carry their own numbers.
    for (const char16_t *table : {u"L111", u"L222", u"L117", u"L117_TER", u"L114", u"L109", u"L107", u"L133",
                                  u"L118", u"G333", u"J715", u"L225", u"S106", u"J112", u"L111_JN3", u"M006"})
        if (!TestDatabase::exec(u"DELETE FROM "_s + QString::fromUtf16(table)))
            return false;
    // The demo's own arrivals are of numbers the generator never gives.
    return TestDatabase::exec(u"DELETE FROM M008 WHERE DUNCDE REGEXP '^[789]'"_s) &&
           TestDatabase::exec(u"DELETE FROM G101 WHERE SABUNN IN (SELECT SABUNN FROM L101 WHERE "
                              u"ENTCDE = 'datagen') OR SABUN1 LIKE '3265%'"_s) &&
           TestDatabase::exec(u"DELETE FROM L101 WHERE ENTCDE = 'datagen'"_s) &&
           TestDatabase::exec(u"DELETE FROM M007 WHERE DUNCDE REGEXP '^[789]'"_s) &&
           TestDatabase::exec(u"DELETE FROM L005 WHERE CUSCDE IN (SELECT CUSCDE FROM L003 WHERE "
                              u"CUSCDE REGEXP '^PX[1-9]')"_s) &&
           TestDatabase::exec(u"DELETE FROM J117 WHERE CUSCDE REGEXP '^PX[1-9]'"_s) &&
           TestDatabase::exec(u"DELETE FROM L003 WHERE CUSCDE REGEXP '^PX[1-9]'"_s);
}

} // namespace datagenchecks
