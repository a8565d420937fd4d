#pragma once

// Reads an .xls workbook (inside the workbook library only) with the BIFF
// scan, within the limits.

#include "platform/workbook/workbook.h"

#include <QByteArray>

namespace workbook {

class CompoundFile;

ReadResult importXls(const CompoundFile &container, const ReadLimits &limits);

} // namespace workbook
