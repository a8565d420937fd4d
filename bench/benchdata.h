#pragma once

// The bench-scale data that most benchmark programs time their screens on.

#include "bench/benchrounds.h"
#include "platform/tremotedbdatabase.h"
#include "tests/support/testdatabase.h"
#include "tools/datagen/datagenerator.h"

#include <QString>

namespace bench {

// Generates the data through a connection of its own, then refreshes the
// statistics of the tables the bench reads: freshly loaded tables lack them,
// while a database in use has them. Gives up on any failure.
inline void generateData(const QString &analyzeTables,
                         const datagen::GeneratorOptions &options = datagen::GeneratorOptions::bench())
{
    TRemoteDBDatabase db;
    TestDatabase::configureConnections(&db, nullptr);
    datagen::DataGenerator generator(&db);
    if (!generator.run(options))
        die("datagen", generator.errorText());
    if (!analyzeTables.isEmpty() && !TestDatabase::exec(u"ANALYZE TABLE "_qs + analyzeTables))
        die("analyze", u"ANALYZE TABLE"_qs);
}

} // namespace bench
