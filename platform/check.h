#pragma once

// A check that holds in release builds too. A false condition is a programmer
// error: it is logged under "parvex.check" with the condition, file and line,
// and then the fallback runs, so the program goes on in a defined way.
//
//   PARVEX_CHECK(screen, return);
//   PARVEX_CHECK(index < m_rows.size(), return QString());
//   PARVEX_CHECK(owner, owner = QApplication::activeWindow());
//
// The fallback runs in the caller's scope, so return, break and continue act
// on the caller. The macro takes its semicolon; inside an if or else, give it
// braces. Qt Core only: every library may use it.

#include <QLoggingCategory>

inline const QLoggingCategory &lcCheck()
{
    static const QLoggingCategory category("parvex.check");
    return category;
}

namespace platform {

[[gnu::cold, gnu::noinline]] inline void checkFailed(const char *condition, const char *file, int line)
{
    QMessageLogger(file, line, nullptr, lcCheck().categoryName())
        .critical(lcCheck(), "check failed: %s (%s:%d)", condition, file, line);
}

} // namespace platform

#define PARVEX_CHECK(cond, action)                                                                           \
    if (Q_LIKELY(cond)) {                                                                                    \
    } else {                                                                                                 \
        ::platform::checkFailed(#cond, __FILE__, __LINE__);                                                  \
        action;                                                                                              \
    }                                                                                                        \
    do {                                                                                                     \
    } while (false)
