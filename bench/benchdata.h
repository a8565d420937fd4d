#pragma once

// The bench-scale data that most benchmark programs time their screens on.

#include "bench/benchrounds.h"
#include "platform/sqlquote.h"
#include "platform/tremotedbdatabase.h"
#include "tests/support/testdatabase.h"
#include "tools/datagen/datagenerator.h"

#include <QString>
#include <QStringList>

#include <cstdio>

namespace bench {

// At ten times the data a generation can outlast the server's idle timeout,
// which ends the test database's connection meanwhile: its next statement fails
// and drops it, and the one after opens a new one. A statement of no effect
// takes that failure.
inline void dropExpiredConnection()
{
    TestDatabase::exec(u"DO 0"_qs);
}

// Generates the data through a connection of its own, then refreshes the
// statistics of the tables the bench reads: freshly loaded tables lack them,
// while a database in use has them. Gives up on any failure.
inline void generateData(const QString &analyzeTables, const datagen::GeneratorOptions &options)
{
    TRemoteDBDatabase db;
    TestDatabase::configureConnections(&db, nullptr);
    datagen::DataGenerator generator(&db);
    if (!generator.run(options))
        die("datagen", generator.errorText());
    dropExpiredConnection();
    if (!analyzeTables.isEmpty() && !TestDatabase::exec(u"ANALYZE TABLE "_qs + analyzeTables))
        die("analyze", u"ANALYZE TABLE"_qs);
}

// The scale of the bench data: 1, or the number PARVEX_BENCH_SCALE gives (10
// for ten times the waybills over the same days: scripts/bench-scale.sh).
inline int dataScale()
{
    bool ok = false;
    const int scale = qEnvironmentVariableIntValue("PARVEX_BENCH_SCALE", &ok);
    return ok && scale > 1 ? scale : 1;
}

// GeneratorOptions::bench() at dataScale().
inline datagen::GeneratorOptions scaledOptions()
{
    datagen::GeneratorOptions options = datagen::GeneratorOptions::bench();
    options.waybills *= dataScale();
    return options;
}

// The day the bench data is generated up to: the server's.
inline QString dataDay()
{
    return TestDatabase::scalar(u"SELECT DATE_FORMAT(NOW(), '%Y%m%d')"_qs);
}

// The benches that only read take the bench-scale data over from the one before
// them in the same test run: generating it is most of a bench's time. The tables
// wait between benches in a database of their own, moved by renaming; each
// scale has its own.
inline QString poolDatabase()
{
    const QString scale = dataScale() > 1 ? u"_x%1"_qs.arg(dataScale()) : QString();
    return u"tst_benchpool_"_qs + dataDay() + scale;
}

inline QString baseTables(const QString &database)
{
    return TestDatabase::scalar(u"SELECT GROUP_CONCAT(TABLE_NAME ORDER BY TABLE_NAME SEPARATOR ' ') "
                                u"FROM information_schema.TABLES WHERE TABLE_TYPE = 'BASE TABLE' AND "
                                u"TABLE_SCHEMA = "_qs +
                                sqlQuote(database));
}

// Moves every base table of one database to another in one statement; the
// tables the target holds under those names are dropped first.
inline bool moveTables(const QString &from, const QString &to)
{
    const QStringList tables = baseTables(from).split(u' ', Qt::SkipEmptyParts);
    if (tables.isEmpty())
        return false;
    QStringList drops, renames;
    for (const QString &t : tables) {
        drops << u"`%1`.`%2`"_qs.arg(to, t);
        renames << u"`%1`.`%2` TO `%3`.`%2`"_qs.arg(from, t, to);
    }
    return TestDatabase::exec(u"DROP TABLE IF EXISTS "_qs + drops.join(u", "_qs)) &&
           TestDatabase::exec(u"RENAME TABLE "_qs + renames.join(u", "_qs));
}

// The bench data at dataScale(), taken from the pool when the bench before
// left it there, else generated.
inline void generateData(const QString &analyzeTables)
{
    std::printf("bench data: scale %dx\n", dataScale());
    const QString pool = poolDatabase();
    const QString own = TestDatabase::databaseName();
    if (baseTables(pool) == baseTables(own) && moveTables(pool, own)) {
        std::printf("bench data: taken over from the bench before\n");
        if (!analyzeTables.isEmpty() && !TestDatabase::exec(u"ANALYZE TABLE "_qs + analyzeTables))
            die("analyze", u"ANALYZE TABLE"_qs);
        return;
    }
    generateData(analyzeTables, scaledOptions());
}

// Called at the end of a bench that wrote nothing: leaves the data to the next.
inline void keepData()
{
    const QString pool = poolDatabase();
    if (!TestDatabase::exec(u"CREATE DATABASE IF NOT EXISTS `"_qs + pool + u"` CHARACTER SET utf8mb4"_qs) ||
        !moveTables(TestDatabase::databaseName(), pool))
        std::fprintf(stderr, "bench: the data could not be kept for the next bench\n");
}

} // namespace bench
