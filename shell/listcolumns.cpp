#include "listcolumns.h"

using namespace Qt::StringLiterals;

namespace shell {

TkcGridColAttr rowNumberColumn()
{
    return {.Title = u"행번"_s,
            .Width = 40,
            .Align = alCenter,
            .ReadOnly = true,
            .BackColor = 0xFFF4F0,
            .InputType = itAutoRowCount,
            .FieldName = u"COLCNT"_s,
            .TransactionType = ttNone,
            .DataType = dttNumeric,
            .Length = 3};
}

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

} // namespace shell
