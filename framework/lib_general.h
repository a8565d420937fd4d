#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Shared helpers of every screen: date texts (YYYYMMDD), character classes,
// substring removal, tokens, fills and telephone numbers. No state, no widgets.
//
// Routines whose input may be no date or no number take an optional ok flag; a
// caller that passes none gets the neutral result (empty text, 0).

bool gf_IsDate(const QString &text);
bool gf_IsLeapYear(int year);
QString gf_LastDay(const QString &yyyymm);
double gf_DaysBetween(const QString &a, const QString &b, bool *ok = nullptr);
QString gf_AddDays(const QString &yyyymmdd, int n, bool *ok = nullptr);
bool gf_IsWithinDays(const QString &date, const QString &base, int n);

bool gf_IsNumber(const QString &text);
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
QString gf_RPadHigh(const QString &text, int width);

// Fill character above every digit, Latin letter and Hangul syllable: the
// upper bound of a code range filled with it covers every code with that start.
inline constexpr char16_t HighFillChar = 0xF8F7;

QString gf_TelFormat(const QString &text, bool *ok = nullptr);
bool gf_IsTelNo(const QString &text);

// The formula of a computed grid column, evaluated left to right without
// precedence. cellText(k) gives the text of column k of the current row;
// a column operand that is a name reads currentColumn.
double calcColumnFormula(const QString &formula, const std::function<QString(int)> &cellText,
                         int currentColumn, bool *ok = nullptr);
