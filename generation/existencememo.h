#pragma once

#include <QHash>
#include <QList>
#include <QString>

class TRemoteDBDatabase;

namespace generation {

// Answers of existence tests (a select that finds a row or none), kept for one
// order file. prefetch() asks many tests in one statement, so that the row
// checks of a large file do not wait for one round trip per row and test;
// a test not asked before is asked alone when it is needed.
//
//   ExistenceMemo memo(db);
//   memo.prefetch(tests);                         // statement texts, values quoted
//   const bool found = memo.exists(tests.first(), &ok);
class ExistenceMemo
{
public:
    explicit ExistenceMemo(TRemoteDBDatabase *db) : m_db(db) {}

    // Asks the tests not yet known. A failed statement leaves its tests to be
    // asked alone (where the failure is then reported); false then.
    bool prefetch(const QList<QString> &statements);
    // Whether the select finds a row; ok false when it failed.
    bool exists(const QString &statement, bool *ok = nullptr);

    TRemoteDBDatabase *database() const { return m_db; }

private:
    TRemoteDBDatabase *m_db;
    QHash<QString, bool> m_known;
};

} // namespace generation
