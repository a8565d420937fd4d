#pragma once

#include "framework/areas/dataarea.h"

#include <QString>

#include <functional>

class QWidget;
class TXDataset;
namespace sql {
class RowChange;
}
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

// Runs insert, the INSERT of a row the screen read as missing; false with
// reason, the conflict text when another user made the row since it was read.
bool insertMissingRow(TXDataset &insert, QString &reason);
// Writes the change on the screen's connection, inside the caller's transaction;
// false with reason, the conflict text when another user changed it first.
bool writeChange(const sql::RowChange &change, QString &reason);

} // namespace customers
