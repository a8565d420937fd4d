#pragma once

#include "framework/areas/dataarea.h"

#include <QString>

#include <functional>

class QWidget;
class TkcNavigator;
class TkcPanel;
class TktGrid;

// Pieces of the screens that keep one customer's rows in an entry grid.
namespace customers {

struct CustomerSearchArea
{
    TkcPanel *area = nullptr;
    framework::areas::CodeField customer;
};

// The search area "SA" over table holding the customer row (addCustomerField);
// entering it makes it the bar's current area.
CustomerSearchArea newCustomerSearchArea(QWidget *parent, TkcNavigator *navigator, const QString &table);

// Leaving grid with a row in edit saves it, the grid the bar's current area
// again first.
void saveWhenLeft(TktGrid *grid, TkcNavigator *navigator, const std::function<void()> &save);

} // namespace customers
