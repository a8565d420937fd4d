#pragma once

#include "framework/areas/dataarea.h"
#include "framework/libtype.h"

// The customer row of a customer screen's search area: the customer code
// (field CUSCDE, title "거래처", 13 characters) with the popup of the
// customers the user may choose (TfKDM::gm_cuscdeauthority_make with the
// session's level code), joined to L003, required and checked; beside it the
// name (CUSNME, shown only). byLevel false: the popup of the user's kind without
// the level code. A code the user may not choose is emptied when
// the edit is left or checked (TkcPopEdit::ChkValidation).
namespace customers {

framework::areas::CodeField addCustomerField(framework::areas::DataArea *area,
                                             TTransactionType transactionType = ttNone,
                                             TFieldType fieldType = ftNone, bool byLevel = true);

} // namespace customers
