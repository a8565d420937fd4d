#pragma once

#include "platform/result.h"

#include <QString>

#include <optional>

class TRemoteDBDatabase;

// The rules of the return parcel scans (M007) that the warehousing list, the
// scan dialog and the workbook batch share; no widgets.
namespace waybills::returnscans {

// The latest settlement period's end (J733.TOODAT of the greatest TOODAT),
// "YYYYMMDD"; empty when no period is settled. The reason when the read failed.
platform::Result<QString> settlementCutoff(TRemoteDBDatabase *db);

// A scan date may still be written or changed: it lies after the cut-off
// (text compared, as the dates are "YYYYMMDD").
bool afterCutoff(const QString &date, const QString &cutoff);

// A scanned waybill number: digits only, at least 10 of them.
bool scanNumberOk(const QString &number);

// The customer code of a combo text "name:code": the part after the first
// ",", ":" or ";"; empty unless the text holds ":" and the code is seven
// characters whose third to seventh are digits.
QString customerCodeOf(const QString &text);

// The combo text of a customer: its name, ":" and its code.
QString customerText(const QString &name, const QString &code);

} // namespace waybills::returnscans
