#pragma once

#include <QString>
#include <QStringList>

// Text rules of the tracking screens, without widgets.

// A telephone number laid out with dashes by its count of digits: 8 "0000-0000",
// 9 "00-000-0000", 10 "00-0000-0000" after "02" else "000-000-0000", 11
// "000-0000-0000" after "0" else "00-00-000-0000", 12 "0000-0000-0000" after
// "0" else "00-00-0000-0000". A text with a dash, one that is not all digits,
// or of another count comes back as it is.
QString rm_format_Telephone(const QString &text);

namespace tracking {

// A typed waybill number as the screens use it: every "-" removed, trimmed.
QString waybillNumber(const QString &typed);

// The entries of an item or option list of a waybill: a text without "$" is one
// entry (itself, also when empty); a text with "$" is cut at each "$" and the
// pieces that are blank after trimming are left out.
QStringList listEntries(const QString &text);

// The inquiry time of a C/S record as stored: the colons removed, then
// characters 1-2, ":", characters 3-4 ("0930" and "09:30" give "09:30").
QString csTime(const QString &typed);

// The processing types that are claims ('12', '13', '20').
bool isClaimType(const QString &cssCde);
// A waybill kind L111.HANCDE as the lists show it: '' "일반", '1' "반송",
// '2' "착지변경", any other value as stored.
QString waybillKindText(const QString &hancde);

// A claim (L118) is confirmed once it has a closing date or its flag is "Y" in either case.
bool isClaimConfirmed(const QString &endDat, const QString &cliEnd);

} // namespace tracking
