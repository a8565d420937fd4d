#pragma once

#include "framework/areas/dataarea.h"

class TkcCalEdit;
class TkcPanel;

// The search boxes the settlement inquiries share.
namespace settlement {

// The sales agency (L101, department 701) and its name, with the popup query given.
framework::areas::CodeField addAgencyEdit(TkcPanel *area, const QString &query);
// The customer and its name, over the customers the user may see.
framework::areas::CodeField addCustomerEdit(TkcPanel *area, const QString &title, bool validated);
// A month ("2026-06") of the search area: six digits, unchecked, ten characters wide.
TkcCalEdit *addMonthEdit(TkcPanel *area, const QString &field, const QString &title,
                         TTransactionType transactionType = ttNone, TFieldType fieldType = ftGeneral);
// The user's customers narrowed to those of the sales agency; never wider.
QString agencyCustomerQuery(const QString &agency);

} // namespace settlement
