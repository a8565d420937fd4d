#pragma once

#include <QList>
#include <QString>

#include <array>

namespace tracking {

// One waybill of the non-delivery and residual list, with up to six of its
// scans side by side: slots 1 to 5 keep its first five, slot 6 the latest
// after them.
struct TRecd
{
    static constexpr int kSlots = 6;
    QString DUNCDE, DAAJNG, CUSNME, BAEDAE;
    std::array<QString, kSlots> SCNDA; // scan dates, slot 1 first
    std::array<QString, kSlots> SCNRM; // scan texts
};

// One scan row of the query, in the order of its date, time and serial.
struct ScanRow
{
    QString DUNCDE, DAAJNG, CUSNME, BAEDAE, JNGDAT, CDENME;
};

// The scans folded into one record per waybill, the waybills in the order
// their first scan came. A scan goes into the first of slots 1 to 5 whose date
// is empty (a scan without a date leaves its slot looking empty, so the next
// one takes it); once slot 5 holds a date, into slot 6, replacing it.
QList<TRecd> foldScans(const QList<ScanRow> &rows);

} // namespace tracking
