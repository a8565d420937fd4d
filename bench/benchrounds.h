#pragma once

// What the benchmark programs share: cases timed in turn, and giving up.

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

[[noreturn]] inline void die(const char *what, const QString &detail)
{
    std::fprintf(stderr, "bench: %s: %s\n", what, qPrintable(detail));
    std::exit(1);
}

} // namespace bench
