#include "csprogressquery.h"

#include "framework/sqlconditions.h"

using namespace Qt::StringLiterals;

namespace tracking {

namespace {

// A date column "YYYYMMDD" shown as "YYYY-MM-DD"; empty stays empty.
QString dashedDate(const QString &column)
{
    return u"IF(IFNULL("_s + column + u", '') = '', '', CONCAT(LEFT("_s + column +
           u", 4), '-', SUBSTRING("_s + column + u", 5, 2), '-', SUBSTRING("_s + column + u", 7, 2)))"_s;
}

} // namespace

CsProgressQuery csProgressQuery(const CsProgressFilter &f)
{
    CsProgressQuery q;
    framework::SqlConditions c;
    c.add(u"WHERE "_s);
    c.addDateRange(u"A.CSSDAT"_s, f.fromDate, f.toDate);
    c.addIfSet(u" AND B.CUSCDE = :CUSCDE"_s, u"CUSCDE"_s, f.customer);
    switch (f.state) {
    case CsProgressFilter::State::Open:
        c.add(u" AND A.CSSGBN = '1' "_s);
        break;
    case CsProgressFilter::State::Done:
        c.add(u" AND A.CSSGBN = '2' "_s);
        break;
    case CsProgressFilter::State::Both:
        c.add(u" AND A.CSSGBN IN ('1', '2') "_s);
        break;
    }
    c.addIfSet(u" AND A.SABUNN = :SABUNN"_s, u"SABUNN"_s, f.employee);
    c.addIfSet(u" AND A.CSSCDE = :CSSCDE"_s, u"CSSCDE"_s, f.csType);
    c.addIfSet(u" AND A.DUNCDE = :DUNCDE "_s, u"DUNCDE"_s, f.waybill);
    q.params = c.params;
    const QString where = c.sql;

    q.count =
        u"SELECT COUNT(DISTINCT A.DUNCDE) FROM L114 A LEFT OUTER JOIN L111 B ON (A.DUNCDE = B.DUNCDE) "_s +
        where;
    // Each waybill is shown by its latest record the search matches (by date,
    // time, then serial), with the earliest date among them.
    const QString matched =
        u"SELECT A.*, ROW_NUMBER() OVER (PARTITION BY A.DUNCDE ORDER BY A.CSSDAT DESC, A.CSSTIM DESC, "
        u"A.SLINEE DESC) AS CSSORD, MIN(A.CSSDAT) OVER (PARTITION BY A.DUNCDE) AS CSSFIRST "
        u"FROM L114 A LEFT OUTER JOIN L111 B ON (A.DUNCDE = B.DUNCDE) "_s +
        where;
    q.list =
        u"SELECT 0 AS COLCNT, "_s + dashedDate(u"A.CSSFIRST"_s) +
        u" AS CSSDAT, IF(A.CSSGBN = '1', '진행', '완료') AS CSSGBNDSC, I.CDENME AS PIKCHKDSC, "
        u"C.CDENME AS TAKCDEDSC, "
        u"(SELECT D2.KORNME FROM L114 A2 LEFT OUTER JOIN L101 D2 ON (A2.SABUNN = D2.SABUNN) "
        u"WHERE A2.DUNCDE = A.DUNCDE AND A2.CSSGBN = '2' ORDER BY A2.SLINEE DESC LIMIT 1) AS CSSWAN, "
        u"CASE WHEN H.CTCBAE IN ('D', 'E') AND H.YAAGAN = 'N' THEN '당배' "
        u"WHEN H.CTCBAE IN ('D', 'E') AND H.YAAGAN = 'Y' THEN '야간' WHEN H.CTCBAE = 'G' THEN '익배' "
        u"ELSE ' ' END AS BAEGBNDSC, S.KORNME AS GIINME, B.CUSCDE, H.CUSNME, A.DUNCDE, K.KORNME AS GIPSABDSC, "_s +
        dashedDate(u"B.GIPDAT"_s) +
        u" AS GIPDAT, L.CDENME AS INDNME, F.CDENME AS INSNME, U.JNGCDE, "
        u"IF(B.PIKCHK = '1', E.KORNME, G.KORNME) AS SMNAME, Z.CDENME AS CSSCDDDSC, T.CDENME AS CSSCDEDSC, "
        u"D.KORNME, B.MEMNME, B.OWNZIP, B.OWNADD, A.CUSRMK AS REMAR1, A.RESRMK AS REMAR2, B.ADDDAT, B.ORDCDE "
        u"FROM ("_s +
        matched +
        u") A "
        u"LEFT OUTER JOIN L111 B ON (A.DUNCDE = B.DUNCDE) "
        u"LEFT OUTER JOIN J104 C ON (C.JOBCDE = 'C-025' AND C.CDEKEY = B.TAKCDE) "
        u"LEFT OUTER JOIN L003 H ON (B.CUSCDE = H.CUSCDE) "
        u"LEFT OUTER JOIN J104 I ON (I.JOBCDE = 'C-008' AND I.CDEKEY = B.PIKCHK) "
        u"LEFT OUTER JOIN J104 J ON (J.JOBCDE = 'C-010' AND J.CDEKEY = B.WIPGBN) "
        u"LEFT OUTER JOIN L222 R ON (B.ADDDAT = R.ADDDAT AND B.DUNCDE = R.DUNCDE) "
        u"LEFT OUTER JOIN L101 S ON (R.SABUNN = S.SABUNN) "
        u"LEFT OUTER JOIN J104 T ON (T.JOBCDE = 'C-032' AND T.CDEKEY = A.CSSCDE) "
        u"LEFT OUTER JOIN L117 U ON (B.DUNCDE = U.DUNCDE AND B.CODAMT = U.DUNSLN) "
        u"LEFT OUTER JOIN J104 F ON (F.JOBCDE = 'E-055' AND F.CDEKEY = A.INSTAT) "
        u"LEFT OUTER JOIN L101 D ON (A.SABUNN = D.SABUNN) "
        u"LEFT OUTER JOIN G101 E ON (R.BAEDAE = E.SABUNN AND R.BAESAB = E.SABUN1) "
        u"LEFT OUTER JOIN G101 G ON (R.GIPDAE = G.SABUNN AND R.GIPSAB = G.SABUN1) "
        u"LEFT OUTER JOIN L101 K ON (H.GIPSAB = K.SABUNN) "
        u"LEFT OUTER JOIN J104 L ON (L.JOBCDE = 'E-056' AND L.CDEKEY = A.INSTAD) "
        u"LEFT OUTER JOIN J104 Z ON (Z.JOBCDE = 'C-024' AND Z.CDEKEY = A.CSSCDD) "
        // A number on two waybill rows is still one line; the number orders lines of one time.
        u"WHERE A.CSSORD = 1 GROUP BY A.DUNCDE ORDER BY A.CSSDAT DESC, A.CSSTIM DESC, A.DUNCDE "_s;
    return q;
}

} // namespace tracking
