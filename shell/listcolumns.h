#pragma once

#include "framework/areas/tkcgridcolattr.h"

// Columns the administration screens' lists share.
namespace shell {

// "행번": the automatic row number, centred on the fixed colour.
TkcGridColAttr rowNumberColumn();
// A read-only column of a list filled from the database.
TkcGridColAttr listColumn(const QString &field, const QString &title, int width, bool visible = true,
                          TAlign align = alLeft);

} // namespace shell
