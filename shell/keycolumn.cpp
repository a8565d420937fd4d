/*
 * Builds the attributes of an invisible key column, with field, title, width, length and type left
 * to the caller.
 */
#include "keycolumn.h"

namespace shell {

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
