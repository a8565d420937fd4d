#pragma once

#include "pickupcountscreen.h"

// The items picked up on each day of a range over all customers, each day
// with its weekday, the total row first.
class TfLI5131 : public PickupCountScreen
{
    Q_OBJECT
public:
    TfLI5131();

    void wf_Find_CA() override;
    InquiryStatement statement() const;
};
