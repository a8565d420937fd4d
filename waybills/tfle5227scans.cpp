/*
 * Reads the settlement cut-off and holds the text checks for scan dates, waybill numbers and
 * customer codes, as free functions that keep no state between calls.
 */
#include "tfle5227scans.h"

#include "framework/lib_general.h"
#include "platform/txdataset.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace waybills::returnscans {

platform::Result<QString> settlementCutoff(TRemoteDBDatabase *db)
{
    TXDataset q(db);
    q.setSQL(u"SELECT TOODAT FROM J733 ORDER BY TOODAT DESC LIMIT 1"_s);
    if (!q.Open())
        return platform::failure(q.lastError());
    // No settled period gives an empty text, which is a success and not a failure; callers must
    // test the result before using it.
    return q.IsEmpty() ? QString() : q.FieldByName(u"TOODAT"_s).AsString().trimmed();
}

bool afterCutoff(const QString &date, const QString &cutoff)
{
    // With cut-off "20240331", "20240331" is closed and "20240401" is open. An empty cut-off
    // leaves every non-empty date open.
    return date > cutoff;
}

bool scanNumberOk(const QString &number)
{
    return number.size() >= 10 && gf_IsNumber(number) && number.trimmed() == number;
}

QString customerCodeOf(const QString &text)
{
    if (!text.contains(u':'))
        return {};
    // "ABC:AB12345;x" is cut at position 3, leaving "AB12345;x", and the next separator ends the
    // code at "AB12345".
    const qsizetype at = text.indexOf(QRegularExpression(u"[,:;]"_s));
    const QString rest = text.mid(at + 1);
    // Only the part up to a further separator is the code.
    const QString code = rest.section(QRegularExpression(u"[,:;]"_s), 0, 0);
    if (code.size() != 7)
        return {};
    for (qsizetype i = 2; i < 7; ++i) {
        // isDigit also accepts digits of other scripts; the comparison with '9' leaves only 0 to
        // 9.
        if (!code.at(i).isDigit() || code.at(i).unicode() > u'9')
            return {};
    }
    return code;
}

QString customerText(const QString &name, const QString &code)
{
    return name + u':' + code;
}

} // namespace waybills::returnscans
