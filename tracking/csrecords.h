#pragma once

#include "platform/result.h"

#include <QString>

#include <functional>

class TRemoteDBDatabase;

// Writing C/S records (L114) and what goes with them.
namespace tracking {

// Runs work in one transaction and commits it. Two users adding a record to
// one waybill at once meet on its serial: nextCsSerial() makes the second wait
// for the first, and where there was nothing to wait on (the waybill's first
// record) the second fails on the key; work then runs again in a new
// transaction, up to three times in all. work answers a failure with its
// reason, after which nothing of it stays. The reason when nothing was committed.
platform::Result<> inCsTransaction(TRemoteDBDatabase *db, const std::function<platform::Result<>()> &work);

// The serial of a new record of the waybill (its highest + 1, 1 for its
// first), read under a lock on its records; inside inCsTransaction().
platform::Result<int> nextCsSerial(TRemoteDBDatabase *db, const QString &duncde);

// After a record was written: L111.CSSDAT of the waybill takes the record's
// date when the waybill has exactly one record (its first).
platform::Result<> markFirstCsDate(TRemoteDBDatabase *db, const QString &duncde, const QString &cssDat);

// A new receiver address of one waybill row, with its C/S note.
struct AddressChange
{
    QString ADDDAT; // the row: receipt date and number
    QString DUNCDE;
    QString OWNZIP;
    QString OWNAD1;
    QString OWNAD2;
    // The address as the screen read it: the row is changed only while it still holds it.
    QString readZip;
    QString readAd1;
    QString readAd2;
    QString oldAddress; // the address before, for the note
    QString author;     // the user's name, in the note's inquiry text
    QString employee;   // the acting employee of the note
    QString date;       // the server date of the note, "YYYYMMDD"
};

// Writes the address into the waybill row and adds the completed C/S record
// "<author>: 주소수정" with "원주소:<old address>", both or neither. When another
// user changed the address since it was read, nothing is written and the
// reason is sql::conflictText().
platform::Result<> changeReceiverAddress(TRemoteDBDatabase *db, const AddressChange &change);

} // namespace tracking
