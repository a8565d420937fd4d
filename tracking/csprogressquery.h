#pragma once

#include <QString>
#include <QVariantHash>

namespace tracking {

// The search of the C/S progress inquiry: C/S records (L114) by reception date
// and state, optionally of one employee, processing type, customer or waybill.
struct CsProgressFilter
{
    enum class State { Open, Done, Both };
    QString fromDate; // "YYYYMMDD"; empty: from the first date
    QString toDate;   // "YYYYMMDD", or its start: every date that starts with it
    State state = State::Open;
    QString employee; // L114.SABUNN
    QString csType;   // L114.CSSCDE
    QString customer; // L111.CUSCDE
    QString waybill;  // L114.DUNCDE
};

// The waybill list, one row per waybill with C/S records the search matches
// (the C/S columns from the latest of them, the reception date the earliest as
// "YYYY-MM-DD", the waybill columns from its first L111 row by receipt date),
// newest first and then by number; its count; their parameters.
struct CsProgressQuery
{
    // The list's rows from offset on, at most rows of them: the page's waybills
    // are chosen first, and only they are joined.
    QString page(int offset, int rows) const;
    QString count;
    QVariantHash params;

    QString chosen;  // the select of the waybills' latest records, in order
    QString listed;  // the joins and the order over them
    QString columns; // the list's columns
};
CsProgressQuery csProgressQuery(const CsProgressFilter &filter);

} // namespace tracking
