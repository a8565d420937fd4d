// Routing, courier and zone codes and the delivery-progress row of the data module.

#include "tfkdm.h"

#include "framework/lib_general.h"
#include "framework/session.h"
#include "kdmquery.h"
#include "platform/sqlquote.h"

using namespace Qt::StringLiterals;

namespace {

// Callers may pass a null ok when they don't need to tell a failed read from an empty answer.
void setOk(bool *ok, bool value)
{
    if (ok)
        *ok = value;
}

// Agency codes that stand for the outside couriers' networks.
const QString kPostAgency = u"20900316"_s;
const QString kOtherAgency = u"20900011"_s;

// The courier's code and sorting letter, or false for a courier without one.
bool courierLetter(const QString &takcde, QString &code, QString &letter)
{
    // Each row holds the courier asked for, the code to return and the letter. The returned code
    // can differ from the input: "11" gives "01" with "G", while "01" itself gives "01" with "S".
    static const QList<std::array<QString, 3>> table = {
        {u"01"_s, u"01"_s, u"S"_s}, {u"05"_s, u"05"_s, u"J"_s}, {u"02"_s, u"02"_s, u"C"_s},
        {u"04"_s, u"04"_s, u"H"_s}, {u"06"_s, u"06"_s, u"I"_s}, {u"11"_s, u"01"_s, u"G"_s},
        {u"12"_s, u"12"_s, u"K"_s}, {u"10"_s, u"10"_s, u"F"_s}};
    for (const auto &row : table) {
        if (row[0] == takcde) {
            code = row[1];
            letter = row[2];
            return true;
        }
    }
    // An unknown courier empties both outputs, so a caller that ignores the result, as
    // gm_TakbaesaCode does, can't go on with values from an earlier call.
    code.clear();
    letter.clear();
    return false;
}

} // namespace

QString TfKDM::gm_TakbaesaCode(const QString &aTAKCDE, QString &AlphaCode)
{
    QString code;
    courierLetter(aTAKCDE, code, AlphaCode);
    return code;
}

// Asks the batch version for a single zip, so that one waybill and a whole list are routed by the
// same rules.
QString TfKDM::gm_TakbaesaCod2(const QString &aPIKCHK, const QString &aZIPCDE, const QString &aTAKCDE,
                               QString &AlphaCode)
{
    const QPair<QString, QString> found = gm_TakbaesaCod2Many(aPIKCHK, {aZIPCDE}, aTAKCDE).value(aZIPCDE);
    AlphaCode = found.second;
    return found.first;
}

// The answer holds one entry per distinct zip, and duplicates in the list collapse into it. All
// entries start with the same code and letter; only courier "04" with a pickup kind other than "2"
// then has the letter refined by area.
QHash<QString, QPair<QString, QString>>
TfKDM::gm_TakbaesaCod2Many(const QString &aPIKCHK, const QStringList &zips, const QString &aTAKCDE)
{
    QHash<QString, QPair<QString, QString>> out;
    QPair<QString, QString> common;
    if (aPIKCHK == u"2"_s || aTAKCDE == u"44"_s || aTAKCDE == u"04"_s)
        common = {u"04"_s, u"H"_s}; // for 04: a failing read counts as an area that is not "Y"
    else
        courierLetter(aTAKCDE, common.first, common.second);
    for (const QString &zip : zips)
        out.insert(zip, common);
    if (aTAKCDE != u"04"_s || aPIKCHK == u"2"_s)
        return out;
    // The areas of many zips in a few statements: each zip's area as its own select finds it.
    constexpr qsizetype kZipsPerStatement = 500;
    // A separate copy of the keys gives each zip a fixed position, which the statements below use
    // to match rows to zips while the hash is being changed.
    const QStringList distinct(out.keyBegin(), out.keyEnd());
    for (qsizetype from = 0; from < distinct.size(); from += kZipsPerStatement) {
        const qsizetype count = qMin(kZipsPerStatement, distinct.size() - from);
        // The first SELECT names the columns K and Z for the rows after it. Three zips a, b, c
        // become SELECT 0 AS K, 'a' AS Z UNION ALL VALUES (1, 'b'), (2, 'c'); a single zip needs
        // no UNION.
        QString list = u"SELECT 0 AS K, "_s + sqlQuote(distinct.at(from)) + u" AS Z"_s;
        for (qsizetype i = 1; i < count; ++i)
            list += (i == 1 ? u" UNION ALL VALUES ("_s : u", ("_s) + QString::number(i) + u", "_s +
                    sqlQuote(distinct.at(from + i)) + u')';
        TXDataset q(db);
        // A failed statement costs only its own group of zips the refinement: they keep "H", and
        // the next group is still read.
        if (!shell::kdmOpen(
                &q, u"SELECT P.K, (SELECT YESNOO FROM J707 WHERE ZIPCDE = P.Z LIMIT 1) AS Y FROM ("_s + list +
                        u") AS P"_s))
            continue;
        for (q.First(); !q.Eof(); q.Next()) {
            const qint64 k = q.FieldByName(u"K"_s).AsInteger();
            // K counts from the start of the statement, not of the list: in the third group from
            // is 1000, so K = 5 means distinct.at(1005). The range check keeps an unexpected K
            // from indexing outside the group.
            if (k >= 0 && k < count && q.FieldByName(u"Y"_s).AsString() == u"Y"_s)
                out[distinct.at(from + k)].second = u"S"_s;
        }
    }
    return out;
}

// Works from session values, so loadHeadOfficeSettings and loadCustomerCourierSettings must have
// run for the right customer before. The tests go from special to general and the first match
// wins, so their order is part of the rule. An empty result comes only with a failed read; a zip
// without a row still gets a letter.
QString TfKDM::gm_TakbaesaCode_Alpha(const QString &azipcde, const QString &apikchk, bool *ok)
{
    setOk(ok, true);
    if (apikchk != u"1"_s && gPIKPST == u"Y"_s)
        return u"C"_s;
    // One read answers two questions: the area class in J707, and whether the zip is also listed
    // in J708, which shows as a non-empty ZIPCDE1.
    TXDataset q(db);
    if (!shell::kdmOpen(
            &q, sqlFormat(u" select A.BUNRUU,IF(B.ZIPCDE IS NULL,'',B.ZIPCDE) AS ZIPCDE1  from  J707 AS A "
                          u"LEFT OUTER JOIN J708 AS B ON(A.ZIPCDE=B.ZIPCDE) where A.ZIPCDE = %s "_s,
                          {azipcde}))) {
        setOk(ok, false);
        return {};
    }
    // These defaults stand for a zip missing from J707: no class and no ferry, so the choice falls
    // through to the courier's letter or the final "J".
    QString b;
    bool ferry = false;
    if (!q.IsEmpty()) {
        b = q.FieldByName(u"BUNRUU"_s).AsString();
        ferry = !q.FieldByName(u"ZIPCDE1"_s).AsString().isEmpty();
    }
    const bool abt = b == u"A"_s || b == u"B"_s || b == u"T"_s;
    const bool fixbar = gFIXBAR == u"Y"_s;

    if (gTAKCDE == u"02"_s && gPSTUSE == u"Y"_s)
        return (abt && !fixbar) ? b : u"C"_s;
    // Shared rule of couriers "04", "03" and "05". For class "A" without gFIXBAR the result is
    // "A"; with gFIXBAR = "Y" it is "C" if the zip is in J708, otherwise the courier's own letter,
    // such as "H".
    const auto ownCourier = [&](const QString &letter) {
        if (abt && !fixbar)
            return b;
        if (abt && fixbar && ferry)
            return u"C"_s;
        return letter;
    };
    if (gTAKCDE == u"04"_s && gHANUSE == u"Y"_s)
        return ownCourier(u"H"_s);
    if (gTAKCDE == u"03"_s && gDAEUSE == u"Y"_s)
        return ownCourier(u"D"_s);
    if (gTAKCDE == u"05"_s && gCJJUSE == u"Y"_s)
        return ownCourier(u"J"_s);
    // Reached when no courier rule above applied. gFIXBAR plays no part from here on: class "B"
    // gives "B" even when it is "Y".
    if (b == u"C"_s && gPSTUSE == u"Y"_s)
        return u"C"_s;
    if (abt)
        return b;
    return ferry ? u"C"_s : u"J"_s;
}

// Column names are joined into the SQL as plain text and can't be quoted like values, so only
// these fixed names may come out. An unknown kind gives an empty string, which callers have to
// test before they build a statement.
QString TfKDM::agencyColumn(const QString &kind)
{
    if (kind == u"D"_s || kind == u"C"_s)
        return u"SABUN3"_s;
    if (kind == u"I"_s)
        return u"SABUN2"_s;
    if (kind == u"Y"_s)
        return u"SABUNN"_s;
    return {};
}

// The customer's L003 row selects one of three ways: BULCHK = "Y" asks the customer's own J737
// list, JUNDAM = "Y" answers mostly by courier alone, and the rest ask J707. An empty result with
// ok true means nothing was found; with ok false a read failed or the arguments didn't fit.
QString TfKDM::gm_TakbaesaCode2(const QString &acusgbn, const QString &acuscde, const QString &azipcde,
                                const QString &apikchk, QString &AlphaCode, QString &Alphasab, bool *ok)
{
    setOk(ok, true);
    const auto none = [&]() {
        AlphaCode.clear();
        Alphasab.clear();
        return QString();
    };
    const auto failed = [&]() {
        setOk(ok, false);
        return none();
    };
    // The column comes from the fixed set above, never from the caller's text.
    const QString column = agencyColumn(acusgbn);

    TXDataset q(db);
    if (!shell::kdmOpen(
            &q,
            sqlFormat(u" select BULCHK, CTCBAE, TAKCDE, JUNDAM from L003 where CUSCDE = %s "_s, {acuscde})))
        return failed();
    if (q.IsEmpty())
        return none();
    // Taken out of the row now because q is opened again for the next statement.
    const QString bulchk = q.FieldByName(u"BULCHK"_s).AsString();
    const QString ctcbae = q.FieldByName(u"CTCBAE"_s).AsString();
    const QString takcde = q.FieldByName(u"TAKCDE"_s).AsString();
    const QString jundam = q.FieldByName(u"JUNDAM"_s).AsString();

    // An empty pickup kind counts as outgoing. Kinds other than "1", "2" and empty fail in the two
    // branches that ask for deliverability, but are accepted in the JUNDAM branch, which doesn't
    // look at the kind.
    const bool outgoing = apikchk == u"1"_s || apikchk.isEmpty();
    const bool returnPickup = apikchk == u"2"_s;
    QString sql;
    // BULCHK is tested first, so it wins when a customer has both flags set.
    if (bulchk == u"Y"_s) {
        if (column.isEmpty() || (!outgoing && !returnPickup))
            return failed();
        // Outgoing parcels take YESNUM from the customer's J737 row and only the agency from J707;
        // the outer join keeps the answer when J707 lacks the zip. Returns take both values from
        // J707, regardless of customer.
        sql = outgoing
                  ? sqlFormat(u" select A.YESNUM as YESNO , B."_s + column +
                                  u"  as SABUNN                             from J737 A                     "
                                  u"                      LEFT OUTER JOIN J707 B ON(A.ZIPCDE = B.ZIPCDE)    "
                                  u"     where A.ZIPCDE = %s  and A.CUSCDE =%s       "_s,
                              {azipcde, acuscde})
                  : sqlFormat(u" select  YELBAN  as YESNO,  "_s + column +
                                  u"  as SABUNN from J707 where ZIPCDE = %s "_s,
                              {azipcde});
    } else if (jundam == u"Y"_s) {
        if (takcde == u"01"_s) {
            if (column.isEmpty())
                return failed();
            // A zip without a row still yields "01" and "G", only with an empty agency, unlike the
            // general path below, where a missing row clears everything.
            if (!shell::kdmOpen(
                    &q, sqlFormat(u" select   "_s + column + u"  as SABUNN from J707 where ZIPCDE = %s "_s,
                                  {azipcde})))
                return failed();
            Alphasab = q.IsEmpty() ? QString() : q.FieldByName(u"SABUNN"_s).AsString();
            AlphaCode = u"G"_s;
            return u"01"_s;
        }
        if (takcde == u"02"_s) {
            AlphaCode = u"Y"_s;
            Alphasab = kPostAgency;
            return u"02"_s;
        }
        if (takcde == u"07"_s) {
            AlphaCode = u"Y"_s;
            Alphasab.clear();
            return u"07"_s;
        }
        if (takcde == u"08"_s) {
            AlphaCode = u"N"_s;
            Alphasab = kOtherAgency;
            return u"08"_s;
        }
        return none();
    } else {
        if (column.isEmpty() || (!outgoing && !returnPickup))
            return failed();
        // CTCBAE "D" or "E" reads YESNO4, any other value YESNO2. As in the BULCHK branch, the
        // columns are renamed to YESNO and SABUNN so that the code below can read either result.
        sql = outgoing ? sqlFormat(u" select if(%s='D',YESNO4, if(%s='E',YESNO4,YESNO2)) as YESNO, "_s +
                                       column + u"  as SABUNN from J707 where ZIPCDE = %s "_s,
                                   {ctcbae, ctcbae, azipcde})
                       : sqlFormat(u" select  YELBAN  as YESNO , "_s + column +
                                       u"  as SABUNN from J707 where ZIPCDE = %s "_s,
                                   {azipcde});
    }

    if (!shell::kdmOpen(&q, sql))
        return failed();
    if (q.IsEmpty())
        return none();
    const bool deliverable = q.FieldByName(u"YESNO"_s).AsString() == u"가능"_s;
    const QString agency = q.FieldByName(u"SABUNN"_s).AsString();

    const auto answer = [&](const QString &code, const QString &letter, const QString &sab) {
        AlphaCode = letter;
        Alphasab = sab;
        return code;
    };
    // What happens when the zip isn't deliverable depends on the courier: "01" has no fallback and
    // clears everything, the others return a fixed letter and agency. Courier "02" changes code: a
    // deliverable zip gives "07", "G" and the agency found, otherwise "02", "Y" and kPostAgency.
    if (takcde == u"01"_s)
        return deliverable ? answer(u"01"_s, u"G"_s, agency) : none();
    if (takcde == u"07"_s)
        return deliverable ? answer(u"07"_s, u"G"_s, agency) : answer(u"07"_s, u"Y"_s, QString());
    if (takcde == u"02"_s)
        return deliverable ? answer(u"07"_s, u"G"_s, agency) : answer(u"02"_s, u"Y"_s, kPostAgency);
    if (takcde == u"08"_s)
        return deliverable ? answer(u"08"_s, u"G"_s, agency) : answer(u"08"_s, u"N"_s, kOtherAgency);
    return {}; // AlphaCode and Alphasab keep the caller's values
}

// Only letter "G" needs a read; "N" and "C" have fixed agencies, and other letters give an empty
// result with ok still true.
QString TfKDM::gm_yeasab_find(const QString &abunruu, const QString &abunru2, const QString &azipcde,
                              bool *ok)
{
    setOk(ok, true);
    if (abunru2 == u"N"_s)
        return kOtherAgency;
    if (abunru2 == u"C"_s)
        return kPostAgency;
    if (abunru2 != u"G"_s)
        return {};
    const QString column = agencyColumn(abunruu);
    if (column.isEmpty()) {
        setOk(ok, false);
        return {};
    }
    // The length after trimming picks the table: "12345" is looked up in J707_5ZIP, any other
    // length in J707.
    const QString table = azipcde.trimmed().size() == 5 ? u"J707_5ZIP"_s : u"J707"_s;
    TXDataset q(db);
    if (!shell::kdmOpen(
            &q, sqlFormat(u" SELECT "_s + column + u" as SABUUN   FROM "_s + table + u" WHERE ZIPCDE=%S "_s,
                          {azipcde}))) {
        setOk(ok, false);
        return {};
    }
    return q.IsEmpty() ? QString() : q.FieldByName(u"SABUUN"_s).AsString();
}

QString TfKDM::gm_TAKCDE_Find(const QString &aBUNRUU)
{
    Q_UNUSED(aBUNRUU);
    return u"K"_s;
}

// Returns a template whose single %s takes the cleaned zip. Empty text means the courier has no
// restriction, and gm_takbae_gunyuk then accepts the zip without a read.
QString TfKDM::gm_takbae_gunyuk_sql(const QString &atakcde)
{
    if (atakcde == u"04"_s || atakcde == u"44"_s || atakcde == u"01"_s)
        return u" SELECT ZIPCDE FROM J711 WHERE ZIPCDE = %s "_s;
    if (atakcde == u"12"_s)
        return u" SELECT ZIPCDE FROM J707 WHERE ZIPCDE = %s and YESNO2 ='Y' "_s;
    return {}; // no service list for the other couriers: nothing to refuse
}

// Removes separators so that the zip can match the stored form: "123-456" becomes "123456".
QString TfKDM::gm_takbae_gunyuk_zip(const QString &aownzip)
{
    QString zip = aownzip;
    for (const QChar c : {u'/', u'.', u',', u' ', u'-'})
        zip.remove(c);
    return zip;
}

// False has two meanings: with ok true the courier doesn't serve the zip, with ok false the list
// couldn't be read. A caller that passes no ok can't tell them apart.
bool TfKDM::gm_takbae_gunyuk(const QString &atakcde, const QString &aownzip, bool *ok)
{
    setOk(ok, true);
    const QString condition = gm_takbae_gunyuk_sql(atakcde);
    if (condition.isEmpty())
        return true;
    TXDataset q(db);
    if (!shell::kdmOpen(&q, sqlFormat(condition, {gm_takbae_gunyuk_zip(aownzip)}))) {
        setOk(ok, false);
        return false;
    }
    return !q.IsEmpty();
}

namespace {

// An empty result with ok true means there is no row or the field is blank; ok turns false only
// when the select fails.
QString oneTrimmedValue(TRemoteDBDatabase *db, const QString &sql, const QString &field, bool *ok)
{
    TXDataset q(db);
    const bool selected = shell::kdmOpen(&q, sql);
    setOk(ok, selected);
    return (selected && !q.IsEmpty()) ? q.FieldByName(field).AsString().trimmed() : QString();
}

} // namespace

QString TfKDM::gm_GiigbnTakbaesaCode(const QString &agiigbn, bool *ok)
{
    return oneTrimmedValue(
        db,
        sqlFormat(u" select REMAR3        from  J104 where JOBCDE = 'C-009' AND CDEKEY = %S "_s, {agiigbn}),
        u"REMAR3"_s, ok);
}

QString TfKDM::gm_GiigbnTakbaesaName(const QString &atakcde, bool *ok)
{
    return oneTrimmedValue(
        db,
        sqlFormat(u" select CDENME        from  J104 where JOBCDE = 'C-025' AND CDEKEY = %S "_s, {atakcde}),
        u"CDENME"_s, ok);
}

// The working day runs past midnight: a stamp ending in 0630 or 0700 belongs to the day before,
// one ending in 0701 to its own date. Comparing as text works because hour and minute are always
// four digits here.
QString TfKDM::progressWorkDate(const QString &serverStamp)
{
    if (serverStamp.size() < 12)
        return {};
    const QString date = serverStamp.left(8);
    const QString hhnn = serverStamp.mid(8, 4);
    if (!gf_IsDate(date))
        return {};
    if (hhnn >= u"0000"_s && hhnn <= u"0700"_s)
        return gf_AddDays(date, -1);
    return date;
}

// Reads the waybill, finds the agency for its zip and writes it to L222. True also covers waybills
// that need no entry; false means no usable server time, no such waybill, or a failed statement.
bool TfKDM::gm_L222_Giisaa_Find(const QString &aduncde)
{
    TXDataset q(db);

    // Date and time from one reading of the server clock, so that the two
    // cannot fall on either side of midnight.
    const QString workDate = progressWorkDate(gm_Rtn_SysDateTime(u"YYYYMMDDHHNN"_s));
    if (workDate.isEmpty())
        return false;

    if (!shell::kdmOpen(
            &q,
            sqlFormat(u"select A.BUNRUU,A.OWNZIP,A.SNDZIP,A.DUNCDE,A.PIKCHK,A.WIPGBN,A.PIKPRN,A.GIPDAT,  "
                      u"B.CTCBAE, A.ADDDAT, A.DUNCDE,   D.SABUNN,                                 "
                      u"IF(C.CUSCDE IS NULL,'',C.CUSCDE) AS STCUSCDE                            from L111 A "
                      u"                                                              LEFT OUTER JOIN L003 "
                      u"B ON(A.CUSCDE = B.CUSCDE)                            LEFT OUTER JOIN L009 C "
                      u"ON(A.CUSCDE = C.CUSCDE)                            LEFT OUTER JOIN L222 D "
                      u"ON(A.ADDDAT = D.ADDDAT AND A.DUNCDE = D.DUNCDE)    WHERE A.DUNCDE = %s "_s,
                      {aduncde.trimmed()})))
        return false;
    if (q.IsEmpty())
        return false;

    // q is reused for every statement below, so the waybill's fields are saved before it is
    // reopened.
    const QString pikchk = q.FieldByName(u"PIKCHK"_s).AsString();
    const QString pikprn = q.FieldByName(u"PIKPRN"_s).AsString();
    const QString gipdat = q.FieldByName(u"GIPDAT"_s).AsString();
    const QString ctcbae = q.FieldByName(u"CTCBAE"_s).AsString();
    const QString bunruu = q.FieldByName(u"BUNRUU"_s).AsString();
    const QString adddat = q.FieldByName(u"ADDDAT"_s).AsString().trimmed();
    const QString duncde = q.FieldByName(u"DUNCDE"_s).AsString().trimmed();
    const QString zip = q.FieldByName(pikchk == u"2"_s ? u"SNDZIP"_s : u"OWNZIP"_s).AsString();

    // Only an empty class, "K" or "G" goes on to get an agency; other classes count as done, with
    // nothing written.
    if (!bunruu.isEmpty() && bunruu != u"K"_s && bunruu != u"G"_s)
        return true;

    if (!shell::kdmOpen(
            &q, sqlFormat(u" select SABUNN AS SABUNN from J707 where ZIPCDE = %s AND YESNOO = '가능'  "_s,
                          {zip})))
        return false;
    // Stays empty when J707 has no deliverable row for the zip. The L222 row is written all the
    // same, and a later call can fill in the agency.
    const QString agency = q.IsEmpty() ? QString() : q.FieldByName(u"SABUNN"_s).AsString();
    const QString requestDate = gipdat.isEmpty() ? workDate : gipdat;

    // A filled PIKPRN always goes on. An empty one goes on only for pickup kind "1" with a CTCBAE
    // other than "C".
    if (pikprn.isEmpty() && (ctcbae == u"C"_s || pikchk != u"1"_s))
        return true;

    if (!shell::kdmOpen(
            &q, sqlFormat(u" select SABUNN,YEADAE,YEADAT from L222 where ADDDAT = %s AND DUNCDE = %s "_s,
                          {adddat, duncde})))
        return false;

    // Kinds "2" and "3" record the agency in YEADAE, other kinds in SABUNN. Mixing up the two
    // would overwrite the other side's assignment.
    const bool pickup = pikchk == u"2"_s || pikchk == u"3"_s;
    QString sql;
    if (q.IsEmpty()) {
        sql = pickup
                  ? sqlFormat(u"INSERT INTO L222(YEADAT, YEADAE,ADDDAT,DUNCDE) Values (%s,%S,%S,%S); "_s,
                              {requestDate, agency, adddat, duncde})
                  : sqlFormat(
                        u"INSERT INTO L222(SABUNN,YEADAE,YEADAT,ADDDAT,DUNCDE) Values (%S,%S,%S,%S,%S); "_s,
                        {agency, QString(), requestDate, adddat, duncde});
    } else if (pickup) {
        // A repeated call replaces the pickup agency but keeps a YEADAT that is already set.
        sql =
            q.FieldByName(u"YEADAT"_s).AsString().isEmpty()
                ? sqlFormat(u"UPDATE L222 SET YEADAE = %s, YEADAT=%s  WHERE  ADDDAT = %s AND DUNCDE = %s "_s,
                            {agency, requestDate, adddat, duncde})
                : sqlFormat(u"UPDATE L222 SET YEADAE = %s  WHERE  ADDDAT = %s AND DUNCDE = %s "_s,
                            {agency, adddat, duncde});
    } else if (q.FieldByName(u"SABUNN"_s).AsString().isEmpty()) {
        sql = sqlFormat(
            u"UPDATE L222 SET SABUNN = %s                         WHERE  ADDDAT = %s AND DUNCDE = %s "_s,
            {agency, adddat, duncde});
    } else {
        return true; // the agency is there already
    }
    return shell::kdmExec(&q, sql);
}
