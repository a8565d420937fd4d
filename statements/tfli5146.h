#pragma once

#include "pickupcountscreen.h"
#include "tracking/orderdataowner.h"

class TkcEdit;
class TkcPopEdit;

// The registered outgoing waybills of a range per customer of one pickup
// agency, the total row first; a customer's row opens its orders. An agency
// counts its own customers only.
class TfLI5146 : public PickupCountScreen, public OrderDataOwner
{
    Q_OBJECT
public:
    TfLI5146();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void grdDblClick();
    InquiryStatement statement() const;

    // What the order data popup lists: the current row's customer over the
    // range this screen counted.
    QString orderCustomer() const override;
    QString orderFromDate() const override;
    QString orderToDate() const override;

    TkcPopEdit *GIPSAB_SA = nullptr;
    TkcEdit *GIPNME_SA = nullptr;
};
