#pragma once

#include "rates/returnratescreen.h"

// The customer daily delivery rate: for one customer, per pickup date, its
// outgoing waybills picked up, arrived, dispatched, delivered, within the
// bands D+1 and D+1.5, not delivered, sent back and redirected, with their
// rates and a total row. A customer user sees its own customer only.
class TfLI3002 : public ReturnRateScreen, public RateScreen::CustomerFareFields
{
    Q_OBJECT
public:
    TfLI3002();

    void wf_InitForm() override;
    void wf_Display() override;
    void wf_nick1_ca() override {}
    rates::detaillist::Statement detailSql(int rcol, bool forExport,
                                           QHash<QString, QVariant> &params) const override;

    static const QList<rates::CountSpec> &counts();
};
