#pragma once

#include "statements/dailydetail.h"

#include <QPointer>

class TfLI5117;
class TkcNumEdit;

// The waybills of the daily statements' current day: those of the customer
// picked up or received that day, with the counts of credit and collect
// waybills among them. Opened without a day it shows an empty list.
class TfLW5117 : public DailyDetail
{
    Q_OBJECT
public:
    TfLW5117();

    void wf_InitForm() override;
    void wf_Nick1_CA() override;
    QString detailSql() const override;

    QPointer<TfLI5117> OwnForm;
    TkcNumEdit *SINQTY_MR = nullptr;
    TkcNumEdit *CHKQTY_MR = nullptr;

protected:
    void loaded() override;
};
