#pragma once

// Reads an xlsx workbook from the package scan and an ods workbook on orcus's
// XML parser, and a csv workbook through orcus's csv filter (inside the
// workbook library only).

#include "platform/workbook/workbook.h"

#include <QByteArray>

namespace workbook {

class ZipDirectory;

ReadResult importXlsx(const ZipDirectory &zip, const ReadLimits &limits);
ReadResult importOds(const ZipDirectory &zip, const ReadLimits &limits);
ReadResult importCsv(const QByteArray &data, const ReadLimits &limits);

} // namespace workbook
