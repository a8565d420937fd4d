/*
 * Turns one search field into two attribute sets, for the code edit and for its name edit, and
 * passes both to the area's addCodeEdit, whose result goes back to the caller.
 */
#include "searchcodefield.h"

#include "tkcpanel.h"

using namespace Qt::StringLiterals;

framework::areas::CodeField addCodeField(TkcPanel *area, const QString &field, const QString &caption,
                                         const QString &query, const QString &joinTable,
                                         const QString &joinField, double length,
                                         const CodeFieldOptions &options)
{
    QString nameField = options.nameField;
    // A missing name is derived from field: CUSCDE gives CUSNME, while JOBCDE gives JOBCDEDSC,
    // because DSC is appended to the whole name.
    if (nameField.isEmpty())
        nameField = field == u"CUSCDE"_s ? u"CUSNME"_s : field + u"DSC"_s;
    return area->addCodeEdit({.FieldName = field,
                              .Title = caption,
                              .TransactionType = ttNone,
                              .IsModeChange = false,
                              .Length = length,
                              .Query = query,
                              .JoinTable = joinTable,
                              .JoinField = joinField,
                              .JoinCritiriaValue = options.group},
                             {.FieldName = nameField, .Length = options.nameLength}, options.place);
}
