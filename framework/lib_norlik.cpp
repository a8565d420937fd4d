#include "lib_norlik.h"

QString SanitizeSqlText(const QString &text)
{
    // The look-alikes end up in stored rows, so the code points are fixed.
    // The steps run in this order; each works on the result of the one before.
    QString out = text;
    out.remove(QChar(0x000A));
    out.replace(QChar(0x0060), QChar(0x2032));
    out.replace(QChar(0x002C), QChar(0xFF0C));
    out.replace(QChar(0x0022), QChar(0x2033));
    out.replace(QChar(0x0027), QChar(0x2032));
    out.remove(QChar(0x005C));
    return out;
}
