#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

// Accessor of the current user's registry: HKEY_CURRENT_USER on Windows, one
// per-user settings file elsewhere (NORLIK/Registry), whose groups are the key
// paths. Key paths are written as "\SOFTWARE\NORLIK\Parvex\info".
//
// Key and value names compare without regard to letter case, as the registry
// does: an existing name keeps its stored spelling, a new one is stored as
// first written. All values are strings; a missing value reads as empty.
// Every accessor sees the writes of every other one.
class TRegistry
{
public:
    TRegistry();
    ~TRegistry();
    TRegistry(const TRegistry &) = delete;
    TRegistry &operator=(const TRegistry &) = delete;

    // Opens the key, creating it when missing. False for an empty path.
    bool openKey(QStringView key);
    void closeKey();
    bool isOpen() const { return !m_key.isEmpty(); }
    QString currentKey() const;

    // Values of the open key.
    QString readString(const QString &name) const;
    bool writeString(const QString &name, const QString &value);
    bool valueExists(const QString &name) const;
    QStringList valueNames() const;
    bool deleteValue(const QString &name);

    // Deletes a key with its values and subkeys; false when it does not exist.
    bool deleteKey(QStringView key);

private:
    struct Resolved
    {
        QString group;       // QSettings group, stored spellings where they exist
        bool exists = false; // every segment already stored
    };
    Resolved resolve(const QStringList &segments) const;
    QString storedValueName(const QString &group, const QString &name) const;
    bool flush();

    std::unique_ptr<QSettings> m_settings;
    QStringList m_key;
};
