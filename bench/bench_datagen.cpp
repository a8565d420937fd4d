// The benchmark scale of the generated data (200,000 waybills, about
// 1,000,000 scans, 20,000 waybills with C/S records, 2,000 customers) through
// the real server: the time of each step and of the whole run, then the
// consistency checks of the generator's test on the generated rows.
//
// Needs the private database of scripts/devdb.sh (PARVEX_TEST_ENV), as the tests.

#include <QCoreApplication>

#include <cstdio>

#include "platform/tremotedbdatabase.h"
#include "tests/support/datagenchecks.h"
#include "tests/support/testdatabase.h"
#include "tools/datagen/datagenerator.h"

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!TestDatabase::setUp()) {
        std::fprintf(stderr, "bench: setup: %s\n", qPrintable(TestDatabase::errorText()));
        return 1;
    }
    TRemoteDBDatabase db;
    TestDatabase::configureConnections(&db, nullptr);
    datagen::DataGenerator generator(&db);
    const datagen::GeneratorOptions options = datagen::GeneratorOptions::bench();
    if (!generator.run(options)) {
        std::fprintf(stderr, "bench: %s\n", qPrintable(generator.errorText()));
        return 1;
    }
    for (const datagen::Step &s : generator.steps())
        if (s.ms >= 100)
            std::printf("  %-24s %9lld rows %7lld ms\n", qPrintable(s.name), s.rows, s.ms);
    const QString counts = TestDatabase::scalar(
        u"SELECT CONCAT((SELECT COUNT(*) FROM L111), ' waybills, ', (SELECT COUNT(*) FROM L117), ' scans, ', "
        u"(SELECT COUNT(DISTINCT DUNCDE) FROM L114), ' waybills with C/S records, ', "
        u"(SELECT COUNT(*) FROM L003), ' customers')"_s);
    std::printf("datagen bench: %s\n", qPrintable(counts));
    std::printf("datagen bench: generated in %lld ms\n", generator.totalMs());

    int broken = 0;
    for (const datagenchecks::Check &c : datagenchecks::invariants(generator.today())) {
        const QString n = TestDatabase::scalar(c.sql);
        if (n != u"0"_s) {
            std::printf("datagen bench: check failed: %s (%s rows)\n", qPrintable(c.name), qPrintable(n));
            ++broken;
        }
    }
    std::printf("datagen bench: %d of %lld checks failed\n", broken,
                qint64(datagenchecks::invariants(generator.today()).size()));
    return broken == 0 ? 0 : 1;
}
