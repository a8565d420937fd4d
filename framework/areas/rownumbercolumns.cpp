/*
 * Builds the two row-number column attributes, both bound to COLCNT and kept out of saving by
 * ttNone.
 */
#include "rownumbercolumns.h"

using namespace Qt::StringLiterals;

namespace framework::areas {

TkcGridColAttr autoRowNumberColumn(int width)
{
    // Designated initialisers must follow the member order of TkcGridColAttr; members not named
    // keep their defaults.
    return {.Title = u"행번"_s,
            .Width = width,
            .ReadOnly = true,
            .InputType = itAutoRowCount,
            .FieldName = u"COLCNT"_s,
            .TransactionType = ttNone,
            .DataType = dttNumeric};
}

TkcGridColAttr filledRowNumberColumn()
{
    return {.Title = u"행번"_s,
            .Width = 40,
            .Align = alCenter,
            .FieldName = u"COLCNT"_s,
            .TransactionType = ttNone,
            .DataType = dttNumeric};
}

} // namespace framework::areas
