#pragma once

#include <QString>
#include <QVariantHash>

namespace tracking {

// What a user may see of the waybills, by the customer under the alias given:
// agencies ("대리점") with a level code the customers below that level, branches
// ("영업점") the customers they sell for, customer users their own customer;
// every other kind every waybill. From the session of the login.
struct Scope
{
    QString sql;         // " AND ..." to append to a condition; empty: no limit
    QVariantHash params; // its named parameters
};
Scope userScope(const QString &customerAlias = QStringLiteral("H"));

// The employee a C/S record is written under: an agency employee's own number
// and name, every other user's employee number and name.
QString actingEmployee();
QString actingEmployeeName();

} // namespace tracking
