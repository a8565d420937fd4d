/*
 * Decides by which column a typed number is looked up and builds the SQL of the tracking screens.
 * resolveWaybill() is the one function here that touches the database; its answer is what
 * displayStatement() takes to choose the condition. Both display statements come from display(),
 * so a change to the shared columns or joins reaches both. The caller binds :DUNCDE and the
 * scope's params, because only the scope's sql is put into the text.
 */
#include "trackingqueries.h"

#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"

using namespace Qt::StringLiterals;

namespace tracking {

// Asks at most two questions, each only for existence, hence LIMIT 1. A number without a row under
// customer '미등록', or without any row, is settled by the first as Number. Otherwise a row whose
// CHNCDE holds the number gives LinkedNumber, and none gives Number again.
platform::Result<WaybillMatch> resolveWaybill(TRemoteDBDatabase *db, const QString &number)
{
    TXDataset q(db);
    q.setSQL(u"SELECT 1 FROM L111 WHERE DUNCDE = :DUNCDE AND CUSCDE = '미등록' LIMIT 1"_s);
    q.setParam(u"DUNCDE"_s, number);
    if (!q.Open())
        return platform::failure(q.lastError());
    if (q.IsEmpty())
        return WaybillMatch::Number;
    // This statement keeps the parameter name :DUNCDE and relies on the value set above; another
    // name would need its own setParam().
    q.setSQL(u"SELECT 1 FROM L111 WHERE CHNCDE = :DUNCDE LIMIT 1"_s);
    if (!q.Open())
        return platform::failure(q.lastError());
    return q.IsEmpty() ? WaybillMatch::Number : WaybillMatch::LinkedNumber;
}

// The order of the tests matters. PIKCHK '1' with an empty HANCDE joins to '1' and gives '일반', '2'
// with an empty one gives '반품'. PIKCHK '1' with HANCDE '1' joins to '11', misses both and reaches
// the HANCDE test for '반송'. A NULL in either column makes CONCAT NULL, so again HANCDE alone
// decides. The alias becomes part of the SQL text and must be one the surrounding statement
// defines.
QString waybillKindSql(const QString &alias)
{
    const QString a = alias + u'.';
    return u"IF(CONCAT("_s + a + u"PIKCHK, "_s + a + u"HANCDE) = '1', '일반', IF(CONCAT("_s + a +
           u"PIKCHK, "_s + a + u"HANCDE) = '2', '반품', IF("_s + a + u"HANCDE = '1', '반송', IF("_s + a +
           u"HANCDE = '2', '착지변경', ''))))"_s;
}

namespace {

// The statement both displays share; the second has another courier rule and no box type.
QString display(bool second, const QString &condition, const Scope &scope)
{
    const QString partner =
        second ? u"IF(A.TAKCDE = '01', '', Q.CDENME)"_s : u"IF(A.BUNRUU = 'G', '', Q.CDENME)"_s;
    // The outer joins keep a waybill that lacks a progress row, customer or code name. A join that
    // matches twice repeats the waybill, so a new one needs a key with a single match. The BOXNME
    // column and the join of U must be present or absent together. The scope's text starts with "
    // AND" and so has to follow the condition; its default alias H is the customer joined here.
    // Under such a limit a waybill without a customer row drops out, since a comparison with NULL
    // is not true.
    return u" SELECT A.*, CONCAT(A.ITMLST, ' ', A.ITMOPT, ' ', A.ITMOP1) AS ITMLST_1, "
           u"H.CUSNME, H.CUSTEL AS SNDTEL1, H.CUSADD AS SNDAD11, H.CUSAD1 AS SNDAD22, H.ENDDAT, "
           u"I.CDENME AS PIKCHKDSC, J.CDENME AS WIPGBNDSC, "_s +
           (second ? QString() : u"U.CDENME AS BOXNME, "_s) +
           // The pickup agency: the customer's, else the progress row's; a
           // return pickup's the agency asked to pick it up.
           u"CASE A.PIKCHK WHEN '1' THEN IF(IFNULL(L.KORNME, '') = '', N.KORNME, L.KORNME) "
           u"WHEN '2' THEN IF(Z.SABUNN IS NULL, N.KORNME, Z.KORNME) ELSE L.KORNME END AS GIPSABDSC, "
           u"IF(A.PIKCHK = '1', L.SABTEL, N.SABTEL) AS GIPTELDSC, "
           u"M.KORNME AS BIZSABDSC, M.SABTEL AS BIZTELDSC, B.SABUNN AS BAEJII, "
           // Waybills handed to the partner courier (class N) have no delivering agency of ours.
           u"IF(IFNULL(B.SABUNN, '') <> '', O.KORNME, IF(A.BUNRUU = 'N', 'KG로지스', O.KORNME)) AS JIISAA, "
           u"IF(IFNULL(B.SABUNN, '') <> '', O.SABTEL, IF(A.BUNRUU = 'N', D.JISTEL, O.SABTEL)) AS CHLTEL, "_s +
           waybillKindSql(u"A"_s) + u" AS INNENDDSC, T.JNGCDE AS BAENME, "_s + partner +
           u" AS TAKNME, IF(A.ORDNME <> '', A.ORDNME, X.LAYNME) AS LAYNME, S.DUNCDE AS WONCDE, "
           u"IF(A.CHNCDE <> '', A.CHNCDE, A.NEWCDE) AS CHNCDE1, "
           u"IF(Y.SABUNN IS NULL, R.CUSNME, Y.KORNME) AS ENTNME, E.KORNME AS YEADAE, "
           u"CONCAT(H.BANCDE, '(', W.BANTME, ')') AS BANTME, N.KORNME AS L222_GIPSAB "
           u"FROM L111 A "
           u"LEFT OUTER JOIN L222 B ON (A.ADDDAT = B.ADDDAT AND A.DUNCDE = B.DUNCDE) "
           u"LEFT OUTER JOIN L003 H ON (A.CUSCDE = H.CUSCDE) "
           u"LEFT OUTER JOIN J104 I ON (I.JOBCDE = 'C-008' AND I.CDEKEY = A.PIKCHK) "
           u"LEFT OUTER JOIN J104 J ON (J.JOBCDE = 'C-010' AND J.CDEKEY = A.WIPGBN) "
           u"LEFT OUTER JOIN L101 L ON (H.GIPSAB = L.SABUNN) "
           u"LEFT OUTER JOIN L101 M ON (H.BIZSAB = M.SABUNN) "
           u"LEFT OUTER JOIN L101 N ON (B.GIPDAE = N.SABUNN) "
           u"LEFT OUTER JOIN L101 O ON (B.SABUNN = O.SABUNN) "
           u"LEFT OUTER JOIN J104 Q ON (Q.JOBCDE = 'C-025' AND Q.CDEKEY = A.TAKCDE) "
           u"LEFT OUTER JOIN L117 T ON (A.DUNCDE = T.DUNCDE AND A.CODAMT = T.DUNSLN) "
           u"LEFT OUTER JOIN L111 S ON (A.DUNCDE = S.NEWCDE) "
           u"LEFT OUTER JOIN J117 X ON (A.CUSSLN = X.CUSSLN AND A.CUSCDE = X.CUSCDE) "
           u"LEFT OUTER JOIN L101 Y ON (A.ENTCDE = Y.SABUNN) "
           u"LEFT OUTER JOIN L003 R ON (A.ENTCDE = R.CUSCDE) "
           u"LEFT OUTER JOIN L101 Z ON (B.YEADAE = Z.SABUNN) "
           u"LEFT OUTER JOIN L225 W ON (H.BANCDE = W.BANCDE) "
           u"LEFT OUTER JOIN J715 D ON (A.OWNZIP = D.ZIPCDE) "
           u"LEFT OUTER JOIN L101 E ON (B.SABUNN = E.SABUNN) "_s +
           (second ? QString()
                   : u"LEFT OUTER JOIN J104 U ON (U.JOBCDE = 'W-006' AND U.CDEKEY = A.DAAJNG) "_s) +
           u"\nWHERE "_s + condition + u"\n"_s + scope.sql;
}

} // namespace

// Both conditions use the same parameter name, so the caller binds the number the same way
// whatever the match.
QString displayStatement(WaybillMatch match, const Scope &scope)
{
    return display(false,
                   match == WaybillMatch::LinkedNumber ? u"A.CHNCDE = :DUNCDE"_s : u"A.DUNCDE = :DUNCDE"_s,
                   scope);
}

// Needs no WaybillMatch because it searches CHNCDE in either case; after LinkedNumber both
// displays therefore have the same condition.
QString secondDisplayStatement(const Scope &scope)
{
    return display(true, u"A.CHNCDE = :DUNCDE"_s, scope);
}

// J104 holds many code lists in one table, so each join fixes JOBCDE as well as the key; without
// it a key such as '1' could match entries of several lists and repeat the record.
QString csRecordsStatement()
{
    return u" SELECT 0 AS COLCNT, A.*, B.KORNME, C.KORNME AS REQNME, D.CDENME AS CSSGBNDSC, "
           u"E.CDENME AS CSSCDEDSC, F.KORNME AS CLISABDSC, G.CDENME AS CHURIIDSC, H.CDENME AS INSTATNME, "
           u"I.CDENME AS INSTADNME, K.CDENME AS CSSCDDDSC FROM L114 A "
           u"LEFT OUTER JOIN L101 B ON (A.SABUNN = B.SABUNN) "
           u"LEFT OUTER JOIN L101 C ON (A.REQSAB = C.SABUNN) "
           u"LEFT OUTER JOIN J104 D ON (D.JOBCDE = 'C-015' AND D.CDEKEY = A.CSSGBN) "
           u"LEFT OUTER JOIN J104 E ON (E.JOBCDE = 'C-032' AND E.CDEKEY = A.CSSCDE) "
           u"LEFT OUTER JOIN L101 F ON (A.CLISAB = F.SABUNN) "
           u"LEFT OUTER JOIN J104 G ON (G.JOBCDE = 'C-055' AND G.CDEKEY = A.CHURII) "
           u"LEFT OUTER JOIN J104 H ON (H.JOBCDE = 'E-055' AND H.CDEKEY = A.INSTAT) "
           u"LEFT OUTER JOIN J104 I ON (I.JOBCDE = 'E-056' AND I.CDEKEY = A.INSTAD) "
           u"LEFT OUTER JOIN J104 K ON (K.JOBCDE = 'C-024' AND K.CDEKEY = A.CSSCDD) "
           u"WHERE A.DUNCDE = :DUNCDE ORDER BY A.SLINEE"_s;
}

} // namespace tracking
