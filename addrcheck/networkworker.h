#pragma once

// The library's own thread for network work. Callers block on it without running an event loop of
// their own, so a waiting call never re-enters the caller's event handlers, and a caller without a
// Qt event loop (or without Qt at all) works the same way.
//
// With a QCoreApplication in the process the thread is a QThread, stopped when the application
// object goes away. Without one the thread creates the library's own QCoreApplication and runs it
// until the library is unloaded.

#include <QString>

#include <functional>

namespace adrilo {

class NetworkWorker
{
public:
    // Runs job on the worker thread and waits for it. The calling thread's lastFailure() is then
    // the first failure job noted, or empty.
    static void run(const std::function<void()> &job);
    // Inside a job: why a request brought no usable answer.
    static void noteFailure(const QString &cause);
    // Of the calling thread's last run(); forgetFailure() empties it.
    static QString lastFailure();
    static void forgetFailure();
};

} // namespace adrilo
