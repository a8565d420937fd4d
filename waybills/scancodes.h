#pragma once

#include <QString>
#include <QStringList>

// The codes of an office-entered scan row (NORLIK_PDADB.P400) and the rules
// the scan registration screens share: which codes a kind of work writes,
// whose employee number goes with it, what a work time and a scanner-file
// line look like. No widgets, no database.
namespace waybills::scan {

// The kinds of work as the kind lists name them.
inline constexpr QStringView kPickup = u"집 하";
inline constexpr QStringView kReady = u"배송준비";
inline constexpr QStringView kDelivered = u"배송완료";
inline constexpr QStringView kNotDelivered = u"미배송";
inline constexpr QStringView kCollected = u"회수완료";
inline constexpr QStringView kTrunkLoading = u"간선상차";
inline constexpr QStringView kTrunkUnloading = u"간선하차";
inline constexpr QStringView kResidual = u"잔 류";
inline constexpr QStringView kSendBack = u"반 송";

// Every kind of the scan information screen, in its list's order.
QStringList allKinds();
// The four kinds of the trunk screen.
QStringList trunkKinds();
// The residual classes; the trunk screen's list has them without "기타".
QStringList residualItems(bool withOther);

struct ScanCodes
{
    QString UPPGBN; // kind group
    QString DEFGB1; // sub-kind or reason class
    QString DEFGB2; // detail code
    bool operator==(const ScanCodes &) const = default;
};

// DEFGB2 of a delivery by the receiver's relation (J104 'C-003'); 15 for a code outside the map.
QString receiverDetail(const QString &REVMAN);
// DEFGB2 of a non-delivery by its reason (J104 'C-007'); 6 for a code outside the map.
QString reasonDetail(const QString &MIIGBN);
// DEFGB1 / DEFGB2 of a residual class; 1 / 1 for "기타" and any other text.
ScanCodes residualCodes(const QString &item);

// The row's codes for a kind; REVMAN, MIIGBN and the residual item count only
// for the kinds that take them. An unknown kind gives empty codes.
ScanCodes codesFor(const QString &kind, const QString &REVMAN = {}, const QString &MIIGBN = {},
                   const QString &residual = {});

// Who the user is, as far as the work employee depends on it.
struct User
{
    QString userClass;      // gUserClass
    QString agencyEmployee; // gAgencyEmployee
    QString SABUNN;         // gSABUNN
};

// The employee number a scan information row carries: the typed work employee
// for the delivery-side kinds, for pickup, loading, collection and
// non-delivery only when agencies, pickup points and super users register
// (else the user's own number).
QString workEmployee(const QString &kind, const QString &typed, const User &user);
// The same on the trunk screen: pickup rows the typed worker, the others the user's own number.
QString trunkWorkEmployee(const QString &kind, const QString &typed, const User &user);

// A work time "HHMM": four digits, hours 00 to 23 (24 only as "2400"),
// minutes 00 to 59.
bool isWorkTime(const QString &text);

// One line of a scanner's text file.
struct ScannerLine
{
    QString DUNCDE;
    QString SCNDAT;
    QString SCNTIM;
};
// Lines longer than 44 characters carry the number from position 3, the date
// from 28 and the time from 36; shorter ones one position earlier. Pieces are
// trimmed; a short line gives short or empty pieces.
ScannerLine parseScannerLine(const QString &line);

} // namespace waybills::scan
