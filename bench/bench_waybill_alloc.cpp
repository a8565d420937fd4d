// Allocation rate of waybill numbers and batch numbers through the real server:
// one client program alone, then four at once.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

#include "platform/sqlquote.h"
#include "tests/support/allocclients.h"
#include "tests/support/testdatabase.h"

using namespace Qt::StringLiterals;

namespace {

// Times client processes that allocate numbers over the same J110 and J112 tables, and prints
// their throughput and the statements the server ran meanwhile. Each run resets the tables, starts
// its clients, waits for them and counts their output lines into a Figure, which is then turned
// into rates. The runs must follow one another, because they share those tables and a server-wide
// statement counter.
struct Figure
{
    int numbers = 0;
    int errors = 0;
    qint64 msecs = 0;
    qint64 statements = 0; // the server's, while the clients ran
};

// Statements the database server has run so far (all sessions).
qint64 questions()
{
    // Global status covers every session, so statements from other users of the server during a
    // run count towards the clients.
    return TestDatabase::scalar(u"SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS WHERE "
                                u"VARIABLE_NAME = 'QUESTIONS'"_s)
        .toLongLong();
}

Figure run(int clients, const QString &mode, int perClient)
{
    // Both tables are reset so that one client and four start from the same numbering state.
    TestDatabase::exec(u"DELETE FROM J110"_s);
    TestDatabase::exec(u"DELETE FROM J112"_s);
    TestDatabase::exec(
        u"INSERT INTO J110 (TAKCDE, TAKCD1, FIXNUM, USECHK, FRMNUM, TOONUM, CURNUM, NXTNUM, NXTFRM, "
        u"NXTTOO) VALUES ('04', '', 51, 'Y', 0, 999999, 0, 52, 0, 999999)"_s);
    AllocClients procs(QStringLiteral(KDM_ALLOC_CLIENT));
    const qint64 questionsBefore = questions();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < clients; ++i)
        procs.start(TestDatabase::dataUri(), TestDatabase::lockUri(), mode, perClient);
    Figure f;
    // A failed wait returns a Figure still all zero, so its line shows zero rates.
    if (!procs.waitAll(600000))
        return f;
    // Read before the counter query, whose time would otherwise be included; the clients' start-up
    // is.
    f.msecs = t.elapsed();
    f.statements = questions() - questionsBefore;
    for (const QString &l : procs.allLines()) {
        if (l.startsWith(u"N "_s) || l.startsWith(u"B "_s))
            ++f.numbers;
        else if (l.startsWith(u"E "_s))
            ++f.errors;
    }
    return f;
}

void report(const char *what, const Figure &f)
{
    // 4000 numbers in 2000 ms give 2000.0 per second; zero divisors yield 0.
    const double rate = f.msecs > 0 ? f.numbers * 1000.0 / double(f.msecs) : 0;
    const double perNumber = f.numbers > 0 ? double(f.statements) / f.numbers : 0;
    std::printf("%-40s %6d in %6lld ms = %8.1f per second (%d failed), %.2f statements each\n", what,
                f.numbers, static_cast<long long>(f.msecs), rate, f.errors, perNumber);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!TestDatabase::setUp()) {
        std::fprintf(stderr, "%s\n", qPrintable(TestDatabase::errorText()));
        return 1;
    }
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000;
    report("waybill numbers, 1 client", run(1, u"numbers"_s, n));
    report("waybill numbers, 4 clients together", run(4, u"numbers"_s, n));
    report("batch numbers, 1 client", run(1, u"batch"_s, n));
    report("batch numbers, 4 clients together", run(4, u"batch"_s, n));
    return 0;
}
