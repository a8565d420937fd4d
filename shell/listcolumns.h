#pragma once

#include "framework/areas/tkcgridcolattr.h"

// Columns the administration screens' lists share.
namespace shell {

// "행번": the automatic row number, centred on the fixed colour.
TkcGridColAttr rowNumberColumn();
// A read-only column of a list filled from the database.
TkcGridColAttr listColumn(const QString &field, const QString &title, int width, bool visible = true,
                          TAlign align = alLeft);
// The name of the code beside it, read with the rows and never written: read-only
// on the fixed colour, sorted by, 20 characters.
TkcGridColAttr codeNameColumn(const QString &field, const QString &title, int width);
// The same name as the joined table's (ftForeignKeyName), filled when the code is chosen.
TkcGridColAttr joinedNameColumn(const QString &field, const QString &title, int width, bool visible = true);
// "거래처": the customer code with the popup of the customers the user may see
// at any level, required and checked; its name column is CUSNME.
TkcGridColAttr customerCodeColumn();
// A part of the row's key the user never sees: read with the rows and written
// back with them, never typed.
TkcGridColAttr hiddenKeyColumn(const QString &field, const QString &title, int width, double length,
                               TDataType dataType = dttCharacter);

} // namespace shell
