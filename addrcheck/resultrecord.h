#pragma once

// Building result records: fields joined by "|", records ended by "$". A value never carries a
// separator into a record: "|" and "$" are removed from it, so every record keeps its width.

#include <QString>
#include <QStringList>

namespace ResultRecord {

QString field(const QString &value);
// Every field cleaned, joined by "|", followed by "$" when endMark is set.
QString record(const QStringList &fields, bool endMark = true);
// "DONOT|" + the message + "|"
QString donot(const QString &message);
QString serverError();
QString localError();

} // namespace ResultRecord
