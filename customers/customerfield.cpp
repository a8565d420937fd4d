/*
 * Adds a customer code edit and its name edit to a search area in one call, so the screens that
 * use it share the title, length, popup query and checks. The caller chooses the transaction type,
 * the field type and whether the level code narrows the popup, and gets both edits back for
 * further wiring.
 */
#include "customerfield.h"

#include "framework/areas/tkcedit.h"
#include "framework/session.h"
#include "shell/tfkdm.h"

using namespace Qt::StringLiterals;

namespace customers {

framework::areas::CodeField addCustomerField(framework::areas::DataArea *area,
                                             TTransactionType transactionType, TFieldType fieldType,
                                             bool byLevel)
{
    // The popup query is made during this call, from the level code the session has at that
    // moment.
    const framework::areas::CodeField field =
        area->addCodeEdit({.FieldName = u"CUSCDE"_s,
                           .Title = u"거래처"_s,
                           .TransactionType = transactionType,
                           .FieldType = fieldType,
                           .IsModeChange = false,
                           .Length = 13,
                           .Query = TfKDM::gm_cuscdeauthority_make(byLevel ? gLVLCDE : QString()),
                           .JoinTable = u"L003"_s,
                           .JoinField = u"CUSCDE"_s,
                           .IsChkPilsoo = true,
                           .IsChkValidation = true},
                          {.FieldName = u"CUSNME"_s,
                           .TransactionType = ttSelectOnly,
                           .FieldType = ftForeignKeyName,
                           .Length = 10},
                          {.chars = 10});
    field.name->setWidthInChars(24);
    return field;
}

} // namespace customers
