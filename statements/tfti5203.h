#pragma once

#include "statements/shipmentstatement.h"

// The shipments of an agency by delivery branch and delivery employee.
class TfTI5203 : public ShipmentStatement
{
    Q_OBJECT
public:
    TfTI5203();
};
