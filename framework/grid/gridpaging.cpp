/*
 * Builds the two statements of a paged list from one base select, putting a blank before the limit
 * clause unless the base already ends in white space.
 */
#include "gridpaging.h"

using namespace Qt::StringLiterals;

namespace framework::grid {

namespace {

QString withTrailingBlank(const QString &base)
{
    return base.isEmpty() || base.back().isSpace() ? base : base + u' ';
}

} // namespace

QString pageSql(const QString &base, int offset, int size)
{
    return withTrailingBlank(base) + u"limit "_s + QString::number(offset) + u',' + QString::number(size) +
           u' ';
}

QString countSql(const QString &base)
{
    return u"SELECT COUNT(*) FROM ("_s + base + u") PAGECOUNT"_s;
}

} // namespace framework::grid
