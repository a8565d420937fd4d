#pragma once

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>

// Process-wide date and time formats and the conversions that follow them.
// The data module sets them when it is created; every date conversion of the
// program reads them from here.
struct FormatSettings
{
    static inline QChar DateSeparator = u'/';
    static inline QString ShortDateFormat = QStringLiteral("yyyy/mm/dd");
    static inline QChar TimeSeparator = u':';
    static inline QChar DecimalSeparator = u'.';
};

// Formats with the format letters of the system, case-insensitive: Y year
// (four digits, two for "YY"), M month, D day, H hour 00-23, N minutes,
// S seconds; an M whose nearest letter before it is an H means minutes; a
// doubled letter pads to two digits; ":" is the time separator, "/" the date
// separator; text between double or single quotes and every other character
// is copied.
QString FormatDateTime(const QString &format, const QDateTime &value);

// Reads a date written with ShortDateFormat and DateSeparator; false for a
// text that is not a real calendar date.
bool TryStrToDate(const QString &text, QDate &out);
QString DateToStr(const QDate &date);
