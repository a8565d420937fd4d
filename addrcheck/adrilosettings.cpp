/*
 * Locates the library's ini file and flattens it into a map from "Group/Key" to text. load()
 * builds a complete, independent object each time, so an edited file takes effect at the next call
 * without a restart.
 */
#include "adrilosettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <dlfcn.h>

using namespace Qt::StringLiterals;

namespace adrilo {

namespace {

constexpr int kDefaultTimeoutMs = 30000;

QString libraryFolder()
{
    Dl_info info{};
    // Asks the loader which file contains this very function, which gives the library's folder and
    // not the program's. If that fails, the current directory stands in.
    if (dladdr(reinterpret_cast<void *>(&libraryFolder), &info) == 0 || !info.dli_fname)
        return QDir::currentPath();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

} // namespace

QString Settings::fileName()
{
    const QString named = qEnvironmentVariable("ADRILO_CONFIG");
    if (!named.isEmpty())
        return named;
    return libraryFolder() + u"/adrilo.ini"_s;
}

Settings Settings::load()
{
    Settings s;
    const QString file = fileName();
    if (QFileInfo::exists(file)) {
        QSettings ini(file, QSettings::IniFormat);
        const QStringList keys = ini.allKeys();
        for (const QString &key : keys) {
            const QVariant v = ini.value(key);
            // An unquoted value with commas comes back as a list; the services want the text.
            s.m_values.insert(key, v.typeId() == QMetaType::QStringList ? v.toStringList().join(u',')
                                                                        : v.toString());
        }
    }
    bool ok = false;
    const int timeout = s.value(u"Network/TimeoutMs"_s).toInt(&ok);
    // Zero, a negative number, a non-number or a missing key all give 30000 ms.
    s.m_timeoutMs = ok && timeout > 0 ? timeout : kDefaultTimeoutMs;
    return s;
}

QString Settings::value(const QString &key) const
{
    return m_values.value(key);
}

QUrl Settings::url(const QString &key) const
{
    return QUrl(value(key), QUrl::StrictMode);
}

} // namespace adrilo
