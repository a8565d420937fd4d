#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TRemoteDBDatabase;

namespace generation {

// An existence test: a select with "%s" for each value ("SELECT 1 FROM J711
// WHERE ZIPCDE = %s"), which finds a row or none.
struct ExistenceTest
{
    QString condition;
    QStringList values;

    QString statement() const; // the select with its values quoted
};

// Answers of existence tests, kept for one order file. prefetch() asks many
// tests of one condition in one statement, so that the row checks of a large
// file do not wait for a round trip per row and test; a test not asked before
// is asked alone when it is needed.
//
//   ExistenceMemo memo(db);
//   memo.prefetch(tests);
//   const bool found = memo.exists(tests.first(), &ok);
class ExistenceMemo
{
public:
    explicit ExistenceMemo(TRemoteDBDatabase *db) : m_db(db) {}

    // Asks the tests not yet known. A failed statement leaves its tests to be
    // asked alone (where the failure is then reported); false then.
    bool prefetch(const QList<ExistenceTest> &tests);
    // Whether the select finds a row; ok false when it failed.
    bool exists(const ExistenceTest &test, bool *ok = nullptr);

private:
    const bool *known(const ExistenceTest &test) const;

    TRemoteDBDatabase *m_db;
    QHash<QString, QHash<QStringList, bool>> m_known; // by condition, then by the values
};

} // namespace generation
