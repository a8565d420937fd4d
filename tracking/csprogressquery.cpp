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

// The search's conditions on the C/S record of alias a, from its date range on;
// the waybill's own ones (customer, number) only when whole.
framework::SqlConditions recordConditions(const CsProgressFilter &f, const QString &a, bool whole)
{
    framework::SqlConditions c;
    c.addDateRange(a + u".CSSDAT"_s, f.fromDate, f.toDate);
    switch (f.state) {
    case CsProgressFilter::State::Open:
        c.add(u" AND "_s + a + u".CSSGBN = '1' "_s);
        break;
    case CsProgressFilter::State::Done:
        c.add(u" AND "_s + a + u".CSSGBN = '2' "_s);
        break;
    case CsProgressFilter::State::Both:
        c.add(u" AND "_s + a + u".CSSGBN IN ('1', '2') "_s);
        break;
    }
    c.addIfSet(u" AND "_s + a + u".SABUNN = :SABUNN"_s, u"SABUNN"_s, f.employee);
    c.addIfSet(u" AND "_s + a + u".CSSCDE = :CSSCDE"_s, u"CSSCDE"_s, f.csType);
    if (whole) {
        c.addIfSet(u" AND EXISTS (SELECT 1 FROM L111 B WHERE B.DUNCDE = "_s + a +
                       u".DUNCDE AND B.CUSCDE = :CUSCDE)"_s,
                   u"CUSCDE"_s, f.customer);
        c.addIfSet(u" AND "_s + a + u".DUNCDE = :DUNCDE "_s, u"DUNCDE"_s, f.waybill);
    }
    return c;
}

} // namespace

QString CsProgressQuery::page(int offset, int rows) const
{
    return columns + u"FROM ("_s + chosen + u" LIMIT "_s + QString::number(offset) + u", "_s +
           QString::number(rows) + u") P "_s + listed;
}

CsProgressQuery csProgressQuery(const CsProgressFilter &f)
{
    CsProgressQuery q;
    const framework::SqlConditions c = recordConditions(f, u"A"_s, true);
    q.params = c.params;
    const QString where = u"WHERE "_s + c.sql;
    const QString same = recordConditions(f, u"A2"_s, false).sql;

    q.count = u"SELECT COUNT(DISTINCT A.DUNCDE) FROM L114 A "_s + where;
    // A waybill is shown by its latest record the search matches (by date,
    // time, then serial), with the earliest date among them: the records that
    // no later one of their waybill follows, read in the list's order by
    // L114_CSSORD up to the page's end.
    q.chosen = u"SELECT A.DUNCDE, A.SLINEE, A.CSSDAT, A.CSSTIM FROM L114 A "_s + where +
               u" AND NOT EXISTS (SELECT 1 FROM L114 A2 WHERE A2.DUNCDE = A.DUNCDE AND "_s + same +
               u" AND (A2.CSSDAT, A2.CSSTIM, A2.SLINEE) > (A.CSSDAT, A.CSSTIM, A.SLINEE)) "
               u"ORDER BY A.CSSDAT DESC, A.CSSTIM DESC, A.DUNCDE"_s;
    q.columns =
        u"SELECT 0 AS COLCNT, (SELECT "_s + dashedDate(u"MIN(A2.CSSDAT)"_s) +
        u" FROM L114 A2 WHERE A2.DUNCDE = A.DUNCDE AND "_s + same +
        u") AS CSSDAT, IF(A.CSSGBN = '1', '진행', '완료') AS CSSGBNDSC, I.CDENME AS PIKCHKDSC, "
        u"C.CDENME AS TAKCDEDSC, "
        u"(SELECT D2.KORNME FROM L114 A2 LEFT OUTER JOIN L101 D2 ON (A2.SABUNN = D2.SABUNN) "
        u"WHERE A2.DUNCDE = A.DUNCDE AND A2.CSSGBN = '2' ORDER BY A2.SLINEE DESC LIMIT 1) AS CSSWAN, "
        u"CASE WHEN H.CTCBAE IN ('D', 'E') AND H.YAAGAN = 'N' THEN '당배' "
        u"WHEN H.CTCBAE IN ('D', 'E') AND H.YAAGAN = 'Y' THEN '야간' WHEN H.CTCBAE = 'G' THEN '익배' "
        u"ELSE ' ' END AS BAEGBNDSC, S.KORNME AS GIINME, B.CUSCDE, H.CUSNME, A.DUNCDE, K.KORNME AS GIPSABDSC, "_s +
        dashedDate(u"B.GIPDAT"_s) +
        u" AS GIPDAT, L.CDENME AS INDNME, F.CDENME AS INSNME, U.JNGCDE, "
        u"IF(B.PIKCHK = '1', E.KORNME, G.KORNME) AS SMNAME, Z.CDENME AS CSSCDDDSC, T.CDENME AS CSSCDEDSC, "
        u"D.KORNME, B.MEMNME, B.OWNZIP, B.OWNADD, A.CUSRMK AS REMAR1, A.RESRMK AS REMAR2, B.ADDDAT, B.ORDCDE "_s;
    // Of a number on two waybill rows, the first by receipt date (the one the
    // waybill index gives first).
    q.listed =
        u"JOIN L114 A ON (A.DUNCDE = P.DUNCDE AND A.SLINEE = P.SLINEE) "
        u"LEFT OUTER JOIN L111 B ON (B.DUNCDE = A.DUNCDE AND B.ADDDAT = (SELECT MIN(B2.ADDDAT) FROM L111 B2 "
        u"WHERE B2.DUNCDE = A.DUNCDE)) "
        u"LEFT OUTER JOIN J104 C ON (C.JOBCDE = 'C-025' AND C.CDEKEY = B.TAKCDE) "
        u"LEFT OUTER JOIN L003 H ON (B.CUSCDE = H.CUSCDE) "
        u"LEFT OUTER JOIN J104 I ON (I.JOBCDE = 'C-008' AND I.CDEKEY = B.PIKCHK) "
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
        // The number orders lines of one time.
        u"ORDER BY P.CSSDAT DESC, P.CSSTIM DESC, P.DUNCDE "_s;
    return q;
}

} // namespace tracking
