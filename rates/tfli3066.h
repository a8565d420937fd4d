#pragma once

#include "rates/returnratescreen.h"

// The next-day delivery rate by customer: per next-day customer, the most
// pickups first, the outgoing waybills of a pickup-date range arrived,
// dispatched, delivered, within the cumulative bands of 1, 1.5 and 2 days or
// in 3 days or more, not delivered, sent back and redirected, with their
// rates and a total row. A pickup point sees its own customers.
class TfLI3066 : public ReturnRateScreen, public RateScreen::CustomerFareFields
{
    Q_OBJECT
public:
    TfLI3066();

    void wf_InitForm() override;
    void wf_Display() override;
    void wf_nick1_ca() override {}
    rates::detaillist::Statement detailSql(int rcol, bool forExport,
                                           QHash<QString, QVariant> &params) const override;

    static const QList<rates::CountSpec> &counts();
};
