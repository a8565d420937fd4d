/*
 * Adds a department code edit with its name edit to a search area and returns the pair, so that
 * screens using this condition get the same lookup and checks. The area is used without a null
 * test and must exist.
 */
#include "departmentsearch.h"

#include "framework/areas/tkcedit.h"
#include "framework/areas/tkcpanel.h"

using namespace Qt::StringLiterals;

namespace shell {

framework::areas::CodeField addDepartmentSearch(TkcPanel *searchArea)
{
    // The code edit is bound to the field GIIGBK although its object name is DPTCDE_SA. JoinField
    // names the column of I102 that supplies the department's name, which the query selects as
    // well.
    const framework::areas::CodeField field =
        searchArea->addCodeEdit({.FieldName = u"GIIGBK"_s,
                                 .Title = u"부서"_s,
                                 .TransactionType = ttNone,
                                 .FieldType = ftPrimaryKey,
                                 .IsModeChange = false,
                                 .Length = 1,
                                 .Query = u"Select DPTCDE[코드], DPTNME[코드명] from I102 "_s,
                                 .JoinTable = u"I102"_s,
                                 .JoinField = u"DPTNME"_s,
                                 .IsChkPilsoo = true,
                                 .IsChkValidation = true},
                                {.FieldName = u"DPTCDEDSC"_s,
                                 .TransactionType = ttSelectOnly,
                                 .FieldType = ftForeignKeyName,
                                 .IsModeChange = false,
                                 .Length = 10},
                                {.maxLength = 10, .chars = 8, .name = u"DPTCDE_SA"_s});
    // The name passed above is the code edit's, so the name edit gets its own here.
    field.name->setObjectName(u"DPTCDEDSC_SA"_s);
    return field;
}

} // namespace shell
