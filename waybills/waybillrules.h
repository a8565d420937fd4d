#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The rules the waybill entry screens check typed values against; no state.
namespace waybills {

// A manual waybill number: its 12th digit is the first 11 digits, read as one
// number, modulo 7. Fewer than 12 characters, or a character that is no digit
// among the first 12, fail; characters after the 12th are not looked at.
bool checkDigitOk(const QString &number);

// What is wrong with a delivery fee, first rule first.
enum class FeeFault {
    None,
    Zero,       // "배송비 금액을 필수 입력입니다."
    Below3000,  // " 배송비는 3000원 이상이어야 합니다.. "
    NotHundreds // " 배송비는  100원 단위로 등록해야 합니다. ": rounded to a whole number first
};
FeeFault feeFault(double fee);

// A receiver zip with every "/", ".", "," and "-" removed.
QString cleanZip(const QString &zip);
// The cleaned zip is of the old six or the new five digits' length.
bool zipLengthOk(const QString &cleanedZip);

} // namespace waybills

namespace waybills {

// An address as the zip search gives it, without its first bracketed part:
// "(" before ")" first, else "[" before "]"; every occurrence of that part is
// removed, nothing put in its place and nothing trimmed.
QString removeBracket(const QString &text);

// The text without the first occurrence of the part (unchanged when absent).
QString removeFirst(const QString &text, const QString &part);

// Whether a typed address belongs to one of the zip's candidate addresses
// ("시도 구군 동"): the first two characters of the candidate's words found in
// the address one after another, each taken out once found; three words must
// be found, two for a candidate of "세종".
bool addressMatchesZip(const QString &address, const QStringList &candidates);

// A typed telephone number: empty, or at most 12 digits once every "-" is removed.
bool telephoneOk(const QString &telephone);

// The stamp of an entry, "YYYYMMDD HH:MM:SS".
QString entryStamp(const QDateTime &when);

// A range bound as the ranges list takes it: a number of 11 or 12 digits.
bool rangeBoundOk(const QString &bound);

} // namespace waybills
