#pragma once

#include "pickupcountscreen.h"

class QWidget;
class TkcEdit;
class TkcPopEdit;

// The outgoing pickups of a range per day, customer and the customer's sales
// employee, for one pickup agency or all, the total row first. An agency
// sees its own only.
class TfLI5144 : public PickupCountScreen
{
    Q_OBJECT
public:
    TfLI5144();

    void wf_InitForm() override;
    void wf_Find_CA() override;
    void wf_Display_List();
    InquiryStatement statement() const;

    TkcPopEdit *SABUNN_SA = nullptr;
    TkcEdit *SABUNNDSC_SA = nullptr;
    QWidget *kcLabel2 = nullptr;
};
