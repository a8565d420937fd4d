/*
 * Proposes the next customer code by asking each listed table for its highest matching code in one
 * combined statement and adding one to the overall maximum. A table added to the list joins both
 * that search and the list handed out to callers.
 */
#include "customercode.h"

#include "platform/txdataset.h"

using namespace Qt::StringLiterals;

namespace customers {

namespace {

// Every table with a key on the customer code.
const char *const kCustomerTables[] = {
    "L003", "L004", "L005", "L008", "L009", "L010", "HJCHKAMT", "J117",     "J118", "J119",
    "L001", "J112", "J113", "J126", "J127", "J737", "J720",     "L224",     "X005", "L111",
    "L133", "M006", "M007", "L118", "L500", "L501", "L503",     "L111_JN3",
};

} // namespace

QStringList customerCodeTables()
{
    QStringList tables;
    for (const char *table : kCustomerTables)
        tables << QLatin1String(table);
    return tables;
}

platform::Result<QString> nextCustomerCode(TRemoteDBDatabase *db)
{
    // Each table's highest code read backwards off its key.
    QStringList highest;
    // The pattern admits just "PX" and five digits, so the codes have equal length and their text
    // order is also their numeric order.
    for (const QString &table : customerCodeTables())
        highest << u"(SELECT CUSCDE AS C FROM "_s + table +
                       u" WHERE CUSCDE LIKE 'PX%' AND CUSCDE REGEXP '^PX[0-9]{5}$' ORDER BY CUSCDE DESC "
                       u"LIMIT 1)"_s;
    TXDataset q(db);
    q.setSQL(u"SELECT MAX(C) AS C FROM ("_s + highest.join(u" UNION ALL "_s) + u") X"_s);
    if (!q.Open() || q.IsEmpty())
        return platform::failure(q.lastError());
    const QString code = q.FieldByName(u"C"_s).AsString();
    // PX00041 gives 41 + 1 and so PX00042; an empty maximum, no code found at all, gives PX00001.
    const int n = code.isEmpty() ? 1 : int(code.mid(2).toInt()) + 1;
    return QString(u"PX"_s + QStringLiteral("%1").arg(n, 5, 10, QChar(u'0')));
}

} // namespace customers
