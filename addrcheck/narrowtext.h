#pragma once

// Conversions between the callers' narrow text (CP949) and Qt's UTF-16, through iconv.

#include "adrilo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace adrilo::NarrowText {

// Null counts as empty text; bytes that are not valid CP949 give nothing.
std::optional<QString> toWide(const char *narrow);
std::optional<QString> toWide(const QByteArray &narrow);

// Every entry of a list; null list = empty list, null entry = empty text.
std::optional<QStringList> toWideList(const AdriloStringList *list);

// Entry i of a list: missing entries (short or null list, null entry) are empty text.
int listCount(const AdriloStringList *list);
std::optional<QString> listItem(const AdriloStringList *list, int index);

// A character that CP949 cannot hold becomes "?".
QByteArray fromWide(const QString &wide);

} // namespace adrilo::NarrowText
