/*
 * Builds the search boxes for the settlement screens and the customer popup query narrowed to one
 * agency. The functions keep no state: callers hold the returned controls and may later replace a
 * popup's query.
 */
#include "settlementsearch.h"

#include "framework/areas/checkedcodefield.h"
#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "platform/sqlquote.h"
#include "shell/tfkdm.h"

using namespace Qt::StringLiterals;

namespace settlement {

framework::areas::CodeField addAgencyEdit(TkcPanel *area, const QString &query)
{
    return addCheckedCodeField(area, u"BIZSAB"_s, u"영업대리점"_s, query, u"L101"_s, u"KORNME"_s, 16,
                               {.validated = false}, {.nameLength = 10, .place = {}});
}

TkcCalEdit *addMonthEdit(TkcPanel *area, const QString &field, const QString &title,
                         TTransactionType transactionType, TFieldType fieldType)
{
    TkcCalEdit *edit = area->addCalEdit({.FieldName = field,
                                         .Title = title,
                                         .TransactionType = transactionType,
                                         .FieldType = fieldType,
                                         .IsModeChange = false,
                                         .Length = 6,
                                         .IsChkValidation = false},
                                        {.chars = 10});
    // The hyphen belongs to the display, while the value stays six digits: 2026-06 on screen is
    // 202606 in a statement.
    edit->setEditMask(u"####-##;0;_"_s);
    return edit;
}

framework::areas::CodeField addCustomerEdit(TkcPanel *area, const QString &title, bool validated)
{
    return addCheckedCodeField(area, u"CUSCDE"_s, title, TfKDM::gm_cuscdeauthority_make(QString()), u"L003"_s,
                               u"CUSCDE"_s, 13, {.validated = validated}, {.nameLength = 10, .place = {}});
}

QString agencyCustomerQuery(const QString &agency)
{
    QString sql = TfKDM::gm_cuscdeauthority_make(QString());
    // The rights query may or may not have a condition already, so the joining word is chosen from
    // its text; a second WHERE would break the statement.
    sql += sql.contains(u" where "_s, Qt::CaseInsensitive) ? u" AND "_s : u" WHERE "_s;
    // A popup query is plain text without parameters, so the agency is written into it through
    // sqlFormat.
    return sql + sqlFormat(u"BIZSAB = %s "_s, {agency});
}

} // namespace settlement
