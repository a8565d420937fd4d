#include "lib_norlik.h"

using namespace Qt::StringLiterals;

QString SanitizeSqlText(const QString &text)
{
    QString s = text;
    s.remove(u'\n');
    s.replace(u'`', QChar(0x2032));
    s.replace(u',', QChar(0xFF0C));
    s.replace(u'"', QChar(0x2033));
    s.replace(u'\'', QChar(0x2032));
    s.remove(u'\\');
    return s;
}
