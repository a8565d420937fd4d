#pragma once

// The library's installation settings: service addresses, the request time-out and the ids and
// credentials the services expect. Read afresh for every call, so nothing is kept between calls.
//
// File: the ini named by the environment variable ADRILO_CONFIG, else "adrilo.ini" beside the
// library file. A missing file or key leaves the value empty, which makes the call fail like an
// unreachable service.

#include <QHash>
#include <QString>
#include <QUrl>

namespace adrilo {

class Settings
{
public:
    static Settings load();
    static QString fileName();

    QString value(const QString &key) const;
    QUrl url(const QString &key) const;
    int timeoutMs() const { return m_timeoutMs; }

private:
    QHash<QString, QString> m_values;
    int m_timeoutMs = 30000;
};

} // namespace adrilo
