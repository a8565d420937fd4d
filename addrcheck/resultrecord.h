#pragma once

// Building result records: fields joined by "|", records ended by "$" (all but the courier
// address record). A value never carries a separator into a record: "|" is removed from it, so
// every record keeps its width, and so is "$" where it ends records. The DONOT record has no end
// mark, but callers split the JSON results it stands for at "$", so its message loses "$" too.

#include <QString>
#include <QStringList>

namespace adrilo::ResultRecord {

// The value without "|", and without "$" when the record ends with it.
QString field(const QString &value, bool endMark = true);
// Every field cleaned, joined by "|", followed by "$" when endMark is set.
QString record(const QStringList &fields, bool endMark = true);
// "DONOT|" + the message + "|"
QString donot(const QString &message);
QString serverError();
QString localError();

} // namespace adrilo::ResultRecord
