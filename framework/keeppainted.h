#pragma once

namespace framework {

// Long work on the user-interface thread (loads, exports, registrations) calls this as it goes:
// the windows repaint and the gauges move, at most every 50 ms, while user input waits, so no
// second command starts and no picture of a closed dialog stays on the screen.
void keepPainted();

} // namespace framework
