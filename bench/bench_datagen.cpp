// The benchmark scale of the generated data (200,000 waybills, about
// 1,000,000 scans, 20,000 waybills with C/S records, 2,000 customers) through
// the real server: the time of each step and of the whole run, the shares of
// fare classes, kinds, couriers and results, and the consistency checks of the
// generator's test on the generated rows.
//
// Needs the private database of scripts/devdb.sh (PARVEX_TEST_ENV), as the tests.

#include <QCoreApplication>

#include <cstdio>

#include "bench/benchdata.h"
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
    const datagen::GeneratorOptions options = bench::scaledOptions();
    if (!generator.run(options)) {
        std::fprintf(stderr, "bench: %s\n", qPrintable(generator.errorText()));
        return 1;
    }
    bench::dropExpiredConnection();
    for (const datagen::Step &s : generator.steps())
        if (s.ms >= 100)
            std::printf("  %-24s %9lld rows %7lld ms\n", qPrintable(s.name), s.rows, s.ms);
    const QString counts = TestDatabase::scalar(
        u"SELECT CONCAT((SELECT COUNT(*) FROM L111), ' waybills, ', (SELECT COUNT(*) FROM L117), ' scans, ', "
        u"(SELECT COUNT(DISTINCT DUNCDE) FROM L114), ' waybills with C/S records, ', "
        u"(SELECT COUNT(*) FROM L003), ' customers')"_s);
    std::printf("datagen bench: %s\n", qPrintable(counts));
    std::printf("datagen bench: generated in %lld ms\n", generator.totalMs());

    // The shares the generator draws, over the drawn waybills (not follow-ups or
    // numbers known only from scans), in percent, with their tolerance.
    const struct
    {
        const char *name;
        QString sql;
        double expected;
    } shares[] = {
        {"prepaid", u"AVG(WIPGBN = '1')"_s, 20},
        {"collect", u"AVG(WIPGBN = '2')"_s, 20},
        {"credit", u"AVG(WIPGBN = '3')"_s, 60},
        {"outgoing", u"AVG(PIKCHK = '1')"_s, 86},
        {"return pickups", u"AVG(PIKCHK = '2')"_s, 11},
        {"courier 03 (4 of 12 customers' draws)", u"AVG(TAKCDE = '03')"_s, 33.3},
        {"not delivered of the results", u"SUM(BAECDE = '05') / SUM(BAECDE <> '')"_s, 3},
        {"taken by someone else of the results", u"SUM(BAECDE = '02') / SUM(BAECDE <> '')"_s, 15},
        {"with C/S records", u"AVG(CSSDAT <> '')"_s, 10},
    };
    int broken = 0;
    for (const auto &share : shares) {
        const double value = TestDatabase::scalar(u"SELECT 100 * "_s + share.sql +
                                                  u" FROM L111 WHERE CUSCDE <> '미등록' AND HANCDE = ''"_s)
                                 .toDouble();
        const bool off = qAbs(value - share.expected) > 2;
        std::printf("datagen bench: %-40s %6.2f %% (drawn at %.1f %%)%s\n", share.name, value, share.expected,
                    off ? "  OFF" : "");
        broken += off ? 1 : 0;
    }
    for (const datagenchecks::Check &c : datagenchecks::invariants(generator.today())) {
        const QString n = TestDatabase::scalar(c.sql);
        if (n != u"0"_s) {
            std::printf("datagen bench: check failed: %s (%s rows)\n", qPrintable(c.name), qPrintable(n));
            ++broken;
        }
    }
    std::printf("datagen bench: %d shares and checks failed\n", broken);
    if (broken > 0)
        return 1;
    bench::keepData(); // the benches after it read the same data
    return 0;
}
