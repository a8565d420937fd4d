#pragma once

#include "rates/returnratescreen.h"

// The return pickup rate by branch: per agency a return pickup was requested
// from, the requests of a registration-date range, labels printed, pickups
// dispatched, picked up within one to four or more days, picked up and not,
// with their rates and a total row.
class TfLI3004 : public ReturnRateScreen, public RateScreen::CustomerFareFields
{
    Q_OBJECT
public:
    TfLI3004();

    void wf_InitForm() override;
    void wf_Display() override;
    // The summary's statement from the search area.
    Summary summaryStatement() const;
    void wf_nick1_ca() override {}
    rates::detaillist::Statement detailSql(int rcol, bool forExport,
                                           QHash<QString, QVariant> &params) const override;

    TkcPopEdit *BIZSAB_SA = nullptr;
    TkcEdit *BIZSABDSC_SA = nullptr;
};
