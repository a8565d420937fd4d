#include "resultrecord.h"

using namespace Qt::StringLiterals;

namespace adrilo::ResultRecord {

QString field(const QString &value, bool endMark)
{
    QString cleaned = value;
    cleaned.remove(u'|');
    if (endMark)
        cleaned.remove(u'$');
    return cleaned;
}

QString record(const QStringList &fields, bool endMark)
{
    QString out;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += u'|';
        out += field(fields.at(i), endMark);
    }
    if (endMark)
        out += u'$';
    return out;
}

QString donot(const QString &message)
{
    return u"DONOT|"_s + field(message) + u'|';
}

QString serverError()
{
    return u"DONOT|Server error|"_s;
}

QString localError()
{
    return u"DONOT|Local error|"_s;
}

} // namespace adrilo::ResultRecord
