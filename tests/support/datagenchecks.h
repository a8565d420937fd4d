#pragma once

#include <QList>
#include <QString>

// What generated delivery data must satisfy, for the generator's test and its
// benchmark: each check's statement counts the rows that break it (0 when it
// holds). The statements run on the test database (TestDatabase::scalar).
namespace datagenchecks {

struct Check
{
    QString name;
    QString sql;
};

// The consistency of waybills, progress rows, scans, C/S records and claims,
// up to the date the data was generated for ('YYYYMMDD').
QList<Check> invariants(const QString &today);

// A text that differs when the generated rows differ: counts and checksums of
// every table the generator writes.
QString fingerprint();

// Removes what the generator wrote, so that it can run again on the database.
bool removeGenerated();

} // namespace datagenchecks
