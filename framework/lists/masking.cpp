#include "masking.h"

#include "platform/check.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString wf_MaskTail(const QString &text, int n)
{
    const QString stars(qMax(0, n), u'*');
    if (text.size() < n)
        return stars;
    return text.left(text.size() - n) + stars;
}

namespace framework::lists {

QString maskTailSql(const QString &column, int n)
{
    static const QRegularExpression name(u"^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"_s);
    PARVEX_CHECK(name.match(column).hasMatch() && n > 0, return u"NULL"_s);
    return u"concat(left(%1,char_length(%1)-%2),'%3')"_s.arg(column).arg(n).arg(QString(n, u'*'));
}

} // namespace framework::lists
