/*
 * Reads one customer's box prices with a single query over two tables and folds the rows into a
 * hash with one price per box class. The sort order of the statement decides which source wins, so
 * the query and the reading loop must change together.
 */
#include "boxprices.h"

#include "platform/txdataset.h"

using namespace Qt::StringLiterals;

namespace customers {

QString boxPriceSql()
{
    // SRC sorts a customer's own type before the further types: rows (A, 500, 0) and (A, 700, 1)
    // leave A at 500.
    return u"SELECT P.BOXTYP, P.BOXDAN, P.SRC FROM ( "
           u"SELECT 0 AS SRC, WUNTYP AS BOXTYP, CUSDAN AS BOXDAN FROM L003 WHERE CUSCDE = :CUSCDE "
           u"UNION ALL "
           u"SELECT 1 AS SRC, HJBOXT AS BOXTYP, SINDAN AS BOXDAN FROM HJCHKAMT WHERE CUSCDE = :CUSCDE ) P "
           u"ORDER BY P.BOXTYP, P.SRC"_s;
}

platform::Result<BoxPrices> boxPrices(TRemoteDBDatabase *db, const QString &cuscde)
{
    TXDataset q(db);
    q.setSQL(boxPriceSql());
    q.setParam(u"CUSCDE"_s, cuscde);
    if (!q.Open())
        return platform::failure(q.lastError());
    BoxPrices prices;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString boxClass = q.FieldByName(u"BOXTYP"_s).AsString();
        // Rows come preferred first: the first price of a class is kept.
        if (!boxClass.isEmpty() && !prices.byClass.contains(boxClass))
            prices.byClass.insert(boxClass, int(q.FieldByName(u"BOXDAN"_s).AsInteger()));
    }
    return prices;
}

} // namespace customers
