#pragma once

#include <functional>

namespace framework {

// Long work on the user-interface thread (loads, exports, registrations) calls this as it goes:
// the windows repaint and the gauges move, at most every 50 ms, while user input waits, so no
// second command starts and no picture of a closed dialog stays on the screen.
void keepPainted();
// The same, with beforePaint run just before each repaint and only then: a gauge set per row
// would repaint per row.
void keepPainted(const std::function<void()> &beforePaint);
// The least time between two repaints (50 ms); tests that watch every step set 0. Returns the one before.
int setKeepPaintedInterval(int ms);

} // namespace framework
