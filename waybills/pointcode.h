#pragma once

#include "framework/areas/tkcpopeditattr.h"

#include <QString>

namespace waybills {

// The search field of a point (a terminal or branch by its code, J104 'C-025'
// REMAR5), required and looked up, in a search area.
TkcPopEditAttr pointCodeAttr(const QString &title, double length);

} // namespace waybills
