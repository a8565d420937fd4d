#pragma once

#include "platform/result.h"

#include <QString>
#include <QStringList>

class TRemoteDBDatabase;

namespace customers {

// The code the customer master proposes for a new customer: "PX" and the
// number after the highest "PX" + 5 digits code found in any table keyed by
// customer code, so that no rows a deleted customer left behind (its box-type
// amounts, sender titles, waybills, settlements ...) pass to the new one.
// The reason when the codes cannot be read.
platform::Result<QString> nextCustomerCode(TRemoteDBDatabase *db);

// The tables it reads: every table with a key on the customer code.
QStringList customerCodeTables();

} // namespace customers
