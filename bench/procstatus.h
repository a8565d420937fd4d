#pragma once

// A value of /proc/self/status in KiB ("VmRSS:", "VmHWM:"); 0 where there is none.

#include <QByteArray>
#include <QFile>

inline qint64 statusKiB(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}
