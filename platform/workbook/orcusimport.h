#pragma once

// Reads an xlsx or csv workbook through orcus's import filters, with the
// package scan for what the xlsx filter leaves out, and an ods workbook on
// orcus's XML parser (inside the workbook library only).

#include "platform/workbook/workbook.h"

#include <QByteArray>

namespace workbook {

class ZipDirectory;

ReadResult importXlsx(const QByteArray &data, const ZipDirectory &zip, const ReadLimits &limits);
ReadResult importOds(const ZipDirectory &zip, const ReadLimits &limits);
ReadResult importCsv(const QByteArray &data, const ReadLimits &limits);

} // namespace workbook
