#pragma once

#include <QHash>
#include <QPair>
#include <QString>

class TRemoteDBDatabase;

namespace framework::lists {

// The names of agency and staff numbers from the employee listing V101, read
// once on the first lookup and kept for the life of the list that asks: the
// lists show many rows of few numbers.
class StaffNames
{
public:
    explicit StaffNames(TRemoteDBDatabase *db) : m_db(db) {}

    // The number's own name (V101.KORNME); empty when V101 does not hold it.
    QString name(const QString &sabunn);
    // The name of the agency the number represents or belongs to (V101.DAENME).
    QString agencyName(const QString &sabunn);
    // False when reading the listing failed; lookups then answer empty.
    bool ok() const { return m_ok; }

private:
    const QPair<QString, QString> *find(const QString &sabunn);

    TRemoteDBDatabase *m_db = nullptr;
    bool m_read = false;
    bool m_ok = true;
    QHash<QString, QPair<QString, QString>> m_names; // SABUNN -> (DAENME, KORNME)
};

} // namespace framework::lists
