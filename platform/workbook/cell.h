#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace workbook {

enum class CellType : quint8 { Empty, Text, Number, Boolean, DateTime, Error };

// One cell's value as the file stores it. A formula cell holds the result the
// program that saved the file computed (isFormula()); it is never recomputed.
class Cell
{
public:
    Cell() = default;
    static Cell makeText(const QString &text);
    static Cell makeNumber(double value);
    static Cell makeBoolean(bool value);
    // serial: days since 1899-12-30, the fraction being the time of day.
    // showsDate/showsTime: what the cell's format shows (both false counts as a date);
    // elapsed: a time that counts its hours past a day ("[h]:mm" shows 1.5 as 36:00).
    static Cell makeDateTime(double serial, bool showsDate, bool showsTime, bool elapsed = false);
    static Cell makeError(const QString &code);
    // A formula whose result the file does not hold.
    static Cell makeUncomputedFormula();
    Cell asFormulaResult() const;

    CellType type() const { return m_type; }
    bool isEmpty() const { return m_type == CellType::Empty && !isFormula(); }
    bool isError() const { return m_type == CellType::Error; }
    bool isFormula() const { return m_flags & FormulaFlag; }

    QString textValue() const;  // Text; empty otherwise
    double numberValue() const; // Number, Boolean (1 or 0), DateTime (the serial); 0 otherwise
    bool booleanValue() const;  // Boolean
    QDate dateValue() const;    // DateTime
    QTime timeValue() const;    // DateTime, to the second
    QDateTime dateTimeValue() const;
    bool showsDate() const { return m_flags & DateFlag; }
    bool showsTime() const { return m_flags & TimeFlag; }
    QString errorCode() const; // Error: "#DIV/0!", "#N/A", ...

    // The text of the cell as imports read it: an error gives "", a date
    // "yyyy-MM-dd" (a time-only value "HH:mm:ss", an elapsed time its hours in full: "36:00:00"), another
    // number "###0.###" (no thousands separator, at most three decimals, no trailing zeros), a boolean
    // "TRUE"/"FALSE", text as it stands (leading zeros kept, not trimmed).
    QString text() const;
    // The value as the sheet shows it in a plain grid: numbers to 15
    // significant digits, dates with their time when the format shows one,
    // errors as their code.
    QString displayText() const;

    bool operator==(const Cell &other) const = default;

private:
    enum Flag : quint8 { FormulaFlag = 1, DateFlag = 2, TimeFlag = 4, ElapsedFlag = 8 };
    QString m_text; // Text, Error
    double m_number = 0;
    CellType m_type = CellType::Empty;
    quint8 m_flags = 0;
};

// Days since 1899-12-30 of a date and time; and back, rounded to the second.
double serialFromDateTime(const QDate &date, const QTime &time);
QDateTime dateTimeFromSerial(double serial);
// "###0.###": the number rounded to three decimals, without trailing zeros.
QString formatNumberPlain(double value);

} // namespace workbook
