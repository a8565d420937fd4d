/*
 * Builds the field through addCodeField and then sets two check flags on the attribute of its code
 * edit, so the rest of the field stays as addCodeField made it.
 */
#include "checkedcodefield.h"

#include "tkcpopedit.h"

framework::areas::CodeField addCheckedCodeField(TkcPanel *area, const QString &field, const QString &caption,
                                                const QString &query, const QString &joinTable,
                                                const QString &joinField, double length,
                                                CodeFieldChecks checks, const CodeFieldOptions &options)
{
    const framework::areas::CodeField edits =
        addCodeField(area, field, caption, query, joinTable, joinField, length, options);
    // Both are read when the field is checked, never while it is built.
    TkcPopEditAttr *attr = edits.code->GetAttribute();
    // Writing through attr changes the edit already built; nothing has to be initialised again.
    attr->IsChkPilsoo = checks.required;
    attr->IsChkValidation = checks.validated;
    return edits;
}
