#pragma once

#include "framework/areas/dataarea.h"

class TkcPanel;

namespace shell {

// The department condition of the staff and user lists: the code edit
// DPTCDE_SA ("부서", a search of I102) with its name edit DPTCDEDSC_SA, in the
// next cell of the search area. Typing in it changes no editing state.
framework::areas::CodeField addDepartmentSearch(TkcPanel *searchArea);

} // namespace shell
