#pragma once

#include <QDebug>
#include <QString>

#include "testdatabase.h"

// Small fixture steps shared by the data-module tests.

// Runs fixture SQL; a failure is logged with the server's text.
inline bool fixtureSql(const QString &text)
{
    const bool ok = TestDatabase::exec(text);
    if (!ok)
        qWarning().noquote() << TestDatabase::errorText();
    return ok;
}

// The database of every table some session still holds locked; empty when none.
inline QString lockedTables()
{
    return TestDatabase::scalar(QStringLiteral("SHOW OPEN TABLES FROM ") + TestDatabase::databaseName() +
                                QStringLiteral(" WHERE In_use > 0"));
}
