/*
 * Turns a popup query and a typed code into one lookup statement, then runs it and reports the
 * first row, no row or an error. The two steps share only the statement text.
 */
#include "codelookup.h"

#include "platform/sqlquote.h"
#include "platform/tremotedbdatabase.h"
#include "platform/txdataset.h"

using namespace Qt::StringLiterals;

namespace framework::areas {

QString codeLookupSql(const QString &query, const QString &code, int keyWidth)
{
    QString sql = query.toUpper();
    sql.remove(u'*');
    sql.replace(u'"', u'\'');
    if (const qsizetype order = sql.indexOf(u"ORDER BY"_s); order >= 0)
        sql.truncate(order);
    // mid() copies, so the "[" that seven characters of "CDEKEY[" take in turns blank in the key
    // alone; the select list keeps its bracket for the comment marks below.
    const QString key = sql.mid(7, keyWidth).replace(u'[', u' ');
    sql += u' ';
    sql += sql.contains(u"WHERE"_s) ? u" AND "_s : u" WHERE "_s;
    sql += key + u'=' + sqlQuote(code);
    sql.replace(u"["_s, u"/*"_s);
    sql.replace(u"]"_s, u"*/"_s);
    return sql;
}

CodeLookupAnswer runCodeLookup(TRemoteDBDatabase *database, const QString &sql)
{
    // The result starts as Failed, so the early returns need to fill in the error only.
    CodeLookupAnswer answer;
    if (!database) {
        answer.error = u"no database"_s;
        return answer;
    }
    if (!database->Connected() && !database->Connect()) {
        answer.error = database->lastErrorText();
        return answer;
    }
    TXDataset ds(database);
    ds.setSQL(sql);
    if (!ds.Open()) {
        answer.error = ds.lastError();
        return answer;
    }
    if (ds.IsEmpty()) {
        answer.result = CodeLookupAnswer::NotFound;
        return answer;
    }
    answer.result = CodeLookupAnswer::Found;
    answer.name = ds.FieldCount() > 1 ? ds.Fields(1).AsString() : QString();
    for (int i = 0; i < ds.FieldCount(); ++i)
        answer.values << ds.Fields(i).AsString();
    return answer;
}

} // namespace framework::areas
