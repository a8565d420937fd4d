#pragma once

#include <QString>
#include <QStringList>

namespace generation {

// What the generation screen's address test "찾기" shows of the answers of
// the courier address service (one "|"-separated record: zip, then the
// address in four parts) and the courier gateway's address list (field 10
// the zip number).
struct AddressTestResult
{
    QStringList memo; // the courier answer's fields, one a line
    QString zip5;     // the courier's zip when it has five characters
    QString zip6;     // the gateway's zip number
    QString address1; // parts 1 and 2 of the courier's address, commas removed
    QString address2; // parts 3 and 4
};

AddressTestResult readAddressTest(const QString &courierAnswer, const QString &gatewayAnswer);

} // namespace generation
