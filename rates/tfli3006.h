#pragma once

#include "rates/ratescreen.h"

// The delivery rate by customer: per next-day customer, the most pickups
// first, the outgoing waybills of a pickup-date range, arrived, dispatched,
// delivered, within the lead-time bands, outstanding, not delivered, sent
// back, redirected and residual, with their rates and a total row. Agency
// users see their own agency's customers.
class TfLI3006 : public RateScreen, public RateScreen::CustomerFareFields
{
    Q_OBJECT
public:
    TfLI3006();

    void wf_InitForm() override;
    void wf_Display() override;
    rates::detaillist::Statement detailSql(int rcol, bool forExport,
                                           QHash<QString, QVariant> &params) const override;

    static const QList<rates::CountSpec> &counts();

    TkcPopEdit *BIZSAB_SA = nullptr;
    TkcEdit *BIZSABDSC_SA = nullptr;
};
