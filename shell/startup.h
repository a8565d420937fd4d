#pragma once

// Pieces of the program's start that tests set up the same way.

class TfKDM;

namespace shell {

// The data module's information boxes go through the message dialog, owned by
// the main form.
void showDataModuleMessages(TfKDM &kdm);

} // namespace shell
