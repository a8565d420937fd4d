#pragma once

// The reader's entry on bytes in memory (inside the workbook library and its
// fuzz targets): what Workbook::open does once the file is read.

#include "platform/workbook/workbook.h"

#include <QByteArray>

namespace workbook {

// csvName: the file is named .csv, so plain text is read as comma-separated values.
ReadResult readWorkbookBytes(const QByteArray &data, bool csvName, const ReadLimits &limits);

} // namespace workbook
