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
// "YYYY-MM-DD"), newest first and then by number, without its row limit; its
// count; their parameters.
struct CsProgressQuery
{
    QString list;
    QString count;
    QVariantHash params;
};
CsProgressQuery csProgressQuery(const CsProgressFilter &filter);

} // namespace tracking
