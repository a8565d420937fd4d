#pragma once

#include "listexport.h"

#include <QString>

class QWidget;

namespace framework::lists {

// The save dialog of an export: the desktop folder, no name given, the title
// "Save Excel File"; the suffix is added only when the chosen name lacks it.
// Empty when cancelled.
QString askExportFile(QWidget *owner, ExportFormat format);

} // namespace framework::lists
