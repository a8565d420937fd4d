#pragma once

#include "statements/shipmentstatement.h"

// The shipments of an agency by the delivery zone of the consignee's zip code.
class TfTI5204 : public ShipmentStatement
{
    Q_OBJECT
public:
    TfTI5204();
};
