#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Shared helpers of every screen: date texts (YYYYMMDD), character classes,
// substring removal, tokens, fills and telephone numbers. No state, no widgets.
//
// Routines whose input may be no date or no number answer std::optional:
// nothing when the conversion failed, which the caller must handle (typed text
// gets a message). gf_AddDays keeps its plain text for the dates the program
// itself made (the server's date); typed dates go through gf_AddDaysChecked.

bool gf_IsDate(const QString &text);
bool gf_IsLeapYear(int year);
QString gf_LastDay(const QString &yyyymm);
// a - b in days; nothing when either is no date (YYYYMMDD or YYYY-MM-DD).
[[nodiscard]] std::optional<double> gf_DaysBetween(const QString &a, const QString &b);
// The date n days later as YYYYMMDD; nothing when the text is no date.
[[nodiscard]] std::optional<QString> gf_AddDaysChecked(const QString &yyyymmdd, int n);
// The same for a date the program made: a text that is no date is a fault of
// the caller, logged, and gives a null text.
QString gf_AddDays(const QString &yyyymmdd, int n);
// False also when base is no date.
bool gf_IsWithinDays(const QString &date, const QString &base, int n);

bool gf_IsNumber(QStringView text);
bool gf_HasNumChar(const QString &text);
bool gf_IsHangul(const QString &text);
bool gf_IsAlpha(const QString &text);
bool gf_IsSpecialChar(const QString &text);
QString gf_KeepValidChars(const QString &text);
QString gf_KeepValidChars2(const QString &text);
QString gf_FromFirstHangul(const QString &text);

QString gf_DelSpace(const QString &text);
QString gf_DelString(const QString &text, const QString &sub);
QString gf_DelStrings(const QString &text, const QString &list);
QString gf_DelBracket(const QString &text);
QString gf_ReplaceAll(const QString &text, const QString &pattern, const QString &replacement);
QStringList gf_SplitList(const QString &text, const QString &separator);

QString gf_GetToken(const QString &text, int n);
int gf_TokenCount(const QString &text);
QString gf_LPadZero(const QString &text, int width);
// A resident registration number as lists show it: the birth date and the
// digit after it kept (a "-" after the sixth digit counts along), every later
// character "*". Shorter texts come back as they are.
QString gf_MaskResidentNumber(const QString &number);
QString gf_RPadHigh(const QString &text, int width);

// Fill character above every digit, Latin letter and Hangul syllable: the
// upper bound of a code range filled with it covers every code with that start.
inline constexpr char16_t HighFillChar = 0xF8F7;

// The number laid out with "-"; blank text gives empty text, text holding "-"
// comes back as it is, and anything else that is not all digits gives nothing.
[[nodiscard]] std::optional<QString> gf_TelFormat(const QString &text);
bool gf_IsTelNo(const QString &text);

// The formula of a computed grid column, evaluated left to right without
// precedence. cellText(k) gives the text of column k of the current row;
// a column operand that is a name reads currentColumn. Nothing when an operand
// is no number or a division by zero comes up.
[[nodiscard]] std::optional<double>
calcColumnFormula(const QString &formula, const std::function<QString(int)> &cellText, int currentColumn);
