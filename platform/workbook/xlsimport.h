#pragma once

// Reads an .xls workbook (inside the workbook library only): freexl for the
// cells, the BIFF scan for what freexl leaves out, both within the limits.

#include "platform/workbook/workbook.h"

#include <QByteArray>

namespace workbook {

class CompoundFile;

ReadResult importXls(const QByteArray &data, const CompoundFile &container, const ReadLimits &limits);

} // namespace workbook
