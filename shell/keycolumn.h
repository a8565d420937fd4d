#pragma once

#include "framework/areas/tkcgridcolattr.h"

namespace shell {

// A part of the row's key the user never sees: read with the rows and written
// back with them, never typed.
TkcGridColAttr hiddenKeyColumn(const QString &field, const QString &title, int width, double length,
                               TDataType dataType = dttCharacter);

} // namespace shell
