#pragma once

#include "rates/returnratescreen.h"

class QComboBox;
class TkcEdit;
class TkcPopEdit;

// The return pickup rate by date: the measures of the rate by branch per
// registration date, for the requests of agencies (department 601) or of
// one agency; "미집하입력" opens return completion for the focused date.
// Agency users see their own agency.
class TfLI3003 : public ReturnRateScreen
{
    Q_OBJECT
public:
    TfLI3003();

    void wf_InitForm() override;
    void wf_Display() override;
    void wf_nick1_ca() override;
    rates::detaillist::Statement detailSql(int rcol, bool forExport,
                                           QHash<QString, QVariant> &params) const override;

    TkcPopEdit *DAESAB_SA = nullptr;
    TkcEdit *DAESABDSC_SA = nullptr;
    QComboBox *WIPGBN_SA = nullptr;
};
