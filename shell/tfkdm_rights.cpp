// Customer rights, SQL fragments for popups and filters, fees and one-value
// lookups of the data module.

#include "tfkdm.h"

#include "framework/session.h"
#include "logging.h"
#include "platform/check.h"
#include "platform/installationconfig.h"
#include "platform/sqlquote.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Callers that don't care about the outcome pass a null ok.
void setOk(bool *ok, bool value)
{
    if (ok)
        *ok = value;
}

// A select with named parameters on a dataset of its own; a failure is logged
// without the statement's values.
bool openQuery(TXDataset &q, const QString &sql, const QVariantHash &params)
{
    q.setSQL(sql);
    q.setParams(params);
    if (q.Open())
        return true;
    qCDebug(lcKdm).noquote() << "data module: select failed:" << q.lastError();
    return false;
}

// Table aliases are put into SQL as names; they come from code.
bool isPlainAlias(const QString &alias)
{
    static const QRegularExpression plain(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    return plain.match(alias).hasMatch();
}

bool isSuper()
{
    return gUserClass == u"슈퍼"_s;
}

bool isLevelOne()
{
    return gLVLCDE.startsWith(u'1');
}

} // namespace

bool TfKDM::gm_cuscdeauthority_ownOnly()
{
    if (isSuper() || gDPTCDE == u"103"_s)
        return false;
    // An empty department yields a null character, which matches none of the three digits.
    const QChar first = gDPTCDE.isEmpty() ? QChar() : gDPTCDE.at(0);
    return first == u'4' || first == u'6' || first == u'7';
}

QString TfKDM::gm_cuscdeauthority_make(const QString &aValue)
{
    // This select has no WHERE and includes customers with an end date, while the ones below
    // already carry a WHERE. A caller that appends a condition has to allow for both forms.
    if (isSuper() || gDPTCDE == u"103"_s)
        return u"Select CUSCDE[거래처코드], CUSNME[거래처명] from L003 "_s;
    if (gm_cuscdeauthority_ownOnly()) {
        // The top user of the session's level owns the customers; the user's own number stands in
        // when none is set.
        const QString owner = gTopSABUNN.isEmpty() ? gSABUNN : gTopSABUNN;
        // The user class decides which owner column of L003 is compared, GIPSAB or BIZSAB. Both
        // forms leave out customers that have an end date.
        QString sql =
            gUserClass == u"집하점"_s
                ? sqlFormat(u"Select CUSCDE[거래처코드], CUSNME[거래처명] from L003 where ((ENDDAT = '' "
                            u"OR ENDDAT IS NULL) and GIPSAB = %s) "_s,
                            {owner})
                : sqlFormat(u"Select CUSCDE[거래처코드], CUSNME[거래처명] from L003 where ((ENDDAT = '' "
                            u"OR ENDDAT IS NULL) and BIZSAB = %s) "_s,
                            {owner});
        // Narrows by level prefix: "2010" keeps each LVLCDE that begins with 2010. Only this
        // branch uses aValue; the other two selects ignore it.
        if (!aValue.trimmed().isEmpty())
            sql += sqlFormat(u" AND LVLCDE LIKE %s "_s, {aValue + u'%'});
        return sql;
    }
    return u"Select CUSCDE[거래처코드], CUSNME[거래처명] from L003 where (ENDDAT = '' OR ENDDAT IS NULL) "_s;
}

bool TfKDM::gm_cuscde_LvlcdeBoolean(const QString &)
{
    if (isSuper())
        return true;
    // The select only tests for existence. A failed select answers false, the same as no row.
    TXDataset q(db);
    if (!openQuery(
            q,
            u" select CUSCDE  from L003      where (GIPCDE = :SABUNN) or (CUSCDE = '개인집화' or CUSCDE = "
            u"'미등록') "_s,
            {{u"SABUNN"_s, gSABUNN}}))
        return false;
    return !q.IsEmpty();
}

QString TfKDM::gm_giigbn_make(const QString &aValue)
{
    static const QRegularExpression column(u"^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"_s);
    // The filter applies only to sessions whose customer code is "000"; the rest get empty text,
    // which adds no condition.
    if (gCUSCDE != u"000"_s)
        return {};
    // The column is put into SQL as a name; it comes from code.
    PARVEX_CHECK(column.match(aValue).hasMatch(), return u"AND (1 = 0)"_s);
    // gGiigbnList goes in as it stands, so it must already be a bracketed list of quoted values.
    // With ('01','02') and A.GIIGBN the result is AND (A.GIIGBN IN ('01','02')).
    return u"AND ("_s + aValue + u" IN "_s + gGiigbnList + u")"_s;
}

QString TfKDM::gm_DeliveryClub_make(const QString &aValue, const QString &aValue1)
{
    // Other user classes get no condition at all, so the caller's statement must be complete
    // without this fragment.
    if (gUserClass != u"D"_s && gUserClass != u"B"_s)
        return {};
    // A filter that cannot be built must not silently widen the result.
    PARVEX_CHECK(isPlainAlias(aValue1) && (gUserClass == u"B"_s || isPlainAlias(aValue)),
                 return u"AND (1 = 0)"_s);
    // Class D reads both aliases: aValue for GYEGBN and aValue1 for TAKCDE. A row with GYEGBN 02
    // passes whatever its TAKCDE; one with 01 passes when TAKCDE is 04 but not when it is 01.
    if (gUserClass == u"D"_s)
        return u"AND ((("_s + aValue + u".GYEGBN = '02') OR ("_s + aValue + u".GYEGBN = '01' AND "_s +
               aValue1 + u".TAKCDE <> '01')))"_s;
    // Class B uses aValue1 alone, which is why aValue is not checked for it above.
    return u"AND ("_s + aValue1 + u".GIIGBN = "_s + sqlQuote(gDAESAB) + u" )"_s;
}

QString TfKDM::gm_PopUp_Only_TRorGi_Dptcde_FindSql()
{
    return u"select DPTCDE[코드],DPTNME[코드명] from I102 WHERE (SUBSTRING(DPTCDE,1,2) IN ('20','30','40') "
           u"AND  "
           u"LENGTH(DPTCDE) = 6 and ENDDAT = '') "_s;
}

QString TfKDM::gm_PopUp_Dptcde_FindSql()
{
    if (isSuper() || isLevelOne())
        return u"select DPTCDE[코드],DPTNME[코드명] from I102 "_s;
    // A level code works as a prefix of the department code: level 2010 lists 2010 itself and
    // longer codes such as 201005.
    return sqlFormat(u"select DPTCDE[코드],DPTNME[코드명] from I102 where (DPTCDE LIKE %s) "_s,
                     {gLVLCDE + u'%'});
}

QString TfKDM::gm_PopUp_TR_Dptcde_FindSql()
{
    if (isSuper() || isLevelOne())
        return u"select DPTCDE[코드],DPTNME[코드명] from I102 WHERE (SUBSTRING(DPTCDE,1,2) = '20')  "_s;
    // Both conditions must hold, so a user whose level begins with 30 gets an empty list, and one
    // at level 2010 gets only the departments below 2010.
    return sqlFormat(
        u"select DPTCDE[코드],DPTNME[코드명] from I102 where ((SUBSTRING(DPTCDE,1,2) = '20') AND "
        u"(DPTCDE LIKE %s)) "_s,
        {gLVLCDE + u'%'});
}

// The fragment ends in AND and names the alias A. It therefore has to stand before another
// condition, in a statement that calls its department table A. The super user gets empty text.
QString TfKDM::gm_Dptcde_WhereSql()
{
    if (isSuper())
        return {};
    return sqlFormat(u"A.DPTCDE LIKE %s AND "_s, {gLVLCDE + u'%'});
}

// True means that the department is accepted. The super user passes without a query; a level-one
// user needs the code to exist in I102; others need it to begin with their own level code, which
// must itself be a department there.
bool TfKDM::gm_Dptcde_ErrorCheck(const QString &adptcde, bool *ok)
{
    setOk(ok, true);
    if (isSuper())
        return true;
    TXDataset q(db);
    bool opened = false;
    if (isLevelOne()) {
        opened = openQuery(q, u" select A.DPTCDE  from  I102 A where A.DPTCDE = :DPTCDE "_s,
                           {{u"DPTCDE"_s, adptcde}});
    } else {
        // The pattern carries no wildcard: only the department equal to the
        // level code matches.
        const qsizetype len = gLVLCDE.size();
        // With level 2010 and department 201005, PREFIX is 2010 and the row of department 2010
        // matches. Department 301005 gives PREFIX 3010, which that row cannot equal, so nothing
        // comes back.
        opened = openQuery(
            q,
            u" select A.DPTCDE  from I102 A where A.DPTCDE like :LVLCDE and Substring(A.DPTCDE,1,"_s +
                QString::number(len) + u") = :PREFIX "_s,
            {{u"LVLCDE"_s, gLVLCDE}, {u"PREFIX"_s, adptcde.left(len)}});
    }
    // A failed select also returns false, so only ok tells it from a refused department.
    if (!opened) {
        setOk(ok, false);
        return false;
    }
    return !q.IsEmpty();
}

// The first two characters of the user number choose the list: 20 sees only key 99, 30 sees the
// keys that begin with 3, and other users see every I-010 entry.
QString TfKDM::gm_PopUp_sabunn_FindSql()
{
    const QString head = gSABUNN.left(2);
    if (head == u"20"_s)
        return u"select CDEKEY [코드],CDENME [코드명] from J104 WHERE (JOBCDE = 'I-010' AND CDEKEY = '99') "_s;
    if (head == u"30"_s)
        return u"select CDEKEY [코드],CDENME [코드명] from J104 WHERE (JOBCDE = 'I-010' AND "
               u"SUBSTRING(CDEKEY,1,1) = "
               u"'3')  "_s;
    return u"select CDEKEY [코드],CDENME [코드명] from J104 WHERE JOBCDE = 'I-010' "_s;
}

QString TfKDM::gm_Giijum_jikkupSql()
{
    if (isSuper() || isLevelOne())
        return u"select CDEKEY [코드],CDENME [코드명] from J104 WHERE JOBCDE = 'I-010' "_s;
    if (gLVLCDE.startsWith(u'2'))
        return u"select CDEKEY [코드],CDENME [코드명] from J104 WHERE (JOBCDE = 'I-010' AND REMARK IN('공통')) "_s;
    if (gLVLCDE.startsWith(u'3'))
        return u"select CDEKEY [코드],CDENME [코드명] from J104 WHERE (JOBCDE = 'I-010' AND REMARK "
               u"IN('지점','공통')) "_s;
    // Levels that begin with another digit, and an empty level, get no statement at all, so the
    // caller must test for empty text before opening it.
    return {};
}

namespace {

// The first row's field of a one-parameter select; found tells whether a row came back.
QString lookup(TRemoteDBDatabase *db, const QString &sql, const QString &value, const QString &field,
               bool &found, bool *ok)
{
    // The statement must name its single parameter :V. A failed select and a missing row both
    // leave found false and return empty text; ok is what separates them.
    TXDataset q(db);
    found = false;
    if (!openQuery(q, sql, {{u"V"_s, value}})) {
        setOk(ok, false);
        return {};
    }
    setOk(ok, true);
    found = !q.IsEmpty();
    return found ? q.FieldByName(field).AsString() : QString();
}

} // namespace

QString TfKDM::gm_SABUNN_DPTCDE_Find(const QString &asabunn, bool *ok)
{
    bool found = false;
    const QString v = lookup(db, u" select  A.DPTCDE  from  L101 A where A.SABUNN = :V "_s, asabunn,
                             u"DPTCDE"_s, found, ok);
    return found ? v.left(6) : gDPTCDE;
}

QString TfKDM::gm_SHTCDE_DPTCDE_Find(const QString &adptcde, bool *ok)
{
    bool found = false;
    // The argument is compared with SHTCDE, not with DPTCDE; the DPTCDE of the matching row is the
    // answer.
    const QString v = lookup(db, u" select  A.DPTCDE  from  I102 A where A.SHTCDE = :V "_s, adptcde,
                             u"DPTCDE"_s, found, ok);
    return found ? v.left(6) : gDPTCDE;
}

QString TfKDM::gm_DPTCDE_TAKCDE_Find(const QString &adptcde, bool *ok)
{
    bool found = false;
    // This also matches on SHTCDE but has no session fallback: without a row the result is empty.
    return lookup(db, u" select  A.TAKCDE  from  I102 A where A.SHTCDE = :V "_s, adptcde, u"TAKCDE"_s, found,
                  ok);
}

bool TfKDM::gm_FixSamSungCuscde_Find(const QString &acuscde, bool *ok)
{
    bool found = false;
    // Only the existence of an L005 row counts; the returned field value is dropped.
    lookup(db, u" select A.*    from  L005 A where A.CUSCDE = :V  "_s, acuscde, u"CUSCDE"_s, found, ok);
    return found;
}

bool TfKDM::gm_PrnCUSNME_Find(const QString &acuscde, bool *ok)
{
    bool found = false;
    // Just an exact "Y" turns this on. A missing customer, a failed select or another value gives
    // false.
    return lookup(db, u" select PRNJUM  from L003  where CUSCDE = :V "_s, acuscde, u"PRNJUM"_s, found, ok) ==
           u"Y"_s;
}

bool TfKDM::gm_PrnCUSADD_Find(const QString &acuscde, bool *ok)
{
    bool found = false;
    return lookup(db, u" select PRNADD  from L003  where CUSCDE = :V "_s, acuscde, u"PRNADD"_s, found, ok) ==
           u"Y"_s;
}

QString TfKDM::gm_sunbulFind(const QString &acuscde, bool *ok)
{
    bool found = false;
    const QString v =
        lookup(db, u" select PIKAMT        from  L003 where CUSCDE = :V "_s, acuscde, u"PIKAMT"_s, found, ok);
    // Passing through a number normalises the text: "0150" becomes "150", and an empty or
    // non-numeric field becomes "0".
    return found ? QString::number(v.toLongLong()) : u"0"_s;
}

QString TfKDM::gm_chkbulgumFind(const QString &acuscde, bool *ok)
{
    return gm_sunbulFind(acuscde, ok);
}

int TfKDM::gm_baesongdanga(const QString &acuscde, bool *ok)
{
    bool found = false;
    const QString v = lookup(db, u" select CUSDAN,CUSDA1        from  L003 where CUSCDE = :V "_s, acuscde,
                             u"CUSDAN"_s, found, ok);
    // 0 can mean a stored zero, no such customer, an unreadable number or a failed select; ok
    // singles out only the last.
    return found ? v.toInt() : 0;
}

int TfKDM::gm_baesongdanga_ino(const QString &acuscde, const QString &awipgbn, bool *ok)
{
    bool found = false;
    // Both columns are selected and awipgbn picks one: "2" reads PIKAMT, any other value CUSDAN.
    const QString field = awipgbn == u"2"_s ? u"PIKAMT"_s : u"CUSDAN"_s;
    const QString v = lookup(db, u" select CUSDAN,PIKAMT        from  L003 where CUSCDE = :V "_s, acuscde,
                             field, found, ok);
    return found ? v.toInt() : 0;
}

bool TfKDM::gm_firstsab(const QString &alvlcde)
{
    TXDataset q(db);
    // Only the first four characters are compared, so 20100512 looks for the user whose LVLCDE is
    // exactly 2010. The outer join keeps a user without an L101 row, whose name then comes back
    // empty.
    if (!openQuery(
            q,
            u" select A.SABUNN, B.KORNME                        FROM L001 A                                 "
            u"     LEFT OUTER JOIN L101 B ON (A.SABUNN = B.SABUNN)  WHERE A.LVLCDE =:LVLCDE  "_s,
            {{u"LVLCDE"_s, alvlcde.left(4)}}))
        return false;
    // A successful select without a row clears both session values, whereas a failed one returned
    // earlier and left them as they were. gm_cuscdeauthority_make reads gTopSABUNN, so this
    // changes the customers it lists.
    gTopSABUNN = q.IsEmpty() ? QString() : q.FieldByName(u"SABUNN"_s).AsString();
    gTopKORNME = q.IsEmpty() ? QString() : q.FieldByName(u"KORNME"_s).AsString();
    return true;
}

bool TfKDM::wf_user_endyes(const QString &auserid, const QString &ausergbn, bool *ok)
{
    // The user kind decides where the end date comes from: the customer's L003 row or the staff
    // member's L101 row. Both statements use the same parameter and column name, so one lookup
    // serves them.
    const QString sql =
        ausergbn == u"거래처"_s
            ? u" SELECT  A.CUSCDE, B.ENDDAT                             FROM L001 A              "
              u"                              LEFT OUTER JOIN L003 B ON (A.CUSCDE = B.CUSCDE)        "
              u"WHERE A.USERID =  :V                                "_s
            : u" SELECT  A.CUSCDE, B.ENDDAT                             FROM L001 A              "
              u"                              LEFT OUTER JOIN L101 B ON (A.SABUNN = B.SABUNN)        "
              u"WHERE A.USERID =  :V                                "_s;
    bool found = false;
    // Any end date counts, even one in the future, because it is not compared with today. An
    // unknown user and a failed select both give false, so a login check has to look at ok as
    // well.
    return !lookup(db, sql, auserid, u"ENDDAT"_s, found, ok).isEmpty();
}

bool TfKDM::gm_SCAN_UPLOAD(const QString &DUNCDE, const QString &UPPGBN, const QString &DEFGB1,
                           const QString &DEFGB2, const QString &SCNDAT, const QString &SCNTIM,
                           const QString &SABUNN)
{
    TXDataset q(db);
    // The schema name comes from the installation settings and is joined in as a name, while the
    // scan values travel as parameters. SCNDAT and SCNTIM each fill two columns, so JNGDAT and
    // JNGTIM start out equal to the scan's date and time.
    q.setSQL(u"insert into "_s + platform::InstallationConfig::pdaSchema() +
             u".P400 SET   UPPGBN = :UPPGBN,   DUNCDE = :DUNCDE,   DEFGB1 = :DEFGB1,   defgb2 = :DEFGB2,   "
             u"SABUNN = "
             u":SABUNN,   SCNDAT = :SCNDAT,    SCNTIM = :SCNTIM,   JNGDAT = :SCNDAT,   JNGTIM = :SCNTIM,   "
             u"COINFO = "
             u"'P' "_s);
    q.setParam(u"UPPGBN"_s, UPPGBN);
    q.setParam(u"DUNCDE"_s, DUNCDE);
    q.setParam(u"DEFGB1"_s, DEFGB1);
    q.setParam(u"DEFGB2"_s, DEFGB2);
    q.setParam(u"SABUNN"_s, SABUNN);
    q.setParam(u"SCNDAT"_s, SCNDAT);
    q.setParam(u"SCNTIM"_s, SCNTIM);
    if (q.ExecSQL())
        return true;
    qCDebug(lcKdm).noquote() << "data module: scan upload failed:" << q.lastError();
    return false;
}

QStringList TfKDM::gm_qrypopJ105(const QString &RepID, bool *ok)
{
    TXDataset q(db);
    QStringList titles;
    if (!openQuery(q, u" select JOBCDE, CDEKEY, CDENME  from J105  where JOBCDE = :REPID "_s,
                   {{u"REPID"_s, RepID}})) {
        // On failure the list stays empty and is not filled up to ten, so a caller that reads
        // titles by position must check ok first.
        setOk(ok, false);
        return titles;
    }
    setOk(ok, true);
    for (q.First(); !q.Eof(); q.Next())
        titles.append(q.FieldByName(u"CDENME"_s).AsString());
    // Three titles found get seven blank ones added, so positions 0 to 9 exist after a successful
    // read; with twelve, all twelve are returned.
    while (titles.size() < 10)
        titles.append(u"  "_s);
    return titles;
}
