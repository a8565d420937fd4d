#pragma once

// What the benchmark programs share: cases timed in turn, the figures they
// report, and giving up.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace bench {

// Runs the cases in turn, round after round, so that each sees the machine
// as loaded as the others; the best time of each counts.
inline std::vector<double> bestOfRounds(const std::vector<std::function<void()>> &cases, int rounds = 5)
{
    std::vector<double> bestMs(cases.size(), 1e300);
    for (int r = 0; r < rounds; ++r) {
        for (size_t i = 0; i < cases.size(); ++i) {
            QElapsedTimer t;
            t.start();
            cases[i]();
            bestMs[i] = std::min(bestMs[i], t.nsecsElapsed() / 1e6);
        }
    }
    return bestMs;
}

// Prints one figure of the bench as "name unit: value (goal ...)". When
// PARVEX_BENCH_FIGURES names a file, the figure is also appended to it as one
// tab-separated line: program, name, unit, value, goal; scripts/bench-scale.sh
// sets it per scale and puts the scales side by side. The goal is only shown:
// a bench fails on wrong results, never on speed.
inline void report(const char *name, double value, const char *unit, const char *goal, int decimals = 0)
{
    const char *space = *unit ? " " : "";
    std::printf("%s%s%s: %.*f", name, space, unit, decimals, value);
    if (*goal)
        std::printf(" (goal %s)", goal);
    std::printf("\n");
    std::fflush(stdout);
    const QByteArray path = qgetenv("PARVEX_BENCH_FIGURES");
    if (path.isEmpty())
        return;
    if (std::FILE *out = std::fopen(path.constData(), "a")) {
        std::fprintf(out, "%s\t%s\t%s\t%.*f\t%s\n", qPrintable(QCoreApplication::applicationName()), name,
                     unit, decimals, value, goal);
        std::fclose(out);
    }
}

// The goals the inquiry benches share: a page or a search within a second at
// ten times the data, a screen's own work within half its statements' time.
inline constexpr const char *kPageGoal = "< 1000 at 10x";
inline constexpr const char *kRatioGoal = "<= 1.5";

[[noreturn]] inline void die(const char *what, const QString &detail)
{
    std::fprintf(stderr, "bench: %s: %s\n", what, qPrintable(detail));
    std::exit(1);
}

} // namespace bench
