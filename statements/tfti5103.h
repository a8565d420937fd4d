#pragma once

#include "statements/shipmentstatement.h"

// The shipments of an agency by the branch of the staff member who received them.
class TfTI5103 : public ShipmentStatement
{
    Q_OBJECT
public:
    TfTI5103();
};
