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
