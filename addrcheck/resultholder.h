#pragma once

// The last result of one group of exports, handed to the caller as narrow text. The text stays
// valid until the group's next call or until the library is unloaded.

#include "networkworker.h"

#include <QByteArray>
#include <QString>

#include <mutex>

namespace adrilo {

class ResultHolder
{
public:
    // Held for a whole export call: calls of one group never overlap. Every export starts here,
    // so the calling thread's failure note starts empty with it.
    std::unique_lock<std::mutex> lockCall()
    {
        NetworkWorker::forgetFailure();
        return std::unique_lock(m_callMutex);
    }

    void clear() { m_text.clear(); }
    const char *store(const QString &result);
    const char *text() const { return m_text.constData(); }

private:
    std::mutex m_callMutex;
    QByteArray m_text;
};

} // namespace adrilo
