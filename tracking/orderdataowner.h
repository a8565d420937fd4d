#pragma once

#include <QString>

// What the order data popup reads of the screen that opens it: the customer
// of its current row and its date range ("YYYYMMDD"). The pickup statement
// by customer implements it.
class OrderDataOwner
{
public:
    virtual ~OrderDataOwner() = default;
    virtual QString orderCustomer() const = 0;
    virtual QString orderFromDate() const = 0;
    virtual QString orderToDate() const = 0;
};
