// parvex-datagen: fills the database of an installation's data service with the
// generated delivery data (the demo or the benchmark scale).

#include "datagenerator.h"
#include "orderworkbook.h"

#include "platform/installationconfig.h"
#include "platform/tremotedbdatabase.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The text can hold Korean messages, so it is converted to the encoding of the locale. The flush
// brings it out at once even when stdout is a pipe.
void out(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

// Returns 0 when the data or the order file was written, 1 when the work itself failed and 2 when
// options or settings kept it from starting. Ranges are checked only by validate() inside run(),
// so --waybills 0 ends with 1, not 2.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Writes generated customers, agencies, staff, waybills, progress rows, "
                                     u"scans and C/S records into the "
                                     u"database of the data service named in the installation settings."_s);
    parser.addHelpOption();
    const QCommandLineOption config(u"config"_s, u"installation settings (parvex.ini); else PARVEX_CONFIG"_s,
                                    u"file"_s);
    const QCommandLineOption scale(u"scale"_s, u"demo (default) or bench"_s, u"scale"_s, u"demo"_s);
    // The default text counts only for the order file, which reads value() directly; number()
    // below skips an option that was not given.
    const QCommandLineOption seed(u"seed"_s, u"seed of the draws"_s, u"n"_s, u"1"_s);
    const QCommandLineOption today(u"today"_s, u"date generated up to, YYYYMMDD (default: the server's)"_s,
                                   u"date"_s);
    // There is no default here: isSet() decides whether the scale's own count is replaced.
    const QCommandLineOption waybills(u"waybills"_s, u"waybills instead of the scale's"_s, u"n"_s);
    const QCommandLineOption days(u"days"_s, u"receipt days instead of the scale's"_s, u"n"_s);
    const QCommandLineOption customers(u"customers"_s, u"generated customers instead of the scale's"_s,
                                       u"n"_s);
    const QCommandLineOption orderWorkbook(
        u"order-workbook"_s, u"writes an order file of 누리쇼핑몰 (PX00002, layout 1) instead, no database"_s,
        u"file"_s);
    const QCommandLineOption orderRows(u"rows"_s, u"orders of the order file (default 20)"_s, u"n"_s,
                                       u"20"_s);
    const QCommandLineOption repeated(
        u"repeat-waybill"_s, u"every n-th order repeats the waybill number before it"_s, u"n"_s, u"0"_s);
    const QCommandLineOption island(
        u"island"_s, u"every n-th order goes to 울릉도, which the courier does not serve"_s, u"n"_s, u"0"_s);
    parser.addOptions(
        {config, scale, seed, today, waybills, days, customers, orderWorkbook, orderRows, repeated, island});
    parser.process(app);

    // This branch comes before the settings are read, so an order file can be made without an
    // installation. The scale and the waybill counts play no part in it.
    if (parser.isSet(orderWorkbook)) {
        datagen::OrderWorkbook::Options o;
        bool good = false;
        o.rows = parser.value(orderRows).toInt(&good);
        bool goodRepeat = false;
        o.repeatedWaybillEvery = parser.value(repeated).toInt(&goodRepeat);
        bool goodIsland = false;
        o.islandEvery = parser.value(island).toInt(&goodIsland);
        bool goodSeed = false;
        o.seed = parser.value(seed).toUInt(&goodSeed);
        // Options not given parse from their defaults. Negative intervals pass, since rows() takes
        // anything below 1 as none; zero rows give a file with the title row alone.
        if (!good || !goodRepeat || !goodIsland || !goodSeed || o.rows < 0) {
            out(u"parvex-datagen: numbers expected\n"_s);
            return 2;
        }
        QString error;
        if (!datagen::OrderWorkbook::write(parser.value(orderWorkbook), o, &error)) {
            out(u"parvex-datagen: %1\n"_s.arg(error));
            return 1;
        }
        out(u"parvex-datagen: %1 orders in %2\n"_s.arg(o.rows).arg(parser.value(orderWorkbook)));
        return 0;
    }

    datagen::GeneratorOptions options;
    // The scale fills the whole structure, so it has to come before the single overrides: --scale
    // bench --waybills 5000 keeps 90 days and 2,000 customers.
    if (parser.value(scale) == u"bench"_s)
        options = datagen::GeneratorOptions::bench();
    else if (parser.value(scale) == u"demo"_s)
        options = datagen::GeneratorOptions::demo();
    else {
        out(u"parvex-datagen: unknown scale %1 (demo or bench)\n"_s.arg(parser.value(scale)));
        return 2;
    }
    bool ok = true;
    // Leaves the target alone when the option is missing or not a number. A failure stays in ok
    // across the calls, so one check after the last call is enough.
    const auto number = [&](const QCommandLineOption &o, int &target) {
        if (!parser.isSet(o))
            return;
        bool good = false;
        const int v = parser.value(o).toInt(&good);
        ok = ok && good;
        if (good)
            target = v;
    };
    int seedValue = 1;
    number(seed, seedValue);
    options.seed = quint32(seedValue);
    number(waybills, options.waybills);
    number(days, options.days);
    number(customers, options.customers);
    // Empty when not given; the generator then takes the server's date.
    options.today = parser.value(today);
    if (!ok) {
        out(u"parvex-datagen: numbers expected\n"_s);
        return 2;
    }

    platform::InstallationConfig &cfg = platform::InstallationConfig::instance();
    if (parser.isSet(config) && !cfg.load(parser.value(config))) {
        out(u"parvex-datagen: cannot read %1\n"_s.arg(parser.value(config)));
        return 2;
    }
    if (!cfg.isLoaded()) {
        out(u"parvex-datagen: no installation settings (--config or PARVEX_CONFIG)\n"_s);
        return 2;
    }
    // Declared before the generator, which keeps a pointer to it. The address and the login have
    // to be set before run(), because the parallel connections copy them from this object.
    TRemoteDBDatabase db;
    db.setServerUri(cfg.value(u"RemoteDB/DataServiceUri"_s));
    db.setUserName(cfg.value(u"RemoteDB/UserName"_s));
    db.setPassword(cfg.value(u"RemoteDB/Password"_s));
    db.setClientId(u"parvex-datagen"_s);
    // One statement writes up to a million rows.
    db.setRequestTimeout(qMax(cfg.intValue(u"RemoteDB/RequestTimeout"_s, 120), 900));

    datagen::DataGenerator generator(&db);
    const bool done = generator.run(options);
    // Printed after a failure too: the list then holds the statements that succeeded, including
    // those whose rows were rolled back afterwards.
    for (const datagen::DataGenerator::Step &s : generator.steps())
        out(u"%1  %2 rows  %3 ms\n"_s.arg(s.name, -24).arg(s.rows, 9).arg(s.ms, 7));
    if (!done) {
        out(u"parvex-datagen: %1\n"_s.arg(generator.errorText()));
        return 1;
    }
    // today() gives the date really used, also when options.today was left empty.
    out(u"parvex-datagen: generated up to %1 with seed %2 in %3 ms\n"_s.arg(generator.today())
            .arg(options.seed)
            .arg(generator.totalMs()));
    db.Disconnect();
    return 0;
}
