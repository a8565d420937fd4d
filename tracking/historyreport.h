#pragma once

// The printed history of one waybill: the waybill's data on top of every page
// and its scans below, one row each, with the telephone to call about each
// scan.

#include "framework/report/report.h"
#include "platform/result.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class TRemoteDBDatabase;

namespace tracking::history {

// What decides the contact telephone of a scan.
struct ScanContact
{
    QString postsa;              // the scanning point, L117.POSTSA
    QString jngnum;              // the scan code
    QString postte;              // the point's telephone stored with the scan
    bool hasScanner = false;     // an L101 row for the scanning employee
    QString scannerDptcde;       // its department
    QString scannerSabtel;       // its telephone
    bool hasAgencyStaff = false; // a G101 row whose SABUN1 is the point
    QString agencyStaffModtel;
};

// The first rule that holds: a '3' point's scan by a department-601 employee
// on loading or unloading, two fixed terminal points, a '3' point's agency
// staff mobile or its scan telephone, a '2' point's scan telephone or its
// employee's; else the call centre.
QString contactTelephone(const ScanContact &scan, const QString &callCentre);

// One row per scan; every row carries the waybill's data.
struct HistoryRow
{
    QString DUNCDE, BUNRUU, WIPGBN, PIKCHK, BAECDE, CHNCDE;
    QString SNDNME, SNDADD, SNDTEL, MEMNME, OWNTEL, MODTEL, OWNADD;
    QString TLRNME, GIPDAT, BAEDAT, TAKCDE, GIPNME, ITMLST, ADMEMO;
    // The scan.
    QString JNGDAT1, JNGCDE, POSTNM, POSTTE1, JNGSAA1;
};

// The waybill's rows in scan order; a waybill without scans gives one row
// whose scan fields are empty. The reason when the query fails; an unknown
// number gives no row.
platform::Result<QList<HistoryRow>> loadHistory(TRemoteDBDatabase *db, const QString &duncde,
                                                const QString &callCentre);

// Layout units of the page body's height: the bands' heights are in them.
inline constexpr double kPageUnits = 1040;
inline constexpr double kHeaderUnits = 439;
inline constexpr double kRowUnits = 25;

// The report of the rows, printed at the given time: 24 scans to a page under
// the page header, the scan table's frame closed down the rest of each page.
framework::report::Report historyReport(std::shared_ptr<const QList<HistoryRow>> rows,
                                        const QDateTime &printedAt);

} // namespace tracking::history
