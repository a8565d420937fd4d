#pragma once

// Reads an xlsx, ods or csv workbook through orcus's import filters into a
// WorkbookBuilder, with the package scans for what the filters leave out
// (inside the workbook library only).

#include "platform/workbook/workbook.h"

#include <QByteArray>

namespace workbook {

class ZipDirectory;

ReadResult importXlsx(const QByteArray &data, const ZipDirectory &zip, const ReadLimits &limits);
ReadResult importOds(const QByteArray &data, const ZipDirectory &zip, const ReadLimits &limits);
ReadResult importCsv(const QByteArray &data, const ReadLimits &limits);

} // namespace workbook
