#pragma once

#include "trackingscope.h"

#include "platform/result.h"

#include <QString>

class TRemoteDBDatabase;

namespace tracking {

// Which waybill rows a tracked number shows.
enum class WaybillMatch {
    Number,      // A.DUNCDE = the number
    LinkedNumber // A.CHNCDE = the number: the registered waybill of a number known only from scans
};

// A number whose only row is known from scans (customer "미등록") shows the
// waybill that names it as its linked number, when there is one; every other
// number its own rows. The reason when a statement failed.
platform::Result<WaybillMatch> resolveWaybill(TRemoteDBDatabase *db, const QString &number);

// The display statement of the tracking screen over L111 A with its progress
// row, customer, agencies, last scan, layout, return place and names, for the
// number :DUNCDE and the scope's parameters. The second statement finds the
// waybills linked to the number (A.CHNCDE) and has no box type.
QString displayStatement(WaybillMatch match, const Scope &scope);
QString secondDisplayStatement(const Scope &scope);

// The kind ("일반", "반품", "반송", "착지변경" or empty) of the waybill under
// the alias, as an SQL expression.
QString waybillKindSql(const QString &alias);

// The C/S records of the waybill :DUNCDE with the names of their codes and employees.
QString csRecordsStatement();

} // namespace tracking
