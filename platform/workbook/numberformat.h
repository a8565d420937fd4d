#pragma once

// Which number formats show a number as a date or a time (inside the workbook
// library only). xlsx and xls store dates as numbers with a date format.

#include "platform/workbook/cell.h"

#include <QStringView>

namespace workbook {

struct DateKind
{
    bool date = false;
    bool time = false;
    bool elapsed = false; // [h], [mm], [ss]: a duration that may pass a day
    bool any() const { return date || time; }
};

// The formats every spreadsheet program knows by number (ids below 164 in xlsx).
DateKind builtinFormatDateKind(int id);
// A format code: "yyyy-mm-dd", "hh:mm", "[$-412]yyyy\"년\" m\"월\" d\"일\"", "General", "0.00" ...
DateKind formatCodeDateKind(QStringView code);

// A number in the file's date system made a serial of the 1899-12-30 epoch;
// the 1900 system counts a 29 February 1900 that never was.
double normalizedSerial(double serial, bool date1904);

// A number stored with a format of that kind: a date or time cell when the format shows one.
// An elapsed time is a duration, not a day of the file's date system.
Cell cellOfNumber(double value, DateKind kind, bool date1904);

// "2024-03-05" or "2024-03-05T14:30:00" (the ISO text xlsx and ods may keep a
// date in) as a date cell that shows its time when it has one; empty when it does not read.
Cell isoDateTimeCell(QStringView iso);

} // namespace workbook
