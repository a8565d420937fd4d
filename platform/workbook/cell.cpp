#include "cell.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace workbook {

namespace {

const QDate kEpoch(1899, 12, 30);

// Days as hours, minutes and seconds, the hours in full: 1.5 is "36:00:00".
QString elapsedText(double days)
{
    const double seconds = std::round(std::fabs(days) * 86400.0);
    if (!std::isfinite(seconds) || seconds > 86400.0 * 3'000'000)
        return u"00:00:00"_s;
    const qint64 s = qint64(seconds);
    const auto two = [](qint64 n) { return QString::number(n).rightJustified(2, u'0'); };
    return (days < 0 && s > 0 ? u"-"_s : QString()) + two(s / 3600) + u':' + two(s / 60 % 60) + u':' +
           two(s % 60);
}

} // namespace

Cell Cell::makeText(const QString &text)
{
    Cell c;
    c.m_type = CellType::Text;
    c.m_text = text;
    return c;
}

Cell Cell::makeNumber(double value)
{
    Cell c;
    c.m_type = CellType::Number;
    c.m_number = std::isfinite(value) ? value : 0.0;
    return c;
}

Cell Cell::makeBoolean(bool value)
{
    Cell c;
    c.m_type = CellType::Boolean;
    c.m_number = value ? 1 : 0;
    return c;
}

Cell Cell::makeDateTime(double serial, bool showsDate, bool showsTime, bool elapsed)
{
    Cell c;
    c.m_type = CellType::DateTime;
    c.m_number = std::isfinite(serial) ? serial : 0.0;
    if (!showsDate && !showsTime)
        showsDate = true;
    c.m_flags = (showsDate ? DateFlag : 0) | (showsTime ? TimeFlag : 0) |
                (elapsed && showsTime && !showsDate ? ElapsedFlag : 0);
    return c;
}

Cell Cell::makeError(const QString &code)
{
    Cell c;
    c.m_type = CellType::Error;
    c.m_text = code;
    return c;
}

Cell Cell::makeUncomputedFormula()
{
    Cell c;
    c.m_flags = FormulaFlag;
    return c;
}

Cell Cell::asFormulaResult() const
{
    Cell c = *this;
    c.m_flags |= FormulaFlag;
    return c;
}

QString Cell::textValue() const
{
    return m_type == CellType::Text ? m_text : QString();
}

double Cell::numberValue() const
{
    return m_number;
}

bool Cell::booleanValue() const
{
    return m_type == CellType::Boolean && m_number != 0;
}

QDate Cell::dateValue() const
{
    return m_type == CellType::DateTime ? dateTimeFromSerial(m_number).date() : QDate();
}

QTime Cell::timeValue() const
{
    return m_type == CellType::DateTime ? dateTimeFromSerial(m_number).time() : QTime();
}

QDateTime Cell::dateTimeValue() const
{
    return m_type == CellType::DateTime ? dateTimeFromSerial(m_number) : QDateTime();
}

QString Cell::errorCode() const
{
    return m_type == CellType::Error ? m_text : QString();
}

QString Cell::text() const
{
    switch (m_type) {
    case CellType::Empty:
    case CellType::Error:
        return {};
    case CellType::Text:
        return m_text;
    case CellType::Number:
        return formatNumberPlain(m_number);
    case CellType::Boolean:
        return m_number != 0 ? u"TRUE"_s : u"FALSE"_s;
    case CellType::DateTime: {
        if (m_flags & ElapsedFlag)
            return elapsedText(m_number);
        const QDateTime dt = dateTimeFromSerial(m_number);
        return showsDate() ? dt.date().toString(u"yyyy-MM-dd"_s) : dt.time().toString(u"HH:mm:ss"_s);
    }
    }
    return {};
}

QString Cell::displayText() const
{
    switch (m_type) {
    case CellType::Number:
        return QString::number(m_number, 'g', 15);
    case CellType::Error:
        return m_text;
    case CellType::DateTime: {
        const QDateTime dt = dateTimeFromSerial(m_number);
        if (showsDate() && showsTime())
            return dt.toString(u"yyyy-MM-dd HH:mm:ss"_s);
        return text();
    }
    default:
        return text();
    }
}

double serialFromDateTime(const QDate &date, const QTime &time)
{
    const double days = double(kEpoch.daysTo(date));
    const double seconds = time.isValid() ? time.msecsSinceStartOfDay() / 1000.0 : 0.0;
    return days + seconds / 86400.0;
}

QDateTime dateTimeFromSerial(double serial)
{
    // Whole seconds: a serial of 0.99999999 is midnight of the next day, as the sheet shows it.
    const double totalSeconds = std::round(serial * 86400.0);
    const double maxSeconds = 86400.0 * 3'000'000; // far beyond any calendar a sheet uses
    if (!std::isfinite(totalSeconds) || std::fabs(totalSeconds) > maxSeconds)
        return QDateTime(kEpoch, QTime(0, 0), Qt::UTC);
    const qint64 secs = qint64(totalSeconds);
    qint64 days = secs / 86400;
    qint64 rest = secs % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    return QDateTime(kEpoch.addDays(days), QTime(0, 0).addSecs(int(rest)), Qt::UTC);
}

QString formatNumberPlain(double value)
{
    if (!std::isfinite(value))
        return u"0"_s;
    QString s = QString::number(value, 'f', 3);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    if (s == u"-0"_s)
        s = u"0"_s;
    return s;
}

} // namespace workbook
