/*
 * Derives a customer's order-sheet settings from its master row and supplies the layout numbers
 * and lists that go with them. The choosing rules work on plain strings without a database, so
 * customerLayoutKind() merely reads the two columns and hands them on; the database functions here
 * read and write nothing.
 */
#include "layoutkind.h"

#include "platform/txdataset.h"

using namespace Qt::StringLiterals;

namespace customers {

LayoutKind layoutKind(const QString &KGBOXT, const QString &TONBIZ)
{
    // Anything but exactly "Y", an empty value included, ends here without a look at TONBIZ.
    if (KGBOXT != u"Y"_s)
        return {u"C-031"_s, 1, u"sampleLogis.XLSX"_s};
    // The text is compared as it stands: "0" gives B-031, while "1", "-1" and an empty value give
    // D-031.
    if (TONBIZ == u"0"_s)
        return {u"B-031"_s, 2, u"sampleLogis2.XLSX"_s};
    return {u"D-031"_s, 3, u"sampleLogis3.XLSX"_s};
}

platform::Result<LayoutKind> customerLayoutKind(TRemoteDBDatabase *db, const QString &CUSCDE)
{
    TXDataset q(db);
    q.setSQL(u" SELECT KGBOXT, TONBIZ FROM L003 WHERE CUSCDE = :CUSCDE "_s);
    q.setParam(u"CUSCDE"_s, CUSCDE);
    if (!q.Open())
        return platform::failure(q.lastError());
    if (q.IsEmpty())
        return layoutKind({}, {});
    return layoutKind(q.FieldByName(u"KGBOXT"_s).AsString(), q.FieldByName(u"TONBIZ"_s).AsString());
}

platform::Result<int> nextLayoutNumber(TRemoteDBDatabase *db, const QString &CUSCDE, std::optional<int> below)
{
    QString union_;
    for (const char *table : {"J117", "J118", "J119"}) {
        if (!union_.isEmpty())
            union_ += u" UNION ALL "_s;
        // The same parameter names recur in the three selects, so each is bound once below; :BELOW
        // exists in the text just when below has a value.
        union_ += u"SELECT MAX(CUSSLN) AS N FROM "_s + QLatin1String(table) + u" WHERE CUSCDE = :CUSCDE"_s +
                  (below ? u" AND CUSSLN < :BELOW"_s : QString());
    }
    TXDataset q(db);
    // MAX over no rows is NULL and becomes 0, so maxima of 4, 7 and NULL give 8.
    q.setSQL(u"SELECT IFNULL(MAX(N), 0) + 1 AS NEXTSLN FROM ("_s + union_ + u") X"_s);
    q.setParam(u"CUSCDE"_s, CUSCDE);
    if (below)
        q.setParam(u"BELOW"_s, *below);
    if (!q.Open() || q.IsEmpty())
        return platform::failure(q.lastError());
    return int(q.FieldByName(u"NEXTSLN"_s).AsInteger());
}

QStringList offeredCategories(bool hasOptionsRow, const QString &SONPRN, const QString &DUNPRN)
{
    QStringList categories{u"A"_s, u"B"_s, u"C"_s, u"D"_s,  u"E"_s,  u"F"_s,  u"G"_s,  u"N"_s,
                           u"Q"_s, u"R"_s, u"S"_s, u"AA"_s, u"BA"_s, u"BB"_s, u"BC"_s, u"BD"_s,
                           u"T"_s, u"U"_s, u"Z"_s, u"V"_s,  u"AC"_s, u"W"_s};
    if (!hasOptionsRow)
        return categories;
    categories << u"O"_s << u"P"_s << u"AB"_s;
    if (SONPRN.trimmed() == u"1"_s)
        categories << u"H"_s << u"I"_s << u"J"_s << u"K"_s << u"L"_s << u"M"_s;
    if (DUNPRN == u"Y"_s)
        categories << u"X"_s;
    return categories;
}

QString customsBrokerListSql()
{
    return u" SELECT CDEKEY, CDENME FROM J104 WHERE JOBCDE = 'B-002' ORDER BY CDEKEY "_s;
}

} // namespace customers
