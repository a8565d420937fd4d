/*
 * Describes a required search field whose popup lists the J104 points that have a code in REMAR5.
 */
#include "pointcode.h"

using namespace Qt::StringLiterals;

namespace waybills {

TkcPopEditAttr pointCodeAttr(const QString &title, double length)
{
    // The query and the join criterion both name C-025: change them together, or popup and
    // validation would cover different groups.
    return {
        .FieldName = u"JUMSOO"_s,
        .Title = title,
        .TransactionType = ttNone,
        .IsModeChange = false,
        .Length = length,
        .Query =
            u"Select REMAR5[지점코드], CDENME[지점명] from J104 where (JOBCDE = 'C-025' AND REMAR5 <> '') "_s,
        .JoinTable = u"J104"_s,
        .JoinField = u"JOBCDE"_s,
        .JoinCritiriaValue = u"C-025"_s,
        .IsChkPilsoo = true,
        .IsChkValidation = true};
}

} // namespace waybills
