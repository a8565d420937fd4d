#pragma once

#include <QString>

// A scanner file's line of that length, dots but for the number at position
// at (from 1, 13 characters), the date 25 and the time 33 positions later.
inline QString scannerLine(int length, int at, const QString &number, const QString &date,
                           const QString &time)
{
    QString l(length, u'.');
    l.replace(at - 1, 13, number.leftJustified(13, u' '));
    l.replace(at + 24, 8, date);
    l.replace(at + 32, 4, time);
    return l;
}
