#pragma once

#include <QFont>
#include <QStringList>

// The Korean face of the login, lock and member dialogs.
inline QFont shellDialogFont(int pointSize = 9, bool bold = false)
{
    QFont f;
    f.setFamilies({QStringLiteral("굴림"), QStringLiteral("Gulim"), QStringLiteral("Noto Sans CJK KR")});
    f.setPointSize(pointSize);
    f.setBold(bold);
    return f;
}
