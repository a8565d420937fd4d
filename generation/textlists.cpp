#include "textlists.h"

#include "framework/lib_general.h"

QStringList wf_Rtn_StringList(const QString &text, const QString &separator)
{
    if (separator.isEmpty())
        return {text};
    return text.split(separator, Qt::KeepEmptyParts);
}

QStringList wf_Rtn_StringList2(const QString &str, const QString &aguumsk)
{
    return gf_SplitList(str, aguumsk);
}

namespace generation {

// Most cells hold none of the parts: only a part that is there is replaced.
QString removeAll(QString text, std::initializer_list<QStringView> parts)
{
    for (QStringView p : parts) {
        if (text.contains(p))
            text.remove(p.toString());
    }
    return text;
}

QString blankAll(QString text, std::initializer_list<QStringView> parts)
{
    for (QStringView p : parts) {
        if (text.contains(p))
            text.replace(p.toString(), QStringLiteral(" "));
    }
    return text;
}

} // namespace generation
