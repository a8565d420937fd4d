#include "tregistry.h"

#include "check.h"
#include "logging.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

QStringList splitKey(QStringView key)
{
    QStringList parts;
    for (const QStringView part : key.split(u'\\', Qt::SkipEmptyParts))
        parts.append(part.toString());
    return parts;
}

// QSettings treats both slashes as separators; a registry name holds neither here.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\');
}

QString findCaseInsensitive(const QStringList &names, const QString &name)
{
    for (const QString &n : names) {
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return n;
    }
    return {};
}

QString joinGroup(const QString &group, const QString &name)
{
    return group.isEmpty() ? name : group + u'/' + name;
}

} // namespace

TRegistry::TRegistry()
{
#ifdef Q_OS_WIN
    m_settings = std::make_unique<QSettings>(u"HKEY_CURRENT_USER"_s, QSettings::NativeFormat);
#else
    m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, u"NORLIK"_s,
                                             u"Registry"_s);
#endif
}

TRegistry::~TRegistry() = default;

bool TRegistry::openKey(QStringView key)
{
    const QStringList segments = splitKey(key);
    if (segments.isEmpty()) {
        qCWarning(lcPlatform) << "empty key path";
        return false;
    }
    for (const QString &s : segments) {
        if (!isPlainName(s)) {
            qCWarning(lcPlatform) << "invalid key path" << key;
            return false;
        }
    }
    // Pick up what other programs (the updater) wrote since this process read the file.
    m_settings->sync();
    m_key = segments;
    return true;
}

void TRegistry::closeKey()
{
    m_key.clear();
}

QString TRegistry::currentKey() const
{
    return m_key.isEmpty() ? QString() : u'\\' + m_key.join(u'\\');
}

TRegistry::Resolved TRegistry::resolve(const QStringList &segments) const
{
    Resolved r;
    r.exists = true;
    for (const QString &segment : segments) {
        QString stored;
        if (r.exists) {
            QStringList children;
            if (r.group.isEmpty()) {
                children = m_settings->childGroups();
            } else {
                m_settings->beginGroup(r.group);
                children = m_settings->childGroups();
                m_settings->endGroup();
            }
            stored = findCaseInsensitive(children, segment);
        }
        if (stored.isEmpty()) {
            r.exists = false;
            stored = segment;
        }
        r.group = joinGroup(r.group, stored);
    }
    return r;
}

QString TRegistry::storedValueName(const QString &group, const QString &name) const
{
    m_settings->beginGroup(group);
    const QString stored = findCaseInsensitive(m_settings->childKeys(), name);
    m_settings->endGroup();
    return stored;
}

bool TRegistry::flush()
{
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        qCWarning(lcPlatform) << "cannot write" << m_settings->fileName();
        return false;
    }
    return true;
}

QString TRegistry::readString(const QString &name) const
{
    PARVEX_CHECK(isOpen(), return {});
    if (!isPlainName(name))
        return {};
    const Resolved key = resolve(m_key);
    if (!key.exists)
        return {};
    const QString stored = storedValueName(key.group, name);
    if (stored.isEmpty())
        return {};
    return m_settings->value(joinGroup(key.group, stored)).toString();
}

bool TRegistry::writeString(const QString &name, const QString &value)
{
    PARVEX_CHECK(isOpen(), return false);
    if (!isPlainName(name))
        return false;
    const Resolved key = resolve(m_key);
    QString stored = key.exists ? storedValueName(key.group, name) : QString();
    if (stored.isEmpty())
        stored = name;
    m_settings->setValue(joinGroup(key.group, stored), value);
    return flush();
}

bool TRegistry::valueExists(const QString &name) const
{
    if (!isOpen() || !isPlainName(name))
        return false;
    const Resolved key = resolve(m_key);
    return key.exists && !storedValueName(key.group, name).isEmpty();
}

QStringList TRegistry::valueNames() const
{
    if (!isOpen())
        return {};
    const Resolved key = resolve(m_key);
    if (!key.exists)
        return {};
    m_settings->beginGroup(key.group);
    const QStringList names = m_settings->childKeys();
    m_settings->endGroup();
    return names;
}

bool TRegistry::deleteValue(const QString &name)
{
    PARVEX_CHECK(isOpen(), return false);
    if (!isPlainName(name))
        return false;
    const Resolved key = resolve(m_key);
    if (!key.exists)
        return false;
    const QString stored = storedValueName(key.group, name);
    if (stored.isEmpty())
        return false;
    m_settings->remove(joinGroup(key.group, stored));
    return flush();
}

bool TRegistry::deleteKey(QStringView key)
{
    const QStringList segments = splitKey(key);
    if (segments.isEmpty())
        return false;
    m_settings->sync();
    const Resolved target = resolve(segments);
    if (!target.exists)
        return false;
    m_settings->remove(target.group);
    return flush();
}
