#pragma once

#include "platform/result.h"

#include <QString>

#include <functional>
#include <optional>

class TRemoteDBDatabase;

// The bulk generation of the monthly commission settings (L010): for every
// month of a range of years, a customer's current prices, employees and
// commissions copied from the customer master (L003) into that month's row.
namespace settlement {

struct YearRange
{
    int from = 0;
    int to = 0;
    int months() const { return from <= to ? (to - from + 1) * 12 : 0; }
};

// The years of the two year edits: a last year that is empty or smaller (as
// text) than the first becomes the first. Nothing when the first is empty.
std::optional<YearRange> generationYears(const QString &fromText, const QString &toText);

struct CommissionRun
{
    YearRange years;
    // One customer, whether or not its service ended; empty: every active customer.
    QString cuscde;
    // The return completion fee written into every row of a run over all
    // customers; a one-customer run leaves BANSUU as it is.
    qint64 bansuu = 0;
};

// Writes the run in one transaction: either every month or none. A month
// that already has a row keeps the columns the run does not set (BAESAB, and
// BANSUU in the one-customer form); an empty value of the customer master
// counts as 0 or the empty code. progress gets the months done and the
// months in all. The reason when nothing was written.
platform::Result<> generateCommissions(TRemoteDBDatabase *db, const CommissionRun &run,
                                       const std::function<void(int done, int total)> &progress = {});

} // namespace settlement
