#pragma once

// Code 128 bars of a text, encoded by zint: where each bar starts and how wide
// it is, in modules (the narrowest bar), without quiet zones.

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace framework::report {

struct Code128
{
    int modules = 0;                 // width of the whole symbol
    QList<std::pair<int, int>> bars; // start and width of each bar
};

// Empty, with the reason, for a text Code 128 cannot carry (empty, or beyond ASCII).
std::optional<Code128> encodeCode128(const QString &data, QString *error = nullptr);

} // namespace framework::report
