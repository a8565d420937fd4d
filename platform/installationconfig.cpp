/*
 * Loads the ini file once, on the first use of instance(), into a hash with lower-cased keys, from
 * which later lookups are answered. Values set in memory go into the same hash.
 */
#include "installationconfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace platform {

InstallationConfig &InstallationConfig::instance()
{
    static InstallationConfig config;
    config.ensureLoaded();
    return config;
}

void InstallationConfig::ensureLoaded()
{
    if (m_tried)
        return;
    // Set before the attempt, so a missing file is not looked for again on each call. Without the
    // environment variable, the application object must therefore exist at the first call.
    m_tried = true;
    QString path = qEnvironmentVariable("PARVEX_CONFIG");
    if (path.isEmpty() && QCoreApplication::instance())
        path = QDir(QCoreApplication::applicationDirPath()).filePath(u"parvex.ini"_s);
    if (!path.isEmpty() && QFileInfo::exists(path))
        load(path);
}

bool InstallationConfig::load(const QString &path)
{
    m_tried = true;
    if (!QFileInfo::exists(path))
        return false;
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return false;
    // Old values go only after the new file was read, so a failed load keeps them.
    m_values.clear();
    const QStringList keys = ini.allKeys();
    for (const QString &k : keys)
        m_values.insert(k.toLower(), ini.value(k));
    m_path = path;
    m_loaded = true;
    return true;
}

QString InstallationConfig::value(const QString &key, const QString &fallback) const
{
    // A key present with an empty value yields that empty value, not the fallback.
    const auto it = m_values.constFind(key.toLower());
    return it == m_values.constEnd() ? fallback : it->toString();
}

int InstallationConfig::intValue(const QString &key, int fallback) const
{
    bool ok = false;
    const int n = value(key).toInt(&ok);
    return ok ? n : fallback;
}

void InstallationConfig::setValue(const QString &key, const QString &value)
{
    m_values.insert(key.toLower(), value);
}

QString InstallationConfig::pdaSchema()
{
    return instance().value(u"Database/PdaSchema"_s, u"NORLIK_PDADB"_s);
}

} // namespace platform
