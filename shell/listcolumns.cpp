/*
 * Builds ready-made column attributes for list grids. Each function returns a fresh TkcGridColAttr
 * by value and keeps no state, so a caller can alter its copy; attributes not named in an
 * initializer keep the defaults of that type.
 */
#include "listcolumns.h"

#include "tfkdm.h"

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// Shared by the row number and the two name columns; listColumn leaves the background at its
// default.
constexpr TColor kFixed = 0xFFF4F0;

} // namespace

TkcGridColAttr rowNumberColumn()
{
    return {.Title = u"행번"_s,
            .Width = 40,
            .Align = alCenter,
            .ReadOnly = true,
            .BackColor = kFixed,
            .InputType = itAutoRowCount,
            .FieldName = u"COLCNT"_s,
            .TransactionType = ttNone,
            .DataType = dttNumeric,
            .Length = 3};
}

// Unlike the name columns, this one sets no TransactionType, so the default of TkcGridColAttr
// applies.
TkcGridColAttr listColumn(const QString &field, const QString &title, int width, bool visible, TAlign align)
{
    return {.Title = title,
            .Width = width,
            .Align = align,
            .Visible = visible,
            .ReadOnly = true,
            .InputType = itNone,
            .FieldName = field};
}

TkcGridColAttr codeNameColumn(const QString &field, const QString &title, int width)
{
    return {.Title = title,
            .Width = width,
            .ReadOnly = true,
            .BackColor = kFixed,
            .InputType = itNone,
            .FieldName = field,
            .TransactionType = ttNone,
            .IsPrimarySort = true,
            .Length = 20};
}

// Differs from codeNameColumn by its foreign key name type and optional visibility, and it sets
// neither a primary sort nor a length.
TkcGridColAttr joinedNameColumn(const QString &field, const QString &title, int width, bool visible)
{
    return {.Title = title,
            .Width = width,
            .Visible = visible,
            .ReadOnly = true,
            .BackColor = kFixed,
            .InputType = itNone,
            .FieldName = field,
            .TransactionType = ttNone,
            .FieldType = ftForeignKeyName};
}

// The popup's query text is produced during this call, so a column built earlier keeps the text it
// was given then.
TkcGridColAttr customerCodeColumn()
{
    return {.Title = u"거래처"_s,
            .Width = 90,
            .InputType = itPopup,
            .PopupType = ptDefault,
            .FieldName = u"CUSCDE"_s,
            .FieldType = ftPrimaryKey,
            .Length = 8,
            .Query = TfKDM::gm_cuscdeauthority_make(QString()),
            .JoinTable = u"L003"_s,
            .JoinField = u"CUSNME"_s,
            .IsChkPilsoo = true,
            .IsChkValidation = true};
}

// The primary key type marks the column as part of the row's key, while itNone and the cleared
// Visible keep it out of the user's reach.
TkcGridColAttr hiddenKeyColumn(const QString &field, const QString &title, int width, double length,
                               TDataType dataType)
{
    return {.Title = title,
            .Width = width,
            .Visible = false,
            .InputType = itNone,
            .FieldName = field,
            .FieldType = ftPrimaryKey,
            .DataType = dataType,
            .Length = length};
}

} // namespace shell
