#pragma once

#include <QString>
#include <QVariant>

namespace platform {

// Values of the installation, kept out of the code: service addresses and the
// remote-database credentials. Read from the ini file named by the environment
// variable PARVEX_CONFIG, else "parvex.ini" beside the program.
class InstallationConfig
{
public:
    static InstallationConfig &instance();

    bool load(const QString &path);
    bool isLoaded() const { return m_loaded; }
    QString path() const { return m_path; }

    QString value(const QString &key, const QString &fallback = QString()) const;
    int intValue(const QString &key, int fallback) const;
    void setValue(const QString &key, const QString &value); // in memory only: tests and overrides

    // Name of the scanner schema that SQL texts qualify its tables with.
    static QString pdaSchema();

private:
    InstallationConfig() = default;
    void ensureLoaded();

    bool m_loaded = false;
    bool m_tried = false;
    QString m_path;
    QVariantHash m_values;
};

} // namespace platform
