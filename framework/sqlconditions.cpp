#include "sqlconditions.h"

#include "lib_general.h"

using namespace Qt::StringLiterals;

namespace framework {

void SqlConditions::add(const QString &condition, const QString &name, const QVariant &value)
{
    sql += condition;
    params.insert(name, value);
}

void SqlConditions::addIfSet(const QString &condition, const QString &name, const QString &value)
{
    if (!value.isEmpty())
        add(condition, name, value);
}

void SqlConditions::addDateRange(const QString &column, const QString &from, const QString &to)
{
    add(column + u" BETWEEN :FRMDAT AND :TOODAT "_s, u"FRMDAT"_s, from);
    params.insert(u"TOODAT"_s, gf_RPadHigh(to, 8));
}

} // namespace framework
