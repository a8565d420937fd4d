#include "settlementsearch.h"

#include "framework/areas/tkccaledit.h"
#include "framework/areas/tkcpanel.h"
#include "framework/areas/tkcpopedit.h"
#include "platform/sqlquote.h"
#include "shell/tfkdm.h"

using namespace Qt::StringLiterals;

namespace settlement {

framework::areas::CodeField addAgencyEdit(TkcPanel *area, const QString &query)
{
    return area->addCodeEdit({.FieldName = u"BIZSAB"_s,
                              .Title = u"영업대리점"_s,
                              .TransactionType = ttNone,
                              .IsModeChange = false,
                              .Length = 16,
                              .Query = query,
                              .JoinTable = u"L101"_s,
                              .JoinField = u"KORNME"_s,
                              .IsChkValidation = false},
                             {.FieldName = u"BIZSABDSC"_s, .Length = 10});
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
    edit->setEditMask(u"####-##;0;_"_s);
    return edit;
}

framework::areas::CodeField addCustomerEdit(TkcPanel *area, const QString &title, bool validated)
{
    return area->addCodeEdit({.FieldName = u"CUSCDE"_s,
                              .Title = title,
                              .TransactionType = ttNone,
                              .IsModeChange = false,
                              .Length = 13,
                              .Query = TfKDM::gm_cuscdeauthority_make(QString()),
                              .JoinTable = u"L003"_s,
                              .JoinField = u"CUSCDE"_s,
                              .IsChkValidation = validated},
                             {.FieldName = u"CUSNME"_s, .Length = 10});
}

QString agencyCustomerQuery(const QString &agency)
{
    QString sql = TfKDM::gm_cuscdeauthority_make(QString());
    sql += sql.contains(u" where "_s, Qt::CaseInsensitive) ? u" AND "_s : u" WHERE "_s;
    return sql + sqlFormat(u"BIZSAB = %s "_s, {agency});
}

} // namespace settlement
