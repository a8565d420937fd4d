#pragma once

// A fault for the tests of multi-statement saves: while it lives, every update
// of one waybill's row in a table fails, as a lost connection or a refused row
// would make it.

#include "platform/sqlquote.h"
#include "tests/support/testdatabase.h"

class FailedUpdate
{
public:
    FailedUpdate(const QString &table, const QString &number) : m_table(table)
    {
        m_ok = TestDatabase::exec(sqlFormat(
            QStringLiteral("CREATE TRIGGER ") + table + QStringLiteral("_FAIL BEFORE UPDATE ON ") + table +
                QStringLiteral(" FOR EACH ROW IF NEW.DUNCDE = %s THEN SIGNAL "
                               "SQLSTATE '45000' SET MESSAGE_TEXT = 'no'; END IF"),
            {number}));
    }
    ~FailedUpdate()
    {
        if (m_ok)
            TestDatabase::exec(QStringLiteral("DROP TRIGGER ") + m_table + QStringLiteral("_FAIL"));
    }
    FailedUpdate(const FailedUpdate &) = delete;
    FailedUpdate &operator=(const FailedUpdate &) = delete;
    bool ok() const { return m_ok; }

private:
    QString m_table;
    bool m_ok = false;
};
