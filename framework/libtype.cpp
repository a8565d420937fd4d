/*
 * Writes a button set as bracketed enumerator names in ordinal order and reads such text back; one
 * unknown name rejects the whole text.
 */
#include "libtype.h"

using namespace Qt::StringLiterals;

namespace framework {

QString buttonSetToText(TButtonSet set)
{
    QStringList names;
    for (int i = 0; i < kNickNameCount; ++i) {
        if (set.contains(TNickName(i)))
            names << enumName(TNickName(i));
    }
    return u'[' + names.join(u',') + u']';
}

std::optional<TButtonSet> buttonSetFromText(const QString &text)
{
    QString body = text.trimmed();
    if (!body.startsWith(u'[') || !body.endsWith(u']'))
        return std::nullopt;
    body = body.mid(1, body.size() - 2);
    TButtonSet set;
    // Empty parts are skipped, so "[]" gives an empty set, which differs from the nullopt of
    // malformed text.
    const QStringList parts = body.split(u',', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const auto v = enumFromName<TNickName>(part.trimmed());
        if (!v)
            return std::nullopt;
        set.insert(*v);
    }
    return set;
}

} // namespace framework
