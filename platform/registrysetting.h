#pragma once

#include <QString>
#include <QStringView>

#include <utility>

namespace platform {

// One registry value, declared where it is used with its key and name:
//   const platform::RegistrySetting lastId{SettingsKey, u"LastID"_s};
// Each read or write opens an accessor of its own, with creation allowed.
class RegistrySetting
{
public:
    RegistrySetting(QStringView key, QString name) : m_key(key.toString()), m_name(std::move(name)) {}

    QString read() const;
    bool write(const QString &value) const;

    const QString &key() const { return m_key; }
    const QString &name() const { return m_name; }

private:
    QString m_key;
    QString m_name;
};

} // namespace platform
